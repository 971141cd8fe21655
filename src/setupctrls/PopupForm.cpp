#include "setupctrls/PopupForm.h"
#include "setupctrls/PopupForm_p.h"

#include "platform/StdCtrls.h"
#include "setupctrls/Accessibility.h"
#include "setupctrls/Accessibility_p.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/RadioPanel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

// A stop of the keyboard's own: focusable by Tab, and not the inner part of
// another control (a list's edit passes its focus on to the list).
bool TabStop(const QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The keyboard's way through a popup: the panel's lists and edits, then its
// drawn headers and switch in reading order, then the buttons and the memo.
// The drawings take the focus here, in a popup, and by Tab only: a click never
// moves the focus onto one, and on a form of its own a drawing stays out of
// the way. Headers built when the panel is first entered join the focus chain
// at its end, so the way is laid again whenever the panel gains a control.
void ArrangeTabOrder(QWidget *client, QWidget *panel)
{
    QList<QWidget *> fields, drawn, rest;
    for (QWidget *w = client->nextInFocusChain(); w && w != client; w = w->nextInFocusChain()) {
        if (!client->isAncestorOf(w))
            continue;
        const bool drawing = panel && panel->isAncestorOf(w) && w->inherits("TGraphicControl");
        if (drawing)
            w->setFocusPolicy(Qt::TabFocus);
        if (!TabStop(w))
            continue;
        if (drawing)
            drawn << w;
        else if (panel && panel->isAncestorOf(w))
            fields << w;
        else
            rest << w;
    }
    std::stable_sort(drawn.begin(), drawn.end(), [panel](const QWidget *a, const QWidget *b) {
        const QPoint pa = a->mapTo(panel, QPoint()), pb = b->mapTo(panel, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    const QList<QWidget *> order = fields + drawn + rest;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

class TabOrderKeeper : public QObject
{
public:
    TabOrderKeeper(QWidget *client, QWidget *panel) : QObject(panel), FClient(client), FPanel(panel)
    {
        panel->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && !FQueued) {
            // The new control is not in the focus chain until its reparenting ends.
            FQueued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    FQueued = false;
                    if (FClient && FClient->isAncestorOf(FPanel))
                        ArrangeTabOrder(FClient, FPanel);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QWidget> FClient;
    QWidget *FPanel;
    bool FQueued = false;
};

constexpr int ButtonWidth = 58;
constexpr int ButtonGap = 6;

// The three buttons as wide as the longest of their words needs in the
// popup's language, as the style measures a button's contents; 58 pixels at
// the least, which every English word fits.
int ButtonWidthFor(const QWidget *client)
{
    QStyleOptionButton option;
    option.initFrom(client);
    option.rect = QRect(0, 0, ButtonWidth, 25);
    const int frame =
        ButtonWidth -
        client->style()->subElementRect(QStyle::SE_PushButtonContents, &option, nullptr).width();
    int width = ButtonWidth;
    for (const char *word : {"Previous", "Next", "Done"})
        width = std::max(width, client->fontMetrics().horizontalAdvance(
                                    QCoreApplication::translate("TPopupForm", word)) +
                                    frame);
    return width;
}

} // namespace

TPopupForm::TPopupForm(TBoardHighlight *owner)
    : TForm(owner), d(std::make_unique<TPopupFormPrivate>())
{
    d->FHighlight = owner;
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
        SetupAccessibility::TellMoved(panel);
        panel->setVisible(true);
        SetAnchors(panel, panel->FinalAnchors());
        panel->SetInPopup(true);
    } else {
        SetWidth(194);
        SetHeight(141);
    }
    SetCaption(caption);

    // Longer words than English: room for three wider buttons.
    if (const int buttons = ButtonWidthFor(Client()); buttons > ButtonWidth)
        SetClientWidth(std::max(ClientWidth(), 3 * buttons + 4 * ButtonGap));
    const int outerWidth = std::max(194, Width());
    const int outerHeight = std::max(122, Height());
    SetWidth(outerWidth);
    SetHeight(outerHeight);
    // The user may enlarge the window but not make it smaller than it opens.
    setMinimumSize(size());
    // Children are laid out against the client area as sized above.
    Client()->resize(width(), ClientHeight());
}

namespace {

// The status bar along the client's foot, with the one panel its notes go in.
QStatusBar *MakeStatusBar(QWidget *client)
{
    auto *status = new QStatusBar(client);
    status->setObjectName(QStringLiteral("PopupStatus"));
    status->setGeometry(0, client->height() - 19, client->width(), 19);
    auto *statusPanel = new QLabel(status);
    statusPanel->setFrameShape(QFrame::NoFrame);
    status->addWidget(statusPanel, 1);
    SetAnchors(status, akLeft | akRight | akBottom);
    return status;
}

} // namespace

TButton *TPopupForm::BuildChrome(TRadioPanel *panel)
{
    QWidget *client = Client();
    const int cw = client->width(), ch = client->height();
    const int bw = ButtonWidthFor(client);
    d->FStatus = PopupStatus = MakeStatusBar(client);
    d->FStatusSlot = d->FStatus->findChild<QLabel *>();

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
    //: Button of an option's small popup: the option before this one in the
    //: menu. The button is 58 pixels wide: a short word.
    TButton *previous = makeButton("PreviousButton", tr("Previous"),
                                   QRect(ButtonGap, ch - 44, bw, 25), akLeft | akBottom);
    previous->OnClick = [this](TObject *Sender) {
        if (d->FHighlight)
            d->FHighlight->PreviousClick(Sender);
    };
    //: Button of an option's small popup: the option after this one in the
    //: menu. The button is 58 pixels wide: a short word.
    TButton *next = makeButton("NextButton", tr("Next"), QRect((cw - bw) / 2, ch - 44, bw, 25),
                               TAnchors(akBottom));
    next->OnClick = [this](TObject *Sender) {
        if (d->FHighlight)
            d->FHighlight->NextClick(Sender);
    };
    //: Button of an option's small popup: closes it. The button is 58 pixels
    //: wide: a short word.
    TButton *done = makeButton("DoneButton", tr("Done"),
                               QRect(cw - ButtonGap - bw, ch - 44, bw, 25), akRight | akBottom);
    done->OnClick = [this](TObject *Sender) {
        if (d->FHighlight)
            d->FHighlight->DoneClick(Sender);
    };

    const int memoHeight = panel ? panel->MemoHeight() : 58;
    auto *memo = new TMemo(client);
    memo->setObjectName(QStringLiteral("StatusMemo"));
    memo->setGeometry(6, done->y() - 6 - memoHeight, cw - 12, memoHeight);
    SetAnchors(memo, akLeft | akTop | akRight | akBottom);
    if (panel) {
        memo->SetLines(panel->Lines());
        // Spoken once as the window opens, where the memo would be reached
        // only after the buttons, a line at a time.
        QStringList explanation = panel->Lines();
        explanation.removeAll(QString());
        setAccessibleDescription(explanation.join(u'\n'));
        new TabOrderKeeper(client, panel);
    }
    ArrangeTabOrder(client, panel);
    return done;
}

void TPopupForm::SetStatusNote(const QString &text)
{
    QLabel *slot = d->FStatusSlot;
    if (!slot)
        return;
    slot->setText(text);
    slot->setToolTip(text);
    slot->setWordWrap(true);
    if (QLayout *layout = d->FStatus->layout())
        layout->activate();
    const QFontMetrics metrics(slot->font());
    const int wrapped = text.isEmpty()
                            ? 0
                            : metrics
                                  .boundingRect(QRect(0, 0, std::max(1, slot->width()), 1 << 20),
                                                Qt::TextWordWrap, text)
                                  .height();
    const int growth = std::max(0, wrapped - metrics.height());
    const int delta = growth - d->FNoteGrowth;
    if (delta == 0)
        return;
    d->FNoteGrowth = growth;
    // The window grows below everything: the other controls keep their places
    // and sizes (their anchors would stretch the memo and move the buttons),
    // and the status bar takes the new lines.
    QWidget *client = Client();
    QList<QPair<QWidget *, QRect>> kept;
    for (QObject *child : client->children())
        if (auto *w = qobject_cast<QWidget *>(child); w && w != d->FStatus && !w->isWindow())
            kept.append({w, w->geometry()});
    const QRect status = d->FStatus->geometry();
    // The height is taken before the smallest size changes, which may resize.
    const int clientHeight = ClientHeight() + delta;
    setMinimumSize(QSize(minimumWidth(), std::max(0, minimumHeight() + delta)));
    SetClientHeight(clientHeight);
    client->resize(client->width(), ClientHeight());
    for (const auto &[w, place] : kept) {
        w->setGeometry(place);
        UpdateAnchorRules(w);
    }
    d->FStatus->setGeometry(status.adjusted(0, 0, 0, delta));
    UpdateAnchorRules(d->FStatus);
}

QStatusBar *TPopupForm::StatusBar() const
{
    return d->FStatus;
}

void TPopupForm::ShowNote(const QString &note, QWidget *cause)
{
    QLabel *slot = d->FStatusSlot;
    if (!slot)
        return;
    const bool appears = !note.isEmpty() && slot->text() != note;
    SetStatusNote(note);
    // Every note once: a drawn control holding the focus says its new note
    // with its new state.
    const bool saidByCause = cause && cause->hasFocus() && qobject_cast<TGraphicControl *>(cause);
    if (appears && !saidByCause)
        SetupAccessibility::Announce(slot);
    for (QWidget *control : Client()->findChildren<QWidget *>())
        if (control != cause)
            SetupAccessibility::SetNote(control, QString());
    if (cause)
        SetupAccessibility::SetNote(cause, note);
}

void TPopupForm::Dispatch(TMessage &message)
{
    if (message.Msg == WM_ACTIVATE) {
        // Taken here entirely: the form's own activation handling never sees it.
        const bool active = (message.WParam & 0xFFFF) != WA_INACTIVE;
        if (d->FHighlight)
            d->FHighlight->SetPopupActive(active, true);
        message.Result = 0;
        return;
    }
    if (message.Msg == CM_MOUSELEAVE && !CursorInside(this) && d->FCloseOnLeave) {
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

TPopupForm::~TPopupForm() = default;

TBoardHighlight *TPopupForm::Highlight() const
{
    return d->FHighlight;
}

void TPopupForm::DetachHighlight()
{
    d->FHighlight = nullptr;
}

bool TPopupForm::CloseOnLeave() const
{
    return d->FCloseOnLeave;
}

void TPopupForm::SetCloseOnLeave(bool value)
{
    d->FCloseOnLeave = value;
}
