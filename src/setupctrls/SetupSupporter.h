#pragma once
// The non-visual supporter of a card setup program. At the application's first
// idle moment it builds the header line, the help and technical-support windows
// and, for programs that describe cards, the installed-cards window; it shows
// the help window a moment later. It also carries a timer-driven calibration
// engine fed by the program's events.

#include "Component.h"
#include "HelpForms.h"
#include "Messages.h"
#include "StdCtrls.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class QTimerEvent;
class RegistrySource;

// The common (type-0) header of a device's PCI configuration space: 64 bytes,
// little-endian fields.
struct PCI_COMMON_CONFIG
{
    std::uint16_t VendorID;
    std::uint16_t DeviceID;
    std::uint16_t Command;
    std::uint16_t Status;
    std::uint8_t RevisionID;
    std::uint8_t ProgIf;
    std::uint8_t SubClass;
    std::uint8_t BaseClass;
    std::uint8_t CacheLineSize;
    std::uint8_t LatencyTimer;
    std::uint8_t HeaderType;
    std::uint8_t BIST;
    std::uint32_t BaseAddresses[6];
    std::uint32_t CIS;
    std::uint16_t SubVendorID;
    std::uint16_t SubSystemID;
    std::uint32_t ROMBaseAddress;
    std::uint8_t CapabilitiesPtr;
    std::uint8_t Reserved1[3];
    std::uint32_t Reserved2;
    std::uint8_t InterruptLine;
    std::uint8_t InterruptPin;
    std::uint8_t MinimumGrant;
    std::uint8_t MaximumLatency;
};
static_assert(sizeof(PCI_COMMON_CONFIG) == 64);
using PPCI_COMMON_CONFIG = const PCI_COMMON_CONFIG *;

// The maker's PCI vendor identifier.
constexpr std::uint16_t MakerVendorID = 0x5C7A;

using TPCIEvent = std::function<QString(TObject *Sender, PPCI_COMMON_CONFIG PCC)>;
using TCalibEvent = std::function<QString(TObject *Sender, std::uint8_t Channel, bool &ItsAllBad)>;

// One registered calibration popup. Each entry designates the variable that holds
// a control, so a record can be made before its controls exist.
struct TCalibControls
{
    TComboBox **ChannelList = nullptr;
    TButton **RunButton = nullptr;
    QWidget **HiddenControl = nullptr;
    QWidget **Extra = nullptr;
};

class TSetupSupporter : public QObject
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
    void BuildHelpForm(TForm *main);
    void BuildTechForm(TForm *main);
    bool BuildPCIForm(TForm *main);
    bool ListInstalledCards();
    QString CardName() const;
    void UpdateTimer();
    void KillWindowTimer();
    void TimerTick();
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
