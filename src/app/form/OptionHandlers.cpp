// The protocol and line option panels: each list and its drawn jumpers follow
// each other through one table per panel. Writes from here raise no events, so
// no handler re-enters another.
#include "app/form/template.h"

#include "app/form/LateParts.h"

#include <vector>

namespace {

// One option's list and the jumpers that follow it: row i holds every jumper's
// state while the list shows item i, and the last row also stands for any other
// index (-1 after typing). A two-pin jumper's state is 1 when fitted.
template <typename Jumper> struct OptionTable
{
    TComboBox *List;
    std::vector<Jumper *> Jumpers;
    std::vector<std::vector<int>> Rows;
};

int StateOf(const TTwoJumper *jumper)
{
    return jumper->Closed() ? 1 : 0;
}

void SetState(TTwoJumper *jumper, int state)
{
    jumper->SetClosed(state != 0);
}

int StateOf(const TThreeJumper *jumper)
{
    return jumper->JumperState();
}

void SetState(TThreeJumper *jumper, int state)
{
    jumper->SetJumperState(TJumperState(state));
}

// The helper every panel shares.
template <typename Jumper> void ShowRow(const OptionTable<Jumper> &table, int row)
{
    for (size_t j = 0; j < table.Jumpers.size(); ++j)
        SetState(table.Jumpers[j], table.Rows[size_t(row)][j]);
}

// The list's choice sets the jumpers.
template <typename Jumper> void ListChanged(const OptionTable<Jumper> &table)
{
    const int last = int(table.Rows.size()) - 1;
    const int item = table.List->ItemIndex();
    ShowRow(table, item >= 0 && item < last ? item : last);
}

// A jumper's new state chooses the first row that has it; the list and the
// other jumpers follow.
template <typename Jumper> void JumperChanged(const OptionTable<Jumper> &table, TObject *sender)
{
    for (size_t j = 0; j < table.Jumpers.size(); ++j) {
        if (table.Jumpers[j] != sender)
            continue;
        const int state = StateOf(table.Jumpers[j]);
        for (int row = 0; row < int(table.Rows.size()); ++row) {
            if (table.Rows[size_t(row)][j] != state)
                continue;
            ShowRow(table, row);
            table.List->SetItemIndex(row);
            return;
        }
    }
}

// --- The tables

// All five caps move together: item 0 on the right pair, item 1 on the left,
// anything else removed.
OptionTable<TThreeJumper> Protocol(const TMainForm &f)
{
    f.Need(lpProtocolRow);
    const auto all = [&f](TJumperState s) { return std::vector<int>(f.ComProtJumpers.size(), s); };
    return {f.COMBox,
            {f.ComProtJumpers.begin(), f.ComProtJumpers.end()},
            {all(jsRight), all(jsLeft), all(jsOpen)}};
}

// Exactly one of AUTO and RTS is fitted.
OptionTable<TTwoJumper> AutoRts(const TMainForm &f)
{
    return {f.AutoBox, {f.AutoJumper, f.RTSJumper}, {{1, 0}, {0, 1}}};
}

OptionTable<TTwoJumper> Echo(const TMainForm &f)
{
    return {f.EchoBox, {f.Echo2Jumper}, {{1}, {0}}};
}

// The two bias jumpers are fitted or removed together.
OptionTable<TTwoJumper> Bias(const TMainForm &f)
{
    return {f.BiasBox, {f.BiasJumper, f.Bias2Jumper}, {{1, 1}, {0, 0}}};
}

OptionTable<TTwoJumper> Term(const TMainForm &f)
{
    return {f.TermBox, {f.Term2Jumper}, {{1}, {0}}};
}

// True the first time only; later entries keep the user's choices.
bool FirstEntry(bool &setUp)
{
    if (setUp)
        return false;
    setUp = true;
    return true;
}

} // namespace

// --- Protocol

void TMainForm::ComProtPanelEnter(TObject *)
{
    Need(lpProtocolRow);
}

void TMainForm::BuildProtocolRow()
{
    for (int i = 0; i < int(ComProtJumpers.size()); ++i) {
        auto *jumper = new TThreeJumper(ComProtPanel);
        ComProtJumpers[i] = jumper;
        jumper->move(Placed(ComProtPanel, {180, 20 + 18 * i}));
        // The panel is already shown: a child added now stays hidden unless shown.
        jumper->show();
        jumper->SetJumperState(jsRight);
        jumper->OnClick = [this](TObject *sender) { JumperClick(sender); };
        jumper->SetTag(i);
        // Five alike rows, under the 232 and 422 labels.
        //: A screen reader's name for one of the five protocol jumpers; %1 is 1 to 5.
        jumper->setAccessibleName(tr("Protocol jumper %1").arg(i + 1));
        jumper->setAccessibleDescription(tr("pins 1-2 select RS-232, pins 2-3 RS-422/485"));
    }
    COMBox->SetItemIndex(0);
}

