#include "app/commandline/PlatformChoice.h"

#include <QProcessEnvironment>

QStringList ArgumentList(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

bool NamesPlatform(const QStringList &args)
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

QString ChoosePlatform(const QProcessEnvironment &environment, const QStringList &args)
{
    const auto isSet = [&environment](const char *name) {
        return !environment.value(QLatin1String(name)).isEmpty();
    };
    if (NamesPlatform(args) || isSet("QT_QPA_PLATFORM"))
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
        ChoosePlatform(QProcessEnvironment::systemEnvironment(), ArgumentList(argc, argv));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
}
