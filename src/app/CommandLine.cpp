#include "app/CommandLine.h"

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

bool displayAvailable(const QCommandLineParser &parser)
{
    return parser.isSet(QStringLiteral("platform")) ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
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

int HandleCommandLine(int argc, char **argv, CommandLineRequest *request)
{
    const QStringList args = argumentList(argc, argv);
    const QString program = QFileInfo(args.value(0, QStringLiteral("tx7q-setup"))).fileName();

    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Shows how to set the jumpers and switches of the ORVEX TX-7Q serial card.\n"
        "FILE is a settings file (.tx7q) to start with, or to make the sheet or the\n"
        "summary of; without it the card's first settings are used.\n"
        "\n"
        "Exit status: 0 done, 1 no display found, 2 usage error, 3 the settings\n"
        "file could not be opened, 4 the sheet or summary could not be written."));
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("CommandLine", "Settings file to open."),
        QStringLiteral("[FILE]"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the program's version and exit."));
    const QCommandLineOption sheet(
        QStringLiteral("sheet"),
        QCoreApplication::translate("CommandLine",
                                    "Write the settings sheet as a PDF file to <OUT.pdf> and "
                                    "exit; needs no display."),
        QStringLiteral("OUT.pdf"));
    const QCommandLineOption summary(
        QStringLiteral("summary"),
        QCoreApplication::translate("CommandLine",
                                    "Print the settings summary to standard output and exit; "
                                    "needs no display."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(sheet);
    parser.addOption(summary);
    for (const char *name : QtValueOptions)
        hideFromHelp(parser, QCommandLineOption(QString::fromLatin1(name), QString(),
                                                QStringLiteral("value")));
    for (const char *name : QtFlagOptions)
        hideFromHelp(parser, QCommandLineOption(QString::fromLatin1(name)));

    if (!parser.parse(args)) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", qPrintable(program),
                     qPrintable(parser.errorText()), qPrintable(program));
        return ExitUsage;
    }
    if (parser.isSet(help)) {
        // The usage line names the program through the application object; a
        // core one needs no display.
        QCoreApplication core(argc, argv);
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("TX-7Q Setup %s\n", SETUP_VERSION);
        return 0;
    }
    const auto usage = [&](const QString &message) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", qPrintable(program),
                     qPrintable(message), qPrintable(program));
        return ExitUsage;
    };
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return usage(QStringLiteral("unexpected argument '%1'").arg(positional.at(1)));
    if (parser.isSet(sheet) && parser.isSet(summary))
        return usage(QStringLiteral("--sheet and --summary cannot be given together"));
    if (parser.isSet(sheet) && parser.value(sheet).isEmpty())
        return usage(QStringLiteral("--sheet needs the name of the PDF file to write"));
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
    if (!displayAvailable(parser)) {
        std::fprintf(stderr,
                     "%s: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it in a "
                     "desktop session or under xvfb-run\n",
                     qPrintable(program));
        return ExitNoDisplay;
    }
    return -1;
}

int RunScriptCommand(int argc, char **argv, const CommandLineRequest &request)
{
    if (request.mode == CommandLineRequest::Summary) {
        // Words only: no platform, no display.
        QCoreApplication app(argc, argv);
        return PrintSettingsSummary(request.program, request.settingsFile, stdout, stderr);
    }
    // The sheet's headers are drawn by widgets, which need a platform; a script
    // has no use for a display, so the offscreen one serves unless one was named.
    if (!namesPlatform(argumentList(argc, argv)) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    return WriteSettingsSheet(request.program, request.sheetPath, request.settingsFile, stderr);
}
