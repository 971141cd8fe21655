#include "setupctrls/BoardImage.h"

#include "platform/Canvas.h"
#include "platform/Forms.h"
#include "platform/SysUtils.h"
#include "setupctrls/BoardHighlight.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

TBoardImage::TBoardImage(QWidget *parent) : TCustomPanel(parent)
{
    SetBevelOuter(bvNone);
    FPicture.OnChange = [this] { PictureChange(); };
    resize(105, 105);
    watchParent();
}

TBoardImage::~TBoardImage()
{
    FPicture.OnChange = nullptr;
}

TBoardHighlight *TBoardImage::First() const
{
    return FFirst.data();
}

void TBoardImage::SetFirst(TBoardHighlight *first)
{
    FFirst = first;
}

void TBoardImage::SetScale(bool scale)
{
    if (StoreChanged(FScale, scale))
        PictureChange();
}

void TBoardImage::SetAutoSize(bool autoSize)
{
    if (!StoreChanged(FAutoSize, autoSize))
        return;
    if (autoSize) {
        int w = width(), h = height();
        if (CanAutoSize(w, h))
            resize(w, h);
    }
}

void TBoardImage::SetCenter(bool center)
{
    if (StoreChanged(FCenter, center))
        PictureChange();
}

void TBoardImage::SetStretch(bool stretch)
{
    if (StoreChanged(FStretch, stretch))
        PictureChange();
}

void TBoardImage::SetTransparent(bool transparent)
{
    if (StoreChanged(FTransparent, transparent))
        PictureChange();
}

bool TBoardImage::CanAutoSize(int &NewWidth, int &NewHeight) const
{
    const int pw = FPicture.Width(), ph = FPicture.Height();
    if (IsDesigning(this) && (pw <= 0 || ph <= 0))
        return true;
    const TAlign align = Align(this);
    if (align == alNone || align == alLeft || align == alRight)
        NewWidth = pw;
    if (align == alNone || align == alTop || align == alBottom)
        NewHeight = ph;
    return true;
}

QRect TBoardImage::PictureRect() const
{
    const int pw = FPicture.Width(), ph = FPicture.Height();
    if (FStretch)
        return rect();
    if (FCenter)
        return QRect((width() - pw) / 2, (height() - ph) / 2, pw, ph);
    return QRect(0, 0, pw, ph);
}

void TBoardImage::PictureChange()
{
    const int pw = FPicture.Width(), ph = FPicture.Height();
    if (pw > 0 && ph > 0) {
        const double ratio = double(ph) / double(pw);
        FAspectRatio = std::isfinite(ratio) ? ratio : 1.0;
        if (FAutoSize)
            setGeometry(x(), y(), pw, ph);
    }
    if (FPicture.HasGraphic()) {
        FPicture.SetTransparent(FTransparent);
        const bool covers = FStretch || (pw >= width() && ph >= height());
        setAttribute(Qt::WA_OpaquePaintEvent, !FPicture.Transparent() && covers);
        // Palettes do not exist on this platform, so there is nothing to realise.
    } else {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    if (!FInPaint)
        update();
}

void TBoardImage::Paint()
{
    if (!FDesignPosSaved) {
        FDesignLeft = x();
        FDesignTop = y();
        FDesignPosSaved = true;
    }
    if (FCenterOnForm && !IsDesigning(this) && parentWidget()) {
        const QSize outer = ParentOuterSize(this);
        // C++ division truncates toward zero, as the centring rule wants.
        const QPoint before = pos();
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
    painter.fillRect(rect(), ToQColor(Color()));
    if (IsDesigning(this)) {
        if (FScale)
            resize(width(), int(Round(width() * FAspectRatio)));
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    if (!FPicture.HasGraphic())
        return;
    const bool saved = FInPaint;
    FInPaint = true;
    try {
        const qreal ratio = PaintDeviceRatio(painter);
        const QImage drawn = FPicture.DrawnImage(ratio);
        // Between densities (1.5, 1.25) the picture is resampled; smoothing keeps
        // its thin lines even. At a matching density every pixel is copied.
        if (ratio != 1.0 && drawn.devicePixelRatio() != ratio)
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(PictureRect(), drawn);
    } catch (...) {
        FInPaint = saved;
        throw;
    }
    FInPaint = saved;
}

// Re-centre when the window's size changes, not only when something else
// happens to repaint the picture.
void TBoardImage::watchParent()
{
    if (FWatchedParent == parentWidget())
        return;
    if (FWatchedParent)
        FWatchedParent->removeEventFilter(this);
    FWatchedParent = parentWidget();
    if (FWatchedParent)
        FWatchedParent->installEventFilter(this);
}

bool TBoardImage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FWatchedParent && event->type() == QEvent::Resize && FCenterOnForm)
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
    if (!FFirst)
        return;
    // The circle reads the record's parameter 0 as a notification of its own.
    TMessage enter = message;
    enter.Msg = CM_MOUSEENTER;
    Perform(FFirst, enter);
    if (FFirst)
        FFirst->Click();
    TMessage leave = message;
    leave.Msg = CM_MOUSELEAVE;
    Perform(FFirst, leave);
    message.Result = 0;
}
