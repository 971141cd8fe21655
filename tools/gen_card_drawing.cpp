// gen_card_drawing: draws the picture of the TX-7Q two-port serial PCI card that the
// Setup program shows, and writes it as a 600 x 437, 24-bit PNG, and the same drawing
// rendered at twice the density for high-resolution screens.
//
//     gen_card_drawing <card.png>          (also writes card@2x.png beside it)
//     gen_card_drawing --icons <theme-dir> (the desktop icon drawn from the card)
//
// The card is fictitious; the drawing depicts no real product. What matters is that
// every highlight circle of the main window lies over the jumper header or DIP switch
// that it stands for: the circle table is repeated below (kCircle...) and each
// header or switch is placed and sized from its circle. Everything else (chips,
// traces, connectors, labels) is decoration laid out around those places.
//
// The output is deterministic: no randomness except a fixed-seed generator for the
// faint surface grain.

#include "card_icon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------
// Geometry of the picture

constexpr int kImageWidth = 600;
constexpr int kImageHeight = 437;

// A highlight circle of the main window: its box in picture pixels.
struct Circle
{
    int left, top, width, height;
    QPointF centre() const { return {left + width / 2.0, top + height / 2.0}; }
};

constexpr Circle kCommProtA{451, 120, 37, 43};
constexpr Circle kComProtB{460, 236, 31, 44};
constexpr Circle kRtsA{280, 42, 19, 17};
constexpr Circle kRtsB{257, 175, 19, 17};
constexpr Circle kEchoA{280, 30, 19, 11};
constexpr Circle kEchoB{257, 163, 19, 11};
constexpr Circle kBias1{415, 146, 21, 17};
constexpr Circle kBias2{417, 252, 21, 23};
constexpr Circle kTermA{464, 111, 24, 18};
constexpr Circle kTermB{474, 226, 17, 9};
constexpr Circle kIrqA{117, 285, 44, 29};
constexpr Circle kIrqB{283, 296, 49, 30};
constexpr Circle kBaseB{62, 244, 30, 63};
constexpr Circle kBaseA{62, 145, 30, 63};

// Pin pitch of every header and switch (2.54 mm at this picture's scale).
constexpr int kPitch = 7;
// Distance between the rows of the ECHO/RTS/AUTO block (three separate headers).
constexpr int kEchoBlockRowStep = 9;

// The board outline and the bracket.
constexpr int kBoardLeft = 14;
constexpr int kBoardTop = 16;
constexpr int kBoardRight = 522;
constexpr int kBoardBottom = 372;
constexpr int kFingerTabLeft = 160;
constexpr int kFingerTabRight = 456;
constexpr int kFingerTabBottom = 412;
constexpr int kKeyNotchX = 402; // left edge of the edge connector's key notch
constexpr int kBracketLeft = 522;
constexpr int kBracketRight = 533;

// Centres (y) of the two DB9 connectors on the bracket.
constexpr int kDb9A = 134;
constexpr int kDb9B = 258;

// ---------------------------------------------------------------------------------
// Colours

const QColor kBackgroundTop(0xf4, 0xf4, 0xf2);
const QColor kBackgroundBottom(0xdc, 0xdc, 0xd8);
const QColor kMask(0x1d, 0x6a, 0x3b);      // solder-mask green over bare laminate
const QColor kMaskDark(0x17, 0x5a, 0x31);  // vignette towards the edges
const QColor kTrace(0x2e, 0x87, 0x50);     // copper under the mask
const QColor kBoardEdge(0x9c, 0xae, 0x74); // the milled FR-4 edge
const QColor kSilk(0xf2, 0xf2, 0xea);
const QColor kGold(0xd9, 0xb2, 0x4c);
const QColor kGoldLight(0xf6, 0xe3, 0x9a);
const QColor kGoldDark(0x8c, 0x6a, 0x1e);
const QColor kHousing(0x24, 0x24, 0x24);
const QColor kChipBody(0x1c, 0x1c, 0x1e);
const QColor kTin(0xc8, 0xcb, 0xce);
const QColor kChipText(0xb8, 0xb8, 0xb8);

// ---------------------------------------------------------------------------------
// Small utilities

QFont font(int pixelSize, bool bold = true, const char *family = "DejaVu Sans")
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Box of n cells of kPitch centred on a point, snapped to whole pixels.
QRectF cellsAround(QPointF centre, int cols, int rows)
{
    const double w = cols * kPitch;
    const double h = rows * kPitch;
    return {std::round(centre.x() - w / 2), std::round(centre.y() - h / 2), w, h};
}

QRectF cell(const QRectF &block, int col, int row)
{
    return {block.left() + col * kPitch, block.top() + row * kPitch, double(kPitch),
            double(kPitch)};
}

