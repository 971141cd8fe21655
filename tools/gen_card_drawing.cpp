// gen_card_drawing: draws the picture of the TX-7Q two-port serial PCI card that the
// Setup program shows, and writes it as a 600 x 437, 24-bit PNG, and the same drawing
// rendered at twice the density for high-resolution screens.
//
//     gen_card_drawing <card.png>          (also writes card@2x.png beside it)
//     gen_card_drawing --icons <theme-dir> (the desktop icon drawn from the card)
//
// The card is fictitious; the drawing depicts no real product. What matters is that
// every highlight circle of the main window lies over the jumper header or DIP switch
// that it stands for: the circle table is repeated in card_drawing.h (kCircle...) and
// each header or switch is placed and sized from its circle. Everything else (chips,
// traces, connectors, labels) is decoration laid out around those places.
//
// The output is deterministic: no randomness except a fixed-seed generator for the
// faint surface grain.

#include "card_drawing.h"
#include "card_icon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

using namespace card;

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
        std::fprintf(
            stderr,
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
