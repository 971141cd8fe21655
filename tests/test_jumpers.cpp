// The drawn jumper headers: pictures at the worked measures, the four turns,
// the size exchange after a turn across axes, property writes and clicks.
#include "TestUtil.h"
#include "setupctrls/DrawnControls_p.h"
#include "setupctrls/Jumpers.h"
#include "setupctrls/RadioPanel.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Adds nothing but a class of its own, so a test can tell "is a TRadioPanel" from "is exactly a
// TRadioPanel". Q_OBJECT in a .cpp file is why the .moc file is included further down.
class TDerivedPanel : public TRadioPanel
{
    Q_OBJECT
public:
    using TRadioPanel::TRadioPanel;
};

const Rgb White = ToRgb(clWhite), Black = ToRgb(clBlack), Grey = ToRgb(clGray),
          Yellow = ToRgb(clYellow), Maroon = ToRgb(clMaroon);

// A white radio panel holding the control under test, shown.
struct Stage
{
    // Held by value, so the panel and the controls placed on it go when the stage does. Tests that
    // only grab pictures never call Show().
    QWidget host;
    TRadioPanel *panel;
    Stage()
    {
        host.resize(200, 200);
        panel = new TRadioPanel(&host);
        panel->SetColor(clWhite);
        panel->show();
    }
    // Controls have to be on the panel before this call to appear together with the host. A failed
    // ASSERT here leaves only this function, not the test that called it.
    void Show()
    {
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
};

// Counts the paints a control receives.
struct PaintCounter : QObject
{
    int paints = 0;
    // Returning false lets the event go on to the control, so counting does not change how it
    // paints.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct PixelCase
{
    int x, y;
    Rgb colour;
};

// Uses EXPECT, so one run reports every wrong point with its coordinates instead of stopping at
// the first.
void ExpectPixels(const QImage &image, std::initializer_list<PixelCase> cases)
{
    for (const auto &c : cases)
        EXPECT_EQ(PixelAt(image, c.x, c.y), c.colour) << "at " << c.x << "," << c.y;
}

void ClickOn(QWidget *w)
{
    // Presses and releases at the centre, worked out from the current size: a 43 x 18 header is
    // clicked at (21, 9).
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

} // namespace

TEST(TwoJumper, Defaults)
{
    TTwoJumper j;
    EXPECT_EQ(j.size(), QSize(34, 18));
    EXPECT_FALSE(j.Closed());
    EXPECT_EQ(j.BaseColor(), clGray);
    EXPECT_EQ(j.PinColor(), clYellow);
    EXPECT_EQ(j.JumperColor(), clMaroon);
    EXPECT_EQ(j.Orientation(), otUp);
    EXPECT_EQ(j.BorderStyle(), bsSingle);
    // The flag matters beyond this check: turning a header across axes exchanges its width and
    // height only once it has been painted.
    EXPECT_FALSE(j.Painted());
    TThreeJumper t;
    EXPECT_EQ(t.size(), QSize(43, 18));
    EXPECT_EQ(t.JumperState(), jsOpen);
    EXPECT_TRUE(t.AllowOpen());
    EXPECT_EQ(t.Orientation(), otUp);
    EXPECT_EQ(t.BorderStyle(), bsSingle);
}

TEST(TwoJumper, OpenPictureOnAWhitePanel)
{
    Stage s;
    auto *j = new TTwoJumper(s.panel);
    const QImage img = Grab(j);
    ASSERT_EQ(img.size(), QSize(34, 18));
    // Rectangles in these tests leave out their right and bottom edges. The block (1, 1, 33, 17)
    // covers x 1 to 32 and y 1 to 16, and the pin (8, 6, 14, 12) covers x 8 to 13, so x 7 and 14
    // are already grey.
    ExpectPixels(img,
                 {
                     // one-pixel margin of background; the rounded corner leaves (1,1) out
                     {0, 9, White},
                     {33, 9, White},
                     {16, 0, White},
                     {16, 17, White},
                     {1, 1, White},
                     // black outline of the block (1, 1, 33, 17)
                     {1, 9, Black},
                     {32, 9, Black},
                     {16, 1, Black},
                     {16, 16, Black},
                     {2, 9, Grey},
                     {16, 9, Grey},
                     // pins (8, 6, 14, 12) and (20, 6, 26, 12): radius 3 around (11, 9) and (23, 9)
                     {11, 9, Yellow},
                     {8, 9, Yellow},
                     {13, 9, Yellow},
                     {11, 6, Yellow},
                     {11, 11, Yellow},
                     {7, 9, Grey},
                     {14, 9, Grey},
                     {11, 5, Grey},
                     {11, 12, Grey},
                     {23, 9, Yellow},
                     {20, 9, Yellow},
                     {25, 9, Yellow},
                     {19, 9, Grey},
                     {26, 9, Grey},
                 });
    // What the control shows is its oriented picture pixel for pixel, with nothing scaled or
    // added.
    EXPECT_EQ(img, OrientedBitmap(*j));
}

TEST(TwoJumper, ClosedPictureAndBorderStyles)
{
    Stage s;
    auto *j = new TTwoJumper(s.panel);
    j->SetClosed(true);
    // The cap fills the whole 34 x 18 control, corners included, so neither margin nor block can
    // be seen. The pins keep their place and stay visible on top of it.
    ExpectPixels(Grab(j), {{0, 0, Black},
                           {33, 17, Black},
                           {0, 9, Black},
                           {16, 17, Black},
                           {1, 1, Maroon},
                           {16, 9, Maroon},
                           {7, 9, Maroon},
                           {11, 9, Yellow},
                           {23, 9, Yellow},
                           {8, 9, Yellow},
                           {25, 9, Yellow}});

    // Without a border the cap loses its black edge, and (0, 0) turns maroon. Once opened again
    // the block has no outline either, but its one-pixel margin and cut corner stay.
    j->SetBorderStyle(bsNone);
    ExpectPixels(Grab(j), {{0, 0, Maroon}, {33, 17, Maroon}, {11, 9, Yellow}});
    j->SetClosed(false);
    ExpectPixels(Grab(j), {{1, 9, Grey}, {16, 1, Grey}, {0, 9, White}, {1, 1, White}});
}

struct ThreeCase
{
    TJumperState state;
    TBorderStyle border;
    std::vector<PixelCase> pixels;
};

// Each case names only the pixels that its state and border decide; the pins are the same for all
// cases and are checked in the test body.
class ThreePicture : public ::testing::TestWithParam<ThreeCase>
{
};

TEST_P(ThreePicture, WorkedShapes)
{
    Stage s;
    auto *j = new TThreeJumper(s.panel);
    j->SetJumperState(GetParam().state);
    j->SetBorderStyle(GetParam().border);
    const QImage img = Grab(j);
    // The pixel positions below hold for this size only, so another size ends the test here.
    ASSERT_EQ(img.size(), QSize(43, 18));
    // pins (7, 6, 13, 12), (18, 6, 24, 12), (30, 6, 36, 12) in every state
    ExpectPixels(img, {{10, 9, Yellow},
                       {7, 9, Yellow},
                       {21, 9, Yellow},
                       {18, 9, Yellow},
                       {33, 9, Yellow},
                       {35, 9, Yellow},
                       {10, 6, Yellow},
                       {10, 11, Yellow}});
    // The case keeps its pixels in a vector, which ExpectPixels does not take, hence the separate
    // loop.
    for (const auto &p : GetParam().pixels)
        EXPECT_EQ(PixelAt(img, p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
}

// The left cap covers x 0 to 26 and so the pins centred at 10 and 21; the right cap covers x 15 to
// 42 and so those at 21 and 33. jsLeft comes twice because bsNone takes the outline off the block
// but not off the cap, unlike in TTwoJumper.
INSTANTIATE_TEST_SUITE_P(Jumpers, ThreePicture,
                         ::testing::Values(
                             // block (1, 1, 42, 17), no cap
                             ThreeCase{jsOpen,
                                       bsSingle,
                                       {{0, 9, White},
                                        {1, 9, Black},
                                        {41, 9, Black},
                                        {42, 9, White},
                                        {21, 1, Black},
                                        {26, 9, Grey},
                                        {15, 9, Grey}}},
                             // cap (0, 0, 27, 18) always outlined in black
                             ThreeCase{jsLeft,
                                       bsSingle,
                                       {{0, 0, Black},
                                        {26, 0, Black},
                                        {26, 9, Black},
                                        {0, 17, Black},
                                        {1, 1, Maroon},
                                        {25, 9, Maroon},
                                        {27, 9, Grey},
                                        {41, 9, Black}}},
                             ThreeCase{jsLeft,
                                       bsNone,
                                       {{0, 0, Black},
                                        {26, 9, Black},
                                        {1, 1, Maroon},
                                        {41, 9, Grey},
                                        {30, 1, Grey},
                                        {42, 9, White}}},
                             // cap (15, 0, 43, 18)
                             ThreeCase{jsRight,
                                       bsSingle,
                                       {{15, 9, Black},
                                        {42, 17, Black},
                                        {42, 0, Black},
                                        {16, 1, Maroon},
                                        {14, 9, Grey},
                                        {1, 9, Black},
                                        {0, 9, White}}}));

// An open header leaves a one-pixel margin, so pixel (0, 0) shows the background colour. The
// derived panel is white to make a wrongly borrowed panel colour visible.
TEST(Jumpers, BackgroundIsButtonFaceUnlessTheParentIsExactlyARadioPanel)
{
    QWidget host;
    auto *plain = new TTwoJumper(&host);
    auto *derivedPanel = new TDerivedPanel(&host);
    derivedPanel->SetColor(clWhite);
    auto *onDerived = new TThreeJumper(derivedPanel);
    EXPECT_EQ(PixelAt(Grab(plain), 0, 0), ToRgb(clBtnFace));
    EXPECT_EQ(PixelAt(Grab(onDerived), 0, 0), ToRgb(clBtnFace));
    auto *panel = new TRadioPanel(&host);
    panel->SetColor(clRed);
    auto *onPanel = new TThreeJumper(panel);
    EXPECT_EQ(PixelAt(Grab(onPanel), 0, 0), ToRgb(clRed));
}

// Every orientation is the exact pixel mapping of the upright picture.
class Turning : public ::testing::TestWithParam<TOrientationType>
{
};

TEST_P(Turning, OrientedIsTheMappedUpright)
{
    Stage s;
    auto *j = new TThreeJumper(s.panel);
    // A cap on one side makes the picture uneven, so a turn in the wrong direction cannot pass as
    // the right one.
    j->SetJumperState(jsLeft);
    const TOrientationType o = GetParam();
    const bool vertical = o == otLeft || o == otRight;
    // The control has not been painted yet, so the turn will not exchange its sides and the test
    // has to give it the turned size itself.
    j->resize(vertical ? QSize(18, 43) : QSize(43, 18));
    j->SetOrientation(o);
    // The grab is made for the painting it causes; its result is not needed, as the two bitmaps
    // are read directly.
    Grab(j);
    const QImage &U = UprightBitmap(*j), &O = OrientedBitmap(*j);
    // The upright picture stays 43 x 18 in each orientation; only the oriented one follows the
    // control's size.
    ASSERT_EQ(U.size(), QSize(43, 18));
    ASSERT_EQ(O.size(), j->size());
    const int W = U.width(), H = U.height();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            QPoint p(x, y);
            // Finds where the upright pixel (x, y) must land. With W = 43 and H = 18, the pin
            // centre (10, 9) goes to (32, 8) for otDown, to (9, 32) for otLeft, a
            // counter-clockwise quarter turn, and to (8, 10) for otRight, a clockwise one.
            switch (o) {
            case otUp:
                break;
            case otDown:
                p = {W - 1 - x, H - 1 - y};
                break;
            case otLeft:
                p = {y, W - 1 - x};
                break;
            case otRight:
                p = {H - 1 - y, x};
                break;
            }
            ASSERT_EQ(O.pixel(p), U.pixel(x, y)) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Jumpers, Turning, ::testing::Values(otUp, otDown, otLeft, otRight));

TEST(Jumpers, TurnedCapsCoverTheRightPins)
{
    Stage s;
    // 18 x 43, clockwise: the upright left pin is at the top, so jsLeft covers
    // the top two pins (centred at y = 10 and 21) and not the bottom one (33).
    auto *right = new TThreeJumper(s.panel);
    right->SetOrientation(otRight);
    right->resize(18, 43);
    right->SetJumperState(jsLeft);
    // A clockwise turn makes the upright x the new y. The cap's last column, x = 26, therefore
    // becomes the black row y = 26, and y = 30 below it is bare block.
    ExpectPixels(Grab(right), {{8, 10, Yellow},
                               {8, 21, Yellow},
                               {8, 32, Yellow},
                               {3, 15, Maroon},
                               {3, 26, Black},
                               {3, 30, Grey}});
    // Half turn: the jsLeft cap covers the right two pins of the control.
    auto *down = new TThreeJumper(s.panel);
    down->SetOrientation(otDown);
    down->SetJumperState(jsLeft);
    // The half turn sends x to 42 - x, so the cap's edge at x = 26 is now at 16 and the uncovered
    // pin at 33 is now at 9.
    ExpectPixels(Grab(down), {{32, 8, Yellow},
                              {21, 8, Yellow},
                              {9, 8, Yellow},
                              {27, 3, Maroon},
                              {16, 3, Black},
                              {12, 3, Grey}});
}

TEST(Jumpers, SizeIsExchangedOnlyForAPaintedControl)
{
    Stage s;
    // Sized for its orientation before it is first shown: the size stays.
    auto *fresh = new TThreeJumper(s.panel);
    fresh->SetOrientation(otRight);
    fresh->resize(18, 43);
    // Shown and painted, then turned across axes: the size is exchanged.
    auto *shown = new TTwoJumper(s.panel);
    shown->move(50, 0);
    s.Show();
    // Both must have been painted before the turn, because the exchange depends on that. fresh
    // gets its first paint here and must not be exchanged by it, although it is no longer upright.
    ASSERT_TRUE(WaitFor([&] { return shown->Painted() && fresh->Painted(); }));

    // The new size is waited for, not read straight after the setter, as the exchange may come
    // with a later event.
    shown->SetOrientation(otLeft);
    ASSERT_TRUE(WaitFor([&] { return shown->size() == QSize(18, 34); }));
    // For a 34-pixel-wide upright picture, otLeft puts (x, y) at (y, 33 - x), so 33 - 11 = 22 and
    // 33 - 23 = 10 are the heights of the two pins.
    const QImage img = Grab(shown);
    ASSERT_EQ(OrientedBitmap(*shown).size(), QSize(18, 34));
    // Counter-clockwise: upright pins (11, 9) and (23, 9) land at (9, 22) and (9, 10).
    ExpectPixels(img, {{9, 22, Yellow}, {9, 10, Yellow}, {9, 16, Grey}, {0, 16, White}});

    shown->SetOrientation(otUp);
    ASSERT_TRUE(WaitFor([&] { return shown->size() == QSize(34, 18); }));
    // A turn within one axis keeps the size.
    shown->SetOrientation(otDown);
    // There is no event to wait for when nothing should change, so a fixed pause gives a wrong
    // exchange time to happen.
    QTest::qWait(50);
    EXPECT_EQ(shown->size(), QSize(34, 18));
    EXPECT_EQ(fresh->size(), QSize(18, 43));
}

TEST(Jumpers, TwoTurnsAcrossAxesBetweenPaintsFollowTheNetChange)
{
    Stage s;
    auto *back = new TTwoJumper(s.panel);
    auto *twice = new TTwoJumper(s.panel);
    twice->move(50, 0);
    s.Show();
    ASSERT_TRUE(WaitFor([&] { return back->Painted() && twice->Painted(); }));

    // back ends where it began, so its size must stay. twice crosses the axes once and then turns
    // within the vertical one, which makes one exchange in all: 34 x 18 becomes 18 x 34.
    back->SetOrientation(otLeft);
    back->SetOrientation(otUp);
    twice->SetOrientation(otLeft);
    twice->SetOrientation(otRight);
    ASSERT_TRUE(WaitFor([&] { return twice->size() == QSize(18, 34); }));
    // twice having its new size says nothing about back, so a late exchange there gets time to
    // show.
    QTest::qWait(50);
    EXPECT_EQ(back->size(), QSize(34, 18));
    EXPECT_EQ(twice->size(), QSize(18, 34));
}

TEST(Jumpers, WritingTheStoredValueDoesNotRepaint)
{
    Stage s;
    auto *two = new TTwoJumper(s.panel);
    auto *three = new TThreeJumper(s.panel);
    three->move(50, 0);
    PaintCounter twoPaints, threePaints;
    // Installed before the first show, so the opening paints are counted as well and the baseline
    // is read only after they have settled.
    two->installEventFilter(&twoPaints);
    three->installEventFilter(&threePaints);
    s.Show();
    ASSERT_TRUE(WaitFor([&] { return two->Painted() && three->Painted(); }));
    QTest::qWait(20);
    const int before2 = twoPaints.paints, before3 = threePaints.paints;

    // From here to the pause, each call writes the value the control already holds, which is its
    // default. Any paint that follows would come from a setter that does not compare first.
    two->SetClosed(false);
    two->SetBaseColor(clGray);
    two->SetPinColor(clYellow);
    two->SetJumperColor(clMaroon);
    two->SetOrientation(otUp);
    two->SetBorderStyle(bsSingle);
    three->SetJumperState(jsOpen);
    three->SetAllowOpen(true);
    three->SetBaseColor(clGray);
    three->SetOrientation(otUp);
    QTest::qWait(50);
    EXPECT_EQ(twoPaints.paints, before2);
    EXPECT_EQ(threePaints.paints, before3);

    // The counter-check: a real change has to raise both counts, which proves that the filters
    // were listening during the quiet part.
    two->SetPinColor(clRed);
    three->SetJumperState(jsRight);
    ASSERT_TRUE(
        WaitFor([&] { return twoPaints.paints > before2 && threePaints.paints > before3; }));
    EXPECT_EQ(PixelAt(OrientedBitmap(*two), 11, 9), ToRgb(clRed));
}

TEST(ThreeJumper, AllowOpenRules)
{
    TThreeJumper j;
    // Forbidding the open state moves an open jumper to jsLeft at once. After that a write of
    // jsOpen is ignored, and allowing it again does not bring the open state back by itself.
    j.SetAllowOpen(false);
    EXPECT_EQ(j.JumperState(), jsLeft);
    j.SetJumperState(jsRight);
    j.SetJumperState(jsOpen);
    EXPECT_EQ(j.JumperState(), jsRight);
    j.SetAllowOpen(true);
    EXPECT_EQ(j.JumperState(), jsRight);
    j.SetJumperState(jsOpen);
    EXPECT_EQ(j.JumperState(), jsOpen);
}

struct ClickCase
{
    TJumperState before;
    bool allowOpen;
    TJumperState after;
};

class ThreeClick : public ::testing::TestWithParam<ClickCase>
{
};

TEST_P(ThreeClick, StepsThroughTheStates)
{
    Stage s;
    auto *j = new TThreeJumper(s.panel);
    j->SetJumperState(GetParam().before);
    j->SetAllowOpen(GetParam().allowOpen);
    // Makes sure the preparation did not move the jumper, so that the state seen later is the work
    // of the click alone.
    ASSERT_EQ(j->JumperState(), GetParam().before);
    std::vector<TJumperState> seen;
    // The state is recorded inside the handler, which shows that the jumper has already stepped
    // when OnClick fires. The single entry expected later also shows that it fires once per click.
    j->OnClick = [&](TObject *sender) {
        EXPECT_EQ(sender, j);
        seen.push_back(j->JumperState());
    };
    s.Show();
    ClickOn(j);
    EXPECT_EQ(j->JumperState(), GetParam().after);
    EXPECT_EQ(seen, std::vector<TJumperState>({GetParam().after}));
}

// With the open state allowed, the click order is open, left, right and open again. Without it,
// clicks go back and forth between left and right.
INSTANTIATE_TEST_SUITE_P(Jumpers, ThreeClick,
                         ::testing::Values(ClickCase{jsOpen, true, jsLeft},
                                           ClickCase{jsLeft, true, jsRight},
                                           ClickCase{jsRight, true, jsOpen},
                                           ClickCase{jsLeft, false, jsRight},
                                           ClickCase{jsRight, false, jsLeft}));

TEST(TwoJumper, ClickTogglesThenFiresOnClick)
{
    Stage s;
    auto *j = new TTwoJumper(s.panel);
    std::vector<bool> seen;
    j->OnClick = [&](TObject *sender) {
        EXPECT_EQ(sender, j);
        seen.push_back(j->Closed());
    };
    s.Show();
    ClickOn(j);
    ClickOn(j);
    EXPECT_EQ(seen, std::vector<bool>({true, false}));
    // Writes from code are silent.
    j->SetClosed(true);
    // Still the two entries from the two clicks: closing the jumper by its setter did not call the
    // handler.
    EXPECT_EQ(seen.size(), 2u);
    // A handler may put the state back; the click leaves it at that.
    j->OnClick = [&](TObject *) { j->SetClosed(true); };
    // The jumper is closed here, so the click opens it and the handler closes it again. It could
    // not end closed if the toggle came after the handler.
    ClickOn(j);
    EXPECT_TRUE(j->Closed());
}

#include "test_jumpers.moc"

// On a screen of pixel ratio 2 the header is drawn again at that density: the
// pin (8, 6, 14, 12) becomes a 12-pixel disc (16, 12, 28, 24), not a 6-pixel one
// made of 2 x 2 blocks, while the 1x pictures stay what they are at ratio 1.
TEST(Jumpers, RatioTwoDrawsRoundPinsAndKeepsTheOneXPicture)
{
    Stage s;
    auto *j = new TTwoJumper(s.panel);
    // The 1x pictures are kept in images of their own, so they can be compared at the end with
    // what the control holds after drawing at ratio 2.
    const QImage oneX = RenderAt(j, 1);
    const QImage upright = UprightBitmap(*j);
    ASSERT_EQ(oneX, OrientedBitmap(*j));

    QImage hi = RenderAt(j, 2);
    ASSERT_EQ(hi.size(), QSize(68, 36));
    EXPECT_EQ(DeviceBitmap(*j).devicePixelRatio(), 2.0);
    // Both pictures are set back to ratio 1 so that they are compared as plain pixel grids. The
    // ratio is changed on a copy of the control's picture, not on the control's own.
    hi.setDevicePixelRatio(1);
    QImage device = DeviceBitmap(*j);
    device.setDevicePixelRatio(1);
    EXPECT_EQ(hi, device);
    // Coordinates are device pixels, twice the 1x ones. The second pin (20, 6, 26, 12) becomes
    // (40, 12, 52, 24), so its middle row runs from x 40 to 51 and 39 is grey.
    ExpectPixels(hi, {
                         // the disc's widest row and column reach the box's edges
                         {16, 18, Yellow},
                         {27, 18, Yellow},
                         {21, 12, Yellow},
                         {22, 23, Yellow},
                         // its top row is 4 pixels wide, where a blown-up 1x pin has 2 x 2 blocks
                         {19, 12, Grey},
                         {24, 12, Grey},
                         {18, 12, Grey},
                         {18, 13, Yellow},
                         {17, 13, Grey},
                         {16, 15, Grey},
                         {16, 16, Yellow},
                         {17, 14, Yellow},
                         // the block's outline is 2 pixels wide, its rounded corner stays out
                         {2, 18, Black},
                         {3, 18, Black},
                         {4, 18, Grey},
                         {1, 18, White},
                         {2, 2, White},
                         // the second pin around (46, 18)
                         {46, 18, Yellow},
                         {40, 18, Yellow},
                         {51, 18, Yellow},
                         {39, 18, Grey},
                     });
    // Rules out a picture that was merely enlarged from the 1x one.
    EXPECT_NE(hi, BlownUp(oneX, 2));
    EXPECT_EQ(UprightBitmap(*j), upright);
    EXPECT_EQ(OrientedBitmap(*j), oneX);
}

// A turned header at ratio 2 shows its ratio-2 upright picture turned.
TEST(Jumpers, RatioTwoPicturesTurnLikeTheOneXOnes)
{
    // otUp is left out because the upright header is what the others are measured against.
    for (const TOrientationType o : {otDown, otLeft, otRight}) {
        Stage s;
        auto *upright = new TThreeJumper(s.panel);
        upright->SetJumperState(jsRight);
        auto *turned = new TThreeJumper(s.panel);
        turned->SetJumperState(jsRight);
        turned->SetOrientation(o);
        // Neither header has been painted, so no exchange will happen and the test swaps the sides
        // itself: 43 x 18 becomes 18 x 43 for otLeft and otRight. otDown stays on the same axis
        // and keeps its size.
        if (TOrientedPicture::AcrossAxes(otUp, o))
            turned->resize(turned->height(), turned->width());
        QImage expected;
        QImage base = RenderAt(upright, 2);
        base.setDevicePixelRatio(1);
        // The expected picture is the upright header drawn at ratio 2, 86 x 36 pixels, and then
        // turned. Turning must therefore give the same pixels at the higher density as it does at
        // ratio 1.
        TOrientedPicture::Turn(base, expected, o);
        QImage hi = RenderAt(turned, 2);
        hi.setDevicePixelRatio(1);
        EXPECT_EQ(hi, expected) << "orientation " << int(o);
    }
}
