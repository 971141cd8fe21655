// Popups where the window system keeps window places, the cursor's place and
// activation to itself (Wayland): the panel still hears the focus enter, and a
// popup opened by hovering stays until it is closed or another circle is entered.
#include "TestUtil.h"
#include "platform/Messages.h"
#include "platform/Screen.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/BoardImage.h"
#include "setupctrls/PopupForm.h"
#include "setupctrls/RadioPanel.h"

#include <QCursor>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A board image with two groups of two circles each, A/B ("&Bias") and C/D
// ("&Echo"), each group with its panel; (380, 20) is an empty place.
struct Board
{
    std::unique_ptr<TForm> form = std::make_unique<TForm>();
    TBoardImage *board = new TBoardImage(form->Client());
    TBoardHighlight *a = new TBoardHighlight(board);
    TBoardHighlight *b = new TBoardHighlight(board);
    TBoardHighlight *c = new TBoardHighlight(board);
    TBoardHighlight *d = new TBoardHighlight(board);
    TRadioPanel *bias = new TRadioPanel(form->Client());
    TRadioPanel *echo = new TRadioPanel(form->Client());
    int biasEnters = 0;

    explicit Board(bool windowSystemDecides)
    {
        Screen::SetWindowSystemDecidesOverride(windowSystemDecides);
        form->SetCaption("Board");
        form->move(0, 0);
        form->SetClientWidth(420);
        form->SetClientHeight(280);
        board->SetCenterOnForm(false);
        board->setGeometry(20, 30, 300, 200);
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(Qt::black);
        board->Picture().SetGraphic(picture);
        const QRect places[] = {
            {10, 10, 30, 30}, {100, 10, 30, 30}, {10, 100, 30, 30}, {100, 100, 30, 30}};
        TBoardHighlight *circles[] = {a, b, c, d};
        for (int i = 0; i < 4; ++i) {
            circles[i]->setGeometry(places[i]);
            circles[i]->SetTitle(i < 2 ? "&Bias" : "&Echo");
            circles[i]->SetRadioPanel(i < 2 ? bias : echo);
        }
        // Laid out away from the board, so the popups never cover a circle.
        bias->setGeometry(450, 300, 246, 118);
        echo->setGeometry(450, 500, 246, 118);
        bias->OnEnter = [this](TObject *) { ++biasEnters; };
        QCursor::setPos(QPoint(790, 590));
        form->Show();
    }
    ~Board() { Screen::SetWindowSystemDecidesOverride(std::nullopt); }

    void Shown()
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(WaitFor([&] { return a->ImagesBuilt() && d->ImagesBuilt(); }));
    }
    void MoveTo(QPoint place) { QTest::mouseMove(form->Client(), place); }
    void Over(TBoardHighlight *circle)
    {
        MoveTo(circle->mapTo(form->Client(), circle->rect().center()));
    }
};

TEST(UnplacedWindows, PanelHearsTheFocusEnterBeforeAnyActivation)
{
    Board host(true);
    host.Shown();
    // Sent straight to the circle: nothing of the event loop, where an
    // activation would come from, runs before the count is read.
    SendMessage(host.a, CM_MOUSEENTER, 0, 0);
    ASSERT_TRUE(host.a->Popup() && host.a->Popup()->isVisible());
    EXPECT_EQ(host.biasEnters, 1);
}

TEST(UnplacedWindows, WhereActivationIsTheProgramsTheEnterWaitsForIt)
{
    Board host(false);
    host.Shown();
    SendMessage(host.a, CM_MOUSEENTER, 0, 0);
    ASSERT_TRUE(host.a->Popup() && host.a->Popup()->isVisible());
    EXPECT_EQ(host.biasEnters, 0);
    ASSERT_TRUE(WaitFor([&] { return host.biasEnters == 1; }));
}

TEST(UnplacedWindows, HoverPopupStaysUntilAnotherCircleIsEntered)
{
    Board host(true);
    host.Shown();
    host.Over(host.a);
    ASSERT_TRUE(WaitFor([&] { return host.a->Popup() && host.a->Popup()->isVisible(); }));
    TPopupForm *popup = host.a->Popup();
    host.MoveTo(QPoint(380, 20));
    QTest::qWait(20);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(host.a->Pinned());
    EXPECT_FALSE(popup->CloseOnLeave());
    EXPECT_TRUE(host.b->Entered());
    // Its own group's other circle keeps it open.
    host.Over(host.b);
    QTest::qWait(20);
    EXPECT_TRUE(popup->isVisible());
    host.MoveTo(QPoint(380, 20));
    host.Over(host.c);
    ASSERT_TRUE(WaitFor([&] { return !popup->isVisible(); }));
    EXPECT_FALSE(host.a->Entered());
    EXPECT_FALSE(host.b->Entered());
    ASSERT_TRUE(host.c->Popup());
    EXPECT_TRUE(host.c->Popup()->isVisible());
}

TEST(UnplacedWindows, PinnedPopupStaysWhenAnotherCircleIsEntered)
{
    Board host(true);
    host.Shown();
    host.Over(host.a);
    ASSERT_TRUE(WaitFor([&] { return host.a->Popup() && host.a->Popup()->isVisible(); }));
    QTest::mouseClick(host.a, Qt::LeftButton, {}, host.a->rect().center());
    ASSERT_TRUE(host.a->Pinned());
    host.MoveTo(QPoint(380, 20));
    host.Over(host.c);
    ASSERT_TRUE(WaitFor([&] { return host.c->Popup() && host.c->Popup()->isVisible(); }));
    EXPECT_TRUE(host.a->Popup()->isVisible());
    EXPECT_TRUE(host.a->Entered());
}

} // namespace
