#include "app/CommandLine.h"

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

int HandleCommandLine(int argc, char **argv)
{
    const QStringList args = argumentList(argc, argv);
    const QString program = QFileInfo(args.value(0, QStringLiteral("tx7q-setup"))).fileName();

    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Shows how to set the jumpers and switches of the ORVEX TX-7Q serial card."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the program's version and exit."));
    parser.addOption(help);
    parser.addOption(version);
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
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr,
                     "%s: unexpected argument '%s'\nTry '%s --help' for more information.\n",
                     qPrintable(program), qPrintable(parser.positionalArguments().constFirst()),
                     qPrintable(program));
        return ExitUsage;
    }
    if (!displayAvailable(parser)) {
        std::fprintf(stderr,
                     "%s: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it in a "
                     "desktop session or under xvfb-run\n",
                     qPrintable(program));
        return ExitNoDisplay;
    }
    return -1;
}
