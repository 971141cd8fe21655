// Which Qt platform the program runs on, chosen before any application object
// exists.
#pragma once

#include <QString>
#include <QStringList>

class QProcessEnvironment;

// The Qt platform the program should run on, or an empty string to leave the
// choice to Qt. A Wayland session that also offers XWayland runs the program
// through XWayland, where it can place its windows itself ("xcb;wayland": Qt
// tries each in turn); a platform the user named (QT_QPA_PLATFORM, -platform)
// is always kept. args include the program's name.
QString ChoosePlatform(const QProcessEnvironment &environment, const QStringList &args);

// Makes ChoosePlatform's choice this process's platform.
void ApplyPlatformChoice(int argc, char **argv);

// Whether args name a platform as Qt reads them (-platform NAME) or as the
// command line's parser takes them (-platform=NAME, --platform).
bool NamesPlatform(const QStringList &args);

// argv as text.
QStringList ArgumentList(int argc, char **argv);
