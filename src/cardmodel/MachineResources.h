// What the running machine already uses: I/O port ranges (/proc/ioports) and
// the legacy interrupt lines 0 to 15 (/proc/interrupts). Anything unreadable or
// not understood simply yields fewer entries; nothing here fails or throws.
#pragma once

#include "cardmodel/TextSource.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Reads beyond this are refused for the small files read whole.
inline constexpr qsizetype MaxProcFileBytes = 1024 * 1024;
// The tables are read line by line whatever their length (a server's interrupt
// table passes a megabyte); what is kept is capped instead. A line holds one
// count per processor: this allows some twenty thousand.
inline constexpr qsizetype MaxProcLineBytes = 256 * 1024;
inline constexpr size_t MaxKeptIoPorts = 4096;
inline constexpr size_t MaxKeptIrqs = 256;

struct IoPortUse
{
    std::uint64_t First = 0;
    std::uint64_t Last = 0;
    int Depth = 0; // nesting level; a range lies inside the last shallower one
    QString Name;

    bool operator==(const IoPortUse &) const = default;
};

struct IrqUse
{
    int Line = 0;    // 0 to 15
    QString Devices; // as the kernel lists them, e.g. "ehci_hcd:usb1, snd_hda_intel"

    bool operator==(const IrqUse &) const = default;
};

// Every "first-last : name" line. Ranges shown as 0000-0000 (what an ordinary
// user is shown in place of the real ones) are dropped.
std::vector<IoPortUse> ParseIoPorts(QByteArrayView text);
// One line of the table, without its newline.
std::optional<IoPortUse> ParseIoPortLine(QByteArrayView line);

// Rows of the legacy PIC and the I/O APIC that carry a line 0 to 15; MSI and the
// per-CPU counters are not legacy lines and are skipped.
std::vector<IrqUse> ParseInterrupts(QByteArrayView text);
std::optional<IrqUse> ParseInterruptLine(QByteArrayView line);

struct MachineResources
{
    std::vector<IoPortUse> IoPorts;
    std::vector<IrqUse> Irqs;

    static MachineResources Read(const TextSource &source);
};
