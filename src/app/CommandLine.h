// The program's command line, handled before any window or display is needed.
#pragma once

#include <QString>
#include <QStringList>

class QProcessEnvironment;

// What the command line asks the program to do once it goes on.
struct CommandLineRequest
{
    enum Mode { Window, Sheet, Summary };
    Mode mode = Window;
    QString settingsFile; // FILE: the settings to start with, or empty
    QString sheetPath;    // --sheet OUT.pdf
    QString program;      // the name errors go under
};

// Runs what the command line asks for that needs no window: help, version, a
// usage error, or the report that no display is there to start on. Returns the
// exit code when the program should end now, or -1 to go on and start, with
// what to do in request. The sheet and the summary need no display.
int HandleCommandLine(int argc, char **argv, CommandLineRequest *request = nullptr);

// Runs the sheet or the summary that request asks for and returns the exit
// code; the platform is offscreen unless one was named.
int RunScriptCommand(int argc, char **argv, const CommandLineRequest &request);

// The Qt platform the program should run on, or an empty string to leave the
// choice to Qt. A Wayland session that also offers XWayland runs the program
// through XWayland, where it can place its windows itself ("xcb;wayland": Qt
// tries each in turn); a platform the user named (QT_QPA_PLATFORM, -platform)
// is always kept. args include the program's name.
QString ChoosePlatform(const QProcessEnvironment &environment, const QStringList &args);

// Makes ChoosePlatform's choice this process's platform, before any
// application object exists.
void ApplyPlatformChoice(int argc, char **argv);
