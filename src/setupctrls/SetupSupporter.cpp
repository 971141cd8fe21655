#include "setupctrls/SetupSupporter.h"
#include "setupctrls/SetupSupporter_p.h"

#include "platform/Anchors.h"
#include "platform/Application.h"
#include "platform/Registry.h"
#include "platform/RichText.h"
#include "platform/StdCtrls.h"
#include "platform/SysUtils.h"
#include "setupctrls/BoardImage.h"

#include <QTimerEvent>

namespace {

constexpr int TimerPeriod = 100;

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

} // namespace

// The supporter's private window: it has no visible part and only turns its
// timer into WM_TIMER messages for the supporter's window procedure.
class TSetupSupporter::MessageWindow : public QObject
{
public:
    explicit MessageWindow(TSetupSupporter *supporter) : FSupporter(supporter) {}

protected:
    void timerEvent(QTimerEvent *event) override
    {
        TMessage message{WM_TIMER, std::uintptr_t(event->timerId()), 0, 0};
        FSupporter->WndProc(message);
    }

private:
    TSetupSupporter *FSupporter;
};

TSetupSupporter::TSetupSupporter(QObject *owner)
    : QObject(owner), d(std::make_unique<TSetupSupporterPrivate>())
{
    d->FWindowHandle = new MessageWindow(this);
    d->FRegistry = &DefaultRegistrySource();
}

TSetupSupporter::~TSetupSupporter()
{
    // Never re-arms here: the window and its timer end with the supporter.
    d->FCalibrating = false;
    KillWindowTimer();
    delete d->FWindowHandle;
}

void TSetupSupporter::SetOnBeginCalib(TNotifyEvent event)
{
    d->FOnBeginCalib = std::move(event);
    UpdateTimer();
}

void TSetupSupporter::SetRegistry(RegistrySource *source)
{
    d->FRegistry = source ? source : &DefaultRegistrySource();
}

QString TSetupSupporter::CardName() const
{
    return d->FUseCardNameB ? d->FCardNameB : d->FCardNameA;
}

// --- Build pass

void TSetupSupporter::AppIdle(TObject *Sender, bool &)
{
    // Unhooked before building, so a pass that fails part-way is not retried.
    if (auto *app = qobject_cast<TApplication *>(Sender))
        app->OnIdle = nullptr;
    BuildForms();
}

void TSetupSupporter::BuildForms()
{
    if (IsDesigning(this))
        return;
    TForm *main = Application ? Application->MainForm() : nullptr;
    if (!main)
        return; // nothing to build the header and windows on

    auto *header = new TLabel(main->Client());
    header->setObjectName(QStringLiteral("HeaderLabel"));
    header->setFont(ArialBold(18));
    QPalette palette = header->palette();
    palette.setColor(QPalette::WindowText, ToQColor(clBlack));
    header->setPalette(palette);
    header->SetAlignment(taCenter);
    SetAlign(header, alTop);
    header->show();
    d->FHeaderLabel = header;

    BuildHelpForm(main);
    BuildTechForm(main);
    const bool found = OnGetCardString ? BuildPCIForm(main) : true;

    const QString card = CardName();
    QString caption;
    if (found && d->FbSeries)
        //: The bold header above the card; %1 is the card's name.
        caption = tr("%1 Series Setup Program");
    else if (found)
        //: The bold header above the card; %1 is the card's name.
        caption = tr("%1 Setup Program");
    else if (d->FbSeries)
        //: The bold header above the card when the driver lists none of them;
        //: %1 is the card's name.
        caption = tr("No %1 Series Card Found");
    else
        //: The bold header above the card when the driver lists none of them;
        //: %1 is the card's name.
        caption = tr("No %1 Found");
    header->SetCaption(caption.arg(card));

    d->FShowHelpPending = true;
    try {
        UpdateTimer();
    } catch (...) {
        d->FShowHelpPending = false;
        throw;
    }
}

