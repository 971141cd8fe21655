/*
 * Draws two-pin and three-pin jumper headers and changes their state on clicks and the Space key.
 * Each kind draws itself only upright; TOrientedPicture turns the pixels, so no drawing code deals
 * with orientation. A paint runs Begin, which clears the upright picture, then DrawHeader, then
 * Finish, which turns the picture, puts it on the control and adds the focus mark. Setters only
 * store a value and ask for a repaint. A change between an upright and a sideways orientation also
 * leaves a pending swap of width and height, which Finish settles after the paint.
 */
#include "setupctrls/Jumpers.h"
#include "setupctrls/Jumpers_p.h"

#include "platform/SysUtils.h"
#include "setupctrls/Accessibility.h"
#include "setupctrls/RadioPanel.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

// ---- TOrientedPicture ----

QSize TOrientedPicture::UprightSize(TOrientationType orientation, QSize controlSize)
{
    // The swap is its own inverse, so Turn uses the same function to get from the upright size
    // back to the turned one. A control of 18 by 34 turned otLeft has an upright picture of 34 by
    // 18.
    return orientation == otLeft || orientation == otRight ? controlSize.transposed() : controlSize;
}

// Tells whether going from a to b swaps width and height: otUp to otLeft does, otUp to otDown or
// otLeft to otRight does not.
bool TOrientedPicture::AcrossAxes(TOrientationType a, TOrientationType b)
{
    const auto vertical = [](TOrientationType o) { return o == otLeft || o == otRight; };
    return vertical(a) != vertical(b);
}

void TOrientedPicture::Turn(const QImage &upright, QImage &oriented, TOrientationType orientation)
{
    // Sizes here are raw pixels, and both images must hold 32 bits a pixel, as the rows are read
    // and written as QRgb.
    const int W = upright.width(), H = upright.height();
    const QSize size = UprightSize(orientation, upright.size());
    // A buffer of the right size is reused without clearing, because the loop below writes each of
    // its pixels exactly once.
    if (oriented.size() != size)
        oriented = NewBitmap(size.width(), size.height());
    for (int y = 0; y < H; ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(upright.constScanLine(y));
        for (int x = 0; x < W; ++x) {
            int ox = x, oy = y;
            switch (orientation) {
            case otUp:
                break;
            case otDown:
                ox = W - 1 - x;
                oy = H - 1 - y;
                break;
            case otLeft:
                // A quarter turn anticlockwise. With W = 34 the upright top right corner (33, 0)
                // lands at (0, 0) and the top left corner at (0, 33).
                ox = y;
                oy = W - 1 - x;
                break;
            case otRight:
                // A quarter turn clockwise: with H = 18 the upright top left corner (0, 0) lands
                // at (17, 0), the top right.
                ox = H - 1 - y;
                oy = x;
                break;
            }
            reinterpret_cast<QRgb *>(oriented.scanLine(oy))[ox] = from[x];
        }
    }
}

TColor TOrientedPicture::BackgroundColor(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    // A radio panel's colour is its panel colour.
    if (IsExactly(parent, "TRadioPanel"))
        return static_cast<const TCustomPanel *>(parent)->Color();
    return clBtnFace;
}

void TOrientedPicture::ChangeOrientation(QWidget *control, TOrientationType &orientation,
                                         TOrientationType now)
{
    // Kept before the store overwrites it, to compare the axes afterwards. Going otUp, otLeft,
    // otDown between two paints toggles the flag twice, so the outline stays as it is.
    const TOrientationType old = orientation;
    if (!StoreAndRepaint(control, orientation, now))
        return;
    // Toggling rather than setting makes the exchange follow the net change
    // when the axis flips more than once between two paints.
    if (AcrossAxes(old, now))
        FSwapPending = !FSwapPending;
}

TCanvas TOrientedPicture::beginCanvas(QImage &picture, const QWidget *control, QSize size) const
{
    // Pen and brush share the background colour, or the rectangle would leave a frame round the
    // picture. size is in logical units, also for a picture with a higher device ratio.
    TCanvas canvas(&picture);
    const TColor background = BackgroundColor(control);
    canvas.Pen = TPen{background, psSolid};
    canvas.Brush = TBrush{background, bsSolid};
    canvas.Rectangle(0, 0, size.width(), size.height());
    // Each drawing step sets the pen and brush it needs from the defaults.
    canvas.Pen = TPen{};
    canvas.Brush = TBrush{};
    return canvas;
}

