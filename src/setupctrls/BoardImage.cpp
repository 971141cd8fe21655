/*
 * Draws a picture on a panel, can size the panel to it and keeps the panel centred in its parent.
 * Changes to the picture come through its OnChange hook to PictureChange(), which updates the
 * aspect ratio, size and opacity and asks for a repaint. Paint() moves the control first and then
 * lets PaintOn() draw. A picture still being decoded is taken by whichever method needs it first,
 * so even a const getter can resize the control. A tour message is replayed on the first circle as
 * pointer enter, click and pointer leave.
 */
#include "setupctrls/BoardImage.h"
#include "setupctrls/BoardImage_p.h"

#include "platform/Canvas.h"
#include "platform/Forms.h"
#include "platform/SysUtils.h"
#include "setupctrls/BoardHighlight.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

TBoardImage::TBoardImage(QWidget *parent)
    : TCustomPanel(parent), d(std::make_unique<TBoardImagePrivate>())
{
    SetBevelOuter(bvNone);
    d->FPicture.OnChange = [this] { PictureChange(); };
    resize(105, 105);
    // The base constructor sets the parent before this class's changeEvent() can be reached, so
    // the first parent is picked up here.
    watchParent();
}

TBoardImage::~TBoardImage()
{
    // The hook captures this, so it is unhooked before the picture is destroyed along with d.
    d->FPicture.OnChange = nullptr;
}

TBoardHighlight *TBoardImage::First() const
{
    return d->FFirst.data();
}

void TBoardImage::SetFirst(TBoardHighlight *first)
{
    // An explicit link replaces a name still waiting to be resolved.
    d->FPendingFirst.clear();
    d->FFirst = first;
}

void TBoardImage::SetScale(bool scale)
{
    if (StoreChanged(d->FScale, scale))
        PictureChange();
}

void TBoardImage::SetAutoSize(bool autoSize)
{
    if (!StoreChanged(d->FAutoSize, autoSize))
        return;
    // Switching it on applies the picture's size at once; switching it off leaves the present size
    // alone.
    if (autoSize) {
        int w = width(), h = height();
        if (CanAutoSize(w, h))
            resize(w, h);
    }
}

void TBoardImage::SetCenter(bool center)
{
    if (StoreChanged(d->FCenter, center))
        PictureChange();
}

void TBoardImage::SetStretch(bool stretch)
{
    if (StoreChanged(d->FStretch, stretch))
        PictureChange();
}

void TBoardImage::SetTransparent(bool transparent)
{
    if (StoreChanged(d->FTransparent, transparent))
        PictureChange();
}

bool TBoardImage::CanAutoSize(int &NewWidth, int &NewHeight) const
{
    d->TakePendingPicture();
    const int pw = d->FPicture.Width(), ph = d->FPicture.Height();
    if (IsDesigning(this) && (pw <= 0 || ph <= 0))
        return true;
    const TAlign align = Align(this);
    // Only the axes that the alignment leaves free follow the picture: a 105 by 105 control
    // aligned alLeft with a 400 by 300 picture becomes 400 by 105.
    if (align == alNone || align == alLeft || align == alRight)
        NewWidth = pw;
    if (align == alNone || align == alTop || align == alBottom)
        NewHeight = ph;
    return true;
}

QRect TBoardImage::PictureRect() const
{
    d->TakePendingPicture();
    const int pw = d->FPicture.Width(), ph = d->FPicture.Height();
    if (d->FStretch)
        return rect();
    // Stretch wins over centring. A picture larger than the control gets a negative offset and is
    // cropped on both sides: 400 wide in 300 starts at -50.
    if (d->FCenter)
        return QRect((width() - pw) / 2, (height() - ph) / 2, pw, ph);
    return QRect(0, 0, pw, ph);
}

