// The interrupt row's widgets: the jumpers and the two lists show a TIrqRow and
// hand every user step to the row's rule.
#include "app/form/template.h"

#include "app/form/IrqRowPlaces.h"
#include "cardmodel/IrqRules.h"

namespace {

// Writes what changed; writes from code raise no events.
void ShowRow(TMainForm &form, const TIrqRow &row)
{
    for (int k = 1; k <= IrqJumperCount; ++k)
        form.IRQJumpers[k]->SetJumperState(row.States[k]);
    if (form.IRQBoxA->ItemIndex() != row.ListA)
        form.IRQBoxA->SetItemIndex(row.ListA);
    if (form.IRQBoxB->ItemIndex() != row.ListB)
        form.IRQBoxB->SetItemIndex(row.ListB);
}

} // namespace

TIrqRow TMainForm::CurrentIrqRow() const
{
    Need(lpIrqRow);
    TIrqRow row;
    for (int k = 1; k <= IrqJumperCount; ++k)
        row.States[k] = IRQJumpers[k]->JumperState();
    row.ListA = IRQBoxA->ItemIndex();
    row.ListB = IRQBoxB->ItemIndex();
    return row;
}

void TMainForm::IRQPanelEnter(TObject *)
{
    Need(lpIrqRow);
}

void TMainForm::BuildIrqRow()
{
    for (int t = 1; t < int(IRQJumpers.size()); ++t) {
        auto *jumper = new TThreeJumper(IRQPanel);
        IRQJumpers[t] = jumper;
        jumper->SetTag(t);
        // Orientation before size: the vertical size must not be swapped back.
        jumper->SetOrientation(otRight);
        jumper->setGeometry(QRect(Placed(IRQPanel, {IrqJumperLeft(t), 60}), IrqJumperSize));
        jumper->show();
        jumper->SetJumperState(jsOpen);
        jumper->OnClick = [this](TObject *sender) { IRQJumperClick(sender); };
        // The header printed on the card, then the line: "J10 IRQ5".
        const int line = IrqRowLines[t - 1];
        jumper->setAccessibleName(IrqHeaderName(line) + u' ' + IrqText(line));
        jumper->setAccessibleDescription(tr("pins 1-2 give the line to COM-B, pins 2-3 to COM-A"));
    }
    IRQBoxA->SetItemIndex(0);
    IRQBoxB->SetItemIndex(0);
}

void TMainForm::IRQJumperClick(TObject *Sender)
{
    const auto *clicked = qobject_cast<const TGraphicControl *>(Sender);
    const int t = clicked ? clicked->Tag() : 0;
    if (t < 1 || t >= int(IRQJumpers.size()))
        return;
    TIrqRow row = CurrentIrqRow();
    IrqJumperChanged(row, t);
    ShowRow(*this, row);
}

void TMainForm::IRQBoxAChange(TObject *)
{
    IRQBoxChange(IRQBoxA, IrqPortA);
}

void TMainForm::IRQBoxBChange(TObject *)
{
    IRQBoxChange(IRQBoxB, IrqPortB);
}

void TMainForm::IRQBoxChange(TComboBox *box, TJumperState state)
{
    int i = box->ItemIndex();
    if (i < 0) {
        // Typed text: an item's name (any case) chooses that item; anything else
        // gives way to the port's current line, so the list never names a line
        // the row does not show.
        i = box->findText(box->Text().trimmed(), Qt::MatchFixedString);
        if (i < 0) {
            box->SetItemIndex(IrqPortLine(CurrentIrqRow(), state));
            return;
        }
        box->SetItemIndex(i);
    }
    TIrqRow row = CurrentIrqRow();
    IrqListChosen(row, state, i);
    ShowRow(*this, row);
}
