#pragma once
// Not part of the library's interface: the drawing scheme of the drawn
// controls (jumper headers and DIP switch), exported only to tests.

#include "platform/Canvas.h"
#include "setupctrls/SetupTypes.h"
#include "setupctrls/setupctrls_export.h"

#include <QFocusEvent>
#include <QImage>
#include <functional>

class QWidget;

// The drawing scheme shared by the drawn controls: an upright picture, its
// turned copy, and the size exchange owed to an orientation change across axes.
class SETUPCTRLS_TEST_EXPORT TOrientedPicture
{
public:
    /// The unturned size of a control of controlSize shown in orientation.
    static QSize UprightSize(TOrientationType orientation, QSize controlSize);
    static bool AcrossAxes(TOrientationType a, TOrientationType b);
    /// Turns upright into oriented pixel by pixel.
    static void Turn(const QImage &upright, QImage &oriented, TOrientationType orientation);
    /// clBtnFace, or the Color of a parent that is exactly a TRadioPanel.
    static TColor BackgroundColor(const QWidget *control);

    /// The orientation setter of control: stores now in orientation, records a
    /// change across axes and repaints; an unchanged orientation does nothing.
    void ChangeOrientation(QWidget *control, TOrientationType &orientation, TOrientationType now);
    /// Sizes the upright picture for control and fills it with the background;
    /// the returned canvas draws on it.
    TCanvas Begin(const QWidget *control, TOrientationType orientation);
    /// Turns the picture, resolves a pending size exchange, shows the result on
    /// control and marks it painted. When the paint lands on pixels denser than
    /// the picture's, draw is called once more with a canvas at that ratio over
    /// the same logical W x H, and that picture is shown instead.
    void Finish(QWidget *control, TOrientationType orientation,
                const std::function<void(TCanvas &canvas, int W, int H)> &draw);

    /// The logical pictures, whatever the screen.
    const QImage &Upright() const { return FUprightBitmap; }
    const QImage &Oriented() const { return FOrientedBitmap; }
    /// The turned picture last shown at a ratio above 1 (null before any).
    const QImage &DeviceOriented() const { return FDeviceOriented; }
    bool SwapPending() const { return FSwapPending; }
    bool Painted() const { return FPainted; }

    // Notes whether the keyboard put the focus on control. Only then does
    // Finish draw a focus mark, over what it shows and never into the
    // pictures, so a mouse user sees the same pixels as before.
    void NoteFocus(QWidget *control, const QFocusEvent *event);
    bool KeyboardFocusMark(const QWidget *control) const;

private:
    TCanvas beginCanvas(QImage &picture, const QWidget *control, QSize size) const;

    QImage FUprightBitmap;
    QImage FOrientedBitmap;
    QImage FDeviceUpright;
    QImage FDeviceOriented;
    bool FSwapPending = false;
    bool FPainted = false;
    bool FKeyboardFocus = false;
};
