#include "app/commandline/CommandLine.h"

#include "app/commandline/ExitCodes.h"
#include "app/commandline/PlatformChoice.h"
#include "app/commandline/ScriptCommands.h"
#include "app/translations/ProgramLanguage.h"
#include "platform/Application.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

struct Words
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Options that QGuiApplication, QApplication and the xcb plugin take out of argv
// themselves; they are valid here and are left for Qt to act on.
const char *const QtValueOptions[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowtitle",
    "title",
    "qwindowicon",
    "icon",
    "session",
    "display",
    "name",
    "visual",
    "style",
    "stylesheet",
    "qmljsdebugger",
};
const char *const QtFlagOptions[] = {
    "reverse", "testability", "widgetcount", "nograb", "dograb", "sync",
};

bool DisplayAvailable(bool platformNamed)
{
    return platformNamed || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void Print(std::FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text), stream);
}

// A line on standard error, after the program's name as the shell knows it.
QString Said(const QString &program, const QString &message)
{
    //: On standard error: the program's name, then the message.
    return Words::tr("%1: %2").arg(program, message) + u'\n';
}

CommandLineRequest Finished(int exitCode)
{
    CommandLineRequest request;
    request.mode = CommandLineRequest::Finished;
    request.exitCode = exitCode;
    return request;
}

CommandLineRequest NoDisplay(const QString &program)
{
    //: DISPLAY, WAYLAND_DISPLAY and xvfb-run are names: keep them as they are.
    Print(stderr, Said(program, Words::tr("no display found (DISPLAY and WAYLAND_DISPLAY are "
                                          "unset); start it in a desktop session or under "
                                          "xvfb-run")));
    return Finished(ExitNoDisplay);
}

CommandLineRequest Usage(const QString &program, const QString &message)
{
    //: %1 the program's name.
    const QString tryHelp = Words::tr("Try '%1 --help' for more information.").arg(program);
    Print(stderr, Said(program, message) + tryHelp + u'\n');
    return Finished(ExitUsage);
}

struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            Words::tr("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               Words::tr("Show the program's version and exit.")};
    //: <OUT.pdf> is the option's value as --help names it: keep it as it is.
    QCommandLineOption sheet{QStringLiteral("sheet"),
                             Words::tr("Write the settings sheet as a PDF file to <OUT.pdf> (- for "
                                       "standard output) and exit; needs no display."),
                             QStringLiteral("OUT.pdf")};
    QCommandLineOption summary{
        QStringLiteral("summary"),
        Words::tr("Print the settings summary to standard output and exit; needs no display.")};
};

// The parser with the program's options and, hidden, Qt's own.
void SetUp(QCommandLineParser &parser, const Options &options)
{
    // Qt's own options are single-dash words (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        //: .tx7q is the settings files' extension: keep it as it is.
        Words::tr("Shows how to set the jumpers and switches of the ORVEX TX-7Q serial card.\n"
                  "FILE is a settings file (.tx7q) to start with, or to make the sheet or the\n"
                  "summary of; without it the card's first settings are used.\n"
                  "\n"
                  "Exit status: 0 done, 1 no display found, 2 usage error, 3 the settings\n"
                  "file could not be opened, 4 the sheet or summary could not be written.\n"
                  "A save stopped by SIGTERM or SIGINT leaves any earlier file as it was\n"
                  "and no temporary file."));
    parser.addPositionalArgument(QStringLiteral("FILE"), Words::tr("Settings file to open."),
                                 QStringLiteral("[FILE]"));
    for (const QCommandLineOption *option :
         {&options.help, &options.version, &options.sheet, &options.summary})
        parser.addOption(*option);
    const auto hidden = [&parser](QCommandLineOption option) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char *name : QtValueOptions)
        hidden(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char *name : QtFlagOptions)
        hidden(QCommandLineOption(QString::fromLatin1(name)));
}

CommandLineRequest Parse(const QStringList &args, const QString &program)
{
    QCommandLineParser parser;
    const Options options;
    SetUp(parser, options);
    if (!parser.parse(args))
        return Usage(program, parser.errorText());
    if (parser.isSet(options.help)) {
        Print(stdout, parser.helpText());
        return Finished(ExitDone);
    }
    if (parser.isSet(options.version)) {
        Print(stdout, QStringLiteral("TX-7Q Setup %1\n").arg(QLatin1String(SETUP_VERSION)));
        return Finished(ExitDone);
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        //: %1 what the user gave that the program does not take.
        return Usage(program, Words::tr("unexpected argument '%1'").arg(positional.at(1)));
    const bool sheet = parser.isSet(options.sheet);
    if (sheet && parser.isSet(options.summary))
        return Usage(program, Words::tr("--sheet and --summary cannot be given together"));
    if (sheet && parser.value(options.sheet).isEmpty())
        return Usage(program, Words::tr("--sheet needs the name of the PDF file to write"));
    CommandLineRequest request;
    request.program = program;
    request.settingsFile = positional.value(0);
    if (sheet) {
        request.mode = CommandLineRequest::Sheet;
        request.sheetPath = parser.value(options.sheet);
    } else if (parser.isSet(options.summary)) {
        request.mode = CommandLineRequest::Summary;
    } else if (!DisplayAvailable(parser.isSet(QStringLiteral("platform")))) {
        return NoDisplay(program);
    }
    return request;
}

// argv without the platform Qt is told to start: -platform NAME, -platform=NAME.
std::vector<char *> WithoutPlatform(int argc, char **argv)
{
    std::vector<char *> kept;
    for (int i = 0; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (i > 0 && (arg == "-platform" || arg == "--platform")) {
            ++i;
            continue;
        }
        if (i > 0 && (arg.startsWith("-platform=") || arg.startsWith("--platform=")))
            continue;
        kept.push_back(argv[i]);
    }
    kept.push_back(nullptr);
    return kept;
}

} // namespace

CommandLineRequest ReadCommandLine(int argc, char **argv)
{
    const QStringList args = ArgumentList(argc, argv);
    const QString program = QFileInfo(args.value(0, QStringLiteral("tx7q-setup"))).fileName();
    // A plain start, the usual one, has nothing to read: it goes straight on.
    if (args.size() <= 1 && DisplayAvailable(false)) {
        CommandLineRequest request;
        request.program = program;
        return request;
    }
    // Words to print come in the desktop's language: the parser's own from
    // Qt's catalogue, which the components' library loads with the application
    // object, and the usage line names the program through it. A core
    // application needs no display; it goes before the program's own.
    QCoreApplication core(argc, argv);
    LoadProgramCatalogue();
    if (args.size() <= 1)
        return NoDisplay(program);
    return Parse(args, program);
}

int RunScriptCommand(int argc, char **argv, const CommandLineRequest &request)
{
    if (request.mode == CommandLineRequest::Summary) {
        // Words only: no platform, no display.
        QCoreApplication app(argc, argv);
        LoadProgramCatalogue();
        return PrintSettingsSummary(request.program, request.settingsFile, stdout, stderr);
    }
    // The sheet's headers are drawn by widgets, which need a platform; the
    // offscreen one draws them as any other would.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char *> args = WithoutPlatform(argc, argv);
    int count = int(args.size()) - 1;
    TApplication app(count, args.data());
    LoadProgramCatalogue();
    return WriteSettingsSheet(request.program, request.sheetPath, request.settingsFile, stderr);
}
