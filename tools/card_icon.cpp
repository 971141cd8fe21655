/*
 * Draws the program's icon as a list of flat shapes and emits that one list in two forms, SVG text
 * and a raster image. design() builds the list from back to front, and both svg() and render()
 * walk it in that order, so a changed shape shows up in both. Shape and Fill hold what the two
 * outputs can express alike, with gradients given in the coordinates of the whole drawing. On the
 * SVG side, fillAttrs() collects gradient definitions in a shared Defs while the body is being
 * written.
 */
#include "card_icon.h"
#include "card_drawing.h"

#include <QColor>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRectF>
#include <QTextStream>

#include <vector>

namespace cardicon {
namespace {

// ---------------------------------------------------------------------------------
// A small vector vocabulary that both SVG and QPainter can say exactly.

struct Stop
{
    double at;
    QColor colour;
};

// The factories below fill this by position, so a new or moved field has to be matched in solid(),
// linear() and radial().
struct Fill
{
    enum Kind { None, Solid, Linear, Radial } kind = None;
    QColor colour;
    QPointF from, to; // linear: the gradient's axis; radial: centre (from)
    double radius = 0;
    std::vector<Stop> stops;
};

Fill solid(const QColor &c)
{
    return {Fill::Solid, c, {}, {}, 0, {}};
}
Fill linear(QPointF from, QPointF to, std::vector<Stop> stops)
{
    return {Fill::Linear, {}, from, to, 0, std::move(stops)};
}
Fill radial(QPointF centre, double radius, std::vector<Stop> stops)
{
    return {Fill::Radial, {}, centre, {}, radius, std::move(stops)};
}

struct Shape
{
    enum Kind { Rect, Ellipse, Polygon, Polyline } kind;
    QRectF box;                  // Rect, Ellipse
    double corner = 0;           // Rect: corner radius
    std::vector<QPointF> points; // Polygon (closed), Polyline (open)
    Fill fill;
    QColor stroke; // invalid: no outline
    // The line is centred on the edge, so half of the width falls outside the shape: a 10-unit box
    // with a width of 1 covers 11 units.
    double strokeWidth = 1;
};

Shape rect(const QRectF &r, Fill f, double corner = 0, QColor stroke = {}, double width = 1)
{
    return {Shape::Rect, r, corner, {}, std::move(f), stroke, width};
}
Shape ellipse(const QRectF &r, Fill f, QColor stroke = {}, double width = 1)
{
    return {Shape::Ellipse, r, 0, {}, std::move(f), stroke, width};
}
Shape polygon(std::vector<QPointF> pts, Fill f, QColor stroke = {}, double width = 1)
{
    return {Shape::Polygon, {}, 0, std::move(pts), std::move(f), stroke, width};
}
Shape polyline(std::vector<QPointF> pts, QColor stroke, double width)
{
    return {Shape::Polyline, {}, 0, std::move(pts), {}, stroke, width};
}

QColor rgba(int r, int g, int b, double alpha = 1)
{
    QColor c(r, g, b);
    c.setAlphaF(float(alpha));
    return c;
}

// ---------------------------------------------------------------------------------
// The design, on a 128-unit square. Colours are the card picture's.

using card::kGold;
using card::kGoldDark;
using card::kGoldLight;
using card::kHousing;
using card::kTin;
using card::kTrace;

// Long straight edges sit on whole pixels of the 48-pixel icon as well (8/3 units
// per pixel), so the small size keeps crisp outlines.
constexpr double px48(int pixel)
{
    // Pixel 8 gives 21.333 units and pixel 34 gives 90.667. These edges land back on whole pixels
    // at 48 pixels as long as the grid is 128 units.
    return pixel * 128.0 / 48.0;
}
// These, like kPitch below, are in icon units and separate from the constants of the same names in
// card, which are pixels of the larger picture.
const double kBoardTop = px48(8), kBoardBottom = px48(34), kBoardRight = px48(38),
             kTabBottom = px48(39), kBracketRight = px48(40);

// The header under the ring: 3 x 2 pins, 10 units apart.
constexpr double kHeaderLeft = 22, kHeaderTop = 45, kPitch = 10;
// Middle of the 30 x 20 header, at (37, 55). Its corners lie about 18 units away, where the ring
// turns full yellow (0.72 x 25), so the pins stay under the faint part.
const QPointF kRingCentre(kHeaderLeft + 1.5 * kPitch, kHeaderTop + kPitch);
constexpr double kRingRadius = 25;

void addBoard(std::vector<Shape> &s)
{
    // Outline with the edge-connector tab below; the left corners chamfered.
    const std::vector<QPointF> outline = {
        {12, kBoardTop},    {kBoardRight, kBoardTop}, {kBoardRight, kBoardBottom},
        {82, kBoardBottom}, {82, kTabBottom},         {28, kTabBottom},
        {28, kBoardBottom}, {12, kBoardBottom},       {8, kBoardBottom - 4},
        {8, kBoardTop + 4}};
    // The shadow goes into the list before the board, which then covers all but its lower right
    // rim.
    std::vector<QPointF> shadow;
    for (const QPointF &p : outline)
        shadow.push_back(p + QPointF(2, 3));
    s.push_back(polygon(shadow, solid(rgba(0, 0, 0, 0.28))));
    s.push_back(polygon(outline,
                        linear({8, kBoardTop}, {kBoardRight, kTabBottom},
                               {{0, QColor(0x2b, 0x8a, 0x50)}, {1, QColor(0x16, 0x55, 0x2e)}}),
                        QColor(0x9c, 0xae, 0x74), 1));

    // Copper traces under the mask.
    for (int i = 0; i < 3; ++i) {
        const double d = i * 4;
        // Each step moves the trace 4 units right and 4 up, which nests the 45-degree bends: the
        // corner at (66, 60) becomes (70, 56), then (74, 52). The traces run from the UART's lower
        // edge, y = 50, to the connector housing at x = 84.
        s.push_back(polyline({{66 + d, 50}, {66 + d, 60 - d}, {74 + d, 68 - d}, {84, 68 - d}},
                             kTrace, 1.8));
        // These three meet on the line y = 80 beside the address switch. At d = 8 the last two
        // points coincide at (56, 80); a fourth trace would overshoot and double back.
        s.push_back(polyline({{40 + d, 90}, {40 + d, 88}, {48 + d, 80}, {56, 80}}, kTrace, 1.8));
    }
    s.push_back(polyline({{80, 34}, {84, 34}}, kTrace, 1.8));
    s.push_back(polyline({{80, 40}, {84, 40}}, kTrace, 1.8));

    // Gold fingers of the edge connector.
    for (int i = 0; i < 8; ++i)
        s.push_back(
            rect(QRectF(31 + 6.5 * i, 92, 4, 9.5),
                 linear({0, 92}, {0, 101.5}, {{0, kGoldLight}, {0.4, kGold}, {1, kGoldDark}})));
}

void addChips(std::vector<Shape> &s)
{
    // The UART: a square package with leads on all four sides.
    const QRectF body(62, 28, 18, 22);
    // The leads go in before the body, whose outline then covers the joints.
    for (int i = 0; i < 4; ++i) {
        s.push_back(rect(QRectF(body.left() + 3 + i * 3.6, body.top() - 2, 1.6, 2), solid(kTin)));
        s.push_back(rect(QRectF(body.left() + 3 + i * 3.6, body.bottom(), 1.6, 2), solid(kTin)));
    }
    for (int i = 0; i < 5; ++i) {
        s.push_back(rect(QRectF(body.left() - 2, body.top() + 3 + i * 3.6, 2, 1.6), solid(kTin)));
        s.push_back(rect(QRectF(body.right(), body.top() + 3 + i * 3.6, 2, 1.6), solid(kTin)));
    }
    s.push_back(rect(body,
                     linear(body.topLeft(), body.bottomRight(),
                            {{0, QColor(0x3a, 0x3a, 0x3e)}, {1, QColor(0x14, 0x14, 0x16)}}),
                     1.5, QColor(0x0a, 0x0a, 0x0a), 1));
    s.push_back(ellipse(QRectF(body.left() + 2.5, body.top() + 2.5, 3, 3),
                        solid(QColor(0x0c, 0x0c, 0x0c))));

    // The blue address switch, one lever off.
    const QRectF dip(58, 75, 22, 12);
    s.push_back(rect(dip.translated(1.2, 1.5), solid(rgba(0, 0, 0, 0.35)), 1.5));
    s.push_back(rect(dip,
                     linear(dip.topLeft(), dip.bottomRight(),
                            {{0, QColor(0x3a, 0x6c, 0xd0)}, {1, QColor(0x18, 0x3c, 0x8c)}}),
                     1.5, QColor(0x10, 0x26, 0x5a), 0.8));
    for (int i = 0; i < 4; ++i) {
        const QRectF slot(dip.left() + 2.5 + i * 4.5, dip.top() + 2, 3.5, dip.height() - 4);
        s.push_back(rect(slot, solid(QColor(0x14, 0x14, 0x18))));
        const bool up = i != 3;
        s.push_back(rect(QRectF(slot.left(), up ? slot.top() : slot.center().y(), slot.width(),
                                slot.height() / 2),
                         solid(QColor(0xf4, 0xf4, 0xf0))));
    }
}

void addHeader(std::vector<Shape> &s)
{
    const QRectF housing(kHeaderLeft, kHeaderTop, 3 * kPitch, 2 * kPitch);
    s.push_back(rect(housing.translated(1.2, 1.5), solid(rgba(0, 0, 0, 0.35)), 1));
    s.push_back(rect(housing, solid(kHousing), 1, QColor(0x0a, 0x0a, 0x0a), 1));
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Centre of the pin's cell, (27, 50) for the first. The gradient below is built from
            // it because gradients use drawing coordinates and do not follow the shape by
            // themselves.
            const QPointF c(kHeaderLeft + (col + 0.5) * kPitch, kHeaderTop + (row + 0.5) * kPitch);
            s.push_back(rect(QRectF(c.x() - 2.5, c.y() - 2.5, 5, 5),
                             linear(c - QPointF(2.5, 2.5), c + QPointF(2.5, 2.5),
                                    {{0, kGoldLight}, {0.45, kGold}, {1, kGoldDark}})));
        }
    }
    // A cap over the middle and right pins of the upper row, standing proud of the
    // housing.
    const QRectF cap(kHeaderLeft + kPitch + 0.5, kHeaderTop - 1.5, 2 * kPitch - 1, kPitch + 1.5);
    // The cap spans x from 32.5 to 51.5 and y from 43.5 to 55. It comes after the pins so that it
    // hides the two under it.
    s.push_back(rect(cap.translated(1.2, 1.5), solid(rgba(0, 0, 0, 0.4)), 2));
    s.push_back(rect(cap,
                     linear(cap.topLeft(), cap.bottomLeft(),
                            {{0, QColor(0xc8, 0x36, 0x30)}, {1, QColor(0x7a, 0x12, 0x10)}}),
                     2, QColor(0x3a, 0x06, 0x06), 1));
    s.push_back(rect(QRectF(cap.left() + 2, cap.top() + 1.2, cap.width() - 4, 1.4),
                     solid(rgba(0xff, 0xa0, 0x98, 0.7)), 0.7));
    s.push_back(rect(QRectF(cap.center().x() - 4, cap.center().y() - 0.5, 8, 2),
                     solid(QColor(0x58, 0x0c, 0x0a)), 1));
}

