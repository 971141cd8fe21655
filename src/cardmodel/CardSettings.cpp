/*
 * Puts a filled CardSettings into translated words: table rows, captions for the drawn headers,
 * notes and Linux lines. AddMachineFacts has to run first, because NoteLines and LinuxLines only
 * read the text it stores in the struct, while the other functions work straight from the jumper,
 * interrupt and address values. The option rows take their words from the same item lists the form
 * shows, so both spell a choice alike.
 */
#include "cardmodel/CardSettings.h"

#include "cardmodel/ConflictNotes.h"
#include "cardmodel/MachineResources.h"

#include <QCoreApplication>

namespace {

// The card model's words, for Qt's translation tools; Qt Core is enough.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(CardSettings)
};

//: A jumper's cap fitted or not.
QString Fitted(bool fitted)
{
    return fitted ? Words::tr("cap on") : Words::tr("open");
}

QString Port(int port)
{
    return port == 0 ? Words::tr("port A") : Words::tr("port B");
}

} // namespace

// The stored lines and notes are a snapshot: after a change to BaseAddress, IrqA or IrqB they stay
// as they were until this runs again.
void AddMachineFacts(CardSettings &settings, const TextSource &source)
{
    settings.Linux =
        MakeLinuxPortLines(ChooseTty(source), settings.BaseAddress, settings.IrqA, settings.IrqB);
    const MachineResources machine = MachineResources::Read(source);
    settings.BaseNote = BaseAddressNote(settings.BaseAddress, machine);
    settings.IrqANote = IrqNote(settings.IrqA, machine);
    settings.IrqBNote = IrqNote(settings.IrqB, machine);
}

// The list is built on each call, so its words follow the translator installed at that moment.
QStringList ProtocolItems()
{
    //: The protocol list's last item: the card has no protocol jumpers yet.
    return {QStringLiteral("RS-422/485"), QStringLiteral("RS-232"), Words::tr("Install jumpers")};
}

QStringList AutoRtsItems()
{
    //: RTS driven by the card's hardware, or not.
    return {Words::tr("Auto ON"), Words::tr("Auto OFF")};
}

QStringList EchoItems()
{
    return {Words::tr("Echo on"), Words::tr("Echo off")};
}

QStringList BiasItems()
{
    return {QStringLiteral("+BIAS/-BIAS"), Words::tr("No BIAS")};
}

QStringList TermItems()
{
    //: Line termination fitted, or not.
    return {Words::tr("Terminate on"), Words::tr("Terminate off")};
}

QString ProtocolText(TJumperState state)
{
    switch (state) {
    case jsRight:
        return ProtocolItems().at(0);
    case jsLeft:
        return ProtocolItems().at(1);
    case jsOpen:
        // The list's third item, "Install jumpers", is something to do and not a state, so open
        // jumpers get the sentence below.
        break;
    }
    return Words::tr("none (jumpers not installed)");
}

QString RangeText(std::uint32_t base)
{
    // The last address is inclusive: base 0x200 with a span of 8 gives 200-207.
    return IoRangeText(base, base + CardIoSpan - 1);
}

std::vector<SettingsRow> SettingsRows(const CardSettings &s)
{
    // One panel sets both ports alike, so these options repeat one value in both columns; only the
    // interrupt and address rows differ by port.
    const auto both = [](const QString &option, const QString &value) {
        return SettingsRow{option, value, value};
    };
    // The fitted cap is item 0 of each two-way list, so reordering a list would swap the words
    // here. RtsFitted has no row; EchoRtsWords shows it.
    return {
        both(Words::tr("Protocol"), ProtocolText(s.Protocol)),
        both(Words::tr("Auto RTS"), AutoRtsItems().at(s.AutoFitted ? 0 : 1)),
        both(Words::tr("Echo"), EchoItems().at(s.EchoFitted ? 0 : 1)),
        both(Words::tr("Bias"), BiasItems().at(s.BiasFitted ? 0 : 1)),
        both(Words::tr("Termination"), TermItems().at(s.TermFitted ? 0 : 1)),
        {Words::tr("IRQ"), IrqText(s.IrqA), IrqText(s.IrqB)},
        {Words::tr("Base address"),
         QStringLiteral("%1 (%2)").arg(HexText(s.BaseAddress), RangeText(s.BaseAddress)),
         Words::tr("not set by this program")},
    };
}

HeaderWords ProtocolWords(const CardSettings &s)
{
    QString where;
    switch (s.Protocol) {
    case jsRight:
        //: %1 is the number of protocol jumpers, always several.
        where = Words::tr("all %1 caps on the 422 pair").arg(ProtocolJumperCount);
        break;
    case jsLeft:
        //: %1 is the number of protocol jumpers, always several.
        where = Words::tr("all %1 caps on the 232 pair").arg(ProtocolJumperCount);
        break;
    case jsOpen:
        where = Words::tr("open (no caps)");
        break;
    }
    return {Words::tr("Protocol (J1, J2)"),
            {Words::tr("J1, port A: %1").arg(where), Words::tr("J2, port B: %1").arg(where)}};
}

