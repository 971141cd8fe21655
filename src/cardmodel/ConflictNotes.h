// One short note about what else may answer at a chosen I/O range or interrupt
// line. Notes are advice shown beside a choice; they never refuse one.
//
// Priority: what this machine reports in use comes first, since it is the
// machine the card goes into; the classic PC assignments are the fallback,
// because on a machine that hides or lacks a device its usual place may still
// be taken by one added later. Within each source the most specific entry wins
// (the deepest nested I/O range, then the lowest address). "PCI Bus" entries
// are address windows, not devices, and never make a note.
#pragma once

#include "cardmodel/MachineResources.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct ClassicIoRange
{
    std::uint32_t First;
    std::uint32_t Last;
    const char *Note; // "%1 is the classic game port range", for the range's text
};

struct ClassicIrq
{
    int Line;
    const char *Note; // "%1 is the classic floppy line", for the line's name
};

const std::vector<ClassicIoRange> &ClassicIoMap();
const std::vector<ClassicIrq> &ClassicIrqMap();

// The card's registers span base to base + 7.
inline constexpr std::uint32_t CardIoSpan = 8;

// I/O addresses as the notes and the sheet write them: "2F8", "2F8-2FF".
QString HexText(std::uint64_t value);
QString IoRangeText(std::uint64_t first, std::uint64_t last);

// "200-207 is the classic game port range", "2F8-2FF is in use on this machine
// by serial", or empty.
QString BaseAddressNote(std::uint32_t base, const MachineResources &machine);

// "IRQ4 is in use on this machine by ttyS0", "IRQ6 is the classic floppy line",
// or empty; always empty for None (nullopt), which uses no line. IRQ2 also
// meets what this machine has on IRQ9, where an AT delivers it.
QString IrqNote(std::optional<int> irq, const MachineResources &machine);