enum class Align { Left, Centre, Right };

// White silkscreen text; (x, y) is the anchor on the text's vertical centre line.
void silk(QPainter &p, double x, double y, const QString &text, int size = 7,
          Align align = Align::Left, double rotation = 0, const QColor &colour = kSilk)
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
    p.drawText(QPointF(dx, (fm.ascent() - fm.descent()) / 2), text);
    p.restore();
}

// A thin silkscreen outline around a part.
void silkBox(QPainter &p, const QRectF &r)
{
    p.save();
    p.setPen(QPen(kSilk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

// A soft shadow cast down and to the right (light from the top left).
void shadow(QPainter &p, const QRectF &r, double offset = 1.5, double radius = 1)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRoundedRect(r.translated(offset + 0.8, offset + 0.8), radius + 1, radius + 1);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(r.translated(offset, offset), radius, radius);
    p.restore();
}

// ---------------------------------------------------------------------------------
// Board, traces and edge connector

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

// ---------------------------------------------------------------------------------
// Jumper headers and DIP switches

// A fitted jumper cap over two neighbouring cells of a header block.
struct Cap
{
    int col, row;
    bool vertical; // covers (col, row) and (col, row + 1); else (col + 1, row)
};

void drawCapAt(QPainter &p, const QRectF &r)
{
    shadow(p, r, 1.5, 1.5);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0x4a, 0x4a, 0x4c));
    g.setColorAt(0.25, QColor(0x16, 0x16, 0x18));
    g.setColorAt(1, QColor(0x05, 0x05, 0x05));
    p.setPen(QPen(QColor(0x00, 0x00, 0x00), 1));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
    // Glossy rim along the top and the left.
    p.setPen(QPen(QColor(0x8a, 0x8a, 0x8c), 1));
    p.drawLine(QPointF(r.left() + 2, r.top() + 1.5), QPointF(r.right() - 2, r.top() + 1.5));
    p.drawLine(QPointF(r.left() + 1.5, r.top() + 2), QPointF(r.left() + 1.5, r.bottom() - 2));
    // The grip recess in the middle of the cap.
    p.setPen(QPen(QColor(0x3a, 0x3a, 0x3c), 1));
    p.setBrush(Qt::NoBrush);
    const QPointF c = r.center();
    if (r.width() > r.height())
        p.drawLine(QPointF(c.x() - 3, c.y() + 0.5), QPointF(c.x() + 3, c.y() + 0.5));
    else
        p.drawLine(QPointF(c.x() + 0.5, c.y() - 3), QPointF(c.x() + 0.5, c.y() + 3));
}

void drawPin(QPainter &p, const QRectF &cellRect)
{
    const QPointF c = cellRect.center();
    const QRectF pin(std::floor(c.x()) - 1, std::floor(c.y()) - 1, 3, 3);
    p.fillRect(pin, kGold);
    p.fillRect(QRectF(pin.left(), pin.top(), 2, 1), kGoldLight);
    p.fillRect(QRectF(pin.left(), pin.top(), 1, 2), kGoldLight);
    p.fillRect(QRectF(pin.right() - 1, pin.top() + 1, 1, 2), kGoldDark);
}

// A header of cols x rows pins in one black housing, with the given caps fitted.
// The block is centred on the given point and snapped to whole pixels.
QRectF drawHeader(QPainter &p, QPointF centre, int cols, int rows,
                  const std::vector<Cap> &caps = {}, bool outline = true)
{
    const QRectF block = cellsAround(centre, cols, rows);
    if (outline)
        silkBox(p, block.adjusted(-2, -2, 2, 2));
    shadow(p, block, 1, 0.5);
    p.fillRect(block, kHousing);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const QRectF cr = cell(block, c, r);
            // Each pin sits in a raised square with chamfered grooves around it.
            p.fillRect(QRectF(cr.left(), cr.top(), cr.width(), 1), QColor(0x3c, 0x3c, 0x3c));
            p.fillRect(QRectF(cr.left(), cr.top(), 1, cr.height()), QColor(0x34, 0x34, 0x34));
            p.fillRect(QRectF(cr.left(), cr.bottom() - 1, cr.width(), 1), QColor(0x12, 0x12, 0x12));
            p.fillRect(QRectF(cr.right() - 1, cr.top(), 1, cr.height()), QColor(0x14, 0x14, 0x14));
            drawPin(p, cr);
        }
    }
    for (const Cap &cap : caps) {
        const QRectF a = cell(block, cap.col, cap.row);
        const QRectF b =
            cap.vertical ? cell(block, cap.col, cap.row + 1) : cell(block, cap.col + 1, cap.row);
        drawCapAt(p, a.united(b));
    }
    return block;
}

