// The program's exit codes, one place for all of them; README's table gives
// them to users.
#pragma once

enum ExitCode : int {
    ExitDone = 0,            // the window was closed, or what was asked was given
    ExitNoDisplay = 1,       // no display to start the window on
    ExitUsage = 2,           // the command line is not one the program takes
    ExitSettingsRefused = 3, // the settings file could not be opened
    ExitNotWritten = 4,      // the sheet or the summary could not be written
};
