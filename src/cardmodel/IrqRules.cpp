/*
 * Keeps the caps and the two port lists of an interrupt row in step, whichever of them the user
 * changes. A list choice is turned into a cap and then goes through the same clean-up as a moved
 * cap, so one place applies the exclusion rule. All state is in the caller's TIrqRow. Item k of a
 * list and jumper k of the row mean the same line.
 */
#include "cardmodel/IrqRules.h"

#include <QCoreApplication>

namespace {

// The card model's words, for Qt's translation tools; Qt Core is enough.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(IrqRules)
};

int &ListOf(TIrqRow &row, TJumperState port)
{
    return port == IrqPortA ? row.ListA : row.ListB;
}

TJumperState OtherPort(TJumperState port)
{
    return port == IrqPortA ? IrqPortB : IrqPortA;
}

} // namespace

QString IrqHeaderName(int line)
{
    return line >= 10 ? QStringLiteral("J9") : QStringLiteral("J10");
}

QString IrqText(std::optional<int> irq)
{
    //: An interrupt line in a list; most languages keep it as it is.
    return irq ? Words::tr("IRQ%1").arg(*irq)
               //: No interrupt line chosen for a port.
               : Words::tr("None");
}

QStringList IrqListItems()
{
    QStringList items{IrqText(std::nullopt)};
    for (const int line : IrqRowLines)
        items << IrqText(line);
    return items;
}

std::optional<int> IrqLineOfItem(int item)
{
    if (item < 1 || item > IrqJumperCount)
        return std::nullopt;
    return IrqRowLines[item - 1];
}

TIrqRow IrqRowShowing(std::optional<int> irqA, std::optional<int> irqB)
{
    TIrqRow row;
    for (int k = 1; k <= IrqJumperCount; ++k) {
        // k is at least 1 here, so line holds a value and an absent irqA or irqB matches no
        // jumper. Given equal lines, port A gets the cap and ListB stays 0.
        const std::optional<int> line = IrqLineOfItem(k);
        row.States[k] = line == irqA ? IrqPortA : line == irqB ? IrqPortB : jsOpen;
        if (row.States[k] != jsOpen)
            ListOf(row, row.States[k]) = k;
    }
    return row;
}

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
    // Example: port A holds item 4 (IRQ5) and jumper 4 is moved to port B. ListB becomes 4, port
    // B's former cap is opened, and no cap of port A remains, so ListA drops to 0.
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
    // The state must be set first: IrqJumperChanged reads the port from it.
    row.States[item] = port;
    IrqJumperChanged(row, item);
}
