// The settings file on its own: what is written reads back the same, every
// kind of bad file is refused with its field and what is allowed, and a save
// that cannot finish leaves an earlier file as it was.
#include "FullDisk.h"
#include "cardmodel/SettingsFile.h"
#include "cardmodel/SheetContent.h"
#include "cardmodel/TextSource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// One case in short form, filled by position, so the order of the fields matters. An empty irqA or
// irqB means that the port has no interrupt line.
struct Options
{
    const char *name;
    TJumperState protocol;
    bool autoRts, echo, bias, term;
    std::optional<int> irqA, irqB;
    std::uint32_t base;
};

// Turns the short form into full settings, used both for the cases of the round trip and for
// single tests.
CardSettings Make(const Options &o)
{
    CardSettings s;
    s.Protocol = o.protocol;
    s.AutoFitted = o.autoRts;
    // autoRts sets two fields that are always opposite here: on gives AutoFitted without
    // RtsFitted, off the reverse.
    s.RtsFitted = !o.autoRts;
    s.EchoFitted = o.echo;
    s.BiasFitted = o.bias;
    s.TermFitted = o.term;
    s.IrqA = o.irqA;
    s.IrqB = o.irqB;
    s.BaseAddress = o.base;
    // The levers are a field of their own and do not follow BaseAddress, so they are worked out
    // again from the same address.
    s.Switches = CardSwitchLevers(o.base);
    return s;
}

// googletest finds this by argument-dependent lookup, so it must stand in the namespace of
// Options. Without it a failing case would be printed as raw bytes.
void PrintTo(const Options &o, std::ostream *os)
{
    *os << o.name;
}

class SettingsRoundTrip : public ::testing::TestWithParam<Options>
{
};

// Written, read again: the same options, the same file, the same sheet.
TEST_P(SettingsRoundTrip, ReadsBackWhatWasWritten)
{
    const CardSettings written = Make(GetParam());
    const QByteArray bytes = SettingsFileBytes(written);
    const SettingsFileResult read = ParseSettingsFile(bytes);
    // read.Settings is dereferenced below, so the test must stop here when it is empty; the
    // message then gives the reason and the file.
    ASSERT_TRUE(read.Settings) << read.Error.Text().toStdString() << "\n" << bytes.toStdString();
    EXPECT_TRUE(SameOptions(*read.Settings, written)) << bytes.toStdString();
    // Opening a file and saving it unchanged must not alter a single byte.
    EXPECT_EQ(SettingsFileBytes(*read.Settings), bytes);

    CardSettings a = written, b = *read.Settings;
    // Both get the same fixed moment, so the summaries cannot differ by their time; the file
    // itself stores none.
    a.When = b.When = QDateTime(QDate(2026, 1, 2), QTime(3, 4));
    // An empty source in memory takes the place of the real machine, so the result does not depend
    // on where the test runs.
    MemoryTextSource machine;
    AddMachineFacts(a, machine);
    AddMachineFacts(b, machine);
    EXPECT_EQ(SettingsSummaryText(b), SettingsSummaryText(a));
}

// The addresses include both ends of the range, 100 and 3F0, and the lines cover no port, one port
// and both ports in use.
INSTANTIATE_TEST_SUITE_P(
    SettingsFile, SettingsRoundTrip,
    ::testing::Values(
        Options{"FirstSettings", jsRight, true, true, true, true, {}, {}, 0x200},
        Options{"Rs232AllOff", jsLeft, false, false, false, false, 3, 4, 0x2F8},
        Options{"NoProtocolLowestAddress", jsOpen, true, false, true, false, 7, {}, 0x100},
        // The last address the switch takes, and a line on each header (J9, J10).
        Options{"LastAddressLinesOnBothHeaders", jsRight, false, true, false, true, 15, 2, 0x3F0},
        Options{"PortBOnlyHighLines", jsLeft, true, true, false, false, {}, 14, 0x3E8},
        Options{"SwappedHeaders", jsOpen, false, false, true, true, 10, 7, 0x2A8}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SettingsFile, MissingFieldsKeepTheFirstSettingsAndUnknownOnesAreIgnored)
{
    // Unknown fields stand both at the top (comment) and inside a port (speed). "OFF" in capitals
    // counts as "off", and portA is absent altogether.
    const SettingsFileResult read =
        ParseSettingsFile(R"({"format": 1, "card": "TX-7Q", "echo": "OFF",
                              "comment": "bench 3", "portB": {"irq": 11, "speed": 9600}})");
    ASSERT_TRUE(read.Settings) << read.Error.Text().toStdString();
    // Default-constructed settings are the first settings; only the two fields that the file does
    // name are changed in them.
    CardSettings expected;
    expected.EchoFitted = false;
    expected.IrqB = 11;
    EXPECT_TRUE(SameOptions(*read.Settings, expected));
    EXPECT_EQ(read.Settings->Switches.size(), 7u);
}

