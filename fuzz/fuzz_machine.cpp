// The readers of /proc/ioports and /proc/interrupts, and the notes made from
// what they read. Every input is read as both files. Ranges come out ordered
// and lines within 0 to 15, with names fit for a status bar; a cut last line
// changes nothing; a text given twice gives each entry twice; the entries,
// written back in the kernel's own form, read back the same; and every note
// is one short line.
#include "FuzzSupport.h"

#include "cardmodel/ConflictNotes.h"
#include "cardmodel/MachineResources.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Notes sit in a popup's small status bar.
constexpr qsizetype ShortNote = 60;

bool OneCleanLine(const QString &text)
{
    for (QChar c : text)
        if (!c.isPrint() || c == QChar::ReplacementCharacter)
            return false;
    return text == text.simplified();
}

qsizetype Lines(const QByteArray &text)
{
    return text.count('\n');
}

QByteArray Complete(const QByteArray &text)
{
    return text.first(text.lastIndexOf('\n') + 1);
}

template <typename T> std::vector<T> Twice(const std::vector<T> &once)
{
    std::vector<T> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    return twice;
}

std::vector<IoPortUse> CheckIoPorts(const QByteArray &text)
{
    const std::vector<IoPortUse> ranges = ParseIoPorts(text);
    FUZZ_CHECK(qsizetype(ranges.size()) <= Lines(text));
    QByteArray written;
    for (const IoPortUse &use : ranges) {
        FUZZ_CHECK(use.First <= use.Last);
        FUZZ_CHECK(use.Last != 0); // 0000-0000 hides the real range
        FUZZ_CHECK(use.Depth >= 0);
        FUZZ_CHECK(OneCleanLine(use.Name));
        written += QByteArray(2 * use.Depth, ' ') +
                   QString::asprintf("%04llx-%04llx : ", static_cast<unsigned long long>(use.First),
                                     static_cast<unsigned long long>(use.Last))
                       .toLatin1() +
                   use.Name.toUtf8() + '\n';
    }
    FUZZ_CHECK(ParseIoPorts(written) == ranges);

    const QByteArray complete = Complete(text);
    FUZZ_CHECK(ParseIoPorts(complete) == ranges);
    FUZZ_CHECK(ParseIoPorts(complete + complete) == Twice(ranges));
    return ranges;
}

std::vector<IrqUse> CheckInterrupts(const QByteArray &text)
{
    const std::vector<IrqUse> uses = ParseInterrupts(text);
    FUZZ_CHECK(qsizetype(uses.size()) <= Lines(text));
    QByteArray written = "           CPU0       CPU1\n";
    for (const IrqUse &use : uses) {
        FUZZ_CHECK(use.Line >= 0 && use.Line <= 15);
        FUZZ_CHECK(!use.Devices.isEmpty());
        FUZZ_CHECK(OneCleanLine(use.Devices));
        written += QString::asprintf("%3d:         12          0   IO-APIC   %d-edge      ",
                                     use.Line, use.Line)
                       .toLatin1() +
                   use.Devices.toUtf8() + '\n';
    }
    FUZZ_CHECK(ParseInterrupts(written) == uses);

    const QByteArray complete = Complete(text);
    FUZZ_CHECK(ParseInterrupts(complete) == uses);
    FUZZ_CHECK(ParseInterrupts(complete + complete) == Twice(uses));
    return uses;
}

void CheckNote(const QString &note, qsizetype longest)
{
    FUZZ_CHECK(OneCleanLine(note));
    FUZZ_CHECK(note.size() <= longest);
}

void CheckNotes(const MachineResources &machine)
{
    for (int line = 0; line <= 15; ++line)
        CheckNote(IrqNote(line, machine), ShortNote);
    // I/O ports are 16-bit numbers; ranges written with more digits (no kernel
    // writes them) may lengthen a note by their extra digits, and no more.
    // Any such range may be the one a note names, whichever base is asked.
    qsizetype longest = ShortNote;
    for (const IoPortUse &use : machine.IoPorts)
        if (use.Last > 0xFFFF)
            longest = ShortNote + 2 * 12;
    std::vector<std::uint32_t> bases = {0x100, 0x200, 0x2F8, 0x3F8};
    for (const IoPortUse &use : machine.IoPorts) {
        for (std::uint64_t at : {use.First, use.Last})
            if (at <= 0xFFFFFFFF)
                bases.push_back(std::uint32_t(at) & ~7u);
        if (bases.size() > 24)
            break;
    }
    for (std::uint32_t base : bases)
        CheckNote(BaseAddressNote(base, machine), longest);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Beyond the cap the program reads nothing; small inputs find the same faults.
    if (size > 64 * 1024)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    MachineResources machine;
    machine.IoPorts = CheckIoPorts(text);
    machine.Irqs = CheckInterrupts(text);
    CheckNotes(machine);
    return 0;
}
