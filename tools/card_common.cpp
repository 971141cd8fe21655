/*
 * Holds the helpers that the card's painters share: one font setup, the arithmetic of pin cells on
 * whole pixels, and silkscreen and shadow drawing that saves and restores the painter's state.
 */
#include "card_drawing.h"

#include <QFontMetricsF>
#include <QPen>

#include <cmath>

namespace card {

QFont font(int pixelSize, bool bold, const char *family)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QRectF cellsAround(QPointF centre, int cols, int rows)
{
    const double w = cols * kPitch;
    const double h = rows * kPitch;
    // The sizes are whole because kPitch is an int, so rounding the corner is enough: one row
    // centred on y = 120 would start at 116.5 and moves to 117.
    return {std::round(centre.x() - w / 2), std::round(centre.y() - h / 2), w, h};
}

QRectF cell(const QRectF &block, int col, int row)
{
    return {block.left() + col * kPitch, block.top() + row * kPitch, double(kPitch),
            double(kPitch)};
}

void silk(QPainter &p, double x, double y, const QString &text, int size, Align align,
          double rotation, const QColor &colour)
{
    p.save();
    p.setFont(font(size));
    p.setPen(colour);
    p.translate(x, y);
    p.rotate(rotation);
    const QFontMetricsF fm(p.font());
    const double w = fm.horizontalAdvance(text);
    double dx = 0;
    if (align == Align::Centre)
        dx = -w / 2;
    else if (align == Align::Right)
        dx = -w;
    // drawText() places the baseline. With ascent 6 and descent 2 it goes 2 below the anchor, so
    // the text spans 4 up and 4 down.
    p.drawText(QPointF(dx, (fm.ascent() - fm.descent()) / 2), text);
    p.restore();
}

void silkBox(QPainter &p, const QRectF &r)
{
    p.save();
    p.setPen(QPen(kSilk, 1));
    p.setBrush(Qt::NoBrush);
    // Half a pixel inwards keeps the 1-pixel line on whole pixels inside r.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

void shadow(QPainter &p, const QRectF &r, double offset, double radius)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRoundedRect(r.translated(offset + 0.8, offset + 0.8), radius + 1, radius + 1);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(r.translated(offset, offset), radius, radius);
    p.restore();
}

} // namespace card
