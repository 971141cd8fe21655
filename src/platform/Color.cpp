/*
 * Converts stored colours to Qt colours and opaque pixels, both by way of ColorToRGB, so a system
 * colour follows the application palette at the time of the call.
 */
#include "platform/Color.h"

#include <QGuiApplication>
#include <QPalette>

TColor ColorToRGB(TColor color)
{
    if (!(color & clSystemColor))
        return color & 0xFFFFFF;
    const QPalette palette = QGuiApplication::palette();
    switch (color & 0xFF) {
    case 5:
        return FromQColor(palette.color(QPalette::Active, QPalette::Base));
    case 8:
        return FromQColor(palette.color(QPalette::Active, QPalette::Text));
    case 15:
        return FromQColor(palette.color(QPalette::Active, QPalette::Button));
    // Any other system index still yields a colour, the palette's window background.
    default:
        return FromQColor(palette.color(QPalette::Active, QPalette::Window));
    }
}

QColor ToQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TColor FromQColor(const QColor &color)
{
    return TColor(color.red()) | (TColor(color.green()) << 8) | (TColor(color.blue()) << 16);
}

std::uint32_t ColorToPixel(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    // Red and blue trade places while green stays put: clNavy, 0x800000, becomes 0xFF000080.
    return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}