// The program's highlight ring: a faint yellow disc with a bright band near its edge
// whose middle burns to white, as a lit circle looks.
void addRing(std::vector<Shape> &s)
{
    const QColor y(0xff, 0xff, 0x00);
    const QRectF box(kRingCentre.x() - kRingRadius, kRingCentre.y() - kRingRadius, 2 * kRingRadius,
                     2 * kRingRadius);
    // With a radius of 25 the disc stays faint out to 16 units, turns full yellow at 18, is nearly
    // white at 20.75 and fades out at 25. The last stop is the same yellow with zero alpha, not a
    // transparent black, because SVG interpolates colour and opacity separately and the rim would
    // darken.
    s.push_back(ellipse(box, radial(kRingCentre, kRingRadius,
                                    {{0, rgba(0xff, 0xff, 0, 0.16)},
                                     {0.64, rgba(0xff, 0xff, 0, 0.16)},
                                     {0.72, y},
                                     {0.83, QColor(0xff, 0xff, 0xe8)},
                                     {0.92, y},
                                     {1, rgba(0xff, 0xff, 0, 0)}})));
}

void addConnector(std::vector<Shape> &s, double cy)
{
    const QColor silverEdge(0x6a, 0x6e, 0x72);
    const double r = kBoardRight;
    s.push_back(rect(QRectF(QPointF(86, cy - 13), QPointF(r, cy + 13)).translated(1.5, 2),
                     solid(rgba(0, 0, 0, 0.35)), 2));
    s.push_back(rect(QRectF(QPointF(84, cy - 14), QPointF(r, cy + 14)),
                     solid(QColor(0x2c, 0x2e, 0x33)), 2, QColor(0x10, 0x10, 0x10), 1));
    // This gradient runs along x and does not depend on cy, so both connectors share one
    // definition in the SVG. The shell's gradient below contains cy and gives one per connector.
    s.push_back(rect(
        QRectF(QPointF(88, cy - 9), QPointF(r, cy + 9)),
        linear({88, 0}, {r, 0}, {{0, QColor(0xe8, 0xea, 0xec)}, {1, QColor(0xa0, 0xa4, 0xa8)}}),
        2.5, QColor(0x70, 0x74, 0x78), 0.8));
    for (double dy : {-11.5, 11.5})
        s.push_back(ellipse(QRectF(r - 9.5, cy + dy - 2, 4, 4), solid(QColor(0xc0, 0xc4, 0xc8)),
                            QColor(0x50, 0x54, 0x58), 0.7));
    // Outside the bracket: the D-shaped shell.
    s.push_back(
        polygon({{kBracketRight, cy - 8}, {115, cy - 6}, {115, cy + 6}, {kBracketRight, cy + 8}},
                linear({0, cy - 8}, {0, cy + 8},
                       {{0, QColor(0xec, 0xee, 0xf0)}, {1, QColor(0x98, 0x9c, 0xa0)}}),
                silverEdge, 0.8));
}

