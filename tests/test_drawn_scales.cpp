// The drawn controls on screens of any density, whole or fractional: every pin,
// cap and lever of a kind is one size in device pixels, they are spaced as
// their logical places are to within a device pixel, and outlines close.
#include "TestUtil.h"
#include "setupctrls/BaseAddress.h"
#include "setupctrls/DrawnControls_p.h"
#include "setupctrls/Jumpers.h"
#include "setupctrls/RadioPanel.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

const qreal Ratios[] = {1.0, 1.25, 1.33, 1.5, 1.75, 2.0};

// The device size of a logical length, rounded as one whole box is.
int Device(int logical, qreal r)
{
    return int(std::lround(logical * r));
}

// Bounding boxes of the 4-connected areas of one colour, top to bottom, then
// left to right by their first pixel.
std::vector<QRect> Areas(const QImage &image, TColor colour)
{
    const QRgb want = ColorToPixel(colour) & 0xFFFFFFu;
    const int w = image.width(), h = image.height();
    std::vector<char> seen(size_t(w * h), 0);
    std::vector<QRect> areas;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[size_t(y * w + x)] || (image.pixel(x, y) & 0xFFFFFFu) != want)
                continue;
            QRect box(x, y, 1, 1);
            std::vector<QPoint> todo{{x, y}};
            seen[size_t(y * w + x)] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                box |= QRect(p, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h ||
                        seen[size_t(q.y() * w + q.x())] || (image.pixel(q) & 0xFFFFFFu) != want)
                        continue;
                    seen[size_t(q.y() * w + q.x())] = 1;
                    todo.push_back(q);
                }
            }
            areas.push_back(box);
        }
    return areas;
}

// Every box the same size as the first.
void ExpectOneSize(const std::vector<QRect> &boxes, const char *what)
{
    ASSERT_FALSE(boxes.empty()) << what;
    for (const QRect &b : boxes)
        EXPECT_EQ(b.size(), boxes.front().size()) << what << " at " << b.x() << "," << b.y();
}

// The pixels just outside box, all round, are all of colour: a closed outline.
void ExpectClosedOutline(const QImage &image, const QRect &box, TColor colour)
{
    const Rgb want = ToRgb(colour);
    const QRect ring = box.adjusted(-1, -1, 1, 1);
    int gaps = 0;
    for (int x = ring.left(); x <= ring.right(); ++x)
        for (int y : {ring.top(), ring.bottom()})
            gaps += PixelAt(image, x, y) != want;
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x : {ring.left(), ring.right()})
            gaps += PixelAt(image, x, y) != want;
    EXPECT_EQ(gaps, 0) << "outline around " << box.x() << "," << box.y();
}

int IrqLeft(int t)
{
    return t <= 6 ? 106 + 17 * t : 206 - 17 * t;
}

class DrawnScales : public ::testing::TestWithParam<qreal>
{
protected:
    QWidget host;
    TRadioPanel *panel = nullptr;

    void SetUp() override
    {
        host.resize(300, 200);
        panel = new TRadioPanel(&host);
        panel->SetColor(clWhite);
        panel->resize(256, 118);
        panel->show();
    }
};

} // namespace

// The interrupt row: eleven upright three-pin headers, a logical 17 pixels
// apart, rendered together as the screen shows them.
TEST_P(DrawnScales, InterruptRowPinsAndCapsAreOneSizeAndEvenlySpaced)
{
    const qreal r = GetParam();
    // By columns from the left: 15, 14, 12, 11, 10, 2, ..., 7. Every other
    // header has a cap, on the upper and the lower pair in turn.
    const std::vector<int> columns = {11, 10, 9, 8, 7, 1, 2, 3, 4, 5, 6};
    for (int t = 1; t <= 11; ++t) {
        auto *jumper = new TThreeJumper(panel);
        jumper->SetOrientation(otRight);
        jumper->setGeometry(IrqLeft(t), 60, 18, 43);
        const int c = int(std::find(columns.begin(), columns.end(), t) - columns.begin());
        jumper->SetJumperState(c % 2 ? jsOpen : c % 4 == 0 ? jsLeft : jsRight);
        jumper->show();
    }
    const QImage shown = RenderAt(panel, r);

    // 33 pins, each the device size of its 6 x 6 box.
    std::vector<QRect> pins = Areas(shown, clYellow);
    ASSERT_EQ(pins.size(), 33u);
    ExpectOneSize(pins, "pin");
    EXPECT_EQ(pins.front().size(), QSize(Device(6, r), Device(6, r)));

    std::sort(pins.begin(), pins.end(), [](const QRect &a, const QRect &b) {
        return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
    });
    for (size_t c = 0; c < columns.size(); ++c) {
        const QRect top = pins[3 * c], middle = pins[3 * c + 1], bottom = pins[3 * c + 2];
        EXPECT_EQ(top.x(), middle.x());
        EXPECT_EQ(top.x(), bottom.x());
        // Centres 10, 21 and 33 down the 43-pixel header.
        EXPECT_LE(std::abs((middle.y() - top.y()) - 11 * r), 1.0) << "column " << c;
        EXPECT_LE(std::abs((bottom.y() - middle.y()) - 12 * r), 1.0) << "column " << c;
        if (c > 0) {
            const int logical = IrqLeft(columns[c]) - IrqLeft(columns[c - 1]);
            EXPECT_LE(std::abs((top.x() - pins[3 * c - 3].x()) - logical * r), 1.0)
                << "column " << c;
        }
    }

    // The caps of one place are one length along their headers (their inside,
    // between the outlines). Across it, the next header to the right overlaps
    // each by a logical pixel, as laid out, so a device pixel more or less of
    // it shows where the headers' corners round differently.
    std::vector<QRect> caps = Areas(shown, clMaroon);
    ASSERT_EQ(caps.size(), 6u);
    std::vector<QRect> upper, lower;
    for (const QRect &cap : caps)
        (cap.top() < Device(60 + 10, r) ? upper : lower).push_back(cap);
    ASSERT_EQ(upper.size(), 3u);
    ASSERT_EQ(lower.size(), 3u);
    for (const auto &[same, what] :
         {std::pair{&upper, "cap on pins 1-2"}, {&lower, "cap on pins 2-3"}})
        for (const QRect &cap : *same) {
            EXPECT_EQ(cap.height(), same->front().height()) << what;
            EXPECT_LE(std::abs(cap.width() - same->front().width()), 1) << what;
        }
}

