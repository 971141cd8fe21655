#include "platform/Canvas.h"
#include "platform/Canvas_p.h"

#include "platform/SysUtils.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

int ScreenPixelsPerInch()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return int(Round(screen->logicalDotsPerInch()));
    return 96;
}

int TFont::PixelHeight() const
{
    return int(Round(Size * ScreenPixelsPerInch() / 72.0));
}

QFont InstalledFont(const QString &name)
{
    return QFont(QFont::substitute(name));
}

QFont TFont::ToQFont() const
{
    QFont font = InstalledFont(Name);
    font.setPixelSize(PixelHeight());
    font.setBold(Bold);
    return font;
}

QImage NewBitmap(int width, int height)
{
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

QImage NewBitmap(int width, int height, qreal ratio)
{
    QImage image = NewBitmap(ScaledCoord(width, ratio), ScaledCoord(height, ratio));
    image.setDevicePixelRatio(ratio);
    return image;
}

int ScaledCoord(int value, qreal ratio)
{
    return ratio == 1.0 ? value : int(std::lround(value * ratio));
}

qreal PaintDeviceRatio(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    const QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    if (!device)
        device = painter.device();
    return device ? device->devicePixelRatioF() : 1.0;
}

void TCanvas::penRun(QRgb *line, int from, int to)
{
    from = std::max(from, 0);
    to = std::min(to, d->FImage->width() - 1);
    if (from > to)
        return;
    if (Pen.Style == psSolid) {
        std::fill(line + from, line + to + 1, ColorToPixel(Pen.Color));
        return;
    }
    // A dashed pen draws 4 of every 6 outline pixels; only design aids use it.
    const QRgb penPixel = ColorToPixel(Pen.Color), brushPixel = ColorToPixel(Brush.Color);
    for (int x = from; x <= to; ++x) {
        if ((d->FDash++ % 6) < 4)
            line[x] = penPixel;
        else if (Brush.Style != bsClear)
            line[x] = brushPixel;
    }
}

void TCanvas::brushRun(QRgb *line, int from, int to)
{
    from = std::max(from, 0);
    to = std::min(to, d->FImage->width() - 1);
    if (Brush.Style != bsClear && from <= to)
        std::fill(line + from, line + to + 1, ColorToPixel(Brush.Color));
}

void TCanvas::drawBox(int x1, int y1, int x2, int y2)
{
    d->FDash = 0;
    if (x2 <= x1 || y2 <= y1)
        return;
    const bool outline = Pen.Style != psClear;
    for (int y = std::max(y1, 0); y < std::min(y2, d->FImage->height()); ++y) {
        auto *line = reinterpret_cast<QRgb *>(d->FImage->scanLine(y));
        if (outline && (y == y1 || y == y2 - 1)) {
            penRun(line, x1, x2 - 1);
        } else if (outline) {
            penRun(line, x1, x1);
            brushRun(line, x1 + 1, x2 - 2);
            if (x2 - 1 > x1)
                penRun(line, x2 - 1, x2 - 1);
        } else {
            brushRun(line, x1, x2 - 1);
        }
    }
}

void TCanvas::rectangleAt(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    drawBox(x1, y1, x2, y2);
}

namespace {

// The outline of a curve in the upper half of a w x h box (w, h >= 3), row by row
// from the top. It is the integer midpoint walk along the ellipse through the
// centres of the box's edge pixels, from the middle of its left side up to the
// top: each step goes up, right, or both, whichever keeps the error term
// smallest, so the outline is 8-connected and every pixel is decided exactly.
// The walk ends when it reaches the middle column, which leaves the tips of very
// narrow ellipses open; the classic rasteriser does the same.
std::vector<TCanvas::CurveRow> QuarterEllipse(int w, int h)
{
    const qint64 a = w - 1, b = h - 1, odd = b & 1;
    qint64 dx = 4 * (1 - a) * b * b, dy = 4 * (odd + 1) * a * a;
    qint64 err = dx + dy + odd * a * a;
    std::vector<TCanvas::CurveRow> rows(size_t((h - 1) / 2 + 1));
    int y = (h - 1) / 2;
    for (qint64 x = 0, mirror = a; x <= mirror;) {
        if (y >= 0) {
            TCanvas::CurveRow &row = rows[size_t(y)];
            if (row.outer < 0)
                row.outer = int(x);
            row.inner = int(x);
        }
        const qint64 e2 = 2 * err;
        if (e2 <= dy) {
            --y;
            dy += 8 * a * a;
            err += dy;
        }
        if (e2 >= dx) {
            ++x;
            --mirror;
            dx += 8 * b * b;
            err += dx;
        }
    }
    return rows;
}

} // namespace

void TCanvas::drawSquareCurve(int x1, int y1, int x2, int y2)
{
    // Without a bend the curve is its box, but a clear pen leaves the last column
    // and row unfilled, and a single pixel stays blank.
    if (Pen.Style == psClear)
        drawBox(x1, y1, x2 - 1, y2 - 1);
    else if (x2 - x1 > 1 || y2 - y1 > 1)
        drawBox(x1, y1, x2, y2);
}

template <typename RowAt> void TCanvas::drawCurve(int x1, int y1, int x2, int y2, RowAt rowAt)
{
    d->FDash = 0;
    const bool outline = Pen.Style != psClear;
    for (int y = std::max(y1, 0); y < std::min(y2, d->FImage->height()); ++y) {
        const CurveRow row = rowAt(y - y1);
        if (row.outer < 0)
            continue;
        auto *line = reinterpret_cast<QRgb *>(d->FImage->scanLine(y));
        // The right half mirrors the left one.
        const int left = x1 + row.outer, right = x2 - 1 - row.outer;
        const int innerLeft = x1 + row.inner, innerRight = x2 - 1 - row.inner;
        if (!outline) {
            brushRun(line, left, right);
        } else if (innerLeft + 1 >= innerRight) {
            penRun(line, left, right);
        } else {
            penRun(line, left, innerLeft);
            brushRun(line, innerLeft + 1, innerRight - 1);
            penRun(line, innerRight, right);
        }
    }
}

void TCanvas::ellipseAt(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const int w = x2 - x1, h = y2 - y1;
    if (w <= 2 || h <= 2) {
        drawSquareCurve(x1, y1, x2, y2);
        return;
    }
    const std::vector<CurveRow> quarter = QuarterEllipse(w, h);
    drawCurve(x1, y1, x2, y2, [&](int y) { return quarter[size_t(std::min(y, h - 1 - y))]; });
}

void TCanvas::roundRectAt(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const int w = x2 - x1, h = y2 - y1;
    const int cw = std::min(cornerWidth, w), ch = std::min(cornerHeight, h);
    if (cw <= 2 || ch <= 2) {
        drawSquareCurve(x1, y1, x2, y2);
        return;
    }
    // Each corner is a quarter of the cw x ch ellipse; straight sides join them.
    std::vector<CurveRow> quarter = QuarterEllipse(cw, ch);
    const auto top = std::find_if(quarter.begin(), quarter.end(),
                                  [](const CurveRow &row) { return row.outer >= 0; });
    if (top != quarter.end())
        top->inner = w; // the top and bottom sides are one straight run of the pen
    const int cornerRows = int(quarter.size());
    drawCurve(x1, y1, x2, y2, [&](int y) {
        const int fromEdge = std::min(y, h - 1 - y);
        return fromEdge < cornerRows ? quarter[size_t(fromEdge)] : CurveRow{0, 0};
    });
}

void TCanvas::drawDevice(Shape shape, int x1, int y1, int x2, int y2, int cw, int ch)
{
    switch (shape) {
    case Shape::Box:
        rectangleAt(x1, y1, x2, y2);
        break;
    case Shape::Round:
        roundRectAt(x1, y1, x2, y2, cw, ch);
        break;
    case Shape::Oval:
        ellipseAt(x1, y1, x2, y2);
        break;
    }
}

void TCanvas::drawScaled(Shape shape, int x1, int y1, int x2, int y2, int cw, int ch)
{
    const qreal r = ratio();
    if (r == 1.0) {
        drawDevice(shape, x1, y1, x2, y2, cw, ch);
        return;
    }
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const auto d = [r](int v) { return ScaledCoord(v, r); };
    // The box is placed once: its corner and its size are each rounded, so
    // equal shapes come out equal wherever they fall on the device grid.
    const int px1 = d(x1), py1 = d(y1), px2 = px1 + d(x2 - x1), py2 = py1 + d(y2 - y1);
    const int pcw = d(cw), pch = d(ch);
    const int penWidth = std::max(1, int(std::lround(r)));
    // A dashed pen is a design aid and keeps its 1-pixel dashes.
    if (Pen.Style != psSolid || penWidth == 1) {
        drawDevice(shape, px1, py1, px2, py2, pcw, pch);
        return;
    }
    // A wide pen is the shape filled in the pen's colour with the brush's shape
    // inset by the pen's width on top of it, so the outline keeps the curve.
    const TPen pen = Pen;
    const TBrush brush = Brush;
    Pen.Style = psClear;
    Brush = TBrush{pen.Color, bsSolid};
    drawDevice(shape, px1, py1, px2, py2, pcw, pch);
    if (brush.Style != bsClear && px2 - px1 > 2 * penWidth && py2 - py1 > 2 * penWidth) {
        Brush = brush;
        drawDevice(shape, px1 + penWidth, py1 + penWidth, px2 - penWidth, py2 - penWidth,
                   std::max(0, pcw - 2 * penWidth), std::max(0, pch - 2 * penWidth));
    }
    Pen = pen;
    Brush = brush;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    drawScaled(Shape::Box, x1, y1, x2, y2);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    drawScaled(Shape::Round, x1, y1, x2, y2, cornerWidth, cornerHeight);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    drawScaled(Shape::Oval, x1, y1, x2, y2);
}

void TCanvas::FillRect(const QRect &logical)
{
    const qreal r = ratio();
    // Placed as the shapes are: corner and size rounded once each.
    const QRect rect =
        r == 1.0 ? logical
                 : QRect(ScaledCoord(logical.left(), r), ScaledCoord(logical.top(), r),
                         ScaledCoord(logical.width(), r), ScaledCoord(logical.height(), r));
    const QRect area = rect.intersected(d->FImage->rect());
    const QRgb pixel = ColorToPixel(Brush.Color);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(d->FImage->scanLine(y));
        std::fill(line + area.left(), line + area.right() + 1, pixel);
    }
}

