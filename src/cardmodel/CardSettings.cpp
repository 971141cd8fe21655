#include "cardmodel/CardSettings.h"

#include "cardmodel/ConflictNotes.h"
#include "cardmodel/MachineResources.h"

namespace {

QString Fitted(bool fitted)
{
    return fitted ? QStringLiteral("cap on") : QStringLiteral("open");
}

QString Port(int port)
{
    return port == 0 ? QStringLiteral("port A") : QStringLiteral("port B");
}

} // namespace

void AddMachineFacts(CardSettings &settings, const TextSource &source)
{
    settings.Linux =
        MakeLinuxPortLines(ChooseTty(source), settings.BaseAddress, settings.IrqA, settings.IrqB);
    const MachineResources machine = MachineResources::Read(source);
    settings.BaseNote = BaseAddressNote(settings.BaseAddress, machine);
    settings.IrqANote = IrqNote(settings.IrqA, machine);
    settings.IrqBNote = IrqNote(settings.IrqB, machine);
}

QStringList ProtocolItems()
{
    return {QStringLiteral("RS-422/485"), QStringLiteral("RS-232"),
            QStringLiteral("Install jumpers")};
}

QStringList AutoRtsItems()
{
    return {QStringLiteral("Auto ON"), QStringLiteral("Auto OFF")};
}

QStringList EchoItems()
{
    return {QStringLiteral("Echo on"), QStringLiteral("Echo off")};
}

QStringList BiasItems()
{
    return {QStringLiteral("+BIAS/-BIAS"), QStringLiteral("No BIAS")};
}

QStringList TermItems()
{
    return {QStringLiteral("Terminate on"), QStringLiteral("Terminate off")};
}

QString ProtocolText(TJumperState state)
{
    switch (state) {
    case jsRight:
        return ProtocolItems().at(0);
    case jsLeft:
        return ProtocolItems().at(1);
    case jsOpen:
        break;
    }
    return QStringLiteral("none (jumpers not installed)");
}

QString RangeText(std::uint32_t base)
{
    return IoRangeText(base, base + CardIoSpan - 1);
}

std::vector<SettingsRow> SettingsRows(const CardSettings &s)
{
    const auto both = [](const QString &option, const QString &value) {
        return SettingsRow{option, value, value};
    };
    return {
        both(QStringLiteral("Protocol"), ProtocolText(s.Protocol)),
        both(QStringLiteral("Auto RTS"), AutoRtsItems().at(s.AutoFitted ? 0 : 1)),
        both(QStringLiteral("Echo"), EchoItems().at(s.EchoFitted ? 0 : 1)),
        both(QStringLiteral("Bias"), BiasItems().at(s.BiasFitted ? 0 : 1)),
        both(QStringLiteral("Termination"), TermItems().at(s.TermFitted ? 0 : 1)),
        {QStringLiteral("IRQ"), IrqText(s.IrqA), IrqText(s.IrqB)},
        {QStringLiteral("Base address"),
         QStringLiteral("%1 (%2)").arg(HexText(s.BaseAddress), RangeText(s.BaseAddress)),
         QStringLiteral("not set by this program")},
    };
}

HeaderWords ProtocolWords(const CardSettings &s)
{
    QString where;
    switch (s.Protocol) {
    case jsRight:
        where = QStringLiteral("all %1 caps on the 422 pair").arg(ProtocolJumperCount);
        break;
    case jsLeft:
        where = QStringLiteral("all %1 caps on the 232 pair").arg(ProtocolJumperCount);
        break;
    case jsOpen:
        where = QStringLiteral("open (no caps)");
        break;
    }
    return {QStringLiteral("Protocol (J1, J2)"),
            {QStringLiteral("J1, port A: ") + where, QStringLiteral("J2, port B: ") + where}};
}

HeaderWords EchoRtsWords(const CardSettings &s)
{
    const QString caps = QStringLiteral("ECHO %1, RTS %2, AUTO %3")
                             .arg(Fitted(s.EchoFitted), Fitted(s.RtsFitted), Fitted(s.AutoFitted));
    return {QStringLiteral("Echo and Auto RTS (J5, J6)"),
            {QStringLiteral("J5, port A: ") + caps, QStringLiteral("J6, port B: ") + caps}};
}

HeaderWords TermWords(const CardSettings &s)
{
    const QString cap = QStringLiteral("TERM ") + Fitted(s.TermFitted);
    return {QStringLiteral("Termination (J3, J4)"),
            {QStringLiteral("J3, port A: ") + cap, QStringLiteral("J4, port B: ") + cap}};
}

HeaderWords BiasWords(const CardSettings &s)
{
    const QString caps =
        s.BiasFitted ? QStringLiteral("both BIAS caps on") : QStringLiteral("both BIAS open");
    return {QStringLiteral("Bias (J7, J8)"),
            {QStringLiteral("J7, port A: ") + caps, QStringLiteral("J8, port B: ") + caps}};
}

HeaderWords IrqWords(const CardSettings &s)
{
    HeaderWords words{QStringLiteral("IRQ (J9: 10 to 15, J10: 2 to 7)"), {}};
    const std::optional<int> irqs[] = {s.IrqA, s.IrqB};
    for (int port = 0; port < 2; ++port) {
        const QString pair = IrqPairWords(port == 0 ? IrqPortA : IrqPortB);
        if (irqs[port])
            words.Lines << QStringLiteral("%1, %2: cap on %3 (%4 pair)")
                               .arg(IrqHeaderName(*irqs[port]), Port(port), IrqText(irqs[port]),
                                    pair);
        else
            words.Lines << QStringLiteral("J9 and J10, %1: no cap (IRQ %2)")
                               .arg(Port(port), IrqText(std::nullopt));
    }
    return words;
}

HeaderWords SwitchWords(const CardSettings &s)
{
    QList<bool> on;
    for (const DipSwitchLever &lever : s.Switches)
        on << lever.On;
    return {QStringLiteral("Base address (SW1)"),
            {QStringLiteral("SW1: ") + SwitchLeverWords(on),
             QStringLiteral("address %1, range %2")
                 .arg(HexText(s.BaseAddress), RangeText(s.BaseAddress))}};
}

QStringList NoteLines(const CardSettings &s)
{
    QStringList notes;
    if (!s.BaseNote.isEmpty())
        notes << QStringLiteral("Base address: ") + s.BaseNote;
    if (!s.IrqANote.isEmpty())
        notes << QStringLiteral("Port A: ") + s.IrqANote;
    if (!s.IrqBNote.isEmpty())
        notes << QStringLiteral("Port B: ") + s.IrqBNote;
    if (notes.isEmpty())
        notes << QStringLiteral("none: nothing known uses this address or these interrupts");
    return notes;
}

QStringList LinuxLines(const CardSettings &s)
{
    QStringList lines{QStringLiteral("Now (as root):"),
                      QStringLiteral("  ") + s.Linux.A.Setserial,
                      QStringLiteral("  ") + s.Linux.B.Setserial,
                      QStringLiteral("Across reboots on Debian, in /etc/serial.conf:"),
                      QStringLiteral("  ") + s.Linux.A.SerialConf,
                      QStringLiteral("  ") + s.Linux.B.SerialConf,
                      s.Linux.PortBNote};
    if (!s.Linux.TtyNote.isEmpty())
        lines << s.Linux.TtyNote;
    return lines;
}
