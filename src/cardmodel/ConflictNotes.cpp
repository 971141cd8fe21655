#include "cardmodel/ConflictNotes.h"

#include "cardmodel/IrqRules.h"

#include <QCoreApplication>

namespace {

// The card model's words, for Qt's translation tools; Qt Core is enough.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(ConflictNotes)
};

// Keeps a note inside a small status bar whatever a driver calls itself.
constexpr qsizetype MaxDeviceNameLength = 20;
constexpr qsizetype MaxNoteLength = 60;

QString ShortDeviceName(const QString &devices, qsizetype longest = MaxDeviceNameLength)
{
    // Shared lines list several devices; the first one named is enough to look up.
    QString name;
    for (const QString &device : devices.split(QLatin1Char(',')))
        if (!(name = device.trimmed()).isEmpty())
            break;
    if (name.size() > longest)
        name = name.left(longest - 1) + QChar(0x2026);
    return name;
}

//: %1 an I/O range or an interrupt line, e.g. "3F8-3FF" or "IRQ4".
QString InUseText()
{
    return Words::tr("%1 is in use on this machine");
}

//: %1 an I/O range or an interrupt line, %2 the driver or device using it.
QString InUseByText()
{
    return Words::tr("%1 is in use on this machine by %2");
}

// A device without a name (a row such as ", acpi" gives none) is left out.
QString InUseBy(const QString &what, const QString &name)
{
    return name.isEmpty() ? InUseText().arg(what) : InUseByText().arg(what, name);
}

bool Overlaps(std::uint64_t first, std::uint64_t last, std::uint64_t from, std::uint64_t to)
{
    return first <= to && from <= last;
}

} // namespace

QString HexText(std::uint64_t value)
{
    return QString::number(value, 16).toUpper();
}

QString IoRangeText(std::uint64_t first, std::uint64_t last)
{
    return first == last ? HexText(first) : HexText(first) + QLatin1Char('-') + HexText(last);
}

const std::vector<ClassicIoRange> &ClassicIoMap()
{
    static const std::vector<ClassicIoRange> map = {
        {0x060, 0x060, QT_TRANSLATE_NOOP("ConflictNotes", "keyboard controller")},
        {0x064, 0x064, QT_TRANSLATE_NOOP("ConflictNotes", "keyboard controller")},
        {0x070, 0x071, QT_TRANSLATE_NOOP("ConflictNotes", "real-time clock")},
        {0x170, 0x177, QT_TRANSLATE_NOOP("ConflictNotes", "secondary IDE")},
        {0x1F0, 0x1F7, QT_TRANSLATE_NOOP("ConflictNotes", "primary IDE")},
        {0x200, 0x207, QT_TRANSLATE_NOOP("ConflictNotes", "game port")},
        {0x220, 0x22F, QT_TRANSLATE_NOOP("ConflictNotes", "sound card")},
        {0x278, 0x27F, QT_TRANSLATE_NOOP("ConflictNotes", "LPT2")},
        {0x2E8, 0x2EF, QT_TRANSLATE_NOOP("ConflictNotes", "COM4")},
        {0x2F8, 0x2FF, QT_TRANSLATE_NOOP("ConflictNotes", "COM2")},
        {0x330, 0x331, QT_TRANSLATE_NOOP("ConflictNotes", "MIDI")},
        {0x376, 0x376, QT_TRANSLATE_NOOP("ConflictNotes", "secondary IDE")},
        {0x378, 0x37F, QT_TRANSLATE_NOOP("ConflictNotes", "LPT1")},
        {0x388, 0x38B, QT_TRANSLATE_NOOP("ConflictNotes", "FM synthesis")},
        {0x3BC, 0x3BF, QT_TRANSLATE_NOOP("ConflictNotes", "LPT (MDA)")},
        {0x3E8, 0x3EF, QT_TRANSLATE_NOOP("ConflictNotes", "COM3")},
        {0x3F0, 0x3F7, QT_TRANSLATE_NOOP("ConflictNotes", "floppy")},
        {0x3F6, 0x3F6, QT_TRANSLATE_NOOP("ConflictNotes", "primary IDE")},
        {0x3F8, 0x3FF, QT_TRANSLATE_NOOP("ConflictNotes", "COM1")},
    };
    return map;
}

