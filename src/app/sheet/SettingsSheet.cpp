#include "app/sheet/SettingsSheet.h"

#include "app/form/IrqRowPlaces.h"

#include "cardmodel/CardSettings.h"
#include "cardmodel/IrqRules.h"
#include "cardmodel/SheetContent.h"
#include "platform/Canvas.h"
#include "setupctrls/SetupCtrls.h"

#include <QFontDatabase>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <functional>
#include <memory>

namespace {

// Device pixels per pixel of the program's drawings on the sheet.
constexpr qreal SheetDensity = 8;

// --- The headers: the library's controls on a white panel, each rendered by
// its own painting and put together at their places.

QImage Compose(TRadioPanel &panel, qreal ratio)
{
    // At a ratio above 1 the controls draw themselves at that density, as on a
    // dense screen: round pins stay round on paper.
    QImage image(panel.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (QWidget *control : panel.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QImage picture(control->size() * ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::white);
        control->render(&picture);
        painter.drawImage(control->pos(), picture);
    }
    return image;
}

std::unique_ptr<TRadioPanel> WhitePanel(QSize size)
{
    auto panel = std::make_unique<TRadioPanel>();
    panel->SetColor(clWhite);
    panel->resize(size);
    return panel;
}

void AddTwoJumper(TRadioPanel &panel, QPoint at, bool closed)
{
    auto *jumper = new TTwoJumper(&panel);
    jumper->move(at);
    jumper->SetClosed(closed);
}

// Jumper x in the interrupt row, as the interrupt panel places it, from the
// row's leftmost jumper (the last).
int IrqJumperX(int t)
{
    return IrqJumperLeft(t) - IrqJumperLeft(IrqJumperCount);
}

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

// Draws text wrapped into the width of rect, from its top; returns the height used.
qreal Paragraph(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
                int flags = Qt::AlignLeft)
{
    painter.setFont(font);
    QRectF used;
    painter.drawText(QRectF(rect.left(), rect.top(), rect.width(), 10000),
                     flags | Qt::AlignTop | Qt::TextWordWrap, text, &used);
    return used.height();
}

// A drawn header, already at the page's density, put in its place.
void DrawPicture(QPainter &painter, const QRectF &target, const QImage &picture)
{
    painter.drawImage(target, picture);
}

struct Cell
{
    QRectF Box;
    qreal Scale; // points per pixel of the drawing
};

// Title, drawing (with its labels, placed by the caller through origin and
// scale) and words; returns the bottom.
qreal HeaderCell(QPainter &painter, const Cell &cell, const HeaderWords &words,
                 const QImage &picture, qreal labelsLeft, qreal labelsTop,
                 const std::function<void(QPointF origin, qreal scale)> &labels)
{
    qreal y = cell.Box.top();
    y += Paragraph(painter, QRectF(cell.Box.left(), y, cell.Box.width(), 0), words.Title,
                   SheetFont(8, true)) +
         4;
    const QPointF origin(cell.Box.left() + labelsLeft, y + labelsTop);
    const QSizeF size = picture.deviceIndependentSize() * cell.Scale;
    DrawPicture(painter, QRectF(origin, size), picture);
    painter.setFont(SheetFont(7));
    if (labels)
        labels(origin, cell.Scale);
    y = origin.y() + size.height() + 5;
    for (const QString &line : words.Lines)
        y += Paragraph(painter, QRectF(cell.Box.left(), y, cell.Box.width() - 6, 0), line,
                       SheetFont(7)) +
             1;
    return y;
}

void Label(QPainter &painter, QPointF centre, const QString &text)
{
    const QRectF box(centre.x() - 20, centre.y() - 5, 40, 10);
    painter.drawText(box, Qt::AlignCenter, text);
}

void LabelRight(QPainter &painter, QPointF rightMiddle, const QString &text)
{
    const QRectF box(rightMiddle.x() - 60, rightMiddle.y() - 5, 60, 10);
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
}

qreal SectionTitle(QPainter &painter, qreal width, qreal y, const QString &title)
{
    painter.setFont(SheetFont(10, true));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, y, width, 14), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 0.5));
    painter.drawLine(QPointF(0, y + 14), QPointF(width, y + 14));
    painter.setPen(Qt::black);
    return y + 18;
}

// --- The sections, from the top of the page down.

// The page as it is painted: a painter scaled to points, the page's width in
// points, and how far down the sections have come.
struct Page
{
    QPainter &Painter;
    qreal W;
    qreal Y = 0;
};

