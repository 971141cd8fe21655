// The card drawing shows every header and switch as the program starts: the caps where
// the first item of each list puts them, none on the interrupt headers, the address
// switches at 200. Checked on the shipped resources at each pixel density they come in.
#include "TestUtil.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// Resources are linked from a static library; outside any namespace, as the macro needs.
static void LoadCardResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

// A pin header in picture pixels: its housing's top-left corner, and one string per pin
// row, a character per pin: 'o' the pin shows, 'c' a cap covers it. Pins are 7 pixels
// apart; a pin's centre pixel is 3 pixels right of and below its cell's corner.
struct Header
{
    const char *name;
    int left, top;
    std::vector<std::string> rows;
};

const std::vector<Header> kHeaders = {
    {"J1 protocol, port A", 459, 124, {"occ", "occ", "occ", "occ", "occ"}},
    {"J2 protocol, port B", 465, 241, {"occ", "occ", "occ", "occ", "occ"}},
    {"J3 TERM", 469, 114, {"cc"}},
    {"J4 TERM", 476, 227, {"cc"}},
    {"J5 ECHO", 283, 34, {"cc"}},
    {"J5 RTS", 283, 43, {"oo"}},
    {"J5 AUTO", 283, 52, {"cc"}},
    {"J6 ECHO", 260, 167, {"cc"}},
    {"J6 RTS", 260, 176, {"oo"}},
    {"J6 AUTO", 260, 185, {"cc"}},
    {"J7 BIAS upper", 419, 148, {"cc"}},
    {"J7 BIAS lower", 419, 155, {"cc"}},
    {"J8 BIAS upper", 421, 255, {"cc"}},
    {"J8 BIAS lower", 421, 265, {"cc"}},
    {"J9 IRQ 15..10", 122, 289, {"ooooo", "ooooo", "ooooo"}},
    {"J10 IRQ 2..7", 287, 301, {"oooooo", "oooooo", "oooooo"}},
};

// An address switch: the body's top-left corner. Switch i's slot runs from x = 71 to 82
// at y = top + 4 + 7 i; a lever fills one half of it. ON is the right half.
struct Switch
{
    const char *name;
    int top;
};
constexpr int kSwitchOffX = 73; // inside the left (OFF) half of every slot
constexpr int kSwitchOnX = 79;  // inside the right (ON) half
const std::vector<Switch> kSwitches = {{"SW1", 149}, {"SW2", 248}};
// Address 200: A3 to A8 (top six) ON, A9 (bottom) OFF.
const bool kLeversOn200[7] = {true, true, true, true, true, true, false};

constexpr Rgb kGold{0xd9, 0xb2, 0x4c};

