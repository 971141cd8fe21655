#include "app/sheet/SettingsSheet.h"

#include "app/form/IrqRowPlaces.h"

#include "cardmodel/CardSettings.h"
#include "cardmodel/IrqRules.h"
#include "cardmodel/SheetContent.h"
#include "platform/Canvas.h"

#include <QFontDatabase>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <functional>

namespace {

// Device pixels per pixel of the program's drawings on the sheet.
constexpr qreal SheetDensity = 8;

// --- The page, laid out in points.

QFont SheetFont(int points, bool bold = false)
{
    QFont font = InstalledFont(QStringLiteral("Arial"));
    font.setPixelSize(points); // the painter is scaled to points
    font.setBold(bold);
    return font;
}

QFont MonoFont(int points)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(points);
    return font;
}

// Room kept free between a cell's text and the cell beside it.
constexpr qreal CellGap = 6;

// The page as it is painted: a painter scaled to points, the page's width in
// points, how far down the sections have come, and who wants the boxes.
struct Page
{
    QPainter &Painter;
    qreal W;
    qreal Y = 0;
    std::vector<SheetBox> *Boxes = nullptr;
};

// Draws text in its room with the painter's font; returns the box it took.
QRectF Text(Page &page, const QRectF &room, int flags, const QString &text)
{
    QRectF used;
    page.Painter.drawText(room, flags, text, &used);
    if (page.Boxes)
        page.Boxes->push_back({text, room, used});
    return used;
}

// Draws text wrapped into the width of rect, from its top; returns the height used.
qreal Paragraph(Page &page, const QRectF &rect, const QString &text, const QFont &font,
                int flags = Qt::AlignLeft)
{
    page.Painter.setFont(font);
    return Text(page, QRectF(rect.left(), rect.top(), rect.width(), 10000),
                flags | Qt::AlignTop | Qt::TextWordWrap, text)
        .height();
}

// A drawn header, already at the page's density, put in its place.
void DrawPicture(Page &page, const QRectF &target, const QImage &picture)
{
    page.Painter.drawImage(target, picture);
    if (page.Boxes)
        page.Boxes->push_back({QString(), target, target});
}

struct Cell
{
    QRectF Box;
    qreal Scale;           // points per pixel of the drawing
    qreal TitleHeight = 0; // at least, so that the drawings of a row line up
};

QFont TitleFont()
{
    return SheetFont(8, true);
}

// The height of a cell's title wrapped into the cell.
qreal TitleHeight(Page &page, qreal cellWidth, const QString &title)
{
    page.Painter.setFont(TitleFont());
    return page.Painter
        .boundingRect(QRectF(0, 0, cellWidth - CellGap, 10000),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, title)
        .height();
}

// Title, drawing (with its labels, placed by the caller through origin and
// scale) and words; returns the bottom.
qreal HeaderCell(Page &page, const Cell &cell, const HeaderWords &words, const QImage &picture,
                 qreal labelsLeft, qreal labelsTop,
                 const std::function<void(QPointF origin, qreal scale)> &labels)
{
    const qreal width = cell.Box.width() - CellGap;
    qreal y = cell.Box.top();
    y += std::max(Paragraph(page, QRectF(cell.Box.left(), y, width, 0), words.Title, TitleFont()),
                  cell.TitleHeight) +
         4;
    const QPointF origin(cell.Box.left() + labelsLeft, y + labelsTop);
    const QSizeF size = picture.deviceIndependentSize() * cell.Scale;
    DrawPicture(page, QRectF(origin, size), picture);
    page.Painter.setFont(SheetFont(7));
    if (labels)
        labels(origin, cell.Scale);
    y = origin.y() + size.height() + 5;
    for (const QString &line : words.Lines)
        y += Paragraph(page, QRectF(cell.Box.left(), y, width, 0), line, SheetFont(7)) + 1;
    return y;
}

void Label(Page &page, QPointF centre, const QString &text)
{
    Text(page, QRectF(centre.x() - 20, centre.y() - 5, 40, 10), Qt::AlignCenter, text);
}

