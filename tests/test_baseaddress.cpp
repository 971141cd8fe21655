// The drawn DIP switch: address parsing and masking, the worked picture, and
// the switch counts outside the usual range.
#include "TestUtil.h"
#include "platform/SysUtils.h"
#include "setupctrls/BaseAddress.h"
#include "setupctrls/DrawnControls_p.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

const Rgb Black = ToRgb(clBlack), White = ToRgb(clWhite), Grey = ToRgb(clGray),
          Green = ToRgb(clGreen);

// Text is smoothed: a text pixel is one that is mostly white, on a body that
// is black and a strip that is green (no red, no blue).
bool TextPixel(const QImage &img, int x, int y)
{
    const Rgb p = PixelAt(img, x, y);
    return p.r >= 0x80 && p.b >= 0x80;
}

// Default measures: B = 38, slots (x, 13, x + 12, 35), ON lever (x, 13, x + 12, 22),
// OFF lever (x, 26, x + 12, 35).
constexpr int kSlot[7] = {3, 17, 31, 45, 59, 73, 87};
constexpr int kOnY = 17, kOffY = 30;

bool LeverOn(const QImage &upright, int slotX)
{
    const Rgb on = PixelAt(upright, slotX + 6, kOnY), off = PixelAt(upright, slotX + 6, kOffY);
    EXPECT_NE(on, off);
    return on == White;
}

std::vector<bool> Levers(const QImage &upright)
{
    std::vector<bool> result;
    for (int x : kSlot)
        result.push_back(LeverOn(upright, x));
    return result;
}

// Number of grey runs along a row: one per slot drawn.
int Slots(const QImage &img, int y)
{
    int runs = 0;
    for (int x = 0; x < img.width(); ++x)
        if (PixelAt(img, x, y) == Grey && (x == 0 || PixelAt(img, x - 1, y) != Grey))
            ++runs;
    return runs;
}

} // namespace

TEST(BaseAddress, Defaults)
{
    TBaseAddress b;
    EXPECT_EQ(b.size(), QSize(102, 61));
    EXPECT_EQ(b.BaseAddressStr(), "0");
    EXPECT_EQ(b.BaseAddress(), 0);
    EXPECT_EQ(b.NumSwitches(), 7);
    EXPECT_EQ(b.SwitchColor(), clWhite);
    EXPECT_FALSE(b.OnIsOne());
    EXPECT_FALSE(b.LeftToRight());
    EXPECT_EQ(b.Orientation(), otUp);
    EXPECT_EQ(b.Mask(), 0x3F8u);
    Grab(&b);
    EXPECT_EQ(Levers(UprightBitmap(b)), std::vector<bool>(7, true));
}

struct AddressCase
{
    const char *before; // written first, or nullptr
    const char *text;
    const char *expected;
    int address;
};

class AddressWrite : public ::testing::TestWithParam<AddressCase>
{
};

TEST_P(AddressWrite, NormalisesAndMasks)
{
    TBaseAddress b;
    if (GetParam().before)
        b.SetBaseAddressStr(GetParam().before);
    b.SetBaseAddressStr(GetParam().text);
    EXPECT_EQ(b.BaseAddressStr(), GetParam().expected);
    EXPECT_EQ(b.BaseAddress(), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(
    BaseAddress, AddressWrite,
    ::testing::Values(
        AddressCase{nullptr, "200", "200", 0x200}, AddressCase{nullptr, " 0x200 ", "200", 0x200},
        AddressCase{nullptr, "$200", "200", 0x200}, AddressCase{nullptr, "200h", "200", 0x200},
        AddressCase{nullptr, "0200", "200", 0x200}, AddressCase{nullptr, "3FF", "3F8", 0x3F8},
        AddressCase{nullptr, "3ff", "3F8", 0x3F8}, AddressCase{nullptr, "301", "300", 0x300},
        AddressCase{"300", "7", "0", 0}, AddressCase{"300", "0300", "300", 0x300},
        AddressCase{"300", "xyz", "300", 0x300}, AddressCase{"300", "", "300", 0x300},
        // The ligature U+FB00 is not the letters "ff".
        AddressCase{"300", "\xEF\xAC\x80", "300", 0x300},
        AddressCase{nullptr, "0000000000300", "300", 0x300},
        AddressCase{nullptr, "FFFFFFFF", "3F8", 0x3F8}));

TEST(BaseAddress, TooManyDigitsRaiseAndChangeNothing)
{
    QWidget host;
    auto *b = new TBaseAddress(&host);
    b->SetBaseAddressStr("300");
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_TRUE(WaitFor([&] { return b->Painted(); }));
    const QImage before = OrientedBitmap(*b).copy();
    try {
        b->SetBaseAddressStr("123456789");
        FAIL() << "no EConvertError";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), "'$123456789' is not a valid integer value");
    }
    EXPECT_EQ(b->BaseAddressStr(), "300");
    EXPECT_EQ(b->BaseAddress(), 0x300);
    b->repaint();
    EXPECT_EQ(OrientedBitmap(*b), before);
}

