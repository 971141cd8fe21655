// The popups' status bar carries one short note about the address or the
// interrupt just chosen. The notes are chained after the option handlers, so
// the handlers stay as they are and a note can never stop a choice.
#include "app/form/template.h"
#include "cardmodel/ConflictNotes.h"
#include "cardmodel/IrqRules.h"
#include "cardmodel/MachineResources.h"
#include "setupctrls/PopupForm.h"

namespace {

// The panel's popup, once it has taken the panel in; nothing before that, and
// then no note is worked out (opening a settings file runs the lists' handlers).
TPopupForm *PopupOf(QWidget *panel)
{
    return qobject_cast<TPopupForm *>(panel->window());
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
    RunAfter(BaseEdit->OnChange, [this](TObject *) { ShowBaseAddressNote(); });
}

// The jumper row is built after the lists, by whoever needs it first: hooked
// as it is made.
void TMainForm::HookIrqRowNotes()
{
    for (int t = 1; t <= IrqJumperCount; ++t)
        RunAfter(IRQJumpers[t]->OnClick, [this, jumper = IRQJumpers[t]](TObject *) {
            const TJumperState state = jumper->JumperState();
            // A note raised through a list's rule belongs to the header
            // the user clicked.
            if (state == IrqPortA) {
                ShowIrqNote(IRQBoxA, jumper);
            } else if (state == IrqPortB) {
                ShowIrqNote(IRQBoxB, jumper);
            } else if (auto *popup = PopupOf(IRQPanel)) {
                popup->ShowNote(QString(), jumper);
            }
        });
}

// The control whose choice raised the note carries it for a screen reader,
// which speaks it where the user is.
void TMainForm::ShowIrqNote(TComboBox *box, QWidget *cause)
{
    if (TPopupForm *popup = PopupOf(IRQPanel))
        popup->ShowNote(
            IrqNote(IrqLineOfItem(box->ItemIndex()), MachineResources::Read(*FSystemSource)),
            cause ? cause : box);
}

void TMainForm::ShowBaseAddressNote()
{
    if (TPopupForm *popup = PopupOf(BasePanel))
        popup->ShowNote(BaseAddressNote(std::uint32_t(BaseBA->BaseAddress()),
                                        MachineResources::Read(*FSystemSource)),
                        BaseEdit);
}
