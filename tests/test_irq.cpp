// The interrupt row: eleven jumpers shared by both ports and the two lists,
// keeping each port on at most one line and each line on at most one port.
#include "OptionPanelFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <map>
#include <random>
#include <vector>

namespace {

// Interrupt line of each list index; the jumper with that Tag serves it.
constexpr int Irq[12] = {0, 2, 3, 4, 5, 6, 7, 10, 11, 12, 14, 15};

int IndexOfIrq(int irq)
{
    for (int t = 1; t < 12; ++t)
        if (Irq[t] == irq)
            return t;
    return 0;
}

TEST(IrqLayout, PanelListsAndNumberLabels)
{
    TMainForm form;
    EXPECT_EQ(form.IRQPanel->geometry(), QRect(472, 35, 256, 118));
    EXPECT_FALSE(form.IRQPanel->isVisibleTo(&form));
    EXPECT_FALSE(form.IRQPanel->RadioEnabled());
    ASSERT_EQ(form.IRQPanel->Lines().size(), 1);
    EXPECT_TRUE(
        form.IRQPanel->Lines().at(0).contains(QStringLiteral("set to \"None\", no interrupts")));
    const QStringList items = {"None", "IRQ2",  "IRQ3",  "IRQ4",  "IRQ5",  "IRQ6",
                               "IRQ7", "IRQ10", "IRQ11", "IRQ12", "IRQ14", "IRQ15"};
    EXPECT_EQ(form.IRQBoxA->Items(), items);
    EXPECT_EQ(form.IRQBoxB->Items(), items);
    EXPECT_EQ(form.IRQBoxA->geometry(), QRect(20, 21, 101, 21));
    EXPECT_EQ(form.IRQBoxB->geometry(), QRect(124, 21, 101, 21));
    EXPECT_EQ(form.IRQBoxA->ItemIndex(), -1);
    EXPECT_EQ(form.IRQBoxB->ItemIndex(), -1);
    EXPECT_NE(form.IRQBoxA->accessibleName(), form.IRQBoxB->accessibleName());
    // Each number label stands above the jumper of its line.
    const TLabel *numbers[] = {form.Label13, form.Label14, form.Label17, form.Label18,
                               form.Label19, form.Label20, form.Label25, form.Label24,
                               form.Label23, form.Label22, form.Label21};
    for (int t = 1; t <= 11; ++t) {
        EXPECT_EQ(numbers[t - 1]->Caption(), QString::number(Irq[t]));
        EXPECT_EQ(numbers[t - 1]->y(), 48);
    }
    EXPECT_EQ(form.Label11->Caption(), QStringLiteral("A"));
    EXPECT_EQ(form.Label15->Caption(), QStringLiteral("B"));
    EXPECT_EQ(form.Label26->size(), QSize(97, 13));
    EXPECT_EQ(form.Label26->Caption(), QStringLiteral("COM-A"));
}

TEST_F(OptionPanelTest, TheIrqCirclesOpenTheInterruptPanel)
{
    EXPECT_EQ(form->IRQA->RadioPanel(), form->IRQPanel);
    EXPECT_EQ(form->IRQB->RadioPanel(), form->IRQPanel);
    OpenByCircle(form->IRQA, form->IRQPanel);
    EXPECT_EQ(form->IRQPanel->findChildren<TThreeJumper *>().size(), 11);
    EXPECT_EQ(form->IRQBoxA->Text(), QStringLiteral("None"));
    EXPECT_EQ(form->IRQBoxB->Text(), QStringLiteral("None"));
    QTest::mouseClick(form->IRQJumpers[1], Qt::LeftButton);
    EXPECT_EQ(form->IRQBoxB->Text(), QStringLiteral("IRQ2"));
}

// One user action on the row or a list.
struct Action
{
    enum Kind { ClickIrq, ChooseA, ChooseB, TypeA, TypeB } kind;
    int irq; // 0 chooses "None"; typing adds the number's last digit
};

class IrqPanel : public OptionPanelTest
{
protected:
    void Do(const Action &action)
    {
        switch (action.kind) {
        case Action::ClickIrq:
            Click(JumperOf(action.irq));
            break;
        case Action::ChooseA:
            Choose(form->IRQBoxA, IndexOfIrq(action.irq));
            break;
        case Action::ChooseB:
            Choose(form->IRQBoxB, IndexOfIrq(action.irq));
            break;
        case Action::TypeA:
        case Action::TypeB:
            Type(action.kind == Action::TypeA ? form->IRQBoxA : form->IRQBoxB,
                 QString::number(action.irq % 10));
            break;
        }
    }