void addBracket(std::vector<Shape> &s)
{
    // The strip is two pixels wide in the 48-pixel icon (38 to 40), and its flange is two pixels
    // high (3 to 5) and reaches out to pixel 45.
    const double l = kBoardRight, r = kBracketRight, top = px48(3), fold = px48(5);
    const std::vector<QPointF> strip = {{l, top}, {px48(45), top}, {px48(45), fold}, {r, fold},
                                        {r, 112}, {r - 2, 119},    {l + 2, 119},     {l, 112}};
    std::vector<QPointF> shadow;
    for (const QPointF &p : strip)
        shadow.push_back(p + QPointF(2, 3));
    s.push_back(polygon(shadow, solid(rgba(0, 0, 0, 0.25))));
    s.push_back(polygon(strip,
                        linear({l, 0}, {r, 0},
                               {{0, QColor(0xf2, 0xf4, 0xf6)},
                                {0.4, QColor(0xc4, 0xc8, 0xcc)},
                                {1, QColor(0x86, 0x8a, 0x8f)}}),
                        QColor(0x5e, 0x62, 0x66), 1));
}

// The ring must follow the header to glow over its pins and cap, and the connectors must follow
// the bracket because their shells cover part of its shadow. Centres of 37 and 71 leave 6 units
// between the two 28-unit housings.
std::vector<Shape> design()
{
    std::vector<Shape> s;
    addBoard(s);
    addChips(s);
    addHeader(s);
    addRing(s);
    addBracket(s);
    addConnector(s, 37);
    addConnector(s, 71);
    return s;
}

