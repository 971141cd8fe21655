// The program's command line, read before any window or display is needed.
#pragma once

#include <QString>

// What the command line asks the program to do.
struct CommandLineRequest
{
    enum Mode {
        Window,  // start the window
        Sheet,   // write the settings sheet
        Summary, // print the settings summary
        Finished // all is done: end with exitCode
    };
    Mode mode = Window;
    int exitCode = 0;
    QString settingsFile; // FILE: the settings to start with, or empty
    QString sheetPath;    // --sheet OUT.pdf; "-" for standard output
    QString program;      // the name errors go under
};

// Reads the command line, once. Help, the version, a usage error and the
// report that no display is there to start on are printed here, in the
// desktop's language, and come back Finished. A plain start reads nothing and
// loads no catalogue.
CommandLineRequest ReadCommandLine(int argc, char **argv);

// Runs the sheet or the summary that request asks for and returns the exit
// code. The sheet is drawn on the offscreen platform whatever platform was
// named: it needs no display, and a named one that cannot start would end
// the program.
int RunScriptCommand(int argc, char **argv, const CommandLineRequest &request);
