#pragma once
// The interrupt row's rule, apart from its widgets. The row's jumpers 1 to 11
// serve the lines of list items 1 to 11; a cap on the lower pair (jsRight) gives
// the line to port A, on the upper pair (jsLeft) to port B. After every step each
// port holds at most one line, each line serves at most one port, and each list
// names its port's line (0: "None").

#include "setupctrls/CoreTypes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

constexpr int IrqJumperCount = 11;
// The cap that gives a line to port A, and to port B.
constexpr TJumperState IrqPortA = jsRight;
constexpr TJumperState IrqPortB = jsLeft;
// Where a port's cap sits has two wordings of the one place. The sheet shows
// the row upright, as printed on the card, and says which pair: "lower" for
// port A, "upper" for port B. A screen reader meets each jumper alone, turned
// on its side, and names pins as every drawn jumper does, from the left of the
// upright header: "pins 2-3" for port A, "pins 1-2" for port B. Each wording
// is a whole sentence in the catalogue, so that a language orders it freely.

// The interrupt lines of the row, from jumper (and list item) 1 to 11.
inline constexpr int IrqRowLines[IrqJumperCount] = {2, 3, 4, 5, 6, 7, 10, 11, 12, 14, 15};
// The row is two headers on the card: J9 holds 10 to 15, J10 holds 2 to 7.
QString IrqHeaderName(int line);
// "IRQ5", "None".
QString IrqText(std::optional<int> irq);
// What each port's list offers: "None", then the row's lines in jumper order.
QStringList IrqListItems();
// The line of list item (or jumper) 1 to 11; nullopt for None and anything else.
std::optional<int> IrqLineOfItem(int item);

struct TIrqRow
{
    // Indexed 1 to 11 like the jumpers' Tags; index 0 is unused.
    std::array<TJumperState, IrqJumperCount + 1> States{};
    int ListA = 0;
    int ListB = 0;

    bool operator==(const TIrqRow &) const = default;
};

// The row that shows these lines: each port's cap and list.
TIrqRow IrqRowShowing(std::optional<int> irqA, std::optional<int> irqB);

// The item that port's list should show: the line its cap sits on, or 0.
int IrqPortLine(const TIrqRow &row, TJumperState port);
// Jumper t has just been given its state by the user.
void IrqJumperChanged(TIrqRow &row, int t);
// port's list has just chosen item (0 to 11).
void IrqListChosen(TIrqRow &row, TJumperState port, int item);
