// The board picture: centring by the parent's outer size, the picture's
// rectangle, auto-size and the setters that only act on a change.
#include "TestUtil.h"
#include "platform/Forms.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/BoardImage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Format_RGB32 has no alpha channel, so a picture made here fills its whole rectangle. QImage's ==
// compares the format as well as the pixels, which matters wherever a test compares whole images.
QImage Solid(int w, int h, QColor color = Qt::darkGreen)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    // The counter has no parent and belongs to the test's scope. Qt drops a destroyed event filter
    // by itself, so nothing needs to be removed at the end.
    explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event go on to the widget, so counting a paint doesn't suppress
        // it.
        return false;
    }
};

// Paints the image once inside a parent of the given size and returns it.
struct Placed
{
    QWidget parent;
    // Owned by parent, which deletes it as a child widget.
    TBoardImage *image;
    // Centring stays at its default, on, so the image may end up somewhere other than bounds. The
    // final repaint() paints at once, so the position is settled when the constructor returns and
    // tests can read pos() directly.
    Placed(QSize parentSize, QRect bounds)
    {
        parent.resize(parentSize);
        image = new TBoardImage(&parent);
        // Auto-size is on by default. Left on, a picture set later would replace the size given in
        // bounds.
        image->SetAutoSize(false);
        image->setGeometry(bounds);
        parent.show();
        // EXPECT rather than ASSERT, because a fatal assertion returns from the enclosing function
        // with an expression, which a constructor doesn't allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
        image->repaint();
    }
};

} // namespace

// expected is the image's top-left corner after centring a 600 x 437 image in the parent.
struct CentreCase
{
    QSize parent;
    QPoint expected;
};

class CentringTest : public ::testing::TestWithParam<CentreCase>
{
};

TEST_P(CentringTest, MovesToTheMiddleTruncatingTowardZero)
{
    Placed p(GetParam().parent, QRect(166, 120, 600, 437));
    EXPECT_EQ(p.image->pos(), GetParam().expected);
    // Centring moves the widget but leaves the design position at the place it had before.
    EXPECT_EQ(p.image->DesignLeft(), 166);
    EXPECT_EQ(p.image->DesignTop(), 120);
}

// Each coordinate is (parent - image) / 2 in integer arithmetic: (1288 - 600) / 2 = 344 and (1000
// - 437) / 2 = 281. The 499 x 436 row tells truncation from rounding down: -101 / 2 gives -50, not
// -51, and -1 / 2 gives 0, not -1.
INSTANTIATE_TEST_SUITE_P(Table, CentringTest,
                         ::testing::Values(CentreCase{{1288, 1000}, {344, 281}},
                                           CentreCase{{500, 437}, {-50, 0}},
                                           CentreCase{{801, 438}, {100, 0}},
                                           CentreCase{{499, 436}, {-50, 0}}));

// Uses a real form, whose frame can make it larger than its client area. The image sits in the
// client area, yet the expected position comes from frameGeometry().
TEST(BoardImage, CentresByTheWindowsOuterSizeAndRecordsItsFirstPlaceOnce)
{
    TForm form;
    form.SetMenu(nullptr);
    form.resize(1288, 1000);
    auto *image = new TBoardImage(form.Client());
    image->SetAutoSize(false);
    image->setGeometry(166, 120, 600, 437);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    image->repaint();
    // Read only after the form is exposed, since the frame's margins aren't known before the
    // window system has decorated it.
    const QSize outer = form.frameGeometry().size();
    EXPECT_EQ(image->pos(), QPoint((outer.width() - 600) / 2, (outer.height() - 437) / 2));
    form.resize(500, 700);
    // Lets the resize events arrive before the next paint centres the image again.
    QTest::qWait(20);
    image->repaint();
    EXPECT_EQ(image->x(), (form.frameGeometry().width() - 600) / 2);
    // The second paint began from an already centred position. Recording the place again would
    // have replaced 166 and 120 with that one.
    EXPECT_EQ(image->DesignLeft(), 166);
    EXPECT_EQ(image->DesignTop(), 120);
}

TEST(BoardImage, StaysWhereItWasPlacedWithoutCenterOnForm)
{
    QWidget parent;
    parent.resize(1288, 1000);
    auto *image = new TBoardImage(&parent);
    image->SetCenterOnForm(false);
    image->setGeometry(10, 20, 600, 437);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    image->repaint();
    EXPECT_EQ(image->pos(), QPoint(10, 20));
    EXPECT_EQ(image->DesignLeft(), 10);
    EXPECT_EQ(image->DesignTop(), 20);
}

