#include "card_drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <vector>

namespace card {

namespace {

QPainterPath boardOutline()
{
    QPainterPath path;
    path.moveTo(kBoardLeft + 5, kBoardTop);
    path.lineTo(kBoardRight, kBoardTop);
    path.lineTo(kBoardRight, kBoardBottom);
    path.lineTo(kFingerTabRight + 4, kBoardBottom);
    path.lineTo(kFingerTabRight, kBoardBottom + 4);
    path.lineTo(kFingerTabRight, kFingerTabBottom - 3);
    path.lineTo(kFingerTabRight - 3, kFingerTabBottom);
    path.lineTo(kKeyNotchX + 7, kFingerTabBottom);
    path.lineTo(kKeyNotchX + 7, kFingerTabBottom - 20);
    path.arcTo(kKeyNotchX, kFingerTabBottom - 23.5, 7, 7, 0, 180);
    path.lineTo(kKeyNotchX, kFingerTabBottom);
    path.lineTo(kFingerTabLeft + 3, kFingerTabBottom);
    path.lineTo(kFingerTabLeft, kFingerTabBottom - 3);
    path.lineTo(kFingerTabLeft, kBoardBottom + 4);
    path.lineTo(kFingerTabLeft - 4, kBoardBottom);
    path.lineTo(kBoardLeft + 5, kBoardBottom);
    path.quadTo(kBoardLeft, kBoardBottom, kBoardLeft, kBoardBottom - 5);
    path.lineTo(kBoardLeft, kBoardTop + 5);
    path.quadTo(kBoardLeft, kBoardTop, kBoardLeft + 5, kBoardTop);
    path.closeSubpath();
    return path;
}

} // namespace

void drawBackground(QPainter &p)
{
    QLinearGradient g(0, 0, 0, kImageHeight);
    g.setColorAt(0, kBackgroundTop);
    g.setColorAt(1, kBackgroundBottom);
    p.fillRect(QRect(0, 0, kImageWidth, kImageHeight), g);
}

void drawBoard(QPainter &p)
{
    const QPainterPath outline = boardOutline();

    // Drop shadow on the backdrop: the outline stroked wide and faint, several times.
    p.save();
    p.translate(4, 5);
    for (int i = 6; i >= 1; --i) {
        p.setPen(QPen(QColor(0, 0, 0, 10), i * 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0, 0, 0, 14));
        p.drawPath(outline);
    }
    p.restore();

    // Solder mask: a gentle radial vignette, lighter where the lamp is.
    QRadialGradient g(QPointF(230, 150), 420);
    g.setColorAt(0, kMask.lighter(108));
    g.setColorAt(0.7, kMask);
    g.setColorAt(1, kMaskDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(outline);

    // The milled edge of the laminate.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBoardEdge, 1.2));
    p.drawPath(outline);
}

namespace {

// One trace: a polyline of copper under the mask.
void drawTrace(QPainter &p, const std::vector<QPointF> &points, double width = 1.5)
{
    p.save();
    p.setPen(QPen(kTrace, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points.data(), int(points.size()));
    p.restore();
}

// From a to b: straight along one axis, then a 45-degree run that ends at b.
std::vector<QPointF> route45(QPointF a, QPointF b, bool verticalFirst)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    if (verticalFirst) {
        const double straight = std::abs(dy) - std::abs(dx);
        if (straight <= 0)
            return {a, QPointF(a.x() + (dx > 0 ? 1 : -1) * std::abs(dy), b.y()), b};
        return {a, QPointF(a.x(), a.y() + (dy > 0 ? straight : -straight)), b};
    }
    const double straight = std::abs(dx) - std::abs(dy);
    if (straight <= 0)
        return {a, QPointF(b.x(), a.y() + (dy > 0 ? 1 : -1) * std::abs(dx)), b};
    return {a, QPointF(a.x() + (dx > 0 ? straight : -straight), a.y()), b};
}

void drawVia(QPainter &p, QPointF c)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kTrace.lighter(110));
    p.drawEllipse(c, 2.3, 2.3);
    p.setBrush(QColor(0x0d, 0x33, 0x1c));
    p.drawEllipse(c, 0.9, 0.9);
    p.restore();
}

// A bundle of n parallel traces from a (first trace) to b, stepping by (step) per trace.
void drawBus(QPainter &p, QPointF a, QPointF b, int n, QPointF stepA, QPointF stepB,
             bool verticalFirst, bool viaAtEnd = false)
{
    for (int i = 0; i < n; ++i) {
        const QPointF from = a + stepA * i;
        const QPointF to = b + stepB * i;
        drawTrace(p, route45(from, to, verticalFirst));
        if (viaAtEnd)
            drawVia(p, to);
    }
}

} // namespace