QByteArray TSetupSupporter::BuildHelpRtf() const
{
    const QByteArray crlf = "\r\n";
    const QByteArray card = RtfEscape(CardName());
    QByteArray rtf;
    rtf +=
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
        "Verdana;}}{\\colortbl\\red255\\green255\\blue255;\\red255\\green255\\blue64;\\red64"
        "\\green64\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs24\\cf0" +
        crlf;
    const QByteArray company = RtfEscape(d->FCompanyName);
    const QByteArray par = "\\par\\par" + crlf;
    if (d->FbSeries)
        //: Help window, first line: %1 is the maker's name, %2 the card's name.
        rtf += Fill(tr("%1 %2 Series Setup Program"), company, card) + par;
    else
        //: Help window, first line: %1 is the maker's name, %2 the card's name.
        rtf += Fill(tr("%1 %2 Setup Program"), company, card) + par;
    rtf += Rtf(tr("This program will help you configure the option jumpers and settings "
                  "associated with this product. You should have the product in-hand when first "
                  "using this program.")) +
           par;

    //: Help window, in large yellow letters: the circles over jumpers and
    //: switches that the user sets.
    const QByteArray yellowCircles = "{\\cf1\\fs32\\b " + Rtf(tr("Yellow circles")) + "}";
    //: Help window: %1 is "Yellow circles".
    rtf += Fill(tr("%1 provide information on configuring jumpers and switches."), yellowCircles) +
           par;
    //: Help window, in large blue letters: the circles that only inform.
    const QByteArray blueCircles = "{\\cf2\\fs32\\b " + Rtf(tr("Blue circles")) + "}";
    //: Help window: %1 is "Blue circles".
    rtf += Fill(tr("%1 are informational only. They provide information on standard and "
                   "optional features of the product family."),
                blueCircles) +
           par;
    //: Help window, in large red letters: the circles for calibration.
    const QByteArray redCircles = "{\\cf3\\fs32\\b " + Rtf(tr("Red circles")) + "}";
    //: Help window, in yellow: the yellow circles, by what they are for.
    const QByteArray setupCircles = "{\\cf1 " + Rtf(tr("setup circles")) + "}";
    //: Help window, in red: the red circles, by what they are for.
    const QByteArray calibrationCircles = "{\\cf3 " + Rtf(tr("calibration circles")) + "}";
    //: Help window: %1 is "Red circles".
    rtf += Fill(tr("%1 handle calibration and types of configuration that require actually "
                   "controlling the hardware device. Run this setup program again once the card "
                   "is installed."),
                redCircles);
    //: Help window: %1 is "setup circles", %2 "calibration circles".
    rtf += " " +
           Fill(tr("Repeat the %1 (using the same settings) to configure this program, then "
                   "perform the %2."),
                setupCircles, calibrationCircles) +
           par;

    //: Help window, in large bold letters: a heading for the hints after it.
    const QByteArray tips = "{\\fs32\\b " + Rtf(tr("General Tips:")) + "}";
    //: Help window: %1 is "General Tips:".
    rtf += Fill(tr("%1 Recommended monitor resolution for this setup program is 1280x960 or "
                   "larger. On a lower resolution the screen will get crowded quickly. On a "
                   "higher resolution you will probably want to resize these screens larger."),
                tips) +
           par;

    //: Help window, in yellow: what the yellow circles are for (the noun).
    const QByteArray setup = "{\\cf1 " + Rtf(tr("setup")) + "}";
    //: Help window, in blue: what the blue circles show, the product's features.
    const QByteArray features = "{\\cf2 " + Rtf(tr("features")) + "}";
    //: Help window, in red: what the red circles are for.
    const QByteArray calibration = "{\\cf3 " + Rtf(tr("calibration")) + "}";
    //: Help window: %1 is "setup", %2 "features", %3 "calibration".
    rtf += Fill(tr("Mouse over the highlight circles to see configuration or information popups "
                   "for %1, %2, and %3. Click a highlight circle to make its popup remain "
                   "on-screen."),
                setup, features, calibration);
    rtf += " " +
           Rtf(tr("You can have all or as many of these popups onscreen at the same time as you "
                  "desire.")) +
           par;

    if (d->FMultiPort) {
        //: Help window, in large bold letters.
        const QByteArray note = "{\\fs32\\b " + Rtf(tr("Note:")) + "}";
        //: Help window: %1 is "Note:".
        rtf += Fill(tr("%1 Make sure to set the jumpers for each option group — the "
                       "configuration options for each port are handled identically; this "
                       "program only shows the setup once, but you need to perform this setup "
                       "for each group of options on your device."),
                    note) +
               par;
    }
    if (OnGetCardString) {
        //: File menu entry opening the list of installed cards; %1 is the card's name.
        const QString entry = tr("Display %1 Cards Installed").arg(CardName());
        //: Help window: %1 is the card's name; %2 the File menu's entry "Display %1
        //: Cards Installed".
        rtf += Fill(tr("To see a list of %1 cards installed, click \"%2\" under the File menu."),
                    card, Rtf(entry)) +
               par;
    }
    rtf += "}";
    return rtf;
}

TNotifyEvent TSetupSupporter::CloseHandler()
{
    const QPointer<TSetupSupporter> self(this);
    return [self](TObject *sender) {
        if (self)
            self->CloseButtonClick(sender);
    };
}

void TSetupSupporter::BuildHelpForm(TForm *main)
{
    auto *form = new THelpForm(main);
    //: Caption of the help window.
    PrepareSupportWindow(form, "HelpForm", tr("Help"), poMainFormCenter);
    d->FHelpForm = form;
    // The tour starts at the first board image among the main window's own
    // children; a derived board image serves as well.
    TBoardImage *board = nullptr;
    for (QObject *child : main->Client()->children()) {
        if ((board = qobject_cast<TBoardImage *>(child)))
            break;
    }
    form->BuildChildren(BuildHelpRtf(), CloseHandler(), board);
}

