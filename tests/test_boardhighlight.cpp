// The highlight circle: its ring rendering, looks, group lighting and relays,
// panel sharing and the small string helpers.
#include "TestUtil.h"
#include "platform/Application.h"
#include "platform/SysUtils.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/BoardHighlight_p.h"
#include "setupctrls/BoardImage.h"
#include "setupctrls/PopupForm.h"
#include "setupctrls/RadioPanel.h"

#include <QAccessible>
#include <QCursor>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

QImage SolidPicture(QColor color, int w = 300, int h = 200)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A shown window with a board image (not centred, so places stay put) holding
// circles; the picture is whatever the test needs beneath them.
struct Board
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TBoardImage *image = new TBoardImage(window.get());

    explicit Board(const QImage &picture = SolidPicture(Qt::black))
    {
        window->setGeometry(50, 50, 400, 300);
        image->SetCenterOnForm(false);
        image->move(0, 0);
        image->Picture().SetGraphic(picture);
    }
    TBoardHighlight *Circle(const QString &title, QRect bounds, THighlightType type = htSettings)
    {
        auto *c = new TBoardHighlight(image);
        c->SetHighlightType(type);
        c->SetTitle(title);
        c->setGeometry(bounds);
        c->SetCreatePopup(false);
        return c;
    }
    void Show(TBoardHighlight *waitFor)
    {
        // Away from every window, so that no earlier test's cursor enters a circle.
        QCursor::setPos(QPoint(0, 0));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        if (!IsDesigning(waitFor)) {
            ASSERT_TRUE(WaitFor([&] { return waitFor->ImagesBuilt(); }));
        }
    }
};

struct RingCase
{
    const char *name;
    THighlightType type;
    QColor background;
    int x, y;
    Rgb idle, lit, full;
};

class RingPixels : public ::testing::TestWithParam<RingCase>
{
};

TEST_P(RingPixels, RenderedOverThePictureBeneath)
{
    const RingCase &c = GetParam();
    Board board(SolidPicture(c.background));
    TBoardHighlight *circle = board.Circle("X", {40, 30, 65, 65}, c.type);
    board.Show(circle);
    EXPECT_EQ(PixelAt(IdleImage(*circle), c.x, c.y), c.idle);
    EXPECT_EQ(PixelAt(LitImage(*circle), c.x, c.y), c.lit);
    EXPECT_EQ(PixelAt(FullImage(*circle), c.x, c.y), c.full);
}

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255};