// ---------------------------------------------------------------------------------
// Painting

QBrush brushOf(const Fill &f)
{
    auto stopsOf = [&f](QGradient &g) {
        for (const Stop &st : f.stops)
            g.setColorAt(st.at, st.colour);
    };
    switch (f.kind) {
    case Fill::None:
        return Qt::NoBrush;
    case Fill::Solid:
        return f.colour;
    case Fill::Linear: {
        // Gradient points are in the painter's logical coordinates by default, which matches
        // userSpaceOnUse in the SVG.
        QLinearGradient g(f.from, f.to);
        stopsOf(g);
        return g;
    }
    case Fill::Radial: {
        // With no focal point given the focus is the centre, as it is in SVG when fx and fy are
        // absent.
        QRadialGradient g(f.from, f.radius);
        stopsOf(g);
        return g;
    }
    }
    return Qt::NoBrush;
}

void paint(QPainter &p, const Shape &sh)
{
    // Pen and brush are set anew for each shape, so nothing carries over from the one before.
    // Round caps and joins match what strokeAttrs() writes.
    if (sh.stroke.isValid())
        p.setPen(QPen(sh.stroke, sh.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(brushOf(sh.fill));
    const QPolygonF pts(QList<QPointF>(sh.points.begin(), sh.points.end()));
    switch (sh.kind) {
    case Shape::Rect:
        if (sh.corner > 0)
            p.drawRoundedRect(sh.box, sh.corner, sh.corner);
        else
            p.drawRect(sh.box);
        break;
    case Shape::Ellipse:
        p.drawEllipse(sh.box);
        break;
    case Shape::Polygon:
        // Winding fill is SVG's default nonzero rule, so an outline that crosses itself would fill
        // alike in both outputs.
        p.drawPolygon(pts, Qt::WindingFill);
        break;
    case Shape::Polyline:
        p.drawPolyline(pts);
        break;
    }
}

// ---------------------------------------------------------------------------------
// SVG text

QString num(double v)
{
    // Six significant digits without trailing zeros: 64/3 is written as 21.3333 and 12.0 as 12.
    // QString::number() ignores the user's locale, so the decimal separator stays a point.
    return QString::number(v, 'g', 6);
}

QString hex(const QColor &c)
{
    // Alpha is dropped here; the callers add a separate opacity attribute when it is not 255.
    return c.name(QColor::HexRgb);
}

// Gradient definitions, each written once however many shapes use it.
struct Defs
{
    QString text;
    // The key includes the coordinates, so sharing needs equal geometry too: the eight gold
    // fingers use one vertical gradient and share an id, while the six header pins get one each.
    QHash<QString, QString> idOf; // a gradient's attributes and stops -> its id
};

// fill="..." (and fill-opacity), defining a gradient in defs when the fill needs one.
QString fillAttrs(const Fill &f, Defs &defs)
{
    switch (f.kind) {
    case Fill::None:
        // Has to be spelled out, since SVG fills a shape with black when the attribute is missing.
        return QStringLiteral(" fill=\"none\"");
    case Fill::Solid: {
        QString a = QStringLiteral(" fill=\"%1\"").arg(hex(f.colour));
        if (f.colour.alpha() != 255)
            a += QStringLiteral(" fill-opacity=\"%1\"").arg(num(f.colour.alphaF()));
        return a;
    }
    case Fill::Linear:
    case Fill::Radial:
        break;
    }
    // Text of the definition from just after the id up to the last stop. The id is left out
    // because this text, with the element's name, is the lookup key.
    QString g;
    QTextStream d(&g);
    if (f.kind == Fill::Linear)
        d << " gradientUnits=\"userSpaceOnUse\" x1=\"" << num(f.from.x()) << "\" y1=\""
          << num(f.from.y()) << "\" x2=\"" << num(f.to.x()) << "\" y2=\"" << num(f.to.y())
          << "\">\n";
    else
        d << " gradientUnits=\"userSpaceOnUse\" cx=\"" << num(f.from.x()) << "\" cy=\""
          << num(f.from.y()) << "\" r=\"" << num(f.radius) << "\">\n";
    for (const Stop &st : f.stops) {
        d << "      <stop offset=\"" << num(st.at) << "\" stop-color=\"" << hex(st.colour) << "\"";
        if (st.colour.alpha() != 255)
            d << " stop-opacity=\"" << num(st.colour.alphaF()) << "\"";
        d << "/>\n";
    }
    d.flush();
    const char *element = f.kind == Fill::Linear ? "linearGradient" : "radialGradient";
    // operator[] inserts an empty id for a new gradient, so the size below already counts it and
    // the first one, the board's, becomes g1. A gradient seen before has its id and skips the
    // definition.
    QString &id = defs.idOf[QLatin1String(element) + g];
    if (id.isEmpty()) {
        id = QStringLiteral("g%1").arg(defs.idOf.size());
        defs.text +=
            QStringLiteral("    <%1 id=\"%2\"%3    </%1>\n").arg(QLatin1String(element), id, g);
    }
    return QStringLiteral(" fill=\"url(#%1)\"").arg(id);
}

QString strokeAttrs(const Shape &sh)
{
    if (!sh.stroke.isValid())
        return {};
    QString a = QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\" "
                               "stroke-linecap=\"round\"")
                    .arg(hex(sh.stroke), num(sh.strokeWidth));
    if (sh.stroke.alpha() != 255)
        a += QStringLiteral(" stroke-opacity=\"%1\"").arg(num(sh.stroke.alphaF()));
    return a;
}

QString pointsAttr(const std::vector<QPointF> &pts)
{
    QStringList parts;
    for (const QPointF &p : pts)
        parts << num(p.x()) + QLatin1Char(',') + num(p.y());
    return parts.join(QLatin1Char(' '));
}

} // namespace