// A DIP switch standing upright (its switches stacked top to bottom, levers sliding
// sideways), centred on the given point. on[i] puts switch i's lever at the right
// (ON) end.
QRectF drawDip(QPainter &p, QPointF centre, const std::vector<bool> &on)
{
    const int n = int(on.size());
    const double h = n * kPitch + 6;
    const double w = 20;
    const QRectF body(std::round(centre.x() - w / 2), std::round(centre.y() - h / 2), w, h);

    // Legs peeping out on both long sides.
    for (int i = 0; i < n; ++i) {
        const double y = body.top() + 3 + i * kPitch + 2;
        p.fillRect(QRectF(body.left() - 2, y, 2, 3), kTin);
        p.fillRect(QRectF(body.right(), y, 2, 3), kTin.darker(125));
    }
    shadow(p, body, 2, 1.5);
    QLinearGradient g(body.topLeft(), body.bottomRight());
    g.setColorAt(0, QColor(0x3a, 0x6c, 0xd0));
    g.setColorAt(1, QColor(0x18, 0x3c, 0x8c));
    p.setPen(QPen(QColor(0x10, 0x26, 0x5a), 1));
    p.setBrush(g);
    p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);

    for (int i = 0; i < n; ++i) {
        const QRectF slot(body.left() + 4, body.top() + 3 + i * kPitch + 1, w - 8, kPitch - 2);
        p.fillRect(slot, QColor(0x14, 0x14, 0x18));
        const double lw = slot.width() / 2;
        const QRectF lever(on[i] ? slot.right() - lw : slot.left(), slot.top(), lw, slot.height());
        p.fillRect(lever, QColor(0xf4, 0xf4, 0xf0));
        p.fillRect(QRectF(lever.right() - 1, lever.top(), 1, lever.height()),
                   QColor(0xa8, 0xa8, 0xa4));
        p.fillRect(QRectF(lever.left(), lever.bottom() - 1, lever.width(), 1),
                   QColor(0xb8, 0xb8, 0xb4));
    }
    return body;
}

// The address switch with its silkscreen: name above, numbers at the left, ON at the right.
void drawAddressSwitch(QPainter &p, const Circle &circle, const QString &name,
                       const std::vector<bool> &on)
{
    const QRectF body = drawDip(p, circle.centre(), on);
    silk(p, body.center().x(), body.top() - 8, name, 8, Align::Centre);
    for (int i = 0; i < int(on.size()); ++i)
        silk(p, body.left() - 4, body.top() + 3 + i * kPitch + 3.5, QString::number(i + 1), 6,
             Align::Right);
    silk(p, body.right() + 2, body.top() + 4, QStringLiteral("ON"), 6);
}

// The ECHO / RTS / AUTO block of one port: three 2-pin headers stacked, the echo
// circle over the top one and the RTS circle over the lower two. Caps: ECHO and
// AUTO fitted, RTS open (Auto ON, echo on).
void drawEchoRtsBlock(QPainter &p, const Circle &echo, const Circle &rts, const QString &ref)
{
    // Both circles share one column; the rows are spaced evenly around the RTS circle,
    // which puts the top row under the echo circle.
    const QPointF c((echo.centre().x() + rts.centre().x()) / 2, rts.centre().y());
    const double rowY[3] = {c.y() - 1.5 * kEchoBlockRowStep, c.y() - 0.5 * kEchoBlockRowStep,
                            c.y() + 0.5 * kEchoBlockRowStep};
    const char *names[3] = {"ECHO", "RTS", "AUTO"};
    const bool fitted[3] = {true, false, true};
    QRectF all;
    for (int i = 0; i < 3; ++i) {
        const QRectF b =
            drawHeader(p, QPointF(c.x(), rowY[i]), 2, 1,
                       fitted[i] ? std::vector<Cap>{{0, 0, false}} : std::vector<Cap>{}, false);
        silk(p, b.left() - 4, b.center().y(), QString::fromLatin1(names[i]), 6, Align::Right);
        all = all.isNull() ? b : all.united(b);
    }
    silkBox(p, all.adjusted(-2, -2, 2, 2));
    silk(p, all.right() + 4, all.top() + 3, ref, 6);
}

