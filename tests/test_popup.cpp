// The circle's popup: how it is built, sized, placed and confined, how it is
// pinned, closed and shown again, activation, and the guided tour.
#include "TestUtil.h"
#include "platform/Screen.h"
#include "platform/StdCtrls.h"
#include "setupctrls/Accessibility.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/BoardImage.h"
#include "setupctrls/PopupForm.h"
#include "setupctrls/RadioPanel.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window standing in for the main window: a board image at (20, 30) whose
// circles A and B share a title, and an option panel laid out at (300, 200).
// (380, 20) is an empty place of the window, away from circles and popup.
struct Host
{
    // Must stay the first member: members are initialised in the order of declaration, and those
    // below take the form's client or the board as their parent. The raw pointers are not deleted
    // here, as the widgets belong to their Qt parents.
    std::unique_ptr<TForm> form = std::make_unique<TForm>();
    TBoardImage *board = new TBoardImage(form->Client());
    TBoardHighlight *a = new TBoardHighlight(board);
    TBoardHighlight *b = new TBoardHighlight(board);
    TRadioPanel *panel = new TRadioPanel(form->Client());
    // Counted by the panel's OnEnter, whose lambda holds this, so a Host has to stay where it was
    // constructed.
    int panelEnters = 0;

    // The defaults give a popup client of 246 x 227, the figure several tests build on. A test
    // passes other bounds to move the popup, or a small panel and memo to reach the minimum size.
    explicit Host(QRect panelBounds = {300, 200, 246, 118}, int memoHeight = 58)
    {
        form->SetCaption("Host");
        form->move(0, 0);
        form->SetClientWidth(420);
        form->SetClientHeight(280);
        board->SetCenterOnForm(false);
        board->setGeometry(20, 30, 300, 200);
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(Qt::black);
        board->Picture().SetGraphic(picture);
        a->setGeometry(10, 10, 30, 30);
        b->setGeometry(100, 10, 30, 30);
        // The ampersand marks a shortcut and does not reach the popup's caption, which the tests
        // expect as "Port Termination".
        for (TBoardHighlight *c : {a, b})
            c->SetTitle("&Port Termination");
        panel->setObjectName("TermPanel");
        panel->setGeometry(panelBounds);
        panel->SetMemoHeight(memoHeight);
        panel->SetLines({"line one", "line two"});
        panel->OnEnter = [this](TObject *) { ++panelEnters; };
        // Both circles get the same panel, so whichever is entered, there is one panel to move
        // into a popup.
        a->SetRadioPanel(panel);
        b->SetRadioPanel(panel);
    }
    void Show()
    {
        // Parks the cursor far from the host and the popup before anything is visible, so that no
        // stray enter opens a popup ahead of the test's own step.
        QCursor::setPos(QPoint(790, 590));
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // The circles' images are not ready as soon as the window is exposed, so the tests wait
        // for both before they enter a circle. ASSERT_TRUE needs a void function and returns from
        // Show alone, not from the test that called it.
        ASSERT_TRUE(WaitFor([&] { return a->ImagesBuilt() && b->ImagesBuilt(); }));
    }
    // Null until A has built a popup. When B or another circle builds it, ask that circle instead.
    TPopupForm *Popup() const { return a->Popup(); }
    // Needs an existing popup, since it goes through Popup() unchecked. The result is null if no
    // descendant has both the name and the type T.
    template <typename T = QWidget> T *Child(const char *name) const
    {
        return Popup()->Client()->findChild<T *>(QLatin1String(name));
    }
    // In coordinates of the form's client, as QTest::mouseMove takes them there. For A this is (20
    // + 10 + 14, 30 + 10 + 14) = (44, 54), because the centre of a 30 pixel wide rect rounds down
    // to 14.
    QPoint CircleCentre(TBoardHighlight *c) const
    {
        return c->mapTo(form->Client(), c->rect().center());
    }
    QPoint Outer() const { return {Popup()->Width(), Popup()->Height()}; }
};

