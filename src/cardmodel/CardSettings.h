// Everything a person needs to set the card and tell Linux about it, as plain
// values: filled from the main window (SettingsFromForm.cpp), then put into
// words here, so that the sheet and the summary say the same thing.
#pragma once

#include "cardmodel/SerialPortLines.h"
#include "setupctrls/SetupTypes.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class TextSource;

struct DipSwitchLever
{
    int Bit = 0;     // the address line it sets (the "A" label)
    bool On = false; // the lever sits at the ON end
};

struct CardSettings
{
    QString CardName = QStringLiteral("TX-7Q");
    QDateTime When;

    // One set of option jumpers per port, both set alike from one panel.
    TJumperState Protocol = jsRight; // all five protocol jumpers
    bool AutoFitted = true;
    bool RtsFitted = false;
    bool EchoFitted = true;
    bool BiasFitted = true; // both BIAS jumpers
    bool TermFitted = true;
    std::optional<int> IrqA; // nullopt: None
    std::optional<int> IrqB;

    std::uint32_t BaseAddress = 0x200;
    std::vector<DipSwitchLever> Switches; // from the first switch to the last

    LinuxPortLines Linux;
    QString BaseNote;
    QString IrqANote;
    QString IrqBNote;
};

// The interrupt lines of the shared row, from jumper index 1 to 11.
inline constexpr int IrqRowLines[] = {2, 3, 4, 5, 6, 7, 10, 11, 12, 14, 15};
// The row is two headers on the card: J9 holds 10 to 15, J10 holds 2 to 7.
QString IrqHeaderName(int line);

// Adds what the machine says (from source): the Linux lines and the notes.
void AddMachineFacts(CardSettings &settings, const TextSource &source);

QString ProtocolText(TJumperState state);
QString RangeText(std::uint32_t base);   // "200-207"
QString IrqText(std::optional<int> irq); // "IRQ5", "None"

struct SettingsRow
{
    QString Option;
    QString PortA;
    QString PortB;
};
std::vector<SettingsRow> SettingsRows(const CardSettings &settings);

// One drawn header of the card and its caps in words, e.g. "J10, port A: cap on IRQ5".
struct HeaderWords
{
    QString Title; // "Protocol (J1, J2)"
    QStringList Lines;
};
HeaderWords ProtocolWords(const CardSettings &settings);
HeaderWords EchoRtsWords(const CardSettings &settings);
HeaderWords TermWords(const CardSettings &settings);
HeaderWords BiasWords(const CardSettings &settings);
HeaderWords IrqWords(const CardSettings &settings);
HeaderWords SwitchWords(const CardSettings &settings);

// The conflict notes that apply, each named by what it is about.
QStringList NoteLines(const CardSettings &settings);
// The Linux lines with the sentences that go with them.
QStringList LinuxLines(const CardSettings &settings);

// The whole sheet as plain text.
QString SettingsSummaryText(const CardSettings &settings);
