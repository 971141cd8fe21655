#pragma once
// Drawn jumper headers: a two-pin header whose cap is fitted or not, and a
// three-pin header whose cap joins the left or the right pair. Both draw the
// header upright and show it turned to their orientation.

#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "setupctrls/SetupTypes.h"
#include "setupctrls/setupctrls_export.h"

#include <QFocusEvent>
#include <QImage>
#include <functional>

// The drawing scheme shared by the drawn controls: an upright picture, its
// turned copy, and the size exchange owed to an orientation change across axes.
class SETUPCTRLS_EXPORT TOrientedPicture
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

// What the two jumper headers share: their colours, outline and orientation,
// and painting through the oriented picture. Partners still tell the two
// apart by their exact class.
class SETUPCTRLS_EXPORT TJumperControl : public TGraphicControl
{
    Q_OBJECT
public:
    TColor BaseColor() const { return FBaseColor; }
    void SetBaseColor(TColor color);
    TColor PinColor() const { return FPinColor; }
    void SetPinColor(TColor color);
    TColor JumperColor() const { return FJumperColor; }
    void SetJumperColor(TColor color);
    TOrientationType Orientation() const { return FOrientation; }
    void SetOrientation(TOrientationType orientation);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);

    /// Whether the control has been painted; its pictures are read through DrawnControls_p.h.
    bool Painted() const { return FPicture.Painted(); }

protected:
    explicit TJumperControl(QWidget *parent, QSize size);
    void paintEvent(QPaintEvent *event) override;
    // Space on a focused header moves the cap as a click does; a focus frame
    // shows while the keyboard put the focus there.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    /// Draws the header upright on a W x H picture already filled with the background.
    virtual void DrawHeader(TCanvas &canvas, int W, int H) = 0;

    TColor FBaseColor = clGray;
    TColor FPinColor = clYellow;
    TColor FJumperColor = clMaroon;
    TOrientationType FOrientation = otUp;
    TBorderStyle FBorderStyle = bsSingle;

private:
    friend struct TOrientedPicturePrivate;

    TOrientedPicture FPicture;
};
/// \class TTwoJumper
/// \brief A drawn two-pin jumper header whose cap is fitted or not.
///
/// 34 x 18 pixels upright; turned by Orientation(). A click toggles the cap, lets
/// a parent TRadioPanel with RadioEnabled() close it and open its siblings, and
/// then fires OnClick.
///
/// ### Properties
/// - Closed(): the cap is fitted.
/// - Orientation(): `otUp`, `otDown`, `otLeft`, `otRight`; a quarter turn exchanges
///   width and height.
/// - BaseColor(), PinColor(), JumperColor(), BorderStyle(): the drawing's colours
///   and outline.
///
/// ### Events
/// OnClick, after the state has changed. Writes from code (SetClosed()) fire nothing.
///
/// ### The program supplies
/// A parent (usually a TRadioPanel) and the OnClick handler that updates the
/// option's list. For a screen reader, a name: `setAccessibleName()`, or a label
/// whose buddy it is (`label->setBuddy(jumper)`); a label merely beside it does
/// not name it, and it is read as "Jumper".

class SETUPCTRLS_EXPORT TTwoJumper : public TJumperControl
{
    Q_OBJECT
public:
    explicit TTwoJumper(QWidget *parent = nullptr);

    bool Closed() const { return FClosed; }
    void SetClosed(bool closed) { StoreAndRepaint(this, FClosed, closed); }

    /// Toggles the cap, lets a radio panel group it, then fires OnClick.
    void Click() override;

protected:
    void DrawHeader(TCanvas &canvas, int W, int H) override;

private:
    bool FClosed = false;
};
/// \class TThreeJumper
/// \brief A drawn three-pin jumper header whose cap joins the left or the right pair.
///
/// 43 x 18 pixels upright; turned by Orientation(). A click moves the cap to its
/// next place (left, right, and open when AllowOpen() is set) and then fires
/// OnClick.
///
/// ### Properties
/// - JumperState(): `jsOpen`, `jsLeft` or `jsRight`, in the upright picture.
/// - AllowOpen(): whether the cap may be left off; while it is False `jsOpen` is
///   ignored.
/// - Orientation(), BaseColor(), PinColor(), JumperColor(), BorderStyle(): as for
///   TTwoJumper.
///
/// ### Events
/// OnClick, after the state has changed. Writes from code fire nothing.
///
/// ### The program supplies
/// A parent, the OnClick handler that updates the option's list, and a name for
/// a screen reader, as for TTwoJumper.

class SETUPCTRLS_EXPORT TThreeJumper : public TJumperControl
{
    Q_OBJECT
public:
    explicit TThreeJumper(QWidget *parent = nullptr);

    TJumperState JumperState() const { return FJumperState; }
    /// jsOpen is ignored while AllowOpen is False.
    void SetJumperState(TJumperState state);
    bool AllowOpen() const { return FAllowOpen; }
    void SetAllowOpen(bool allow);

    /// Moves the cap to its next place, then fires OnClick.
    void Click() override;

protected:
    void DrawHeader(TCanvas &canvas, int W, int H) override;

private:
    TJumperState FJumperState = jsOpen;
    bool FAllowOpen = true;
};