// Other tests rely on these defaults: those that need fixed bounds or a fixed place switch
// auto-size or centring off first.
TEST(BoardImage, ConstructionDefaults)
{
    TBoardImage image;
    EXPECT_EQ(image.size(), QSize(105, 105));
    EXPECT_TRUE(image.AutoSize());
    EXPECT_TRUE(image.Scale());
    EXPECT_TRUE(image.CenterOnForm());
    EXPECT_FALSE(image.Stretch());
    EXPECT_FALSE(image.Center());
    EXPECT_FALSE(image.Transparent());
    EXPECT_EQ(image.Menu(), nullptr);
    EXPECT_EQ(image.First(), nullptr);
    EXPECT_DOUBLE_EQ(image.AspectRatio(), 1.0);
}

// No window is shown, so the new size has to come from setting the picture, not from painting. The
// top-left corner stays put, and the ratio is height over width, about 0.728 here.
TEST(BoardImage, AutoSizeTakesThePicturesSizeAndAspectRatio)
{
    TBoardImage image;
    image.move(7, 9);
    image.Picture().SetGraphic(Solid(600, 437));
    EXPECT_EQ(image.geometry(), QRect(7, 9, 600, 437));
    EXPECT_DOUBLE_EQ(image.AspectRatio(), 437.0 / 600.0);
    EXPECT_TRUE(image.Opaque());
    image.Picture().Clear();
    EXPECT_FALSE(image.Opaque());
}

TEST(BoardImage, PictureRectInItsThreeModes)
{
    TBoardImage image;
    image.SetAutoSize(false);
    image.resize(100, 100);
    image.Picture().SetGraphic(Solid(200, 150));
    // By default the picture keeps its own size and starts at the top-left corner, even where it
    // overflows the control.
    EXPECT_EQ(image.PictureRect(), QRect(0, 0, 200, 150));
    image.SetCenter(true); // larger than the control: cropped evenly
    // (100 - 200) / 2 = -50 and (100 - 150) / 2 = -25.
    EXPECT_EQ(image.PictureRect(), QRect(-50, -25, 200, 150));
    // Center is still on here, so this also checks that stretching takes precedence over it.
    image.SetStretch(true);
    EXPECT_EQ(image.PictureRect(), QRect(0, 0, 100, 100));
}

TEST(BoardImage, OpaqueOnlyWhenThePictureCoversTheControl)
{
    TBoardImage image;
    image.SetAutoSize(false);
    image.resize(100, 100);
    // 50 x 50 covers a quarter of the control; stretching then fills it, and transparency rules
    // opacity out even at full cover.
    image.Picture().SetGraphic(Solid(50, 50));
    EXPECT_FALSE(image.Opaque());
    image.SetStretch(true);
    EXPECT_TRUE(image.Opaque());
    image.SetTransparent(true);
    EXPECT_FALSE(image.Opaque());
}

TEST(BoardImage, DrawsThePictureAtItsOwnSize)
{
    // The parent has the image's size, so centring leaves it at (0, 0).
    Placed p(QSize(600, 437), QRect(0, 0, 600, 437));
    QImage picture = Solid(600, 437, QColor(0, 100, 0));
    // A single red pixel in the last corner would be lost or blended if stretching to an equal
    // size were off by even one pixel.
    picture.setPixel(599, 436, qRgb(255, 0, 0));
    p.image->SetStretch(true);
    p.image->Picture().SetGraphic(picture);
    const QImage shown = Grab(p.image);
    EXPECT_EQ(PixelAt(shown, 0, 0), (Rgb{0, 100, 0}));
    EXPECT_EQ(PixelAt(shown, 599, 436), (Rgb{255, 0, 0}));
}

