#pragma once
// The non-visual supporter of a card setup program. At the application's first
// idle moment it builds the header line, the help and technical-support windows
// and, for programs that describe cards, the installed-cards window; it shows
// the help window a moment later. It also carries a timer-driven calibration
// engine fed by the program's events.

#include "platform/Component.h"
#include "platform/Messages.h"
#include "platform/StdCtrls.h"
#include "setupctrls/HelpForms.h"
#include "setupctrls/PCIConfig.h"
#include "setupctrls/setupctrls_export.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class TSetupSupporterPrivate;

class QTimerEvent;
class RegistrySource;

using TPCIEvent = std::function<QString(TObject *Sender, PPCI_COMMON_CONFIG PCC)>;
using TCalibEvent = std::function<QString(TObject *Sender, std::uint8_t Channel, bool &ItsAllBad)>;

/// One registered calibration popup. Each entry designates the variable that holds
/// a control, so a record can be made before its controls exist.
struct SETUPCTRLS_EXPORT TCalibControls
{
    TComboBox **ChannelList = nullptr;
    TButton **RunButton = nullptr;
    QWidget **HiddenControl = nullptr;
    QWidget **Extra = nullptr;
};
/// \class TSetupSupporter
/// \brief The non-visual supporter of a card setup program.
///
/// Given a few texts, it builds at the application's first idle moment what every
/// card setup program shows around the card picture: a bold header line naming
/// the card, the help window (HelpForm(), "How to use this program", with a Start
/// button that begins the guided tour at the board image's First() circle) and the
/// technical support window (TechForm()). About 100 ms later it shows the help
/// window. When the program describes cards (OnGetCardString), it also builds the
/// installed-cards window and a File menu entry for it.
///
/// It also carries the calibration engine; see \ref calibration_run.
///
/// ### Properties
/// - CompanyName(), CardNameA(), CardNameB(), UseCardNameB(), bSeries(): the
///   names in the header and the help text ("ORVEX TX-7Q Series Setup Program").
/// - CallHow(): how to reach support, in the technical support text.
/// - MultiPort(): add the note about repeating the setup for each port.
/// - Channels(): channels per calibration pass (8 by default). Written by name
///   (setProperty(), a property editor), a number outside 0 to 255 is taken as
///   the nearest of them.
/// - ChangeButtons(): whether a run's start and end change the run buttons (on).
/// - Registry(): where the installed-cards list is read; the PCI bus by default.
///
/// ### Events
/// - OnGetCardString: the text for one installed card; assigning it enables the
///   installed-cards window.
/// - OnBeginCalib: the start of every calibration pass.
/// - OnGetCalibString: one channel's result in a pass.
/// - OnStartButtonClick: handed to the run buttons when a run ends.
/// - OnStopButtonClick: stored for the program; the engine does not call it.
///
/// ### The program supplies
/// - the main form as owner, set as the application's main form
///   (TApplication::SetMainForm()) before the first idle moment;
/// - AppIdle() hooked to TApplication::OnIdle. It unhooks itself by clearing
///   OnIdle when its Sender is the application; a program with its own idle
///   handler calls it once with another Sender (see \ref first_program);
/// - a Help menu: nothing else opens TechForm(), or HelpForm() once the user
///   closed it. Its commands show them with TForm::Show() and may start the
///   tour with `SendMessage(board, WM_STARTTOUR)`. Both windows exist only after
///   the first idle moment (nullptr before);
/// - a main menu with a File menu when it assigns OnGetCardString;
/// - for calibration, the popups' controls (AddCalibControls()) and the events.

class SETUPCTRLS_EXPORT TSetupSupporter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString CompanyName READ CompanyName WRITE SetCompanyName)
    Q_PROPERTY(QString CardNameA READ CardNameA WRITE SetCardNameA)
    Q_PROPERTY(QString CardNameB READ CardNameB WRITE SetCardNameB)
    Q_PROPERTY(bool UseCardNameB READ UseCardNameB WRITE SetUseCardNameB)
    Q_PROPERTY(QString CallHow READ CallHow WRITE SetCallHow)
    Q_PROPERTY(bool MultiPort READ MultiPort WRITE SetMultiPort)
    Q_PROPERTY(int Channels READ Channels WRITE WriteChannels)
    Q_PROPERTY(bool ChangeButtons READ ChangeButtons WRITE SetChangeButtons)
    Q_PROPERTY(bool bSeries READ bSeries WRITE SetbSeries)
    Q_PROPERTY(THelpForm *HelpForm READ HelpForm)
    Q_PROPERTY(TTechForm *TechForm READ TechForm)
    Q_PROPERTY(TPCIForm *PCIForm READ PCIForm)