// The protocol block of one port: five 3-pin headers stacked, all set alike; the TERM
// header above it. capLeft: caps on the left and middle pins (RS-232).
void drawProtocolBlock(QPainter &p, const Circle &prot, const Circle &term, bool capLeft,
                       bool termFitted, const QString &ref, const QString &termRef,
                       const QString &port)
{
    std::vector<Cap> caps;
    for (int r = 0; r < 5; ++r)
        caps.push_back({capLeft ? 0 : 1, r, false});
    const QRectF b = drawHeader(p, prot.centre(), 3, 5, caps);
    silk(p, b.left() + kPitch * 0.5, b.bottom() + 8, QStringLiteral("232"), 6, Align::Centre);
    silk(p, b.right() - kPitch * 0.5, b.bottom() + 8, QStringLiteral("422"), 6, Align::Centre);
    silk(p, b.left() - 4, b.center().y(), ref, 6, Align::Right);

    // The TERM header sits just above the block; keep one pixel of board between them.
    QPointF tc = term.centre();
    if (tc.y() + kPitch / 2.0 > b.top() - 3)
        tc.setY(b.top() - 3 - kPitch / 2.0);
    const std::vector<Cap> termCap =
        termFitted ? std::vector<Cap>{{0, 0, false}} : std::vector<Cap>{};
    const QRectF t = drawHeader(p, tc, 2, 1, termCap, false);
    silk(p, t.left() - 3, t.center().y(), termRef + QStringLiteral(" TERM"), 6, Align::Right);
    // The port's name, over the whole group next to its connector.
    silk(p, b.center().x() + 2, t.top() - 8, port, 8, Align::Centre);
}

// Two BIAS headers of one port, one above the other.
void drawBiasPair(QPainter &p, const Circle &bias, const QString &ref)
{
    const QPointF c = bias.centre();
    const double step = std::max<double>(kPitch, bias.height - 13);
    QRectF all;
    for (int i = 0; i < 2; ++i) {
        const QRectF b =
            drawHeader(p, QPointF(c.x(), c.y() + (i - 0.5) * step), 2, 1, {{0, 0, false}}, false);
        all = all.isNull() ? b : all.united(b);
    }
    silkBox(p, all.adjusted(-2, -2, 2, 2));
    silk(p, all.left() - 4, all.center().y(), QStringLiteral("BIAS"), 6, Align::Right);
    silk(p, all.center().x(), all.top() - 7, ref, 6, Align::Centre);
}

// A row of upright 3-pin IRQ headers with their numbers above them. No caps: both
// ports start with no interrupt line.
void drawIrqRow(QPainter &p, const Circle &circle, const std::vector<int> &numbers,
                const QString &ref)
{
    const QRectF b = drawHeader(p, circle.centre(), int(numbers.size()), 3);
    // Numbers over their headers; two-digit ones alternate between two heights so that
    // they do not run into each other.
    for (int i = 0; i < int(numbers.size()); ++i) {
        const double lift = numbers[i] >= 10 && i % 2 == 1 ? 11 : 5;
        silk(p, b.left() + (i + 0.5) * kPitch, b.top() - lift, QString::number(numbers[i]), 6,
             Align::Centre);
    }
    silk(p, b.left() - 5, b.top() + 3, QStringLiteral("B"), 6, Align::Right);
    silk(p, b.left() - 5, b.bottom() - 3, QStringLiteral("A"), 6, Align::Right);
    silk(p, b.center().x(), b.bottom() + 8, ref, 6, Align::Centre);
}

// ---------------------------------------------------------------------------------
// Chips and passives

enum class Package { Soic, Dip, Plcc, Qfp };