INSTANTIATE_TEST_SUITE_P(
    Circle65, RingPixels,
    ::testing::Values(
        RingCase{"Centre", htSettings, Qt::black, 32, 32, {20, 20, 0}, {31, 31, 0}, {41, 41, 0}},
        RingCase{"Peak", htSettings, Qt::black, 60, 32, {128, 128, 0}, {191, 191, 0}, kWhite},
        RingCase{"BesidePeak",
                 htSettings,
                 Qt::black,
                 59,
                 32,
                 {96, 96, 0},
                 {143, 143, 0},
                 {255, 255, 128}},
        RingCase{
            "RingStart", htSettings, Qt::black, 57, 32, {32, 32, 0}, {48, 48, 0}, {128, 128, 0}},
        RingCase{
            "InsideDisc", htSettings, Qt::black, 56, 32, {20, 20, 0}, {31, 31, 0}, {41, 41, 0}},
        RingCase{"EdgeKeepsBackground", htSettings, Qt::black, 0, 32, kBlack, kBlack, kBlack},
        RingCase{"CornerKeepsBackground", htSettings, Qt::black, 0, 0, kBlack, kBlack, kBlack},
        RingCase{"CentreOverWhite",
                 htSettings,
                 Qt::white,
                 32,
                 32,
                 {255, 255, 235},
                 {255, 255, 224},
                 {255, 255, 214}},
        RingCase{"PeakOverWhite",
                 htSettings,
                 Qt::white,
                 60,
                 32,
                 {255, 255, 128},
                 {255, 255, 64},
                 kWhite},
        RingCase{"OptionsPeak", htOptions, Qt::black, 60, 32, {0, 0, 64}, {0, 0, 128}, kWhite},
        RingCase{"CalibrationCentre",
                 htCalibration,
                 Qt::black,
                 32,
                 32,
                 {20, 0, 0},
                 {31, 0, 0},
                 {41, 0, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BoardHighlight, DiscComparisonIsAtExtendedPrecision)
{
    // On a 201 x 201 image, pixel (23, 100) has e equal to 0.5929 rounded to a
    // float, which lies just below 0.5929: it belongs to the disc. A float
    // comparison would put it on the ring, which the doubled look shows twice
    // as strong (82 instead of 41).
    const float sx = 2.0f / 200.0f;
    const float u = float(23) * sx - 1.0f;
    ASSERT_EQ(u * u, 0.5929f);
    QImage image = NewBitmap(201, 201);
    image.fill(Qt::black);
    TBoardHighlight::DrawRing(image, 200, 200, clYellow, 1.0f, true);
    EXPECT_EQ(PixelAt(image, 23, 100), (Rgb{41, 41, 0}));
}

TEST(BoardHighlight, RenderedImagesTakeThePicturePixelsBeneath)
{
    QImage picture(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y, (x * 7 + y) % 256));
    Board board(picture);
    TBoardHighlight *circle = board.Circle("X", {70, 40, 65, 65});
    board.Show(circle);
    // Outside the ellipse every look is the picture itself, at the circle's place.
    for (QPoint p : {QPoint(0, 0), QPoint(64, 0), QPoint(0, 64), QPoint(64, 64), QPoint(0, 32)}) {
        const QRgb beneath = picture.pixel(70 + p.x(), 40 + p.y());
        EXPECT_EQ(PixelAt(IdleImage(*circle), p.x(), p.y()),
                  (Rgb{qRed(beneath), qGreen(beneath), qBlue(beneath)}))
            << p.x() << "," << p.y();
        EXPECT_EQ(FullImage(*circle).pixel(p), beneath);
    }
    // Inside, the picture is tinted: the centre blends 8 % yellow over it.
    const QRgb c = picture.pixel(70 + 32, 40 + 32);
    const float l = 0.16f * 0.5f, m = 1.0f - l;
    const auto blend = [&](int b, int col) { return int(Round(b * double(m) + col * double(l))); };
    EXPECT_EQ(PixelAt(IdleImage(*circle), 32, 32),
              (Rgb{blend(qRed(c), 255), blend(qGreen(c), 255), blend(qBlue(c), 0)}));
    EXPECT_EQ(IdleImage(*circle).size(), QSize(65, 65));
}

TEST(BoardHighlight, LaterCircleBuildsOverTheRingsPaintedBeforeIt)
{
    QImage picture(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            picture.setPixel(x, y, qRgb((x * 5) % 256, (y * 3) % 256, (x + y) % 256));
    Board board(picture);
    const QRect aBox(40, 40, 65, 65), bBox(80, 60, 65, 65);
    TBoardHighlight *a = board.Circle("A", aBox);
    TBoardHighlight *b = board.Circle("B", bBox, htOptions);
    board.Show(b);
    ASSERT_TRUE(a->ImagesBuilt());

    // Painted so far when each circle paints: the picture, then a's idle ring.
    QImage soFar = picture.copy();
    const auto expectLooks = [&](TBoardHighlight *c, QRect box, Rgb colour, float idle, float lit) {
        QImage idleLook = soFar.copy(box), litLook = idleLook.copy(), fullLook = idleLook.copy();
        ModelRing(idleLook, colour, idle, false);
        ModelRing(litLook, colour, lit, false);
        ModelRing(fullLook, colour, 1.0f, true);
        EXPECT_EQ(DifferingPixels(IdleImage(*c), idleLook), 0) << c->Title().toStdString();
        EXPECT_EQ(DifferingPixels(LitImage(*c), litLook), 0) << c->Title().toStdString();
        EXPECT_EQ(DifferingPixels(FullImage(*c), fullLook), 0) << c->Title().toStdString();
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x)
                soFar.setPixel(box.x() + x, box.y() + y, idleLook.pixel(x, y));
    };
    expectLooks(a, aBox, {255, 255, 0}, 0.5f, 0.75f);
    expectLooks(b, bBox, {0, 0, 255}, 0.25f, 0.5f);
    // a's ring (radius 0.875 on its right edge, at (100, 72)) shows in b's
    // background rather than the bare picture.
    const QPoint onARing(100 - bBox.x(), 72 - bBox.y());
    EXPECT_NE(IdleImage(*b).pixel(onARing), picture.pixel(100, 72));
    EXPECT_EQ(Grab(board.image).pixel(100, 72), IdleImage(*b).pixel(onARing));

    // Brought to the front, a paints its own look over b where they overlap.
    a->SetPopupActive(true, true);
    ASSERT_TRUE(
        WaitFor([&] { return Grab(board.image).pixel(100, 72) == LitImage(*a).pixel(60, 32); }));
    const QImage shown = Grab(board.image);
    for (QPoint p : {QPoint(100, 72), QPoint(90, 70), QPoint(104, 100), QPoint(81, 61)})
        EXPECT_EQ(shown.pixel(p), LitImage(*a).pixel(p - aBox.topLeft())) << p.x() << "," << p.y();
    EXPECT_EQ(shown.pixel(120, 120), IdleImage(*b).pixel(QPoint(120, 120) - bBox.topLeft()));
}

// On a screen of pixel ratio 2 the ring is evaluated per device pixel over the
// picture's dense copy, not blown up from the 1x look, which stays as it was.
TEST(BoardHighlight, RatioTwoRingIsRenderedPerDevicePixel)
{
    QImage picture(300, 200, QImage::Format_RGB32), dense(600, 400, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y, (x * 7 + y) % 256));
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x)
            dense.setPixel(x, y, qRgb((x * 3) % 256, y % 256, (x + 2 * y) % 256));
    Board board(picture);
    ASSERT_TRUE(board.image->Picture().SetDenseGraphic(dense));
    const QRect box(70, 40, 65, 65), deviceBox(140, 80, 130, 130);
    TBoardHighlight *circle = board.Circle("X", box);
    TBoardHighlight *later = board.Circle("Y", {120, 60, 65, 65}, htOptions);
    board.Show(later);
    const QImage idle = IdleImage(*circle);

    QImage shown = RenderAt(board.image, 2);
    shown.setDevicePixelRatio(1);
    QImage expected = dense.copy(deviceBox);
    ModelRing(expected, {255, 255, 0}, 0.5f, false);
    EXPECT_EQ(DifferingPixels(shown.copy(QRect(140, 80, 100, 130)), expected.copy(0, 0, 100, 130)),
              0);
    QImage device = DeviceIdleImage(*circle);
    EXPECT_EQ(device.devicePixelRatio(), 2.0);
    device.setDevicePixelRatio(1);
    EXPECT_EQ(DifferingPixels(device, expected), 0);
    // The later circle builds over the first one's dense ring.
    QImage underLater = dense.copy(QRect(240, 120, 130, 130));
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 30; ++x)
            underLater.setPixel(x, y, expected.pixel(100 + x, 40 + y));
    ModelRing(underLater, {0, 0, 255}, 0.25f, false);
    EXPECT_EQ(DifferingPixels(shown.copy(QRect(240, 120, 130, 130)), underLater), 0);

    EXPECT_EQ(IdleImage(*circle), idle);
    // Left of the later circle the 1x screen still shows the 1x look.
    EXPECT_EQ(RenderAt(board.image, 1).copy(70, 40, 50, 65), idle.copy(0, 0, 50, 65));
}

