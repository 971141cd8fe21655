// The interrupt row shared by both ports: a cap on the lower pair gives the line
// to port A, on the upper pair to port B. After every handler each port holds at
// most one line, each line serves at most one port, and each list names its
// port's line (or "None").
#include "template.h"

namespace {

// From the left the row reads 15, 14, 12, 11, 10, then 2 to 7 after the port labels.
int IRQJumperLeft(int t)
{
    return t <= 6 ? 106 + 17 * t : 206 - 17 * t;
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
        jumper->setAccessibleName(IRQBoxA->itemText(t));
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
    const TJumperState s = IRQJumpers[t]->JumperState();

    if (s == jsOpen) {
        // The freed line may have been a port's only one.
        for (const auto &[box, state] : {std::pair{IRQBoxA, jsRight}, std::pair{IRQBoxB, jsLeft}}) {
            bool shown = false;
            for (int k = 1; k < int(IRQJumpers.size()); ++k)
                shown = shown || IRQJumpers[k]->JumperState() == state;
            if (!shown)
                box->SetItemIndex(0);
        }
        return;
    }

    TComboBox *portList = s == jsRight ? IRQBoxA : IRQBoxB;
    TComboBox *otherList = s == jsRight ? IRQBoxB : IRQBoxA;
    const TJumperState otherState = s == jsRight ? jsLeft : jsRight;
    portList->SetItemIndex(t);
    bool otherConnected = false;
    for (int k = 1; k < int(IRQJumpers.size()); ++k) {
        if (k == t)
            continue;
        if (IRQJumpers[k]->JumperState() == s)
            IRQJumpers[k]->SetJumperState(jsOpen);
        else if (IRQJumpers[k]->JumperState() == otherState)
            otherConnected = true;
    }
    if (!otherConnected)
        otherList->SetItemIndex(0);
}

void TMainForm::IRQBoxAChange(TObject *)
{
    IRQBoxChange(IRQBoxA, jsRight);
}

void TMainForm::IRQBoxBChange(TObject *)
{
    IRQBoxChange(IRQBoxB, jsLeft);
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
            int current = 0;
            for (int k = 1; k < int(IRQJumpers.size()); ++k)
                if (IRQJumpers[k]->JumperState() == state)
                    current = k;
            box->SetItemIndex(current);
            return;
        }
        box->SetItemIndex(i);
    }
    if (i == 0) {
        for (int k = 1; k < int(IRQJumpers.size()); ++k)
            if (IRQJumpers[k]->JumperState() == state)
                IRQJumpers[k]->SetJumperState(jsOpen);
        return;
    }
    IRQJumpers[i]->SetJumperState(state);
    IRQJumperClick(IRQJumpers[i]);
}
