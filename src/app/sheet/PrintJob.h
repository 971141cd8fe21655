#pragma once
// A print job as the program hands it to its print module: the module owns
// Qt's printer and print dialog, so that the program starts without loading
// Qt's print support, and loads it the first time the user prints.

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>

class QDialog;
class QPagedPaintDevice;
class QWidget;

struct PrintJob
{
    QWidget *parent = nullptr;
    QPageSize pageSize;
    QString documentName;
    QString dialogTitle;
    // Runs the print dialog modally; returns QDialog::Accepted or Rejected.
    std::function<int(QDialog &)> execDialog;
    // Paints the document on the printer the dialog set up; false on failure.
    std::function<bool(QPagedPaintDevice &)> paint;
    // Saves the document as a PDF file when the user prints to one, so that it
    // goes through the program's safe save; false when it cannot be written.
    std::function<bool(const QString &path, const QPageLayout &layout)> saveToFile;
};

enum class PrintOutcome { Cancelled, Printed, PaintFailed, Unavailable, FileNotWritten };

// Shows the print dialog and prints, through the print module. Unavailable,
// with why, when the module cannot be loaded.
PrintOutcome RunPrintJob(const PrintJob &job, QString *why = nullptr);

// Where the module is looked for: beside the program, then where an install
// puts it relative to the program, then any directory added here (tests add
// the build tree's).
QStringList PrintModuleDirectories();
void AddPrintModuleDirectory(const QString &directory);

// The entry point the module exports, versioned with this header.
#define SETUP_PRINT_ENTRY "tx7q_print_v2"
using PrintEntry = int (*)(const PrintJob &job);
