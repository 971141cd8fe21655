#pragma once
// Small helpers shared by the tests.

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Color.h"

#include <QImage>
#include <QWidget>
#include <ostream>

// Red, green, blue of a pixel, for readable expectations.
struct Rgb
{
    int r, g, b;
    bool operator==(const Rgb &) const = default;
};
std::ostream &operator<<(std::ostream &os, const Rgb &c);
Rgb PixelAt(const QImage &image, int x, int y);
Rgb ToRgb(TColor color);

// What a widget shows, grabbed at its own size.
QImage Grab(QWidget *widget);
// What a widget shows on a screen of the given pixel ratio: its own paint
// renders into an image of that ratio, as it would into the backing store.
QImage RenderAt(QWidget *widget, qreal ratio);
// The image nearest-neighbour scaled by factor: how a picture drawn at 1x looks
// when the screen scales it up.
QImage BlownUp(const QImage &image, int factor);

// Runs the event loop until pred() holds or timeoutMs passes; returns pred().
bool WaitFor(const std::function<bool()> &pred, int timeoutMs = 2000);
// Like WaitFor, but inside a real event loop that blocks while waiting, so the
// application's idle event fires as it does in the program.
bool RunLoopUntil(const std::function<bool()> &pred, int timeoutMs = 3000);

// Answers the message-box seam for the life of one test and records what it
// was shown; the previous answerer returns however the test ends.
struct MessageBoxRecorder
{
    QStringList texts;
    QList<unsigned> flags;
    int answer = IDOK;
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder &) = delete;
    MessageBoxRecorder &operator=(const MessageBoxRecorder &) = delete;

private:
    decltype(TApplication::MessageBoxHook) FSaved;
};

// Records the warnings printed (qWarning) for the life of one test; the
// previous handler returns however the test ends.
struct WarningRecorder
{
    QStringList warnings;
    WarningRecorder();
    ~WarningRecorder();
    WarningRecorder(const WarningRecorder &) = delete;
    WarningRecorder &operator=(const WarningRecorder &) = delete;

private:
    QtMessageHandler FSaved;
};

// Readable failures for Qt geometry.
void PrintTo(const QRect &rect, std::ostream *os);
void PrintTo(const QSize &size, std::ostream *os);
void PrintTo(const QPoint &point, std::ostream *os);
void PrintTo(const QString &text, std::ostream *os);

// The ring of a highlight circle tinted over the background that `image`
// holds, written out plainly from the ring's profile rather than shared with
// the code under test. `rgb` is red, green, blue.
void ModelRing(QImage &image, Rgb rgb, float intensity, bool doubled);
// Pixels in which two images of one size differ (all of them when the sizes
// differ).
int DifferingPixels(const QImage &a, const QImage &b);