TCanvas TOrientedPicture::Begin(const QWidget *control, TOrientationType orientation)
{
    const QSize size = UprightSize(orientation, control->size());
    // The picture is kept between paints and replaced only when the size changes; beginCanvas
    // paints over what the last paint left.
    if (FUprightBitmap.size() != size)
        FUprightBitmap = NewBitmap(size.width(), size.height());
    return beginCanvas(FUprightBitmap, control, size);
}

void TOrientedPicture::Finish(QWidget *control, TOrientationType orientation,
                              const std::function<void(TCanvas &, int, int)> &draw)
{
    // Expects the upright picture to be complete, so Begin and a drawing pass must come first.
    // draw is called only for a denser screen, to repeat that pass at the higher ratio.
    Turn(FUprightBitmap, FOrientedBitmap, orientation);
    bool exchange = false;
    if (FSwapPending) {
        FSwapPending = false;
        // A control sized for its orientation before it was first shown keeps
        // that size; only a control already on screen turns its outline.
        exchange = FPainted;
    }
    {
        // The enclosing block ends this painter before the focus mark opens another, since a
        // widget can have only one active painter at a time.
        QPainter painter(control);
        const qreal ratio = PaintDeviceRatio(painter);
        if (ratio > 1.0) {
            // Drawn again at the device's density rather than scaled up, so pins
            // stay round and labels sharp.
            const QSize size = FUprightBitmap.size();
            FDeviceUpright = NewBitmap(size.width(), size.height(), ratio);
            TCanvas canvas = beginCanvas(FDeviceUpright, control, size);
            draw(canvas, size.width(), size.height());
            Turn(FDeviceUpright, FDeviceOriented, orientation);
            // Turn copies bare pixels, so the ratio has to be set on the result before its logical
            // size is read below.
            FDeviceOriented.setDevicePixelRatio(ratio);
            // An image holds whole pixels, so at a ratio of 1.5 a width of 43 cannot have its
            // exact 64.5. Drawing just the overlap, with the source rectangle scaled by the same
            // ratio, keeps the picture from being stretched to fit.
            const QRectF shown = QRectF(QPointF(0, 0), control->size()) &
                                 QRectF(QPointF(0, 0), FDeviceOriented.deviceIndependentSize());
            painter.drawImage(shown, FDeviceOriented,
                              QRectF(shown.topLeft() * ratio, shown.size() * ratio));
        } else {
            painter.drawImage(QPoint(0, 0), FOrientedBitmap,
                              QRect(QPoint(0, 0), control->size()) & FOrientedBitmap.rect());
        }
    }
    if (KeyboardFocusMark(control)) {
        QPainter mark(control);
        // Two pixels inside the edge, clear of the pins: the frame a focused
        // control gets from the style, in the palette's highlight.
        const QColor colour = control->palette().color(QPalette::Highlight);
        // The side strips fit between the top and bottom ones, 14 high in an 18-high control, so
        // the corners are not painted twice, which a translucent highlight would show.
        const int w = control->width(), h = control->height();
        mark.fillRect(QRect(0, 0, w, 2), colour);
        mark.fillRect(QRect(0, h - 2, w, 2), colour);
        mark.fillRect(QRect(0, 2, 2, h - 4), colour);
        mark.fillRect(QRect(w - 2, 2, 2, h - 4), colour);
    }
    // Set only after the exchange test above, so the first paint never swaps the outline.
    FPainted = true;
    // The control is also the context object of the queued call, so Qt drops the call if the
    // control is destroyed first. Width and height are read when the call runs, not now.
    if (exchange) {
        // Resizing from inside the paint in progress would disturb it; the
        // exchange follows as soon as the event loop is back, and the resize
        // paints the picture at the new size.
        QMetaObject::invokeMethod(
            control, [control] { control->resize(control->height(), control->width()); },
            Qt::QueuedConnection);
    }
}

void TOrientedPicture::NoteFocus(QWidget *control, const QFocusEvent *event)
{
    // Starts from the stored value, so the reasons that just break below leave it unchanged.
    bool keyboard = FKeyboardFocus;
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        keyboard = event->gotFocus();
        break;
    // The window going and coming back, or a menu opening over it, leaves the
    // focus where the keyboard had put it.
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break;
    default:
        keyboard = false;
        break;
    }
    // A loss of focus repaints even when the flag stays set, as on a window switch, because the
    // mark must disappear meanwhile.
    if (keyboard != FKeyboardFocus || event->lostFocus()) {
        FKeyboardFocus = keyboard;
        control->update();
    }
}