QString svg()
{
    const std::vector<Shape> shapes = design();
    Defs defs;
    // Kept apart from the output because the definitions come before it there and are complete
    // only once the last shape has been through fillAttrs().
    QString body;
    QTextStream b(&body);
    for (const Shape &sh : shapes) {
        const QString paintAttrs = fillAttrs(sh.fill, defs) + strokeAttrs(sh);
        // The cases write the element's name and geometry and leave its tag open; the paint
        // attributes and the closing follow after the switch.
        switch (sh.kind) {
        case Shape::Rect:
            b << "  <rect x=\"" << num(sh.box.x()) << "\" y=\"" << num(sh.box.y()) << "\" width=\""
              << num(sh.box.width()) << "\" height=\"" << num(sh.box.height()) << "\"";
            // With rx alone SVG takes the same value for ry, which gives the equal corner radii
            // that paint() uses.
            if (sh.corner > 0)
                b << " rx=\"" << num(sh.corner) << "\"";
            break;
        case Shape::Ellipse:
            b << "  <ellipse cx=\"" << num(sh.box.center().x()) << "\" cy=\""
              << num(sh.box.center().y()) << "\" rx=\"" << num(sh.box.width() / 2) << "\" ry=\""
              << num(sh.box.height() / 2) << "\"";
            break;
        case Shape::Polygon:
            b << "  <polygon points=\"" << pointsAttr(sh.points) << "\"";
            break;
        case Shape::Polyline:
            b << "  <polyline points=\"" << pointsAttr(sh.points) << "\"";
            break;
        }
        b << paintAttrs << "/>\n";
    }
    QString out;
    QTextStream o(&out);
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << kGrid
      << "\" height=\"" << kGrid << "\" viewBox=\"0 0 " << kGrid << ' ' << kGrid << "\">\n"
      << "  <title>TX-7Q Setup</title>\n"
      << "  <defs>\n"
      << defs.text << "  </defs>\n"
      << body << "</svg>\n";
    o.flush();
    return out;
}

// size is the side in pixels and must be positive, since a QImage of zero size is null and cannot
// be painted on.
QImage render(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the area around the drawing is not painted over.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Scales strokes along with the shapes. With a 128-unit grid and a size of 48 the factor is
    // 0.375, so the board's top edge at 21.333 lands on pixel 8.
    p.scale(double(size) / kGrid, double(size) / kGrid);
    for (const Shape &sh : design())
        paint(p, sh);
    // Painting has to end before the image is handed back, as the painter still refers to it.
    p.end();
    return image;
}

} // namespace cardicon
