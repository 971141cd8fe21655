// Which ttyS devices the ports become, and the setserial and serial.conf lines.
#include "ProcFixtures.h"
#include "cardmodel/SerialPortLines.h"

#include <gtest/gtest.h>

#include <ostream>

// Checks how two serial ports get their ttyS numbers and how these become setserial and
// serial.conf lines. TtyFromDriver reads the kernel's driver table and TtyFromDeviceNames a list
// of device names; ChooseTty tries them in that order and otherwise assumes a fixed pair.
// MakeLinuxPortLines turns the choice, an address and two interrupts into text and notes. PrintTo
// makes a failed TtyChoice comparison readable in gtest's output.
void PrintTo(const TtyChoice &c, std::ostream *os)
{
    *os << "ttyS" << c.PortA << "/ttyS" << c.PortB << " how " << c.How << " offered " << c.Offered;
}

namespace {

QStringList TtyNames(int count)
{
    QStringList names;
    for (int n = 0; n < count; ++n)
        names << QStringLiteral("ttyS%1").arg(n);
    return names;
}

// Builds a driver table with the used rows first and the free ones after them. DriverRows(1, 31)
// has row 0 in use and rows 1 to 31 free.
QByteArray DriverRows(int used, int unknown)
{
    QByteArray text = "serinfo:1.0 driver revision:\n";
    for (int n = 0; n < used + unknown; ++n)
        text += QByteArray::number(n) + (n < used ? ": uart:16550A port:000003F8 irq:4 tx:0 rx:0\n"
                                                  : ": uart:unknown port:00000000 irq:0\n");
    return text;
}

TEST(TtyFromDriver, TakesTheFirstTwoFreeThenNumbersPastTheList)
{
    // The last member is the number of rows in the table, used or free.
    EXPECT_EQ(TtyFromDriver(ProcFixture("serial_driver_4ports")),
              (TtyChoice{2, 3, TtyChoice::Driver, 4}));
    EXPECT_EQ(TtyFromDriver(DriverRows(1, 31)), (TtyChoice{1, 2, TtyChoice::Driver, 32}));
    // Only row 3 is free, so the second port gets 4, the first number past the list.
    EXPECT_EQ(TtyFromDriver(DriverRows(3, 1)), (TtyChoice{3, 4, TtyChoice::Driver, 4}));
    EXPECT_EQ(TtyFromDriver(DriverRows(4, 0)), (TtyChoice{4, 5, TtyChoice::Driver, 4}));
    // A VM whose kernel offers a single device, and uses it.
    EXPECT_EQ(TtyFromDriver(ProcFixture("microvm_serial_driver")),
              (TtyChoice{1, 2, TtyChoice::Driver, 1}));
    // A free device between used ones is taken first.
    EXPECT_EQ(TtyFromDriver("0: uart:16550A\n1: uart:unknown\n2: uart:16550A\n3: uart:unknown\n"),
              (TtyChoice{1, 3, TtyChoice::Driver, 4}));
}

TEST(TtyFromDriver, TrustsNoCutRowAndNoGarbage)
{
    // The last row lost its end: it might have said 16550A.
    EXPECT_EQ(
        TtyFromDriver("0: uart:16550A port:000003F8 irq:4\n1: uart:unknown port:0\n2: uart:unkn"),
        (TtyChoice{1, 2, TtyChoice::Driver, 2}));
    // An empty result, not a made-up pair, lets ChooseTty go on to the next source.
    EXPECT_EQ(TtyFromDriver(ProcFixture("empty")), std::nullopt);
    EXPECT_EQ(TtyFromDriver(ProcFixture("garbage")), std::nullopt);
    EXPECT_EQ(TtyFromDriver("serinfo:1.0 driver revision:\n"), std::nullopt);
}

// Names in /dev don't tell how many devices the kernel offers, so the count stays -1.
TEST(TtyFromDeviceNames, PrefersNumbersPastTheComPorts)
{
    EXPECT_EQ(TtyFromDeviceNames(TtyNames(32)), (TtyChoice{4, 5, TtyChoice::DeviceList, -1}));
    // Only the four COM places: COM3 and COM4 are the seldom fitted ones.
    EXPECT_EQ(TtyFromDeviceNames(TtyNames(4)), (TtyChoice{2, 3, TtyChoice::DeviceList, -1}));
    // Only ttyS4 lies past the COM ports; ttyS3 completes the pair, and the lower number goes to
    // port A.
    EXPECT_EQ(TtyFromDeviceNames(TtyNames(5)), (TtyChoice{3, 4, TtyChoice::DeviceList, -1}));
    // COM1 is never offered; numbers past the last device make up the pair.
    EXPECT_EQ(TtyFromDeviceNames(TtyNames(1)), (TtyChoice{1, 2, TtyChoice::DeviceList, -1}));
    // The order is numeric: as text, ttyS12 would come before ttyS9.
    EXPECT_EQ(TtyFromDeviceNames({"ttyS12", "ttyS9", "ttyS0"}),
              (TtyChoice{9, 12, TtyChoice::DeviceList, -1}));
    EXPECT_EQ(TtyFromDeviceNames({}), std::nullopt);
    // A name needs a number after ttyS and nothing behind it; six digits are too many.
    EXPECT_EQ(TtyFromDeviceNames({"ttyS", "ttySx", "ttyS1a", "ttyS123456", "ttyUSB0"}),
              std::nullopt);
    // A file name may end in a newline; it is still not the device.
    EXPECT_EQ(TtyFromDeviceNames({"ttyS0", "ttyS7\n"}),
              (TtyChoice{1, 2, TtyChoice::DeviceList, -1}));
}

// One source gains better evidence step by step, and each addition must override the weaker
// answer.
TEST(ChooseTty, KernelListThenDeviceFilesThenAssumed)
{
    MemoryTextSource source;
    EXPECT_EQ(ChooseTty(source), (TtyChoice{4, 5, TtyChoice::Assumed, -1}));

    source.SetDirEntries("/dev", TtyNames(4) << "ttyUSB0"
                                             << "tty1");
    EXPECT_EQ(ChooseTty(source), (TtyChoice{2, 3, TtyChoice::DeviceList, -1}));

    source.SetFile("/proc/tty/driver/serial", ProcFixture("garbage"));
    // A driver file that exists but holds no usable rows must not block the device list.
    EXPECT_EQ(ChooseTty(source).How, TtyChoice::DeviceList);

    // Row 0 is in use, so the driver gives 1 and 2 where the four device files gave 2 and 3.
    source.SetFile("/proc/tty/driver/serial", DriverRows(1, 3));
    EXPECT_EQ(ChooseTty(source), (TtyChoice{1, 2, TtyChoice::Driver, 4}));
}

TEST(PortLines, PortAIsCompleteAndPortBLeavesItsAddressBlank)
{
    // The address and the first interrupt belong to port A, the last argument to port B. Addresses
    // are printed in hexadecimal, interrupts in decimal.
    const LinuxPortLines lines = MakeLinuxPortLines({4, 5, TtyChoice::Driver, 32}, 0x200, 5, 3);
    EXPECT_EQ(lines.A.Setserial, "setserial /dev/ttyS4 port 0x200 irq 5 uart 16550A");
    EXPECT_EQ(lines.A.SerialConf, "/dev/ttyS4 port 0x200 irq 5 uart 16550A");
    EXPECT_EQ(lines.B.Setserial, "setserial /dev/ttyS5 port 0x___ irq 3 uart 16550A");
    EXPECT_EQ(lines.B.SerialConf, "/dev/ttyS5 port 0x___ irq 3 uart 16550A");
    EXPECT_TRUE(lines.PortBNote.contains("___"));
    EXPECT_TRUE(lines.TtyNote.isEmpty());
}

TEST(PortLines, NoneIsPolledAndAddressesAreUpperCaseHex)
{
    // No interrupt is written as irq 0, which the Linux serial driver takes as polling.
    const LinuxPortLines lines =
        MakeLinuxPortLines({2, 3, TtyChoice::Driver, 4}, 0x3E8, std::nullopt, 15);
    EXPECT_EQ(lines.A.Setserial, "setserial /dev/ttyS2 port 0x3E8 irq 0 uart 16550A");
    EXPECT_EQ(lines.B.SerialConf, "/dev/ttyS3 port 0x___ irq 15 uart 16550A");
}

TEST(PortLines, SayHowSureTheDeviceNumbersAre)
{
    // The pair ends at ttyS2. Numbering starts at 0, so the kernel needs three devices, although
    // it offers one.
    EXPECT_EQ(MakeLinuxPortLines({1, 2, TtyChoice::Driver, 1}, 0x200, 5, 3).TtyNote,
              "The kernel stops at ttyS0; boot it with 8250.nr_uarts=3 to get ttyS2.");
    EXPECT_TRUE(MakeLinuxPortLines({2, 3, TtyChoice::DeviceList, -1}, 0x200, 5, 3)
                    .TtyNote.contains("setserial -g /dev/ttyS*"));
    // A default-constructed choice must count as assumed, not as something found on the machine.
    EXPECT_TRUE(MakeLinuxPortLines({}, 0x200, 5, 3).TtyNote.contains("assumed"));
}

} // namespace