bool TOrientedPicture::KeyboardFocusMark(const QWidget *control) const
{
    // The flag outlives a window switch, so the real focus has to be checked as well.
    return FKeyboardFocus && control->hasFocus();
}

// ---- TJumperControl ----

TJumperControl::TJumperControl(QWidget *parent, QSize size)
    : TGraphicControl(parent), d(std::make_unique<TJumperControlPrivate>())
{
    SetupAccessibility::Watch(this);
    resize(size);
}

void TJumperControl::keyPressEvent(QKeyEvent *event)
{
    // Holding Space down counts as one click. The keypad modifier is ignored, but Space with
    // Shift, Ctrl or Alt goes to the base class.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Click();
        return;
    }
    TGraphicControl::keyPressEvent(event);
}

void TJumperControl::focusInEvent(QFocusEvent *event)
{
    d->FPicture.NoteFocus(this, event);
    TGraphicControl::focusInEvent(event);
}

void TJumperControl::focusOutEvent(QFocusEvent *event)
{
    // Losses matter as much as gains: tabbing away clears the keyboard flag, while switching
    // windows keeps it for the return.
    d->FPicture.NoteFocus(this, event);
    TGraphicControl::focusOutEvent(event);
}

// DrawHeader reads the colours at each paint, so nothing has to be redrawn here.
void TJumperControl::SetBaseColor(TColor color)
{
    StoreAndRepaint(this, d->FBaseColor, color);
}

void TJumperControl::SetPinColor(TColor color)
{
    StoreAndRepaint(this, d->FPinColor, color);
}

void TJumperControl::SetJumperColor(TColor color)
{
    StoreAndRepaint(this, d->FJumperColor, color);
}

// Goes through the picture rather than storing directly, because a change of axis must also be
// noted for the swap of width and height. The control keeps its old size until after its next
// paint.
void TJumperControl::SetOrientation(TOrientationType orientation)
{
    d->FPicture.ChangeOrientation(this, d->FOrientation, orientation);
}

void TJumperControl::SetBorderStyle(TBorderStyle style)
{
    StoreAndRepaint(this, d->FBorderStyle, style);
}

void TJumperControl::paintEvent(QPaintEvent *)
{
    TCanvas canvas = d->FPicture.Begin(this, d->FOrientation);
    // Draws at one pixel to the unit; the function handed to Finish repeats the same drawing at
    // the screen's density when that is higher.
    DrawHeader(canvas, d->FPicture.Upright().width(), d->FPicture.Upright().height());
    d->FPicture.Finish(this, d->FOrientation,
                       [this](TCanvas &atRatio, int W, int H) { DrawHeader(atRatio, W, H); });
}

// ---- TTwoJumper ----

TTwoJumper::TTwoJumper(QWidget *parent) : TJumperControl(parent, QSize(34, 18)) {}

void TTwoJumper::Click()
{
    // The state changes before the panel is told and before the base class's Click, so both find
    // the new value.
    SetClosed(!d->FClosed);
    QWidget *parent = parentWidget();
    if (IsExactly(parent, "TRadioPanel")) {
        auto *panel = static_cast<TRadioPanel *>(parent);
        if (panel->RadioEnabled())
            panel->SelectJumper(this);
    }
    TGraphicControl::Click();
}

void TTwoJumper::DrawHeader(TCanvas &canvas, int W, int H)
{
    canvas.Pen.Style = psSolid;
    // A closed jumper's cap fills the whole picture, while the open block is rounded and inset by
    // one. With no single border the outline takes the fill's colour and so vanishes.
    if (d->FClosed) {
        canvas.Pen.Color = d->FBorderStyle == bsSingle ? clBlack : d->FJumperColor;
        canvas.Brush.Color = d->FJumperColor;
        canvas.Rectangle(0, 0, W, H);
    } else {
        canvas.Pen.Color = d->FBorderStyle == bsSingle ? clBlack : d->FBaseColor;
        canvas.Brush.Color = d->FBaseColor;
        canvas.RoundRect(1, 1, W - 1, H - 1, H / 2, H / 2);
    }

    canvas.Pen.Style = psClear;
    canvas.Brush.Color = d->FPinColor;
    // For 34 by 18, a is 10, so the pins are centred at 11 and 23 on row 9. The radius is held to
    // a / 3 = 3, giving pins from 8 to 14 and from 20 to 26.
    const int a = int(Round(W / 3.5));
    const int cx = a + 1;
    const int r = std::min(int(Round(H / 4.0)), a / 3);
    const int cy = H / 2;
    canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
    canvas.Ellipse(W - cx - r, cy - r, W - cx + r, cy + r);
}

