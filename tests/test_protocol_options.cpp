// The protocol, RTS, echo, bias and termination panels: their layout, and the
// list and the drawn jumpers of each following each other both ways.
#include "OptionPanelFixture.h"

#include <QWheelEvent>

#include <functional>
#include <vector>

namespace {

using PanelField = TRadioPanel *TMainForm::*;
using ComboField = TComboBox *TMainForm::*;
using JumperField = TTwoJumper *TMainForm::*;

// One row for each option panel that has a drop-down list of its own here. The pointers to members
// let one loop reach the same panel and list in whatever form object a test creates. comboBounds
// is measured inside the panel, because the panel is the list's parent, and items stand in the
// order that ItemIndex counts them.
struct PanelLayout
{
    const char *name;
    PanelField panel;
    QRect bounds;
    int lineCount;
    ComboField combo;
    QRect comboBounds;
    QStringList items;
};

// The table is a function-local static, so its rectangles and string lists are built on the first
// call and shared by later ones.
const std::vector<PanelLayout> &Layouts()
{
    static const std::vector<PanelLayout> layouts = {
        {"ComProtPanel",
         &TMainForm::ComProtPanel,
         {0, 263, 246, 118},
         3,
         &TMainForm::COMBox,
         {19, 26, 137, 21},
         {"RS-422/485", "RS-232", "Install jumpers"}},
        {"RTSPanel",
         &TMainForm::RTSPanel,
         {212, 475, 234, 91},
         4,
         &TMainForm::AutoBox,
         {22, 19, 105, 21},
         {"Auto ON", "Auto OFF"}},
        {"EchoPanel",
         &TMainForm::EchoPanel,
         {512, 451, 225, 92},
         1,
         &TMainForm::EchoBox,
         {12, 16, 96, 21},
         {"Echo on", "Echo off"}},
        {"BiasPanel",
         &TMainForm::BiasPanel,
         {0, 401, 244, 100},
         2,
         &TMainForm::BiasBox,
         {13, 28, 109, 21},
         {"+BIAS/-BIAS", "No BIAS"}},
        {"TermPanel",
         &TMainForm::TermPanel,
         {4, 109, 221, 63},
         2,
         &TMainForm::TermBox,
         {14, 18, 94, 21},
         {"Terminate on", "Terminate off"}},
    };
    return layouts;
}

// The form is never shown and no panel is entered here, so the values checked are those the form's
// construction leaves behind.
TEST(ProtocolOptionLayout, PanelsAreHiddenWithTheirPlacesListsAndNamesForAssistiveTechnology)
{
    TMainForm form;
    for (const PanelLayout &l : Layouts()) {
        SCOPED_TRACE(l.name);
        TRadioPanel *panel = form.*l.panel;
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->objectName(), QLatin1String(l.name));
        EXPECT_EQ(panel->parentWidget(), form.Client());
        EXPECT_EQ(panel->geometry(), l.bounds);
        // isVisibleTo asks whether the panel would appear if the form were shown. Plain isVisible
        // would be false for everything in this unshown form and would prove nothing.
        EXPECT_FALSE(panel->isVisibleTo(&form));
        EXPECT_FALSE(panel->RadioEnabled());
        EXPECT_EQ(panel->BevelOuter(), bvNone);
        EXPECT_EQ(panel->MemoHeight(), 58);
        // Only the number of lines is compared, blank ones included. The two texts where spacing
        // matters are checked after the loop.
        EXPECT_EQ(panel->Lines().size(), l.lineCount);
        // An assigned handler tests as true. The first-entry tests further down check what
        // entering the panel does.
        EXPECT_TRUE(panel->OnEnter);
        TComboBox *combo = form.*l.combo;
        EXPECT_EQ(combo->parentWidget(), panel);
        EXPECT_EQ(combo->geometry(), l.comboBounds);
        EXPECT_EQ(combo->Items(), l.items);
        EXPECT_EQ(combo->ItemIndex(), -1) << "no item is selected before the first entry";
        EXPECT_FALSE(combo->accessibleName().isEmpty());
    }
    // Panels are created in their tab order (0, 1, 2, 4, 5, then IRQ 6, base 7).
    const QList<TRadioPanel *> order =
        form.Client()->findChildren<TRadioPanel *>(QString(), Qt::FindDirectChildrenOnly);
    const QList<TRadioPanel *> expected = {form.ComProtPanel, form.RTSPanel,  form.EchoPanel,
                                           form.BiasPanel,    form.TermPanel, form.IRQPanel,
                                           form.BasePanel};
    // Comparing whole lists catches a missing, an extra and a misplaced panel alike. findChildren
    // follows the parent's child list, which raise() or lower() on a panel would also reorder.
    EXPECT_EQ(order, expected);
    // The empty middle line is a real line of the text: it is one of the three counted in the
    // table, so dropping blanks would break both checks.
    EXPECT_EQ(form.ComProtPanel->Lines().at(1), QString());
    // The blank at the end of this line belongs to the text and would be lost if the lines were
    // trimmed on loading.
    EXPECT_TRUE(form.TermPanel->Lines().at(0).endsWith(QLatin1Char(' ')));
}

