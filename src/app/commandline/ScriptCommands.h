// What the command line does without a window, for scripts: the settings sheet
// as a PDF and the summary as text, for the first settings or a file's.
#pragma once

#include <QString>

#include <cstdio>

// Each reports an error on err, named after program, and returns the exit code
// (ExitCodes.h). The summary needs only a core application, the sheet a widget
// application (its headers are drawn by the library's controls). A pdfPath of
// "-" is standard output.
int PrintSettingsSummary(const QString &program, const QString &settingsFile, std::FILE *out,
                         std::FILE *err);
int WriteSettingsSheet(const QString &program, const QString &pdfPath, const QString &settingsFile,
                       std::FILE *err);