// A header's own picture: its cap's outline and the block's close all round,
// and the pins sit inside the cap, at every ratio.
TEST_P(DrawnScales, OutlinesCloseRoundCapsAndBlocks)
{
    const qreal r = GetParam();
    for (const TJumperState state : {jsLeft, jsRight}) {
        auto *jumper = new TThreeJumper(panel);
        jumper->SetJumperState(state);
        jumper->show();
        RenderAt(jumper, r);
        QImage picture = r == 1.0 ? OrientedBitmap(*jumper) : DeviceBitmap(*jumper);
        picture.setDevicePixelRatio(1);
        const std::vector<QRect> caps = Areas(picture, clMaroon);
        ASSERT_EQ(caps.size(), 1u) << int(state);
        ExpectClosedOutline(picture, caps.front(), clBlack);
        // The two pins under the cap lie wholly inside it.
        int covered = 0;
        for (const QRect &pin : Areas(picture, clYellow))
            covered += caps.front().contains(pin);
        EXPECT_EQ(covered, 2) << int(state);
        delete jumper;
    }
    auto *open = new TTwoJumper(panel);
    open->show();
    RenderAt(open, r);
    QImage picture = r == 1.0 ? OrientedBitmap(*open) : DeviceBitmap(*open);
    picture.setDevicePixelRatio(1);
    // The block's inside (grey round the pins) is one area ringed by the outline
    // where its sides are straight.
    const std::vector<QRect> block = Areas(picture, clGray);
    ASSERT_EQ(block.size(), 1u);
    const QRect b = block.front();
    for (int x = b.left() + b.height() / 2; x < b.right() - b.height() / 2; ++x) {
        EXPECT_EQ(PixelAt(picture, x, b.top() - 1), ToRgb(clBlack)) << x;
        EXPECT_EQ(PixelAt(picture, x, b.bottom() + 1), ToRgb(clBlack)) << x;
    }
}

// A column of two-pin headers, open and closed, 18 logical pixels apart.
TEST_P(DrawnScales, TwoPinHeadersShowOneSizeOfPinAndCap)
{
    const qreal r = GetParam();
    const int tops[] = {17, 35, 53, 71};
    for (int i = 0; i < 4; ++i) {
        auto *jumper = new TTwoJumper(panel);
        jumper->move(166, tops[i]);
        jumper->SetClosed(i % 2 == 0);
        jumper->show();
    }
    const QImage shown = RenderAt(panel, r);
    std::vector<QRect> pins = Areas(shown, clYellow);
    ASSERT_EQ(pins.size(), 8u);
    ExpectOneSize(pins, "pin");
    EXPECT_EQ(pins.front().size(), QSize(Device(6, r), Device(6, r)));
    for (size_t i = 0; i < pins.size(); i += 2) {
        // The two pins of a header, 12 logical pixels apart, on one row.
        EXPECT_EQ(pins[i + 1].y(), pins[i].y()) << i;
        EXPECT_LE(std::abs((pins[i + 1].x() - pins[i].x()) - 12 * r), 1.0) << i;
        if (i > 0) {
            EXPECT_LE(std::abs((pins[i].y() - pins[i - 2].y()) - 18 * r), 1.0) << i;
        }
    }
    const std::vector<QRect> caps = Areas(shown, clMaroon);
    ASSERT_EQ(caps.size(), 2u);
    ExpectOneSize(caps, "cap");
}

// The address switch turned as the program shows it: seven levers of one
// size, ON or OFF, spaced as their slots.
TEST_P(DrawnScales, SwitchLeversAreOneSizeAndEvenlySpaced)
{
    const qreal r = GetParam();
    auto *dip = new TBaseAddress(panel);
    dip->SetOrientation(otRight);
    dip->setGeometry(88, 8, 61, 102);
    dip->SetSwitchColor(clYellow);
    dip->SetBaseAddressStr(QStringLiteral("2A8"));
    dip->show();
    const QImage shown = RenderAt(panel, r);
    std::vector<QRect> levers = Areas(shown, clYellow);
    ASSERT_EQ(levers.size(), 7u);
    ExpectOneSize(levers, "lever");
    // A3 at the top: slots 14 logical pixels apart down the turned switch.
    std::sort(levers.begin(), levers.end(),
              [](const QRect &a, const QRect &b) { return a.y() < b.y(); });
    for (size_t i = 1; i < levers.size(); ++i)
        EXPECT_LE(std::abs((levers[i].y() - levers[i - 1].y()) - 14 * r), 1.0) << i;
    // 2A8: A3 off, A4 on, A5 off, A6 on: ON levers lie at the right.
    EXPECT_GT(levers[1].x(), levers[0].x());
    EXPECT_EQ(levers[1].x(), levers[3].x());
    EXPECT_EQ(levers[0].x(), levers[2].x());
}

INSTANTIATE_TEST_SUITE_P(Ratios, DrawnScales, ::testing::ValuesIn(Ratios),
                         [](const ::testing::TestParamInfo<qreal> &info) {
                             return "x" + std::to_string(int(std::lround(info.param * 100)));
                         });