// Checks the two-pin jumpers before any entry. Their starting states agree with item 0 of the
// lists, which is the item that the first entry selects.
TEST(ProtocolOptionLayout, TwoPinJumpersStartInTheStandardPositions)
{
    struct Case
    {
        JumperField jumper;
        QRect bounds;
        bool closed;
    };
    // The RTS and echo panels both draw the auto, RTS and echo jumpers, as separate widgets. The
    // echo panel's set sits 12 left and 4 up from the other, for example 178,57 against 166,53,
    // and starts with the same open and closed pattern.
    const Case cases[] = {
        {&TMainForm::AutoJumper, {178, 57, 34, 18}, true},
        {&TMainForm::RTSJumper, {178, 39, 34, 18}, false},
        {&TMainForm::EchoJumper, {178, 21, 34, 18}, true},
        {&TMainForm::Auto2Jumper, {166, 53, 34, 18}, true},
        {&TMainForm::RTS2Jumper, {166, 35, 34, 18}, false},
        {&TMainForm::Echo2Jumper, {166, 17, 34, 18}, true},
        {&TMainForm::BiasJumper, {179, 27, 34, 18}, true},
        {&TMainForm::Bias2Jumper, {179, 45, 34, 18}, true},
        {&TMainForm::Term2Jumper, {144, 30, 34, 18}, true},
    };
    TMainForm form;
    for (const Case &c : cases) {
        TTwoJumper *jumper = form.*c.jumper;
        SCOPED_TRACE(jumper->objectName().toStdString());
        EXPECT_EQ(jumper->geometry(), c.bounds);
        EXPECT_EQ(jumper->Closed(), c.closed);
        EXPECT_EQ(jumper->Orientation(), otUp);
        EXPECT_TRUE(jumper->OnClick);
    }
    EXPECT_EQ(form.Label1->Caption(), QStringLiteral("232"));
    EXPECT_EQ(form.Label1->pos(), QPoint(166, 4));
    EXPECT_EQ(form.Label2->Caption(), QStringLiteral("422"));
    EXPECT_EQ(form.Label9->Caption(), QStringLiteral("ECHO"));
    EXPECT_EQ(form.Label16->pos(), QPoint(180, 32));
    // The protocol row does not exist before the first entry.
    EXPECT_TRUE(form.ComProtPanel->findChildren<TThreeJumper *>().isEmpty());
}

// --- Protocol panel

class ProtocolPanel : public OptionPanelTest
{
protected:
    // Opening the panel enters it, and that first entry creates the five jumpers, so tests on this
    // fixture may use ComProtJumpers without building the row themselves.
    void SetUp() override
    {
        OptionPanelTest::SetUp();
        Open(form->ComProtPanel);
    }

