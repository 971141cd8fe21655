#include "platform/Controls.h"
#include "platform/Controls_p.h"

#include "platform/Application.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

TMouseButton toButton(Qt::MouseButton b)
{
    return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

// Hands a control its messages: those sent to it, and Qt's enter and leave
// events as CM_MOUSEENTER / CM_MOUSELEAVE with parameter 0. False for any
// other event.
template <typename Control> bool dispatchMessage(Control *control, QEvent *event)
{
    if (event->type() == TMessageEvent::EventType()) {
        control->Dispatch(static_cast<TMessageEvent *>(event)->Message);
        return true;
    }
    if (event->type() != QEvent::Enter && event->type() != QEvent::Leave)
        return false;
    TMessage message;
    message.Msg = event->type() == QEvent::Enter ? CM_MOUSEENTER : CM_MOUSELEAVE;
    control->Dispatch(message);
    return true;
}

} // namespace

TGraphicControl::TGraphicControl(QWidget *parent)
    : QWidget(parent), d(std::make_unique<TGraphicControlPrivate>())
{
    setMouseTracking(true);
}

void TGraphicControl::Click()
{
    Fire(OnClick, this);
}

void TGraphicControl::Dispatch(TMessage &) {}

bool TGraphicControl::event(QEvent *event)
{
    if (dispatchMessage(this, event))
        return true;
    return QWidget::event(event);
}

void TGraphicControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        d->FPressed = true;
    Fire(OnMouseDown, this, toButton(event->button()), int(event->position().x()),
         int(event->position().y()));
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = d->FPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        d->FPressed = false;
    if (click)
        Click();
    Fire(OnMouseUp, this, toButton(event->button()), int(event->position().x()),
         int(event->position().y()));
}

void TGraphicControl::mouseMoveEvent(QMouseEvent *event)
{
    Fire(OnMouseMove, this, int(event->position().x()), int(event->position().y()));
}

TCustomPanel::TCustomPanel(QWidget *parent)
    : QWidget(parent), d(std::make_unique<TCustomPanelPrivate>())
{
    connect(qApp, &QApplication::focusChanged, this, &TCustomPanel::focusMoved);
}

// The focus still moves while QWidget tears the panel down (a focused child
// goes, an open drop-down closes); by then the panel's own members are gone.
TCustomPanel::~TCustomPanel()
{
    disconnect(qApp, &QApplication::focusChanged, this, &TCustomPanel::focusMoved);
}

void TCustomPanel::SetColor(TColor color)
{
    StoreAndRepaint(this, d->FColor, color);
}

void TCustomPanel::SetBevelOuter(TBevelCut bevel)
{
    StoreAndRepaint(this, d->FBevelOuter, bevel);
}

void TCustomPanel::Dispatch(TMessage &) {}

bool TCustomPanel::event(QEvent *event)
{
    if (dispatchMessage(this, event))
        return true;
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        Fire(OnClick, this);
    return QWidget::event(event);
}

void TCustomPanel::paintEvent(QPaintEvent *)
{
    Paint();
}

void TCustomPanel::Paint()
{
    QPainter painter(this);
    PaintOn(painter);
}

void TCustomPanel::PaintOn(QPainter &painter)
{
    painter.fillRect(rect(), ToQColor(d->FColor));
    if (d->FBevelOuter != bvNone) {
        const QColor light = Qt::white, dark = QColor(128, 128, 128);
        const QColor topLeft = d->FBevelOuter == bvRaised ? light : dark;
        const QColor bottomRight = d->FBevelOuter == bvRaised ? dark : light;
        painter.setPen(topLeft);
        painter.drawLine(0, 0, width() - 1, 0);
        painter.drawLine(0, 0, 0, height() - 1);
        painter.setPen(bottomRight);
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }
}

// OnEnter / OnExit follow the focus across the panel's boundary: they fire when
// the focus moves from outside the panel to the panel or a control inside it
// (and back out), not for moves between the panel's own controls.
void TCustomPanel::focusMoved(QWidget *old, QWidget *now)
{
    const bool wasInside = old && (old == this || isAncestorOf(old));
    const bool isInside = now && (now == this || isAncestorOf(now));
    // Raised from Qt's focusChanged signal.
    if (!wasInside && isInside)
        CallFromSignal([this] { Fire(OnEnter, this); });
    else if (wasInside && !isInside)
        CallFromSignal([this] { Fire(OnExit, this); });
}

TGraphicControl::~TGraphicControl() = default;

int TGraphicControl::Tag() const
{
    return d->FTag;
}

void TGraphicControl::SetTag(int tag)
{
    d->FTag = tag;
}

TColor TCustomPanel::Color() const
{
    return d->FColor;
}

TBevelCut TCustomPanel::BevelOuter() const
{
    return d->FBevelOuter;
}