void TSetupSupporter::BuildTechForm(TForm *main)
{
    auto *form = new TTechForm(main);
    //: Caption of the technical-support window.
    PrepareSupportWindow(form, "TechForm", tr("Technical Support"), poDefaultPosOnly);
    d->FTechForm = form;
    form->BuildChildren(d->FCompanyName, d->FCallHow, CloseHandler());
}

void TSetupSupporter::CloseButtonClick(TObject *Sender)
{
    if (auto *control = qobject_cast<QWidget *>(Sender))
        control->window()->hide();
}

// --- Timer

bool TSetupSupporter::SetWindowTimer()
{
    const int id = d->FWindowHandle->startTimer(TimerPeriod);
    if (id == 0)
        return false;
    KillWindowTimer();
    d->FTimerId = id;
    return true;
}

void TSetupSupporter::KillWindowTimer()
{
    if (d->FTimerId != 0)
        d->FWindowHandle->killTimer(d->FTimerId);
    d->FTimerId = 0;
}

void TSetupSupporter::UpdateTimer()
{
    if (!d->FCalibrating && !d->FShowHelpPending) {
        KillWindowTimer();
        return;
    }
    // A refused timer leaves the one already running, so the state stays whole.
    if (!SetWindowTimer())
        throw EOutOfResources(tr("Not enough timers available"));
}

void TSetupSupporter::WndProc(TMessage &Message)
{
    Message.Result = 0;
    if (Message.Msg != WM_TIMER)
        return;
    const bool pass = !d->FShowHelpPending && d->FCalibrating;
    QString error;
    try {
        TimerTick();
        return;
    } catch (const std::exception &e) {
        error = QString::fromStdString(e.what());
    } catch (...) {
        //: An exception that carried no message of its own.
        error = tr("Unknown error");
    }
    // An error inside a pass ends the run, so that a lasting fault is reported
    // once rather than at every tick.
    if (pass) {
        try {
            RestoreStartButtons();
        } catch (...) {
        }
    }
    if (Application)
        Application->ShowException(error);
}

void TSetupSupporter::TimerTick()
{
    if (d->FShowHelpPending) {
        if (d->FHelpForm)
            d->FHelpForm->Show();
        d->FShowHelpPending = false;
        UpdateTimer();
        return;
    }
    if (d->FCalibrating)
        CalibrationPass();
    else
        UpdateTimer(); // a tick left over from a finished run
}

QString TSetupSupporter::CompanyName() const
{
    return d->FCompanyName;
}

void TSetupSupporter::SetCompanyName(const QString &name)
{
    d->FCompanyName = name;
}

QString TSetupSupporter::CardNameA() const
{
    return d->FCardNameA;
}

void TSetupSupporter::SetCardNameA(const QString &name)
{
    d->FCardNameA = name;
}

QString TSetupSupporter::CardNameB() const
{
    return d->FCardNameB;
}

void TSetupSupporter::SetCardNameB(const QString &name)
{
    d->FCardNameB = name;
}

bool TSetupSupporter::UseCardNameB() const
{
    return d->FUseCardNameB;
}

void TSetupSupporter::SetUseCardNameB(bool use)
{
    d->FUseCardNameB = use;
}

QString TSetupSupporter::CallHow() const
{
    return d->FCallHow;
}

void TSetupSupporter::SetCallHow(const QString &how)
{
    d->FCallHow = how;
}

bool TSetupSupporter::MultiPort() const
{
    return d->FMultiPort;
}

void TSetupSupporter::SetMultiPort(bool multiPort)
{
    d->FMultiPort = multiPort;
}

std::uint8_t TSetupSupporter::Channels() const
{
    return d->FChannels;
}

void TSetupSupporter::SetChannels(std::uint8_t channels)
{
    d->FChannels = channels;
}

bool TSetupSupporter::ChangeButtons() const
{
    return d->FChangeButtons;
}

void TSetupSupporter::SetChangeButtons(bool change)
{
    d->FChangeButtons = change;
}

bool TSetupSupporter::bSeries() const
{
    return d->FbSeries;
}

void TSetupSupporter::SetbSeries(bool series)
{
    d->FbSeries = series;
}

const TNotifyEvent &TSetupSupporter::OnBeginCalib() const
{
    return d->FOnBeginCalib;
}

RegistrySource *TSetupSupporter::Registry() const
{
    return d->FRegistry;
}

THelpForm *TSetupSupporter::HelpForm() const
{
    return d->FHelpForm;
}

TTechForm *TSetupSupporter::TechForm() const
{
    return d->FTechForm;
}

TPCIForm *TSetupSupporter::PCIForm() const
{
    return d->FPCIForm;
}

TLabel *TSetupSupporter::HeaderLabel() const
{
    return d->FHeaderLabel;
}

bool TSetupSupporter::Calibrating() const
{
    return d->FCalibrating;
}

int TSetupSupporter::CalibControlsCount() const
{
    return int(d->FCalibControls.size());
}

bool TSetupSupporter::ShowHelpPending() const
{
    return d->FShowHelpPending;
}

bool TSetupSupporter::TimerActive() const
{
    return d->FTimerId != 0;
}
