#pragma once
// The card's main window: its components, laid out in MainFormLayout.cpp, and
// the handlers that tie each option's list to its drawn jumpers and switch
// (OptionHandlers.cpp, IrqHandlers.cpp over the row's rule in
// cardmodel/IrqRules.h, BaseAddressHandlers.cpp).

#include "cardmodel/CardSettings.h"
#include "cardmodel/IrqRules.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "setupctrls/SetupCtrls.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

struct CardSettings;
class TextSource;

class TMainMenu;
class TMenuItem;

// When the main window builds the parts its first frame does not show (the
// option panels and the recent-settings list): in its constructor, or at the
// application's first idle moment, after the first frame, as the program does.
// Any input, a screen reader's arrival, and any call that reads or sets the
// options build them first if that moment has not come yet.
enum TLateBuild { lbNow, lbAtFirstIdle };

class TMainForm : public TForm
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr, TLateBuild lateBuild = lbNow);

    // --- Board picture and menu
    TBoardImage *BoardImage1 = nullptr;
    TMainMenu *MainMenu1 = nullptr;
    TMenuItem *File1 = nullptr;
    TMenuItem *Exit2 = nullptr;
    // Settings file commands, first in the File menu.
    TMenuItem *OpenSettings1 = nullptr;
    TMenuItem *SaveSettingsAs1 = nullptr;
    TMenuItem *RecentSettings1 = nullptr;
    // Settings sheet commands, above Exit.
    TMenuItem *N1 = nullptr;
    TMenuItem *SaveSettingsSheet1 = nullptr;
    TMenuItem *PrintSettingsSheet1 = nullptr;
    TMenuItem *CopySettingsSummary1 = nullptr;
    TMenuItem *Help1 = nullptr;
    TMenuItem *Howtousethisprogram1 = nullptr;
    TMenuItem *TechnicalSupport1 = nullptr;

    // --- Circles
    TBoardHighlight *CommProtA = nullptr;
    TBoardHighlight *ComProtB = nullptr;
    TBoardHighlight *RTSA = nullptr;
    TBoardHighlight *RTSB = nullptr;
    TBoardHighlight *EchoA = nullptr;
    TBoardHighlight *EchoB = nullptr;
    TBoardHighlight *Bias1 = nullptr;
    TBoardHighlight *Bias2 = nullptr;
    TBoardHighlight *TermA = nullptr;
    TBoardHighlight *TermB = nullptr;
    TBoardHighlight *IRQA = nullptr;
    TBoardHighlight *IRQB = nullptr;
    TBoardHighlight *BaseB = nullptr;
    TBoardHighlight *BaseA = nullptr;

    // --- Option panels: null until built (see TLateBuild)
    TRadioPanel *ComProtPanel = nullptr;
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TComboBox *COMBox = nullptr;
    TRadioPanel *RTSPanel = nullptr;
    TTwoJumper *AutoJumper = nullptr;
    TTwoJumper *RTSJumper = nullptr;
    TTwoJumper *EchoJumper = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label8 = nullptr;
    TLabel *Label9 = nullptr;
    TComboBox *AutoBox = nullptr;
    TRadioPanel *EchoPanel = nullptr;
    TTwoJumper *Auto2Jumper = nullptr;
    TTwoJumper *RTS2Jumper = nullptr;
    TTwoJumper *Echo2Jumper = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label6 = nullptr;
    TLabel *Label7 = nullptr;
    TComboBox *EchoBox = nullptr;
    TRadioPanel *BiasPanel = nullptr;
    TTwoJumper *BiasJumper = nullptr;
    TTwoJumper *Bias2Jumper = nullptr;
    TLabel *Label10 = nullptr;
    TLabel *Label12 = nullptr;
    TComboBox *BiasBox = nullptr;
    TRadioPanel *TermPanel = nullptr;
    TTwoJumper *Term2Jumper = nullptr;
    TLabel *Label16 = nullptr;
    TComboBox *TermBox = nullptr;
    TRadioPanel *IRQPanel = nullptr;
    TLabel *Label13 = nullptr;
    TLabel *Label14 = nullptr;
    TLabel *Label17 = nullptr;
    TLabel *Label18 = nullptr;
    TLabel *Label19 = nullptr;
    TLabel *Label20 = nullptr;
    TLabel *Label21 = nullptr;
    TLabel *Label22 = nullptr;
    TLabel *Label23 = nullptr;
    TLabel *Label24 = nullptr;
    TLabel *Label25 = nullptr;
    TLabel *Label26 = nullptr;
    TLabel *Label27 = nullptr;
    TLabel *Label11 = nullptr;
    TLabel *Label15 = nullptr;
    TComboBox *IRQBoxA = nullptr;
    TComboBox *IRQBoxB = nullptr;
    TRadioPanel *BasePanel = nullptr;
    TBaseAddress *BaseBA = nullptr;
    TLabel *BaseFeedbackLabel = nullptr;
    TEdit *BaseEdit = nullptr;

    // --- Supporter
    TSetupSupporter *SetSup = nullptr;

    // Jumper rows built at their panel's first entry; empty until then.
    // IRQJumpers is indexed 1 to 11 (a jumper's index is its Tag and its list index).
    std::array<TThreeJumper *, ProtocolJumperCount> ComProtJumpers{};
    std::array<TThreeJumper *, IrqJumperCount + 1> IRQJumpers{};

    // --- Handlers
    void Exit2Click(TObject *Sender);
    void Howtousethisprogram1Click(TObject *Sender);
    void TechnicalSupport1Click(TObject *Sender);
    void FormCreate(TObject *Sender);

    // --- Option panel handlers
    void ComProtPanelEnter(TObject *Sender);
    void COMBoxChange(TObject *Sender);
    void JumperClick(TObject *Sender);
    void RTSPanelEnter(TObject *Sender);
    void AutoBoxChange(TObject *Sender);
    void AutoJumperClick(TObject *Sender);
    void RTSJumperClick(TObject *Sender);
    void EchoJumperClick(TObject *Sender);
    void EchoPanelEnter(TObject *Sender);
    void EchoBoxChange(TObject *Sender);
    void Echo2JumperClick(TObject *Sender);
    void Auto2JumperClick(TObject *Sender);
    void RTS2JumperClick(TObject *Sender);
    void BiasPanelEnter(TObject *Sender);
    void BiasBoxChange(TObject *Sender);
    void BiasJumperClick(TObject *Sender);
    void Bias2JumperClick(TObject *Sender);
    void TermPanelEnter(TObject *Sender);
    void TermBoxChange(TObject *Sender);
    void Term2JumperClick(TObject *Sender);
    void IRQPanelEnter(TObject *Sender);
    void IRQJumperClick(TObject *Sender);
    void IRQBoxAChange(TObject *Sender);
    void IRQBoxBChange(TObject *Sender);
    void BaseEditKeyPress(TObject *Sender, char16_t &Key);
    void BaseEditChange(TObject *Sender);

    // --- Settings sheet (SheetCommands.cpp)
    void SaveSettingsSheet1Click(TObject *Sender);
    void PrintSettingsSheet1Click(TObject *Sender);
    void CopySettingsSummary1Click(TObject *Sender);

    // --- Settings file (SettingsFileCommands.cpp)
    void OpenSettings1Click(TObject *Sender);
    void SaveSettingsAs1Click(TObject *Sender);
    // Opens a settings file as if each of its options were chosen in its popup,
    // names it in the title and the recent list; a file that cannot be opened
    // is reported in a box and changes nothing.
    bool OpenSettingsFile(const QString &path);
    // Every option of settings chosen as the user chooses it in the popups.
    void ApplySettings(const CardSettings &settings);
    // The file last opened or saved; empty before.
    QString SettingsFile() const { return FSettingsFile; }
    // The recent list, newest first, as the configuration keeps it.
    QStringList RecentSettingsFiles() const;
    // What the status bar says now; empty while it is hidden.
    QString StatusWord() const;

    // Where the machine's facts are read (/proc, /dev); tests hand in recordings.
    void SetSystemSource(std::shared_ptr<const TextSource> source);
    const TextSource &SystemSource() const { return *FSystemSource; }
    // Builds the option panels, gives them to their circles and fills the
    // recent-settings list, once.
    void BuildLateParts();
    bool LatePartsBuilt() const { return FLatePartsBuilt; }
    // Every option as it stands, panels never opened at their first settings.
    CardSettings CurrentSettings() const;
    // The interrupt row as its jumpers and lists show it (all open before the
    // panel's first entry).
    TIrqRow CurrentIrqRow() const;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void CreateSettingsFileCommands();
    void RememberRecent(const QString &path, bool keep);
    void FillRecentMenu();
    void OpenRecentSettings(const QString &path);
    void ShowStatusWord(const QString &text);
    void NoteRecentListTrouble();
    QString FSettingsFile;

    // Sheet commands in the File menu and the popups' conflict notes.
    void CreateSheetCommands();
    void HookConflictNotes();
    void ShowIrqNote(TComboBox *box, QWidget *cause = nullptr);
    void ShowBaseAddressNote();
    std::shared_ptr<const TextSource> FSystemSource;

    // Creates every component with its stored values, in the stored order
    // (names, tab order and stacking follow it): one builder per part.
    void CreateComponents();
    void SetUpWindow();
    void CreateCircles();
    void CreateOptionPanels();
    // Builds the late parts at the first input or screen reader that comes
    // before the first idle moment.
    void BuildLatePartsAtFirstUse();
    QObject *FFirstUseWatch = nullptr;
    bool FLatePartsBuilt = false;
    void CreateComProtPanel();
    void CreateRTSPanel();
    void CreateEchoPanel();
    void CreateBiasPanel();
    void CreateTermPanel();
    void CreateIRQPanel();
    void CreateBasePanel();
    void NameControlsByLabels();
    // Where a translation is longer than its list, the list widens and what
    // lies right of it moves over; Placed() puts the headers built later by the
    // same shift. In English every text fits and nothing moves.
    void WidenListsForTranslations();
    QPoint Placed(const QWidget *panel, QPoint designed) const;
    std::map<const QWidget *, std::vector<std::pair<int, int>>> FWidened; // from x, by
    void GivePanelsToCircles();
    void CreateMainMenu();
    void CreateSupporter();

    // Option panels: later entries must keep the user's choices.
    bool FComProtSetUp = false;
    bool FRTSSetUp = false;
    bool FEchoSetUp = false;
    bool FBiasSetUp = false;
    bool FTermSetUp = false;
    bool FIRQSetUp = false;
    void SetUpPanelsBeforeChoices();
    // One port's side of the interrupt row.
    void IRQBoxChange(TComboBox *box, TJumperState state);
    void NormaliseBaseAddress();
};

// A main-menu item of the window: named, captioned, with its command (none for
// a separator or a submenu). The one maker of the window's menu items.
TMenuItem *MakeMenuItem(QObject *owner, const char *name, const QString &caption,
                        TNotifyEvent onClick);