// A picture loaded from a file beside which the same drawing lies at twice the
// density ("name@2x.png") paints dense screens from that copy, keeping its size.
TEST(BoardImage, RatioTwoPaintsFromTheDenserCopy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage oneX = Solid(10, 8, QColor(0, 100, 0));
    oneX.setPixel(9, 7, qRgb(255, 0, 0));
    // A checkerboard of single device pixels, which no 1x picture blown up shows.
    QImage twoX = Solid(20, 16);
    // Even rows are blue from x = 0 and odd rows from x = 1. In the bottom row, 15, pixel 0
    // therefore stays green and pixel 1 is blue, which the transparency check below depends on.
    for (int y = 0; y < 16; ++y)
        for (int x = (y & 1); x < 20; x += 2)
            twoX.setPixel(x, y, qRgb(0, 0, 255));
    ASSERT_TRUE(oneX.save(dir.filePath("card.png")));
    ASSERT_TRUE(twoX.save(dir.filePath("card@2x.png")));

    TBoardImage image;
    image.SetCenterOnForm(false);
    // Only the plain name is passed; the @2x file is found beside it.
    ASSERT_TRUE(image.Picture().LoadFromFile(dir.filePath("card.png")));
    EXPECT_EQ(image.size(), QSize(10, 8));
    EXPECT_EQ(image.Picture().Graphic(), oneX);
    EXPECT_EQ(RenderAt(&image, 1), oneX);
    QImage dense = RenderAt(&image, 2);
    // Changes only the ratio stored with the image. Its 20 x 16 pixels stay as they are, ready to
    // compare with a plain image.
    dense.setDevicePixelRatio(1);
    EXPECT_EQ(dense, twoX);

    // Transparent: the denser copy's own bottom-left colour is left out.
    image.SetTransparent(true);
    image.SetColor(clWhite);
    dense = RenderAt(&image, 2);
    // Blue differs from the bottom-left green, so it is still drawn, while the green pixel at (0,
    // 15) shows the white control colour.
    EXPECT_EQ(PixelAt(dense, 1, 15), (Rgb{0, 0, 255}));
    EXPECT_EQ(PixelAt(dense, 0, 15), (Rgb{255, 255, 255}));

    // A new graphic drops the copy of the old drawing.
    image.SetTransparent(false);
    image.Picture().SetGraphic(Solid(10, 8, Qt::red));
    EXPECT_TRUE(image.Picture().DenseGraphic().isNull());
    dense = RenderAt(&image, 2);
    dense.setDevicePixelRatio(1);
    EXPECT_EQ(dense, BlownUp(Solid(10, 8, Qt::red), 2));
}

// A denser copy of another size would paint the drawing askew: it is ignored.
TEST(BoardImage, ADenserCopyOfTheWrongSizeIsIgnored)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage oneX = Solid(10, 8, QColor(0, 100, 0));
    ASSERT_TRUE(oneX.save(dir.filePath("card.png")));
    // Twice 10 x 8 is 20 x 16, so this copy is one pixel too wide. The load still succeeds, and
    // dense screens get the 1x picture enlarged.
    ASSERT_TRUE(Solid(21, 16, Qt::blue).save(dir.filePath("card@2x.png")));
    TBoardImage image;
    image.SetCenterOnForm(false);
    ASSERT_TRUE(image.Picture().LoadFromFile(dir.filePath("card.png")));
    EXPECT_TRUE(image.Picture().DenseGraphic().isNull());
    QImage dense = RenderAt(&image, 2);
    dense.setDevicePixelRatio(1);
    EXPECT_EQ(dense, BlownUp(oneX, 2));
}