// A chip: body rectangle, leads on two sides (SOIC/DIP, along the long sides) or on
// all four (PLCC/QFP), pin-1 mark, and printed marking lines.
void drawChip(QPainter &p, const QRectF &body, Package pkg, int leadsPerSide,
              const QStringList &marking, const QString &ref, QPointF refAt)
{
    const bool fourSides = pkg == Package::Plcc || pkg == Package::Qfp;
    const bool horizontal = body.width() >= body.height();
    const double leadLen = pkg == Package::Qfp ? 4 : pkg == Package::Plcc ? 2 : 3;
    const double leadW = pkg == Package::Qfp ? 1 : pkg == Package::Dip ? 2.2 : 1.6;

    auto leadsAlong = [&](QPointF from, QPointF to, QPointF out) {
        for (int i = 0; i < leadsPerSide; ++i) {
            const double t = (i + 0.5) / leadsPerSide;
            const QPointF c = from + (to - from) * t;
            QRectF lead;
            if (out.y() != 0)
                lead = QRectF(c.x() - leadW / 2, out.y() < 0 ? c.y() - leadLen : c.y(), leadW,
                              leadLen);
            else
                lead = QRectF(out.x() < 0 ? c.x() - leadLen : c.x(), c.y() - leadW / 2, leadLen,
                              leadW);
            p.fillRect(lead, kTin);
        }
    };
    const double inset = fourSides ? 4 : 2;
    if (fourSides || horizontal) {
        leadsAlong(QPointF(body.left() + inset, body.top()),
                   QPointF(body.right() - inset, body.top()), QPointF(0, -1));
        leadsAlong(QPointF(body.left() + inset, body.bottom()),
                   QPointF(body.right() - inset, body.bottom()), QPointF(0, 1));
    }
    if (fourSides || !horizontal) {
        leadsAlong(QPointF(body.left(), body.top() + inset),
                   QPointF(body.left(), body.bottom() - inset), QPointF(-1, 0));
        leadsAlong(QPointF(body.right(), body.top() + inset),
                   QPointF(body.right(), body.bottom() - inset), QPointF(1, 0));
    }

    shadow(p, body, pkg == Package::Plcc || pkg == Package::Dip ? 2.5 : 1.5, 1);
    QLinearGradient g(body.topLeft(), body.bottomRight());
    g.setColorAt(0, kChipBody.lighter(150));
    g.setColorAt(1, kChipBody);
    p.setPen(QPen(QColor(0x0a, 0x0a, 0x0a), 1));
    p.setBrush(g);
    if (pkg == Package::Plcc) {
        // Chamfered corners, one of them (pin 1 side) bigger.
        QPainterPath path;
        const QRectF r = body.adjusted(0.5, 0.5, -0.5, -0.5);
        path.moveTo(r.left() + 6, r.top());
        path.lineTo(r.right() - 2, r.top());
        path.lineTo(r.right(), r.top() + 2);
        path.lineTo(r.right(), r.bottom() - 2);
        path.lineTo(r.right() - 2, r.bottom());
        path.lineTo(r.left() + 2, r.bottom());
        path.lineTo(r.left(), r.bottom() - 2);
        path.lineTo(r.left(), r.top() + 6);
        path.closeSubpath();
        p.drawPath(path);
        p.setPen(QPen(QColor(0x30, 0x30, 0x32), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(body.adjusted(5.5, 5.5, -5.5, -5.5)); // the moulded step
    } else {
        p.drawRect(body.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // Pin-1 mark: a dimple (or a notch for DIP).
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0c, 0x0c, 0x0c));
    if (pkg == Package::Dip && horizontal)
        p.drawEllipse(QPointF(body.left() + 1, body.center().y()), 2.5, 2.5);
    else
        p.drawEllipse(
            QPointF(body.left() + (fourSides ? 9 : 3.5), body.top() + (fourSides ? 9 : 3.5)), 1.6,
            1.6);

    // Marking, laser-etched grey.
    p.setPen(kChipText);
    const int size = body.height() < 16 ? 5 : 7;
    p.setFont(font(size, false, "DejaVu Sans Condensed"));
    const QFontMetricsF fm(p.font());
    const double lineH = fm.height() - 1;
    double y = body.center().y() - lineH * marking.size() / 2 + fm.ascent();
    p.save();
    if (!horizontal && !fourSides) {
        // Text of upright chips runs along the body.
        p.translate(body.center());
        p.rotate(-90);
        p.translate(-body.center());
    }
    for (const QString &line : marking) {
        p.drawText(QPointF(body.center().x() - fm.horizontalAdvance(line) / 2, y), line);
        y += lineH;
    }
    p.restore();
    if (!ref.isEmpty())
        silk(p, refAt.x(), refAt.y(), ref, 6, Align::Centre);
}

// An SMD chip capacitor (tan) or resistor (black), 0805, centred on c.
void drawSmd(QPainter &p, QPointF c, bool vertical, bool resistor)
{
    const QRectF r =
        vertical ? QRectF(c.x() - 2.5, c.y() - 4, 5, 8) : QRectF(c.x() - 4, c.y() - 2.5, 8, 5);
    shadow(p, r, 1, 0.5);
    p.fillRect(r, resistor ? QColor(0x1e, 0x1e, 0x1e) : QColor(0xb0, 0x8a, 0x5c));
    const QRectF e1 = vertical ? QRectF(r.left(), r.top(), r.width(), 2)
                               : QRectF(r.left(), r.top(), 2, r.height());
    const QRectF e2 = vertical ? QRectF(r.left(), r.bottom() - 2, r.width(), 2)
                               : QRectF(r.right() - 2, r.top(), 2, r.height());
    p.fillRect(e1, kTin);
    p.fillRect(e2, kTin.darker(115));
}

void drawElectrolytic(QPainter &p, QPointF c, double radius, const QString &ref)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(c + QPointF(2.5, 3), radius + 0.5, radius + 0.5);
    // Sleeve (dark blue) with the minus stripe, and the aluminium top.
    p.setBrush(QColor(0x1c, 0x2a, 0x5c));
    p.drawEllipse(c, radius, radius);
    p.setBrush(QColor(0xb8, 0xc0, 0xd8));
    p.drawPie(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), 200 * 16, 40 * 16);
    QRadialGradient g(c - QPointF(radius * 0.35, radius * 0.35), radius);
    g.setColorAt(0, QColor(0xf4, 0xf6, 0xf8));
    g.setColorAt(1, QColor(0x9a, 0xa0, 0xa8));
    p.setBrush(g);
    p.drawEllipse(c, radius - 1.8, radius - 1.8);
    // The vent cross.
    p.setPen(QPen(QColor(0x80, 0x86, 0x8e), 1));
    const double k = radius * 0.45;
    p.drawLine(c + QPointF(-k, 0), c + QPointF(k, 0));
    p.drawLine(c + QPointF(0, -k), c + QPointF(0, k));
    p.restore();
    silk(p, c.x(), c.y() + radius + 7, ref, 6, Align::Centre);
}