    // Checks the row and the list together, so a change that reaches only the clicked jumper, or
    // only one side, fails. It compares the text and not the index because typed text matches no
    // item. The jumpers are dereferenced, so the panel must have been entered before.
    void ExpectAll(TJumperState state, const QString &listText)
    {
        for (TThreeJumper *jumper : form->ComProtJumpers)
            EXPECT_EQ(jumper->JumperState(), state) << "jumper " << jumper->Tag();
        EXPECT_EQ(form->COMBox->Text(), listText);
    }
};

TEST_F(ProtocolPanel, FirstEntryBuildsFiveJumpersOnTheRightPairOnceOnly)
{
    // The tops are 18 apart, the same as the jumper height, so the five stand without a gap: the
    // last one starts at 20 + 4 * 18 = 92.
    const int Tops[5] = {20, 38, 56, 74, 92};
    for (int i = 0; i < 5; ++i) {
        TThreeJumper *jumper = form->ComProtJumpers[i];
        ASSERT_NE(jumper, nullptr);
        EXPECT_EQ(jumper->parentWidget(), form->ComProtPanel);
        EXPECT_EQ(jumper->geometry(), QRect(180, Tops[i], 43, 18));
        // The tag is the jumper's index in the row, and failure messages in ExpectAll use it to
        // tell which one is wrong.
        EXPECT_EQ(jumper->Tag(), i);
        EXPECT_TRUE(jumper->isVisible());
        EXPECT_TRUE(jumper->AllowOpen());
    }
    ExpectAll(jsRight, QStringLiteral("RS-422/485"));
    EXPECT_EQ(form->COMBox->ItemIndex(), 0);

    // Moving away from item 0 gives the second entry something to lose. If it built the row again
    // the panel would hold ten jumpers, and if it repeated the first selection the list would
    // return to RS-422/485.
    Choose(form->COMBox, 1);
    ReEnter(form->ComProtPanel);
    EXPECT_EQ(form->ComProtPanel->findChildren<TThreeJumper *>().size(), 5);
    ExpectAll(jsLeft, QStringLiteral("RS-232"));
}

// Any jumper of the row drives all five: open, left pair, right pair.
class ProtocolClickCycle : public ProtocolPanel, public ::testing::WithParamInterface<int>
{
};

// The row starts on the right pair, so three clicks make a full turn: right to open, open to left,
// left to right. In the list that is item 0, 2, 1 and 0 again.
TEST_P(ProtocolClickCycle, EachClickMovesAllFiveAndTheListFollows)
{
    TThreeJumper *jumper = form->ComProtJumpers[GetParam()];
    Click(jumper);
    ExpectAll(jsOpen, QStringLiteral("Install jumpers"));
    // The second click goes to the neighbour, wrapping from jumper 4 to jumper 0. It must continue
    // the cycle from where the first click left it, which shows that the state belongs to the row
    // and not to the jumper clicked.
    Click(form->ComProtJumpers[(GetParam() + 1) % 5]);
    ExpectAll(jsLeft, QStringLiteral("RS-232"));
    Click(jumper);
    ExpectAll(jsRight, QStringLiteral("RS-422/485"));
}

// Range leaves out its end value, so this gives 0 to 4, the valid indices of ComProtJumpers.
INSTANTIATE_TEST_SUITE_P(EveryJumper, ProtocolClickCycle, ::testing::Range(0, 5));

