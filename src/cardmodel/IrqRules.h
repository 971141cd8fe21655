#pragma once
// The interrupt row's rule, apart from its widgets. The row's jumpers 1 to 11
// serve the lines of list items 1 to 11; a cap on the lower pair (jsRight) gives
// the line to port A, on the upper pair (jsLeft) to port B. After every step each
// port holds at most one line, each line serves at most one port, and each list
// names its port's line (0: "None").

#include "setupctrls/SetupTypes.h"

#include <array>

constexpr int IrqJumperCount = 11;
// The cap that gives a line to port A, and to port B.
constexpr TJumperState IrqPortA = jsRight;
constexpr TJumperState IrqPortB = jsLeft;

struct TIrqRow
{
    // Indexed 1 to 11 like the jumpers' Tags; index 0 is unused.
    std::array<TJumperState, IrqJumperCount + 1> States{};
    int ListA = 0;
    int ListB = 0;

    bool operator==(const TIrqRow &) const = default;
};

// The item that port's list should show: the line its cap sits on, or 0.
int IrqPortLine(const TIrqRow &row, TJumperState port);
// Jumper t has just been given its state by the user.
void IrqJumperChanged(TIrqRow &row, int t);
// port's list has just chosen item (0 to 11).
void IrqListChosen(TIrqRow &row, TJumperState port, int item);
