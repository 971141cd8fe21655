// Ellipses and rounded rectangles against masks drawn by the classic platform's
// rasteriser (tests/data/canvas-curves.txt, made by tools/canvas-reference).
#include "platform/Canvas.h"

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One drawing: the call, and the whole bitmap afterwards as rows of '.' (untouched,
// white), 'P' (pen, black) and 'B' (brush, red).
struct CurveCase
{
    char shape = 'E'; // 'E' Ellipse, 'R' RoundRect
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, cornerW = 0, cornerH = 0;
    bool pen = true, brush = true;
    int width = 0, height = 0;
    std::vector<std::string> mask;

    std::string Call() const
    {
        std::ostringstream s;
        s << (shape == 'E' ? "Ellipse(" : "RoundRect(") << x1 << ", " << y1 << ", " << x2 << ", "
          << y2;
        if (shape == 'R')
            s << ", " << cornerW << ", " << cornerH;
        s << ") " << (pen ? "pen" : "clear pen") << ", " << (brush ? "brush" : "clear brush");
        return s.str();
    }
    bool InBox(int x, int y) const
    {
        return x >= std::min(x1, x2) && x < std::max(x1, x2) && y >= std::min(y1, y2) &&
               y < std::max(y1, y2);
    }
};

void PrintTo(const CurveCase &c, std::ostream *os)
{
    *os << c.Call();
}

// Rows are run-length coded: a run is its length (left out when 1) and its
// character; "^n" repeats the row above n more times.
std::string DecodeRow(const std::string &line)
{
    std::string row;
    int count = 0;
    for (char ch : line) {
        if (ch >= '0' && ch <= '9') {
            count = count * 10 + (ch - '0');
        } else {
            row.append(size_t(std::max(count, 1)), ch);
            count = 0;
        }
    }
    return row;
}

std::vector<CurveCase> LoadCases()
{
    std::ifstream in(std::filesystem::path(SETUP_TEST_DATA) / "canvas-curves.txt");
    std::vector<CurveCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        CurveCase c;
        int pen = 0, brush = 0;
        std::istringstream header(line);
        header >> c.shape >> c.x1 >> c.y1 >> c.x2 >> c.y2 >> c.cornerW >> c.cornerH >> pen >>
            brush >> c.width >> c.height;
        c.pen = pen != 0;
        c.brush = brush != 0;
        while (int(c.mask.size()) < c.height && std::getline(in, line)) {
            if (line.starts_with('^'))
                c.mask.insert(c.mask.end(), size_t(std::stoi(line.substr(1))), c.mask.back());
            else
                c.mask.push_back(DecodeRow(line));
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

const std::vector<CurveCase> &Cases()
{
    static const std::vector<CurveCase> cases = LoadCases();
    return cases;
}

// The reference also paints outside the box for these narrow rounded rectangles
// whose corners reach their full height; we stay inside it.
bool PaintsOutsideItsBoxInTheReference(const CurveCase &c)
{
    const int corners[][2] = {{9, 9}, {3, 30}, {7, 34}, {6, 30}, {100, 100}};
    return c.shape == 'R' && c.x1 == 2 && c.y1 == 2 && c.x2 == 5 && c.y2 == 32 && c.brush &&
           std::any_of(std::begin(corners), std::end(corners),
                       [&](const int *k) { return k[0] == c.cornerW && k[1] == c.cornerH; });
}

std::vector<std::string> Draw(const CurveCase &c)
{
    QImage image = NewBitmap(c.width, c.height);
    TCanvas canvas(&image);
    canvas.Brush.Color = clWhite;
    canvas.FillRect(image.rect());
    canvas.Pen = TPen{clBlack, c.pen ? psSolid : psClear};
    canvas.Brush = TBrush{clRed, c.brush ? bsSolid : bsClear};
    if (c.shape == 'E')
        canvas.Ellipse(c.x1, c.y1, c.x2, c.y2);
    else
        canvas.RoundRect(c.x1, c.y1, c.x2, c.y2, c.cornerW, c.cornerH);
    std::vector<std::string> mask;
    for (int y = 0; y < c.height; ++y) {
        std::string row;
        for (int x = 0; x < c.width; ++x) {
            const TColor p = canvas.Pixel(x, y);
            row += p == clWhite ? '.' : p == clBlack ? 'P' : p == clRed ? 'B' : '?';
        }
        mask.push_back(row);
    }
    return mask;
}

std::string SideBySide(const std::vector<std::string> &expected,
                       const std::vector<std::string> &actual)
{
    std::string out = "reference (clipped) | ours\n";
    for (size_t y = 0; y < expected.size(); ++y)
        out += expected[y] + "  " + actual[y] + (expected[y] == actual[y] ? "\n" : "  <\n");
    return out;
}

} // namespace

TEST(CurveReferences, AreAllThere)
{
    // A missing or cut data file must not pass as an empty table.
    ASSERT_GE(Cases().size(), 1140u);
    size_t outside = 0;
    for (const CurveCase &c : Cases()) {
        ASSERT_EQ(int(c.mask.size()), c.height) << c.Call();
        for (const std::string &row : c.mask)
            ASSERT_EQ(int(row.size()), c.width) << c.Call();
        outside += PaintsOutsideItsBoxInTheReference(c);
    }
    EXPECT_EQ(outside, 10u);
}

class CurveTest : public ::testing::TestWithParam<CurveCase>
{
};

TEST_P(CurveTest, MatchesTheReferenceInsideItsBox)
{
    const CurveCase &c = GetParam();
    std::vector<std::string> expected = c.mask;
    bool outside = false;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (!c.InBox(x, y) && expected[size_t(y)][size_t(x)] != '.') {
                outside = true;
                expected[size_t(y)][size_t(x)] = '.';
            }
    EXPECT_EQ(outside, PaintsOutsideItsBoxInTheReference(c));
    const std::vector<std::string> actual = Draw(c);
    EXPECT_EQ(actual, expected) << SideBySide(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(Reference, CurveTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<CurveCase> &info) {
                             const CurveCase &c = info.param;
                             std::ostringstream s;
                             s << info.index << '_' << c.shape << '_' << std::abs(c.x2 - c.x1)
                               << 'x' << std::abs(c.y2 - c.y1);
                             if (c.shape == 'R')
                                 s << "_c" << c.cornerW << 'x' << c.cornerH;
                             s << (c.pen ? "_pen" : "_nopen") << (c.brush ? "_brush" : "_nobrush");
                             return s.str();
                         });

// Any corner of the box may come first; the picture is the same.
TEST(CurveBoxes, ReversedCornersDrawTheSamePixels)
{
    const int boxes[][4] = {{3, 2, 16, 11}, {2, 2, 9, 30}, {4, 3, 6, 5}, {5, 5, 6, 6}};
    for (const auto &b : boxes) {
        for (char shape : {'E', 'R'}) {
            auto draw = [&](int x1, int y1, int x2, int y2) {
                QImage image = NewBitmap(20, 34);
                TCanvas canvas(&image);
                canvas.Brush.Color = clWhite;
                canvas.FillRect(image.rect());
                canvas.Brush.Color = clRed;
                if (shape == 'E')
                    canvas.Ellipse(x1, y1, x2, y2);
                else
                    canvas.RoundRect(x1, y1, x2, y2, 5, 5);
                return image;
            };
            const QImage upright = draw(b[0], b[1], b[2], b[3]);
            EXPECT_EQ(draw(b[2], b[1], b[0], b[3]), upright) << shape << " " << b[0];
            EXPECT_EQ(draw(b[0], b[3], b[2], b[1]), upright) << shape << " " << b[0];
            EXPECT_EQ(draw(b[2], b[3], b[0], b[1]), upright) << shape << " " << b[0];
        }
    }
}

// A shape hanging over the image's edges keeps the pixels that fall inside.
TEST(CurveBoxes, ClippedByTheImageLikeACrop)
{
    for (char shape : {'E', 'R'}) {
        auto draw = [&](int width, int height, int x, int y) {
            QImage image = NewBitmap(width, height);
            TCanvas canvas(&image);
            canvas.Brush.Color = clWhite;
            canvas.FillRect(image.rect());
            canvas.Brush.Color = clRed;
            if (shape == 'E')
                canvas.Ellipse(x, y, x + 21, y + 14);
            else
                canvas.RoundRect(x, y, x + 21, y + 14, 9, 7);
            return image;
        };
        const QImage whole = draw(40, 30, 10, 8);
        EXPECT_EQ(draw(15, 10, -6, -5), whole.copy(16, 13, 15, 10)) << shape;
        EXPECT_EQ(draw(15, 10, 4, 3), whole.copy(6, 5, 15, 10)) << shape;
    }
}

namespace {

// The image as rows of '.' (white), 'P' (black) and 'B' (red).
std::vector<std::string> Mask(const QImage &image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            row += p == 0xFFFFFF ? '.' : p == 0 ? 'P' : p == 0xFF0000 ? 'B' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// A white image of logical width x height at ratio, its canvas with a black pen
// and a red brush.
struct Sheet
{
    QImage image;
    TCanvas canvas;
    Sheet(int width, int height, qreal ratio)
        : image(NewBitmap(width, height, ratio)), canvas(&image)
    {
        image.fill(Qt::white);
        canvas.Pen = TPen{clBlack, psSolid};
        canvas.Brush = TBrush{clRed, bsSolid};
    }
};

} // namespace

// At ratio 2 a box covers the doubled box of device pixels and the pen is two
// pixels wide, so outlines keep their weight rather than turning into hairlines.
TEST(ScaledCanvas, BoxesAndFillsCoverTheDoubledBox)
{
    Sheet s(6, 5, 2.0);
    ASSERT_EQ(s.image.size(), QSize(12, 10));
    s.canvas.Rectangle(1, 1, 5, 4);
    EXPECT_EQ(Mask(s.image),
              (std::vector<std::string>{
                  "............", "............", "..PPPPPPPP..", "..PPPPPPPP..", "..PPBBBBPP..",
                  "..PPBBBBPP..", "..PPPPPPPP..", "..PPPPPPPP..", "............", "............"}));
    s.canvas.Brush.Color = clBlack;
    s.canvas.FillRect(QRect(0, 0, 1, 5));
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(Mask(s.image)[y].substr(0, 3), y >= 2 && y < 8 ? "PPP" : "PP.") << y;
}

// A curve at ratio 2 is rasterised over the doubled box; a solid pen is the
// curve filled in its colour under the brush's curve inset by the pen's width.
TEST(ScaledCanvas, CurvesAreRasterisedAtTheDevicesDensity)
{
    for (char shape : {'E', 'R'}) {
        const auto draw = [shape](TCanvas &c, int x1, int y1, int x2, int y2, int corner) {
            if (shape == 'E')
                c.Ellipse(x1, y1, x2, y2);
            else
                c.RoundRect(x1, y1, x2, y2, corner, corner);
        };
        Sheet clearPen(12, 9, 2.0);
        clearPen.canvas.Pen.Style = psClear;
        draw(clearPen.canvas, 1, 1, 11, 8, 6);
        Sheet device(24, 18, 1.0);
        device.canvas.Pen.Style = psClear;
        draw(device.canvas, 2, 2, 22, 16, 12);
        EXPECT_EQ(Mask(clearPen.image), Mask(device.image)) << shape;

        Sheet solid(12, 9, 2.0);
        draw(solid.canvas, 1, 1, 11, 8, 6);
        device.canvas.Brush.Color = clBlack;
        draw(device.canvas, 2, 2, 22, 16, 12);
        device.canvas.Brush.Color = clRed;
        draw(device.canvas, 4, 4, 20, 14, 8);
        EXPECT_EQ(Mask(solid.image), Mask(device.image)) << shape;
        // The widest row has the pen twice on each side, red between.
        EXPECT_EQ(Mask(solid.image)[9], "..PPBBBBBBBBBBBBBBBBPP..") << shape;
    }
}