// Pretends to have a display of another size for one test.
struct ScreenSize
{
    explicit ScreenSize(QSize size) { Screen::SetSizeOverride(size); }
    // An invalid size ends the override. Being in the destructor, this also runs when a failed
    // ASSERT leaves the test early.
    ~ScreenSize() { Screen::SetSizeOverride(QSize()); }
};

TEST(Popup, BuiltAroundThePanel)
{
    Host host;
    host.Show();
    // Sent straight to the circle, the message needs no pointer movement and has done its work on
    // return, so the popup can be checked without waiting.
    SendMessage(host.a, CM_MOUSEENTER, 0);
    TPopupForm *popup = host.Popup();
    ASSERT_NE(popup, nullptr);
    // The popup belongs to the circle that was entered, yet both circles count as entered because
    // they form one group.
    EXPECT_EQ(host.b->Popup(), nullptr);
    EXPECT_TRUE(host.a->Entered());
    EXPECT_TRUE(host.b->Entered());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->Caption(), QString("Port Termination"));
    EXPECT_EQ(popup->Tag(), 1);
    EXPECT_TRUE(popup->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(popup->BorderStyle(), bsSizeToolWin);
    // The height is the sum of the rows: panel 118, gap 1, memo 58, gap 6, buttons 25, status bar
    // 19, together 227. The width is the panel's.
    EXPECT_EQ(popup->Client()->size(), QSize(246, 227));
    // The opening size is also the lower limit, so the user can enlarge the popup but not squeeze
    // its controls together.
    EXPECT_EQ(popup->minimumSize(), popup->size());
    // Placed where the panel was laid out, the board image not having moved.
    EXPECT_EQ(QPoint(popup->Left(), popup->Top()), QPoint(300, 200));

    EXPECT_EQ(host.panel->parentWidget(), popup->Client());
    // The panel itself moves into the popup, not a copy: its place becomes the client's corner and
    // its size is kept.
    EXPECT_EQ(host.panel->geometry(), QRect(0, 0, 246, 118));
    EXPECT_TRUE(host.panel->isVisible());
    EXPECT_TRUE(host.panel->InPopup());
    EXPECT_EQ(host.Child<QStatusBar>("PopupStatus")->geometry(), QRect(0, 208, 246, 19));
    EXPECT_EQ(popup->PopupStatus, host.Child<QStatusBar>("PopupStatus"));
    EXPECT_EQ(host.Child("PreviousButton")->geometry(), QRect(6, 183, 58, 25));
    // Centred: (246 - 58) / 2 = 94. Its neighbours keep 6 pixels from the sides, which puts Done
    // at 246 - 64 = 182.
    EXPECT_EQ(host.Child("NextButton")->geometry(), QRect(94, 183, 58, 25));
    EXPECT_EQ(host.Child("DoneButton")->geometry(), QRect(182, 183, 58, 25));
    EXPECT_EQ(host.Child<TButton>("DoneButton")->text(), QString("Done"));
    auto *memo = host.Child<TMemo>("StatusMemo");
    EXPECT_EQ(memo->geometry(), QRect(6, 119, 234, 58));
    EXPECT_EQ(memo->Lines(), (QStringList{"line one", "line two"}));
    EXPECT_TRUE(memo->isReadOnly());

    // The panel gets the focus, which runs its OnEnter.
    ASSERT_TRUE(WaitFor([&] {
        // The focus may arrive later, may be nowhere yet, or may land on a control inside the
        // panel, so all of these are allowed for.
        QWidget *f = QApplication::focusWidget();
        return f && (f == host.panel || host.panel->isAncestorOf(f));
    }));
    EXPECT_EQ(host.panelEnters, 1);

    // Enlarged by the user, the children follow their anchors.
    popup->resize(popup->width() + 40, popup->height() + 30);
    ASSERT_TRUE(WaitFor([&] { return popup->Client()->width() == 286; }));
    // The client is now 286 x 257. The status bar stays at the bottom, 257 - 19 = 238, and widens.
    // The buttons go down by 30, Done also right by 40, and the memo takes up both gains, 234 + 40
    // and 58 + 30.
    EXPECT_EQ(host.Child("PopupStatus")->geometry(), QRect(0, 238, 286, 19));
    EXPECT_EQ(host.Child("DoneButton")->geometry(), QRect(222, 213, 58, 25));
    EXPECT_EQ(host.Child("PreviousButton")->geometry(), QRect(6, 213, 58, 25));
    EXPECT_EQ(memo->geometry(), QRect(6, 119, 274, 88));
    EXPECT_EQ(host.panel->geometry(), QRect(0, 0, 246, 118));
}

