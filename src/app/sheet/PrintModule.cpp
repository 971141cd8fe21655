// The print module: Qt's printer and print dialog, loaded by the program the
// first time the user prints.
#include "app/sheet/PrintJob.h"

#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT int tx7q_print_v2(const PrintJob &job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(job.pageSize);
    printer.setDocName(job.documentName);
    QPrintDialog dialog(&printer, job.parent);
    dialog.setWindowTitle(job.dialogTitle);
    if (job.execDialog(dialog) != QDialog::Accepted)
        return int(PrintOutcome::Cancelled);
    // Qt's printer would write over the file as it goes: a full disk would cut
    // the earlier file short and be reported as printed.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
        job.saveToFile)
        return int(job.saveToFile(printer.outputFileName(), printer.pageLayout())
                       ? PrintOutcome::Printed
                       : PrintOutcome::FileNotWritten);
    return int(job.paint(printer) ? PrintOutcome::Printed : PrintOutcome::PaintFailed);
}