bool Near(const Rgb &a, const Rgb &b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The picture carries a faint grain of up to 2 levels, the same on all three channels.
constexpr int kGrain = 2;

bool IsPin(const Rgb &c)
{
    return Near(c, kGold, kGrain);
}

// A cap over a pin shows only dark grey there.
bool IsCovered(const Rgb &c)
{
    return c.r < 0x60 && c.g < 0x60 && c.b < 0x60 && std::abs(c.r - c.b) <= 4;
}

// The housing of an uncapped header holds its black plastic, the grooves around each
// pin and the gold pins; a cap would add its black outline and its grey rim.
bool IsHousingOrPin(const Rgb &c)
{
    if (c.r == c.g && c.g == c.b) {
        for (int v : {0x24, 0x3c, 0x34, 0x12, 0x14})
            if (std::abs(c.r - v) <= kGrain)
                return true;
        return false;
    }
    const Rgb gold[] = {kGold, {0xf6, 0xe3, 0x9a}, {0x8c, 0x6a, 0x1e}};
    for (const Rgb &g : gold)
        if (Near(c, g, kGrain))
            return true;
    return false;
}

struct Density
{
    const char *resource;
    int scale;
};
void PrintTo(const Density &d, std::ostream *os)
{
    *os << d.resource;
}

class CardDrawing : public ::testing::TestWithParam<Density>
{
protected:
    static void SetUpTestSuite() { LoadCardResources(); }
    void SetUp() override
    {
        image = QImage(QString::fromLatin1(GetParam().resource));
        ASSERT_FALSE(image.isNull()) << GetParam().resource;
        s = GetParam().scale;
    }
    // The device pixel at the top-left of picture pixel (x, y).
    Rgb At(int x, int y) const { return PixelAt(image, x * s, y * s); }

    QImage image;
    int s = 1;
};

TEST_P(CardDrawing, KeepsThePictureSize)
{
    EXPECT_EQ(image.width(), 600 * s);
    EXPECT_EQ(image.height(), 437 * s);
}

TEST_P(CardDrawing, CapsSitWhereTheFirstListItemsPutThem)
{
    for (const Header &h : kHeaders) {
        for (int row = 0; row < int(h.rows.size()); ++row) {
            for (int col = 0; col < int(h.rows[row].size()); ++col) {
                const int x = h.left + 7 * col + 3, y = h.top + 7 * row + 3;
                const Rgb c = At(x, y);
                if (h.rows[row][col] == 'o')
                    EXPECT_PRED1(IsPin, c) << h.name << " pin " << row << "," << col;
                else
                    EXPECT_PRED1(IsCovered, c) << h.name << " pin " << row << "," << col;
            }
        }
    }
}

TEST_P(CardDrawing, InterruptHeadersCarryNoCapColour)
{
    // No pixel of a cap may appear anywhere on the interrupt headers' housings.
    int irqHeaders = 0;
    for (const Header &h : kHeaders) {
        if (std::string(h.name).find(" IRQ ") == std::string::npos)
            continue;
        ++irqHeaders;
        const int width = 7 * int(h.rows[0].size()), height = 7 * int(h.rows.size());
        int foreign = 0;
        for (int y = h.top * s; y < (h.top + height) * s; ++y)
            for (int x = h.left * s; x < (h.left + width) * s; ++x)
                if (!IsHousingOrPin(PixelAt(image, x, y)) && ++foreign <= 3)
                    ADD_FAILURE() << h.name << ": not housing or pin at " << x << "," << y << ": "
                                  << PixelAt(image, x, y);
        EXPECT_EQ(foreign, 0) << h.name;
    }
    EXPECT_EQ(irqHeaders, 2);
}

TEST_P(CardDrawing, AddressSwitchesShow200)
{
    for (const Switch &sw : kSwitches) {
        for (int i = 0; i < 7; ++i) {
            const int y = sw.top + 4 + 7 * i + 1;
            const Rgb on = At(kSwitchOnX, y), off = At(kSwitchOffX, y);
            const Rgb lever = kLeversOn200[i] ? on : off, slot = kLeversOn200[i] ? off : on;
            EXPECT_TRUE(lever.r > 0xd0 && lever.g > 0xd0 && lever.b > 0xd0)
                << sw.name << " switch " << i + 1 << " lever " << lever;
            EXPECT_TRUE(slot.r < 0x30 && slot.g < 0x30 && slot.b < 0x30)
                << sw.name << " switch " << i + 1 << " slot " << slot;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, CardDrawing,
                         ::testing::Values(Density{":/card.png", 1}, Density{":/card@2x.png", 2}),
                         [](const ::testing::TestParamInfo<Density> &info) {
                             return "x" + std::to_string(info.param.scale);
                         });

// An enlarged 1x picture would repeat each pixel as a 2 x 2 block. Drawn at its own
// density, text, curves and slanted edges fall on half pixels of the 1x grid, so many
// pixels differ from their 1x counterparts by far more than the grain does.
TEST(CardDrawingAt2x, IsDrawnAtItsDensityNotEnlarged)
{
    LoadCardResources();
    const QImage one(QStringLiteral(":/card.png")), two(QStringLiteral(":/card@2x.png"));
    ASSERT_EQ(two.width(), 2 * one.width());
    ASSERT_EQ(two.height(), 2 * one.height());
    int differing = 0;
    for (int y = 0; y < two.height(); ++y)
        for (int x = 0; x < two.width(); ++x)
            if (!Near(PixelAt(two, x, y), PixelAt(one, x / 2, y / 2), 48))
                ++differing;
    EXPECT_GT(differing, two.width() * two.height() / 100);
}

} // namespace
