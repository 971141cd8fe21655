// What this machine uses, read from recorded /proc files, and the notes made from it.
#include "ProcFixtures.h"
#include "cardmodel/ConflictNotes.h"
#include "cardmodel/MachineResources.h"
#include "cardmodel/TextSource.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so this overload stands at global scope
// and not in the unnamed namespace below. With it a failed vector comparison shows {5, "eth0"} as
// "5 eth0" instead of raw bytes.
void PrintTo(const IrqUse &use, std::ostream *os)
{
    *os << use.Line << " " << use.Devices.toStdString();
}

// std::hex stays set on a stream, so std::dec comes before Depth and also leaves the stream
// decimal for whatever is printed next. The entry {0x290, 0x297, 2, "nct6775.656"} prints as
// "290-297 depth 2 nct6775.656".
void PrintTo(const IoPortUse &use, std::ostream *os)
{
    *os << std::hex << use.First << "-" << use.Last << " depth " << std::dec << use.Depth << " "
        << use.Name.toStdString();
}

namespace {

// Goes through MachineResources::Read and not the two parsers directly, so the note tests cover
// the whole path from the text source to the finished note.
MachineResources Machine(const QString &ioports, const QString &interrupts)
{
    MemoryTextSource source;
    // An empty name leaves the file out of the source altogether; that is a different case from
    // the "empty" fixture, where the source does have an entry for the path.
    if (!ioports.isEmpty())
        source.SetFile("/proc/ioports", ProcFixture(ioports));
    if (!interrupts.isEmpty())
        source.SetFile("/proc/interrupts", ProcFixture(interrupts));
    return MachineResources::Read(source);
}

// The expected uses stand in the order of the file's rows, not sorted by line: the microvm case
// lists 5, 6 and then 4.
struct InterruptsCase
{
    // Also serves as the test's name through the lambda of the instantiation, so it must be unique
    // in the table and hold only letters, digits and underscores.
    const char *fixture;
    std::vector<IrqUse> expected;
};

// Stands inside the unnamed namespace because its type does; argument-dependent lookup searches
// the namespace of the argument.
void PrintTo(const InterruptsCase &c, std::ostream *os)
{
    *os << c.fixture;
}

class Interrupts : public ::testing::TestWithParam<InterruptsCase>
{
};

// Comparing whole vectors makes an extra row, a lost row and a changed order fail alike.
TEST_P(Interrupts, GiveTheLegacyLinesInUse)
{
    EXPECT_EQ(ParseInterrupts(ProcFixture(GetParam().fixture)), GetParam().expected);
}

// A shared line stays one IrqUse with its full device list, as {11, "usb-uhci, es1371"} shows.
// Choosing one name from that list is IrqNote's work, and the Notes table below expects "usb-uhci"
// for the same row.
INSTANTIATE_TEST_SUITE_P(
    Machines, Interrupts,
    ::testing::Values(
        // The legacy PIC numbers its rows by line.
        InterruptsCase{"oldpic_interrupts",
                       {{0, "timer"},
                        {1, "keyboard"},
                        {2, "cascade"},
                        {3, "serial"},
                        {5, "eth0"},
                        {8, "rtc"},
                        {11, "usb-uhci, es1371"},
                        {12, "PS/2 Mouse"},
                        {14, "ide0"},
                        {15, "ide1"}}},
        // Rows below 16 are the lines themselves, the timer's override to pin 2
        // included; pin 16 and the MSI rows are no legacy lines.
        InterruptsCase{
            "modern_interrupts",
            {{0, "timer"}, {1, "i8042"}, {3, "ttyS1"}, {8, "rtc0"}, {9, "acpi"}, {12, "i8042"}}},
        InterruptsCase{
            "qemu_interrupts",
            {{0, "timer"}, {1, "i8042"}, {4, "ttyS0"}, {8, "rtc0"}, {9, "acpi"}, {12, "i8042"}}},
        // Numbered freely from 24: only the I/O APIC pin tells the line.
        InterruptsCase{"microvm_interrupts", {{5, "ACPI:Ged"}, {6, "ACPI:Ged"}, {4, "ttyS0"}}},
        // The older format joins chip and trigger and shows no pin.
        InterruptsCase{"apic26_interrupts",
                       {{0, "timer"},
                        {1, "i8042"},
                        {4, "serial"},
                        {8, "rtc0"},
                        {9, "acpi"},
                        {14, "ata_piix"},
                        {15, "ata_piix"}}},
        // The row cut short is not trusted; the rows before it are.
        InterruptsCase{"truncated_interrupts", {{0, "timer"}, {1, "i8042"}}},
        InterruptsCase{"empty", {}}, InterruptsCase{"garbage", {}}),
    [](const auto &info) { return std::string(info.param.fixture); });

TEST(IoPorts, KeepNestingAndNames)
{
    const auto modern = ParseIoPorts(ProcFixture("modern_ioports"));
    // ASSERT and not EXPECT: the checks below index up to modern[34], which would be undefined
    // behaviour on a shorter vector.
    ASSERT_EQ(modern.size(), 37u);
    EXPECT_EQ(modern.front(), (IoPortUse{0x0, 0xCF7, 0, "PCI Bus 0000:00"}));
    // A nested range follows the range that holds it and has a greater depth: 290-29F at depth 1,
    // then 290-297 at depth 2. BaseAddressNote depends on this depth to name nct6775.656 for base
    // 290 but pnp 00:05 for base 298.
    EXPECT_EQ(modern[16], (IoPortUse{0x290, 0x29F, 1, "pnp 00:05"}));
    EXPECT_EQ(modern[17], (IoPortUse{0x290, 0x297, 2, "nct6775.656"}));
    EXPECT_EQ(modern[34], (IoPortUse{0xE000, 0xE0FF, 3, "r8169"}));

    const auto old = ParseIoPorts(ProcFixture("oldpic_ioports"));
    ASSERT_EQ(old.size(), 27u);
    EXPECT_EQ(old[13], (IoPortUse{0x2F8, 0x2FF, 0, "serial(auto)"}));
    // The name is kept whole, with its spaces, dots and slashes; shortening is done only when a
    // note is made.
    EXPECT_EQ(old[23], (IoPortUse{0xD000, 0xD01F, 0, "Intel Corp. 82371AB/EB/MB PIIX4 USB"}));
}

TEST(IoPorts, HiddenEmptyCutOrGarbageGiveNothingUntrusted)
{
    // What an ordinary user reads: every range shown as 0000-0000.
    EXPECT_TRUE(ParseIoPorts(ProcFixture("nonroot_ioports")).empty());
    EXPECT_TRUE(ParseIoPorts(ProcFixture("empty")).empty());
    EXPECT_TRUE(ParseIoPorts(ProcFixture("garbage")).empty());
    const auto cut = ParseIoPorts(ProcFixture("truncated_ioports"));
    // Entries read before the cut are kept. The count is asserted first because back() on an empty
    // vector is undefined.
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_EQ(cut.back(), (IoPortUse{0x2F8, 0x2FF, 1, "serial"}));
}

TEST(MachineResourcesRead, ReadsTablesOfAnyLengthLineByLine)
{
    // A server's table, 256 processors and 383 rows, is past a megabyte; its
    // legacy lines come first and are all kept.
    const QByteArray manycore = ProcFixture("manycore_interrupts");
    // Guards the test itself: with a fixture no larger than MaxProcFileBytes, the checks below
    // would pass even if Read took the file in one capped piece.
    ASSERT_GT(manycore.size(), MaxProcFileBytes);
    MemoryTextSource source;
    source.SetFile("/proc/interrupts", manycore);
    // Rows 16 and up sit on I/O APIC pins past the legacy ones, or on MSI.
    const std::vector<IrqUse> expected{{0, "timer"}, {1, "i8042"}, {4, "ttyS0"},
                                       {8, "rtc0"},  {9, "acpi"},  {12, "i8042"}};
    EXPECT_EQ(MachineResources::Read(source).Irqs, expected);

    // The real reader gives the same from a file on disk.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("interrupts"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(manycore);
    // Closing writes out what QFile still buffers. The reader opens the file again by name and
    // could otherwise see it cut short.
    file.close();
    std::vector<IrqUse> read;
    // The callback returns true for every line so that the walk goes on to the end. The limit
    // given here applies to one line and not to the file, which is why a table past
    // MaxProcFileBytes can be read.
    EXPECT_TRUE(FileTextSource().ForEachLine(file.fileName(), MaxProcLineBytes, [&](auto line) {
        // Rows that are no legacy line give an empty optional and are passed over, so the 383 rows
        // come down to the six expected uses.
        if (auto use = ParseInterruptLine(line))
            read.push_back(*use);
        return true;
    }));
    EXPECT_EQ(read, expected);
}

TEST(MachineResourcesRead, SkipsOverlongLinesAndCapsWhatIsKept)
{
    const QByteArray ttyS0 = "  4:          0       1220   IO-APIC   4-edge      ttyS0\n";
    MemoryTextSource source;
    source.SetFile("/proc/interrupts",
                   "  3:" + QByteArray(MaxProcLineBytes, ' ') + "1 IO-APIC 3-edge ttyS1\n" + ttyS0);
    // One byte over the limit, all blanks; the short range after it must survive.
    source.SetFile("/proc/ioports",
                   QByteArray(MaxProcLineBytes + 1, ' ') + "\n02f8-02ff : serial\n");
    const MachineResources machine = MachineResources::Read(source);
    EXPECT_EQ(machine.Irqs, (std::vector<IrqUse>{{4, "ttyS0"}}));
    EXPECT_EQ(machine.IoPorts, (std::vector<IoPortUse>{{0x2F8, 0x2FF, 0, "serial"}}));

    // One text serves as both files. It holds MaxKeptIrqs + 10 interrupt rows followed by
    // MaxKeptIoPorts + 10 port ranges, so the port reader has to pass over all the interrupt rows
    // before it meets its first range.
    QByteArray endless;
    for (size_t i = 0; i < MaxKeptIrqs + 10; ++i)
        endless += ttyS0;
    for (size_t i = 0; i < MaxKeptIoPorts + 10; ++i)
        endless += "02f8-02ff : serial\n";
    source.SetFile("/proc/interrupts", endless);
    source.SetFile("/proc/ioports", endless);
    // The rows are identical, so reaching the cap also shows that duplicates are kept as separate
    // entries and not merged.
    EXPECT_EQ(MachineResources::Read(source).Irqs.size(), MaxKeptIrqs);
    EXPECT_EQ(MachineResources::Read(source).IoPorts.size(), MaxKeptIoPorts);

    // A source without either file gives empty tables and no error; the notes then rest on the
    // classic map alone.
    const MachineResources none = MachineResources::Read(MemoryTextSource{});
    EXPECT_TRUE(none.Irqs.empty());
    EXPECT_TRUE(none.IoPorts.empty());
}

TEST(MachineResourcesRead, RandomBytesGiveOnlyPrintableNames)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(13);
    for (int round = 0; round < 50; ++round) {
        QByteArray bytes(4096, '\0');
        for (char &c : bytes) {
            // Mostly the characters the parsers look for, so some lines get far.
            static const char alphabet[] = "0123456789abcdef-: \n\t,IO-APICXT-PIC\xff\x01";
            // bounded(4) is nonzero three times out of four, which picks from the alphabet;
            // otherwise the byte may have any value from 0 to 255. The "- 1" leaves out the
            // literal's terminating NUL, though a NUL can still come from the second branch.
            c = random.bounded(4) ? alphabet[random.bounded(int(sizeof alphabet - 1))]
                                  : char(random.bounded(256));
        }
        // What random text yields is not known beforehand, so the loops check rules that hold for
        // whatever was accepted. A round that yields nothing passes.
        for (const IoPortUse &use : ParseIoPorts(bytes)) {
            EXPECT_LE(use.First, use.Last);
            for (QChar c : use.Name)
                EXPECT_TRUE(c.isPrint());
        }
        for (const IrqUse &use : ParseInterrupts(bytes)) {
            EXPECT_GE(use.Line, 0);
            EXPECT_LE(use.Line, 15);
            // A row without a device name must give no use at all, not one with an empty name.
            EXPECT_FALSE(use.Devices.isEmpty());
            for (QChar c : use.Devices)
                EXPECT_TRUE(c.isPrint());
        }
    }
}

