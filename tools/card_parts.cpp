/*
 * Paints the card's printed lettering, its chips and its small components onto a painter that the
 * caller has set up, in picture coordinates. The helpers in the unnamed namespace draw one kind of
 * part each, from a rectangle or a centre point, and the public functions call them with fixed
 * positions. What is painted later covers what lies beneath, so the order of the statements
 * decides what ends up on top. Apart from the electrolytic capacitor, the helpers do not put back
 * the painter's pen, brush or font, so code that draws after them must set its own.
 */
#include "card_drawing.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

namespace card {

namespace {

// ---------------------------------------------------------------------------------
// Chips and passives

enum class Package { Soic, Dip, Plcc, Qfp };

// A chip: body rectangle, leads on two sides (SOIC/DIP, along the long sides) or on
// all four (PLCC/QFP), pin-1 mark, and printed marking lines.
void drawChip(QPainter &p, const QRectF &body, Package pkg, int leadsPerSide,
              const QStringList &marking, const QString &ref, QPointF refAt)
{
    const bool fourSides = pkg == Package::Plcc || pkg == Package::Qfp;
    // A square two-sided body counts as horizontal and gets its leads along the top and bottom.
    const bool horizontal = body.width() >= body.height();
    const double leadLen = pkg == Package::Qfp ? 4 : pkg == Package::Plcc ? 2 : 3;
    const double leadW = pkg == Package::Qfp ? 1 : pkg == Package::Dip ? 2.2 : 1.6;

    // Spreads leadsPerSide leads evenly between from and to, each in the middle of its own slot,
    // so half a pitch stays free at both ends. With 4 leads, t is 0.125, 0.375, 0.625 and 0.875.
    // Of out only the direction counts; how far a lead reaches comes from leadLen.
    auto leadsAlong = [&](QPointF from, QPointF to, QPointF out) {
        for (int i = 0; i < leadsPerSide; ++i) {
            const double t = (i + 0.5) / leadsPerSide;
            const QPointF c = from + (to - from) * t;
            QRectF lead;
            // A lead starts at the body's edge and grows outwards. QRectF takes the top-left
            // corner, so on the top and left sides the rectangle has to begin leadLen before the
            // edge.
            if (out.y() != 0)
                lead = QRectF(c.x() - leadW / 2, out.y() < 0 ? c.y() - leadLen : c.y(), leadW,
                              leadLen);
            else
                lead = QRectF(out.x() < 0 ? c.x() - leadLen : c.x(), c.y() - leadW / 2, leadLen,
                              leadW);
            p.fillRect(lead, kTin);
        }
    };
    // Keeps the end leads clear of the corners. A PLCC 52 units wide with 11 leads has 44 units to
    // share, which is a pitch of 4 for leads 1.6 wide.
    const double inset = fourSides ? 4 : 2;
    if (fourSides || horizontal) {
        leadsAlong(QPointF(body.left() + inset, body.top()),
                   QPointF(body.right() - inset, body.top()), QPointF(0, -1));
        leadsAlong(QPointF(body.left() + inset, body.bottom()),
                   QPointF(body.right() - inset, body.bottom()), QPointF(0, 1));
    }
    // Four-sided packages pass both tests and get leads all round; a two-sided one passes exactly
    // one of them.
    if (fourSides || !horizontal) {
        leadsAlong(QPointF(body.left(), body.top() + inset),
                   QPointF(body.left(), body.bottom() - inset), QPointF(-1, 0));
        leadsAlong(QPointF(body.right(), body.top() + inset),
                   QPointF(body.right(), body.bottom() - inset), QPointF(1, 0));
    }

    // The shadow has to come before the body, which then hides the part of it that lies
    // underneath.
    shadow(p, body, pkg == Package::Plcc || pkg == Package::Dip ? 2.5 : 1.5, 1);
    QLinearGradient g(body.topLeft(), body.bottomRight());
    g.setColorAt(0, kChipBody.lighter(150));
    g.setColorAt(1, kChipBody);
    p.setPen(QPen(QColor(0x0a, 0x0a, 0x0a), 1));
    p.setBrush(g);
    if (pkg == Package::Plcc) {
        // Chamfered corners, one of them (pin 1 side) bigger.
        QPainterPath path;
        // The outline is 1 unit wide and centred on its path, so moving the path in by half a unit
        // keeps the stroke within body.
        const QRectF r = body.adjusted(0.5, 0.5, -0.5, -0.5);
        path.moveTo(r.left() + 6, r.top());
        path.lineTo(r.right() - 2, r.top());
        path.lineTo(r.right(), r.top() + 2);
        path.lineTo(r.right(), r.bottom() - 2);
        path.lineTo(r.right() - 2, r.bottom());
        path.lineTo(r.left() + 2, r.bottom());
        path.lineTo(r.left(), r.bottom() - 2);
        path.lineTo(r.left(), r.top() + 6);
        // Closes the shape with the long cut from (left, top + 6) to (left + 6, top); the other
        // three corners are cut by 2.
        path.closeSubpath();
        p.drawPath(path);
        p.setPen(QPen(QColor(0x30, 0x30, 0x32), 1));
        // Without this the body gradient would be filled a second time inside the step.
        p.setBrush(Qt::NoBrush);
        p.drawRect(body.adjusted(5.5, 5.5, -5.5, -5.5)); // the moulded step
    } else {
        p.drawRect(body.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // Pin-1 mark: a dimple (or a notch for DIP).
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0c, 0x0c, 0x0c));
    // On four-sided packages the dimple sits 9 units in, which puts it inside the moulded step at
    // 5.5; on narrow bodies it is 3.5 units in. The notch is placed for a level body, so an
    // upright DIP would get the dimple instead.
    if (pkg == Package::Dip && horizontal)
        p.drawEllipse(QPointF(body.left() + 1, body.center().y()), 2.5, 2.5);
    else
        p.drawEllipse(
            QPointF(body.left() + (fourSides ? 9 : 3.5), body.top() + (fourSides ? 9 : 3.5)), 1.6,
            1.6);

    // Marking, laser-etched grey.
    p.setPen(kChipText);
    // The small SOICs, 13 or 14 units high, get size 5; the DIPs at 18 and the taller bodies get
    // 7.
    const int size = body.height() < 16 ? 5 : 7;
    p.setFont(font(size, false, "DejaVu Sans Condensed"));
    const QFontMetricsF fm(p.font());
    const double lineH = fm.height() - 1;
    // Baseline of the first line, chosen so that the whole block is centred on the body. With
    // three lines of height 8, an ascent of 7 and a centre at 100, the baselines fall at 95, 103
    // and 111.
    double y = body.center().y() - lineH * marking.size() / 2 + fm.ascent();
    // Saved after the pen and font are set, so that restore() takes back just the rotation. The
    // reference drawn at the end needs the unrotated coordinates.
    p.save();
    if (!horizontal && !fourSides) {
        // Text of upright chips runs along the body.
        p.translate(body.center());
        // Turning about the body's centre leaves that point where it was, so the loop below can
        // centre its lines the same way for upright and level chips. The text then reads from
        // bottom to top.
        p.rotate(-90);
        p.translate(-body.center());
    }
    for (const QString &line : marking) {
        p.drawText(QPointF(body.center().x() - fm.horizontalAdvance(line) / 2, y), line);
        y += lineH;
    }
    p.restore();
    // An empty ref means that the caller prints its own label, and refAt is then ignored.
    if (!ref.isEmpty())
        silk(p, refAt.x(), refAt.y(), ref, 6, Align::Centre);
}

// An SMD chip capacitor (tan) or resistor (black), 0805, centred on c.
void drawSmd(QPainter &p, QPointF c, bool vertical, bool resistor)
{
    // A vertical part at (312, 56) covers x 309.5 to 314.5 and y 52 to 60. Its two end caps of 2
    // units each leave 4 units of the body showing.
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

// Draws a can seen from above, from the lowest layer up: shadow, sleeve, stripe, top, cross. The
// label goes 7 units below the rim, so C1 at y 346 with radius 9 has it at 362.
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
    // Qt counts pie angles in sixteenths of a degree, counterclockwise from three o'clock, so the
    // stripe runs from 200 to 240 degrees, at the lower left. The top is drawn over it and leaves
    // a rim of 1.8 units visible.
    p.drawPie(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), 200 * 16, 40 * 16);
    // The bright spot lies up and left of the centre, on the side away from the shadow.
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

// Half the height as corner radius makes both ends of the can fully round. The label ends 3 units
// left of r, so that side needs free space.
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

} // namespace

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
        // The bars encode nothing. i * 7 % 5 is 0 for multiples of 5, so one bar in five is 2
        // wide. The last of the 30 ends 72.7 units in, within the sticker's 80.
        const int w = (i * 7 % 5 == 0) ? 2 : 1;
        p.fillRect(QRectF(sticker.left() + 5 + i * 2.3, sticker.top() + 3, w, 10),
                   QColor(0x20, 0x20, 0x20));
    }
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.setFont(font(5, false));
    p.drawText(QPointF(sticker.left() + 5, sticker.bottom() - 3),
               QStringLiteral("S/N TX7Q-004217"));
}

