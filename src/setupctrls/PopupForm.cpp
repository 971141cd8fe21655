#include "PopupForm.h"

#include "BoardHighlight.h"

#include <QCursor>
#include <QEvent>

TPopupForm::TPopupForm(TBoardHighlight *owner) : TForm(owner), FHighlight(owner)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void TPopupForm::Dispatch(TMessage &message)
{
    if (message.Msg == WM_ACTIVATE) {
        // Taken here entirely: the form's own activation handling never sees it.
        const bool active = (message.WParam & 0xFFFF) != WA_INACTIVE;
        if (FHighlight)
            FHighlight->SetPopupActive(active, true);
        message.Result = 0;
        return;
    }
    if (message.Msg == CM_MOUSELEAVE) {
        const QPoint p = QCursor::pos();
        const QRect r = frameGeometry();
        const bool inside = r.left() <= p.x() && p.x() < r.left() + r.width() &&
                            r.top() <= p.y() && p.y() < r.top() + r.height();
        if (!inside && FCloseOnLeave) {
            close();
            return;
        }
    }
    TForm::Dispatch(message);
}

bool TPopupForm::event(QEvent *event)
{
    // The mouse leaving the window (not moving onto one of its children, which
    // Qt does not report as a leave) is the platform's mouse-leave notification.
    if (event->type() == QEvent::Leave) {
        TMessage message{CM_MOUSELEAVE, 0, 0, 0};
        Dispatch(message);
    }
    return TForm::event(event);
}