void LabelRight(Page &page, QPointF rightMiddle, const QString &text)
{
    Text(page, QRectF(rightMiddle.x() - 60, rightMiddle.y() - 5, 60, 10),
         Qt::AlignRight | Qt::AlignVCenter, text);
}

// A section's title over the page's width or, where given, a narrower column.
void SectionTitle(Page &page, const QString &title, qreal width = 0)
{
    QPainter &painter = page.Painter;
    width = width > 0 ? width : page.W;
    painter.setFont(SheetFont(10, true));
    painter.setPen(Qt::black);
    Text(page, QRectF(0, page.Y, width, 14), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 0.5));
    painter.drawLine(QPointF(0, page.Y + 14), QPointF(width, page.Y + 14));
    painter.setPen(Qt::black);
    page.Y += 18;
}

// --- The sections, from the top of the page down.

// Scale of the drawn headers on the page, in points per pixel.
constexpr qreal HeaderScale = 1.5;

void PaintTitle(Page &page, const SheetContent &c)
{
    const QRectF line(0, page.Y, page.W, 24);
    page.Painter.setFont(SheetFont(18, true));
    Text(page, line, Qt::AlignLeft | Qt::AlignVCenter, c.Title);
    page.Painter.setFont(SheetFont(9));
    Text(page, line, Qt::AlignRight | Qt::AlignVCenter, c.When);
    page.Y += 26;
    page.Y += Paragraph(page, QRectF(0, page.Y, page.W, 0), c.Intro, SheetFont(8)) + 8;
}

// The options of both ports.
void PaintOptions(Page &page, const SheetContent &c)
{
    QPainter &painter = page.Painter;
    const qreal W = page.W;
    qreal &y = page.Y;
    SectionTitle(page, c.OptionsTitle);
    const qreal colA = 110, colB = 110 + (W - 110) / 2, rowH = 13;
    const auto row = [&](const SettingsRow &r, bool bold) {
        const int flags = Qt::AlignLeft | Qt::AlignVCenter;
        painter.setFont(SheetFont(8, bold));
        Text(page, QRectF(0, y, colA - CellGap, rowH), flags, r.Option);
        Text(page, QRectF(colA, y, colB - colA - CellGap, rowH), flags, r.PortA);
        Text(page, QRectF(colB, y, W - colB, rowH), flags, r.PortB);
        y += rowH;
        painter.setPen(QPen(QColor(0xcc, 0xcc, 0xcc), 0.5));
        painter.drawLine(QPointF(0, y), QPointF(W, y));
        painter.setPen(Qt::black);
    };
    row(c.Columns, true);
    for (const SettingsRow &r : c.Rows)
        row(r, false);
    y += 10;
}

// Protocol, echo and RTS, termination, bias: four headers side by side.
void PaintOptionHeaders(Page &page, const SheetContent &c)
{
    const qreal y = page.Y;
    const qreal quarter = page.W / 4;
    qreal titles = 0;
    for (const HeaderWords *words : {&c.Protocol, &c.EchoRts, &c.Term, &c.Bias})
        titles = std::max(titles, TitleHeight(page, quarter, words->Title));
    const auto cell = [&](int column, const HeaderWords &words, SheetHeader header,
                          qreal labelsLeft, qreal labelsTop,
                          const std::function<void(QPointF, qreal)> &labels) {
        return HeaderCell(page, {QRectF(column * quarter, y, quarter, 0), HeaderScale, titles},
                          words, HeaderPicture(header, c.Pictures, SheetDensity), labelsLeft,
                          labelsTop, labels);
    };
    qreal bottom = y;
    bottom = std::max(bottom,
                      cell(0, c.Protocol, SheetHeader::Protocol, 30, 10, [&](QPointF o, qreal f) {
                          // The pairs' centres in the upright picture.
                          Label(page, o + QPointF(15.5 * f, -6), QStringLiteral("232"));
                          Label(page, o + QPointF(27.5 * f, -6), QStringLiteral("422"));
                      }));
    bottom = std::max(
        bottom, cell(1, c.EchoRts, SheetHeader::EchoRts, 40, 0, [&](QPointF o, qreal f) {
            const char *names[] = {"ECHO", "RTS", "AUTO"};
            for (int i = 0; i < 3; ++i)
                LabelRight(page, o + QPointF(-4, (18 * i + 9) * f), QLatin1String(names[i]));
        }));
    bottom = std::max(bottom, cell(2, c.Term, SheetHeader::Term, 40, 0, [&](QPointF o, qreal f) {
                          LabelRight(page, o + QPointF(-4, 9 * f), QStringLiteral("TERM"));
                      }));
    bottom = std::max(bottom, cell(3, c.Bias, SheetHeader::Bias, 40, 0, [&](QPointF o, qreal f) {
                          for (int i = 0; i < 2; ++i)
                              LabelRight(page, o + QPointF(-4, (18 * i + 9) * f),
                                         QStringLiteral("BIAS"));
                      }));
    page.Y = bottom + 8;
}

