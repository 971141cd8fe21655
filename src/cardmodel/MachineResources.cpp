#include "cardmodel/MachineResources.h"

#include "platform/SysUtils.h"

#include <QByteArray>
#include <QList>

namespace {

// Calls f for each complete line. A last line without its newline may have been
// cut short by whoever wrote or copied the file, so it is not trusted.
template <typename F> void ForEachLine(QByteArrayView text, F f)
{
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            return;
        f(text.sliced(start, end - start));
        start = end + 1;
    }
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

QList<QByteArrayView> Tokens(QByteArrayView line)
{
    QList<QByteArrayView> tokens;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const qsizetype start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > start)
            tokens.append(line.sliced(start, i - start));
    }
    return tokens;
}

bool AllDigits(QByteArrayView s)
{
    if (s.isEmpty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Decimal of at most nine digits, so it always fits; -1 when not a number.
int SmallNumber(QByteArrayView s)
{
    if (!AllDigits(s) || s.size() > 9)
        return -1;
    int value = 0;
    for (char c : s)
        value = value * 10 + (c - '0');
    return value;
}

// Reads hex digits at pos (at most 16, so the value fits); false when there are none.
bool ReadHex(QByteArrayView s, qsizetype &pos, std::uint64_t &value)
{
    value = 0;
    const qsizetype start = pos;
    while (pos < s.size() && HexDigitValue(s[pos]) >= 0) {
        if (pos - start == 16)
            return false;
        value = value * 16 + std::uint64_t(HexDigitValue(s[pos]));
        ++pos;
    }
    return pos > start;
}

// Names end up in a status bar: no control characters, and no mangled bytes.
QString CleanName(QByteArrayView bytes)
{
    QString name = QString::fromUtf8(bytes);
    name.removeIf([](QChar c) { return !c.isPrint() || c == QChar::ReplacementCharacter; });
    return name.simplified();
}

} // namespace

std::optional<IoPortUse> ParseIoPortLine(QByteArrayView line)
{
    qsizetype pos = 0;
    while (pos < line.size() && line[pos] == ' ')
        ++pos;
    IoPortUse use;
    use.Depth = int(pos / 2);
    if (!ReadHex(line, pos, use.First) || pos >= line.size() || line[pos] != '-')
        return std::nullopt;
    ++pos;
    if (!ReadHex(line, pos, use.Last) || use.Last < use.First)
        return std::nullopt;
    while (pos < line.size() && IsBlank(line[pos]))
        ++pos;
    if (pos >= line.size() || line[pos] != ':')
        return std::nullopt;
    use.Name = CleanName(line.sliced(pos + 1));
    if (use.First == 0 && use.Last == 0)
        return std::nullopt; // hidden from this user: says nothing about the machine
    return use;
}

std::vector<IoPortUse> ParseIoPorts(QByteArrayView text)
{
    std::vector<IoPortUse> ranges;
    ForEachLine(text, [&](QByteArrayView line) {
        if (auto use = ParseIoPortLine(line))
            ranges.push_back(std::move(*use));
    });
    return ranges;
}

std::optional<IrqUse> ParseInterruptLine(QByteArrayView line)
{
    const QList<QByteArrayView> tokens = Tokens(line);
    if (tokens.isEmpty() || !tokens[0].endsWith(':'))
        return std::nullopt;
    const int number = SmallNumber(tokens[0].chopped(1));
    if (number < 0)
        return std::nullopt; // NMI, LOC and the other per-CPU counters
    qsizetype i = 1;
    while (i < tokens.size() && AllDigits(tokens[i]))
        ++i; // one count per CPU
    if (i >= tokens.size())
        return std::nullopt;
    const QByteArrayView chip = tokens[i++];
    const bool pic = chip.startsWith("XT-PIC");
    const bool ioApic = QByteArray(chip.data(), chip.size()).toUpper().contains("IO-APIC");
    if (!pic && !ioApic)
        return std::nullopt; // MSI and other chips deliver no legacy line
    // Current kernels follow the chip with its pin and trigger ("4-edge").
    int pin = -1;
    if (i < tokens.size()) {
        const QByteArrayView hw = tokens[i];
        const qsizetype dash = hw.indexOf('-');
        const QByteArrayView digits = dash < 0 ? hw : hw.first(dash);
        if (AllDigits(digits) && (dash < 0 || dash + 1 < hw.size())) {
            pin = SmallNumber(digits);
            ++i;
        }
    }
    // Numbers below 16 are the legacy lines themselves, interrupt overrides
    // included (the timer's line 0 sits on pin 2); above them the kernel
    // numbers freely and only the I/O APIC's pin tells the line.
    int legacy = number;
    if (ioApic && number >= 16)
        legacy = pin;
    if (legacy < 0 || legacy > 15)
        return std::nullopt;
    QByteArray devices;
    for (; i < tokens.size(); ++i) {
        if (!devices.isEmpty())
            devices += ' ';
        devices += tokens[i];
    }
    IrqUse use{legacy, CleanName(devices)};
    if (use.Devices.isEmpty())
        return std::nullopt;
    return use;
}

std::vector<IrqUse> ParseInterrupts(QByteArrayView text)
{
    std::vector<IrqUse> uses;
    ForEachLine(text, [&](QByteArrayView line) {
        if (auto use = ParseInterruptLine(line))
            uses.push_back(std::move(*use));
    });
    return uses;
}

MachineResources MachineResources::Read(const TextSource &source)
{
    MachineResources machine;
    source.ForEachLine(QStringLiteral("/proc/ioports"), MaxProcLineBytes, [&](QByteArrayView line) {
        if (auto use = ParseIoPortLine(line))
            machine.IoPorts.push_back(std::move(*use));
        return machine.IoPorts.size() < MaxKeptIoPorts;
    });
    source.ForEachLine(QStringLiteral("/proc/interrupts"), MaxProcLineBytes,
                       [&](QByteArrayView line) {
                           if (auto use = ParseInterruptLine(line))
                               machine.Irqs.push_back(std::move(*use));
                           return machine.Irqs.size() < MaxKeptIrqs;
                       });
    return machine;
}