void drawTraces(QPainter &p)
{
    // Edge connector up into the PCI interface chip and to vias.
    for (int i = 0; i < 17; ++i) {
        const double x = 176 + i * 4.2;
        drawTrace(p, route45(QPointF(x, 382), QPointF(182 + i * 3.9, 326), true));
    }
    for (int i = 0; i < 12; ++i) {
        const double x = 262 + i * 8.4;
        const QPointF via(266 + i * 9, 352 - (i % 3) * 7);
        drawTrace(p, route45(QPointF(x, 382), via, true));
        drawVia(p, via);
    }
    // PCI chip to the two UARTs: the data/address bus.
    drawBus(p, QPointF(258, 250), QPointF(312, 118), 8, QPointF(0, 5), QPointF(3.5, 0), false);
    drawBus(p, QPointF(258, 270), QPointF(312, 206), 6, QPointF(0, 5), QPointF(0, 5), false);
    // UARTs to the line drivers.
    drawBus(p, QPointF(376, 70), QPointF(384, 44), 4, QPointF(0, 6), QPointF(0, 6), false);
    drawBus(p, QPointF(376, 210), QPointF(384, 186), 4, QPointF(0, 6), QPointF(0, 6), false);
    // Line drivers to the protocol jumpers and on to the connectors.
    drawBus(p, QPointF(440, 48), QPointF(455, 126), 4, QPointF(0, 5), QPointF(0, 7), true);
    drawBus(p, QPointF(440, 188), QPointF(464, 243), 4, QPointF(0, 5), QPointF(0, 7), true);
    drawBus(p, QPointF(492, 126), QPointF(504, 112), 5, QPointF(0, 7), QPointF(0, 10), false);
    drawBus(p, QPointF(494, 243), QPointF(504, 236), 5, QPointF(0, 7), QPointF(0, 10), false);
    // Address switches to the decoder chips.
    drawBus(p, QPointF(96, 152), QPointF(124, 160), 7, QPointF(0, 7), QPointF(6, 0), false);
    drawBus(p, QPointF(96, 251), QPointF(124, 214), 7, QPointF(0, 7), QPointF(6, 0), false);
    // Decoders to the PCI chip.
    drawBus(p, QPointF(170, 176), QPointF(190, 240), 4, QPointF(5, 0), QPointF(6, 0), true);
    // ECHO/RTS jumpers to the UARTs.
    drawBus(p, QPointF(300, 38), QPointF(322, 58), 3, QPointF(0, 9), QPointF(6, 0), false);
    drawBus(p, QPointF(278, 171), QPointF(322, 194), 3, QPointF(0, 9), QPointF(6, 0), false);
    // IRQ headers to the PCI chip.
    drawBus(p, QPointF(125, 284), QPointF(172, 262), 5, QPointF(7, 0), QPointF(0, 6), true);
    drawBus(p, QPointF(290, 295), QPointF(256, 300), 6, QPointF(7, 0), QPointF(0, 3), true);
    // Wide power traces.
    drawTrace(p, {QPointF(30, 364), QPointF(30, 120), QPointF(44, 106), QPointF(250, 106)}, 3);
    drawTrace(p, {QPointF(150, 364), QPointF(150, 340), QPointF(160, 330)}, 3);
    drawTrace(p, {QPointF(508, 340), QPointF(508, 320), QPointF(470, 320), QPointF(450, 300)}, 3);
    for (const QPointF v : {QPointF(250, 106), QPointF(160, 330), QPointF(450, 300),
                            QPointF(44, 60), QPointF(210, 140), QPointF(392, 130),
                            QPointF(404, 290), QPointF(108, 240), QPointF(300, 140)})
        drawVia(p, v);
}

void drawEdgeFingers(QPainter &p)
{
    const double pitch = 4.2;
    for (double x = kFingerTabLeft + 5; x + 3 < kFingerTabRight - 3; x += pitch) {
        if (x + 3 > kKeyNotchX - 2 && x < kKeyNotchX + 9)
            continue; // the key notch
        const QRectF f(x, 380, 2.8, kFingerTabBottom - 380 - 1.5);
        QLinearGradient g(f.left(), 0, f.right(), 0);
        g.setColorAt(0, kGoldLight);
        g.setColorAt(0.5, kGold);
        g.setColorAt(1, kGoldDark);
        p.fillRect(f, g);
    }
}

// ---------------------------------------------------------------------------------
// Bracket and DB9 connectors

void drawBracket(QPainter &p)
{
    // Upright strip (its folded edge faces the viewer), top tab and bottom tongue.
    QPainterPath strip;
    strip.moveTo(kBracketLeft, 4);
    strip.lineTo(kBracketRight + 30, 4);
    strip.lineTo(kBracketRight + 30, 15);
    strip.lineTo(kBracketRight, 15);
    strip.lineTo(kBracketRight, 412);
    strip.lineTo(kBracketRight - 3, 428);
    strip.lineTo(kBracketLeft + 3, 428);
    strip.lineTo(kBracketLeft + 1, 412);
    strip.closeSubpath();

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(strip.translated(3, 4));

    QLinearGradient g(kBracketLeft, 0, kBracketRight, 0);
    g.setColorAt(0, QColor(0xee, 0xf0, 0xf2));
    g.setColorAt(0.35, QColor(0xc4, 0xc8, 0xcc));
    g.setColorAt(0.8, QColor(0x9a, 0x9e, 0xa3));
    g.setColorAt(1, QColor(0x7a, 0x7e, 0x83));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x6a, 0x6e, 0x72), 1));
    p.drawPath(strip);

    // Screw slot in the tab.
    p.setBrush(kBackgroundTop.darker(104));
    p.setPen(QPen(QColor(0x80, 0x84, 0x88), 1));
    p.drawRoundedRect(QRectF(kBracketRight + 14, 7, 18, 5), 2.5, 2.5);

    // The bend line of the tab.
    p.setPen(QPen(QColor(0xff, 0xff, 0xff, 140), 1));
    p.drawLine(QPointF(kBracketLeft + 1, 15.5), QPointF(kBracketRight + 29, 15.5));
    p.restore();
}

