// The help window's rich text, a paragraph at a time, in the program's
// language: each translated sentence is escaped for RTF as it is placed.
#include "setupctrls/SetupSupporter.h"
#include "setupctrls/SetupSupporter_p.h"

#include "platform/RichText.h"

namespace {

// A paragraph's end and an empty line, as the help's rich text separates them.
constexpr char Par[] = "\\par\\par\r\n";

// Translated text for the help's rich text: RTF's own characters escaped, the
// em dash as RTF's word for it, every other letter beyond ASCII as \u.
QByteArray Rtf(const QString &text)
{
    const QStringList parts = text.split(QChar(0x2014));
    QByteArray out;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += "\\emdash ";
        out += RtfEscape(parts[i]);
    }
    return out;
}

// A translated sentence whose %1, %2, ... are rich text made here, which must
// not be escaped again.
template <typename... Pieces> QByteArray Fill(const QString &text, const Pieces &...pieces)
{
    return QString::fromLatin1(Rtf(text)).arg(QString::fromLatin1(pieces)...).toLatin1();
}

QByteArray Title(const QByteArray &company, const QByteArray &card, bool series)
{
    QByteArray rtf;
    if (series)
        //: Help window, first line: %1 is the maker's name, %2 the card's name.
        rtf += Fill(TSetupSupporter::tr("%1 %2 Series Setup Program"), company, card) + Par;
    else
        //: Help window, first line: %1 is the maker's name, %2 the card's name.
        rtf += Fill(TSetupSupporter::tr("%1 %2 Setup Program"), company, card) + Par;
    rtf += Rtf(TSetupSupporter::tr(
               "This program will help you configure the option jumpers and settings "
               "associated with this product. You should have the product in-hand when first "
               "using this program.")) +
           Par;
    return rtf;
}

QByteArray CircleKinds()
{
    //: Help window, in large yellow letters: the circles over jumpers and
    //: switches that the user sets.
    const QByteArray yellowCircles =
        "{\\cf1\\fs32\\b " + Rtf(TSetupSupporter::tr("Yellow circles")) + "}";
    //: Help window: %1 is "Yellow circles".
    QByteArray rtf = Fill(TSetupSupporter::tr("%1 provide information on configuring jumpers and "
                                              "switches."),
                          yellowCircles) +
                     Par;
    //: Help window, in large blue letters: the circles that only inform.
    const QByteArray blueCircles =
        "{\\cf2\\fs32\\b " + Rtf(TSetupSupporter::tr("Blue circles")) + "}";
    //: Help window: %1 is "Blue circles".
    rtf += Fill(TSetupSupporter::tr("%1 are informational only. They provide information on "
                                    "standard and optional features of the product family."),
                blueCircles) +
           Par;
    //: Help window, in large red letters: the circles for calibration.
    const QByteArray redCircles =
        "{\\cf3\\fs32\\b " + Rtf(TSetupSupporter::tr("Red circles")) + "}";
    //: Help window, in yellow: the yellow circles, by what they are for.
    const QByteArray setupCircles = "{\\cf1 " + Rtf(TSetupSupporter::tr("setup circles")) + "}";
    //: Help window, in red: the red circles, by what they are for.
    const QByteArray calibrationCircles =
        "{\\cf3 " + Rtf(TSetupSupporter::tr("calibration circles")) + "}";
    //: Help window: %1 is "Red circles".
    rtf += Fill(TSetupSupporter::tr("%1 handle calibration and types of configuration that "
                                    "require actually controlling the hardware device. Run this "
                                    "setup program again once the card is installed."),
                redCircles);
    //: Help window: %1 is "setup circles", %2 "calibration circles".
    rtf += " " +
           Fill(TSetupSupporter::tr("Repeat the %1 (using the same settings) to configure this "
                                    "program, then perform the %2."),
                setupCircles, calibrationCircles) +
           Par;
    return rtf;
}

QByteArray Tips()
{
    //: Help window, in large bold letters: a heading for the hints after it.
    const QByteArray tips = "{\\fs32\\b " + Rtf(TSetupSupporter::tr("General Tips:")) + "}";
    //: Help window: %1 is "General Tips:".
    QByteArray rtf =
        Fill(TSetupSupporter::tr("%1 Recommended monitor resolution for this setup program is "
                                 "1280x960 or larger. On a lower resolution the screen will get "
                                 "crowded quickly. On a higher resolution you will probably want "
                                 "to resize these screens larger."),
             tips) +
        Par;
    //: Help window, in yellow: what the yellow circles are for (the noun).
    const QByteArray setup = "{\\cf1 " + Rtf(TSetupSupporter::tr("setup")) + "}";
    //: Help window, in blue: what the blue circles show, the product's features.
    const QByteArray features = "{\\cf2 " + Rtf(TSetupSupporter::tr("features")) + "}";
    //: Help window, in red: what the red circles are for.
    const QByteArray calibration = "{\\cf3 " + Rtf(TSetupSupporter::tr("calibration")) + "}";
    //: Help window: %1 is "setup", %2 "features", %3 "calibration".
    rtf += Fill(TSetupSupporter::tr("Mouse over the highlight circles to see configuration or "
                                    "information popups for %1, %2, and %3. Click a highlight "
                                    "circle to make its popup remain on-screen."),
                setup, features, calibration);
    rtf += " " +
           Rtf(TSetupSupporter::tr("You can have all or as many of these popups onscreen at the "
                                   "same time as you desire.")) +
           Par;
    return rtf;
}

QByteArray MultiPortNote()
{
    //: Help window, in large bold letters.
    const QByteArray note = "{\\fs32\\b " + Rtf(TSetupSupporter::tr("Note:")) + "}";
    //: Help window: %1 is "Note:".
    return Fill(TSetupSupporter::tr("%1 Make sure to set the jumpers for each option group — the "
                                    "configuration options for each port are handled "
                                    "identically; this program only shows the setup once, but "
                                    "you need to perform this setup for each group of options on "
                                    "your device."),
                note) +
           Par;
}

QByteArray InstalledCardsHint(const QString &cardName)
{
    //: File menu entry opening the list of installed cards; %1 is the card's name.
    const QString entry = TSetupSupporter::tr("Display %1 Cards Installed").arg(cardName);
    //: Help window: %1 is the card's name; %2 the File menu's entry "Display %1
    //: Cards Installed".
    return Fill(TSetupSupporter::tr("To see a list of %1 cards installed, click \"%2\" under the "
                                    "File menu."),
                RtfEscape(cardName), Rtf(entry)) +
           Par;
}

} // namespace

QByteArray TSetupSupporter::BuildHelpRtf() const
{
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
        "Verdana;}}{\\colortbl\\red255\\green255\\blue255;\\red255\\green255\\blue64;\\red64"
        "\\green64\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs24\\cf0\r\n";
    rtf += Title(RtfEscape(d->FCompanyName), RtfEscape(CardName()), d->FbSeries);
    rtf += CircleKinds();
    rtf += Tips();
    if (d->FMultiPort)
        rtf += MultiPortNote();
    if (OnGetCardString)
        rtf += InstalledCardsHint(CardName());
    rtf += "}";
    return rtf;
}
