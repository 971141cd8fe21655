// What the command line does without a window, for scripts: the settings sheet
// as a PDF and the summary as text, for the first settings or a file's.
#pragma once

#include <QString>

#include <cstdio>

// Exit codes beside 0 (done), 1 (no display) and 2 (usage).
inline constexpr int ExitSettingsRefused = 3; // the settings file could not be opened
inline constexpr int ExitNotWritten = 4;      // the sheet could not be written

// Each reports an error on err, named after program, and returns the exit code.
// The summary needs only a core application, the sheet a widget application
// (its headers are drawn by the library's controls).
int PrintSettingsSummary(const QString &program, const QString &settingsFile, std::FILE *out,
                         std::FILE *err);
int WriteSettingsSheet(const QString &program, const QString &pdfPath, const QString &settingsFile,
                       std::FILE *err);