void drawCrystal(QPainter &p, const QRectF &r, const QString &ref, const QString &freq)
{
    shadow(p, r, 2, r.height() / 2);
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, QColor(0xf0, 0xf2, 0xf4));
    g.setColorAt(0.45, QColor(0xc0, 0xc4, 0xc8));
    g.setColorAt(1, QColor(0x8a, 0x8e, 0x94));
    p.setPen(QPen(QColor(0x6a, 0x6e, 0x72), 1));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.height() / 2, r.height() / 2);
    p.setPen(QColor(0x4a, 0x4e, 0x52));
    p.setFont(font(5, false, "DejaVu Sans Condensed"));
    p.drawText(r, Qt::AlignCenter, freq);
    silk(p, r.left() - 3, r.center().y(), ref, 6, Align::Right);
}

// A resistor network (SIP), upright.
void drawSip(QPainter &p, const QRectF &r, const QString &ref)
{
    shadow(p, r, 1.5, 1);
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, QColor(0xe6, 0xd9, 0xb0));
    g.setColorAt(1, QColor(0xb6, 0xa4, 0x70));
    p.setPen(QPen(QColor(0x7a, 0x6a, 0x3a), 1));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
    p.setPen(QColor(0x50, 0x44, 0x20));
    p.setBrush(QColor(0x50, 0x44, 0x20));
    p.drawEllipse(QPointF(r.center().x(), r.top() + 3), 1, 1);
    silk(p, r.center().x(), r.top() - 6, ref, 6, Align::Centre);
}

// ---------------------------------------------------------------------------------
// The card

void drawTitle(QPainter &p)
{
    silk(p, 30, 36, QStringLiteral("TX-7Q"), 22);
    silk(p, 31, 56, QStringLiteral("DUAL SERIAL  RS-232 / 422 / 485"), 7);
    silk(p, 31, 67, QStringLiteral("PCI  REV C"), 7);
    silk(p, 24, 362, QStringLiteral("94V-0  2417"), 6);
    // Serial-number sticker.
    const QRectF sticker(176, 24, 80, 22);
    shadow(p, sticker, 1, 1);
    p.fillRect(sticker, QColor(0xf6, 0xf6, 0xf0));
    for (int i = 0; i < 30; ++i) {
        const int w = (i * 7 % 5 == 0) ? 2 : 1;
        p.fillRect(QRectF(sticker.left() + 5 + i * 2.3, sticker.top() + 3, w, 10),
                   QColor(0x20, 0x20, 0x20));
    }
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.setFont(font(5, false));
    p.drawText(QPointF(sticker.left() + 5, sticker.bottom() - 3),
               QStringLiteral("S/N TX7Q-004217"));
}