TEST(BoardHighlight, DefaultsAndTypeSetter)
{
    TBoardHighlight circle;
    EXPECT_EQ(circle.size(), QSize(65, 65));
    EXPECT_TRUE(circle.CreatePopup());
    EXPECT_EQ(circle.HighlightType(), htSettings);
    EXPECT_EQ(circle.RingColor(), clYellow);
    EXPECT_FLOAT_EQ(IdleIntensity(circle), 0.5f);
    EXPECT_FLOAT_EQ(LitIntensity(circle), 0.75f);
    EXPECT_FLOAT_EQ(FullIntensity(circle), 1.0f);
    EXPECT_EQ(circle.RadioPanel(), nullptr);
    // The keyboard reaches a circle by Tab; a click never moves the focus.
    EXPECT_EQ(circle.focusPolicy(), Qt::TabFocus);
    circle.SetHighlightType(htOptions);
    EXPECT_EQ(circle.RingColor(), clBlue);
    EXPECT_FLOAT_EQ(IdleIntensity(circle), 0.25f);
    EXPECT_FLOAT_EQ(LitIntensity(circle), 0.5f);
    circle.SetHighlightType(htCalibration);
    EXPECT_EQ(circle.RingColor(), clRed);
    EXPECT_FLOAT_EQ(IdleIntensity(circle), 0.5f);
}

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST(BoardHighlight, TypeWriteRepaintsOnlyOnChangeAndRerendersTheLook)
{
    Board board;
    TBoardHighlight *circle = board.Circle("X", {10, 10, 65, 65});
    board.Show(circle);
    PaintCounter counter;
    circle->installEventFilter(&counter);
    circle->SetHighlightType(htSettings);
    QTest::qWait(50);
    EXPECT_EQ(counter.paints, 0);
    circle->SetHighlightType(htOptions);
    ASSERT_TRUE(WaitFor([&] { return counter.paints > 0; }));
    // The look follows the new type at the next paint.
    EXPECT_EQ(PixelAt(IdleImage(*circle), 60, 32), (Rgb{0, 0, 64}));
    EXPECT_EQ(PixelAt(Grab(circle), 60, 32), (Rgb{0, 0, 64}));
}