void TCanvas::TextOut(int x, int y, const QString &text)
{
    QPainter painter(d->FImage);
    const QFont font = Font.ToQFont();
    painter.setFont(font);
    const QFontMetrics metrics(font);
    if (Brush.Style == bsSolid)
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                         ToQColor(Brush.Color));
    painter.setPen(ToQColor(Font.Color));
    painter.drawText(x, y + metrics.ascent(), text);
}

int TCanvas::TextWidth(const QString &text) const
{
    return QFontMetrics(Font.ToQFont()).horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString &text) const
{
    return QFontMetrics(Font.ToQFont()).boundingRect(text).height();
}

void TCanvas::CopyRect(const QRect &dest, const TCanvas &source, const QRect &sourceRect)
{
    if (dest.size() == sourceRect.size()) {
        // Plain block copy, clipped to both images.
        for (int dy = 0; dy < dest.height(); ++dy) {
            const int sy = sourceRect.top() + dy, ty = dest.top() + dy;
            if (sy < 0 || sy >= source.d->FImage->height() || ty < 0 || ty >= d->FImage->height())
                continue;
            const auto *from = reinterpret_cast<const QRgb *>(source.d->FImage->constScanLine(sy));
            auto *to = reinterpret_cast<QRgb *>(d->FImage->scanLine(ty));
            for (int dx = 0; dx < dest.width(); ++dx) {
                const int sx = sourceRect.left() + dx, tx = dest.left() + dx;
                if (sx >= 0 && sx < source.d->FImage->width() && tx >= 0 && tx < d->FImage->width())
                    to[tx] = from[sx];
            }
        }
        return;
    }
    QPainter painter(d->FImage);
    painter.drawImage(dest, *source.d->FImage, sourceRect);
}

TColor TCanvas::Pixel(int x, int y) const
{
    const QRgb p = d->FImage->pixel(x, y);
    return TColor(qRed(p)) | (TColor(qGreen(p)) << 8) | (TColor(qBlue(p)) << 16);
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    d->FImage->setPixel(x, y, ColorToPixel(color));
}

TCanvas::TCanvas(QImage *image) : d(new TCanvasPrivate{image}) {}

TCanvas::TCanvas(TCanvas &&other) noexcept = default;
TCanvas &TCanvas::operator=(TCanvas &&other) noexcept = default;
TCanvas::~TCanvas() = default;

QImage *TCanvas::Image() const
{
    return d->FImage;
}

qreal TCanvas::ratio() const
{
    return d->FImage->devicePixelRatio();
}
