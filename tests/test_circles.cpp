// The fourteen circles of the real main window: their places, their menu, and
// how they light and open their popups.
#include "TestUtil.h"
#include "app/form/template.h"
#include "platform/Menus.h"
#include "setupctrls/BoardHighlight_p.h"

#include <QCursor>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One expected circle: its object name, its box in BoardImage1's coordinates, its title with the &
// of the access key, and the name of its option panel. Both circles of a pair name the same panel.
struct CircleRow
{
    const char *name;
    QRect bounds;
    const char *title;
    const char *panel;
};

// Row i is compared with the i-th circle child of BoardImage1, so the order matters. It is also
// the paint order: TermA (x 464 to 487, y 111 to 128) comes after CommProtA (x 451 to 487, y 120
// to 162) and so lies on top where they share 24 by 9 pixels.
const CircleRow kCircles[] = {
    {"CommProtA", {451, 120, 37, 43}, "&Communication Protocol", "ComProtPanel"},
    {"ComProtB", {460, 236, 31, 44}, "&Communication Protocol", "ComProtPanel"},
    {"RTSA", {280, 42, 19, 17}, "Auto &RTS", "RTSPanel"},
    {"RTSB", {257, 175, 19, 17}, "Auto &RTS", "RTSPanel"},
    {"EchoA", {280, 30, 19, 11}, "&Echo", "EchoPanel"},
    {"EchoB", {257, 163, 19, 11}, "&Echo", "EchoPanel"},
    {"Bias1", {415, 146, 21, 17}, "&Bias", "BiasPanel"},
    {"Bias2", {417, 252, 21, 23}, "&Bias", "BiasPanel"},
    {"TermA", {464, 111, 24, 18}, "&Port Termination", "TermPanel"},
    {"TermB", {474, 226, 17, 9}, "&Port Termination", "TermPanel"},
    {"IRQA", {117, 285, 44, 29}, "&IRQ Level", "IRQPanel"},
    {"IRQB", {283, 296, 49, 30}, "&IRQ Level", "IRQPanel"},
    {"BaseB", {62, 244, 30, 63}, "Base &Address", "BasePanel"},
    {"BaseA", {62, 145, 30, 63}, "Base &Address", "BasePanel"},
};

class Circles : public ::testing::Test
{
protected:
    // Parks the pointer in the screen's corner so that no circle starts out entered, then waits
    // until BaseA, the last circle in the list, has its images. Tests that read the looks or
    // expect an exact set of lit circles depend on this.
    void SetUp() override
    {
        QCursor::setPos(QPoint(0, 0));
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_TRUE(WaitFor([&] { return form.BaseA->ImagesBuilt(); }));
    }
    // Qt keeps children in the order they were added and paints later siblings over earlier ones,
    // so this list gives both the layout order and the stacking order.
    QList<TBoardHighlight *> All() const
    {
        QList<TBoardHighlight *> circles;
        for (QObject *o : form.BoardImage1->children())
            if (auto *c = qobject_cast<TBoardHighlight *>(o))
                circles << c;
        return circles;
    }
    // Sorted by name so that expected lists need not follow the child order. The comparison is
    // case-sensitive: ComProtB comes before CommProtA because 'P' sorts before 'm'.
    QStringList Lit() const
    {
        QStringList names;
        for (TBoardHighlight *c : All())
            if (c->Entered())
                names << c->objectName();
        names.sort();
        return names;
    }
    TMainForm form;
};

TEST_F(Circles, FourteenInTheLayoutOrderWithTheirPanels)
{
    const QList<TBoardHighlight *> circles = All();
    ASSERT_EQ(circles.size(), 14);
    for (int i = 0; i < 14; ++i) {
        const CircleRow &row = kCircles[i];
        TBoardHighlight *c = circles[i];
        EXPECT_EQ(c->objectName(), QString(row.name));
        EXPECT_EQ(c->geometry(), row.bounds) << row.name;
        EXPECT_EQ(c->Title(), QString(row.title)) << row.name;
        EXPECT_EQ(c->HighlightType(), htSettings) << row.name;
        EXPECT_TRUE(c->CreatePopup()) << row.name;
        EXPECT_EQ(c->RadioPanel(), FindComponent(&form, row.panel)) << row.name;
        // The comparison above would also pass with null on both sides, so the panel is checked to
        // exist.
        EXPECT_NE(c->RadioPanel(), nullptr) << row.name;
    }
}