void TMainForm::COMBoxChange(TObject *)
{
    ListChanged(Protocol(*this));
}

void TMainForm::JumperClick(TObject *Sender)
{
    JumperChanged(Protocol(*this), Sender);
}

// --- Automatic RTS; ECHO is always fitted.

void TMainForm::RTSPanelEnter(TObject *)
{
    if (FirstEntry(FRTSSetUp))
        AutoBox->SetItemIndex(0);
}

void TMainForm::AutoBoxChange(TObject *)
{
    ListChanged(AutoRts(*this));
}

void TMainForm::AutoJumperClick(TObject *Sender)
{
    JumperChanged(AutoRts(*this), Sender);
}

void TMainForm::RTSJumperClick(TObject *Sender)
{
    JumperChanged(AutoRts(*this), Sender);
}

void TMainForm::EchoJumperClick(TObject *)
{
    EchoJumper->SetClosed(true);
}

// --- Local echo: AUTO and RTS are drawn in their standard places only.

void TMainForm::EchoPanelEnter(TObject *)
{
    if (FirstEntry(FEchoSetUp))
        EchoBox->SetItemIndex(0);
}

void TMainForm::EchoBoxChange(TObject *)
{
    ListChanged(Echo(*this));
}

void TMainForm::Echo2JumperClick(TObject *Sender)
{
    JumperChanged(Echo(*this), Sender);
}

void TMainForm::Auto2JumperClick(TObject *)
{
    Auto2Jumper->SetClosed(true);
}

void TMainForm::RTS2JumperClick(TObject *)
{
    RTS2Jumper->SetClosed(false);
}

// --- Bias

void TMainForm::BiasPanelEnter(TObject *)
{
    if (FirstEntry(FBiasSetUp))
        BiasBox->SetItemIndex(0);
}

void TMainForm::BiasBoxChange(TObject *)
{
    ListChanged(Bias(*this));
}

void TMainForm::BiasJumperClick(TObject *Sender)
{
    JumperChanged(Bias(*this), Sender);
}

void TMainForm::Bias2JumperClick(TObject *Sender)
{
    JumperChanged(Bias(*this), Sender);
}

// --- Termination

void TMainForm::TermPanelEnter(TObject *)
{
    if (FirstEntry(FTermSetUp))
        TermBox->SetItemIndex(0);
}

void TMainForm::TermBoxChange(TObject *)
{
    ListChanged(Term(*this));
}

void TMainForm::Term2JumperClick(TObject *Sender)
{
    JumperChanged(Term(*this), Sender);
}

// --- A choice before the entry

// A list can take a choice while the focus never entered its panel: a wheel
// turned over a list in a window that is not active (one the window manager
// did not activate, or one whose activation came while another window's
// drop-down was open) moves no focus. Such a choice first sets the panel up as
// its entry would, so that no list shows a choice beside jumpers that were
// never drawn, and then counts as the user's choice.
void TMainForm::SetUpPanelsBeforeChoices()
{
    const auto guard = [](TRadioPanel *panel, TComboBox *list, const bool &setUp) {
        list->OnChange = [panel, list, &setUp,
                          change = std::move(list->OnChange)](TObject *sender) {
            if (!setUp) {
                const int index = list->ItemIndex();
                const QString text = list->Text();
                Fire(panel->OnEnter, panel);
                list->SetItemIndex(index);
                if (index < 0)
                    list->setEditText(text);
            }
            Fire(change, sender);
        };
    };
    guard(ComProtPanel, COMBox, FLate->ProtocolRowBuilt);
    guard(RTSPanel, AutoBox, FRTSSetUp);
    guard(EchoPanel, EchoBox, FEchoSetUp);
    guard(BiasPanel, BiasBox, FBiasSetUp);
    guard(TermPanel, TermBox, FTermSetUp);
    guard(IRQPanel, IRQBoxA, FLate->IrqRowBuilt);
    guard(IRQPanel, IRQBoxB, FLate->IrqRowBuilt);
}