// A note goes in through one call: shown in the status bar, carried by the
// control that raised it alone, and a notification for a screen reader. The
// status bar is the popup's own: a program can read it but not replace it.
TEST(Popup, ShowNoteTellsTheStatusBarAndTheControlThatRaisedIt)
{
    Host host;
    auto *list = new TComboBox(host.panel);
    auto *edit = new TEdit(host.panel);
    host.Show();
    SendMessage(host.a, CM_MOUSEENTER, 0);
    TPopupForm *popup = host.Popup();
    ASSERT_NE(popup, nullptr);
    QStatusBar *status = popup->StatusBar();
    ASSERT_NE(status, nullptr);
    QLabel *slot = status->findChild<QLabel *>();

    // setProperty returns false for a property that cannot be written, and the next line shows
    // that the old value is still there.
    EXPECT_FALSE(popup->setProperty("PopupStatus", QVariant::fromValue<QStatusBar *>(nullptr)));
    EXPECT_EQ(popup->property("PopupStatus").value<QStatusBar *>(), status);
    // The notes below must still reach the status bar, so the popup may not depend on this public
    // field.
    popup->PopupStatus = nullptr; // a program built against 1.0 may write it

    popup->ShowNote("IRQ4 is used by a serial port", list);
    EXPECT_EQ(slot->text(), QString("IRQ4 is used by a serial port"));
    EXPECT_EQ(SetupAccessibility::Note(list), slot->text());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(slot)->role(), QAccessible::Notification);

    popup->ShowNote("200-207 is the classic game port range", edit);
    EXPECT_EQ(SetupAccessibility::Note(edit), QString("200-207 is the classic game port range"));
    EXPECT_EQ(SetupAccessibility::Note(list), QString()) << "only the latest cause keeps a note";

    // An empty text with no control is the way to clear a note: the slot and the last control both
    // lose it.
    popup->ShowNote(QString(), nullptr);
    EXPECT_EQ(slot->text(), QString());
    EXPECT_EQ(SetupAccessibility::Note(edit), QString());
}

TEST(Popup, FollowsTheBoardImageMovedSinceItsFirstPaint)
{
    Host host;
    host.Show();
    // Has to come after Show, so that the board already has a first position to be measured
    // against. The shift of (40, 25) carries the popup from (300, 200) to (340, 225).
    host.board->move(60, 55);
    SendMessage(host.a, CM_MOUSEENTER, 0);
    ASSERT_NE(host.Popup(), nullptr);
    EXPECT_EQ(QPoint(host.Popup()->Left(), host.Popup()->Top()), QPoint(340, 225));
}

TEST(Popup, WithoutPanelLiesBelowTheBoardImage)
{
    Host host;
    auto *solo = new TBoardHighlight(host.board);
    solo->setGeometry(200, 100, 30, 30);
    solo->SetTitle("Solo");
    host.Show();
    host.board->move(25, 40);
    SendMessage(solo, CM_MOUSEENTER, 0);
    TPopupForm *popup = solo->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(QPoint(popup->Width(), popup->Height()), QPoint(194, 141));
    // Without a panel there is no laid out place to open at, so the popup takes the board's left
    // edge and lies 38 pixels below its bottom: 40 + 200 + 38 = 278.
    EXPECT_EQ(QPoint(popup->Left(), popup->Top()), QPoint(25, 40 + 200 + 38));
    const int cw = popup->Client()->width(), ch = popup->Client()->height();
    auto *memo = popup->Client()->findChild<TMemo *>("StatusMemo");
    EXPECT_EQ(memo->geometry(), QRect(6, ch - 50 - 58, cw - 12, 58));
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    auto *done = popup->Client()->findChild<QWidget *>("DoneButton");
    EXPECT_EQ(done->geometry(), QRect(cw - 64, ch - 44, 58, 25));
    // With no panel to receive the focus, it goes to Done.
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == done; }));
}

