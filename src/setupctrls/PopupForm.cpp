#include "setupctrls/PopupForm.h"

#include "platform/StdCtrls.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/RadioPanel.h"

#include <QEvent>
#include <QLabel>
#include <QStatusBar>

TPopupForm::TPopupForm(TBoardHighlight *owner) : TForm(owner), FHighlight(owner)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void TPopupForm::TakePanel(TRadioPanel *panel, const QString &caption)
{
    if (panel) {
        OnActivate = panel->OnActivate;
        OnDeactivate = panel->OnDeactivate;
        panel->move(0, 0);
        SetClientWidth(panel->width());
        SetClientHeight(panel->height() + panel->MemoHeight() + 51);
        panel->setParent(Client());
        panel->setVisible(true);
        SetAnchors(panel, panel->FinalAnchors());
        panel->SetInPopup(true);
    } else {
        SetWidth(194);
        SetHeight(141);
    }
    SetCaption(caption);

    const int outerWidth = std::max(194, Width());
    const int outerHeight = std::max(122, Height());
    SetWidth(outerWidth);
    SetHeight(outerHeight);
    // The user may enlarge the window but not make it smaller than it opens.
    setMinimumSize(size());
    // Children are laid out against the client area as sized above.
    Client()->resize(width(), ClientHeight());
}

TButton *TPopupForm::BuildChrome(TRadioPanel *panel)
{
    QWidget *client = Client();
    const int cw = client->width(), ch = client->height();
    auto *status = new QStatusBar(client);
    status->setObjectName(QStringLiteral("PopupStatus"));
    status->setGeometry(0, ch - 19, cw, 19);
    auto *statusPanel = new QLabel(status);
    statusPanel->setFrameShape(QFrame::NoFrame);
    status->addWidget(statusPanel, 1);
    SetAnchors(status, akLeft | akRight | akBottom);
    PopupStatus = status;

    auto makeButton = [client](const char *name, const QString &caption, QRect bounds,
                               TAnchors anchors) {
        auto *button = new TButton(client);
        button->setObjectName(QLatin1String(name));
        button->setText(caption);
        button->setGeometry(bounds);
        SetAnchors(button, anchors);
        return button;
    };
    // The buttons call the circle only while it is there.
    TButton *previous = makeButton("PreviousButton", QStringLiteral("Previous"),
                                   QRect(6, ch - 44, 58, 25), akLeft | akBottom);
    previous->OnClick = [this](TObject *Sender) {
        if (FHighlight)
            FHighlight->PreviousClick(Sender);
    };
    TButton *next = makeButton("NextButton", QStringLiteral("Next"),
                               QRect((cw - 58) / 2, ch - 44, 58, 25), TAnchors(akBottom));
    next->OnClick = [this](TObject *Sender) {
        if (FHighlight)
            FHighlight->NextClick(Sender);
    };
    TButton *done = makeButton("DoneButton", QStringLiteral("Done"),
                               QRect(cw - 64, ch - 44, 58, 25), akRight | akBottom);
    done->OnClick = [this](TObject *Sender) {
        if (FHighlight)
            FHighlight->DoneClick(Sender);
    };

    const int memoHeight = panel ? panel->MemoHeight() : 58;
    auto *memo = new TMemo(client);
    memo->setObjectName(QStringLiteral("StatusMemo"));
    memo->setGeometry(6, done->y() - 6 - memoHeight, cw - 12, memoHeight);
    SetAnchors(memo, akLeft | akTop | akRight | akBottom);
    if (panel)
        memo->SetLines(panel->Lines());
    return done;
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
    if (message.Msg == CM_MOUSELEAVE && !CursorInside(this) && FCloseOnLeave) {
        close();
        return;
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
