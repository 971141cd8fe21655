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
    if (found)
        header->SetCaption(card + (d->FbSeries ? QStringLiteral(" Series") : QString()) +
                           QStringLiteral(" Setup Program"));
    else
        header->SetCaption(QStringLiteral("No ") + card +
                           (d->FbSeries ? QStringLiteral(" Series Card") : QString()) +
                           QStringLiteral(" Found"));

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
    rtf += RtfEscape(d->FCompanyName) + " " + card;
    if (d->FbSeries)
        rtf += " Series";
    rtf += " Setup Program\\par\\par" + crlf;
    rtf += "This program will help you configure the option jumpers and settings associated with "
           "this product. You should have the product in-hand when first using this "
           "program.\\par\\par" +
           crlf;
    rtf += "{\\cf1\\fs32\\b Yellow circles} provide information on configuring jumpers and "
           "switches.\\par\\par" +
           crlf;
    rtf += "{\\cf2\\fs32\\b Blue circles} are informational only. They provide information on "
           "standard and optional features of the product family.\\par\\par" +
           crlf;
    rtf += "{\\cf3\\fs32\\b Red circles} handle calibration and types of configuration that "
           "require actually controlling the hardware device. Run this setup program again once "
           "the card is installed. ";
    rtf += "Repeat the {\\cf1 setup circles} (using the same settings) to configure this "
           "program, then perform the {\\cf3 calibration circles}.\\par\\par" +
           crlf;
    rtf += "{\\fs32\\b General Tips:} Recommended monitor resolution for this setup program is "
           "1280x960 or larger. On a lower resolution the screen will get crowded quickly. On a "
           "higher resolution you will probably want to resize these screens larger.\\par\\par" +
           crlf;
    rtf += "Mouse over the highlight circles to see configuration or information popups for "
           "{\\cf1 setup}, {\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to "
           "make its popup remain on-screen. ";
    rtf += "You can have all or as many of these popups onscreen at the same time as you "
           "desire.\\par\\par" +
           crlf;
    if (d->FMultiPort) {
        rtf += "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  "
               "the configuration options for each port are handled identically; ";
        rtf += "this program only shows the setup once, but you need to perform this setup for "
               "each group of options on your device.\\par\\par" +
               crlf;
    }
    if (OnGetCardString) {
        rtf += "To see a list of " + card + " cards installed, click \"Display " + card +
               " Cards Installed\" under the File menu.\\par\\par" + crlf;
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
    PrepareSupportWindow(form, "HelpForm", QStringLiteral("Help"), poMainFormCenter);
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
    PrepareSupportWindow(form, "TechForm", QStringLiteral("Technical Support"), poDefaultPosOnly);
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
        throw EOutOfResources(QStringLiteral("Not enough timers available"));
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
        error = QStringLiteral("Unknown error");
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
