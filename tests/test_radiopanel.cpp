// The option panel: its defaults, its text and anchors, the radio grouping of
// its two-pin jumpers, its focus events and its design-time hiding.
#include "TestUtil.h"
#include "setupctrls/BaseAddress.h"
#include "setupctrls/Jumpers.h"
#include "setupctrls/RadioPanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A class derived from TTwoJumper is not a two-pin jumper to the panel.
class TDerivedJumper : public TTwoJumper
{
    Q_OBJECT
public:
    using TTwoJumper::TTwoJumper;
};

// Nor is a derived panel a radio panel to its jumpers.
class TDerivedPanel : public TRadioPanel
{
    Q_OBJECT
public:
    using TRadioPanel::TRadioPanel;
};

// Sends a press and release to the middle of the widget, so the jumper goes through its mouse
// handling and not through a setter such as SetClosed, which does not group.
void ClickOn(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

} // namespace

TEST(RadioPanel, CreatedInCodeHasTheDefaults)
{
    TRadioPanel panel;
    EXPECT_EQ(panel.size(), QSize(194, 100));
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(panel.BevelOuter(), bvNone);
    EXPECT_EQ(panel.Color(), clBtnFace);
    EXPECT_EQ(panel.MemoHeight(), 58);
    EXPECT_TRUE(panel.Lines().isEmpty());
    // The anchors in effect and the final anchors are two separate values. They start out equal
    // and may differ later, as the popup test below shows.
    EXPECT_EQ(Anchors(&panel), TAnchors(akLeft | akTop));
    EXPECT_EQ(panel.FinalAnchors(), TAnchors(akLeft | akTop));
    EXPECT_FALSE(panel.RadioEnabled());
    EXPECT_FALSE(panel.InPopup());
}

TEST(RadioPanel, ShowsNeitherNameNorBevel)
{
    QWidget host;
    host.resize(200, 110);
    auto *panel = new TRadioPanel(&host);
    // The name is set so that a caption drawn from it would show up as pixels of another colour.
    panel->setObjectName("RTSPanel");
    panel->show();
    const QImage image = Grab(panel);
    ASSERT_EQ(image.size(), QSize(194, 100));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(PixelAt(image, x, y), ToRgb(clBtnFace)) << x << "," << y;
}

TEST(RadioPanel, LinesAreCopiedIntoTheOwnList)
{
    TRadioPanel panel;
    // The address is kept to show that SetLines replaces the contents and not the list object, so
    // a reference taken from Lines() earlier still sees the current text.
    const QStringList *own = &panel.Lines();
    QStringList text{"first", "second"};
    panel.SetLines(text);
    text[0] = "changed";
    EXPECT_EQ(panel.Lines(), QStringList({"first", "second"}));
    EXPECT_EQ(&panel.Lines(), own);
}

TEST(RadioPanel, FinalAnchorsApplyOnlyInAPopup)
{
    QWidget host;
    auto *panel = new TRadioPanel(&host);
    // Outside a popup the value is only stored, and the anchors in effect stay left and top. With
    // InPopup set, the second call changes both.
    panel->SetFinalAnchors(akLeft | akTop | akRight | akBottom);
    EXPECT_EQ(Anchors(panel), TAnchors(akLeft | akTop));
    EXPECT_EQ(panel->FinalAnchors(), TAnchors(akLeft | akTop | akRight | akBottom));

    panel->SetInPopup(true);
    panel->SetFinalAnchors(akLeft | akRight);
    EXPECT_EQ(Anchors(panel), TAnchors(akLeft | akRight));
    EXPECT_EQ(panel->FinalAnchors(), TAnchors(akLeft | akRight));
}

// A radio-enabled panel with three two-pin jumpers, shown so that real mouse
// clicks reach them, plus a three-pin jumper and a derived two-pin jumper that
// the grouping must leave alone.
class RadioGroup : public ::testing::Test
{
protected:
    // Builds the group with radio mode on and real windows on screen. The jumpers stand at x = 10,
    // 50 and 90, so a click in the middle of one does not land on another.
    void SetUp() override
    {
        host.resize(300, 120);
        panel = new TRadioPanel(&host);
        panel->SetRadioEnabled(true);
        panel->show();
        for (int i = 0; i < 3; ++i) {
            jumpers[i] = new TTwoJumper(panel);
            jumpers[i]->move(10 + 40 * i, 10);
        }
        three = new TThreeJumper(panel);
        three->move(10, 40);
        // The three-pin and the derived jumper are given a fitted cap, so grouping that wrongly
        // cleared them would be noticed.
        three->SetJumperState(jsLeft);
        derived = new TDerivedJumper(panel);
        derived->move(60, 40);
        derived->SetClosed(true);
        panel->OnRadioChange = [this](TObject *sender) { changes.push_back(sender); };
        // Records the state at the moment OnClick runs, so a test can tell whether the grouping
        // was done before the handler.
        for (auto *j : jumpers)
            j->OnClick = [this, j](TObject *) { clickStates.push_back(j->Closed()); };
        host.show();
        // If the window never appears, this fatal failure in SetUp makes GoogleTest skip the test
        // body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    std::vector<bool> States() const
    {
        return {jumpers[0]->Closed(), jumpers[1]->Closed(), jumpers[2]->Closed()};
    }

    // The host owns the panel, and the panel owns the jumpers, so the raw pointers below are never
    // deleted by hand.
    QWidget host;
    TRadioPanel *panel = nullptr;
    TTwoJumper *jumpers[3] = {};
    TThreeJumper *three = nullptr;
    TDerivedJumper *derived = nullptr;
    std::vector<TObject *> changes;
    std::vector<bool> clickStates;
};

TEST_F(RadioGroup, ClickMovesTheCapAndReportsTheChange)
{
    // Closing a jumper from code raises no event, so both records are still empty when the first
    // click comes.
    jumpers[1]->SetClosed(true);

    ClickOn(jumpers[0]);
    EXPECT_EQ(States(), std::vector<bool>({true, false, false}));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], jumpers[0]);
    // OnClick runs after the grouping, seeing the final state.
    EXPECT_EQ(clickStates, std::vector<bool>({true}));

    // The closed jumper toggles open, is closed again, and that counts as a change.
    ClickOn(jumpers[0]);
    EXPECT_EQ(States(), std::vector<bool>({true, false, false}));
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], jumpers[0]);

    // Neither the three-pin nor the derived jumper is touched.
    EXPECT_EQ(three->JumperState(), jsLeft);
    EXPECT_TRUE(derived->Closed());
}

