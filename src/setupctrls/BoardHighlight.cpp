#include "setupctrls/BoardHighlight.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Menus.h"
#include "platform/Screen.h"
#include "platform/SysUtils.h"
#include "setupctrls/Accessibility.h"
#include "setupctrls/BoardImage.h"
#include "setupctrls/CircleKeyboard.h"
#include "setupctrls/PopupForm.h"
#include "setupctrls/RadioPanel.h"

#include <QApplication>

TBoardHighlight::TBoardHighlight(QWidget *parent) : TGraphicControl(parent)
{
    SetupAccessibility::Install();
    CircleKeyboard::EnableKeyboardReach(this);
    resize(65, 65);
    FIdleImage = NewBitmap(0, 0);
    FFullImage = NewBitmap(0, 0);
    FLitImage = NewBitmap(0, 0);
    SetHighlightType(htSettings);
}

TBoardHighlight::~TBoardHighlight()
{
    // The popup goes first, so that its last deactivation never reaches a
    // half-destroyed circle.
    if (FPopup) {
        FPopup->DetachHighlight();
        delete FPopup;
        FPopup = nullptr;
    }
}

void TBoardHighlight::SetHighlightType(THighlightType value)
{
    if (FHighlightType == value)
        return;
    FHighlightType = value;
    switch (value) {
    case htOptions:
        FRingColor = clBlue;
        FIdleIntensity = 0.25f;
        FLitIntensity = 0.5f;
        FFullIntensity = 1.0f;
        break;
    case htSettings:
        FRingColor = clYellow;
        FIdleIntensity = 0.5f;
        FLitIntensity = 0.75f;
        FFullIntensity = 1.0f;
        break;
    case htCalibration:
        FRingColor = clRed;
        FIdleIntensity = 0.5f;
        FLitIntensity = 0.75f;
        FFullIntensity = 1.0f;
        break;
    }
    if (FImagesBuilt)
        FImagesStale = true;
    update();
}

TRadioPanel *TBoardHighlight::RadioPanel() const
{
    return FRadioPanel;
}

void TBoardHighlight::LinkRadioPanel(TRadioPanel *panel)
{
    FRadioPanel = panel;
}

TMainMenu *TBoardHighlight::MainMenu() const
{
    return FMainMenu;
}

void TBoardHighlight::SetTitle(const QString &value)
{
    if (FTitle == value)
        return;
    FTitle = value;
    FPopupCaption = StripAmpersands(value);
    FTitleIdent = MakeIdentifier(value);
    setAccessibleName(FPopupCaption);
}

void TBoardHighlight::SetRadioPanel(TRadioPanel *value)
{
    if (FRadioPanel == value)
        return;
    if (!value) {
        FRadioPanel = nullptr;
        return;
    }
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    for (QObject *child : parent->children()) {
        if (child == this || !IsExactly(child, "TBoardHighlight"))
            continue;
        auto *other = static_cast<TBoardHighlight *>(child);
        if (other->FRadioPanel != value)
            continue;
        if (other->FTitle != FTitle || other->FHighlightType != FHighlightType) {
            if (IsDesigning(parent) && Application)
                Application->MessageDlg(value->objectName() +
                                            QStringLiteral(" has already been assigned to ") +
                                            other->objectName() + QStringLiteral("."),
                                        mtError, mbOK);
            return;
        }
    }
    FRadioPanel = value;
    if (!IsDesigning(this) || IsLoading(this))
        return;
    for (QObject *child : parent->children()) {
        if (child == this || !IsExactly(child, "TBoardHighlight"))
            continue;
        auto *other = static_cast<TBoardHighlight *>(child);
        if (other->FTitle != FTitle || other->FHighlightType != FHighlightType ||
            other->FRadioPanel == value)
            continue;
        const QString question =
            objectName() +
            QStringLiteral("'s RadioPanel property changed. Synchronize linked component ") +
            other->objectName() + QStringLiteral("?");
        if (Application && Application->MessageDlg(question, mtConfirmation, mbYes | mbNo) == mrYes)
            other->LinkRadioPanel(value);
    }
}

bool TBoardHighlight::ParentIsBoardImage() const
{
    return IsExactly(parentWidget(), "TBoardImage");
}

bool TBoardHighlight::SameGroup(const TBoardHighlight *other) const
{
    return other->FTitle == FTitle && other->FHighlightType == FHighlightType;
}

QList<QPointer<TBoardHighlight>> TBoardHighlight::Group() const
{
    QList<QPointer<TBoardHighlight>> group;
    const QWidget *parent = parentWidget();
    if (!parent)
        return group;
    for (QObject *child : parent->children()) {
        if (!IsExactly(child, "TBoardHighlight"))
            continue;
        auto *member = static_cast<TBoardHighlight *>(child);
        if (SameGroup(member))
            group << member;
    }
    return group;
}

void TBoardHighlight::Dispatch(TMessage &message)
{
    if (message.Msg == CM_MOUSEENTER)
        CMMouseEnter(message);
    else if (message.Msg == CM_MOUSELEAVE)
        CMMouseLeave(message);
    else
        TGraphicControl::Dispatch(message);
}

void TBoardHighlight::CMMouseEnter(TMessage &message)
{
    if (FEntered)
        return;
    FEntered = true;
    update();
    if (message.WParam == 0)
        CloseOtherGroupsHoverPopups();
    if (FCreatePopup)
        ShowPopup();
    if (message.WParam == 1)
        return;
    RelayToGroup(CM_MOUSEENTER);
}

namespace {

// A drop-down list or a context menu opened from the window is showing: the
// user is at work in the window, wherever the pointer went.
bool MenuOrListOpenFrom(const QWidget *window)
{
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows)
        if (w->windowType() == Qt::Popup && w->isVisible() && w->parentWidget() &&
            w->parentWidget()->window() == window)
            return true;
    return false;
}

} // namespace

void TBoardHighlight::CMMouseLeave(TMessage &message)
{
    if (!FEntered)
        return;
    // Without the cursor's place, whether the mouse went into the popup is unknown.
    if (FPopup && !FPinned && !Screen::WindowSystemDecides()) {
        if (CursorInside(FPopup)) {
            FPopup->SetCloseOnLeave(true);
            PinPopup();
        } else if (MenuOrListOpenFrom(FPopup)) {
            // A list dropped down from the keyboard takes the pointer (the
            // circle hears a leave as it opens) and may reach past the popup.
            // Closing the popup under it would also leave Qt holding the list,
            // hidden, as its open popup, with all input going to it.
            PinPopup();
        } else {
            FPopup->close();
        }
    }
    if (message.WParam == 1)
        return;
    RelayToGroup(CM_MOUSELEAVE);
}

// Passes a mouse notification on to the group, the circle itself included,
// marked with parameter 1 so that nobody relays it again.
void TBoardHighlight::RelayToGroup(unsigned msg)
{
    ForEachInGroup([msg](TBoardHighlight *member) { SendMessage(member, msg, 1, 0); });
}

void TBoardHighlight::Click()
{
    TGraphicControl::Click();
    PinPopup();
}

void TBoardHighlight::ClearEntered()
{
    FEntered = false;
    update();
}

void TBoardHighlight::SetPopupActive(bool Value, bool Relay)
{
    FPopupActive = Value;
    raise();
    update();
    if (!Relay)
        return;
    // Each member moves to the front as it is handled; walking a snapshot in the
    // former order leaves this circle and then the others, in that order, in front.
    ForEachInGroup([this, Value](TBoardHighlight *member) {
        if (member != this)
            member->SetPopupActive(Value, false);
    });
}
