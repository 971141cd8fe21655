#include "platform/Canvas.h"

#include "platform/SysUtils.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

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

QFont TFont::ToQFont() const
{
    QFont font(Name);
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

template <typename Inside>
void TCanvas::drawShape(int x1, int y1, int x2, int y2, Inside inside)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const int left = std::max(x1, 0), top = std::max(y1, 0);
    const int right = std::min(x2, FImage->width()), bottom = std::min(y2, FImage->height());
    const bool outline = Pen.Style != psClear;
    const bool fill = Brush.Style != bsClear;
    const QRgb penPixel = ColorToPixel(Pen.Color);
    const QRgb brushPixel = ColorToPixel(Brush.Color);
    auto in = [&](int x, int y) { return x >= x1 && x < x2 && y >= y1 && y < y2 && inside(x, y); };
    int dash = 0;
    for (int y = top; y < bottom; ++y) {
        auto *line = reinterpret_cast<QRgb *>(FImage->scanLine(y));
        for (int x = left; x < right; ++x) {
            if (!in(x, y))
                continue;
            const bool edge = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
            if (edge && outline) {
                // A dashed pen draws 4 of every 6 edge pixels; only design aids use it.
                if (Pen.Style == psSolid || (dash++ % 6) < 4)
                    line[x] = penPixel;
                else if (fill)
                    line[x] = brushPixel;
            } else if (fill) {
                line[x] = brushPixel;
            }
        }
    }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    drawShape(x1, y1, x2, y2, [](int, int) { return true; });
}

namespace {

// Pixel centres inside the ellipse inscribed in the box [x1, x2) x [y1, y2).
struct EllipseTest
{
    double cx, cy, rx, ry;
    EllipseTest(double x1, double y1, double x2, double y2)
        : cx((x1 + x2) / 2), cy((y1 + y2) / 2), rx((x2 - x1) / 2), ry((y2 - y1) / 2)
    {
    }
    bool operator()(int x, int y) const
    {
        if (rx <= 0 || ry <= 0)
            return false;
        const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
        return u * u + v * v <= 1.0;
    }
};

} // namespace

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    drawShape(x1, y1, x2, y2, EllipseTest(x1, y1, x2, y2));
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    const int w = std::min(cornerWidth, x2 - x1), h = std::min(cornerHeight, y2 - y1);
    // Each corner is a quarter of a w x h ellipse tucked into that corner.
    const EllipseTest topLeft(x1, y1, x1 + w, y1 + h), topRight(x2 - w, y1, x2, y1 + h);
    const EllipseTest bottomLeft(x1, y2 - h, x1 + w, y2), bottomRight(x2 - w, y2 - h, x2, y2);
    const double midX = x1 + w / 2.0, midY = y1 + h / 2.0;
    const double midX2 = x2 - w / 2.0, midY2 = y2 - h / 2.0;
    drawShape(x1, y1, x2, y2, [&](int x, int y) {
        const double px = x + 0.5, py = y + 0.5;
        if (px < midX && py < midY)
            return topLeft(x, y);
        if (px > midX2 && py < midY)
            return topRight(x, y);
        if (px < midX && py > midY2)
            return bottomLeft(x, y);
        if (px > midX2 && py > midY2)
            return bottomRight(x, y);
        return true;
    });
}

void TCanvas::FillRect(const QRect &rect)
{
    const QRect area = rect.intersected(FImage->rect());
    const QRgb pixel = ColorToPixel(Brush.Color);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(FImage->scanLine(y));
        std::fill(line + area.left(), line + area.right() + 1, pixel);
    }
}

void TCanvas::TextOut(int x, int y, const QString &text)
{
    QPainter painter(FImage);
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
            if (sy < 0 || sy >= source.FImage->height() || ty < 0 || ty >= FImage->height())
                continue;
            const auto *from = reinterpret_cast<const QRgb *>(source.FImage->constScanLine(sy));
            auto *to = reinterpret_cast<QRgb *>(FImage->scanLine(ty));
            for (int dx = 0; dx < dest.width(); ++dx) {
                const int sx = sourceRect.left() + dx, tx = dest.left() + dx;
                if (sx >= 0 && sx < source.FImage->width() && tx >= 0 && tx < FImage->width())
                    to[tx] = from[sx];
            }
        }
        return;
    }
    QPainter painter(FImage);
    painter.drawImage(dest, *source.FImage, sourceRect);
}

TColor TCanvas::Pixel(int x, int y) const
{
    const QRgb p = FImage->pixel(x, y);
    return TColor(qRed(p)) | (TColor(qGreen(p)) << 8) | (TColor(qBlue(p)) << 16);
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    FImage->setPixel(x, y, ColorToPixel(color));
}