const std::vector<ClassicIrq> &ClassicIrqMap()
{
    static const std::vector<ClassicIrq> map = {
        {0, QT_TRANSLATE_NOOP("ConflictNotes", "timer")},
        {1, QT_TRANSLATE_NOOP("ConflictNotes", "keyboard")},
        {2, QT_TRANSLATE_NOOP("ConflictNotes", "cascade")},
        {3, QT_TRANSLATE_NOOP("ConflictNotes", "COM2/COM4")},
        {4, QT_TRANSLATE_NOOP("ConflictNotes", "COM1/COM3")},
        {5, QT_TRANSLATE_NOOP("ConflictNotes", "LPT2")},
        {6, QT_TRANSLATE_NOOP("ConflictNotes", "floppy")},
        {7, QT_TRANSLATE_NOOP("ConflictNotes", "LPT1")},
        {8, QT_TRANSLATE_NOOP("ConflictNotes", "real-time clock")},
        {12, QT_TRANSLATE_NOOP("ConflictNotes", "PS/2 mouse")},
        {13, QT_TRANSLATE_NOOP("ConflictNotes", "coprocessor")},
        {14, QT_TRANSLATE_NOOP("ConflictNotes", "primary IDE")},
        {15, QT_TRANSLATE_NOOP("ConflictNotes", "secondary IDE")},
    };
    return map;
}

QString BaseAddressNote(std::uint32_t base, const MachineResources &machine)
{
    const std::uint64_t from = base;
    const std::uint64_t to = from + CardIoSpan - 1;

    const IoPortUse *best = nullptr;
    for (const IoPortUse &use : machine.IoPorts) {
        if (!Overlaps(use.First, use.Last, from, to) || use.Name.startsWith(u"PCI Bus"))
            continue;
        if (!best || use.Depth > best->Depth ||
            (use.Depth == best->Depth && use.First < best->First))
            best = &use;
    }
    if (best) {
        return InUseBy(IoRangeText(best->First, best->Last), ShortDeviceName(best->Name));
    }
    for (const ClassicIoRange &range : ClassicIoMap()) // in address order
        if (Overlaps(range.First, range.Last, from, to))
            //: %1 an I/O range, %2 what classic PCs put there, e.g. "COM1" or "game port".
            return Words::tr("%1 is the classic %2 range")
                .arg(IoRangeText(range.First, range.Last), Words::tr(range.Name));
    return {};
}

QString IrqNote(std::optional<int> irq, const MachineResources &machine)
{
    if (!irq)
        return {};
    for (const IrqUse &use : machine.Irqs)
        if (use.Line == *irq)
            return InUseBy(IrqText(*irq), ShortDeviceName(use.Devices));
    // Behind the AT's second controller a card's IRQ2 arrives as IRQ9.
    if (*irq == 2)
        for (const IrqUse &use : machine.Irqs)
            if (use.Line == 9) {
                //: Stands for %1 in "%1 is in use on this machine by %2".
                const QString what = Words::tr("IRQ2, seen as IRQ9,");
                // The sentence without its two place markers, and the line itself.
                const qsizetype room = MaxNoteLength - (InUseByText().size() - 4) - what.size();
                return InUseBy(what, ShortDeviceName(use.Devices, room));
            }
    for (const ClassicIrq &line : ClassicIrqMap())
        if (line.Line == *irq)
            //: %1 an interrupt line (IRQ5), %2 what classic PCs connect to it, e.g. "floppy".
            return Words::tr("%1 is the classic %2 line").arg(IrqText(*irq), Words::tr(line.Name));
    return {};
}
