#include "app/commandline/ScriptCommands.h"

#include "app/commandline/ExitCodes.h"
#include "app/sheet/SettingsSheet.h"
#include "cardmodel/OutsideText.h"
#include "cardmodel/SafeFiles.h"
#include "cardmodel/SettingsFile.h"
#include "cardmodel/SheetContent.h"
#include "cardmodel/TextSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the path leads to a terminal (/dev/tty, /dev/stdout on one). Only a
// character device is opened to ask, never a FIFO, which would wait for a reader.
bool IsTerminal(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st
    {
    };
    if (::stat(name.constData(), &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool terminal = ::isatty(fd) != 0;
    ::close(fd);
    return terminal;
}

// The first settings, or the file's; nullopt once the refusal is reported.
std::optional<CardSettings> Settings(const QString &program, const QString &file, std::FILE *err)
{
    CardSettings settings;
    if (!file.isEmpty()) {
        SettingsFileResult read = ReadSettingsFile(file);
        if (!read.Settings) {
            //: On standard error: program name, file, then why (may span lines).
            std::fprintf(
                err, "%s\n",
                qPrintable(QCoreApplication::translate("ScriptCommands", "%1: %2: %3")
                               .arg(program, ShownOutsideText(QDir::toNativeSeparators(file)),
                                    read.Error.Text())));
            return std::nullopt;
        }
        settings = std::move(*read.Settings);
    }
    // The switch's levers as the window's switch would show this address.
    settings.Switches = CardSwitchLevers(settings.BaseAddress);
    settings.When = QDateTime::currentDateTime();
    AddMachineFacts(settings, FileTextSource());
    return settings;
}

} // namespace

int PrintSettingsSummary(const QString &program, const QString &settingsFile, std::FILE *out,
                         std::FILE *err)
{
    const std::optional<CardSettings> settings = Settings(program, settingsFile, err);
    if (!settings)
        return ExitSettingsRefused;
    const QByteArray text = SettingsSummaryText(*settings).toUtf8();
    // Through the one writer, which also turns a reader gone away into a failure.
    const auto writeText = [&text](QIODevice &device) { return device.write(text) == text.size(); };
    if (std::fflush(out) != 0 || !SaveToDescriptor(fileno(out), writeText)) {
        std::fprintf(
            err, "%s\n",
            qPrintable(QCoreApplication::translate("ScriptCommands", "%1: the summary could not be "
                                                                     "written to standard output")
                           .arg(program)));
        return ExitNotWritten;
    }
    return ExitDone;
}

int WriteSettingsSheet(const QString &program, const QString &pdfPath, const QString &settingsFile,
                       std::FILE *err)
{
    const bool toOutput = pdfPath == QLatin1String("-");
    // A PDF's bytes would act on a terminal as its commands, however it is named.
    if (toOutput ? ::isatty(STDOUT_FILENO) != 0 : IsTerminal(pdfPath)) {
        std::fprintf(err, "%s\n",
                     qPrintable(QCoreApplication::translate(
                                    "ScriptCommands",
                                    "%1: the settings sheet is not written to a terminal; send "
                                    "standard output to a file or a pipe")
                                    .arg(program)));
        return ExitNotWritten;
    }
    const std::optional<CardSettings> settings = Settings(program, settingsFile, err);
    if (!settings)
        return ExitSettingsRefused;
    const SheetContent content = MakeSheetContent(*settings);
    if (toOutput ? !WriteSettingsSheetPdfToStandardOutput(content)
                 : !WriteSettingsSheetPdf(pdfPath, content)) {
        const QString message =
            toOutput
                ? QCoreApplication::translate("ScriptCommands", "%1: the settings sheet could not "
                                                                "be written to standard output")
                      .arg(program)
                : QCoreApplication::translate("ScriptCommands", "%1: the settings sheet could not "
                                                                "be written to %2")
                      .arg(program, ShownOutsideText(QDir::toNativeSeparators(pdfPath)));
        std::fprintf(err, "%s\n", qPrintable(message));
        return ExitNotWritten;
    }
    return ExitDone;
}
