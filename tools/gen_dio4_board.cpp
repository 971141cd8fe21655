// gen_dio4_board: draws the picture of the DIO-4 example's imagined 4-channel
// digital I/O card, 480 x 300 pixels, and the same drawing at twice the density.
//
//     gen_dio4_board <board.png>   (also writes board@2x.png beside it)
//
// The circles of examples/dio4/Dio4Form.ui stand over the switch and the
// headers placed here; move one and the other follows by hand.
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

constexpr int BoardWidth = 480;
constexpr int BoardHeight = 300;

// Where the parts sit on the drawing.
const QRect SwitchBox(52, 62, 96, 34);
const QRect LevelHeader(224, 72, 40, 14);
const QRect PullupAHeader(300, 192, 26, 14);
const QRect PullupBHeader(372, 192, 26, 14);

void DrawHeader(QPainter &p, const QRect &header, int pins, const QString &name)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(header);
    p.setBrush(QColor(230, 200, 60));
    const int step = header.width() / pins;
    for (int i = 0; i < pins; ++i)
        p.drawRect(header.left() + step / 2 + i * step - 2, header.center().y() - 2, 4, 4);
    p.setPen(QColor(236, 236, 210));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    p.setFont(font);
    p.drawText(QRect(header.left() - 10, header.bottom() + 3, header.width() + 20, 12),
               Qt::AlignCenter, name);
}

QImage DrawBoard(int scale)
{
    QImage image(BoardWidth * scale, BoardHeight * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    // The board, its ISA edge connector and the bracket.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 160, 60));
    for (int x = 90; x < 390; x += 8)
        p.drawRect(x, 268, 5, 22);
    p.setBrush(QColor(24, 84, 120));
    p.drawRoundedRect(QRectF(8, 8, 464, 262), 6, 6);
    p.setBrush(QColor(176, 180, 186));
    p.drawRect(0, 8, 8, 262);

    // Traces from the connector to the chips and on to the terminals.
    p.setPen(QPen(QColor(60, 120, 160), 2));
    for (int i = 0; i < 6; ++i)
        p.drawLine(110 + i * 40, 268, 120 + i * 30, 200);
    for (int i = 0; i < 4; ++i)
        p.drawLine(300, 118 + i * 10, 428, 58 + i * 44);

    // SW1: the address switch, red body, seven white levers.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(SwitchBox);
    p.setBrush(Qt::white);
    for (int i = 0; i < 7; ++i)
        p.drawRect(SwitchBox.left() + 6 + i * 13, SwitchBox.top() + 6, 7, 12);
    p.setPen(QColor(236, 236, 210));
    QFont label(QStringLiteral("Arial"));
    label.setPixelSize(10);
    p.setFont(label);
    p.drawText(QRect(SwitchBox.left(), SwitchBox.bottom() + 3, SwitchBox.width(), 12),
               Qt::AlignCenter, QStringLiteral("SW1"));

    DrawHeader(p, LevelHeader, 3, QStringLiteral("JP1"));
    DrawHeader(p, PullupAHeader, 2, QStringLiteral("JP2"));
    DrawHeader(p, PullupBHeader, 2, QStringLiteral("JP3"));

    // The I/O chip and the address decoder.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 34, 38));
    p.drawRect(200, 116, 100, 46);
    p.drawRect(60, 150, 70, 30);
    p.setPen(QColor(220, 220, 220));
    p.drawText(QRect(200, 116, 100, 46), Qt::AlignCenter, QStringLiteral("DIO"));
    p.drawText(QRect(60, 150, 70, 30), Qt::AlignCenter, QStringLiteral("DECODE"));

    // The terminal block of the four channels.
    p.setPen(QColor(12, 40, 60));
    p.setBrush(QColor(40, 160, 90));
    p.drawRect(420, 40, 40, 150);
    p.setBrush(QColor(190, 190, 190));
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPoint(440, 58 + i * 44), 8, 8);
    p.setPen(QColor(236, 236, 210));
    for (int i = 0; i < 4; ++i)
        p.drawText(QRect(404, 52 + i * 44, 14, 12), Qt::AlignRight, QString::number(i));

    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(12);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(160, 20, 240, 16), Qt::AlignCenter,
               QStringLiteral("DIO-4  4-channel digital I/O"));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_dio4_board <board.png>\n");
        return 2;
    }
    const QFileInfo one(QString::fromLocal8Bit(argv[1]));
    const QString two = one.path() + QLatin1Char('/') + one.completeBaseName() +
                        QStringLiteral("@2x.") + one.suffix();
    for (const auto &[scale, path] : {std::pair{1, one.filePath()}, std::pair{2, two}})
        if (!DrawBoard(scale).save(path)) {
            std::fprintf(stderr, "gen_dio4_board: cannot write %s\n", qPrintable(path));
            return 1;
        }
    return 0;
}
