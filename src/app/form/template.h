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

// The stored descriptions, compiled by uic: the window, then each option panel.
#include "ui_BasePanel.h"
#include "ui_BiasPanel.h"
#include "ui_ComProtPanel.h"
#include "ui_EchoPanel.h"
#include "ui_IRQPanel.h"
#include "ui_MainForm.h"
#include "ui_RTSPanel.h"
#include "ui_TermPanel.h"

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

// What a caller may need of the window that is not built with it: the option
// panels (see TLateBuild), and each jumper row, which its panel's first entry
// builds.
enum TLatePart { lpOptionPanels, lpProtocolRow, lpIrqRow };

class TLateParts;

// The components of the stored descriptions are the fields of the Ui_ bases,
// named as there; each is null until its description is built.
class TMainForm : public TForm,
                  public Ui::MainForm,
                  public Ui::ComProtPanel,
                  public Ui::RTSPanel,
                  public Ui::EchoPanel,
                  public Ui::BiasPanel,
                  public Ui::TermPanel,
                  public Ui::IRQPanel,
                  public Ui::BasePanel
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr, TLateBuild lateBuild = lbNow);
    ~TMainForm() override;

    // --- Menu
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

    // --- Option panels: null until built (see TLateBuild)
    TRadioPanel *ComProtPanel = nullptr;
    TRadioPanel *RTSPanel = nullptr;
    TRadioPanel *EchoPanel = nullptr;
    TRadioPanel *BiasPanel = nullptr;
    TRadioPanel *TermPanel = nullptr;
    TRadioPanel *IRQPanel = nullptr;
    TRadioPanel *BasePanel = nullptr;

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
    Q_INVOKABLE void FormCreate(TObject *Sender);

    // --- Option panel handlers: the descriptions bind them by name; the
    // jumper rows' two are bound in code.
    Q_INVOKABLE void ComProtPanelEnter(TObject *Sender);
    Q_INVOKABLE void COMBoxChange(TObject *Sender);
    void JumperClick(TObject *Sender);
    Q_INVOKABLE void RTSPanelEnter(TObject *Sender);
    Q_INVOKABLE void AutoBoxChange(TObject *Sender);
    Q_INVOKABLE void AutoJumperClick(TObject *Sender);
    Q_INVOKABLE void RTSJumperClick(TObject *Sender);
    Q_INVOKABLE void EchoJumperClick(TObject *Sender);
    Q_INVOKABLE void EchoPanelEnter(TObject *Sender);
    Q_INVOKABLE void EchoBoxChange(TObject *Sender);
    Q_INVOKABLE void Echo2JumperClick(TObject *Sender);
    Q_INVOKABLE void Auto2JumperClick(TObject *Sender);
    Q_INVOKABLE void RTS2JumperClick(TObject *Sender);
    Q_INVOKABLE void BiasPanelEnter(TObject *Sender);
    Q_INVOKABLE void BiasBoxChange(TObject *Sender);
    Q_INVOKABLE void BiasJumperClick(TObject *Sender);
    Q_INVOKABLE void Bias2JumperClick(TObject *Sender);
    Q_INVOKABLE void TermPanelEnter(TObject *Sender);
    Q_INVOKABLE void TermBoxChange(TObject *Sender);
    Q_INVOKABLE void Term2JumperClick(TObject *Sender);
    Q_INVOKABLE void IRQPanelEnter(TObject *Sender);
    void IRQJumperClick(TObject *Sender);
    Q_INVOKABLE void IRQBoxAChange(TObject *Sender);
    Q_INVOKABLE void IRQBoxBChange(TObject *Sender);
    Q_INVOKABLE void BaseEditKeyPress(TObject *Sender, char16_t &Key);
    Q_INVOKABLE void BaseEditChange(TObject *Sender);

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
    // The one way in to what is built after the window: makes part exist,
    // with what it stands on, and does nothing once it does. The option panels
    // come with their circles' links, the notes and the recent-settings list; a
    // jumper row with its panel set up as at its first entry. Building changes
    // no option (each part starts at its first settings), so readers ask too.
    void Need(TLatePart part) const;
    bool LatePartsBuilt() const;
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
    void ShowRecentFiles(const QStringList &files);
    void OpenRecentSettings(const QString &path);
    void ShowStatusWord(const QString &text);
    void NoteRecentListTrouble();
    QString FSettingsFile;
    bool FRecentListNoted = false;

    // Sheet commands in the File menu and the popups' conflict notes.
    void CreateSheetCommands();
    void HookConflictNotes();
    void HookIrqRowNotes();
    void ShowIrqNote(TComboBox *box, QWidget *cause = nullptr);
    void ShowBaseAddressNote();
    std::shared_ptr<const TextSource> FSystemSource;

    // Creates every component with its stored values, in the stored order
    // (names, tab order and stacking follow it): the window's description,
    // then what a description cannot hold.
    void CreateComponents();
    void SetUpWindow();
    void CreateOptionPanels();
    friend class TLateParts;
    std::unique_ptr<TLateParts> FLate;
    void BuildProtocolRow();
    void BuildIrqRow();
    // Where a translation is longer than its list, the list widens and what
    // lies right of it moves over; Placed() puts the headers built later by the
    // same shift. In English every text fits and nothing moves.
    void WidenListsForTranslations();
    QPoint Placed(const QWidget *panel, QPoint designed) const;
    std::map<const QWidget *, std::vector<std::pair<int, int>>> FWidened; // from x, by
    void GivePanelsToCircles();
    void CreateMainMenu();
    void CreateSupporter();

    // Option panels: later entries must keep the user's choices. The two rows'
    // panels are set up when their rows are built.
    bool FRTSSetUp = false;
    bool FEchoSetUp = false;
    bool FBiasSetUp = false;
    bool FTermSetUp = false;
    void SetUpPanelsBeforeChoices();
    // One port's side of the interrupt row.
    void IRQBoxChange(TComboBox *box, TJumperState state);
    void NormaliseBaseAddress();
};

// A main-menu item of the window: named, captioned, with its command (none for
// a separator or a submenu). The one maker of the window's menu items.
TMenuItem *MakeMenuItem(QObject *owner, const char *name, const QString &caption,
                        TNotifyEvent onClick);