TEST_F(ProtocolPanel, ListChoicesSetTheRowWithoutRunningTheJumperHandler)
{
    int jumperClicks = 0;
    // Each handler is wrapped, not replaced: the lambda keeps a copy of the original and calls it
    // after counting, so real clicks still move the row.
    for (TThreeJumper *jumper : form->ComProtJumpers)
        jumper->OnClick = [&jumperClicks, original = jumper->OnClick](TObject *sender) {
            ++jumperClicks;
            original(sender);
        };
    // Each choice differs from the one before, starting from item 0, so every step is a real
    // change. The open state is reached once from the left pair and once from the right pair.
    const struct
    {
        int item;
        TJumperState state;
    } cases[] = {{1, jsLeft}, {2, jsOpen}, {0, jsRight}, {2, jsOpen}};
    for (const auto &c : cases) {
        Choose(form->COMBox, c.item);
        ExpectAll(c.state, form->COMBox->Items().at(c.item));
    }
    EXPECT_EQ(jumperClicks, 0);
    // A real click proves that the counter works, so the zero above means something. The row was
    // open and goes to the left pair, and the count rises by one and not five: moving the other
    // four jumpers does not run their handlers.
    Click(form->ComProtJumpers[3]);
    EXPECT_EQ(jumperClicks, 1);
    ExpectAll(jsLeft, QStringLiteral("RS-232"));
}

// The typed letter is added to the selected text, giving RS-422/485x, which is no item. The index
// drops to -1 and the row opens as for Install jumpers, but the text must not be rewritten to that
// item.
TEST_F(ProtocolPanel, TypedTextRemovesEveryCapAndKeepsTheText)
{
    Type(form->COMBox, QStringLiteral("x"));
    EXPECT_EQ(form->COMBox->ItemIndex(), -1);
    ExpectAll(jsOpen, QStringLiteral("RS-422/485x"));
}

// --- The two-pin panels

struct TwoPinPanel
{
    // Also used as the last part of the generated test names, so it must be unique and hold only
    // characters that GoogleTest accepts there.
    const char *name;
    PanelField panel;
    ComboField combo;
    std::vector<JumperField> driven;   // follow the list: closed for item 0
    std::vector<JumperField> fixedOn;  // always fitted on this panel
    std::vector<JumperField> fixedOff; // never fitted on this panel
    std::vector<JumperField> inverse;  // fitted exactly when the driven ones are not
};

// GoogleTest prints a parameter through this operator, and would otherwise fall back to dumping
// its bytes. It has to stay in the namespace of TwoPinPanel to be found by argument-dependent
// lookup.
std::ostream &operator<<(std::ostream &os, const TwoPinPanel &p)
{
    return os << p.name;
}

// Sorts the jumpers of a panel by how they answer its list. On the RTS panel, item 0 closes
// AutoJumper and opens RTSJumper, item 1 does the reverse, and EchoJumper stays closed in both. A
// jumper named in the wrong group makes ExpectItem check the wrong state.
const TwoPinPanel TwoPinPanels[] = {
    {"RTS",
     &TMainForm::RTSPanel,
     &TMainForm::AutoBox,
     {&TMainForm::AutoJumper},
     {&TMainForm::EchoJumper},
     {},
     {&TMainForm::RTSJumper}},
    {"Echo",
     &TMainForm::EchoPanel,
     &TMainForm::EchoBox,
     {&TMainForm::Echo2Jumper},
     {&TMainForm::Auto2Jumper},
     {&TMainForm::RTS2Jumper},
     {}},
    {"Bias",
     &TMainForm::BiasPanel,
     &TMainForm::BiasBox,
     {&TMainForm::BiasJumper, &TMainForm::Bias2Jumper},
     {},
     {},
     {}},
    {"Term", &TMainForm::TermPanel, &TMainForm::TermBox, {&TMainForm::Term2Jumper}, {}, {}, {}},
};

class TwoPinOptions : public OptionPanelTest, public ::testing::WithParamInterface<TwoPinPanel>
{
protected:
    // The panel is entered before the test body runs, so the tests start with its first item
    // selected.
    void SetUp() override
    {
        OptionPanelTest::SetUp();
        Open(form.get()->*GetParam().panel);
    }

    TComboBox *Combo() { return form.get()->*GetParam().combo; }

