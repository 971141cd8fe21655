#include "app/sheet/PrintJob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

constexpr char ModuleFile[] = "libtx7q-print.so";

QStringList &AddedDirectories()
{
    static QStringList directories;
    return directories;
}

} // namespace

QStringList PrintModuleDirectories()
{
    // Only places fixed by where the program itself lies: never the working
    // directory or a search path that the environment could point elsewhere.
    const QString programDir = QCoreApplication::applicationDirPath();
    QStringList directories{programDir,
                            QDir::cleanPath(programDir + QLatin1Char('/') +
                                            QStringLiteral(SETUP_PRINT_MODULE_FROM_BINDIR))};
    directories += AddedDirectories();
    return directories;
}

void AddPrintModuleDirectory(const QString &directory)
{
    AddedDirectories().append(directory);
}

PrintOutcome RunPrintJob(const PrintJob &job, QString *why)
{
    static PrintEntry entry = nullptr;
    //: %1 the file name of the printing module.
    QString error =
        QCoreApplication::translate("PrintJob", "%1 was not found").arg(QLatin1String(ModuleFile));
    const QStringList directories = entry ? QStringList() : PrintModuleDirectories();
    for (const QString &directory : directories) {
        const QString path = QDir(directory).filePath(QLatin1String(ModuleFile));
        if (!QFileInfo::exists(path))
            continue;
        // Stays loaded for the rest of the run: QLibrary unloads only when asked.
        QLibrary module(path);
        entry = reinterpret_cast<PrintEntry>(module.resolve(SETUP_PRINT_ENTRY));
        if (entry)
            break;
        error = module.errorString();
    }
    if (!entry) {
        if (why)
            *why = error;
        return PrintOutcome::Unavailable;
    }
    return PrintOutcome(entry(job));
}