TEST(BaseAddress, UnchangedValuesDoNotRepaint)
{
    QWidget host;
    auto *b = new TBaseAddress(&host);
    b->SetBaseAddressStr("300");
    int paints = 0;
    struct Counter : QObject
    {
        int *n;
        bool eventFilter(QObject *, QEvent *e) override
        {
            *n += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    counter.n = &paints;
    b->installEventFilter(&counter);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_TRUE(WaitFor([&] { return b->Painted(); }));
    QTest::qWait(20);
    const int before = paints;
    b->SetBaseAddressStr("0300");
    b->SetBaseAddressStr("xyz");
    b->SetBaseAddressStr("307"); // masks to the stored value
    b->SetSwitchColor(clWhite);
    b->SetNumSwitches(7);
    b->SetOnIsOne(false);
    b->SetLeftToRight(false);
    b->SetOrientation(otUp);
    QTest::qWait(50);
    EXPECT_EQ(paints, before);
    EXPECT_EQ(b->BaseAddressStr(), "300");
    b->SetBaseAddressStr("200");
    EXPECT_TRUE(WaitFor([&] { return paints > before; }));
}

TEST(BaseAddress, DefaultPictureOfAddress200)
{
    TBaseAddress b;
    b.SetBaseAddressStr("200");
    const QImage img = Grab(&b);
    ASSERT_EQ(img, OrientedBitmap(b));
    const QImage &u = UprightBitmap(b);
    ASSERT_EQ(u.size(), QSize(102, 61));
    // body (0, 0, 102, 38) and the green strip (0, 38, 102, 61)
    for (auto [x, y] : {std::pair{101, 0}, {50, 5}, {2, 20}, {101, 37}, {50, 36}})
        EXPECT_EQ(PixelAt(u, x, y), Black) << x << "," << y;
    for (auto [x, y] : {std::pair{0, 38}, {101, 38}, {1, 60}, {101, 60}, {16, 50}})
        EXPECT_EQ(PixelAt(u, x, y), Green) << x << "," << y;
    // slot 0 (3, 13, 15, 35) with its ON lever (3, 13, 15, 22)
    for (auto [x, y] : {std::pair{3, 13}, {14, 13}, {3, 34}, {14, 34}, {3, 21}, {8, 21}})
        EXPECT_EQ(PixelAt(u, x, y), Black) << x << "," << y;
    EXPECT_EQ(PixelAt(u, 4, 14), White);
    EXPECT_EQ(PixelAt(u, 13, 20), White);
    EXPECT_EQ(PixelAt(u, 4, 22), Grey);
    EXPECT_EQ(PixelAt(u, 13, 33), Grey);
    EXPECT_EQ(PixelAt(u, 2, 20), Black);
    EXPECT_EQ(PixelAt(u, 15, 20), Black);
    // slot 6 (87, 13, 99, 35) with its OFF lever (87, 26, 99, 35)
    EXPECT_EQ(PixelAt(u, 88, 25), Grey);
    EXPECT_EQ(PixelAt(u, 88, 26), Black);
    EXPECT_EQ(PixelAt(u, 88, 27), White);
    EXPECT_EQ(PixelAt(u, 98, 33), Black);
    EXPECT_EQ(Levers(u), std::vector<bool>({true, true, true, true, true, true, false}));
    // "ON" in white at the top-left corner of the body
    bool onText = false;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            onText |= TextPixel(u, x, y);
    EXPECT_TRUE(onText);
}

TEST(BaseAddress, LabelsSitUnderTheirSlotsByTheWidthOfA)
{
    TBaseAddress b;
    Grab(&b);
    const QImage &u = UprightBitmap(b);
    QImage scratch = NewBitmap(1, 1);
    TCanvas measure(&scratch);
    const int w = measure.TextWidth("A");
    ASSERT_GT(w, 0);
    for (int x : kSlot) {
        const int labelX = x + 6 - w / 2;
        int minX = 1000, maxX = -1;
        // both rows: the letter from y = 38, the number from y = 48
        for (int y = 38; y < 61; ++y)
            for (int px = x - 2; px < x + 14; ++px)
                if (TextPixel(u, px, y)) {
                    minX = std::min(minX, px);
                    maxX = std::max(maxX, px);
                }
        ASSERT_GE(maxX, 0) << "no label under slot " << x;
        EXPECT_GE(minX, labelX) << x;
        EXPECT_LT(maxX, labelX + w + 1) << x;
    }
}

TEST(BaseAddress, OnIsOneAndLeftToRightReverse)
{
    TBaseAddress b;
    b.SetBaseAddressStr("200");
    b.SetOnIsOne(true);
    Grab(&b);
    EXPECT_EQ(Levers(UprightBitmap(b)),
              std::vector<bool>({false, false, false, false, false, false, true}));

    b.SetOnIsOne(false);
    b.SetLeftToRight(true);
    Grab(&b);
    const QImage reversed = UprightBitmap(b).copy();
    EXPECT_EQ(Levers(reversed), std::vector<bool>({false, true, true, true, true, true, true}));

    // The labels follow the bits: the leftmost now reads A9, as the rightmost
    // did before, and the rightmost A3.
    b.SetLeftToRight(false);
    Grab(&b);
    const QImage normal = UprightBitmap(b).copy();
    const auto label = [](const QImage &img, int slotX) { return img.copy(slotX, 38, 12, 23); };
    EXPECT_EQ(label(reversed, kSlot[0]), label(normal, kSlot[6]));
    EXPECT_EQ(label(reversed, kSlot[6]), label(normal, kSlot[0]));
    EXPECT_NE(label(normal, kSlot[0]), label(normal, kSlot[6]));
}

TEST(BaseAddress, FewerSwitchesKeepTheAddressAndMaskLaterWrites)
{
    TBaseAddress b;
    b.SetBaseAddressStr("3F8");
    b.SetNumSwitches(5);
    EXPECT_EQ(b.BaseAddressStr(), "3F8");
    EXPECT_EQ(b.BaseAddress(), 0x3F8);
    Grab(&b);
    EXPECT_EQ(Slots(UprightBitmap(b), 24), 5);
    b.SetBaseAddressStr("3FF");
    EXPECT_EQ(b.Mask(), 0x3E0u);
    EXPECT_EQ(b.BaseAddressStr(), "3E0");
}

TEST(BaseAddress, SwitchCountsOutsideTheRange)
{
    // No switches: an empty window, no slots, and no division by zero.
    TBaseAddress none;
    none.SetNumSwitches(0);
    EXPECT_EQ(none.Mask(), 0u);
    none.SetBaseAddressStr("3FF");
    EXPECT_EQ(none.BaseAddressStr(), "0");
    Grab(&none);
    EXPECT_EQ(Slots(UprightBitmap(none), 24), 0);
    EXPECT_EQ(PixelAt(UprightBitmap(none), 50, 24), Black);

    // More than ten: drawn and masked as ten switches for bits 0 to 9.
    TBaseAddress many;
    many.SetNumSwitches(12);
    EXPECT_EQ(many.NumSwitches(), 12);
    EXPECT_EQ(many.Mask(), 0x3FFu);
    many.SetBaseAddressStr("FFFF");
    EXPECT_EQ(many.BaseAddressStr(), "3FF");
    Grab(&many);
    EXPECT_EQ(Slots(UprightBitmap(many), 20), 10);
}

TEST(BaseAddress, StoredQuarterTurnedControl)
{
    QWidget host;
    auto *b = new TBaseAddress(&host);
    b->SetOrientation(otRight);
    b->resize(61, 102);
    b->SetBaseAddressStr("200");
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_TRUE(WaitFor([&] { return b->Painted(); }));
    QTest::qWait(50);
    EXPECT_EQ(b->size(), QSize(61, 102));
    const QImage o = Grab(b);
    ASSERT_EQ(o.size(), QSize(61, 102));
    // Body along the right side, strip along the left.
    EXPECT_EQ(PixelAt(o, 59, 100), Black);
    EXPECT_EQ(PixelAt(o, 23, 100), Black);
    EXPECT_EQ(PixelAt(o, 22, 100), Green);
    EXPECT_EQ(PixelAt(o, 0, 1), Green);
    // A3 at the top is ON: the lever at the right-hand end of its slot.
    EXPECT_EQ(PixelAt(o, 43, 9), White);
    EXPECT_EQ(PixelAt(o, 30, 9), Grey);
    // A9 at the bottom is OFF.
    EXPECT_EQ(PixelAt(o, 43, 93), Grey);
    EXPECT_EQ(PixelAt(o, 30, 93), White);
    // "ON" near the top-right corner.
    bool onText = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 49; x < 61; ++x)
            onText |= TextPixel(o, x, y);
    EXPECT_TRUE(onText);
}

// On a screen of pixel ratio 2 the switch is drawn again at that density: its
// outlines are 2 pixels wide and its labels are laid out at 2x, not 1x text
// blown up into 2 x 2 blocks; the 1x pictures are those of a 1x paint.
TEST(BaseAddress, RatioTwoDrawsAtTheDevicesDensity)
{
    TBaseAddress b;
    b.SetBaseAddressStr("200");
    const QImage oneX = RenderAt(&b, 1);
    const QImage upright = UprightBitmap(b);

    QImage hi = RenderAt(&b, 2);
    ASSERT_EQ(hi.size(), QSize(204, 122));
    hi.setDevicePixelRatio(1);
    QImage device = DeviceBitmap(b);
    device.setDevicePixelRatio(1);
    EXPECT_EQ(hi, device);
    // slot 0's ON lever (3, 13, 15, 22) -> (6, 26, 30, 44), slot 6's OFF lever
    // (87, 26, 99, 35) -> (174, 52, 198, 70)
    for (auto [x, y] : {std::pair{6, 30},
                        {7, 30},
                        {29, 30},
                        {28, 30},
                        {12, 26},
                        {12, 27},
                        {12, 42},
                        {12, 43},
                        {180, 52},
                        {180, 53},
                        {197, 60}})
        EXPECT_EQ(PixelAt(hi, x, y), Black) << x << "," << y;
    for (auto [x, y] : {std::pair{8, 30}, {27, 30}, {12, 28}, {12, 41}, {180, 54}})
        EXPECT_EQ(PixelAt(hi, x, y), White) << x << "," << y;
    EXPECT_EQ(PixelAt(hi, 12, 44), Grey);
    EXPECT_EQ(PixelAt(hi, 180, 51), Grey);

    // Text smoothed at 2x has aligned 2 x 2 blocks whose pixels differ, in the
    // "ON" caption and in the labels; blown-up 1x text has none.
    const auto mixedBlocks = [&](QRect area) {
        int mixed = 0;
        for (int y = area.top(); y < area.bottom(); y += 2)
            for (int x = area.left(); x < area.right(); x += 2) {
                const Rgb p = PixelAt(hi, x, y);
                mixed += PixelAt(hi, x + 1, y) != p || PixelAt(hi, x, y + 1) != p ||
                         PixelAt(hi, x + 1, y + 1) != p;
            }
        return mixed;
    };
    EXPECT_GT(mixedBlocks(QRect(0, 0, 40, 24)), 0);
    EXPECT_GT(mixedBlocks(QRect(0, 76, 204, 46)), 0);
    EXPECT_NE(hi, BlownUp(oneX, 2));
    EXPECT_EQ(UprightBitmap(b), upright);
    EXPECT_EQ(OrientedBitmap(b), oneX);
}