    // The whole panel as the given item shows it.
    void ExpectItem(int item)
    {
        const TwoPinPanel &p = GetParam();
        // Item 0 is the on state and any other number means off. For the bias panel, 0 expects
        // both jumpers closed and 1 expects both open.
        const bool on = item == 0;
        for (JumperField j : p.driven)
            EXPECT_EQ((form.get()->*j)->Closed(), on)
                << (form.get()->*j)->objectName().toStdString();
        for (JumperField j : p.inverse)
            EXPECT_EQ((form.get()->*j)->Closed(), !on)
                << (form.get()->*j)->objectName().toStdString();
        // The fixed jumpers are checked whichever item is given, so a change that leaks into
        // another option's jumper fails here too.
        for (JumperField j : p.fixedOn)
            EXPECT_TRUE((form.get()->*j)->Closed()) << (form.get()->*j)->objectName().toStdString();
        for (JumperField j : p.fixedOff)
            EXPECT_FALSE((form.get()->*j)->Closed())
                << (form.get()->*j)->objectName().toStdString();
    }
};

// The lists stand at -1 before the first entry, so the 0 found here was set by the entry itself.
TEST_P(TwoPinOptions, FirstEntrySelectsTheFirstItemMatchingTheJumpers)
{
    EXPECT_EQ(Combo()->ItemIndex(), 0);
    ExpectItem(0);
}

// Item 1 is chosen before entering again because a repeated first selection would give item 0. The
// last choice shows that the list still drives the jumpers after the second entry.
TEST_P(TwoPinOptions, ListChoicesMoveTheJumpersAndReEntryKeepsThem)
{
    Choose(Combo(), 1);
    ExpectItem(1);
    ReEnter(form.get()->*GetParam().panel);
    EXPECT_EQ(Combo()->ItemIndex(), 1);
    ExpectItem(1);
    Choose(Combo(), 0);
    ExpectItem(0);
}

TEST_P(TwoPinOptions, ClickingAnyOptionJumperTogglesTheOptionAndTheListFollows)
{
    const TwoPinPanel &p = GetParam();
    // Driven and inverse jumpers both act as switches for the option: on the RTS panel, clicking
    // AutoJumper or RTSJumper has the same effect on the list. The two clicks in the loop bring
    // the panel back to item 0, so the next jumper starts from the same state.
    std::vector<JumperField> clickable = p.driven;
    clickable.insert(clickable.end(), p.inverse.begin(), p.inverse.end());
    for (JumperField j : clickable) {
        SCOPED_TRACE((form.get()->*j)->objectName().toStdString());
        Click(form.get()->*j);
        EXPECT_EQ(Combo()->ItemIndex(), 1);
        ExpectItem(1);
        Click(form.get()->*j);
        EXPECT_EQ(Combo()->ItemIndex(), 0);
        ExpectItem(0);
    }
}

TEST_P(TwoPinOptions, JumpersOfOtherOptionsSpringBack)
{
    const TwoPinPanel &p = GetParam();
    // Starting from item 1 shows that clicks on a fixed jumper do not put the option back to item
    // 0. The bias and termination panels have no fixed jumpers, so for them the loop is empty.
    Choose(Combo(), 1);
    std::vector<JumperField> fixed = p.fixedOn;
    fixed.insert(fixed.end(), p.fixedOff.begin(), p.fixedOff.end());
    for (JumperField j : fixed) {
        Click(form.get()->*j);
        Click(form.get()->*j);
    }
    EXPECT_EQ(Combo()->ItemIndex(), 1);
    ExpectItem(1);
}

// Text that matches no item counts as off even when it ends in "on": on the RTS panel the text
// becomes "Auto ONon", the index is -1 and the jumpers stand as for item 1. Only the ending is
// compared, since the start differs from panel to panel.
TEST_P(TwoPinOptions, TypedTextGivesTheStateOfItemOne)
{
    Type(Combo(), QStringLiteral("on"));
    EXPECT_EQ(Combo()->ItemIndex(), -1);
    EXPECT_TRUE(Combo()->Text().endsWith(QStringLiteral("on")));
    ExpectItem(1);
}

