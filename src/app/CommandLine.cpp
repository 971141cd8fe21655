#include "app/CommandLine.h"

#include "app/ProgramLanguage.h"
#include "app/ScriptCommands.h"
#include "platform/Application.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int ExitUsage = 2;
constexpr int ExitNoDisplay = 1;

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

void hideFromHelp(QCommandLineParser &parser, QCommandLineOption option)
{
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

bool displayAvailable(bool platformNamed)
{
    return platformNamed || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QStringList argumentList(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// -platform NAME as Qt reads it, and the -platform=NAME form the parser takes.
bool namesPlatform(const QStringList &args)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--"))
            break;
        if (arg == QLatin1String("-platform") || arg == QLatin1String("--platform") ||
            arg.startsWith(QLatin1String("-platform=")) ||
            arg.startsWith(QLatin1String("--platform=")))
            return true;
    }
    return false;
}

} // namespace

QString ChoosePlatform(const QProcessEnvironment &environment, const QStringList &args)
{
    const auto isSet = [&environment](const char *name) {
        return !environment.value(QLatin1String(name)).isEmpty();
    };
    if (namesPlatform(args) || isSet("QT_QPA_PLATFORM"))
        return {};
    // A Wayland session as Qt itself recognises one.
    const bool wayland =
        isSet("WAYLAND_DISPLAY") ||
        environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    // Wayland lets no client place its own windows, and its clients never learn
    // the cursor's place on the screen; the popups need both. Wayland comes
    // second, for an X server that does not answer.
    if (wayland && isSet("DISPLAY"))
        return QStringLiteral("xcb;wayland");
    return {};
}

void ApplyPlatformChoice(int argc, char **argv)
{
    const QString platform =
        ChoosePlatform(QProcessEnvironment::systemEnvironment(), argumentList(argc, argv));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
}

namespace {

struct Words
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// A line on standard error, after the program's name as the shell knows it.
QString Said(const QString &program, const QString &message)
{
    //: On standard error: the program's name, then the message.
    return Words::tr("%1: %2").arg(program, message) + u'\n';
}

// Answers the command line, or returns -1 to go on, with what to do in
// request. Without an application object the words are the source texts and
// nothing is printed: that pass only decides, so a plain start loads no
// catalogue.
int Answer(const QStringList &args, bool print, CommandLineRequest *request)
{
    const QString program = QFileInfo(args.value(0, QStringLiteral("tx7q-setup"))).fileName();
    const auto noDisplay = [&] {
        if (print)
            //: DISPLAY, WAYLAND_DISPLAY and xvfb-run are names: keep them as they are.
            std::fputs(qPrintable(Said(program, Words::tr("no display found (DISPLAY and "
                                                          "WAYLAND_DISPLAY are unset); start "
                                                          "it in a desktop session or under "
                                                          "xvfb-run"))),
                       stderr);
        return ExitNoDisplay;
    };
    // A plain start, the usual one, has nothing to parse: it goes straight on.
    if (args.size() <= 1) {
        if (request)
            *request = CommandLineRequest{CommandLineRequest::Window, {}, {}, program};
        return displayAvailable(false) ? -1 : noDisplay();
    }
    const QString tryHelp =
        //: %1 the program's name.
        Words::tr("Try '%1 --help' for more information.").arg(program);
    const auto say = [print](FILE *stream, const QString &text) {
        if (print)
            std::fputs(qPrintable(text), stream);
    };

    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        //: .tx7q is the settings files' extension: keep it as it is.
        Words::tr("Shows how to set the jumpers and switches of the ORVEX TX-7Q serial card.\n"
                  "FILE is a settings file (.tx7q) to start with, or to make the sheet or the\n"
                  "summary of; without it the card's first settings are used.\n"
                  "\n"
                  "Exit status: 0 done, 1 no display found, 2 usage error, 3 the settings\n"
                  "file could not be opened, 4 the sheet or summary could not be written."));
    parser.addPositionalArgument(QStringLiteral("FILE"), Words::tr("Settings file to open."),
                                 QStringLiteral("[FILE]"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Words::tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Words::tr("Show the program's version and exit."));
    const QCommandLineOption sheet(
        QStringLiteral("sheet"),
        //: <OUT.pdf> is the option's value as --help names it: keep it as it is.
        Words::tr(
            "Write the settings sheet as a PDF file to <OUT.pdf> and exit; needs no display."),
        QStringLiteral("OUT.pdf"));
    const QCommandLineOption summary(
        QStringLiteral("summary"),
        Words::tr("Print the settings summary to standard output and exit; needs no display."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(sheet);
    parser.addOption(summary);
    for (const char *name : QtValueOptions)
        hideFromHelp(parser, QCommandLineOption(QString::fromLatin1(name), QString(),
                                                QStringLiteral("value")));
    for (const char *name : QtFlagOptions)
        hideFromHelp(parser, QCommandLineOption(QString::fromLatin1(name)));

    const auto usage = [&](const QString &message) {
        say(stderr, Said(program, message) + tryHelp + u'\n');
        return ExitUsage;
    };
    if (!parser.parse(args))
        return usage(parser.errorText());
    if (parser.isSet(help)) {
        if (print)
            std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        say(stdout, QStringLiteral("TX-7Q Setup %1\n").arg(QLatin1String(SETUP_VERSION)));
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        //: %1 what the user gave that the program does not take.
        return usage(Words::tr("unexpected argument '%1'").arg(positional.at(1)));
    if (parser.isSet(sheet) && parser.isSet(summary))
        return usage(Words::tr("--sheet and --summary cannot be given together"));
    if (parser.isSet(sheet) && parser.value(sheet).isEmpty())
        return usage(Words::tr("--sheet needs the name of the PDF file to write"));
    CommandLineRequest asked;
    asked.program = program;
    asked.settingsFile = positional.value(0);
    if (parser.isSet(sheet)) {
        asked.mode = CommandLineRequest::Sheet;
        asked.sheetPath = parser.value(sheet);
    } else if (parser.isSet(summary)) {
        asked.mode = CommandLineRequest::Summary;
    }
    if (request)
        *request = asked;
    if (asked.mode != CommandLineRequest::Window)
        return -1;
    return displayAvailable(parser.isSet(QStringLiteral("platform"))) ? -1 : noDisplay();
}

} // namespace

int HandleCommandLine(int argc, char **argv, CommandLineRequest *request)
{
    const QStringList args = argumentList(argc, argv);
    if (const int exitCode = Answer(args, false, request); exitCode < 0)
        return exitCode;
    // Words to print: in the desktop's language, the parser's own from Qt's
    // catalogue, which the components' library loads with the application
    // object. The usage line names the program through it too; a core one
    // needs no display.
    QCoreApplication core(argc, argv);
    LoadProgramCatalogue();
    return Answer(args, true, nullptr);
}

int RunScriptCommand(int argc, char **argv, const CommandLineRequest &request)
{
    if (request.mode == CommandLineRequest::Summary) {
        // Words only: no platform, no display.
        QCoreApplication app(argc, argv);
        LoadProgramCatalogue();
        return PrintSettingsSummary(request.program, request.settingsFile, stdout, stderr);
    }
    // The sheet's headers are drawn by widgets, which need a platform; a script
    // has no use for a display, so the offscreen one serves unless one was named.
    if (!namesPlatform(argumentList(argc, argv)) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    LoadProgramCatalogue();
    return WriteSettingsSheet(request.program, request.sheetPath, request.settingsFile, stderr);
}
