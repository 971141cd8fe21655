// File menu commands that take the settings away: a PDF sheet, a printed
// sheet, the same as text on the clipboard.
#include "app/form/template.h"
#include "app/sheet/PrintJob.h"
#include "app/sheet/SettingsSheet.h"
#include "cardmodel/CardSettings.h"
#include "cardmodel/OutsideText.h"
#include "cardmodel/SheetContent.h"
#include "platform/Application.h"
#include "platform/Menus.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStandardPaths>

// Puts a separator and three commands into the File menu and carries the commands out. Each
// handler reads the options through CurrentSettings() when it is chosen, so the sheet shows the
// jumpers as they stand then, and hands them to the PDF writer, the print job or the clipboard.
// File1 must already exist when the menu items are made, which is why the constructor runs
// CreateComponents() first.
void TMainForm::CreateSheetCommands()
{
    const auto item = [this](const char *name, const QString &caption,
                             void (TMainForm::*method)(TObject *)) {
        TNotifyEvent onClick;
        // The separator passes a null method and keeps an empty handler; wrapping the null would
        // make a click call through it.
        if (method)
            onClick = [this, method](TObject *sender) { (this->*method)(sender); };
        return MakeMenuItem(this, name, caption, std::move(onClick));
    };
    N1 = item("N1", QStringLiteral("-"), nullptr);
    SaveSettingsSheet1 = item("SaveSettingsSheet1", tr("Save Settings &Sheet..."),
                              &TMainForm::SaveSettingsSheet1Click);
    PrintSettingsSheet1 = item("PrintSettingsSheet1", tr("&Print Settings Sheet..."),
                               &TMainForm::PrintSettingsSheet1Click);
    CopySettingsSummary1 = item("CopySettingsSummary1", tr("&Copy Settings Summary"),
                                &TMainForm::CopySettingsSummary1Click);
    // Above Exit, wherever Exit stands.
    int at = 0;
    // If Exit2 is not in the menu, the loop stops at Count() and the items go at the end.
    while (at < File1->Count() && File1->Items(at) != Exit2)
        ++at;
    // Stepping the index keeps the listed order: with Exit at 2, the four go in at 2, 3, 4 and 5.
    for (TMenuItem *added : {N1, SaveSettingsSheet1, PrintSettingsSheet1, CopySettingsSummary1})
        File1->Insert(at++, added);
}

namespace {

// The same box for a saved sheet and one printed to a file.
void NotWritten(const QString &path)
{
    Application->MessageBox(TMainForm::tr("The settings sheet could not be written to %1.")
                                .arg(ShownOutsideText(QDir::toNativeSeparators(path))),
                            TMainForm::tr("Setup"), MB_OK | MB_ICONERROR);
}

} // namespace

void TMainForm::SaveSettingsSheet1Click(TObject *)
{
    // The dialog and the failure box both run through Application.
    if (!Application)
        return;
    QFileDialog dialog(this, tr("Save Settings Sheet"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(tr("PDF documents (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog.setDirectory(folder.isEmpty() ? QDir::homePath() : folder);
    dialog.selectFile(SheetFileName(CurrentSettings()));
    if (Application->ExecDialog(dialog) != QDialog::Accepted)
        return;
    // value(0) yields an empty string for an empty list, where indexing would be out of range.
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return;
    if (!WriteSettingsSheetPdf(path, CurrentSettings()))
        NotWritten(path);
}

void TMainForm::PrintSettingsSheet1Click(TObject *)
{
    if (!Application)
        return;
    // One snapshot serves the title, the painted pages and a saved PDF, so they agree. The
    // callbacks hold it by reference, so it must outlive RunPrintJob().
    const CardSettings settings = CurrentSettings();
    PrintJob job;
    job.parent = this;
    job.pageSize = DefaultSheetPageSize();
    job.documentName = SheetTitle(settings);
    job.dialogTitle = tr("Print Settings Sheet");
    job.execDialog = [](QDialog &dialog) { return Application->ExecDialog(dialog); };
    job.paint = [&settings](QPagedPaintDevice &printer) {
        return PaintSettingsSheet(printer, settings);
    };
    // Declared outside the callback so that the path is still known when FileNotWritten is
    // reported below.
    QString file;
    job.saveToFile = [&](const QString &path, const QPageLayout &layout) {
        file = path;
        return WriteSettingsSheetPdf(path, MakeSheetContent(settings), layout);
    };
    // RunPrintJob() fills this only when it returns Unavailable.
    QString why;
    switch (RunPrintJob(job, &why)) {
    case PrintOutcome::Cancelled:
    case PrintOutcome::Printed:
        break;
    case PrintOutcome::PaintFailed:
        Application->MessageBox(tr("The settings sheet could not be printed."), tr("Setup"),
                                MB_OK | MB_ICONERROR);
        break;
    case PrintOutcome::FileNotWritten:
        NotWritten(file);
        break;
    case PrintOutcome::Unavailable:
        Application->MessageBox(tr("Printing is not available: %1.").arg(why), tr("Setup"),
                                MB_OK | MB_ICONERROR);
        break;
    }
}

void TMainForm::CopySettingsSummary1Click(TObject *)
{
    // Needs no Application check, as it opens no dialog or box.
    QGuiApplication::clipboard()->setText(SettingsSummaryText(CurrentSettings()));
}
