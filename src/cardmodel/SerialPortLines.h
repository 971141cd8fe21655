// The lines that tell the Linux kernel where the card's two ports are: one for
// setserial now, one for /etc/serial.conf (read by Debian's setserial package
// at boot) to keep it.
#pragma once

#include "cardmodel/TextSource.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// Which /dev/ttyS<n> each port should become.
struct TtyChoice
{
    enum Basis {
        Driver,     // the kernel's own list of its serial devices
        DeviceList, // only the device files in /dev were readable
        Assumed,    // nothing readable
    };
    int PortA = 4;
    int PortB = 5;
    Basis How = Assumed;
    // From the kernel's list: how many devices it offers; a choice at or past
    // this needs a larger 8250.nr_uarts. -1 when unknown.
    int Offered = -1;

    bool operator==(const TtyChoice &) const = default;
};

// The kernel's list (/proc/tty/driver/serial, readable by root only): devices
// shown as "uart:unknown" are free; the first two free ones are taken, then
// numbers past the list. Nothing when the text lists no device.
std::optional<TtyChoice> TtyFromDriver(QByteArrayView text);

// The device files alone cannot tell which ports are in use. The kernel puts
// the four classic COM ports on ttyS0 to ttyS3, so numbers from ttyS4 are
// preferred; where fewer than two exist, the highest of ttyS0 to ttyS3 (the
// COM3/COM4 places, seldom fitted) make up the pair. Nothing when no ttyS exists.
std::optional<TtyChoice> TtyFromDeviceNames(const QStringList &names);

// The kernel's list where readable, else /dev/ttyS*, else ttyS4 and ttyS5.
TtyChoice ChooseTty(const TextSource &source);

struct PortLines
{
    QString Setserial;  // "setserial /dev/ttyS4 port 0x200 irq 5 uart 16550A"
    QString SerialConf; // "/dev/ttyS4 port 0x200 irq 5 uart 16550A"
};

// No address gives the blank "port 0x___" to fill in; no IRQ gives "irq 0",
// which the kernel takes as polled.
PortLines MakePortLines(int tty, std::optional<std::uint32_t> address, std::optional<int> irq);

struct LinuxPortLines
{
    PortLines A;
    PortLines B;
    QString PortBNote; // why port B's address is blank
    QString TtyNote;   // how sure the ttyS numbers are; empty when the kernel said
};

LinuxPortLines MakeLinuxPortLines(const TtyChoice &tty, std::uint32_t baseAddress,
                                  std::optional<int> irqA, std::optional<int> irqB);
