#include "app/CommandLine.h"

#include "app/ProgramLanguage.h"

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

namespace {

struct Words
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Answers the command line, or returns -1 to start. Without an application
// object the words are the source texts and nothing is printed: that pass only
// decides, so a plain start loads no catalogue.
int Answer(const QStringList &args, bool print)
{
    const QString program = QFileInfo(args.value(0, QStringLiteral("tx7q-setup"))).fileName();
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
        Words::tr("Shows how to set the jumpers and switches of the ORVEX TX-7Q serial card."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Words::tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Words::tr("Show the program's version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const char *name : QtValueOptions)
        hideFromHelp(parser, QCommandLineOption(QString::fromLatin1(name), QString(),
                                                QStringLiteral("value")));
    for (const char *name : QtFlagOptions)
        hideFromHelp(parser, QCommandLineOption(QString::fromLatin1(name)));

    if (!parser.parse(args)) {
        say(stderr, QStringLiteral("%1: %2\n%3\n").arg(program, parser.errorText(), tryHelp));
        return ExitUsage;
    }
    if (parser.isSet(help)) {
        if (print)
            std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        say(stdout, QStringLiteral("TX-7Q Setup %1\n").arg(QLatin1String(SETUP_VERSION)));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        //: %1 what the user gave that the program does not take.
        const QString what =
            Words::tr("unexpected argument '%1'").arg(parser.positionalArguments().constFirst());
        say(stderr, QStringLiteral("%1: %2\n%3\n").arg(program, what, tryHelp));
        return ExitUsage;
    }
    if (!displayAvailable(parser)) {
        const QString why =
            //: DISPLAY, WAYLAND_DISPLAY and xvfb-run are names: keep them as they are.
            Words::tr("no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it in a "
                      "desktop session or under xvfb-run");
        say(stderr, QStringLiteral("%1: %2\n").arg(program, why));
        return ExitNoDisplay;
    }
    return -1;
}

} // namespace

int HandleCommandLine(int argc, char **argv)
{
    const QStringList args = argumentList(argc, argv);
    if (const int exitCode = Answer(args, false); exitCode < 0)
        return exitCode;
    // Words to print: in the desktop's language, the parser's own from Qt's
    // catalogue, which the components' library loads with the application
    // object. The usage line names the program through it too; a core one
    // needs no display.
    QCoreApplication core(argc, argv);
    LoadProgramCatalogue();
    return Answer(args, true);
}