TEST(Popup, TinyPanelOpensAtTheMinimumSize)
{
    Host host({300, 200, 50, 20}, 10);
    host.Show();
    SendMessage(host.a, CM_MOUSEENTER, 0);
    TPopupForm *popup = host.Popup();
    ASSERT_NE(popup, nullptr);
    // The rows alone would need 20 + 1 + 10 + 6 + 25 + 19 = 81 pixels of height and 50 of width,
    // less than the minimum, which therefore wins. The controls are then laid out from the bottom:
    // with a height of 122 the buttons start at 78 and the memo at 62.
    EXPECT_EQ(host.Outer(), QPoint(194, 122));
    const int cw = popup->Client()->width(), ch = popup->Client()->height();
    EXPECT_EQ(QSize(cw, ch), popup->size());
    EXPECT_EQ(host.Child("PopupStatus")->geometry(), QRect(0, ch - 19, cw, 19));
    EXPECT_EQ(host.Child("DoneButton")->geometry(), QRect(cw - 64, ch - 44, 58, 25));
    EXPECT_EQ(host.Child("NextButton")->geometry(), QRect((cw - 58) / 2, ch - 44, 58, 25));
    EXPECT_EQ(host.Child("StatusMemo")->geometry(), QRect(6, ch - 60, cw - 12, 10));
    EXPECT_EQ(host.panel->geometry(), QRect(0, 0, 50, 20));
    EXPECT_EQ(popup->minimumSize(), popup->size());
}

struct ConfineCase
{
    const char *name;
    // Where the panel is laid out in the host. The popup aims for the same point, as the host is
    // at the origin and the board does not move.
    QPoint panelAt;
    QPoint expected;
};

class PopupConfined : public ::testing::TestWithParam<ConfineCase>
{
};