// The lit and full looks are drawn when first shown, yet from the background
// and ring of the paint that built the idle look: a later type change does not
// leak into them before the next paint builds them again.
TEST(BoardHighlight, LooksShownLaterKeepTheRingTheyWereBuiltWith)
{
    Board board;
    TBoardHighlight *circle = board.Circle("X", {10, 10, 65, 65});
    board.Show(circle);
    circle->SetHighlightType(htOptions);
    EXPECT_EQ(PixelAt(LitImage(*circle), 60, 32), (Rgb{191, 191, 0}));
    EXPECT_EQ(PixelAt(FullImage(*circle), 60, 32), (Rgb{255, 255, 255}));
    EXPECT_EQ(PixelAt(IdleImage(*circle), 60, 32), (Rgb{128, 128, 0}));
}

TEST(BoardHighlight, PaintShowsIdleLitOrFullLook)
{
    Board board;
    TBoardHighlight *circle = board.Circle("X", {10, 10, 65, 65});
    board.Show(circle);
    EXPECT_EQ(PixelAt(Grab(circle), 32, 32), (Rgb{20, 20, 0}));
    circle->SetPopupActive(true, false);
    EXPECT_EQ(PixelAt(Grab(circle), 32, 32), (Rgb{31, 31, 0}));
    SendMessage(circle, CM_MOUSEENTER, 1);
    EXPECT_EQ(PixelAt(Grab(circle), 32, 32), (Rgb{41, 41, 0}));
    circle->SetPopupActive(false, false);
    EXPECT_EQ(PixelAt(Grab(circle), 32, 32), (Rgb{31, 31, 0}));
    circle->ClearEntered();
    EXPECT_EQ(PixelAt(Grab(circle), 32, 32), (Rgb{20, 20, 0}));
}