// In the column below the interrupt row, beside the switch.
void PaintLinux(Page &page, const SheetContent &c, qreal width)
{
    SectionTitle(page, c.LinuxTitle, width);
    for (const QString &line : c.Linux) {
        const bool command = line.startsWith(u' ');
        page.Y += Paragraph(page, QRectF(0, page.Y, width, 0), command ? line.mid(2) : line,
                            command ? MonoFont(8) : SheetFont(8)) +
                  1;
    }
}

// The interrupt row with the Linux lines below it, and the tall address switch
// beside both.
void PaintIrqSwitchAndLinux(Page &page, const SheetContent &c)
{
    const qreal y = page.Y;
    const qreal irqWidth = page.W * 0.7;
    const auto x = SheetIrqJumperX;
    const qreal irqBottom = HeaderCell(
        page, {QRectF(0, y, irqWidth, 0), HeaderScale}, c.Irq,
        HeaderPicture(SheetHeader::Irq, c.Pictures, SheetDensity), 20, 10, [&](QPointF o, qreal f) {
            for (int t = 1; t <= IrqJumperCount; ++t)
                Label(page, o + QPointF((x(t) + IrqJumperSize.width() / 2) * f, -6),
                      QString::number(IrqRowLines[t - 1]));
            // Upper pair port B, lower pair port A, between the two headers.
            const qreal gap = (x(7) + IrqJumperSize.width() + x(1)) / 2.0;
            Label(page, o + QPointF(gap * f, 15.5 * f), QStringLiteral("B"));
            Label(page, o + QPointF(gap * f, 27.5 * f), QStringLiteral("A"));
        });
    const qreal switchBottom =
        HeaderCell(page, {QRectF(irqWidth, y, page.W - irqWidth, 0), HeaderScale}, c.Switch,
                   HeaderPicture(SheetHeader::Switch, c.Pictures, SheetDensity), 10, 0, nullptr);
    page.Y = irqBottom + 8;
    PaintLinux(page, c, irqWidth - CellGap);
    page.Y = std::max(page.Y, switchBottom) + 8;
}

void PaintNotes(Page &page, const SheetContent &c)
{
    SectionTitle(page, c.NotesTitle);
    for (const QString &note : c.Notes)
        page.Y += Paragraph(page, QRectF(0, page.Y, page.W, 0), note, SheetFont(8)) + 1;
}

} // namespace

QString SheetTitle(const CardSettings &settings)
{
    return MakeSheetContent(settings).Title;
}

QString SheetFileName(const CardSettings &settings)
{
    return settings.CardName + QStringLiteral("-settings.pdf");
}

QPageSize DefaultSheetPageSize()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

bool PaintSettingsSheet(QPagedPaintDevice &device, const CardSettings &settings)
{
    return PaintSettingsSheet(device, MakeSheetContent(settings));
}

bool PaintSettingsSheet(QPagedPaintDevice &device, const SheetContent &c,
                        std::vector<SheetBox> *boxes)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal k = device.logicalDpiX() / 72.0;
    painter.scale(k, k);
    painter.setPen(Qt::black);
    Page page{painter, device.width() / k, 0, boxes};
    PaintTitle(page, c);
    PaintOptions(page, c);
    SectionTitle(page, c.HeadersTitle);
    PaintOptionHeaders(page, c);
    PaintIrqSwitchAndLinux(page, c);
    PaintNotes(page, c);
    return painter.end();
}