TEST(SettingsFile, WritesEveryFieldInWordsInAFixedOrder)
{
    // The empty irqA must come out as the word "none" and irqB as the bare number 12, while the
    // address is text in hexadecimal without a prefix. Comparing whole bytes also pins the order
    // and the spacing.
    CardSettings s = Make({"", jsLeft, false, true, false, true, {}, 12, 0x2A8});
    EXPECT_EQ(SettingsFileBytes(s), QByteArray("{\n"
                                               "    \"format\": 1,\n"
                                               "    \"card\": \"TX-7Q\",\n"
                                               "    \"protocol\": \"RS-232\",\n"
                                               "    \"autoRts\": \"off\",\n"
                                               "    \"echo\": \"on\",\n"
                                               "    \"bias\": \"off\",\n"
                                               "    \"termination\": \"on\",\n"
                                               "    \"baseAddress\": \"2A8\",\n"
                                               "    \"portA\": { \"irq\": \"none\" },\n"
                                               "    \"portB\": { \"irq\": 12 }\n"
                                               "}\n"));
}

// A bad file and what its refusal must say. field is compared exactly, problem and allowed only as
// parts of the message.
struct BadFile
{
    const char *name;
    // Not a plain C string, because one case holds zero bytes and is given with its length of 16;
    // otherwise it would end at the first zero.
    QByteArray bytes;
    const char *field;   // the field named, empty for the whole file
    const char *problem; // part of what is said about it
    const char *allowed; // part of what is allowed, empty for none
};

void PrintTo(const BadFile &c, std::ostream *os)
{
    *os << c.name;
}

// Puts fields behind a valid format and card and closes the object, so that only those fields can
// be at fault. "echo": 1 becomes {"format": 1, "card": "TX-7Q", "echo": 1}.
QByteArray With(const char *fields)
{
    return QByteArray(R"({"format": 1, "card": "TX-7Q", )") + fields + "}";
}

class BadSettingsFile : public ::testing::TestWithParam<BadFile>
{
};

TEST_P(BadSettingsFile, IsRefusedNamingTheFieldAndWhatIsAllowed)
{
    const BadFile &c = GetParam();
    const SettingsFileResult read = ParseSettingsFile(c.bytes);
    ASSERT_FALSE(read.Settings);
    // For a fault of the whole file the expected field is empty, so this also checks that no
    // single field is blamed.
    EXPECT_EQ(read.Error.Field, QLatin1String(c.field));
    EXPECT_TRUE(read.Error.Problem.contains(QLatin1String(c.problem)))
        << read.Error.Problem.toStdString();
    // Every string contains the empty one, so a case with an empty allowed checks nothing here.
    EXPECT_TRUE(read.Error.Allowed.contains(QLatin1String(c.allowed)))
        << read.Error.Allowed.toStdString();
    const QString text = read.Error.Text();
    // Looks at the first character: an empty string begins with its terminating zero, and the
    // check is left out.
    if (*c.field)
        EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.field))));
    if (*c.allowed)
        EXPECT_TRUE(text.contains(QLatin1String("Allowed: "))) << text.toStdString();
}