void TBoardImage::PictureChange()
{
    const int pw = d->FPicture.Width(), ph = d->FPicture.Height();
    if (pw > 0 && ph > 0) {
        const double ratio = double(ph) / double(pw);
        // Height over width, so 400 by 300 gives 0.75.
        d->FAspectRatio = std::isfinite(ratio) ? ratio : 1.0;
        if (d->FAutoSize)
            setGeometry(x(), y(), pw, ph);
    }
    if (d->FPicture.HasGraphic()) {
        d->FPicture.SetTransparent(d->FTransparent);
        // Judged after the resize above, so width() and height() are already the new ones. Qt
        // skips erasing behind an opaque widget, so a picture that leaves part of it bare must not
        // claim opacity.
        const bool covers = d->FStretch || (pw >= width() && ph >= height());
        setAttribute(Qt::WA_OpaquePaintEvent, !d->FPicture.Transparent() && covers);
        // Palettes do not exist on this platform, so there is nothing to realise.
    } else {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    // A change raised while PaintOn() draws must not ask for another paint, or painting could keep
    // triggering itself.
    if (!d->FInPaint)
        update();
}

void TBoardImage::Paint()
{
    // Noted once, before the first centring move below can overwrite the position.
    if (!d->FDesignPosSaved) {
        d->FDesignLeft = x();
        d->FDesignTop = y();
        d->FDesignPosSaved = true;
    }
    if (d->FCenterOnForm && !IsDesigning(this) && parentWidget()) {
        const QSize outer = ParentOuterSize(this);
        // C++ division truncates toward zero, as the centring rule wants.
        const QPoint before = pos();
        // An 800 wide parent and a 401 wide control give 199; a 300 wide parent gives -50, not
        // -51.
        const int left = (outer.width() - width()) / 2;
        if (left != x())
            move(left, y());
        const int top = (outer.height() - height()) / 2;
        if (top != y())
            move(x(), top);
        // A move inside a paint only paints the part of the new place that
        // overlapped the old one; the rest is painted once this paint is over.
        if (pos() != before)
            QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
    }
    QPainter painter(this);
    PaintOn(painter);
}

void TBoardImage::PaintOn(QPainter &painter)
{
    // Comes before rect() is read, because taking the picture may resize the control.
    d->TakePendingPicture();
    painter.fillRect(rect(), ToQColor(Color()));
    if (IsDesigning(this)) {
        // In design mode the height follows the width: 400 wide at a ratio of 0.75 becomes 300
        // high.
        if (d->FScale)
            resize(width(), int(Round(width() * d->FAspectRatio)));
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    if (!d->FPicture.HasGraphic())
        return;
    // The earlier value is put back rather than false, so a nested call does not end the outer
    // one's guard.
    const bool saved = d->FInPaint;
    d->FInPaint = true;
    try {
        const qreal ratio = PaintDeviceRatio(painter);
        const QImage drawn = d->FPicture.DrawnImage(ratio);
        // Between densities (1.5, 1.25) the picture is resampled; smoothing keeps
        // its thin lines even. At a matching density every pixel is copied.
        if (ratio != 1.0 && drawn.devicePixelRatio() != ratio)
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The target is in logical units, so a denser copy fills the same rectangle with more
        // pixels.
        painter.drawImage(PictureRect(), drawn);
    } catch (...) {
        d->FInPaint = saved;
        throw;
    }
    d->FInPaint = saved;
}

// Re-centre when the window's size changes, not only when something else
// happens to repaint the picture.
void TBoardImage::watchParent()
{
    if (d->FWatchedParent == parentWidget())
        return;
    if (d->FWatchedParent)
        d->FWatchedParent->removeEventFilter(this);
    d->FWatchedParent = parentWidget();
    if (d->FWatchedParent)
        d->FWatchedParent->installEventFilter(this);
}

bool TBoardImage::eventFilter(QObject *watched, QEvent *event)
{
    // Only a repaint is requested; Paint() does the actual move.
    if (watched == d->FWatchedParent && event->type() == QEvent::Resize && d->FCenterOnForm)
        update();
    return TCustomPanel::eventFilter(watched, event);
}

void TBoardImage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        watchParent();
    TCustomPanel::changeEvent(event);
}

void TBoardImage::Dispatch(TMessage &message)
{
    if (message.Msg == WM_STARTTOUR)
        WMStartTour(message);
}

void TBoardImage::WMStartTour(TMessage &message)
{
    if (!d->FFirst)
        return;
    // The circle reads the record's parameter 0 as a notification of its own.
    TMessage enter = message;
    enter.Msg = CM_MOUSEENTER;
    Perform(d->FFirst, enter);
    // Tested again because handling the enter message may have destroyed the circle, which clears
    // the pointer.
    if (d->FFirst)
        d->FFirst->Click();
    TMessage leave = message;
    leave.Msg = CM_MOUSELEAVE;
    Perform(d->FFirst, leave);
    message.Result = 0;
}

TMainMenu *TBoardImage::Menu() const
{
    return d->FMenu;
}

void TBoardImage::SetMenu(TMainMenu *menu)
{
    d->FPendingMenu.clear();
    d->FMenu = menu;
}

bool TBoardImage::CenterOnForm() const
{
    return d->FCenterOnForm;
}

void TBoardImage::SetCenterOnForm(bool center)
{
    // Only stored: the next paint or parent resize acts on it.
    d->FCenterOnForm = center;
}

bool TBoardImage::Scale() const
{
    return d->FScale;
}

bool TBoardImage::AutoSize() const
{
    return d->FAutoSize;
}

bool TBoardImage::Center() const
{
    return d->FCenter;
}

bool TBoardImage::Stretch() const
{
    return d->FStretch;
}

bool TBoardImage::Transparent() const
{
    return d->FTransparent;
}

TPicture &TBoardImage::Picture()
{
    // Taking a pending picture runs PictureChange(), so the control may change size during this
    // call.
    d->TakePendingPicture();
    return d->FPicture;
}

const TPicture &TBoardImage::Picture() const
{
    d->TakePendingPicture();
    return d->FPicture;
}

void TBoardImage::SetPicture(const TPicture &picture)
{
    // A pending decode is dropped first; otherwise the next use would load it over the picture
    // assigned here.
    d->FDecode.reset();
    d->FPictureFile.clear();
    d->FPicture.Assign(picture);
}

int TBoardImage::DesignLeft() const
{
    // Stays 0 until the first paint.
    return d->FDesignLeft;
}

int TBoardImage::DesignTop() const
{
    return d->FDesignTop;
}

double TBoardImage::AspectRatio() const
{
    d->TakePendingPicture();
    return d->FAspectRatio;
}
