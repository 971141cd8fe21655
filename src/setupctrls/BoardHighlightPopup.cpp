// The circle's popup: built the first time the circle needs it, pinned by a
// click or a menu choice, and closed with its group.
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/BoardHighlight_p.h"

#include "platform/Component.h"
#include "platform/Screen.h"
#include "platform/StdCtrls.h"
#include "setupctrls/BoardImage.h"
#include "setupctrls/PopupForm.h"
#include "setupctrls/RadioPanel.h"

void TBoardHighlight::ShowPopup()
{
    // A form designer's canvas is for editing: a popup there would also take
    // the panel out of the form being edited.
    if (IsDesigning(this))
        return;
    if (d->FPopup) {
        if (d->FPopup->isHidden())
            d->FPinned = false;
        d->FPopup->Show();
        return;
    }
    const auto forms = Screen::Forms();
    for (TForm *form : forms)
        if (form->Caption() == d->FPopupCaption && form->Tag() == int(d->FHighlightType))
            return;

    auto *popup = new TPopupForm(this);
    d->FPopup = popup;
    popup->setObjectName(QStringLiteral("PopupForm"));
    popup->SetBorderStyle(bsSizeToolWin);
    popup->SetFormStyle(fsStayOnTop);
    // With its native window in place the frame is known, so that outer sizes
    // and the placement below mean the whole window, frame included.
    popup->winId();
    d->FPinned = false;

    TRadioPanel *panel = d->FRadioPanel;
    // Where the panel was laid out, before the popup takes it in.
    const int panelLeft = panel ? panel->x() : 0;
    const int panelTop = panel ? panel->y() : 0;
    popup->TakePanel(panel, d->FPopupCaption);
    popup->SetTag(int(d->FHighlightType));
    popup->SetPosition(poDesigned);

    QWidget *board = parentWidget();
    int dx = 0, dy = 0;
    if (board && ParentIsBoardImage()) {
        auto *image = static_cast<TBoardImage *>(board);
        dx = image->DesignLeft() - panelLeft;
        dy = image->DesignTop() - panelTop;
    }
    if (!panel) {
        dx = 0;
        dy = -((board ? board->height() : 0) + 38);
    }
    // Client coordinates of the main window, taken as screen coordinates.
    const QPoint place((board ? board->x() : 0) - dx, (board ? board->y() : 0) - dy);

    popup->OnClose = [this](TObject *Sender, TCloseAction &Action) { PopupClosed(Sender, Action); };
    TButton *done = popup->BuildChrome(panel);
    popup->move(Screen::Confine(place, QSize(popup->Width(), popup->Height())));

    popup->Show();
    popup->FocusControl(panel ? static_cast<QWidget *>(panel) : done);
}

void TBoardHighlight::CloseOtherGroupsHoverPopups()
{
    if (!Screen::WindowSystemDecides() || !parentWidget())
        return;
    // Closing runs the other group's handlers; only live circles are visited.
    QList<QPointer<TBoardHighlight>> others;
    for (QObject *child : parentWidget()->children())
        if (IsExactly(child, "TBoardHighlight")) {
            auto *other = static_cast<TBoardHighlight *>(child);
            if (!SameGroup(other))
                others << other;
        }
    for (const QPointer<TBoardHighlight> &other : others)
        if (other && other->d->FPopup && other->d->FPopup->isVisible() && !other->d->FPinned)
            other->d->FPopup->close();
}

void TBoardHighlight::PopupClosed(TObject *, TCloseAction &)
{
    SetMenuChecked(false);
    if (d->FPopup)
        d->FPopup->SetCloseOnLeave(false);
    ClearEntered();
    ForEachInGroup([](TBoardHighlight *member) { member->ClearEntered(); });
}

void TBoardHighlight::PinPopup()
{
    if (d->FPopup) {
        d->FPinned = true;
        SetMenuChecked(true);
    }
    ForEachInGroup([](TBoardHighlight *member) { member->PinAndFocus(); });
}

void TBoardHighlight::PinAndFocus()
{
    if (!d->FPopup)
        return;
    d->FPinned = true;
    SetMenuChecked(true);
    // Activating the window gives the focus back to the control that had it.
    if (d->FPopup->isVisible()) {
        d->FPopup->raise();
        // Where the window system keeps activation to itself, asking only
        // earns a warning.
        if (!Screen::WindowSystemDecides())
            d->FPopup->activateWindow();
    }
}

void TBoardHighlight::DoneClick(TObject *)
{
    if (d->FPopup)
        d->FPopup->close();
}
