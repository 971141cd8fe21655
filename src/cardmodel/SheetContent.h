// What the settings sheet says and shows, built once from one settings value:
// the printed page and the text summary only lay it out.
#pragma once

#include "cardmodel/CardSettings.h"
#include "cardmodel/IrqRules.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The states the drawn headers show.
struct SheetPictures
{
    TJumperState Protocol = jsRight; // all five protocol jumpers
    bool Echo = true;                // ECHO, RTS, AUTO from the top, as on the card
    bool Rts = false;
    bool Auto = true;
    bool Term = true;
    bool Bias = true; // both BIAS jumpers
    TIrqRow Irq;
    std::uint32_t BaseAddress = 0x200;
};

struct SheetContent
{
    QString Title;   // "TX-7Q Settings Sheet"
    QString Heading; // the summary's first line: "TX-7Q settings, 2026-12-14 09:30"
    QString When;    // "2026-12-14 09:30"
    QString Intro;   // how to read the drawings

    QString OptionsTitle;
    SettingsRow Columns; // "Option", "Port A", "Port B"
    std::vector<SettingsRow> Rows;

    QString HeadersTitle;
    HeaderWords Protocol, EchoRts, Term, Bias, Irq, Switch;
    SheetPictures Pictures;

    QString LinuxTitle;
    QStringList Linux; // commands indented by two blanks, sentences not
    QString NotesTitle;
    QStringList Notes;
};

SheetContent MakeSheetContent(const CardSettings &settings);

// The whole sheet as plain text.
QString SettingsSummaryText(const SheetContent &content);
QString SettingsSummaryText(const CardSettings &settings);
