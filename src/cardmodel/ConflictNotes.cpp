#include "cardmodel/ConflictNotes.h"

#include "cardmodel/IrqRules.h"

namespace {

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

constexpr QLatin1String InUse(" is in use on this machine");
constexpr QLatin1String By(" by ");

// A device without a name (a row such as ", acpi" gives none) is left out.
QString InUseBy(const QString &what, const QString &name)
{
    return name.isEmpty() ? what + InUse : what + InUse + By + name;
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
        {0x060, 0x060, "keyboard controller"},
        {0x064, 0x064, "keyboard controller"},
        {0x070, 0x071, "real-time clock"},
        {0x170, 0x177, "secondary IDE"},
        {0x1F0, 0x1F7, "primary IDE"},
        {0x200, 0x207, "game port"},
        {0x220, 0x22F, "sound card"},
        {0x278, 0x27F, "LPT2"},
        {0x2E8, 0x2EF, "COM4"},
        {0x2F8, 0x2FF, "COM2"},
        {0x330, 0x331, "MIDI"},
        {0x376, 0x376, "secondary IDE"},
        {0x378, 0x37F, "LPT1"},
        {0x388, 0x38B, "FM synthesis"},
        {0x3BC, 0x3BF, "LPT (MDA)"},
        {0x3E8, 0x3EF, "COM3"},
        {0x3F0, 0x3F7, "floppy"},
        {0x3F6, 0x3F6, "primary IDE"},
        {0x3F8, 0x3FF, "COM1"},
    };
    return map;
}

const std::vector<ClassicIrq> &ClassicIrqMap()
{
    static const std::vector<ClassicIrq> map = {
        {0, "timer"},           {1, "keyboard"},    {2, "cascade"},      {3, "COM2/COM4"},
        {4, "COM1/COM3"},       {5, "LPT2"},        {6, "floppy"},       {7, "LPT1"},
        {8, "real-time clock"}, {12, "PS/2 mouse"}, {13, "coprocessor"}, {14, "primary IDE"},
        {15, "secondary IDE"},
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
            return QStringLiteral("%1 is the classic %2 range")
                .arg(IoRangeText(range.First, range.Last), QLatin1String(range.Name));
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
                const QString what = QStringLiteral("%1, seen as %2,").arg(IrqText(2), IrqText(9));
                const qsizetype room = MaxNoteLength - what.size() - InUse.size() - By.size();
                return InUseBy(what, ShortDeviceName(use.Devices, room));
            }
    for (const ClassicIrq &line : ClassicIrqMap())
        if (line.Line == *irq)
            return QStringLiteral("%1 is the classic %2 line")
                .arg(IrqText(*irq), QLatin1String(line.Name));
    return {};
}