// One DB9 connector, right-angle, mounted at the board edge with its face through the
// bracket; cy is its centre along the bracket.
void drawDb9(QPainter &p, int cy)
{
    const QRectF body(498, cy - 36, kBracketLeft - 498, 72);  // plastic body
    const QRectF shell(502, cy - 27, kBracketLeft - 502, 54); // tinned top shield
    const QRectF flange(517, cy - 44, 6, 88);                 // metal flange
    const QRectF face(kBracketRight, cy - 24, 12, 48);        // D shell outside

    shadow(p, body.adjusted(0, -8, 0, 8), 2.5, 2);

    // Solder tails behind the body: two staggered rows.
    for (int i = 0; i < 5; ++i) {
        const QPointF c(494, cy - 22 + i * 11);
        p.setPen(Qt::NoPen);
        p.setBrush(kTin.darker(115));
        p.drawEllipse(c, 2.2, 2.2);
        if (i < 4) {
            p.drawEllipse(QPointF(489, cy - 16.5 + i * 11), 2.2, 2.2);
        }
    }

    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1));
    p.setBrush(QColor(0x2c, 0x2e, 0x33));
    p.drawRoundedRect(body, 2, 2);

    QLinearGradient gs(shell.left(), 0, shell.right(), 0);
    gs.setColorAt(0, QColor(0xe4, 0xe6, 0xe8));
    gs.setColorAt(1, QColor(0xa8, 0xac, 0xb0));
    p.setBrush(gs);
    p.setPen(QPen(QColor(0x70, 0x74, 0x78), 1));
    p.drawRoundedRect(shell, 3, 3);
    // Embossed dimples and the shield's seam.
    p.setPen(QPen(QColor(0x88, 0x8c, 0x90), 1));
    p.drawLine(QPointF(507.5, cy - 22), QPointF(507.5, cy + 22));
    for (int s : {-1, 1}) {
        p.setBrush(QColor(0xd0, 0xd3, 0xd6));
        p.drawEllipse(QPointF(513, cy + s * 14), 2.5, 4);
    }

    // Flange with the two board-lock rivets.
    QLinearGradient gf(flange.left(), 0, flange.right(), 0);
    gf.setColorAt(0, QColor(0xd8, 0xdb, 0xde));
    gf.setColorAt(1, QColor(0x90, 0x94, 0x98));
    p.setBrush(gf);
    p.setPen(QPen(QColor(0x60, 0x64, 0x68), 1));
    p.drawRect(flange);
    for (int s : {-1, 1}) {
        const QPointF c(509, cy + s * 40);
        p.setBrush(QColor(0xc0, 0xc4, 0xc8));
        p.setPen(QPen(QColor(0x60, 0x64, 0x68), 1));
        p.drawEllipse(c, 4.2, 4.2);
        p.setBrush(QColor(0x50, 0x54, 0x58));
        p.drawEllipse(c, 1.6, 1.6);
    }

    // Outside the bracket: the D shell and the two hex jack screws.
    QPainterPath d;
    d.moveTo(face.left(), face.top());
    d.lineTo(face.right(), face.top() + 3);
    d.lineTo(face.right(), face.bottom() - 3);
    d.lineTo(face.left(), face.bottom());
    d.closeSubpath();
    QLinearGradient gd(0, face.top(), 0, face.bottom());
    gd.setColorAt(0, QColor(0xe8, 0xea, 0xec));
    gd.setColorAt(1, QColor(0x98, 0x9c, 0xa0));
    p.setBrush(gd);
    p.setPen(QPen(QColor(0x6a, 0x6e, 0x72), 1));
    p.drawPath(d);
    for (int s : {-1, 1}) {
        const QRectF hex(kBracketRight, cy + s * 38 - 5, 8, 10);
        QLinearGradient gh(0, hex.top(), 0, hex.bottom());
        gh.setColorAt(0, QColor(0xd8, 0xc8, 0x8a));
        gh.setColorAt(1, QColor(0x8e, 0x7c, 0x40));
        p.setBrush(gh);
        p.drawRect(hex);
        p.setPen(QPen(QColor(0x6e, 0x5e, 0x2a), 1));
        p.drawLine(QPointF(hex.left(), cy + s * 38), QPointF(hex.right(), cy + s * 38));
        p.setPen(QPen(QColor(0x6a, 0x6e, 0x72), 1));
    }
}

} // namespace card