HeaderWords EchoRtsWords(const CardSettings &s)
{
    // The three-argument arg fills all markers in one pass; untranslated, the default settings
    // read "ECHO cap on, RTS open, AUTO cap on".
    const QString caps = //: ECHO, RTS and AUTO are printed on the card: keep them as they are.
        Words::tr("ECHO %1, RTS %2, AUTO %3")
            .arg(Fitted(s.EchoFitted), Fitted(s.RtsFitted), Fitted(s.AutoFitted));
    return {Words::tr("Echo and Auto RTS (J5, J6)"),
            {Words::tr("J5, port A: %1").arg(caps), Words::tr("J6, port B: %1").arg(caps)}};
}

HeaderWords TermWords(const CardSettings &s)
{
    //: TERM is printed on the card: keep it as it is.
    const QString cap = Words::tr("TERM %1").arg(Fitted(s.TermFitted));
    return {Words::tr("Termination (J3, J4)"),
            {Words::tr("J3, port A: %1").arg(cap), Words::tr("J4, port B: %1").arg(cap)}};
}

HeaderWords BiasWords(const CardSettings &s)
{
    const QString caps =
        s.BiasFitted ? Words::tr("both BIAS caps on") : Words::tr("both BIAS open");
    return {Words::tr("Bias (J7, J8)"),
            {Words::tr("J7, port A: %1").arg(caps), Words::tr("J8, port B: %1").arg(caps)}};
}

HeaderWords IrqWords(const CardSettings &s)
{
    HeaderWords words{Words::tr("IRQ (J9: 10 to 15, J10: 2 to 7)"), {}};
    const std::optional<int> irqs[] = {s.IrqA, s.IrqB};
    for (int port = 0; port < 2; ++port) {
        // Port A's cap is on the lower pair, port B's on the upper.
        //: %1 a header printed on the card (J9, J10), %2 a port, %3 an interrupt line.
        const QString capOn = port == 0 ? Words::tr("%1, %2: cap on %3 (lower pair)")
                                        //: As "%1, %2: cap on %3 (lower pair)".
                                        : Words::tr("%1, %2: cap on %3 (upper pair)");
        // A port without an interrupt still gets a line, so there are always two. Port A on IRQ5
        // reads "J10, port A: cap on IRQ5 (lower pair)".
        if (irqs[port])
            words.Lines << capOn.arg(IrqHeaderName(*irqs[port]), Port(port), IrqText(irqs[port]));
        else
            words.Lines << Words::tr("J9 and J10, %1: no cap (IRQ %2)")
                               .arg(Port(port), IrqText(std::nullopt));
    }
    return words;
}

HeaderWords SwitchWords(const CardSettings &s)
{
    // Only the ON states are passed on, so Switches must run from the first lever to the last, and
    // must agree with BaseAddress, which is printed from its own field.
    QList<bool> on;
    for (const DipSwitchLever &lever : s.Switches)
        on << lever.On;
    return {
        Words::tr("Base address (SW1)"),
        {Words::tr("SW1: %1").arg(SwitchLeverWords(on)),
         Words::tr("address %1, range %2").arg(HexText(s.BaseAddress), RangeText(s.BaseAddress))}};
}

QStringList NoteLines(const CardSettings &s)
{
    QStringList notes;
    if (!s.BaseNote.isEmpty())
        notes << Words::tr("Base address: %1").arg(s.BaseNote);
    if (!s.IrqANote.isEmpty())
        notes << Words::tr("Port A: %1").arg(s.IrqANote);
    if (!s.IrqBNote.isEmpty())
        notes << Words::tr("Port B: %1").arg(s.IrqBNote);
    // Keeps the list from ever being empty. Settings that have not been through AddMachineFacts
    // have empty notes too and get this same sentence.
    if (notes.isEmpty())
        notes << Words::tr("none: nothing known uses this address or these interrupts");
    return notes;
}

QStringList LinuxLines(const CardSettings &s)
{
    // The two leading spaces mark a command: PaintLinux tests for the first, drops both and
    // switches to the fixed-width font. A sentence must therefore not start with a space.
    QStringList lines{Words::tr("Now (as root):"),
                      QStringLiteral("  ") + s.Linux.A.Setserial,
                      QStringLiteral("  ") + s.Linux.B.Setserial,
                      Words::tr("Across reboots on Debian, in /etc/serial.conf:"),
                      QStringLiteral("  ") + s.Linux.A.SerialConf,
                      QStringLiteral("  ") + s.Linux.B.SerialConf,
                      s.Linux.PortBNote};
    if (!s.Linux.TtyNote.isEmpty())
        lines << s.Linux.TtyNote;
    return lines;
}
