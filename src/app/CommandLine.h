// The program's command line, handled before any window or display is needed.
#pragma once

#include <QString>
#include <QStringList>

class QProcessEnvironment;

// Runs what the command line asks for that needs no window: help, version, a
// usage error, or the report that no display is there to start on. Returns the
// exit code when the program should end now, or -1 to go on and start.
int HandleCommandLine(int argc, char **argv);

// The Qt platform the program should run on, or an empty string to leave the
// choice to Qt. A Wayland session that also offers XWayland runs the program
// through XWayland, where it can place its windows itself ("xcb;wayland": Qt
// tries each in turn); a platform the user named (QT_QPA_PLATFORM, -platform)
// is always kept. args include the program's name.
QString ChoosePlatform(const QProcessEnvironment &environment, const QStringList &args);

// Makes ChoosePlatform's choice this process's platform, before any
// application object exists.
void ApplyPlatformChoice(int argc, char **argv);
