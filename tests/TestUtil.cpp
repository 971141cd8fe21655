/*
 * Turns widgets and images into comparable pixels, waits on the event loop, and captures message
 * boxes and warnings while a test runs. Image results come out as RGB32 without meaningful alpha,
 * so pictures from different sources can be compared. The two recorders swap a process-wide hook
 * in their constructor and put the saved one back in their destructor, so their lifetimes must
 * nest.
 */
#include "TestUtil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <cmath>

std::ostream &operator<<(std::ostream &os, const Rgb &c)
{
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb PixelAt(const QImage &image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

// The lowest byte is red, so 0x0000FF gives {255, 0, 0}.
Rgb ToRgb(TColor color)
{
    const TColor c = ColorToRGB(color);
    return {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
}

QImage Grab(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage RenderAt(QWidget *widget, qreal ratio)
{
    const QSize logical = widget->size();
    // Rounds to the nearest pixel: 101 logical pixels at ratio 1.5 make 152.
    QImage image(int(std::lround(logical.width() * ratio)),
                 int(std::lround(logical.height() * ratio)), QImage::Format_RGB32);
    // Must precede render(), so that the widget paints in logical coordinates scaled by the ratio.
    image.setDevicePixelRatio(ratio);
    // Pixels the widget fails to paint stay magenta and stand out.
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

QImage BlownUp(const QImage &image, int factor)
{
    QImage big(image.width() * factor, image.height() * factor, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, image.pixel(x / factor, y / factor));
    return big;
}

// The condition is tested before the clock, so one that already holds succeeds without processing
// events, even with a zero timeout.
bool WaitFor(const std::function<bool()> &pred, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(5);
    }
    return true;
}

bool RunLoopUntil(const std::function<bool()> &pred, int timeoutMs)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (pred())
            loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // A condition that already holds skips the loop. The final pred() call decides the result, so
    // the condition must still hold after the loop quits.
    if (!pred())
        loop.exec();
    return pred();
}

void PrintTo(const QRect &r, std::ostream *os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

void PrintTo(const QSize &s, std::ostream *os)
{
    *os << "QSize(" << s.width() << " x " << s.height() << ")";
}

void PrintTo(const QPoint &p, std::ostream *os)
{
    *os << "QPoint(" << p.x() << ", " << p.y() << ")";
}

void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

MessageBoxRecorder::MessageBoxRecorder() : FSaved(Application->MessageBoxHook)
{
    // The answer is read at each call, so a test may change it between boxes.
    Application->MessageBoxHook = [this](const QString &text, const QString &, unsigned f) {
        texts << text;
        flags << f;
        return answer;
    };
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    Application->MessageBoxHook = FSaved;
}

namespace {
// A Qt message handler is a plain function pointer and cannot capture, so it reaches the recorder
// through this pointer. Only one recorder may be live at a time.
WarningRecorder *activeWarningRecorder = nullptr;
}

WarningRecorder::WarningRecorder()
{
    activeWarningRecorder = this;
    FSaved =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            // Messages of other types are dropped, not passed to the previous handler.
            if (type == QtWarningMsg && activeWarningRecorder)
                activeWarningRecorder->warnings << text;
        });
}

WarningRecorder::~WarningRecorder()
{
    qInstallMessageHandler(FSaved);
    activeWarningRecorder = nullptr;
}

void ModelRing(QImage &image, Rgb rgb, float intensity, bool doubled)
{
    const int w1 = image.width() - 1, h1 = image.height() - 1;
    // Maps pixel indices to -1..1, edge to edge; the image must be at least 2 pixels each way.
    const float sx = 2.0f / float(w1), sy = 2.0f / float(h1);
    // The default floating-point environment rounds halves to even.
    const auto blend = [](int base, int colour, float l) {
        return int(std::nearbyint(double(base) * double(1.0f - l) + double(colour) * double(l)));
    };
    for (int y = 0; y <= h1; ++y) {
        for (int x = 0; x <= w1; ++x) {
            const float u = float(x) * sx - 1.0f, v = float(y) * sy - 1.0f;
            const float e = u * u + v * v;
            if (e >= 1.0f)
                continue;
            QRgb base = image.pixel(x, y);
            // Inside radius 0.77 (0.5929 squared out) the tint is a flat 0.16.
            float h = 0.16f;
            if (!(static_cast<long double>(e) < 0.5929L)) {
                // Peaks at 1 on radius 0.875 and falls to 0 at radius 1; at 0.77 it gives 1 - 8 *
                // 0.105 = 0.16, meeting the flat centre.
                h = 1.0f - 8.0f * std::fabs(std::sqrt(e) - 0.875f);
                // Past half height the doubled ring fades from full colour to white: h = 0.75
                // becomes 0.5 over white, and h = 1 leaves pure white.
                if (doubled && 2.0f * h > 1.0f) {
                    base = qRgb(255, 255, 255);
                    h = 2.0f - 2.0f * h;
                } else if (doubled) {
                    h = 2.0f * h;
                }
            }
            const float l = h * intensity;
            image.setPixel(x, y,
                           qRgb(blend(qRed(base), rgb.r, l), blend(qGreen(base), rgb.g, l),
                                blend(qBlue(base), rgb.b, l)));
        }
    }
}

int DifferingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    int count = 0;
    // The mask ignores alpha.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return count;
}