void drawChips(QPainter &p)
{
    // PCI interface (QFP) above the edge connector.
    drawChip(p, QRectF(180, 246, 72, 72), Package::Qfp, 20,
             {QStringLiteral("TXQ"), QStringLiteral("PCI-2S"), QStringLiteral("0417")},
             QStringLiteral("U5"), QPointF(216, 236));
    // The two UARTs (PLCC-44), one per port.
    drawChip(p, QRectF(318, 60, 52, 52), Package::Plcc, 11,
             {QStringLiteral("TXQ"), QStringLiteral("16C550"), QStringLiteral("UART")},
             QStringLiteral("U1"), QPointF(344, 121));
    drawChip(p, QRectF(318, 194, 52, 52), Package::Plcc, 11,
             {QStringLiteral("TXQ"), QStringLiteral("16C550"), QStringLiteral("UART")},
             QStringLiteral("U2"), QPointF(344, 255));
    // Line drivers: RS-232 transceiver and RS-422/485 transceivers per port.
    for (int port = 0; port < 2; ++port) {
        const double y = port == 0 ? 34 : 170;
        drawChip(p, QRectF(386, y, 38, 14), Package::Soic, 10, {QStringLiteral("TXQ232")},
                 QString(), {});
        silk(p, 405, y - 7, port == 0 ? QStringLiteral("U3  232") : QStringLiteral("U7  232"), 6,
             Align::Centre);
        drawChip(p, QRectF(386, y + 26, 17, 13), Package::Soic, 4, {QStringLiteral("485")},
                 QString(), {});
        drawChip(p, QRectF(410, y + 26, 17, 13), Package::Soic, 4, {QStringLiteral("485")},
                 QString(), {});
        silk(p, 406, y + 48, port == 0 ? QStringLiteral("U4  422") : QStringLiteral("U8  422"), 6,
             Align::Centre);
    }
    // Address decoders (DIP-16) beside the address switches.
    drawChip(p, QRectF(122, 150, 56, 18), Package::Dip, 8, {QStringLiteral("TX74HC688")},
             QStringLiteral("U6"), QPointF(150, 176));
    drawChip(p, QRectF(122, 204, 56, 18), Package::Dip, 8, {QStringLiteral("TX74HC688")},
             QStringLiteral("U9"), QPointF(150, 230));
    // A small logic chip near the echo block.
    drawChip(p, QRectF(232, 78, 16, 34), Package::Soic, 7, {QStringLiteral("HC14")},
             QStringLiteral("U10"), QPointF(240, 120));

    drawCrystal(p, QRectF(324, 140, 40, 14), QStringLiteral("Y1"), QStringLiteral("18.432"));
    drawSip(p, QRectF(104, 147, 8, 56), QStringLiteral("RN1"));
    drawSip(p, QRectF(104, 246, 8, 56), QStringLiteral("RN2"));
    drawElectrolytic(p, QPointF(114, 346), 9, QStringLiteral("C1"));
    drawElectrolytic(p, QPointF(486, 336), 9, QStringLiteral("C2"));
    drawElectrolytic(p, QPointF(56, 342), 7, QStringLiteral("C3"));
}

void drawPassives(QPainter &p)
{
    struct Part
    {
        double x, y;
        bool vertical, resistor;
    };
    const Part parts[] = {
        // decoupling around the UARTs and the PCI chip
        {312, 56, true, false},
        {376, 116, true, false},
        {312, 190, true, false},
        {376, 250, true, false},
        {172, 242, false, false},
        {262, 322, true, false},
        {176, 328, false, false},
        {262, 240, true, false},
        // line-driver support
        {432, 38, true, false},
        {432, 52, true, false},
        {432, 174, true, false},
        {432, 188, true, false},
        {398, 94, false, true},
        {418, 94, false, true},
        {398, 230, false, true},
        {418, 230, false, true},
        {444, 140, true, true},
        {444, 262, true, true},
        // crystal load caps and misc
        {316, 160, true, false},
        {372, 160, true, false},
        {212, 96, false, true},
        {212, 108, false, true},
        {212, 120, false, false},
        {194, 180, false, true},
        {194, 192, false, true},
        {222, 180, false, true},
        {222, 192, false, false},
        {40, 240, true, false},
        {40, 180, true, false},
        {296, 344, false, false},
        {312, 344, false, false},
        {352, 300, true, true},
        {366, 300, true, true},
        {380, 300, true, false},
        {130, 112, false, true},
        {146, 112, false, true},
    };
    for (const Part &part : parts)
        drawSmd(p, QPointF(part.x, part.y), part.vertical, part.resistor);
    silk(p, 380, 316, QStringLiteral("R12"), 6, Align::Centre);
    silk(p, 304, 354, QStringLiteral("C8  C9"), 6, Align::Centre);
}

// Lever positions of a 7-way address switch for an address (A3 at the top ... A9 at
// the bottom); a 0 bit puts its lever at the ON end.
std::vector<bool> switchOn(int address)
{
    std::vector<bool> on;
    for (int bit = 3; bit <= 9; ++bit)
        on.push_back((address >> bit & 1) == 0);
    return on;
}