// Two-sided packages are given half their pin count as leads per side and four-sided ones a
// quarter: 8 makes a DIP-16, 11 a PLCC-44.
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
        // Top of the port's driver block; the other heights in this loop are relative to it. The
        // second port lies 136 units lower, and drawPassives repeats its driver parts at y 38, 52
        // and 94 as 174, 188 and 230, so moving a block means editing that table too.
        const double y = port == 0 ? 34 : 170;
        drawChip(p, QRectF(386, y, 38, 14), Package::Soic, 10, {QStringLiteral("TXQ232")},
                 QString(), {});
        silk(p, 405, y - 7, port == 0 ? QStringLiteral("U3  232") : QStringLiteral("U7  232"), 6,
             Align::Centre);
        drawChip(p, QRectF(386, y + 26, 17, 13), Package::Soic, 4, {QStringLiteral("485")},
                 QString(), {});
        drawChip(p, QRectF(410, y + 26, 17, 13), Package::Soic, 4, {QStringLiteral("485")},
                 QString(), {});
        // One label serves both small transceivers and is centred on the pair, which spans x 386
        // to 427.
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
        // The centre of the part, as drawSmd expects, not its corner.
        double x, y;
        // vertical puts the end caps at top and bottom; a part that is not a resistor is drawn as
        // a capacitor.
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
    // Centred between the capacitors at x 296 and 312, 10 units below their middle.
    silk(p, 304, 354, QStringLiteral("C8  C9"), 6, Align::Centre);
}

} // namespace card
