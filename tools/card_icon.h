#pragma once
// The program's desktop icon: a simplified TX-7Q card (board, bracket with its two
// serial connectors, a jumper header under the yellow highlight ring). One list of
// shapes is both written out as SVG text and painted into PNGs, so the scalable
// icon and the fixed sizes are the same design.

#include <QImage>
#include <QString>

namespace cardicon {

// The icon's own coordinate system: a square of this many units.
constexpr int kGrid = 128;

// The icon as an SVG document (no Qt SVG module needed to write it).
QString svg();

// The icon painted on a transparent square of size x size pixels.
QImage render(int size);

} // namespace cardicon
