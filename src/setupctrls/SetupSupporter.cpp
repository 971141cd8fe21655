#include "setupctrls/SetupSupporter.h"
#include "setupctrls/SetupSupporter_p.h"

#include "platform/Anchors.h"
#include "platform/Application.h"
#include "platform/Registry.h"
#include "platform/StdCtrls.h"
#include "platform/SysUtils.h"
#include "setupctrls/BoardImage.h"

#include <QTimerEvent>
#include <algorithm>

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

void TSetupSupporter::WriteChannels(int channels)
{
    SetChannels(std::uint8_t(std::clamp(channels, 0, 255)));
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
