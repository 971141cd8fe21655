#include "cardmodel/ConflictNotes.h"

#include "cardmodel/IrqRules.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The card model's words, for Qt's translation tools; Qt Core is enough.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(ConflictNotes)
};

// Keeps a note inside a small status bar whatever a driver calls itself.
constexpr qsizetype MaxDeviceNameLength = 20;
constexpr qsizetype MaxNoteLength = 60;
constexpr qsizetype MinDeviceNameLength = 8;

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

// A range and a line are told apart, so that a language that gives them
// different genders can make the sentence agree.
QString InUseText(bool line)
{
    if (line)
        //: %1 an interrupt line, e.g. "IRQ4".
        return Words::tr("%1 is in use on this machine", "interrupt line");
    //: %1 an I/O range, e.g. "3F8-3FF".
    return Words::tr("%1 is in use on this machine", "I/O range");
}

QString InUseByText(bool line)
{
    if (line)
        //: %1 an interrupt line, %2 the driver or device using it.
        return Words::tr("%1 is in use on this machine by %2", "interrupt line");
    //: %1 an I/O range, %2 the driver or device using it.
    return Words::tr("%1 is in use on this machine by %2", "I/O range");
}

// A device without a name (a row such as ", acpi" gives none) is left out.
QString InUseBy(bool line, const QString &what, const QString &name)
{
    return name.isEmpty() ? InUseText(line).arg(what) : InUseByText(line).arg(what, name);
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

// Whole sentences, so that each language can say "the range of the floppy drive"
// in its own way.
const std::vector<ClassicIoRange> &ClassicIoMap()
{
    static const std::vector<ClassicIoRange> map = {
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x060, 0x060,
         QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic keyboard controller range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x064, 0x064,
         QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic keyboard controller range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x070, 0x071,
         QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic real-time clock range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x170, 0x177, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic secondary IDE range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x1F0, 0x1F7, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic primary IDE range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x200, 0x207, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic game port range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x220, 0x22F, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic sound card range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x278, 0x27F, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic LPT2 range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x2E8, 0x2EF, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic COM4 range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x2F8, 0x2FF, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic COM2 range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x330, 0x331, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic MIDI range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x376, 0x376, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic secondary IDE range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x378, 0x37F, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic LPT1 range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x388, 0x38B, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic FM synthesis range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x3BC, 0x3BF, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic LPT (MDA) range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x3E8, 0x3EF, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic COM3 range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x3F0, 0x3F7, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic floppy range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x3F6, 0x3F6, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic primary IDE range")},
        //: %1 an I/O range, e.g. "3F0-3F7".
        {0x3F8, 0x3FF, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic COM1 range")},
    };
    return map;
}

const std::vector<ClassicIrq> &ClassicIrqMap()
{
    static const std::vector<ClassicIrq> map = {
        //: %1 an interrupt line, e.g. "IRQ6".
        {0, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic timer line")},
        //: %1 an interrupt line, e.g. "IRQ6".
        {1, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic keyboard line")},
        //: %1 an interrupt line, e.g. "IRQ6".
        {2, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic cascade line")},
        //: %1 an interrupt line, e.g. "IRQ6".
        {3, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic COM2/COM4 line")},
        //: %1 an interrupt line, e.g. "IRQ6".
        {4, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic COM1/COM3 line")},
        //: %1 an interrupt line, e.g. "IRQ6".
        {5, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic LPT2 line")},
        //: %1 an interrupt line, e.g. "IRQ6".
        {6, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic floppy line")},
        //: %1 an interrupt line, e.g. "IRQ6".
        {7, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic LPT1 line")},
        //: %1 an interrupt line, e.g. "IRQ6".
        {8, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic real-time clock line")},
        //: %1 an interrupt line, e.g. "IRQ6".
        {12, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic PS/2 mouse line")},
        //: %1 an interrupt line, e.g. "IRQ6".
        {13, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic coprocessor line")},
        //: %1 an interrupt line, e.g. "IRQ6".
        {14, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic primary IDE line")},
        //: %1 an interrupt line, e.g. "IRQ6".
        {15, QT_TRANSLATE_NOOP("ConflictNotes", "%1 is the classic secondary IDE line")},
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
    if (best)
        return InUseBy(false, IoRangeText(best->First, best->Last), ShortDeviceName(best->Name));
    for (const ClassicIoRange &range : ClassicIoMap()) // in address order
        if (Overlaps(range.First, range.Last, from, to))
            return Words::tr(range.Note).arg(IoRangeText(range.First, range.Last));
    return {};
}

QString IrqNote(std::optional<int> irq, const MachineResources &machine)
{
    if (!irq)
        return {};
    for (const IrqUse &use : machine.Irqs)
        if (use.Line == *irq)
            return InUseBy(true, IrqText(*irq), ShortDeviceName(use.Devices));
    // Behind the AT's second controller a card's IRQ2 arrives as IRQ9.
    if (*irq == 2)
        for (const IrqUse &use : machine.Irqs)
            if (use.Line == 9) {
                //: %1 the driver or device using IRQ9.
                const QString note =
                    Words::tr("IRQ2, seen as IRQ9, is in use on this machine by %1");
                // The name in what the sentence leaves, but never cut to nothing
                // by a long translation.
                const qsizetype room = MaxNoteLength - (note.size() - 2);
                const QString name =
                    ShortDeviceName(use.Devices, std::max(room, MinDeviceNameLength));
                if (name.isEmpty())
                    return Words::tr("IRQ2, seen as IRQ9, is in use on this machine");
                return note.arg(name);
            }
    for (const ClassicIrq &line : ClassicIrqMap())
        if (line.Line == *irq)
            return Words::tr(line.Note).arg(IrqText(*irq));
    return {};
}
