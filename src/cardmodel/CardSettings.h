// Everything a person needs to set the card and tell Linux about it, as plain
// values: filled from the main window (SettingsFromForm.cpp), then put into
// words here, so that the sheet and the summary say the same thing.
#pragma once

#include "cardmodel/IrqRules.h"
#include "cardmodel/SerialPortLines.h"
#include "setupctrls/CoreTypes.h"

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

// The card this program sets up; the main window's supporter carries the same name.
inline constexpr char TheCardName[] = "TX-7Q";

// The protocol header: five three-pin jumpers, all set alike.
constexpr int ProtocolJumperCount = 5;

struct CardSettings
{
    QString CardName = QString::fromLatin1(TheCardName);
    QDateTime When;

    // One set of option jumpers per port, both set alike from one panel.
    TJumperState Protocol = jsRight; // all ProtocolJumperCount protocol jumpers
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

// Adds what the machine says (from source): the Linux lines and the notes.
void AddMachineFacts(CardSettings &settings, const TextSource &source);

QString ProtocolText(TJumperState state);
// The option lists' items in the order the form's lists show them, the one
// place their words are spelled. A two-way list names the fitted cap first.
QStringList ProtocolItems(); // jsRight, jsLeft, then "Install jumpers"
QStringList AutoRtsItems();
QStringList EchoItems();
QStringList BiasItems();
QStringList TermItems();
QString RangeText(std::uint32_t base); // "200-207"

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

// The conflict notes that apply, each named by what it is about; where none
// applies, the one sentence that says so.
QStringList NoteLines(const CardSettings &settings);
// The Linux lines with the sentences that go with them.
QStringList LinuxLines(const CardSettings &settings);
