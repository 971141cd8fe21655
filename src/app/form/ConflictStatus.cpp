// The popups' status bar carries one short note about the address or the
// interrupt just chosen. The notes are chained after the option handlers, so
// the handlers stay as they are and a note can never stop a choice.
#include "app/form/template.h"
#include "cardmodel/ConflictNotes.h"
#include "cardmodel/IrqRules.h"
#include "cardmodel/MachineResources.h"
#include "setupctrls/PopupForm.h"

namespace {

// The panel's popup, once it has taken the panel in; nothing before that.
// The control whose choice raised the note carries it for a screen reader,
// which speaks it where the user is.
void SetPopupStatusText(QWidget *panel, const QString &text, QWidget *cause)
{
    if (auto *popup = qobject_cast<TPopupForm *>(panel->window()))
        popup->ShowNote(text, cause);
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