// F8 and 3F8 are multiples of 8, so only the range can refuse them; 2A4 lies within the range and
// fails on the grid alone. 512 would be the valid address 200 if numbers were taken. 100000000200
// cut to 32 bits would also be 200, so the length must count. Huge is not complete JSON either;
// "larger than" can come out only if the size is judged before the text is parsed.
INSTANTIATE_TEST_SUITE_P(
    SettingsFile, BadSettingsFile,
    ::testing::Values(
        BadFile{"NotJson", "protocol=RS-232\n", "", "not a settings file", ""},
        BadFile{"Empty", "", "", "not a settings file", ""},
        BadFile{"Binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "",
                "not a settings file", ""},
        BadFile{"BadUtf8", "{\"format\": 1, \"card\": \"TX-7Q\xff\"}", "", "not a settings file",
                ""},
        BadFile{"Array", "[1, 2]", "", "no JSON object", ""},
        BadFile{"NoFormat", R"({"card": "TX-7Q"})", "format", "nothing", "whole number"},
        BadFile{"FormatText", R"({"format": "1", "card": "TX-7Q"})", "format", "\"1\"",
                "whole number"},
        BadFile{"FormatFraction", R"({"format": 1.5, "card": "TX-7Q"})", "format", "1.5",
                "whole number"},
        BadFile{"NewerFormat", R"({"format": 2, "card": "TX-7Q"})", "format", "newer", "1"},
        BadFile{"OtherCard", R"({"format": 1, "card": "TX-9QR"})", "card", "another card",
                "\"TX-7Q\""},
        BadFile{"NoCard", R"({"format": 1})", "card", "nothing", "\"TX-7Q\""},
        BadFile{"UnknownProtocol", With(R"("protocol": "RS-485")"), "protocol", "\"RS-485\"",
                "\"RS-422/485\", \"RS-232\", \"none\""},
        BadFile{"EchoNumber", With(R"("echo": 1)"), "echo", "It holds 1.", "\"on\", \"off\""},
        BadFile{"TermYes", With(R"("termination": "yes")"), "termination", "\"yes\"", "\"off\""},
        BadFile{"IrqNotOnTheRow", With(R"("portA": {"irq": 9})"), "portA.irq", "9",
                "2, 3, 4, 5, 6, 7, 10, 11, 12, 14, 15, or \"none\""},
        BadFile{"IrqAsText", With(R"("portB": {"irq": "IRQ5"})"), "portB.irq", "\"IRQ5\"",
                "\"none\""},
        BadFile{"OneLineTwoPorts", With(R"("portA": {"irq": 5}, "portB": {"irq": 5})"), "portB.irq",
                "port A", "\"none\""},
        BadFile{"PortNotAnObject", With(R"("portA": 5)"), "portA", "5", "object"},
        BadFile{"AddressOffTheGrid", With(R"("baseAddress": "2A4")"), "baseAddress", "8-byte grid",
                "multiple of 8 from 100 to 3F0"},
        BadFile{"AddressBelowRange", With(R"("baseAddress": "F8")"), "baseAddress",
                "outside the card's range", "100 to 3F0"},
        BadFile{"AddressAboveRange", With(R"("baseAddress": "3F8")"), "baseAddress",
                "outside the card's range", "100 to 3F0"},
        BadFile{"AddressNotHex", With(R"("baseAddress": "2G8")"), "baseAddress", "not hexadecimal",
                "hexadecimal"},
        BadFile{"AddressNumber", With(R"("baseAddress": 512)"), "baseAddress", "not hexadecimal",
                "such as \"2A8\""},
        BadFile{"AddressTooLong", With(R"("baseAddress": "100000000200")"), "baseAddress",
                "not hexadecimal", "100 to 3F0"},
        BadFile{"Huge", With("\"pad\": \"") + QByteArray(SettingsFileMaxBytes, 'x') + "\"", "",
                "larger than", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SettingsFile, AddressTakesHexInEitherCaseWithOrWithoutPrefix)
{
    for (const char *text : {"2a8", "2A8", "0x2a8", "02A8"}) {
        // The joined string is a temporary that lives until the end of this full expression, so
        // the pointer from c_str() stays valid while With copies from it.
        const SettingsFileResult read =
            ParseSettingsFile(With(("\"baseAddress\": \"" + std::string(text) + "\"").c_str()));
        ASSERT_TRUE(read.Settings) << text;
        EXPECT_EQ(read.Settings->BaseAddress, 0x2A8u) << text;
    }
}

// What the switch shows while an address is typed but not yet confirmed is no
// address the file can hold.
TEST(SettingsFile, OnlyAnAddressOfTheCardsRangeCanBeSaved)
{
    // F8 and 3F8 are the grid's next steps outside 100 and 3F0. All three are multiples of 8, so
    // the range is what rules them out.
    for (std::uint32_t address : {0x0u, 0xF8u, 0x3F8u}) {
        CardSettings s;
        s.BaseAddress = address;
        // A result means that the settings cannot be saved and names the field; an empty one means
        // that they can. The other fields keep their first values, so only the address is at
        // stake.
        const auto error = UnsavableSetting(s);
        ASSERT_TRUE(error) << address;
        EXPECT_EQ(error->Field, "baseAddress");
    }
    CardSettings s;
    s.BaseAddress = 0x3F0;
    EXPECT_FALSE(UnsavableSetting(s));
}

TEST(SettingsFile, SwitchLeversAreOnWhereTheAddressLineIsZero)
{
    QList<bool> on;
    for (const DipSwitchLever &lever : CardSwitchLevers(0x2A8))
        on << lever.On;
    // Lines 3 to 9 of 2A8 (10 1010 1000): 1, 0, 1, 0, 1, 0, 1.
    EXPECT_EQ(SwitchLeverWords(on), "1 off, 2 on, 3 off, 4 on, 5 off, 6 on, 7 off");
    EXPECT_EQ(CardSwitchLevers(0x100).back().Bit, 9);
}

class SettingsFileOnDisk : public ::testing::Test
{
protected:
    QString Path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    // The same limits hold as for any function with ASSERT: a failure leaves Put, not the test
    // that called it.
    static void Put(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(SettingsFileOnDisk, WrittenFileOpensAgain)
{
    const CardSettings s = Make({"", jsLeft, false, false, true, true, 4, 3, 0x3E8});
    // The file has to be there before it is read, so a failed write stops the test.
    ASSERT_TRUE(WriteSettingsFile(Path("bench.tx7q"), s));
    const SettingsFileResult read = ReadSettingsFile(Path("bench.tx7q"));
    ASSERT_TRUE(read.Settings) << read.Error.Text().toStdString();
    EXPECT_TRUE(SameOptions(*read.Settings, s));
}

// None of these may hang or be read whole.
TEST_F(SettingsFileOnDisk, WhatIsNoSettingsFileIsRefusedWithoutReadingIt)
{
    // Nobody ever writes to this FIFO, so a plain blocking open for reading would wait forever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.tx7q")).constData(), 0600), 0);
    {
        QFile huge(Path("huge.tx7q"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // Resizing sets the length without writing data, so the file takes next to no room. The
        // cast comes before the shift because an int of 32 bits cannot be shifted by 32.
        ASSERT_TRUE(huge.resize(qint64(1) << 32)); // sparse: 4 GiB of nothing
    }
    struct Case
    {
        QString path;
        const char *problem;
    } cases[] = {{Path("missing.tx7q"), "no such file"},
                 {dir.path(), "not a regular file"},
                 {Path("pipe.tx7q"), "not a regular file"},
                 {QStringLiteral("/dev/zero"), "not a regular file"},
                 {Path("huge.tx7q"), "larger than"}};
    // /dev/zero has no end and would feed a reader forever, so it must be refused by its kind and
    // not by its size. The comparison ignores case, as a problem may begin with a capital letter.
    for (const Case &c : cases) {
        const SettingsFileResult read = ReadSettingsFile(c.path);
        EXPECT_FALSE(read.Settings) << c.path.toStdString();
        EXPECT_TRUE(read.Error.Problem.contains(QLatin1String(c.problem), Qt::CaseInsensitive))
            << c.path.toStdString() << ": " << read.Error.Problem.toStdString();
    }
}

TEST_F(SettingsFileOnDisk, UnreadableFileSaysWhy)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    // The content is valid, so the refusal can come only from the permissions.
    Put(Path("locked.tx7q"), SettingsFileBytes(CardSettings{}));
    // An empty set of permissions takes reading away from the owner too. Root would pass even so,
    // hence the skip above.
    QFile::setPermissions(Path("locked.tx7q"), {});
    const SettingsFileResult read = ReadSettingsFile(Path("locked.tx7q"));
    EXPECT_FALSE(read.Settings);
    EXPECT_TRUE(read.Error.Problem.contains(QLatin1String("cannot be read")));
}

TEST_F(SettingsFileOnDisk, UnwritableFolderSaysWhyAndWritesNothing)
{
    QString why;
    // The folders on the way are missing, and the save must report this and not succeed by
    // creating them.
    EXPECT_FALSE(WriteSettingsFile(Path("no/such/folder/x.tx7q"), CardSettings{}, &why));
    EXPECT_FALSE(why.isEmpty());
}

class SettingsOntoAFullDisk : public ::testing::TestWithParam<FullDiskKind>
{
};

TEST_P(SettingsOntoAFullDisk, LeavesTheEarlierFileAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("card.tx7q"));
    // These settings differ from the CardSettings{} saved below, for one in the address (300
    // against 200), so an overwritten file could not pass for the earlier one.
    const QByteArray earlier =
        SettingsFileBytes(Make({"", jsLeft, false, false, false, false, {}, {}, 0x300}));
    FullDisk disk(GetParam(), dir.path());
    if (!disk.Fill(earlier, path, 0))
        GTEST_SKIP() << "no way to fill a disk here (needs mount rights or setrlimit)";

    // Two saves are tried on the full disk, one over an existing file and one to a new name. Their
    // results are only stored for now and checked once the disk is lifted.
    const bool written = WriteSettingsFile(path, CardSettings{});
    const bool fresh = WriteSettingsFile(dir.filePath(QStringLiteral("new.tx7q")), CardSettings{});
    // Must come before the checks, so that reading the folder and reporting a failure no longer
    // run under the full disk's conditions.
    disk.Lift();

    EXPECT_FALSE(written);
    EXPECT_FALSE(fresh);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier);
    // The exact list rules out both an empty new.tx7q and a temporary file, hidden or not.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("card.tx7q")});
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, SettingsOntoAFullDisk,
                         ::testing::Values(FullDiskKind::SmallTmpfs, FullDiskKind::FileSizeLimit),
                         [](const auto &info) { return FullDiskName(info.param); });

} // namespace

TEST(SettingsFileText, ControlCharactersOfTheFileAreWrittenOut)
{
    // A value that would clear a terminal, ring its bell and turn the text around.
    const SettingsFileResult read = ParseSettingsFile(
        R"({"format": 1, "card": "TX-7Q", "echo": "\u001b[2J\u0007\u202eon\u0085"})");
    // The value only ends in "on" and is therefore not the word itself, so the field is refused
    // and its text quoted in the message, which is what the checks below need.
    ASSERT_FALSE(read.Settings);
    const QString text = read.Error.Text();
    EXPECT_TRUE(text.contains(R"(It holds "\x1b[2J\x07\u202eon\x85".)")) << text.toStdString();
    // Goes through the whole message, not only the quoted value. Allowed are newlines and whatever
    // is outside 00 to 1F, 7F, 80 to 9F and the direction override 202E; the file's 85 falls into
    // the third group.
    for (const QChar c : text)
        EXPECT_TRUE(c == u'\n' ||
                    (c.unicode() >= 0x20 && c.unicode() != 0x7F &&
                     !(c.unicode() >= 0x80 && c.unicode() < 0xA0) && c.unicode() != 0x202E))
            << int(c.unicode());
    // A number or an object is shown as JSON, written out the same way.
    const SettingsFileResult object =
        ParseSettingsFile(R"({"format": 1, "card": "TX-7Q", "portA": ["\u0085"]})");
    // An array is no port object, so it is refused as a whole. Its string must be escaped inside
    // the JSON too, with the brackets and quotes kept.
    ASSERT_FALSE(object.Settings);
    EXPECT_TRUE(object.Error.Text().contains(R"(It holds ["\x85"].)"))
        << object.Error.Text().toStdString();
}

TEST(SettingsFileText, TheCardsNameIsReadExactly)
{
    // The card's name is what is printed on it, not one of the file's words.
    EXPECT_TRUE(ParseSettingsFile(R"({"format": 1, "card": "TX-7Q"})").Settings);
    // Only the case differs, and that is enough for a refusal, whereas the next line shows "OFF"
    // accepted for "off". Ignoring case for every text alike would break this.
    EXPECT_FALSE(ParseSettingsFile(R"({"format": 1, "card": "tx-7q"})").Settings);
    EXPECT_TRUE(ParseSettingsFile(R"({"format": 1, "card": "TX-7Q", "echo": "OFF"})").Settings);
}
