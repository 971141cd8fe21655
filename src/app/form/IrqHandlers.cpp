// The interrupt row's widgets: the jumpers and the two lists show a TIrqRow and
// hand every user step to the row's rule.
#include "cardmodel/CardSettings.h"
#include "cardmodel/ConflictNotes.h"
#include "cardmodel/IrqRules.h"
#include "app/form/template.h"

namespace {

// From the left the row reads 15, 14, 12, 11, 10, then 2 to 7 after the port labels.
int IRQJumperLeft(int t)
{
    return t <= 6 ? 106 + 17 * t : 206 - 17 * t;
}

TIrqRow ReadRow(const TMainForm &form)
{
    TIrqRow row;
    for (int k = 1; k <= IrqJumperCount; ++k)
        row.States[k] = form.IRQJumpers[k] ? form.IRQJumpers[k]->JumperState() : jsOpen;
    row.ListA = form.IRQBoxA->ItemIndex();
    row.ListB = form.IRQBoxB->ItemIndex();
    return row;
}

// Writes what changed; writes from code raise no events.
void ShowRow(TMainForm &form, const TIrqRow &row)
{
    for (int k = 1; k <= IrqJumperCount; ++k)
        if (TThreeJumper *jumper = form.IRQJumpers[k])
            jumper->SetJumperState(row.States[k]);
    if (form.IRQBoxA->ItemIndex() != row.ListA)
        form.IRQBoxA->SetItemIndex(row.ListA);
    if (form.IRQBoxB->ItemIndex() != row.ListB)
        form.IRQBoxB->SetItemIndex(row.ListB);
}

} // namespace

void TMainForm::IRQPanelEnter(TObject *)
{
    if (FIRQSetUp)
        return;
    FIRQSetUp = true;
    for (int t = 1; t < int(IRQJumpers.size()); ++t) {
        auto *jumper = new TThreeJumper(IRQPanel);
        IRQJumpers[t] = jumper;
        jumper->SetTag(t);
        // Orientation before size: the vertical size must not be swapped back.
        jumper->SetOrientation(otRight);
        jumper->setGeometry(IRQJumperLeft(t), 60, 18, 43);
        jumper->show();
        jumper->SetJumperState(jsOpen);
        jumper->OnClick = [this](TObject *sender) { IRQJumperClick(sender); };
        // The header printed on the card, then the line: "J10 IRQ5".
        const QString line = IRQBoxA->itemText(t);
        jumper->setAccessibleName(IrqHeaderName(IrqFromListItem(line).value_or(0)) + u' ' + line);
        jumper->setAccessibleDescription(
            QStringLiteral("pins 1-2 give the line to COM-B, pins 2-3 to COM-A"));
    }
    IRQBoxA->SetItemIndex(0);
    IRQBoxB->SetItemIndex(0);
}

void TMainForm::IRQJumperClick(TObject *Sender)
{
    const auto *clicked = qobject_cast<const TGraphicControl *>(Sender);
    const int t = clicked ? clicked->Tag() : 0;
    if (t < 1 || t >= int(IRQJumpers.size()) || !IRQJumpers[t])
        return;
    TIrqRow row = ReadRow(*this);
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
    if (!FIRQSetUp)
        return;
    int i = box->ItemIndex();
    if (i < 0) {
        // Typed text: an item's name (any case) chooses that item; anything else
        // gives way to the port's current line, so the list never names a line
        // the row does not show.
        i = box->findText(box->Text().trimmed(), Qt::MatchFixedString);
        if (i < 0) {
            box->SetItemIndex(IrqPortLine(ReadRow(*this), state));
            return;
        }
        box->SetItemIndex(i);
    }
    TIrqRow row = ReadRow(*this);
    IrqListChosen(row, state, i);
    ShowRow(*this, row);
}