// The generator names the cases after the panel, so a failure reads as RTS or Bias and not as a
// number.
INSTANTIATE_TEST_SUITE_P(Panels, TwoPinOptions, ::testing::ValuesIn(TwoPinPanels),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(OptionPanelTest, AutoAndRtsAreNeverBothOrNeitherFitted)
{
    Open(form->RTSPanel);
    TTwoJumper *autoJ = form->AutoJumper;
    TTwoJumper *rts = form->RTSJumper;
    // The panel opens with Auto ON, and each click flips the option. The steps click both jumpers
    // in both of their states: a closed one opens and closes its partner, and an open one does the
    // opposite.
    const struct
    {
        QWidget *clicked;
        bool autoOn;
    } steps[] = {{autoJ, false}, {rts, true},    {rts, false},
                 {rts, true},    {autoJ, false}, {autoJ, true}};
    for (const auto &s : steps) {
        Click(s.clicked);
        EXPECT_EQ(autoJ->Closed(), s.autoOn);
        // This is the rule that must hold after each click: exactly one of the two is closed. The
        // inequality fails for both closed as well as for both open.
        EXPECT_NE(autoJ->Closed(), rts->Closed());
        EXPECT_EQ(form->AutoBox->Text(),
                  s.autoOn ? QStringLiteral("Auto ON") : QStringLiteral("Auto OFF"));
    }
}

TEST_F(OptionPanelTest, EachCirclePairOpensItsPanelEnteredOnce)
{
    using CircleField = TBoardHighlight *TMainForm::*;
    const struct
    {
        // Both circles of a pair must point to the same panel. The panel is then opened through
        // the second one, and the first is checked by its link alone.
        CircleField first, second;
        PanelField panel;
        ComboField combo;
    } pairs[] = {
        {&TMainForm::CommProtA, &TMainForm::ComProtB, &TMainForm::ComProtPanel, &TMainForm::COMBox},
        {&TMainForm::RTSA, &TMainForm::RTSB, &TMainForm::RTSPanel, &TMainForm::AutoBox},
        {&TMainForm::EchoA, &TMainForm::EchoB, &TMainForm::EchoPanel, &TMainForm::EchoBox},
        {&TMainForm::Bias1, &TMainForm::Bias2, &TMainForm::BiasPanel, &TMainForm::BiasBox},
        {&TMainForm::TermA, &TMainForm::TermB, &TMainForm::TermPanel, &TMainForm::TermBox},
    };
    for (const auto &p : pairs) {
        TRadioPanel *panel = form.get()->*p.panel;
        SCOPED_TRACE(panel->objectName().toStdString());
        EXPECT_EQ((form.get()->*p.first)->RadioPanel(), panel);
        EXPECT_EQ((form.get()->*p.second)->RadioPanel(), panel);
        OpenByCircle(form.get()->*p.second, panel);
        // The list would still be at -1 if opening by the circle had shown the panel without
        // entering it.
        EXPECT_EQ((form.get()->*p.combo)->ItemIndex(), 0);
        // Leave the popup open; move to the next circle from a neutral place.
        QTest::mouseMove(form->Client(), QPoint(2, 2));
    }
    // Five jumpers mean that the protocol panel was set up once. The click then moves the row from
    // right to open, so its handlers still work after the other panels have been opened.
    EXPECT_EQ(form->ComProtPanel->findChildren<TThreeJumper *>().size(), 5);
    Click(form->ComProtJumpers[0]);
    EXPECT_EQ(form->COMBox->Text(), QStringLiteral("Install jumpers"));
}

// A wheel turned over a list in a window that is not active moves its choice
// while the focus stays out of the panel, so the panel was never entered. The
// choice sets the panel up first; the row follows it, and a later entry keeps it.
TEST_F(OptionPanelTest, AChoiceBeforeThePanelsEntryDrawsItsControls)
{
    using Check = std::function<void(TMainForm &)>;
    // Returns a check for later use, with the state captured by value. A null jumper means that
    // the row was never built; the ASSERT then leaves only this lambda, which is why it must
    // return void.
    const auto allProtocol = [](TJumperState state) {
        return [state](TMainForm &f) {
            for (TThreeJumper *jumper : f.ComProtJumpers) {
                ASSERT_NE(jumper, nullptr);
                EXPECT_EQ(jumper->JumperState(), state);
            }
        };
    };
    // The expected pairs are copied into the returned lambda because the braced list passed in
    // does not outlive the call.
    const auto closed = [](std::vector<std::pair<JumperField, bool>> expected) {
        return [expected](TMainForm &f) {
            for (const auto &[jumper, isClosed] : expected)
                EXPECT_EQ((f.*jumper)->Closed(), isClosed)
                    << (f.*jumper)->objectName().toStdString();
        };
    };
    // Each row carries the check for item 1 of its list, and the same check runs twice: after the
    // wheel and after the later entry.
    const struct
    {
        PanelField panel;
        ComboField combo;
        Check itemOne;
    } cases[] = {
        {&TMainForm::ComProtPanel, &TMainForm::COMBox, allProtocol(jsLeft)},
        {&TMainForm::RTSPanel, &TMainForm::AutoBox,
         closed({{&TMainForm::AutoJumper, false}, {&TMainForm::RTSJumper, true}})},
        {&TMainForm::EchoPanel, &TMainForm::EchoBox, closed({{&TMainForm::Echo2Jumper, false}})},
        {&TMainForm::BiasPanel, &TMainForm::BiasBox,
         closed({{&TMainForm::BiasJumper, false}, {&TMainForm::Bias2Jumper, false}})},
        {&TMainForm::TermPanel, &TMainForm::TermBox, closed({{&TMainForm::Term2Jumper, false}})},
        {&TMainForm::IRQPanel, &TMainForm::IRQBoxA,
         [](TMainForm &f) {
             // The loop counts from 1, so t is both the index and the number of the jumper. Item 1
             // of the first list puts jumper 1 on the right pair and leaves the others open, while
             // the second list shows its item 0.
             for (int t = 1; t <= IrqJumperCount; ++t) {
                 ASSERT_NE(f.IRQJumpers[t], nullptr);
                 EXPECT_EQ(f.IRQJumpers[t]->JumperState(), t == 1 ? jsRight : jsOpen) << t;
             }
             EXPECT_EQ(f.IRQBoxB->ItemIndex(), 0);
         }},
    };
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation is up to the window system and may come late, so the test waits for it before
    // relying on where the focus is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    for (const auto &c : cases) {
        TRadioPanel *panel = form.get()->*c.panel;
        TComboBox *combo = form.get()->*c.combo;
        SCOPED_TRACE(panel->objectName().toStdString());
        // The panel is shown directly and not through Open, which would enter it and hide what is
        // being tested.
        panel->show();
        // Two notches are needed: the list goes from -1 to 0 and then to 1. Item 1 is the useful
        // target, because item 0 is what an ordinary first entry selects anyway. A delta of -120
        // is one standard wheel step down the list.
        for (int notch = 0; notch < 2; ++notch) {
            const QPointF at = combo->rect().center();
            QWheelEvent wheel(at, combo->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(combo, &wheel);
        }
        // Guards the premise: with the focus inside the panel, an entry could have set it up and
        // the checks below would prove nothing. The next line makes sure the wheel really changed
        // the choice.
        ASSERT_FALSE(panel->isAncestorOf(QApplication::focusWidget()));
        ASSERT_EQ(combo->ItemIndex(), 1) << "the wheel did not move the list";
        c.itemOne(*form);
    }
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const auto &c : cases) {
        SCOPED_TRACE((form.get()->*c.panel)->objectName().toStdString());
        // The entry now comes after the choice, and must keep item 1 and its jumpers instead of
        // selecting item 0.
        ReEnter(form.get()->*c.panel);
        EXPECT_EQ((form.get()->*c.combo)->ItemIndex(), 1);
        c.itemOne(*form);
    }
}

} // namespace
