// The settings in words from a plain value, with no window behind them: the
// summary is what the sheet says, so every line here is also on the page.
#include "cardmodel/CardSettings.h"
#include "cardmodel/SheetContent.h"
#include "cardmodel/TextSource.h"

#include <gtest/gtest.h>

namespace {

// RS-232, Auto RTS off, echo off, no bias, termination on; IRQ5 and IRQ10;
// the address 2F8 as the switch shows it.
CardSettings Chosen()
{
    CardSettings s;
    s.When = QDateTime(QDate(2024, 3, 9), QTime(14, 5));
    s.Protocol = jsLeft;
    s.AutoFitted = false;
    s.RtsFitted = true;
    s.EchoFitted = false;
    s.BiasFitted = false;
    s.TermFitted = true;
    s.IrqA = 5;
    s.IrqB = 10;
    s.BaseAddress = 0x2F8;
    for (int i = 0; i < 7; ++i)
        s.Switches.push_back({9 - i, i == 5 || i == 6});
    return s;
}

TEST(CardSettingsSummary, PlainValueInWordsWithTheMachinesFacts)
{
    CardSettings s = Chosen();
    MemoryTextSource machine;
    machine.SetFile("/proc/ioports", "02f8-02ff : serial\n");
    machine.SetFile("/proc/interrupts", "           CPU0\n  5:  12  IO-APIC   5-edge  parport0\n");
    machine.SetDirEntries("/dev", {"ttyS0", "ttyS1"});
    AddMachineFacts(s, machine);

    const QStringList expected = {
        "TX-7Q settings, 2024-03-09 14:05",
        "",
        "Option        Port A         Port B",
        "Protocol      RS-232         RS-232",
        "Auto RTS      Auto OFF       Auto OFF",
        "Echo          Echo off       Echo off",
        "Bias          No BIAS        No BIAS",
        "Termination   Terminate on   Terminate on",
        "IRQ           IRQ5           IRQ10",
        "Base address  2F8 (2F8-2FF)  not set by this program",
        "",
        "Jumpers and switch:",
        "  J1, port A: all 5 caps on the 232 pair",
        "  J2, port B: all 5 caps on the 232 pair",
        "  J5, port A: ECHO open, RTS cap on, AUTO open",
        "  J6, port B: ECHO open, RTS cap on, AUTO open",
        "  J3, port A: TERM cap on",
        "  J4, port B: TERM cap on",
        "  J7, port A: both BIAS open",
        "  J8, port B: both BIAS open",
        "  J10, port A: cap on IRQ5 (lower pair)",
        "  J9, port B: cap on IRQ10 (upper pair)",
        "  SW1: 1 off, 2 off, 3 off, 4 off, 5 off, 6 on, 7 on",
        "  address 2F8, range 2F8-2FF",
        "",
        "Linux:",
        "  Now (as root):",
        "    setserial /dev/ttyS2 port 0x2F8 irq 5 uart 16550A",
        "    setserial /dev/ttyS3 port 0x___ irq 10 uart 16550A",
        "  Across reboots on Debian, in /etc/serial.conf:",
        "    /dev/ttyS2 port 0x2F8 irq 5 uart 16550A",
        "    /dev/ttyS3 port 0x___ irq 10 uart 16550A",
        "  This program sets one address, port A's; write port B's address in place of ___.",
        "  ttyS numbers guessed from /dev; as root, setserial -g /dev/ttyS* shows which are free.",
        "",
        "Notes:",
        "  Base address: 2F8-2FF is in use on this machine by serial",
        "  Port A: IRQ5 is in use on this machine by parport0",
        "",
    };
    EXPECT_EQ(SettingsSummaryText(s).split(u'\n'), expected);
}

// With nothing to note, the summary and the sheet say so in the same sentence.
TEST(CardSettingsSummary, NothingToNoteIsSaidOnce)
{
    CardSettings s = Chosen();
    EXPECT_EQ(NoteLines(s),
              QStringList{"none: nothing known uses this address or these interrupts"});
    const QString text = SettingsSummaryText(s);
    EXPECT_TRUE(
        text.endsWith("Notes:\n  none: nothing known uses this address or these interrupts\n"))
        << text.toStdString();

    s.IrqBNote = QStringLiteral("IRQ10 is the classic example line");
    EXPECT_EQ(NoteLines(s), QStringList{"Port B: IRQ10 is the classic example line"});
}

// A port without a line has no cap on either header.
TEST(CardSettingsSummary, PortWithoutALineHasNoCap)
{
    CardSettings s = Chosen();
    s.IrqB.reset();
    const HeaderWords irq = IrqWords(s);
    EXPECT_EQ(irq.Lines, (QStringList{"J10, port A: cap on IRQ5 (lower pair)",
                                      "J9 and J10, port B: no cap (IRQ None)"}));
    EXPECT_EQ(SettingsRows(s).at(5).PortB, "None");
}

} // namespace