// Every header and switch as the program shows it when it starts, so that the picture
// and the program never tell the user two different things: protocol RS-422/485 (caps
// on the pins under "422"), TERM, ECHO, AUTO and both BIAS fitted, RTS open, no
// interrupt line, address 200.
void drawJumpersAndSwitches(QPainter &p)
{
    constexpr bool kProtocolCapLeft = false;
    constexpr bool kTermFitted = true;
    constexpr int kBaseAddress = 0x200;
    drawProtocolBlock(p, kCommProtA, kTermA, kProtocolCapLeft, kTermFitted, QStringLiteral("J1"),
                      QStringLiteral("J3"), QStringLiteral("COM-A"));
    drawProtocolBlock(p, kComProtB, kTermB, kProtocolCapLeft, kTermFitted, QStringLiteral("J2"),
                      QStringLiteral("J4"), QStringLiteral("COM-B"));
    drawEchoRtsBlock(p, kEchoA, kRtsA, QStringLiteral("J5"));
    drawEchoRtsBlock(p, kEchoB, kRtsB, QStringLiteral("J6"));
    drawBiasPair(p, kBias1, QStringLiteral("J7"));
    drawBiasPair(p, kBias2, QStringLiteral("J8"));
    drawIrqRow(p, kIrqA, {15, 14, 12, 11, 10}, QStringLiteral("J9  IRQ"));
    drawIrqRow(p, kIrqB, {2, 3, 4, 5, 6, 7}, QStringLiteral("J10  IRQ"));
    drawAddressSwitch(p, kBaseA, QStringLiteral("SW1"), switchOn(kBaseAddress));
    drawAddressSwitch(p, kBaseB, QStringLiteral("SW2"), switchOn(kBaseAddress));
}

// Faint deterministic grain, so the flat fills read like a photograph.
void addGrain(QImage &image)
{
    std::uint32_t state = 0x7A5C0DE5u;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u; // LCG, fixed seed
            const int d = int((state >> 24) % 5) - 2;
            const QRgb c = line[x];
            auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
            line[x] = qRgb(clamp(qRed(c) + d), clamp(qGreen(c) + d), clamp(qBlue(c) + d));
        }
    }
}

// The card at the given pixel density: the same drawing in the same picture
// coordinates, rasterised at scale x scale device pixels per picture pixel.
QImage drawCard(int scale)
{
    QImage image(kImageWidth * scale, kImageHeight * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    drawBackground(p);
    drawBoard(p);
    drawTraces(p);
    drawEdgeFingers(p);
    drawTitle(p);
    drawChips(p);
    drawPassives(p);
    drawJumpersAndSwitches(p);
    drawDb9(p, kDb9A);
    drawDb9(p, kDb9B);
    drawBracket(p);
    p.end();

    addGrain(image);
    QImage out = image.convertToFormat(QImage::Format_RGB888);
    out.setDevicePixelRatio(1); // the file holds plain pixels; "@2x" in its name tells Qt
    return out;
}

// "dir/card.png" -> "dir/card@2x.png"
QString atScaleName(const QString &path, int scale)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString suffix = QStringLiteral("@%1x").arg(scale);
    if (dot <= slash + 1)
        return path + suffix;
    return path.left(dot) + suffix + path.mid(dot);
}

bool save(const QImage &image, const QString &path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "gen_card_drawing: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

namespace {

constexpr const char *kIconName = "com.orvex.TX7QSetup";

// The desktop icons under an icon theme's directory (e.g. dist/icons/hicolor).
bool writeIcons(const QString &themeDir)
{
    const QString name = QString::fromLatin1(kIconName);
    const QString svgPath = themeDir + QStringLiteral("/scalable/apps/") + name + ".svg";
    if (!QDir().mkpath(QFileInfo(svgPath).path())) {
        std::fprintf(stderr, "gen_card_drawing: cannot create %s\n",
                     qPrintable(QFileInfo(svgPath).path()));
        return false;
    }
    QFile svg(svgPath);
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        svg.write(cardicon::svg().toUtf8()) < 0 || !svg.flush()) {
        std::fprintf(stderr, "gen_card_drawing: cannot write %s\n", qPrintable(svgPath));
        return false;
    }
    for (int size : {48, 128}) {
        const QString path =
            themeDir + QStringLiteral("/%1x%1/apps/").arg(size) + name + QStringLiteral(".png");
        if (!QDir().mkpath(QFileInfo(path).path()) || !save(cardicon::render(size), path))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const bool icons = argc == 3 && std::strcmp(argv[1], "--icons") == 0;
    if (argc != 2 && !icons) {
        const char *self = argc > 0 ? argv[0] : "gen_card_drawing";
        std::fprintf(stderr,
                     "usage: %s <card.png>\n"
                     "         writes the card at 1x to <card.png> and at 2x beside it (card@2x.png)\n"
                     "       %s --icons <theme-dir>\n"
                     "         writes the desktop icon (scalable SVG, 48x48 and 128x128 PNG)\n",
                     self, self);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts need the GUI application

    if (icons)
        return writeIcons(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    const QString path = QString::fromLocal8Bit(argv[1]);
    for (int scale : {1, 2})
        if (!save(drawCard(scale), scale == 1 ? path : atScaleName(path, scale)))
            return 1;
    return 0;
}
