// The popups' status bar carries one short note about the address or the
// interrupt just chosen. The notes are chained after the option handlers, so
// the handlers stay as they are and a note can never stop a choice.
#include "app/form/template.h"
#include "cardmodel/ConflictNotes.h"
#include "cardmodel/IrqRules.h"
#include "cardmodel/MachineResources.h"
#include "setupctrls/Accessibility.h"
#include "setupctrls/PopupForm.h"

#include <QLabel>
#include <QStatusBar>

namespace {

// The panel's popup, once it has taken the panel in; nothing before that.
// The control whose choice raised the note carries it for a screen reader,
// which speaks it where the user is; no other control keeps an older one.
void SetPopupStatusText(QWidget *panel, const QString &text, QWidget *cause)
{
    auto *popup = qobject_cast<TPopupForm *>(panel->window());
    if (!popup || !popup->PopupStatus)
        return;
    if (auto *slot = popup->PopupStatus->findChild<QLabel *>()) {
        const bool appears = !text.isEmpty() && slot->text() != text;
        popup->SetStatusNote(text);
        // Said once as it appears, not again while it stays. A drawn control
        // that holds the focus says its new note with its new state.
        const bool saidByCause = cause->inherits("TGraphicControl") && cause->hasFocus();
        if (appears && !saidByCause)
            SetupAccessibility::Announce(slot);
    }
    for (QWidget *control : panel->findChildren<QWidget *>())
        if (control != cause)
            SetupAccessibility::SetNote(control, QString());
    SetupAccessibility::SetNote(cause, text);
}

void RunAfter(TNotifyEvent &event, std::function<void(TObject *)> after)
{
    event = [before = event, after = std::move(after)](TObject *sender) {
        Fire(before, sender);
        after(sender);
    };
}

} // namespace

void TMainForm::HookConflictNotes()
{
    RunAfter(IRQBoxA->OnChange, [this](TObject *) { ShowIrqNote(IRQBoxA); });
    RunAfter(IRQBoxB->OnChange, [this](TObject *) { ShowIrqNote(IRQBoxB); });
    // The jumper row is built at the panel's first entry.
    RunAfter(IRQPanel->OnEnter, [this, hooked = std::make_shared<bool>(false)](TObject *) {
        if (*hooked || !IRQJumpers[1])
            return;
        *hooked = true;
        for (int t = 1; t <= IrqJumperCount; ++t)
            RunAfter(IRQJumpers[t]->OnClick, [this, jumper = IRQJumpers[t]](TObject *) {
                const TJumperState state = jumper->JumperState();
                // A note raised through a list's rule belongs to the header
                // the user clicked.
                if (state == IrqPortA) {
                    ShowIrqNote(IRQBoxA, jumper);
                } else if (state == IrqPortB) {
                    ShowIrqNote(IRQBoxB, jumper);
                } else {
                    SetPopupStatusText(IRQPanel, QString(), jumper);
                }
            });
    });
    RunAfter(BaseEdit->OnChange, [this](TObject *) { ShowBaseAddressNote(); });
}

void TMainForm::ShowIrqNote(TComboBox *box, QWidget *cause)
{
    SetPopupStatusText(
        IRQPanel, IrqNote(IrqLineOfItem(box->ItemIndex()), MachineResources::Read(*FSystemSource)),
        cause ? cause : box);
}

void TMainForm::ShowBaseAddressNote()
{
    SetPopupStatusText(BasePanel,
                       BaseAddressNote(std::uint32_t(BaseBA->BaseAddress()),
                                       MachineResources::Read(*FSystemSource)),
                       BaseEdit);
}
