#include "card_drawing.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace card {

namespace {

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

// Lever positions of a 7-way address switch for an address (A3 at the top ... A9 at
// the bottom); a 0 bit puts its lever at the ON end.
std::vector<bool> switchOn(int address)
{
    std::vector<bool> on;
    for (int bit = 3; bit <= 9; ++bit)
        on.push_back((address >> bit & 1) == 0);
    return on;
}

} // namespace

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

} // namespace card