TEST(FileTextSourceTest, ReadsWithinTheCapAndListsMatchingNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("ioports"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("02f8-02ff : serial\n");
    file.close();
    // Two names match "ttyS*" and two are near misses: ttyUSB0 and tty1 share the start "tty" but
    // not the "S" straight after it.
    for (const char *name : {"ttyS0", "ttyS12", "ttyUSB0", "tty1"}) {
        QFile device(dir.filePath(name));
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    }

    const FileTextSource source;
    // The text is 19 bytes long, newline included, so a cap of 19 is just enough. A cap of 18
    // refuses the file as a whole; the caller never gets a shortened text.
    EXPECT_EQ(source.ReadFile(dir.filePath("ioports"), 19), QByteArray("02f8-02ff : serial\n"));
    EXPECT_EQ(source.ReadFile(dir.filePath("ioports"), 18), std::nullopt);
    EXPECT_EQ(source.ReadFile(dir.filePath("missing"), 100), std::nullopt);
    // A file of several read pieces, whole at its size and refused one byte under.
    QByteArray big;
    // The growing numbers make the content differ all along the file, so a piece lost, repeated or
    // swapped while reading would show in the comparison. Every seventh number ends a line.
    for (int i = 0; big.size() < 50000; ++i)
        big += QByteArray::number(i) + (i % 7 ? ' ' : '\n');
    QFile bigFile(dir.filePath("interrupts"));
    ASSERT_TRUE(bigFile.open(QIODevice::WriteOnly));
    bigFile.write(big);
    bigFile.close();
    EXPECT_EQ(source.ReadFile(bigFile.fileName(), big.size()), big);
    EXPECT_EQ(source.ReadFile(bigFile.fileName(), big.size() + 100000), big);
    EXPECT_EQ(source.ReadFile(bigFile.fileName(), big.size() - 1), std::nullopt);
    // A cap of zero is a real limit and does not mean "unlimited".
    EXPECT_EQ(source.ReadFile(bigFile.fileName(), 0), std::nullopt);
    // The result holds bare file names without the directory, in this order.
    EXPECT_EQ(source.ListDir(dir.path(), "ttyS*"), (QStringList{"ttyS0", "ttyS12"}));
    EXPECT_TRUE(source.ListDir(dir.filePath("missing"), "ttyS*").isEmpty());
}

// One row of the table: a machine, a chosen base and interrupt, and the two notes expected. An
// empty note means there is nothing to say about that choice.
struct NoteCase
{
    // Fixture names for Machine(), where "" means that the source has no such file.
    const char *ioports;
    const char *interrupts;
    std::uint32_t base;
    // nullopt stands for no interrupt chosen, for which every row expects an empty note.
    std::optional<int> irq;
    const char *baseNote;
    const char *irqNote;
};

// An absent interrupt prints as -1. The switch back to std::dec matters, since IRQ 12 would
// otherwise appear as "c".
void PrintTo(const NoteCase &c, std::ostream *os)
{
    *os << c.ioports << " " << c.interrupts << " base " << std::hex << c.base << std::dec << " irq "
        << c.irq.value_or(-1);
}

class Notes : public ::testing::TestWithParam<NoteCase>
{
};

TEST_P(Notes, NameWhatOverlaps)
{
    const NoteCase &c = GetParam();
    const MachineResources machine = Machine(c.ioports, c.interrupts);
    // The expected texts are decoded as UTF-8 explicitly, so the comparison does not depend on how
    // a plain char string would be converted.
    EXPECT_EQ(BaseAddressNote(c.base, machine), QString::fromUtf8(c.baseNote));
    EXPECT_EQ(IrqNote(c.irq, machine), QString::fromUtf8(c.irqNote));
}

// A base stands for a run of ports from it upward and not for a single port: 370 meets the range
// 376, and 3B8 meets 3BC-3BF. Ranges in use on the machine go before the classic map, so 3F0 gives
// "3F6 ... by ide0" on the oldpic machine but the floppy range when nothing is known.
INSTANTIATE_TEST_SUITE_P(
    Table, Notes,
    ::testing::Values(
        // Nothing known about the machine: the classic map alone.
        NoteCase{"", "", 0x200, 4, "200-207 is the classic game port range",
                 "IRQ4 is the classic COM1/COM3 line"},
        NoteCase{"", "", 0x100, 10, "", ""}, NoteCase{"", "", 0x2E0, std::nullopt, "", ""},
        NoteCase{"", "", 0x2F8, 3, "2F8-2FF is the classic COM2 range",
                 "IRQ3 is the classic COM2/COM4 line"},
        // The floppy and primary IDE share 3F0-3F7; the lower range is named.
        NoteCase{"", "", 0x3F0, 6, "3F0-3F7 is the classic floppy range",
                 "IRQ6 is the classic floppy line"},
        NoteCase{"", "", 0x3B8, 7, "3BC-3BF is the classic LPT (MDA) range",
                 "IRQ7 is the classic LPT1 line"},
        NoteCase{"", "", 0x370, 15, "376 is the classic secondary IDE range",
                 "IRQ15 is the classic secondary IDE line"},
        NoteCase{"", "", 0x228, 5, "220-22F is the classic sound card range",
                 "IRQ5 is the classic LPT2 line"},
        NoteCase{"", "", 0x330, 2, "330-331 is the classic MIDI range",
                 "IRQ2 is the classic cascade line"},
        NoteCase{"", "", 0x388, 12, "388-38B is the classic FM synthesis range",
                 "IRQ12 is the classic PS/2 mouse line"},
        // This machine first; the deepest range names the device.
        NoteCase{"modern_ioports", "modern_interrupts", 0x290, 3,
                 "290-297 is in use on this machine by nct6775.656",
                 "IRQ3 is in use on this machine by ttyS1"},
        NoteCase{"modern_ioports", "modern_interrupts", 0x298, 12,
                 "290-29F is in use on this machine by pnp 00:05",
                 "IRQ12 is in use on this machine by i8042"},
        NoteCase{"modern_ioports", "modern_interrupts", 0x2F8, 4,
                 "2F8-2FF is in use on this machine by serial",
                 "IRQ4 is the classic COM1/COM3 line"},
        NoteCase{"modern_ioports", "modern_interrupts", 0x200, 11,
                 "200-207 is the classic game port range", ""},
        NoteCase{"modern_ioports", "modern_interrupts", 0x3D8, std::nullopt,
                 "3C0-3DF is in use on this machine by vga+", ""},
        // A card's IRQ2 arrives as IRQ9.
        NoteCase{"qemu_ioports", "qemu_interrupts", 0x100, 2, "",
                 "IRQ2, seen as IRQ9, is in use on this machine by acpi"},
        NoteCase{"oldpic_ioports", "oldpic_interrupts", 0x100, 2, "",
                 "IRQ2 is in use on this machine by cascade"},
        // Shared lines name their first device.
        NoteCase{"oldpic_ioports", "oldpic_interrupts", 0x220, 11,
                 "220-22F is in use on this machine by soundblaster",
                 "IRQ11 is in use on this machine by usb-uhci"},
        NoteCase{"oldpic_ioports", "oldpic_interrupts", 0x3F0, 6,
                 "3F6 is in use on this machine by ide0", "IRQ6 is the classic floppy line"},
        // Row 26, pin 4. The PCI bus window around everything is no device.
        NoteCase{"microvm_ioports", "microvm_interrupts", 0x300, 4, "",
                 "IRQ4 is in use on this machine by ttyS0"},
        NoteCase{"qemu_ioports", "qemu_interrupts", 0x3F8, 4,
                 "3F8-3FF is in use on this machine by serial",
                 "IRQ4 is in use on this machine by ttyS0"},
        // A server's table past a megabyte.
        NoteCase{"", "manycore_interrupts", 0x100, 4, "",
                 "IRQ4 is in use on this machine by ttyS0"},
        // Hidden ranges say nothing, so the classic map speaks.
        NoteCase{"nonroot_ioports", "modern_interrupts", 0x2F8, std::nullopt,
                 "2F8-2FF is the classic COM2 range", ""},
        NoteCase{"nonroot_ioports", "modern_interrupts", 0x290, std::nullopt, "", ""},
        NoteCase{"garbage", "garbage", 0x200, 4, "200-207 is the classic game port range",
                 "IRQ4 is the classic COM1/COM3 line"},
        NoteCase{"truncated_ioports", "truncated_interrupts", 0x3F8, 1,
                 "3F8-3FF is the classic COM1 range", "IRQ1 is in use on this machine by i8042"}));

TEST(NotesTest, LongDeviceNamesAreShortened)
{
    // Filled by hand and not parsed, so the names can be as long as the test needs.
    MachineResources machine;
    machine.Irqs.push_back({5, "snd_hda_intel_very_long_name:card0, other"});
    machine.IoPorts.push_back({0x200, 0x21F, 0, "Some Vendor Multi I/O Controller Port"});
    // The name is cut to 19 characters and an ellipsis, 20 in all, which makes this note 54
    // characters long.
    EXPECT_EQ(IrqNote(5, machine),
              QString::fromUtf8("IRQ5 is in use on this machine by snd_hda_intel_very_…"));
    EXPECT_EQ(BaseAddressNote(0x208, machine),
              QString::fromUtf8("200-21F is in use on this machine by Some Vendor Multi I…"));
    // The longest note, IRQ2 met on IRQ9, leaves the name less room.
    machine.Irqs.push_back({9, "snd_hda_intel:card0"});
    EXPECT_EQ(IrqNote(2, machine),
              QString::fromUtf8("IRQ2, seen as IRQ9, is in use on this machine by snd_hda_in…"));
}

TEST(NotesTest, NameTheFirstNamedDeviceOrNone)
{
    MachineResources machine;
    // The list's first name is empty, so the note has to go on to the next one.
    machine.Irqs.push_back({5, ", acpi"});
    // With no name anywhere in the list the line still counts as in use, and the note drops its
    // "by" part.
    machine.Irqs.push_back({6, ","});
    EXPECT_EQ(IrqNote(5, machine), "IRQ5 is in use on this machine by acpi");
    EXPECT_EQ(IrqNote(6, machine), "IRQ6 is in use on this machine");
}

TEST(NotesTest, StayShortForEveryChoiceOnEveryMachine)
{
    // Only the first element spells out std::pair; the list's element type is deduced from it, and
    // the braces that follow are converted to that type.
    for (const auto &[io, irq] : {std::pair{"", ""},
                                  {"modern_ioports", "modern_interrupts"},
                                  {"oldpic_ioports", "oldpic_interrupts"},
                                  {"qemu_ioports", "qemu_interrupts"}}) {
        const MachineResources machine = Machine(io, irq);
        // Bases from 100 to 3F0 in steps of 8, both ends included, 95 in all.
        for (std::uint32_t base = 0x100; base <= 0x3F0; base += 8)
            EXPECT_LE(BaseAddressNote(base, machine).size(), 60) << io << " " << base;
        // size() counts UTF-16 units, so the ellipsis counts as one character here, not as its
        // three UTF-8 bytes.
        for (int line = 0; line <= 15; ++line)
            EXPECT_LE(IrqNote(line, machine).size(), 60) << irq << " " << line;
    }
}

} // namespace
