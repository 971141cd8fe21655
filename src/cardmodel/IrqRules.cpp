#include "cardmodel/IrqRules.h"

namespace {

int &ListOf(TIrqRow &row, TJumperState port)
{
    return port == IrqPortA ? row.ListA : row.ListB;
}

TJumperState OtherPort(TJumperState port)
{
    return port == IrqPortA ? IrqPortB : IrqPortA;
}

} // namespace

int IrqPortLine(const TIrqRow &row, TJumperState port)
{
    int line = 0;
    for (int k = 1; k <= IrqJumperCount; ++k)
        if (row.States[k] == port)
            line = k;
    return line;
}

void IrqJumperChanged(TIrqRow &row, int t)
{
    if (t < 1 || t > IrqJumperCount)
        return;
    const TJumperState s = row.States[t];
    if (s == jsOpen) {
        // The freed line may have been a port's only one.
        for (const TJumperState port : {IrqPortA, IrqPortB})
            if (IrqPortLine(row, port) == 0)
                ListOf(row, port) = 0;
        return;
    }
    ListOf(row, s) = t;
    bool otherConnected = false;
    for (int k = 1; k <= IrqJumperCount; ++k) {
        if (k == t)
            continue;
        if (row.States[k] == s)
            row.States[k] = jsOpen;
        else if (row.States[k] == OtherPort(s))
            otherConnected = true;
    }
    if (!otherConnected)
        ListOf(row, OtherPort(s)) = 0;
}

void IrqListChosen(TIrqRow &row, TJumperState port, int item)
{
    if (item < 0 || item > IrqJumperCount)
        return;
    ListOf(row, port) = item;
    if (item == 0) {
        for (int k = 1; k <= IrqJumperCount; ++k)
            if (row.States[k] == port)
                row.States[k] = jsOpen;
        return;
    }
    row.States[item] = port;
    IrqJumperChanged(row, item);
}
