// The print module: Qt's printer and print dialog, loaded by the program the
// first time the user prints.
#include "app/sheet/PrintJob.h"

#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT int tx7q_print_v1(const PrintJob &job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(job.pageSize);
    printer.setDocName(job.documentName);
    QPrintDialog dialog(&printer, job.parent);
    dialog.setWindowTitle(job.dialogTitle);
    if (job.execDialog(dialog) != QDialog::Accepted)
        return int(PrintOutcome::Cancelled);
    return int(job.paint(printer) ? PrintOutcome::Printed : PrintOutcome::PaintFailed);
}
