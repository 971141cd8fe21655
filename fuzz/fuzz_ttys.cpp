// Which ttyS numbers the two ports get, from the kernel's serial driver list and
// from the device names in /dev, and the setserial lines made from them. Every
// input is read as the driver's list, and, split at '/' (which no file name
// holds), as the names in /dev. The driver's list is held against a reading of
// its rows written here; the names against what the choice promises; every
// choice gives two distinct numbers, and every line and note is one line made
// only of the expected pieces.
#include "FuzzSupport.h"

#include "cardmodel/SerialPortLines.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsSpace(char c)
{
    return IsBlank(c) || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// "  3: uart:unknown port:..." on a complete line: its number and whether it is free.
struct Row
{
    int Number;
    bool Free;
};

std::optional<Row> ReadRow(QByteArrayView line)
{
    qsizetype i = 0;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    const qsizetype digits = i;
    int number = 0;
    while (i < line.size() && IsDigit(line[i]) && i - digits < 4)
        number = number * 10 + (line[i++] - '0');
    if (i == digits || i >= line.size() || line[i] != ':')
        return std::nullopt;
    const qsizetype colon = i++;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    if (i == colon + 1 || !line.sliced(i).startsWith("uart:"))
        return std::nullopt;
    i += 5;
    const qsizetype type = i;
    while (i < line.size() && !IsSpace(line[i]))
        ++i;
    if (i == type)
        return std::nullopt;
    return Row{number, line.sliced(type, i - type) == "unknown"};
}

void CheckPair(const TtyChoice &choice)
{
    FUZZ_CHECK(choice.PortA >= 0);
    FUZZ_CHECK(choice.PortA < choice.PortB);
}

void CheckDriver(const QByteArray &text)
{
    std::set<int> listed, free;
    const QByteArrayView complete(text.constData(), text.lastIndexOf('\n') + 1);
    for (QByteArrayView rest = complete; !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        if (const auto row = ReadRow(rest.first(end))) {
            listed.insert(row->Number);
            if (row->Free)
                free.insert(row->Number);
        }
        rest = rest.sliced(end + 1);
    }

    const std::optional<TtyChoice> choice = TtyFromDriver(text);
    FUZZ_CHECK(choice.has_value() == !listed.empty());
    if (!choice)
        return;
    CheckPair(*choice);
    FUZZ_CHECK(choice->How == TtyChoice::Driver);
    const int offered = *listed.rbegin() + 1;
    FUZZ_CHECK(choice->Offered == offered);
    // The first two free devices, then numbers past the list.
    std::vector<int> expected(free.begin(), free.end());
    expected.resize(std::min<std::size_t>(expected.size(), 2));
    for (int next = offered; expected.size() < 2; ++next)
        expected.push_back(next);
    FUZZ_CHECK(choice->PortA == expected[0] && choice->PortB == expected[1]);

    // Rows given twice are the same devices; a cut last row is not trusted.
    FUZZ_CHECK(TtyFromDriver(complete.toByteArray() + complete.toByteArray()) == choice);
    FUZZ_CHECK(TtyFromDriver(complete) == choice);
}

// A device file is "ttyS" and a number, written the way the kernel writes it.
std::optional<int> DeviceNumber(const QString &name)
{
    if (!name.startsWith(u"ttyS") || name.size() < 5 || name.size() > 8)
        return std::nullopt;
    int number = 0;
    for (QChar c : name.sliced(4)) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

std::optional<TtyChoice> CheckDeviceNames(const QStringList &names)
{
    std::set<int> existing;
    for (const QString &name : names)
        if (const auto n = DeviceNumber(name))
            existing.insert(*n);

    const std::optional<TtyChoice> choice = TtyFromDeviceNames(names);
    FUZZ_CHECK(choice.has_value() == !existing.empty());
    if (!choice)
        return choice;
    CheckPair(*choice);
    FUZZ_CHECK(choice->How == TtyChoice::DeviceList);
    FUZZ_CHECK(choice->Offered == -1);
    const int highest = *existing.rbegin();
    for (int n : {choice->PortA, choice->PortB}) {
        // An existing device past COM2's place, or a number past every device.
        FUZZ_CHECK(n > highest || (existing.count(n) && n >= 2));
        // Numbers from ttyS4 come before the COM3/COM4 places.
        if (n < 4)
            FUZZ_CHECK(
                std::count_if(existing.begin(), existing.end(), [](int e) { return e >= 4; }) < 2);
    }
    // Numbers past every device only where too few exist, and ttyS3 before ttyS2.
    const auto usable =
        std::count_if(existing.begin(), existing.end(), [](int e) { return e >= 2; });
    const int picked = int(existing.count(choice->PortA) + existing.count(choice->PortB));
    FUZZ_CHECK(picked == std::min<int>(2, int(usable)));
    if (choice->PortA == 2)
        FUZZ_CHECK(!existing.count(3) || choice->PortB == 3);
    // The listing's order and repeats do not matter.
    QStringList shuffled = names;
    std::reverse(shuffled.begin(), shuffled.end());
    FUZZ_CHECK(TtyFromDeviceNames(shuffled + names) == choice);
    return choice;
}

// The card's lines must be read by setserial and by /etc/serial.conf's reader,
// so nothing but these pieces may appear.
void CheckLines(const TtyChoice &tty, std::uint32_t base, std::optional<int> irqA,
                std::optional<int> irqB)
{
    static const QRegularExpression line(QStringLiteral(
        R"(\Asetserial /dev/ttyS(0|[1-9][0-9]*) port 0x([1-9A-F][0-9A-F]*|0|___) irq ([0-9]|1[0-5]) uart 16550A\z)"));
    const LinuxPortLines lines = MakeLinuxPortLines(tty, base, irqA, irqB);
    const auto check = [&](const PortLines &port, int ttyNumber, const QString &address,
                           std::optional<int> irq) {
        const auto match = line.match(port.Setserial);
        FUZZ_CHECK(match.hasMatch());
        FUZZ_CHECK(match.captured(1) == QString::number(ttyNumber));
        FUZZ_CHECK(match.captured(2) == address);
        FUZZ_CHECK(match.captured(3) == QString::number(irq.value_or(0)));
        FUZZ_CHECK(QStringLiteral("setserial ") + port.SerialConf == port.Setserial);
    };
    check(lines.A, tty.PortA, QString::number(base, 16).toUpper(), irqA);
    check(lines.B, tty.PortB, QStringLiteral("___"), irqB);
    for (const QString &note : {lines.PortBNote, lines.TtyNote}) {
        FUZZ_CHECK(note.size() <= 100);
        for (QChar c : note)
            FUZZ_CHECK(c.isPrint());
    }
    FUZZ_CHECK(!lines.PortBNote.isEmpty());
    FUZZ_CHECK(lines.TtyNote.isEmpty() ==
               (tty.How == TtyChoice::Driver && tty.PortB < tty.Offered));
}

std::optional<int> Irq(std::uint8_t byte)
{
    const int line = byte % 17;
    if (line == 16)
        return std::nullopt;
    return line;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    FuzzInput in(data, size);
    const std::uint32_t base = in.Dword();
    const std::optional<int> irqA = Irq(in.Byte());
    const std::optional<int> irqB = Irq(in.Byte());

    CheckDriver(text);
    if (const auto choice = TtyFromDriver(text))
        CheckLines(*choice, base, irqA, irqB);
    const QStringList names = QString::fromUtf8(text).split(u'/');
    if (const auto choice = CheckDeviceNames(names))
        CheckLines(*choice, base, irqA, irqB);
    CheckLines(TtyChoice{}, base, irqA, irqB);
    return 0;
}
