#include "setupctrls/BoardHighlight.h"
#include "setupctrls/BoardHighlight_p.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Menus.h"
#include "platform/Screen.h"
#include "platform/SysUtils.h"
#include "setupctrls/Accessibility.h"
#include "setupctrls/BoardImage.h"
#include "setupctrls/CircleKeyboard_p.h"
#include "setupctrls/PopupForm.h"
#include "setupctrls/RadioPanel.h"

#include <QApplication>
#include <QDebug>

namespace {

QString CircleWords(const TBoardHighlight *circle)
{
    return circle->objectName().isEmpty() ? QStringLiteral("(unnamed)") : circle->objectName();
}

// A refused panel would leave the popup without its content; the program's
// author hears of it on the debug output, the user sees nothing.
void RefusedPanelWarning(const TBoardHighlight *circle, const TRadioPanel *panel,
                         const QString &reason)
{
    qWarning().noquote() << QStringLiteral(
                                "TBoardHighlight %1 (title \"%2\"): panel %3 refused: %4.")
                                .arg(CircleWords(circle), circle->Title(),
                                     panel->objectName().isEmpty() ? QStringLiteral("(unnamed)")
                                                                   : panel->objectName(),
                                     reason);
}

} // namespace

TBoardHighlight::TBoardHighlight(QWidget *parent)
    : TGraphicControl(parent), d(std::make_unique<TBoardHighlightPrivate>())
{
    SetupAccessibility::Install();
    CircleKeyboard::EnableKeyboardReach(this);
    resize(65, 65);
    d->FIdleImage = NewBitmap(0, 0);
    d->FFullImage = NewBitmap(0, 0);
    d->FLitImage = NewBitmap(0, 0);
    SetHighlightType(htSettings);
}

TBoardHighlight::~TBoardHighlight()
{
    // The popup goes first, so that its last deactivation never reaches a
    // half-destroyed circle.
    if (d->FPopup) {
        d->FPopup->DetachHighlight();
        delete d->FPopup;
        d->FPopup = nullptr;
    }
}

void TBoardHighlight::SetHighlightType(THighlightType value)
{
    if (d->FHighlightType == value)
        return;
    d->FHighlightType = value;
    switch (value) {
    case htOptions:
        d->FRingColor = clBlue;
        d->FIdleIntensity = 0.25f;
        d->FLitIntensity = 0.5f;
        d->FFullIntensity = 1.0f;
        break;
    case htSettings:
        d->FRingColor = clYellow;
        d->FIdleIntensity = 0.5f;
        d->FLitIntensity = 0.75f;
        d->FFullIntensity = 1.0f;
        break;
    case htCalibration:
        d->FRingColor = clRed;
        d->FIdleIntensity = 0.5f;
        d->FLitIntensity = 0.75f;
        d->FFullIntensity = 1.0f;
        break;
    }
    if (d->FImagesBuilt)
        d->FImagesStale = true;
    update();
}

TRadioPanel *TBoardHighlight::RadioPanel() const
{
    return d->FRadioPanel;
}

void TBoardHighlight::LinkRadioPanel(TRadioPanel *panel)
{
    d->FRadioPanel = panel;
}

TMainMenu *TBoardHighlight::MainMenu() const
{
    return d->FMainMenu;
}

void TBoardHighlight::SetTitle(const QString &value)
{
    if (d->FTitle == value)
        return;
    d->FTitle = value;
    d->FPopupCaption = StripAmpersands(value);
    d->FTitleIdent = MakeIdentifier(value);
    setAccessibleName(d->FPopupCaption);
}