    void SetUp() override
    {
        OptionPanelTest::SetUp();
        Open(form->IRQPanel);
    }

    TThreeJumper *JumperOf(int irq) { return form->IRQJumpers[IndexOfIrq(irq)]; }

    // Port A's and port B's interrupt line as the row shows them (0: none),
    // failing when the row breaks the one-line-one-port rule.
    std::pair<int, int> RowLines()
    {
        int a = 0, b = 0;
        for (int t = 1; t <= 11; ++t) {
            const TJumperState s = form->IRQJumpers[t]->JumperState();
            if (s == jsRight) {
                EXPECT_EQ(a, 0) << "port A on two lines";
                a = Irq[t];
            } else if (s == jsLeft) {
                EXPECT_EQ(b, 0) << "port B on two lines";
                b = Irq[t];
            }
        }
        return {a, b};
    }

    static QString ItemFor(int irq)
    {
        return irq ? QStringLiteral("IRQ%1").arg(irq) : QStringLiteral("None");
    }

    // The row and both lists agree on (a, b).
    void Expect(int a, int b)
    {
        EXPECT_EQ(RowLines(), std::make_pair(a, b));
        EXPECT_EQ(form->IRQBoxA->Text(), ItemFor(a));
        EXPECT_EQ(form->IRQBoxB->Text(), ItemFor(b));
        EXPECT_EQ(form->IRQBoxA->ItemIndex(), IndexOfIrq(a));
        EXPECT_EQ(form->IRQBoxB->ItemIndex(), IndexOfIrq(b));
    }

