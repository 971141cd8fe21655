#pragma once
// Where the interrupt row's jumpers stand on the form's interrupt panel, which
// the settings sheet draws again: places of the form, not rules of the card.

#include <QSize>

// Jumper t's left edge in the interrupt panel, in pixels. From the left the row
// reads 15, 14, 12, 11, 10, then 2 to 7 after the port labels, as on the card.
constexpr int IrqJumperLeft(int t)
{
    return t <= 6 ? 106 + 17 * t : 206 - 17 * t;
}
// A row jumper as it stands, turned on its side (otRight).
constexpr QSize IrqJumperSize(18, 43);
