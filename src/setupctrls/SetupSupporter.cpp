#include "SetupSupporter.h"

#include "Anchors.h"
#include "Application.h"
#include "Menus.h"
#include "Registry.h"
#include "RichText.h"
#include "Screen.h"
#include "StdCtrls.h"
#include "SysUtils.h"

#include <QTextCursor>
#include <QTextEdit>
#include <QTimerEvent>
#include <array>
#include <cstring>

namespace {

const QString DriverKey = QStringLiteral("Software\\BUSWALK\\KXDRV\\Parameters");
constexpr int TimerPeriod = 100;
constexpr int ButtonWidth = 73;
constexpr unsigned MissingEventFlags = MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST;
constexpr unsigned TotalFailureFlags =
    MB_RETRYCANCEL | MB_ICONWARNING | MB_DEFBUTTON2 | MB_SETFOREGROUND | MB_TOPMOST;

QFont ArialBold(int points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setBold(true);
    return font;
}

TButton *MakeButton(QWidget *parent, const QString &caption, QRect bounds, TNotifyEvent onClick)
{
    auto *button = new TButton(parent);
    button->setObjectName(QStringLiteral("CloseButton"));
    button->setGeometry(bounds);
    button->SetCancel(true);
    button->setText(caption);
    button->OnClick = std::move(onClick);
    // Controls added to a window that is already open must be shown themselves.
    button->show();
    return button;
}

TMemo *MakeMemo(QWidget *parent, const char *name)
{
    auto *memo = new TMemo(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setGeometry(8, 8, 305, 89);
    memo->show();
    return memo;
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
    : QObject(owner), FWindowHandle(new MessageWindow(this)), FRegistry(&DefaultRegistrySource())
{
}

TSetupSupporter::~TSetupSupporter()
{
    // Never re-arms here: the window and its timer end with the supporter.
    FCalibrating = false;
    KillWindowTimer();
    delete FWindowHandle;
}

void TSetupSupporter::SetOnBeginCalib(TNotifyEvent event)
{
    FOnBeginCalib = std::move(event);
    UpdateTimer();
}

void TSetupSupporter::SetRegistry(RegistrySource *source)
{
    FRegistry = source ? source : &DefaultRegistrySource();
}

QString TSetupSupporter::CardName() const
{
    return FUseCardNameB ? FCardNameB : FCardNameA;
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
    FHeaderLabel = header;

    BuildHelpForm(main);
    BuildTechForm(main);
    const bool found = OnGetCardString ? BuildPCIForm(main) : true;

    const QString card = CardName();
    if (found)
        header->SetCaption(card + (FbSeries ? QStringLiteral(" Series") : QString()) +
                           QStringLiteral(" Setup Program"));
    else
        header->SetCaption(QStringLiteral("No ") + card +
                           (FbSeries ? QStringLiteral(" Series Card") : QString()) +
                           QStringLiteral(" Found"));

    FShowHelpPending = true;
    try {
        UpdateTimer();
    } catch (...) {
        FShowHelpPending = false;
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
    rtf += RtfEscape(FCompanyName) + " " + card;
    if (FbSeries)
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
    if (FMultiPort) {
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

void TSetupSupporter::BuildHelpForm(TForm *main)
{
    auto *form = new THelpForm(main);
    form->setObjectName(QStringLiteral("HelpForm"));
    form->SetCaption(QStringLiteral("Help"));
    form->SetFormStyle(fsStayOnTop);
    form->SetPosition(poMainFormCenter);
    FHelpForm = form;
    QWidget *client = form->Client();

    auto *label = new TLabel(client);
    label->setObjectName(QStringLiteral("HelpLabel"));
    label->setFont(ArialBold(12));
    SetAlign(label, alTop);
    label->SetAlignment(taCenter);
    label->SetCaption(QStringLiteral("How to use this program"));
    form->HelpLabel = label;

    auto *rich = new QTextEdit(client);
    rich->setObjectName(QStringLiteral("HelpRich"));
    rich->setGeometry(0, 24, 305, 73);
    rich->setReadOnly(true);
    rich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = rich->palette();
    palette.setColor(QPalette::Base, ToQColor(TColor(0x002000)));
    rich->setPalette(palette);
    LoadRichText(rich->document(), BuildHelpRtf());
    // The text went in ahead of the edit's own cursor; start reading at the top.
    rich->moveCursor(QTextCursor::Start);
    form->HelpRich = rich;

    const QPointer<TSetupSupporter> self(this);
    form->CloseButton = MakeButton(client, QStringLiteral("Close"), {0, 105, ButtonWidth, 25},
                                   [self](TObject *sender) {
                                       if (self)
                                           self->CloseButtonClick(sender);
                                   });
    form->StartButton = MakeButton(client, QStringLiteral("Start"), {0, 105, ButtonWidth, 25},
                                   [form](TObject *sender) { form->StartButtonClick(sender); });
    form->StartButton->setObjectName(QStringLiteral("StartButton"));

    form->SetClientWidth(rich->width());
    form->FitClientToChildren();
    form->SetClientHeight(form->ClientHeight() + 8);

    SetAnchors(rich, akLeft | akTop | akRight | akBottom);
    const int width = form->ClientWidth();
    form->CloseButton->move(width / 3 - ButtonWidth / 2, form->CloseButton->y());
    form->StartButton->move(width * 2 / 3 - ButtonWidth / 2, form->StartButton->y());
    SetAnchors(form->CloseButton, akBottom);
    SetAnchors(form->StartButton, akBottom);

    // Sized for a 300-pixel-high screen; larger screens scale it up.
    const double factor = std::max(1.0, Screen::Height() / 300.0);
    form->SetClientWidth(int(Round(form->ClientWidth() * factor)));
    form->SetClientHeight(int(Round(form->ClientHeight() * factor)));
}

void TSetupSupporter::BuildTechForm(TForm *main)
{
    auto *form = new TTechForm(main);
    form->setObjectName(QStringLiteral("TechForm"));
    form->SetCaption(QStringLiteral("Technical Support"));
    form->SetFormStyle(fsStayOnTop);
    form->SetPosition(poDefaultPosOnly);
    FTechForm = form;
    QWidget *client = form->Client();

    form->TechMemo = MakeMemo(client, "TechMemo");
    form->TechMemo->SetLines(
        {QStringLiteral("There are several ways to get technical support. First and fastest is "
                        "to skim the relevant sections of the manual. However, some questions "
                        "require personal assistance, and ") +
             FCompanyName + QStringLiteral(" stands ready to provide that help. You can call us ") +
             FCallHow + QStringLiteral(" for any of your product questions."),
         QString(),
         QStringLiteral("In order to provide the best and fastest support possible, we ask that "
                        "you be at your computer when you call, and have the ") +
             FCompanyName + QStringLiteral(" product manual and Software Toolbox CD at hand.")});

    const QPointer<TSetupSupporter> self(this);
    form->CloseButton = MakeButton(client, QStringLiteral("Close"), {165, 105, ButtonWidth, 25},
                                   [self](TObject *sender) {
                                       if (self)
                                           self->CloseButtonClick(sender);
                                   });

    form->FitClientToChildren();
    SetAnchors(form->TechMemo, akLeft | akTop | akRight | akBottom);
    form->CloseButton->move((form->ClientWidth() - ButtonWidth) / 2, form->CloseButton->y());
    SetAnchors(form->CloseButton, akBottom);
}

bool TSetupSupporter::BuildPCIForm(TForm *main)
{
    const QString card = CardName();
    const QPointer<TSetupSupporter> self(this);
    if (TMainMenu *menu = main->Menu()) {
        for (int i = 0; i < menu->Count(); ++i) {
            TMenuItem *file = menu->Items(i);
            if (file->Caption() != QLatin1String("&File"))
                continue;
            auto *entry = new TMenuItem(file);
            entry->SetName(QStringLiteral("DisplayPCI"));
            entry->SetCaption(QStringLiteral("Display ") + card +
                              QStringLiteral(" Cards Installed"));
            entry->OnClick = [self](TObject *sender) {
                if (self)
                    self->ShowPCIForm(sender);
            };
            file->Insert(0, entry);
            break;
        }
    }

    auto *form = new TPCIForm(main);
    form->setObjectName(QStringLiteral("PCIForm"));
    form->SetCaption(card + QStringLiteral(" Cards installed"));
    form->SetFormStyle(fsStayOnTop);
    form->SetPosition(poDefaultPosOnly);
    form->Show();
    FPCIForm = form;
    QWidget *client = form->Client();

    form->PCIMemo = MakeMemo(client, "PCIMemo");
    form->PCIMemo->setFont(ArialBold(10));
    form->CloseButton = MakeButton(client, QStringLiteral("Close"),
                                   {(form->Width() - ButtonWidth) / 2, 105, ButtonWidth, 25},
                                   [self](TObject *sender) {
                                       if (self)
                                           self->CloseButtonClick(sender);
                                   });
    form->FitClientToChildren();
    SetAnchors(form->PCIMemo, akLeft | akTop | akRight | akBottom);
    SetAnchors(form->CloseButton, akBottom);

    return ListInstalledCards();
}

bool TSetupSupporter::ListInstalledCards()
{
    TRegistry registry(*FRegistry);
    registry.SetRootKey(TRootKey::LocalMachine);
    registry.OpenKey(DriverKey, true);
    int count = 0;
    try {
        count = registry.ReadInteger(QStringLiteral("NumDevices"));
    } catch (const ERegistryException &) {
        count = 0;
    }

    // Only whole records actually read are examined, and never more than the
    // buffer holds, whatever the count claims.
    std::array<PCI_COMMON_CONFIG, MaxPCIRecords> buffer{};
    qsizetype records = 0;
    if (count > 0) {
        const QByteArray data =
            registry.ReadBinaryData(QStringLiteral("PCICommonConfig"), qint64(count) * 64);
        const qsizetype bytes = std::min<qsizetype>(data.size(), qsizetype(sizeof buffer));
        std::memcpy(buffer.data(), data.constData(), size_t(bytes));
        records = std::min<qsizetype>(count, bytes / qsizetype(sizeof(PCI_COMMON_CONFIG)));
    }
    registry.CloseKey();

    const QPointer<TMemo> memo = FPCIForm ? FPCIForm->PCIMemo : nullptr;
    bool found = false;
    if (count >= 1 && memo) {
        memo->Clear();
        for (qsizetype i = 0; i < records; ++i) {
            const auto *bytes = reinterpret_cast<const unsigned char *>(&buffer[size_t(i)]);
            const unsigned vendor = bytes[0] | (bytes[1] << 8);
            // Copied: the handler may reassign the event while it runs.
            const TPCIEvent event = OnGetCardString;
            if (vendor != MakerVendorID || !event)
                continue;
            const QString text = event(this, &buffer[size_t(i)]);
            if (text.isEmpty() || !memo)
                continue;
            memo->Add(text);
            found = true;
        }
    }
    if (!found && memo)
        memo->SetLines({QStringLiteral("No Card Found In Registry")});
    return found;
}

void TSetupSupporter::CloseButtonClick(TObject *Sender)
{
    if (auto *control = qobject_cast<QWidget *>(Sender))
        control->window()->hide();
}

void TSetupSupporter::ShowPCIForm(TObject *)
{
    if (FPCIForm)
        FPCIForm->Show();
}

// --- Timer

bool TSetupSupporter::SetWindowTimer()
{
    const int id = FWindowHandle->startTimer(TimerPeriod);
    if (id == 0)
        return false;
    KillWindowTimer();
    FTimerId = id;
    return true;
}

void TSetupSupporter::KillWindowTimer()
{
    if (FTimerId != 0)
        FWindowHandle->killTimer(FTimerId);
    FTimerId = 0;
}

void TSetupSupporter::UpdateTimer()
{
    if (!FCalibrating && !FShowHelpPending) {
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
    const bool pass = !FShowHelpPending && FCalibrating;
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
    if (FShowHelpPending) {
        if (FHelpForm)
            FHelpForm->Show();
        FShowHelpPending = false;
        UpdateTimer();
        return;
    }
    if (FCalibrating)
        CalibrationPass();
    else
        UpdateTimer(); // a tick left over from a finished run
}

// --- Calibration

void TSetupSupporter::SetCalibrating(bool value)
{
    if (value == FCalibrating)
        return;
    FCalibrating = value;
    try {
        UpdateTimer();
    } catch (...) {
        FCalibrating = !value;
        throw;
    }
}

bool TSetupSupporter::AddCalibControls(const TCalibControls &controls)
{
    if (FCalibControls.size() >= MaxCalibControls)
        return false;
    FCalibControls.append(controls);
    return true;
}

void TSetupSupporter::CalibrationPass()
{
    // Copied: the handler may reassign the event while it runs.
    const TNotifyEvent begin = FOnBeginCalib;
    Fire(begin, this);
    if (!OnGetCalibString) {
        SetCalibrating(false);
        if (Application)
            Application->MessageBox(
                QStringLiteral("Error: calibration begun, but OnGetCalibString isn't assigned."),
                QStringLiteral("OnGetCalibString Not Assigned"), MissingEventFlags);
        RestoreStartButtons();
        return;
    }
    for (const TCalibControls &record : std::as_const(FCalibControls)) {
        if (record.HiddenControl && *record.HiddenControl)
            (*record.HiddenControl)->hide();
    }
    bool itsAllBad = true;
    const std::uint8_t channels = FChannels;
    for (int channel = 0; channel < channels; ++channel) {
        // Copied: the handler may reassign the event while it runs.
        const TCalibEvent event = OnGetCalibString;
        const QString text = event ? event(this, std::uint8_t(channel), itsAllBad) : QString();
        WriteChannelLine(std::uint8_t(channel), text);
    }
    if (!itsAllBad)
        return;
    SetCalibrating(false);
    const int answer =
        Application
            ? Application->MessageBox(
                  QStringLiteral("Total A/D failure. The card may not be installed, or it may be "
                                 "installed at a different base address."),
                  QStringLiteral("Total A/D failure"), TotalFailureFlags)
            : IDCANCEL;
    if (answer == IDRETRY)
        SetCalibrating(true);
    else
        RestoreStartButtons();
}

void TSetupSupporter::WriteChannelLine(std::uint8_t Channel, const QString &Text)
{
    const QString line =
        QStringLiteral("Channel ") + QString::number(Channel) + QLatin1Char('\t') + Text;
    for (const TCalibControls &record : std::as_const(FCalibControls)) {
        if (record.ChannelList && *record.ChannelList)
            (*record.ChannelList)->SetItem(Channel, line);
    }
}

void TSetupSupporter::RestoreStartButtons()
{
    if (FChangeButtons) {
        for (const TCalibControls &record : std::as_const(FCalibControls)) {
            if (!record.RunButton || !*record.RunButton)
                continue;
            (*record.RunButton)->OnClick = OnStartButtonClick;
            (*record.RunButton)->setText(QStringLiteral("Start"));
        }
    }
    SetCalibrating(false);
}