// With no other cap fitted there is nothing to take off, so the click closes the jumper and
// OnRadioChange stays silent.
TEST_F(RadioGroup, ClosingTheOnlyCapIsNoChange)
{
    ClickOn(jumpers[2]);
    EXPECT_EQ(States(), std::vector<bool>({false, false, true}));
    EXPECT_TRUE(changes.empty());
}

// Without radio mode, two jumpers may be closed at once, and a click on a closed one really opens
// it. In the enabled group above, the same click leaves it closed.
TEST_F(RadioGroup, DisabledPanelOnlyToggles)
{
    panel->SetRadioEnabled(false);
    jumpers[1]->SetClosed(true);
    ClickOn(jumpers[0]);
    EXPECT_EQ(States(), std::vector<bool>({true, true, false}));
    ClickOn(jumpers[1]);
    EXPECT_EQ(States(), std::vector<bool>({true, false, false}));
    EXPECT_TRUE(changes.empty());
}

// Grouping belongs to clicks. Code may close several jumpers even on an enabled panel, and neither
// OnClick nor OnRadioChange runs.
TEST_F(RadioGroup, WritesFromCodeDoNotGroup)
{
    jumpers[0]->SetClosed(true);
    jumpers[1]->SetClosed(true);
    EXPECT_EQ(States(), std::vector<bool>({true, true, false}));
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(clickStates.empty());
}

TEST(RadioPanel, DerivedPanelDoesNotGroupItsJumpers)
{
    QWidget host;
    auto *panel = new TDerivedPanel(&host);
    // Radio mode is on and b is already closed, so on a plain TRadioPanel the click on a would
    // open b. Only the class of the panel makes the difference.
    panel->SetRadioEnabled(true);
    panel->show();
    auto *a = new TTwoJumper(panel);
    auto *b = new TTwoJumper(panel);
    b->move(40, 0);
    b->SetClosed(true);
    int changes = 0;
    panel->OnRadioChange = [&](TObject *) { ++changes; };
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ClickOn(a);
    EXPECT_TRUE(a->Closed());
    EXPECT_TRUE(b->Closed());
    EXPECT_EQ(changes, 0);
}

TEST(RadioPanel, OnEnterFiresWhenFocusComesInFromOutside)
{
    QWidget window;
    window.resize(300, 200);
    auto *outside = new QPushButton("Close", &window);
    outside->move(210, 10);
    auto *panel = new TRadioPanel(&window);
    panel->show();
    auto *edit = new QLineEdit(panel);
    auto *edit2 = new QLineEdit(panel);
    edit2->move(0, 40);
    int enters = 0, exits = 0;
    panel->OnEnter = [&](TObject *sender) {
        EXPECT_EQ(sender, panel);
        ++enters;
    };
    panel->OnExit = [&](TObject *) { ++exits; };
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // The first focus given to the panel, as its popup does when first shown.
    panel->setFocus();
    // Polls until the count is reached, so the test does not depend on the handler running inside
    // setFocus.
    ASSERT_TRUE(WaitFor([&] { return enters == 1; }));
    // Moves inside the panel are not entries.
    edit->setFocus();
    edit2->setFocus();
    // Delivers pending events first, so an entry wrongly queued by the moves inside would be
    // counted before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(enters, 1);
    outside->setFocus();
    ASSERT_TRUE(WaitFor([&] { return exits == 1; }));
    // The focus returns straight to a child and not to the panel itself, which must count as an
    // entry too.
    edit->setFocus();
    ASSERT_TRUE(WaitFor([&] { return enters == 2; }));
}

TEST(RadioPanel, DesignModeHidesThePanelOnce)
{
    QWidget host;
    host.resize(200, 110);
    auto *panel = new TRadioPanel(&host);
    // Design mode is set before the panel is first shown, so that first showing is the one that
    // ends with the panel hidden.
    SetDesigning(panel, true);
    panel->show();
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_TRUE(WaitFor([&] { return panel->isHidden(); }));

    // Shown again it stays: the hiding happens only once.
    panel->show();
    // Forces the panel to paint twice, and the wait then gives a delayed hide time to happen
    // before visibility is checked.
    Grab(panel);
    panel->repaint();
    QTest::qWait(50);
    EXPECT_TRUE(panel->isVisible());
}

// The counterpart of the test above: the same showing and painting without design mode must leave
// the panel visible, even after the event loop has run for a while.
TEST(RadioPanel, RunTimePanelIsNotHiddenByPainting)
{
    QWidget host;
    host.resize(200, 110);
    auto *panel = new TRadioPanel(&host);
    panel->show();
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    Grab(panel);
    QTest::qWait(50);
    EXPECT_TRUE(panel->isVisible());
}

#include "test_radiopanel.moc"