TEST_F(Circles, EachLookIsBuiltOverThePictureAndTheRingsPaintedBefore)
{
    // TermA lies over CommProtA: its looks must keep CommProtA's ring.
    QImage soFar = QImage(":/card.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(soFar.isNull());
    // Circle boxes are in BoardImage1's coordinates and soFar in the picture's own, so each box is
    // shifted back by the picture's corner before cropping.
    const QPoint origin = form.BoardImage1->PictureRect().topLeft();
    for (TBoardHighlight *c : All()) {
        const QRect box = c->geometry().translated(-origin);
        // All three looks start from the same crop, copied before any ring is drawn. Only the idle
        // look is written back into soFar below, since the circles underneath show their idle ring
        // while nothing is entered.
        QImage idle = soFar.copy(box), lit = idle.copy(), full = idle.copy();
        ModelRing(idle, {255, 255, 0}, 0.5f, false);
        ModelRing(lit, {255, 255, 0}, 0.75f, false);
        ModelRing(full, {255, 255, 0}, 1.0f, true);
        const std::string name = c->objectName().toStdString();
        EXPECT_EQ(DifferingPixels(IdleImage(*c), idle), 0) << name;
        EXPECT_EQ(DifferingPixels(LitImage(*c), lit), 0) << name;
        EXPECT_EQ(DifferingPixels(FullImage(*c), full), 0) << name;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x)
                soFar.setPixel(box.x() + x, box.y() + y, idle.pixel(x, y));
    }
    // And the window shows CommProtA's ring whole where TermA's box covers it.
    const QImage shown = Grab(form.BoardImage1);
    const QRect overlap = form.CommProtA->geometry() & form.TermA->geometry();
    ASSERT_FALSE(overlap.isEmpty());
    int differing = 0;
    for (int y = overlap.top(); y <= overlap.bottom(); ++y)
        for (int x = overlap.left(); x <= overlap.right(); ++x)
            differing +=
                (shown.pixel(x, y) & 0xFFFFFF) != (soFar.pixel(QPoint(x, y) - origin) & 0xFFFFFF);
    EXPECT_EQ(differing, 0);
}

TEST_F(Circles, MenuListsTheOptionsAfterTheFirstPaint)
{
    TMainMenu *menu = form.MainMenu1;
    QStringList bar;
    for (int i = 0; i < menu->Count(); ++i)
        bar << menu->Items(i)->Caption();
    EXPECT_EQ(bar, (QStringList{"&File", "&Settings", "&Help"}));
    TMenuItem *settings = menu->Items(1);
    EXPECT_EQ(settings->Name(), QString("Settings1"));
    QStringList items;
    for (int i = 0; i < settings->Count(); ++i)
        items << settings->Items(i)->Caption() + "=" + settings->Items(i)->Name();
    EXPECT_EQ(items,
              (QStringList{"&Communication Protocol=CommunicationProtocol1", "Auto &RTS=AutoRTS1",
                           "&Echo=Echo1", "&Bias=Bias3", "&Port Termination=PortTermination1",
                           "&IRQ Level=IRQLevel1", "Base &Address=BaseAddress1"}));
}

TEST_F(Circles, MouseLightsOnePairAndOpensItsPanel)
{
    QTest::mouseMove(form.RTSA, form.RTSA->rect().center());
    ASSERT_TRUE(WaitFor([&] { return form.RTSA->Entered(); }));
    // Entering one circle lights its partner too, yet only the entered one gets a popup. The
    // popup's caption is the title without its &, and the shared panel moves into that popup's
    // client area.
    EXPECT_EQ(Lit(), (QStringList{"RTSA", "RTSB"}));
    ASSERT_NE(form.RTSA->Popup(), nullptr);
    EXPECT_EQ(form.RTSB->Popup(), nullptr);
    EXPECT_EQ(form.RTSA->Popup()->Caption(), QString("Auto RTS"));
    EXPECT_EQ(form.RTSPanel->parentWidget(), form.RTSA->Popup()->Client());

    // Onto BaseA: the RTS popup closes and the base-address pair lights.
    QTest::mouseMove(form.BaseA, form.BaseA->rect().center());
    ASSERT_TRUE(WaitFor([&] { return form.BaseA->Entered(); }));
    EXPECT_EQ(Lit(), (QStringList{"BaseA", "BaseB"}));
    EXPECT_FALSE(form.RTSA->Popup()->isVisible());

    // The circles move with the picture when the window changes size.
    form.setWindowState(Qt::WindowNoState);
    form.resize(700, 560);
    QTest::qWait(20);
    form.BoardImage1->repaint();
    // These boxes are relative to BoardImage1, so after the resize they must still equal the rows
    // in kCircles.
    EXPECT_EQ(form.BaseA->geometry(), QRect(62, 145, 30, 63));
    EXPECT_EQ(form.BaseB->geometry(), QRect(62, 244, 30, 63));
}

TEST_F(Circles, GuidedTourStartsAtTheCommunicationProtocol)
{
    SendMessage(form.BoardImage1, WM_STARTTOUR);
    // No wait follows the message, so the popup must be open and pinned by the time SendMessage
    // returns.
    ASSERT_NE(form.CommProtA->Popup(), nullptr);
    EXPECT_TRUE(form.CommProtA->Popup()->isVisible());
    EXPECT_TRUE(form.CommProtA->Pinned());
    EXPECT_EQ(Lit(), (QStringList{"ComProtB", "CommProtA"}));
    EXPECT_TRUE(form.MainMenu1->Items(1)->Items(0)->Checked());
}

} // namespace