// Scale of the drawn headers on the page, in points per pixel.
constexpr qreal HeaderScale = 1.5;

void PaintTitle(Page &page, const SheetContent &c)
{
    QPainter &painter = page.Painter;
    painter.setFont(SheetFont(18, true));
    painter.drawText(QRectF(0, page.Y, page.W, 24), Qt::AlignLeft | Qt::AlignVCenter, c.Title);
    painter.setFont(SheetFont(9));
    painter.drawText(QRectF(0, page.Y, page.W, 24), Qt::AlignRight | Qt::AlignVCenter, c.When);
    page.Y += 26;
    page.Y += Paragraph(painter, QRectF(0, page.Y, page.W, 0), c.Intro, SheetFont(8)) + 8;
}

// The options of both ports.
void PaintOptions(Page &page, const SheetContent &c)
{
    QPainter &painter = page.Painter;
    const qreal W = page.W;
    qreal &y = page.Y;
    y = SectionTitle(painter, W, y, c.OptionsTitle);
    const qreal colA = 110, colB = 110 + (W - 110) / 2, rowH = 13;
    const auto row = [&](const SettingsRow &r, bool bold) {
        painter.setFont(SheetFont(8, bold));
        painter.drawText(QRectF(0, y, colA, rowH), Qt::AlignLeft | Qt::AlignVCenter, r.Option);
        painter.drawText(QRectF(colA, y, colB - colA, rowH), Qt::AlignLeft | Qt::AlignVCenter,
                         r.PortA);
        painter.drawText(QRectF(colB, y, W - colB, rowH), Qt::AlignLeft | Qt::AlignVCenter,
                         r.PortB);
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
    QPainter &painter = page.Painter;
    const qreal y = page.Y;
    const qreal quarter = page.W / 4;
    const auto cell = [&](int column, const HeaderWords &words, SheetHeader header,
                          qreal labelsLeft, qreal labelsTop,
                          const std::function<void(QPointF, qreal)> &labels) {
        return HeaderCell(painter, {QRectF(column * quarter, y, quarter, 0), HeaderScale}, words,
                          HeaderPicture(header, c.Pictures, SheetDensity), labelsLeft, labelsTop,
                          labels);
    };
    qreal bottom = y;
    bottom = std::max(bottom,
                      cell(0, c.Protocol, SheetHeader::Protocol, 30, 10, [&](QPointF o, qreal f) {
                          // The pairs' centres in the upright picture.
                          Label(painter, o + QPointF(15.5 * f, -6), QStringLiteral("232"));
                          Label(painter, o + QPointF(27.5 * f, -6), QStringLiteral("422"));
                      }));
    bottom = std::max(
        bottom, cell(1, c.EchoRts, SheetHeader::EchoRts, 40, 0, [&](QPointF o, qreal f) {
            const char *names[] = {"ECHO", "RTS", "AUTO"};
            for (int i = 0; i < 3; ++i)
                LabelRight(painter, o + QPointF(-4, (18 * i + 9) * f), QLatin1String(names[i]));
        }));
    bottom = std::max(bottom, cell(2, c.Term, SheetHeader::Term, 40, 0, [&](QPointF o, qreal f) {
                          LabelRight(painter, o + QPointF(-4, 9 * f), QStringLiteral("TERM"));
                      }));
    bottom = std::max(bottom, cell(3, c.Bias, SheetHeader::Bias, 40, 0, [&](QPointF o, qreal f) {
                          for (int i = 0; i < 2; ++i)
                              LabelRight(painter, o + QPointF(-4, (18 * i + 9) * f),
                                         QStringLiteral("BIAS"));
                      }));
    page.Y = bottom + 8;
}

// The interrupt row, and the address switch beside it.
void PaintIrqAndSwitch(Page &page, const SheetContent &c)
{
    QPainter &painter = page.Painter;
    const qreal y = page.Y;
    const qreal irqWidth = page.W * 0.7;
    qreal bottom = HeaderCell(
        painter, {QRectF(0, y, irqWidth, 0), HeaderScale}, c.Irq,
        HeaderPicture(SheetHeader::Irq, c.Pictures, SheetDensity), 20, 10, [&](QPointF o, qreal f) {
            for (int t = 1; t <= IrqJumperCount; ++t)
                Label(painter, o + QPointF((IrqJumperX(t) + IrqJumperSize.width() / 2) * f, -6),
                      QString::number(IrqRowLines[t - 1]));
            // Upper pair port B, lower pair port A, between the two headers.
            const qreal gap = (IrqJumperX(7) + IrqJumperSize.width() + IrqJumperX(1)) / 2.0;
            Label(painter, o + QPointF(gap * f, 15.5 * f), QStringLiteral("B"));
            Label(painter, o + QPointF(gap * f, 27.5 * f), QStringLiteral("A"));
        });
    bottom = std::max(
        bottom,
        HeaderCell(painter, {QRectF(irqWidth, y, page.W - irqWidth, 0), HeaderScale}, c.Switch,
                   HeaderPicture(SheetHeader::Switch, c.Pictures, SheetDensity), 10, 0, nullptr));
    page.Y = bottom + 8;
}

void PaintLinux(Page &page, const SheetContent &c)
{
    page.Y = SectionTitle(page.Painter, page.W, page.Y, c.LinuxTitle);
    for (const QString &line : c.Linux) {
        const bool command = line.startsWith(u' ');
        page.Y += Paragraph(page.Painter, QRectF(0, page.Y, page.W, 0),
                            command ? line.mid(2) : line, command ? MonoFont(8) : SheetFont(8)) +
                  1;
    }
    page.Y += 8;
}

void PaintNotes(Page &page, const SheetContent &c)
{
    page.Y = SectionTitle(page.Painter, page.W, page.Y, c.NotesTitle);
    for (const QString &note : c.Notes)
        page.Y += Paragraph(page.Painter, QRectF(0, page.Y, page.W, 0), note, SheetFont(8)) + 1;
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

QImage HeaderPicture(SheetHeader header, const CardSettings &settings, qreal ratio)
{
    return HeaderPicture(header, MakeSheetContent(settings).Pictures, ratio);
}

QImage HeaderPicture(SheetHeader header, const SheetPictures &s, qreal ratio)
{
    std::unique_ptr<TRadioPanel> panel;
    switch (header) {
    case SheetHeader::Protocol:
        panel = WhitePanel({43, ProtocolJumperCount * 18});
        for (int i = 0; i < ProtocolJumperCount; ++i) {
            auto *jumper = new TThreeJumper(panel.get());
            jumper->move(0, 18 * i);
            jumper->SetJumperState(s.Protocol);
        }
        break;
    case SheetHeader::EchoRts: // ECHO, RTS, AUTO from the top, as on the card
        panel = WhitePanel({34, 3 * 18});
        AddTwoJumper(*panel, {0, 0}, s.Echo);
        AddTwoJumper(*panel, {0, 18}, s.Rts);
        AddTwoJumper(*panel, {0, 36}, s.Auto);
        break;
    case SheetHeader::Term:
        panel = WhitePanel({34, 18});
        AddTwoJumper(*panel, {0, 0}, s.Term);
        break;
    case SheetHeader::Bias:
        panel = WhitePanel({34, 2 * 18});
        AddTwoJumper(*panel, {0, 0}, s.Bias);
        AddTwoJumper(*panel, {0, 18}, s.Bias);
        break;
    case SheetHeader::Irq: {
        panel = WhitePanel({IrqJumperX(6) + IrqJumperSize.width(), IrqJumperSize.height()});
        for (int t = 1; t <= IrqJumperCount; ++t) {
            auto *jumper = new TThreeJumper(panel.get());
            jumper->SetOrientation(otRight);
            jumper->setGeometry(QRect(QPoint(IrqJumperX(t), 0), IrqJumperSize));
            jumper->SetJumperState(s.Irq.States[t]);
        }
        break;
    }
    case SheetHeader::Switch: {
        panel = WhitePanel({61, 102});
        auto *sw = new TBaseAddress(panel.get());
        sw->SetOrientation(otRight);
        sw->setGeometry(0, 0, 61, 102);
        sw->SetBaseAddressStr(QString::number(s.BaseAddress, 16));
        break;
    }
    }
    return Compose(*panel, ratio);
}

bool PaintSettingsSheet(QPagedPaintDevice &device, const CardSettings &settings)
{
    return PaintSettingsSheet(device, MakeSheetContent(settings));
}

bool PaintSettingsSheet(QPagedPaintDevice &device, const SheetContent &c)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal k = device.logicalDpiX() / 72.0;
    painter.scale(k, k);
    painter.setPen(Qt::black);
    Page page{painter, device.width() / k};
    PaintTitle(page, c);
    PaintOptions(page, c);
    page.Y = SectionTitle(painter, page.W, page.Y, c.HeadersTitle);
    PaintOptionHeaders(page, c);
    PaintIrqAndSwitch(page, c);
    PaintLinux(page, c);
    PaintNotes(page, c);
    return painter.end();
}