TEST(BoardHighlight, DesignModeRendersAtEveryPaint)
{
    Board board;
    TBoardHighlight *circle = board.Circle("X", {10, 10, 65, 65});
    SetDesigning(circle, true);
    board.Show(circle);
    ASSERT_TRUE(WaitFor([&] { return PixelAt(IdleImage(*circle), 32, 32) == Rgb{20, 20, 0}; }));
    board.image->Picture().SetGraphic(SolidPicture(Qt::white));
    ASSERT_TRUE(WaitFor([&] { return PixelAt(IdleImage(*circle), 32, 32) == Rgb{255, 255, 235}; }));
    EXPECT_EQ(circle->MainMenu(), nullptr);
}

// Lighting by real mouse moves: the circle and its group light, nothing else.
TEST(BoardHighlight, MouseLightsTheGroupOnly)
{
    Board board;
    TBoardHighlight *a = board.Circle("&Bias", {10, 10, 30, 30});
    TBoardHighlight *other = board.Circle("&Echo", {60, 10, 30, 30});
    TBoardHighlight *b = board.Circle("&Bias", {110, 10, 30, 30});
    TBoardHighlight *otherType = board.Circle("&Bias", {160, 10, 30, 30}, htOptions);
    board.Show(a);
    QTest::mouseMove(board.window.get(), QPoint(250, 250));
    QTest::mouseMove(board.window.get(), QPoint(25, 25));
    ASSERT_TRUE(WaitFor([&] { return a->Entered(); }));
    EXPECT_TRUE(b->Entered());
    EXPECT_FALSE(other->Entered());
    EXPECT_FALSE(otherType->Entered());
    EXPECT_EQ(PixelAt(Grab(b), 15, 15), (Rgb{31, 31, 0}));
    // Leaving darkens neither: only the group's popup closing does.
    QTest::mouseMove(board.window.get(), QPoint(250, 250));
    QTest::qWait(20);
    EXPECT_TRUE(a->Entered());
    EXPECT_TRUE(b->Entered());
    // Entering the other group's circle lights that one alone.
    QTest::mouseMove(board.window.get(), QPoint(75, 25));
    ASSERT_TRUE(WaitFor([&] { return other->Entered(); }));
    EXPECT_FALSE(otherType->Entered());
}

class DerivedBoard : public TBoardImage
{
    Q_OBJECT
public:
    using TBoardImage::TBoardImage;
};

