// The popups' status bar carries one short note about the address or the
// interrupt just chosen. The notes are chained after the option handlers, so
// the handlers stay as they are and a note can never stop a choice.
#include "cardmodel/CardSettings.h"
#include "cardmodel/ConflictNotes.h"
#include "cardmodel/MachineResources.h"
#include "app/form/template.h"

#include <QLabel>
#include <QStatusBar>

namespace {

// The panel's popup, once it has taken the panel in; nothing before that.
void SetPopupStatusText(QWidget *panel, const QString &text)
{
    QWidget *popup = panel->window();
    if (!IsExactly(popup, "TPopupForm"))
        return;
    auto *status = popup->findChild<QStatusBar *>(QStringLiteral("PopupStatus"));
    if (!status)
        return;
    if (auto *slot = status->findChild<QLabel *>()) {
        slot->setText(text);
        slot->setToolTip(text);
    }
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
        for (int t = 1; t <= 11; ++t)
            RunAfter(IRQJumpers[t]->OnClick, [this, jumper = IRQJumpers[t]](TObject *) {
                switch (jumper->JumperState()) {
                case jsRight:
                    ShowIrqNote(IRQBoxA);
                    break;
                case jsLeft:
                    ShowIrqNote(IRQBoxB);
                    break;
                case jsOpen:
                    SetPopupStatusText(IRQPanel, QString());
                    break;
                }
            });
    });
    RunAfter(BaseEdit->OnChange, [this](TObject *) { ShowBaseAddressNote(); });
}

void TMainForm::ShowIrqNote(TComboBox *box)
{
    const int index = box->ItemIndex();
    std::optional<int> irq;
    if (index >= 1 && index <= 11)
        irq = IrqRowLines[index - 1];
    SetPopupStatusText(IRQPanel, IrqNote(irq, MachineResources::Read(*FSystemSource)));
}

void TMainForm::ShowBaseAddressNote()
{
    SetPopupStatusText(BasePanel, BaseAddressNote(std::uint32_t(BaseBA->BaseAddress()),
                                                  MachineResources::Read(*FSystemSource)));
}
