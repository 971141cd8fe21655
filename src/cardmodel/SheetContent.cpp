/*
 * Gathers the words and picture states of the settings sheet from one CardSettings value, and lays
 * the same content out as plain text. MakeSheetContent fills the content in the order of the
 * sheet, and the text summary reads nothing but that content, so the two agree in wording. The
 * overload for CardSettings simply runs both steps.
 */
#include "cardmodel/SheetContent.h"

#include <QCoreApplication>

namespace {

// The sheet's own words, for Qt's translation tools; Qt Core is enough.
struct Words
{
    // Gives the struct a static tr() without a QObject. The name in brackets is the context
    // translations are looked up under, so changing it loses them.
    Q_DECLARE_TR_FUNCTIONS(SheetContent)
};

} // namespace

SheetContent MakeSheetContent(const CardSettings &s)
{
    SheetContent c;
    //: %1 the card's name.
    c.Title = Words::tr("%1 Settings Sheet").arg(s.CardName);
    // A fixed pattern, the same in every language; it must be set before the heading, which
    // includes it.
    c.When = s.When.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    //: %1 the card's name, %2 the date and time.
    c.Heading = Words::tr("%1 settings, %2").arg(s.CardName, c.When);
    c.Intro = Words::tr("Two-port serial card. Set the jumpers and the switch as "
                        "drawn; a cap shown over two pins is fitted there.");

    c.OptionsTitle = Words::tr("Options");
    c.Columns = {Words::tr("Option"), Words::tr("Port A"), Words::tr("Port B")};
    c.Rows = SettingsRows(s);

    c.HeadersTitle = Words::tr("Jumpers and switch");
    c.Protocol = ProtocolWords(s);
    c.EchoRts = EchoRtsWords(s);
    c.Term = TermWords(s);
    c.Bias = BiasWords(s);
    c.Irq = IrqWords(s);
    c.Switch = SwitchWords(s);
    // Filled by position, in the order of SheetPictures: ECHO, RTS, AUTO. These are all bools, so
    // two in the wrong order would compile and draw the wrong caps.
    c.Pictures = {s.Protocol,
                  s.EchoFitted,
                  s.RtsFitted,
                  s.AutoFitted,
                  s.TermFitted,
                  s.BiasFitted,
                  IrqRowShowing(s.IrqA, s.IrqB),
                  s.BaseAddress};

    c.LinuxTitle = Words::tr("Linux");
    c.Linux = LinuxLines(s);
    c.NotesTitle = Words::tr("Notes");
    c.Notes = NoteLines(s);
    return c;
}

QString SettingsSummaryText(const SheetContent &c)
{
    QStringList out;
    out << c.Heading << QString();

    // Six is the length of "Option" and "Port A"; a longer entry in a row widens its column. Port
    // B comes last and needs no width.
    qsizetype optionWidth = 6, aWidth = 6;
    for (const SettingsRow &row : c.Rows) {
        optionWidth = std::max(optionWidth, row.Option.size());
        aWidth = std::max(aWidth, row.PortA.size());
    }
    // Two blanks part the columns: with options up to 11 characters wide, port A starts after 13.
    // Trimming removes the padding left where port B is empty.
    const auto line = [&](const SettingsRow &row) {
        return (row.Option.leftJustified(optionWidth + 2) + row.PortA.leftJustified(aWidth + 2) +
                row.PortB)
            .trimmed();
    };
    out << line(c.Columns);
    for (const SettingsRow &row : c.Rows)
        out << line(row);

    // The summary names each section as the sheet does, with a colon, which
    // some languages space from the word.
    const auto section = [&out](const QString &title, const QStringList &lines) {
        //: A section's heading in the text summary, e.g. "Notes:".
        out << QString() << Words::tr("%1:").arg(title);
        // The indent is added to what a line already has, so a Linux command indented by two ends
        // up at four.
        for (const QString &l : lines)
            out << QStringLiteral("  ") + l;
    };
    QStringList headers;
    // The header blocks run together into one section, in the order the sheet content lists them.
    for (const HeaderWords *header : {&c.Protocol, &c.EchoRts, &c.Term, &c.Bias, &c.Irq, &c.Switch})
        headers << header->Lines;
    section(c.HeadersTitle, headers);
    section(c.LinuxTitle, c.Linux);
    section(c.NotesTitle, c.Notes);
    return out.join(u'\n') + u'\n';
}

QString SettingsSummaryText(const CardSettings &settings)
{
    return SettingsSummaryText(MakeSheetContent(settings));
}