// Only a parent that is exactly a board image makes a group.
TEST(BoardHighlight, CircleUnderAnotherParentActsAlone)
{
    for (int derived = 0; derived < 2; ++derived) {
        QWidget window;
        window.setGeometry(50, 50, 300, 200);
        QWidget *parent = derived ? new DerivedBoard(&window) : new QWidget(&window);
        parent->setGeometry(0, 0, 300, 200);
        if (derived)
            static_cast<DerivedBoard *>(parent)->SetCenterOnForm(false);
        auto *a = new TBoardHighlight(parent);
        auto *b = new TBoardHighlight(parent);
        for (auto [c, x] : {std::pair{a, 10}, std::pair{b, 100}}) {
            c->SetTitle("T");
            c->SetCreatePopup(false);
            c->setGeometry(x, 10, 40, 40);
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(WaitFor([&] { return a->ImagesBuilt(); }));
        QTest::mouseMove(&window, QPoint(30, 30));
        ASSERT_TRUE(WaitFor([&] { return a->Entered(); })) << derived;
        EXPECT_FALSE(b->Entered()) << derived;
        EXPECT_EQ(a->MainMenu(), nullptr);
        a->SetPopupActive(true, true);
        EXPECT_FALSE(b->PopupActive()) << derived;
    }
}

TEST(BoardHighlight, LeaveOfAnUnlitCircleDoesNothing)
{
    Board board;
    TBoardHighlight *a = board.Circle("T", {10, 10, 30, 30});
    TBoardHighlight *b = board.Circle("T", {60, 10, 30, 30});
    b->SetCreatePopup(true);
    board.Show(a);
    // b alone lit (a relayed-style enter) with its own unpinned popup.
    SendMessage(b, CM_MOUSEENTER, 1);
    ASSERT_NE(b->Popup(), nullptr);
    ASSERT_TRUE(b->Popup()->isVisible());
    SendMessage(a, CM_MOUSELEAVE, 0);
    EXPECT_FALSE(a->Entered());
    // Had the leave been relayed, b would have closed its popup.
    EXPECT_TRUE(b->Popup()->isVisible());
    EXPECT_TRUE(b->Entered());
}

TEST(BoardHighlight, PopupActiveBringsTheGroupToTheFront)
{
    Board board;
    TBoardHighlight *a = board.Circle("T", {10, 10, 30, 30});
    TBoardHighlight *x = board.Circle("U", {50, 10, 30, 30});
    TBoardHighlight *b = board.Circle("T", {90, 10, 30, 30});
    TBoardHighlight *y = board.Circle("V", {130, 10, 30, 30});
    auto order = [&] {
        QList<TBoardHighlight *> circles;
        for (QObject *o : board.image->children())
            if (auto *c = qobject_cast<TBoardHighlight *>(o))
                circles << c;
        return circles;
    };
    b->SetPopupActive(true, true);
    EXPECT_EQ(order(), (QList<TBoardHighlight *>{x, y, b, a}));
    EXPECT_TRUE(a->PopupActive());
    EXPECT_TRUE(b->PopupActive());
    a->SetPopupActive(false, true);
    EXPECT_EQ(order(), (QList<TBoardHighlight *>{x, y, a, b}));
    EXPECT_FALSE(a->PopupActive());
    EXPECT_FALSE(b->PopupActive());
}

TEST(BoardHighlight, PanelIsSharedWithinOneGroupOnly)
{
    Board board;
    TBoardHighlight *a = board.Circle("&Bias", {10, 10, 30, 30});
    TBoardHighlight *b = board.Circle("&Bias", {60, 10, 30, 30});
    TBoardHighlight *c = board.Circle("&Echo", {110, 10, 30, 30});
    TBoardHighlight *d = board.Circle("&Bias", {160, 10, 30, 30}, htOptions);
    auto *p = new TRadioPanel(board.window.get());
    auto *q = new TRadioPanel(board.window.get());
    a->SetRadioPanel(p);
    b->SetRadioPanel(p);
    EXPECT_EQ(b->RadioPanel(), p);
    c->SetRadioPanel(q);
    WarningRecorder recorder;
    c->SetRadioPanel(p); // another title: refused, with no dialog at run time
    EXPECT_EQ(c->RadioPanel(), q);
    d->SetRadioPanel(p); // another type: refused
    EXPECT_EQ(d->RadioPanel(), nullptr);
    EXPECT_EQ(recorder.warnings.size(), 2);
    c->SetRadioPanel(nullptr);
    EXPECT_EQ(c->RadioPanel(), nullptr);
}

// A panel set before its circle's title is refused while another group holds
// it; the program's author is told which circle, which panel and why.
TEST(BoardHighlight, PanelBeforeTitleIsRefusedWithAWarning)
{
    Board board;
    TBoardHighlight *a = board.Circle("&Bias", {10, 10, 30, 30});
    TBoardHighlight *b = board.Circle("", {60, 10, 30, 30});
    a->setObjectName("BiasA");
    b->setObjectName("BiasB");
    auto *p = new TRadioPanel(board.window.get());
    p->setObjectName("BiasPanel");
    a->SetRadioPanel(p);
    WarningRecorder recorder;
    b->SetRadioPanel(p);
    EXPECT_EQ(b->RadioPanel(), nullptr);
    ASSERT_EQ(recorder.warnings.size(), 1);
    for (const char *word : {"BiasB", "BiasPanel", "BiasA", "title"})
        EXPECT_TRUE(recorder.warnings[0].contains(word)) << recorder.warnings[0].toStdString();
    // In the order that works nothing is said.
    b->SetTitle("&Bias");
    b->SetRadioPanel(p);
    EXPECT_EQ(b->RadioPanel(), p);
    EXPECT_EQ(recorder.warnings.size(), 1);

    // Nor can a circle without its board image yet take a panel.
    TBoardHighlight loose;
    loose.SetTitle("&Bias");
    loose.SetRadioPanel(p);
    EXPECT_EQ(loose.RadioPanel(), nullptr);
    EXPECT_EQ(recorder.warnings.size(), 2);
}

TEST(BoardHighlight, DesignModeReportsRefusalAndAsksToSynchronize)
{
    Board board;
    TBoardHighlight *a = board.Circle("&Bias", {10, 10, 30, 30});
    TBoardHighlight *b = board.Circle("&Bias", {60, 10, 30, 30});
    TBoardHighlight *b2 = board.Circle("&Bias", {90, 10, 30, 30});
    TBoardHighlight *c = board.Circle("&Echo", {110, 10, 30, 30});
    a->setObjectName("BiasA");
    b->setObjectName("BiasB");
    b2->setObjectName("BiasC");
    c->setObjectName("EchoA");
    auto *p = new TRadioPanel(board.window.get());
    p->setObjectName("BiasPanel");
    SetDesigning(board.image, true);
    for (auto *circle : {a, b, b2, c})
        SetDesigning(circle, true);

    MessageBoxRecorder dialogs;
    dialogs.answer = IDYES;
    a->SetRadioPanel(p);
    EXPECT_EQ(
        dialogs.texts,
        (QStringList{"BiasA's RadioPanel property changed. Synchronize linked component BiasB?",
                     "BiasA's RadioPanel property changed. Synchronize linked component BiasC?"}));
    EXPECT_EQ(b->RadioPanel(), p);
    EXPECT_EQ(b2->RadioPanel(), p);

    dialogs.texts.clear();
    c->SetRadioPanel(p);
    EXPECT_EQ(dialogs.texts, QStringList{"BiasPanel has already been assigned to BiasA."});
    EXPECT_EQ(c->RadioPanel(), nullptr);

    // A "No" leaves the other member alone; loading asks nothing.
    auto *q = new TRadioPanel(board.window.get());
    dialogs.texts.clear();
    dialogs.answer = IDNO;
    b->SetRadioPanel(q);
    EXPECT_EQ(dialogs.texts.size(), 2);
    EXPECT_EQ(a->RadioPanel(), p);
    SetLoading(a, true);
    dialogs.texts.clear();
    a->SetRadioPanel(q);
    EXPECT_TRUE(dialogs.texts.isEmpty());
    EXPECT_EQ(a->RadioPanel(), q);
}

TEST(BoardHighlight, TitleGivesCaptionIdentifierAndAccessibleName)
{
    struct
    {
        const char *title, *caption, *ident;
    } cases[] = {
        {"&Communication Protocol", "Communication Protocol", "CommunicationProtocol"},
        {"Auto &RTS", "Auto RTS", "AutoRTS"},
        {"Base &Address", "Base Address", "BaseAddress"},
        {"R&&D", "RD", "RD"},
        {"_ok9", "_ok9", "_ok9"},
        {"9 Lives", "9 Lives", "Lives"},
        {"123", "123", ""},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        TBoardHighlight circle;
        circle.SetTitle(QString::fromUtf8(c.title));
        EXPECT_EQ(circle.PopupCaption(), QString::fromUtf8(c.caption)) << c.title;
        EXPECT_EQ(circle.TitleIdent(), QString::fromUtf8(c.ident)) << c.title;
        EXPECT_EQ(circle.accessibleName(), QString::fromUtf8(c.caption)) << c.title;
    }
    TBoardHighlight circle;
    circle.SetTitle("&Port Termination");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&circle);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), QString("Port Termination"));
    EXPECT_TRUE(iface->state().focusable);
}

} // namespace

#include "test_boardhighlight.moc"
