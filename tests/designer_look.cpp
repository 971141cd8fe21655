// Looks at a virtual display on which Qt Designer shows a form: takes a
// screenshot, finds the form's card picture on it, pixel for pixel, and counts
// the pixels over the picture that a highlight ring has tinted.
// Usage: designer_look PICTURE SCREENSHOT.png
// Exits 0 when the picture is found with rings drawn on it, 1 otherwise.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QScreen>
#include <cstdio>
#include <optional>

namespace {

// A spread of the picture's pixels, to try each place with before comparing
// the whole picture there.
QList<QPoint> Samples(const QImage &picture)
{
    QList<QPoint> points;
    for (int y = 1; y < 8; ++y)
        for (int x = 1; x < 8; ++x)
            points << QPoint(picture.width() * x / 8, picture.height() * y / 8);
    return points;
}

// The place where the most of the picture's pixels show unchanged: the rings
// tint only some of them.
std::optional<QPoint> Find(const QImage &screen, const QImage &picture)
{
    const QList<QPoint> samples = Samples(picture);
    std::optional<QPoint> best;
    qsizetype bestMatches = samples.size() / 2;
    for (int y = 0; y + picture.height() <= screen.height(); ++y)
        for (int x = 0; x + picture.width() <= screen.width(); ++x) {
            qsizetype matches = 0, misses = 0;
            for (const QPoint &p : samples) {
                if (screen.pixel(x + p.x(), y + p.y()) == picture.pixel(p))
                    ++matches;
                else if (++misses > samples.size() - bestMatches)
                    break;
            }
            if (matches > bestMatches) {
                bestMatches = matches;
                best = QPoint(x, y);
            }
        }
    return best;
}

// A ring tints towards its colour; the yellow of a settings circle raises red
// and green and lowers blue.
int Tinted(const QImage &screen, const QImage &picture, QPoint at)
{
    int tinted = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor under(picture.pixel(x, y)), shown(screen.pixel(at.x() + x, at.y() + y));
            const int up = (shown.red() - under.red()) + (shown.green() - under.green());
            if (up > 20 && shown.blue() <= under.blue() && shown.red() >= under.red() &&
                shown.green() >= under.green())
                ++tinted;
        }
    return tinted;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: designer_look PICTURE SCREENSHOT.png\n");
        return 2;
    }
    const QImage picture =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage screen =
        app.primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    screen.save(QString::fromLocal8Bit(argv[2]));
    if (picture.isNull() || screen.isNull()) {
        std::fprintf(stderr, "designer_look: no picture or no screen\n");
        return 2;
    }
    const std::optional<QPoint> at = Find(screen, picture);
    if (!at) {
        std::printf("picture not on the screen\n");
        return 1;
    }
    const int tinted = Tinted(screen, picture, *at);
    std::printf("picture at %d,%d; %d pixels tinted by rings\n", at->x(), at->y(), tinted);
    return tinted >= 100 ? 0 : 1;
}