// A picture decoded on a worker thread loads as the file itself would: the
// same graphic and denser copy, and a failure for a file that does not decode.
TEST(BoardImage, APictureDecodedAheadLoadsAsTheFileWould)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage oneX = Solid(10, 8, QColor(0, 100, 0));
    oneX.setPixel(3, 2, qRgb(255, 0, 0));
    ASSERT_TRUE(oneX.save(dir.filePath("card.png")));
    ASSERT_TRUE(Solid(20, 16, Qt::blue).save(dir.filePath("card@2x.png")));

    // Loaded directly from the same file, as the reference for the decoded-ahead picture.
    TPicture direct;
    ASSERT_TRUE(direct.LoadFromFile(dir.filePath("card.png")));
    TPictureDecode decode(dir.filePath("card.png"));
    TPicture ahead;
    int changes = 0;
    ahead.OnChange = [&] { ++changes; };
    ASSERT_TRUE(ahead.LoadFromFile(decode));
    // Asks only that a change was reported, not how many times.
    EXPECT_GT(changes, 0);
    EXPECT_EQ(ahead.Graphic(), direct.Graphic());
    EXPECT_EQ(ahead.DenseGraphic(), direct.DenseGraphic());
    EXPECT_FALSE(ahead.DenseGraphic().isNull());
    // Taken once: a second load has nothing and leaves the picture as it is.
    EXPECT_FALSE(ahead.LoadFromFile(decode));
    EXPECT_EQ(ahead.Graphic(), direct.Graphic());

    QFile broken(dir.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Starts with the PNG signature, so the file looks like a PNG but fails when its contents are
    // decoded.
    broken.write("\x89PNG\r\n\x1a\n not a picture");
    // Closing flushes the bytes to disk before a decode opens the file.
    broken.close();
    for (const QString &name : {dir.filePath("broken.png"), dir.filePath("missing.png")}) {
        TPictureDecode failing(name);
        TPicture picture;
        EXPECT_FALSE(picture.LoadFromFile(failing)) << name.toStdString();
        EXPECT_FALSE(picture.HasGraphic());
    }
    // Loaded by name, a file that is missing or does not decode says so.
    TPicture kept;
    // Starts with a graphic, so the loop can show that a failed load leaves the old picture in
    // place.
    kept.SetGraphic(oneX);
    const QImage before = kept.Graphic();
    for (const auto &[name, words] : {std::pair{QStringLiteral("broken.png"), "not a picture"},
                                      {QStringLiteral("missing.png"), "no such file"}}) {
        // A fresh recorder for each file, so the count of one covers this load alone.
        WarningRecorder recorder;
        EXPECT_FALSE(kept.LoadFromFile(dir.filePath(name)));
        ASSERT_EQ(recorder.warnings.size(), 1) << name.toStdString();
        EXPECT_TRUE(recorder.warnings[0].contains(name)) << recorder.warnings[0].toStdString();
        EXPECT_TRUE(recorder.warnings[0].contains(words)) << recorder.warnings[0].toStdString();
        EXPECT_EQ(kept.Graphic(), before);
    }
    // A decode never taken is waited for, not left running.
    TPictureDecode untaken(dir.filePath("card.png"));
}

TEST(BoardImage, ASetterGivenItsCurrentValueCausesNoRepaint)
{
    Placed p(QSize(300, 300), QRect(0, 0, 100, 100));
    PaintCounter counter(p.image);
    // Lets paints left over from showing the window arrive before the count is reset.
    QTest::qWait(20);
    counter.paints = 0;
    p.image->SetStretch(false);
    p.image->SetCenter(false);
    p.image->SetTransparent(false);
    p.image->SetScale(true);
    // A requested repaint is delivered through the event loop, so zero means something only after
    // events have run.
    QTest::qWait(30);
    EXPECT_EQ(counter.paints, 0);
    // A real change must be counted, which proves that the zero above wasn't due to a counter that
    // sees nothing.
    p.image->SetStretch(true);
    EXPECT_TRUE(WaitFor([&] { return counter.paints > 0; }));
}

TEST(BoardImage, CanAutoSizeFollowsTheAlignment)
{
    TBoardImage image;
    image.Picture().SetGraphic(Solid(60, 40));
    // The sizes are passed in and out by reference. Starting from 1 shows which of them the call
    // replaced.
    int w = 1, h = 1;
    EXPECT_TRUE(image.CanAutoSize(w, h));
    EXPECT_EQ(QSize(w, h), QSize(60, 40));
    SetAlign(&image, alTop);
    w = h = 1;
    EXPECT_TRUE(image.CanAutoSize(w, h));
    // Aligned to the top, the width is left as passed and only the height follows the picture.
    EXPECT_EQ(QSize(w, h), QSize(1, 40));
    TBoardImage empty;
    SetDesigning(&empty, true);
    w = h = 5;
    // With no picture in design mode the call still returns true but leaves both sizes unchanged.
    EXPECT_TRUE(empty.CanAutoSize(w, h));
    EXPECT_EQ(QSize(w, h), QSize(5, 5));
}

TEST(BoardImage, TheTourForgetsAFirstCircleThatIsGone)
{
    TBoardImage image;
    auto *circle = new TBoardHighlight(&image);
    circle->SetCreatePopup(false);
    image.SetFirst(circle);
    EXPECT_EQ(image.First(), circle);
    // Deleting a child widget also takes it off its parent's list, so image won't delete it a
    // second time.
    delete circle;
    EXPECT_EQ(image.First(), nullptr);
    EXPECT_EQ(SendMessage(&image, WM_STARTTOUR), 0); // does nothing, safely
}