TEST_P(PopupConfined, ToTheScreen)
{
    const ConfineCase &c = GetParam();
    // Declared before the host, so the small screen is in force when the popup is placed and
    // outlasts the host.
    ScreenSize screen({400, 300});
    Host host({c.panelAt, QSize(246, 118)});
    host.Show();
    SendMessage(host.a, CM_MOUSEENTER, 0);
    ASSERT_NE(host.Popup(), nullptr);
    EXPECT_EQ(QPoint(host.Popup()->Left(), host.Popup()->Top()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PopupConfined,
                         ::testing::Values(
                             // Outer size 246 x 227 plus the frame the platform reports.
                             ConfineCase{"PastRightAndBottom", {300, 200}, {400 - 250, 300 - 231}},
                             ConfineCase{"NegativeLeftAndTop", {-40, -10}, {0, 0}},
                             ConfineCase{"Inside", {100, 50}, {100, 50}},
                             ConfineCase{"TouchingRightEdge", {150, 69}, {150, 69}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Popup, ShownAgainUnpinnedWhereTheUserLeftIt)
{
    Host host;
    host.Show();
    SendMessage(host.a, CM_MOUSEENTER, 0);
    TPopupForm *popup = host.Popup();
    ASSERT_NE(popup, nullptr);
    host.a->PinPopup();
    ASSERT_TRUE(host.a->Pinned());
    // Done hides the popup without destroying it, which is why the same pointer is used from here
    // on. It closes even a pinned popup.
    QTest::mouseClick(host.Child("DoneButton"), Qt::LeftButton);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(host.a->Entered());
    EXPECT_FALSE(host.b->Entered());
    popup->move(420, 110);
    popup->resize(300, 260);

    // Entering B, which owns no popup, shows A's through the relay.
    SendMessage(host.b, CM_MOUSEENTER, 0);
    EXPECT_EQ(host.b->Popup(), nullptr);
    EXPECT_EQ(host.a->Popup(), popup);
    EXPECT_TRUE(popup->isVisible());
    // A pin lasts for one showing, while position, size and the panel inside are kept for the
    // next.
    EXPECT_FALSE(host.a->Pinned());
    EXPECT_EQ(popup->pos(), QPoint(420, 110));
    EXPECT_EQ(popup->size(), QSize(300, 260));
    EXPECT_EQ(host.panel->parentWidget(), popup->Client());

    // The close box works as Done does.
    popup->close();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(host.a->Entered());
    EXPECT_FALSE(host.b->Entered());
}

TEST(Popup, DeclinesWhileAFormWithItsCaptionAndTagExists)
{
    for (int tag : {1, 0}) {
        Host host;
        // Not shown at any time: its existence is enough to be found. With tag 1 it matches the
        // popup's caption and tag, so none is built. With tag 0 the caption alone does not match
        // and the popup appears.
        TForm other;
        other.SetCaption("Port Termination");
        other.SetTag(tag);
        host.Show();
        SendMessage(host.a, CM_MOUSEENTER, 0);
        EXPECT_EQ(host.a->Popup() != nullptr, tag == 0) << tag;
        // Declining concerns the popup alone: the circle still counts as entered.
        EXPECT_TRUE(host.a->Entered());
    }
}

TEST(Popup, LeavingTheCircleElsewhereClosesAndDarkens)
{
    Host host;
    host.Show();
    // Real pointer movement is used here, since the leave that should close the popup comes from
    // the mouse going elsewhere.
    QTest::mouseMove(host.form->Client(), host.CircleCentre(host.a));
    ASSERT_TRUE(WaitFor([&] { return host.Popup() && host.Popup()->isVisible(); }));
    EXPECT_TRUE(host.b->Entered());
    QTest::mouseMove(host.form->Client(), QPoint(380, 20));
    ASSERT_TRUE(WaitFor([&] { return !host.Popup()->isVisible(); }));
    EXPECT_FALSE(host.a->Entered());
    EXPECT_FALSE(host.b->Entered());
    EXPECT_FALSE(host.a->Pinned());
}

TEST(Popup, ClickOnTheCirclePinsIt)
{
    Host host;
    host.Show();
    QTest::mouseMove(host.form->Client(), host.CircleCentre(host.a));
    ASSERT_TRUE(WaitFor([&] { return host.Popup() && host.Popup()->isVisible(); }));
    // QTest delivers a widget's clicks to that widget, not to what lies under it.
    QTest::mouseClick(host.a, Qt::LeftButton, {}, host.a->rect().center());
    EXPECT_TRUE(host.a->Pinned());
    QTest::mouseMove(host.form->Client(), QPoint(380, 20));
    // Nothing is expected to happen, so there is no condition to wait for. The short wait lets a
    // leave be handled that could wrongly close the popup.
    QTest::qWait(20);
    EXPECT_TRUE(host.Popup()->isVisible());
    EXPECT_TRUE(host.a->Entered());
    EXPECT_TRUE(host.b->Entered());
}

TEST(Popup, SlidingIntoThePopupPinsItUntilTheMouseLeavesIt)
{
    // The offscreen platform has no stacking order: the popup must not overlap
    // the host for the cursor to be seen over it.
    Host host({450, 300, 246, 118});
    host.Show();
    QTest::mouseMove(host.form->Client(), host.CircleCentre(host.a));
    ASSERT_TRUE(WaitFor([&] { return host.Popup() && host.Popup()->isVisible(); }));
    TPopupForm *popup = host.Popup();
    QCursor::setPos(popup->frameGeometry().center());
    ASSERT_TRUE(WaitFor([&] { return host.a->Pinned(); }));
    // This pin is a temporary one, tied to the mouse staying inside the popup. Closing resets the
    // flag.
    EXPECT_TRUE(popup->CloseOnLeave());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(host.b->Entered());
    // Over the popup's own controls it stays; out of its window it closes.
    QCursor::setPos(host.Child("DoneButton")->mapToGlobal(QPoint(5, 5)));
    QTest::qWait(20);
    EXPECT_TRUE(popup->isVisible());
    QCursor::setPos(QPoint(790, 590));
    ASSERT_TRUE(WaitFor([&] { return !popup->isVisible(); }));
    EXPECT_FALSE(popup->CloseOnLeave());
    EXPECT_FALSE(host.a->Entered());
    EXPECT_FALSE(host.b->Entered());
}

// Opening a list from the keyboard while the mouse still rests on the circle:
// the drop-down takes the pointer, the circle hears a leave, and the popup the
// user works in stays, pinned, with its list open and holding the keyboard.
TEST(Popup, ADropDownOpenedFromThePopupKeepsItOpen)
{
    Host host;
    auto *list = new TComboBox(host.panel);
    list->SetItems({"one", "two", "three"});
    list->setGeometry(10, 10, 100, 21);
    host.Show();
    QTest::mouseMove(host.form->Client(), host.CircleCentre(host.a));
    // The popup must be the active window first, or setFocus below would not make the list the
    // application's focus widget.
    ASSERT_TRUE(WaitFor([&] { return host.Popup() && host.Popup()->isActiveWindow(); }));
    TPopupForm *popup = host.Popup();
    // Confirms the starting state, so that the pin found later can be put down to the drop-down.
    ASSERT_FALSE(host.a->Pinned());
    list->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), list);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QApplication::processEvents();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(host.a->Pinned());
    EXPECT_TRUE(host.b->Entered());
    ASSERT_TRUE(list->view()->isVisible());
    ASSERT_EQ(QApplication::activePopupWidget(), list->view()->window());

    // The key goes to the open list, which holds the keyboard. It closes that list and must not
    // close the popup beneath it.
    QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(list->view()->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(popup->isVisible());
}

TEST(Popup, ActivationGivesTheGroupTheFullLook)
{
    Host host;
    int activations = 0;
    host.panel->OnActivate = [&](TObject *) { ++activations; };
    host.Show();
    SendMessage(host.a, CM_MOUSEENTER, 0);
    ASSERT_TRUE(WaitFor([&] { return host.a->PopupActive() && host.b->PopupActive(); }));
    // The number of activations is left open, as the window system may report more than one.
    EXPECT_GT(activations, 0);
    // Measured on B, which does not own the popup, to show that the look reaches the whole group.
    // The board picture is black, so the colour comes from the highlight: 41 while the popup is
    // active, 31 once the host takes over.
    EXPECT_EQ(PixelAt(Grab(host.b), 15, 15), (Rgb{41, 41, 0}));
    host.form->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return !host.a->PopupActive() && !host.b->PopupActive(); }));
    EXPECT_EQ(PixelAt(Grab(host.b), 15, 15), (Rgb{31, 31, 0}));
}

TEST(Popup, GuidedTourOpensFirstsPopupPinned)
{
    Host host;
    host.Show();
    // With no first circle set, the message is answered with 0 and opens nothing.
    EXPECT_EQ(SendMessage(host.board, WM_STARTTOUR), 0);
    EXPECT_EQ(host.Popup(), nullptr);
    EXPECT_FALSE(host.a->Entered());

    host.board->SetFirst(host.b);
    EXPECT_EQ(SendMessage(host.board, WM_STARTTOUR), 0);
    // B declines nothing: no popup exists yet, so B builds it itself.
    TPopupForm *popup = host.b->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    // No mouse rests on the circle during a tour, so the popup is pinned from the start.
    EXPECT_TRUE(host.b->Pinned());
    EXPECT_TRUE(host.a->Entered());
    EXPECT_TRUE(host.b->Entered());
}

} // namespace
