#include "app/DesktopIdentity.h"

#include <QGuiApplication>
#include <QIcon>

void ApplyDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QStringLiteral("com.orvex.TX7QSetup"));
#ifdef SETUP_WINDOW_ICON
    // The icon lives in this static library's resources, which only a reference
    // keeps linked in.
    Q_INIT_RESOURCE(icon);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/com.orvex.TX7QSetup.png")));
#endif
}