public:
    static constexpr int MaxCalibControls = 256;
    static constexpr int MaxPCIRecords = 64;

    explicit TSetupSupporter(QObject *owner = nullptr);
    ~TSetupSupporter() override;

    QString CompanyName() const;
    void SetCompanyName(const QString &name);
    QString CardNameA() const;
    void SetCardNameA(const QString &name);
    QString CardNameB() const;
    void SetCardNameB(const QString &name);
    bool UseCardNameB() const;
    void SetUseCardNameB(bool use);
    QString CallHow() const;
    void SetCallHow(const QString &how);
    bool MultiPort() const;
    void SetMultiPort(bool multiPort);
    std::uint8_t Channels() const;
    void SetChannels(std::uint8_t channels);
    bool ChangeButtons() const;
    void SetChangeButtons(bool change);
    bool bSeries() const;
    void SetbSeries(bool series);

    const TNotifyEvent &OnBeginCalib() const;
    /// Also restarts the timer's period while help is pending or a run is active.
    void SetOnBeginCalib(TNotifyEvent event);
    TPCIEvent OnGetCardString;
    TCalibEvent OnGetCalibString;
    TNotifyEvent OnStopButtonClick;
    TNotifyEvent OnStartButtonClick;

    /// Where the installed-cards listing reads the PCI driver's key.
    RegistrySource *Registry() const;
    void SetRegistry(RegistrySource *source);

    /// The application's idle handler: clears TApplication::OnIdle when Sender
    /// is the application, then builds the windows. Call it once.
    void AppIdle(TObject *Sender, bool &Done);

    /// The help and technical support windows; nullptr before the first idle
    /// moment. The program's Help menu shows them.
    THelpForm *HelpForm() const;
    TTechForm *TechForm() const;
    TPCIForm *PCIForm() const;
    TLabel *HeaderLabel() const;
    /// The rich text of the help window for the current settings.
    QByteArray BuildHelpRtf() const;

    void CloseButtonClick(TObject *Sender);
    void ShowPCIForm(TObject *Sender);

    // --- Calibration
    bool Calibrating() const;
    /// Raises EOutOfResources when no timer can be had; the state is then unchanged.
    void SetCalibrating(bool value);
    /// Starts a run: the first pass comes 100 ms later. With ChangeButtons set,
    /// every registered run button becomes a "Stop" button whose click ends the
    /// run through RestoreStartButtons. A refused timer (EOutOfResources) leaves
    /// the state and the buttons as they were.
    void StartCalibration();
    /// Registers a popup's controls. Its channel list must hold one item per
    /// channel before a pass reaches it. Raises EListError, and registers
    /// nothing, once the list holds MaxCalibControls records.
    void AddCalibControls(const TCalibControls &controls);
    int CalibControlsCount() const;
    /// Ends a run, handing the run buttons back to OnStartButtonClick when
    /// ChangeButtons is set.
    void RestoreStartButtons();

    /// The private window's procedure: WM_TIMER runs one tick under an error guard.
    void WndProc(TMessage &Message);
    bool ShowHelpPending() const;
    bool TimerActive() const;

protected:
    /// Sets the private window's 100 ms timer; false when the system refuses.
    virtual bool SetWindowTimer();

private:
    class MessageWindow;

    // The Channels property's writer: 0 to 255, clamped, never wrapped.
    void WriteChannels(int channels);
    void BuildForms();
    /// The Close buttons' handler; it outlives nothing but may outlive the supporter.
    TNotifyEvent CloseHandler();
    void BuildHelpForm(TForm *main);
    void BuildTechForm(TForm *main);
    // In InstalledCards.cpp: the File menu's entry, the window and its listing.
    bool BuildPCIForm(TForm *main);
    bool ListInstalledCards();
    QString CardName() const;
    void UpdateTimer();
    void KillWindowTimer();
    void TimerTick();
    // In Calibration.cpp.
    void CalibrationPass();
    void WriteChannelLine(std::uint8_t Channel, const QString &Text);

    friend class TSetupSupporterPrivate;
    std::unique_ptr<TSetupSupporterPrivate> d;
};