// ---- TThreeJumper ----

TThreeJumper::TThreeJumper(QWidget *parent) : TJumperControl(parent, QSize(43, 18)) {}

void TThreeJumper::SetJumperState(TJumperState state)
{
    // The request is dropped silently and the cap stays where it was.
    if (state == jsOpen && !d->FAllowOpen)
        return;
    StoreAndRepaint(this, d->FJumperState, state);
}

void TThreeJumper::SetAllowOpen(bool allow)
{
    // The flag is stored first, then a cap that is off moves to jsLeft, so that the open state
    // does not outlast its permission.
    if (StoreAndRepaint(this, d->FAllowOpen, allow) && !d->FAllowOpen && d->FJumperState == jsOpen)
        SetJumperState(jsLeft);
}

void TThreeJumper::Click()
{
    switch (d->FJumperState) {
    case jsOpen:
        SetJumperState(jsLeft);
        break;
    case jsLeft:
        SetJumperState(jsRight);
        break;
    case jsRight:
        // Tested here because SetJumperState would refuse jsOpen and the click would leave the cap
        // on the right. Without the open state, clicks alternate between left and right.
        SetJumperState(d->FAllowOpen ? jsOpen : jsLeft);
        break;
    }
    TGraphicControl::Click();
}

void TThreeJumper::DrawHeader(TCanvas &canvas, int W, int H)
{
    // For 43 by 18, a is 9, the pins are centred at 10, 21 and 33, the radius is 3 and g is 13.
    const int a = int(Round((W - 2) / 4.5));
    const int cx = a + 1;
    const int r = std::min(int(Round((H - 2) / 4.0)), a / 3);
    const int cy = H / 2;
    const int cm = W / 2;
    const int g = cm - cx + 2;

    canvas.Pen.Style = psSolid;
    canvas.Pen.Color = d->FBorderStyle == bsSingle ? clBlack : d->FBaseColor;
    canvas.Brush.Color = d->FBaseColor;
    canvas.RoundRect(1, 1, W - 1, H - 1, H / 2, H / 2);

    // The cap is outlined whatever the block's border.
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = d->FJumperColor;
    // Each cap covers two pins and stops short of the third: with the numbers above, the left cap
    // runs from 0 to 27 and the right one from 15 to 43. jsOpen draws no cap.
    if (d->FJumperState == jsLeft)
        canvas.Rectangle(0, 0, cm + g / 2, H);
    else if (d->FJumperState == jsRight)
        canvas.Rectangle(cm - g / 2, 0, W, H);

    canvas.Pen.Style = psClear;
    canvas.Brush.Color = d->FPinColor;
    // The pins come last so that they show on top of the cap.
    for (const int c : {cx, cm, W - cx})
        canvas.Ellipse(c - r, cy - r, c + r, cy + r);
}

// Defined where TJumperControlPrivate is complete, as the unique_ptr needs to delete it. The state
// of the two-pin and three-pin kinds is reached through this same d.
TJumperControl::~TJumperControl() = default;

TColor TJumperControl::BaseColor() const
{
    return d->FBaseColor;
}

TColor TJumperControl::PinColor() const
{
    return d->FPinColor;
}

TColor TJumperControl::JumperColor() const
{
    return d->FJumperColor;
}

TOrientationType TJumperControl::Orientation() const
{
    return d->FOrientation;
}

TBorderStyle TJumperControl::BorderStyle() const
{
    return d->FBorderStyle;
}

// Turns true at the end of the first Finish; until then a change of axis leaves the control's size
// alone.
bool TJumperControl::Painted() const
{
    return d->FPicture.Painted();
}

TTwoJumper::~TTwoJumper() = default;

bool TTwoJumper::Closed() const
{
    return d->FClosed;
}

// Changes this jumper alone. A radio panel hears of it only through Click, so code that sets the
// state directly does not select the jumper there.
void TTwoJumper::SetClosed(bool closed)
{
    StoreAndRepaint(this, d->FClosed, closed);
}

TThreeJumper::~TThreeJumper() = default;

TJumperState TThreeJumper::JumperState() const
{
    return d->FJumperState;
}

bool TThreeJumper::AllowOpen() const
{
    return d->FAllowOpen;
}
