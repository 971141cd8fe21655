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

#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include "setupctrls/setupctrls_export.h"

class QTimerEvent;
class RegistrySource;

using TPCIEvent = std::function<QString(TObject *Sender, PPCI_COMMON_CONFIG PCC)>;
using TCalibEvent = std::function<QString(TObject *Sender, std::uint8_t Channel, bool &ItsAllBad)>;

// One registered calibration popup. Each entry designates the variable that holds
// a control, so a record can be made before its controls exist.
struct SETUPCTRLS_EXPORT TCalibControls
{
    TComboBox **ChannelList = nullptr;
    TButton **RunButton = nullptr;
    QWidget **HiddenControl = nullptr;
    QWidget **Extra = nullptr;
};

class SETUPCTRLS_EXPORT TSetupSupporter : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxCalibControls = 256;
    static constexpr int MaxPCIRecords = 64;

    explicit TSetupSupporter(QObject *owner = nullptr);
    ~TSetupSupporter() override;

    QString CompanyName() const { return FCompanyName; }
    void SetCompanyName(const QString &name) { FCompanyName = name; }
    QString CardNameA() const { return FCardNameA; }
    void SetCardNameA(const QString &name) { FCardNameA = name; }
    QString CardNameB() const { return FCardNameB; }
    void SetCardNameB(const QString &name) { FCardNameB = name; }
    bool UseCardNameB() const { return FUseCardNameB; }
    void SetUseCardNameB(bool use) { FUseCardNameB = use; }
    QString CallHow() const { return FCallHow; }
    void SetCallHow(const QString &how) { FCallHow = how; }
    bool MultiPort() const { return FMultiPort; }
    void SetMultiPort(bool multiPort) { FMultiPort = multiPort; }
    std::uint8_t Channels() const { return FChannels; }
    void SetChannels(std::uint8_t channels) { FChannels = channels; }
    bool ChangeButtons() const { return FChangeButtons; }
    void SetChangeButtons(bool change) { FChangeButtons = change; }
    bool bSeries() const { return FbSeries; }
    void SetbSeries(bool series) { FbSeries = series; }

    const TNotifyEvent &OnBeginCalib() const { return FOnBeginCalib; }
    // Also restarts the timer's period while help is pending or a run is active.
    void SetOnBeginCalib(TNotifyEvent event);
    TPCIEvent OnGetCardString;
    TCalibEvent OnGetCalibString;
    TNotifyEvent OnStopButtonClick;
    TNotifyEvent OnStartButtonClick;

    // Where the installed-cards listing reads the PCI driver's key.
    RegistrySource *Registry() const { return FRegistry; }
    void SetRegistry(RegistrySource *source);

    // The application's idle handler: unhooks itself and builds the windows.
    void AppIdle(TObject *Sender, bool &Done);

    THelpForm *HelpForm() const { return FHelpForm; }
    TTechForm *TechForm() const { return FTechForm; }
    TPCIForm *PCIForm() const { return FPCIForm; }
    TLabel *HeaderLabel() const { return FHeaderLabel; }
    // The rich text of the help window for the current settings.
    QByteArray BuildHelpRtf() const;

    void CloseButtonClick(TObject *Sender);
    void ShowPCIForm(TObject *Sender);

    // --- Calibration
    bool Calibrating() const { return FCalibrating; }
    // Raises EOutOfResources when no timer can be had; the state is then unchanged.
    void SetCalibrating(bool value);
    // Starts a run: the first pass comes 100 ms later.
    void StartCalibration() { SetCalibrating(true); }
    // Registers a popup's controls; false, and nothing registered, once the list
    // holds MaxCalibControls records.
    bool AddCalibControls(const TCalibControls &controls);
    int CalibControlsCount() const { return int(FCalibControls.size()); }
    // Ends a run, handing the run buttons back to OnStartButtonClick when
    // ChangeButtons is set.
    void RestoreStartButtons();

    // The private window's procedure: WM_TIMER runs one tick under an error guard.
    void WndProc(TMessage &Message);
    bool ShowHelpPending() const { return FShowHelpPending; }
    bool TimerActive() const { return FTimerId != 0; }

protected:
    // Sets the private window's 100 ms timer; false when the system refuses.
    virtual bool SetWindowTimer();

private:
    class MessageWindow;

    void BuildForms();
    // The Close buttons' handler; it outlives nothing but may outlive the supporter.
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

    QString FCompanyName;
    QString FCardNameA;
    QString FCardNameB;
    bool FUseCardNameB = false;
    QString FCallHow;
    bool FMultiPort = false;
    std::uint8_t FChannels = 8;
    bool FChangeButtons = true;
    bool FbSeries = true;

    bool FShowHelpPending = false;
    bool FCalibrating = false;
    MessageWindow *FWindowHandle = nullptr;
    int FTimerId = 0;
    TNotifyEvent FOnBeginCalib;
    // The windows and the label belong to the main window, so they may go first.
    QPointer<TLabel> FHeaderLabel;
    QPointer<TPCIForm> FPCIForm;
    QPointer<THelpForm> FHelpForm;
    QPointer<TTechForm> FTechForm;
    QList<TCalibControls> FCalibControls;
    RegistrySource *FRegistry;
};
