/*
 * Picks two ttyS numbers for the card's ports and words the setserial lines for them. ChooseTty
 * tries its sources from the best informed to the least, and the TtyChoice it returns records
 * which one answered. MakeLinuxPortLines then turns that choice, the address and the interrupt
 * lines into text, with a note that depends on the source.
 */
#include "cardmodel/SerialPortLines.h"

#include "cardmodel/MachineResources.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// The card model's words, for Qt's translation tools; Qt Core is enough.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(SerialPortLines)
};

// Fills picks up to two with numbers counted from next, then sorts them so that port A has the
// lower one. Callers pass a next above every number they have seen, so a filler cannot repeat a
// pick.
TtyChoice Pick(std::vector<int> picks, int next, TtyChoice::Basis how, int offered)
{
    while (picks.size() < 2)
        picks.push_back(next++);
    std::sort(picks.begin(), picks.end());
    return {picks[0], picks[1], how, offered};
}

QString Hex(std::uint32_t value)
{
    return QString::number(value, 16).toUpper();
}

} // namespace

std::optional<TtyChoice> TtyFromDriver(QByteArrayView text)
{
    // "0: uart:16550A port:000003F8 irq:4 ..."; "1: uart:unknown port:000002F8 irq:3".
    static const QRegularExpression row(QStringLiteral(R"(^[ \t]*(\d{1,4}):[ \t]+uart:(\S+))"),
                                        QRegularExpression::MultilineOption);
    // Ordered sets: the loop below meets the lowest free numbers first, and the last element of
    // listed is the highest number.
    std::set<int> listed;
    std::set<int> free;
    // Only complete lines count: a cut last line could read as a wrong type.
    const qsizetype end = text.lastIndexOf('\n');
    const QString complete = QString::fromLatin1(text.first(end < 0 ? 0 : end + 1));
    for (auto it = row.globalMatch(complete); it.hasNext();) {
        const auto match = it.next();
        const int n = match.captured(1).toInt();
        listed.insert(n);
        if (match.captured(2) == u"unknown")
            free.insert(n);
    }
    if (listed.empty())
        return std::nullopt;
    std::vector<int> picks;
    for (int n : free)
        if (picks.size() < 2)
            picks.push_back(n);
    // Example: ttyS0 to ttyS3 are listed and only ttyS3 is unknown. offered is 4, Pick adds 4 to
    // the single pick, and the ports become ttyS3 and ttyS4.
    const int offered = *listed.rbegin() + 1;
    return Pick(std::move(picks), offered, TtyChoice::Driver, offered);
}

std::optional<TtyChoice> TtyFromDeviceNames(const QStringList &names)
{
    // To the very end of the name: "$" would also pass one ending in a newline.
    static const QRegularExpression ttyName(QStringLiteral(R"(\AttyS(\d{1,4})\z)"));
    std::set<int> existing;
    for (const QString &name : names)
        if (const auto match = ttyName.match(name); match.hasMatch())
            existing.insert(match.captured(1).toInt());
    if (existing.empty())
        return std::nullopt;
    // Example: with ttyS0 to ttyS4 present, 4 is taken here and 3 below, giving ttyS3 and ttyS4
    // once sorted. With only ttyS0 and ttyS1 nothing is taken, and Pick counts on from 2.
    std::vector<int> picks;
    for (int n : existing)
        if (n >= 4 && picks.size() < 2)
            picks.push_back(n);
    // COM1 and COM2 (ttyS0, ttyS1) are too often fitted to be offered.
    for (int n : {3, 2})
        if (existing.count(n) && picks.size() < 2)
            picks.push_back(n);
    return Pick(std::move(picks), *existing.rbegin() + 1, TtyChoice::DeviceList, -1);
}

TtyChoice ChooseTty(const TextSource &source)
{
    // A list that can be read but names no device falls through to the device files, just like an
    // unreadable one.
    if (const auto text =
            source.ReadFile(QStringLiteral("/proc/tty/driver/serial"), MaxProcFileBytes))
        if (const auto choice = TtyFromDriver(*text))
            return *choice;
    if (const auto choice =
            TtyFromDeviceNames(source.ListDir(QStringLiteral("/dev"), QStringLiteral("ttyS*"))))
        return *choice;
    return {};
}

PortLines MakePortLines(int tty, std::optional<std::uint32_t> address, std::optional<int> irq)
{
    const QString settings = QStringLiteral("/dev/ttyS%1 port 0x%2 irq %3 uart 16550A")
                                 .arg(tty)
                                 .arg(address ? Hex(*address) : QStringLiteral("___"))
                                 .arg(irq.value_or(0));
    return {QStringLiteral("setserial ") + settings, settings};
}

LinuxPortLines MakeLinuxPortLines(const TtyChoice &tty, std::uint32_t baseAddress,
                                  std::optional<int> irqA, std::optional<int> irqB)
{
    LinuxPortLines lines;
    lines.A = MakePortLines(tty.PortA, baseAddress, irqA);
    lines.B = MakePortLines(tty.PortB, std::nullopt, irqB);
    //: ___ stands in the line above for port B's address: keep it as it is.
    lines.PortBNote = Words::tr(
        "This program sets one address, port A's; write port B's address in place of ___.");
    switch (tty.How) {
    case TtyChoice::Driver:
        // PortB is the higher number after Pick's sort, so testing it covers both ports. With
        // Offered 4 and PortB 4 the note says that the kernel stops at ttyS3 and asks for
        // nr_uarts=5, a count and so one more than the number. When both numbers are on offer, the
        // note stays empty.
        if (tty.Offered >= 0 && tty.PortB >= tty.Offered)
            lines.TtyNote = Words::tr("The kernel stops at ttyS%1; boot it with "
                                      "8250.nr_uarts=%2 to get ttyS%3.")
                                .arg(tty.Offered - 1)
                                .arg(tty.PortB + 1)
                                .arg(tty.PortB);
        break;
    case TtyChoice::DeviceList:
        lines.TtyNote = Words::tr("ttyS numbers guessed from /dev; as root, "
                                  "setserial -g /dev/ttyS* shows which are free.");
        break;
    case TtyChoice::Assumed:
        lines.TtyNote = Words::tr("ttyS numbers assumed; as root, "
                                  "setserial -g /dev/ttyS* shows which are free.");
        break;
    }
    return lines;
}
