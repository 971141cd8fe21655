// Keyboard reach over the circles of a board image. Circles take the focus by
// Tab only, so the mouse works as before; the arrow keys step through them in
// the order they were laid out, and Enter or Space opens the popup as the
// main menu does: shown, pinned and focused, since a key press, like a click,
// is a deliberate choice rather than a passing pointer.
//
// The focus mark is a separate ring on the board image, shown only while the
// focus came from the keyboard, so that the circles' own pixels never change.
#include "setupctrls/CircleKeyboard_p.h"

#include "platform/SysUtils.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/PopupForm.h"
#include "setupctrls/RadioPanel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace {

const char *const kRingName = "CircleFocusRing";

// Drawn over the photograph around the focused circle: a light band with a
// dark dashed line in it, which shows on any part of the picture.
class FocusRing : public QWidget
{
public:
    explicit FocusRing(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QLatin1String(kRingName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void Follow(QWidget *circle)
    {
        FCircle = circle;
        setGeometry(circle->geometry().adjusted(-4, -4, 4, 4));
        // Last among the siblings, so that it paints after every circle and is
        // never part of the background a circle captures.
        raise();
        show();
        update();
    }

    QWidget *Circle() const { return FCircle; }
    // The focus on this board's circles came from the keyboard.
    bool Keyboard() const { return FKeyboard; }
    void SetKeyboard(bool value) { FKeyboard = value; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        p.setPen(QPen(Qt::white, 3));
        p.drawEllipse(r);
        QPen dash(Qt::black, 1, Qt::DashLine);
        p.setPen(dash);
        p.drawEllipse(r);
    }

private:
    QPointer<QWidget> FCircle;
    bool FKeyboard = false;
};

FocusRing *RingOf(QWidget *board, bool create)
{
    if (!board)
        return nullptr;
    auto *ring = static_cast<FocusRing *>(
        board->findChild<QWidget *>(QLatin1String(kRingName), Qt::FindDirectChildrenOnly));
    if (!ring && create)
        ring = new FocusRing(board);
    return ring;
}

bool IsReachableCircle(const QWidget *w, const QWidget *board)
{
    return w && w->parentWidget() == board && IsExactly(w, "TBoardHighlight") && w->isVisible() &&
           w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// The next circle of the same board in the focus chain, which is the order in
// which the circles were created (raising a circle does not change it).
QWidget *Step(QWidget *from, bool forward)
{
    QWidget *board = from->parentWidget();
    for (QWidget *w = forward ? from->nextInFocusChain() : from->previousInFocusChain();
         w && w != from; w = forward ? w->nextInFocusChain() : w->previousInFocusChain())
        if (IsReachableCircle(w, board))
            return w;
    return nullptr;
}

class CircleKeys : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a QWidget while it is being torn down (its last hide arrives then).
        auto *circle = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::KeyPress:
            return KeyPress(circle, static_cast<QKeyEvent *>(event));
        case QEvent::FocusIn:
            FocusIn(circle, static_cast<QFocusEvent *>(event)->reason());
            break;
        case QEvent::FocusOut:
            FocusOut(circle, static_cast<QFocusEvent *>(event)->reason());
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (FocusRing *ring = RingOf(circle->parentWidget(), false))
                if (ring->isVisible() && ring->Circle() == circle)
                    ring->Follow(circle);
            break;
        case QEvent::Hide:
            if (FocusRing *ring = RingOf(circle->parentWidget(), false))
                if (ring->Circle() == circle)
                    ring->hide();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool KeyPress(QWidget *circle, QKeyEvent *key)
    {
        if (key->modifiers() & ~(Qt::KeypadModifier))
            return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            CircleKeyboard::OpenCircle(static_cast<TBoardHighlight *>(circle));
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Up:
            if (QWidget *next =
                    Step(circle, key->key() == Qt::Key_Right || key->key() == Qt::Key_Down)) {
                RingOf(circle->parentWidget(), true)->SetKeyboard(true);
                next->setFocus(Qt::OtherFocusReason);
            }
            return true;
        default:
            return false;
        }
    }

    void FocusIn(QWidget *circle, Qt::FocusReason reason)
    {
        QWidget *board = circle->parentWidget();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason)
            RingOf(board, true)->SetKeyboard(true);
        // A window coming back gives the focus back to its circle: the mark
        // returns only if the keyboard had put it there.
        FocusRing *ring = RingOf(board, false);
        if (!ring)
            return;
        if (reason == Qt::MouseFocusReason)
            ring->SetKeyboard(false);
        if (ring->Keyboard())
            ring->Follow(circle);
    }

    void FocusOut(QWidget *circle, Qt::FocusReason reason)
    {
        // Another window taking over (the circle's own popup) keeps the mark:
        // the circle is still where the keyboard left it.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return;
        FocusRing *ring = RingOf(circle->parentWidget(), false);
        if (!ring)
            return;
        ring->hide();
        QWidget *now = QApplication::focusWidget();
        if (!now || now->parentWidget() != circle->parentWidget() ||
            !IsExactly(now, "TBoardHighlight"))
            ring->SetKeyboard(false);
    }
};

CircleKeys *Keys()
{
    static QPointer<CircleKeys> keys;
    if (!keys)
        keys = new CircleKeys(qApp);
    return keys;
}

// The popup of the circle's group: built by whichever member opened first.
TPopupForm *GroupPopup(TBoardHighlight *circle)
{
    if (circle->Popup())
        return circle->Popup();
    for (const QPointer<TBoardHighlight> &member : circle->Group())
        if (member && member->Popup())
            return member->Popup();
    return nullptr;
}

} // namespace

void CircleKeyboard::EnableKeyboardReach(TBoardHighlight *circle)
{
    circle->setFocusPolicy(Qt::TabFocus);
    circle->installEventFilter(Keys());
}

void CircleKeyboard::OpenCircle(TBoardHighlight *circle)
{
    // Not a menu item as sender: always the opening path, never the closing one.
    circle->MenuItemClick(circle);
}

void CircleKeyboard::MarkFirstControl(TBoardHighlight *circle)
{
    TPopupForm *popup = GroupPopup(circle);
    if (!popup || !popup->isVisible())
        return;
    TRadioPanel *panel = popup->Highlight() ? popup->Highlight()->RadioPanel() : nullptr;
    QWidget *scope =
        panel && popup->isAncestorOf(panel) ? static_cast<QWidget *>(panel) : popup->Client();
    // The style draws a focus frame only for a focus that the keyboard moved.
    popup->setAttribute(Qt::WA_KeyboardFocusChange, true);
    // A focus that the user left outside the panel stays there: moving it in
    // would run the panel's entry again.
    QWidget *current = popup->focusWidget();
    if (current && current != scope && !scope->isAncestorOf(current))
        return;
    QWidget *first = nullptr;
    for (QWidget *w = scope->nextInFocusChain(); w && w != scope; w = w->nextInFocusChain()) {
        if (!scope->isAncestorOf(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(popup) && w->isEnabled()) {
            first = w;
            break;
        }
    }
    if (first)
        first->setFocus(Qt::TabFocusReason);
}