void TBoardHighlight::SetRadioPanel(TRadioPanel *value)
{
    d->FPendingPanel.clear();
    if (d->FRadioPanel == value)
        return;
    if (!value) {
        d->FRadioPanel = nullptr;
        return;
    }
    QWidget *parent = parentWidget();
    if (!parent) {
        RefusedPanelWarning(this, value,
                            QStringLiteral("the circle has no parent yet; give it its board "
                                           "image first"));
        return;
    }
    for (QObject *child : parent->children()) {
        if (child == this || !IsExactly(child, "TBoardHighlight"))
            continue;
        auto *other = static_cast<TBoardHighlight *>(child);
        if (other->d->FRadioPanel != value)
            continue;
        if (other->d->FTitle != d->FTitle || other->d->FHighlightType != d->FHighlightType) {
            if (IsDesigning(parent))
                //: Form designer: %1 is an option panel's name, %2 a circle's name.
                MessageDlg(tr("%1 has already been assigned to %2.")
                               .arg(value->objectName(), other->objectName()),
                           mtError, mbOK);
            else
                RefusedPanelWarning(
                    this, value,
                    QStringLiteral("circle %1 (title \"%2\") already uses it, and circles "
                                   "share a panel only with the same title and type; set "
                                   "the title before the panel")
                        .arg(CircleWords(other), other->d->FTitle));
            return;
        }
    }
    d->FRadioPanel = value;
    if (!IsDesigning(this) || IsLoading(this))
        return;
    for (QObject *child : parent->children()) {
        if (child == this || !IsExactly(child, "TBoardHighlight"))
            continue;
        auto *other = static_cast<TBoardHighlight *>(child);
        if (other->d->FTitle != d->FTitle || other->d->FHighlightType != d->FHighlightType ||
            other->d->FRadioPanel == value)
            continue;
        //: Form designer: %1 and %2 are circles' names; RadioPanel is a property's
        //: name and stays as it is.
        const QString question =
            tr("%1's RadioPanel property changed. Synchronize linked component %2?")
                .arg(objectName(), other->objectName());
        if (MessageDlg(question, mtConfirmation, mbYes | mbNo) == mrYes)
            other->LinkRadioPanel(value);
    }
}

bool TBoardHighlight::ParentIsBoardImage() const
{
    return IsExactly(parentWidget(), "TBoardImage");
}

bool TBoardHighlight::SameGroup(const TBoardHighlight *other) const
{
    return other->d->FTitle == d->FTitle && other->d->FHighlightType == d->FHighlightType;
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
    if (d->FEntered)
        return;
    d->FEntered = true;
    update();
    if (message.WParam == 0)
        CloseOtherGroupsHoverPopups();
    if (d->FCreatePopup)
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
    if (!d->FEntered)
        return;
    // Without the cursor's place, whether the mouse went into the popup is unknown.
    if (d->FPopup && !d->FPinned && !Screen::WindowSystemDecides()) {
        if (CursorInside(d->FPopup)) {
            d->FPopup->SetCloseOnLeave(true);
            PinPopup();
        } else if (MenuOrListOpenFrom(d->FPopup)) {
            // A list dropped down from the keyboard takes the pointer (the
            // circle hears a leave as it opens) and may reach past the popup.
            // Closing the popup under it would also leave Qt holding the list,
            // hidden, as its open popup, with all input going to it.
            PinPopup();
        } else {
            d->FPopup->close();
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
    d->FEntered = false;
    update();
}

void TBoardHighlight::SetPopupActive(bool Value, bool Relay)
{
    d->FPopupActive = Value;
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

bool TBoardHighlight::CreatePopup() const
{
    return d->FCreatePopup;
}

void TBoardHighlight::SetCreatePopup(bool value)
{
    d->FCreatePopup = value;
}

THighlightType TBoardHighlight::HighlightType() const
{
    return d->FHighlightType;
}

QString TBoardHighlight::Title() const
{
    return d->FTitle;
}

TColor TBoardHighlight::RingColor() const
{
    return d->FRingColor;
}

bool TBoardHighlight::ImagesBuilt() const
{
    return d->FImagesBuilt;
}

bool TBoardHighlight::Entered() const
{
    return d->FEntered;
}

bool TBoardHighlight::PopupActive() const
{
    return d->FPopupActive;
}

bool TBoardHighlight::Pinned() const
{
    return d->FPinned;
}

TPopupForm *TBoardHighlight::Popup() const
{
    return d->FPopup;
}

QString TBoardHighlight::PopupCaption() const
{
    return d->FPopupCaption;
}

QString TBoardHighlight::TitleIdent() const
{
    return d->FTitleIdent;
}

const QImage &TBoardHighlight::FullLook() const
{
    return Drawn(d->FFullImage, d->FDue, true);
}

const QImage &TBoardHighlight::LitLook() const
{
    return Drawn(d->FLitImage, d->FDue, false);
}