    void ExpectInvariant()
    {
        const auto [a, b] = RowLines();
        EXPECT_EQ(form->IRQBoxA->ItemIndex(), IndexOfIrq(a));
        EXPECT_EQ(form->IRQBoxB->ItemIndex(), IndexOfIrq(b));
        EXPECT_EQ(form->IRQBoxA->Text(), ItemFor(a));
        EXPECT_EQ(form->IRQBoxB->Text(), ItemFor(b));
    }
};

TEST_F(IrqPanel, FirstEntryBuildsElevenOpenVerticalJumpersOnceOnly)
{
    // Left edge of each line's jumper: 15, 14, 12, 11, 10, then 2 to 7 after
    // the port labels.
    const std::map<int, int> LeftOfIrq{{15, 19}, {14, 36}, {12, 53}, {11, 70}, {10, 87}, {2, 123},
                                       {3, 140}, {4, 157}, {5, 174}, {6, 191}, {7, 208}};
    for (int t = 1; t <= 11; ++t) {
        TThreeJumper *jumper = form->IRQJumpers[t];
        ASSERT_NE(jumper, nullptr);
        EXPECT_EQ(jumper->parentWidget(), form->IRQPanel);
        EXPECT_EQ(jumper->Tag(), t);
        EXPECT_EQ(jumper->Orientation(), otRight);
        EXPECT_EQ(jumper->geometry(), QRect(LeftOfIrq.at(Irq[t]), 60, 18, 43)) << "IRQ" << Irq[t];
        EXPECT_TRUE(jumper->isVisible());
    }
    // The row reads 15, 14, 12, 11, 10, then 2 to 7 from the left.
    EXPECT_LT(JumperOf(15)->x(), JumperOf(10)->x());
    EXPECT_LT(JumperOf(10)->x(), JumperOf(2)->x());
    QTest::qWait(10); // painted once: the vertical size must stay
    EXPECT_EQ(JumperOf(5)->size(), QSize(18, 43));
    Expect(0, 0);

    Click(JumperOf(5));
    ReEnter(form->IRQPanel);
    EXPECT_EQ(form->IRQPanel->findChildren<TThreeJumper *>().size(), 11);
    Expect(0, 5);
}

struct Sequence
{
    const char *name;
    std::vector<Action> actions;
    int a, b; // expected lines afterwards
};

std::ostream &operator<<(std::ostream &os, const Sequence &s)
{
    return os << s.name;
}

class IrqSequence : public IrqPanel, public ::testing::WithParamInterface<Sequence>
{
};

TEST_P(IrqSequence, EndsWithTheRowAndListsInStep)
{
    for (const Action &action : GetParam().actions) {
        Do(action);
        ExpectInvariant();
    }
    Expect(GetParam().a, GetParam().b);
}

using A = Action;
const Sequence Sequences[] = {
    {"ClickOnceGoesToPortB", {{A::ClickIrq, 5}}, 0, 5},
    {"ClickTwiceGoesToPortA", {{A::ClickIrq, 5}, {A::ClickIrq, 5}}, 5, 0},
    {"ClickThriceFreesTheLine", {{A::ClickIrq, 5}, {A::ClickIrq, 5}, {A::ClickIrq, 5}}, 0, 0},
    {"PortAMovesFromIrq3ToIrq7", {{A::ChooseA, 3}, {A::ChooseA, 7}}, 7, 0},
    {"PortATakesPortBsLine", {{A::ChooseB, 10}, {A::ChooseA, 10}}, 10, 0},
    {"PortBTakesPortAsLine", {{A::ChooseA, 12}, {A::ChooseB, 12}}, 0, 12},
    {"ClickMovesPortBAndLeavesPortA", {{A::ChooseA, 2}, {A::ChooseB, 11}, {A::ClickIrq, 4}}, 2, 4},
    {"NoneForPortBLeavesPortA", {{A::ChooseA, 6}, {A::ChooseB, 15}, {A::ChooseB, 0}}, 6, 0},
    {"NoneForPortALeavesPortB", {{A::ChooseA, 6}, {A::ChooseB, 15}, {A::ChooseA, 0}}, 0, 15},
    {"SameLineAgainChangesNothing", {{A::ChooseA, 14}, {A::ChooseB, 3}, {A::ChooseA, 14}}, 14, 3},
    // Port A's click moves B's cap off the line; B's list must follow.
    {"ClickingPortBsLineToPortAFreesPortB", {{A::ChooseB, 7}, {A::ClickIrq, 7}}, 7, 0},
    {"FreeingPortAsLineByClick", {{A::ChooseA, 4}, {A::ChooseB, 5}, {A::ClickIrq, 4}}, 0, 5},
};

INSTANTIATE_TEST_SUITE_P(Cases, IrqSequence, ::testing::ValuesIn(Sequences),
                         [](const auto &info) { return std::string(info.param.name); });

// Typed text is not a line: an item's name chooses that item, anything else
// gives way to the port's current line at once.
TEST_F(IrqPanel, TypedTextNeverLeavesAListNamingNoLine)
{
    Choose(form->IRQBoxA, IndexOfIrq(3));
    Choose(form->IRQBoxB, IndexOfIrq(11));
    Type(form->IRQBoxA, QStringLiteral("x"));
    Expect(3, 11);
    Type(form->IRQBoxB, QStringLiteral("1"));
    Expect(3, 11);

    // Pasting a name (in any case) over the text chooses it.
    QGuiApplication::clipboard()->setText(QStringLiteral("irq11"));
    form->IRQBoxA->lineEdit()->selectAll();
    form->IRQBoxA->lineEdit()->paste();
    Expect(11, 0);
}

// Long random use through real input (clicks, list choices, typing) never
// breaks the rule.
using IrqRandomUse = IrqPanel;

TEST_F(IrqRandomUse, KeepsOneLinePerPortAndOnePortPerLine)
{
    for (unsigned seed : {1u, 7u, 2024u}) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> kind(0, 4), index(0, 11), jumper(1, 11);
        for (int step = 0; step < 150; ++step) {
            Action action{Action::Kind(kind(rng)), 0};
            action.irq = action.kind == Action::ClickIrq ? Irq[jumper(rng)] : Irq[index(rng)];
            SCOPED_TRACE(testing::Message() << "seed " << seed << " step " << step << " kind "
                                            << action.kind << " irq " << action.irq);
            Do(action);
            ExpectInvariant();
            if (HasFailure())
                return;
        }
    }
}

// The drop-down closing as the window goes moves the focus while the panels are
// being torn down; that must not reach a half-destroyed panel.
TEST_F(IrqPanel, DestroyingTheWindowWithADropDownOpenIsSafe)
{
    form->IRQBoxA->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->IRQBoxA->view()->window()));
    form.reset();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}
} // namespace
