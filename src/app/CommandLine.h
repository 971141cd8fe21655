// The program's command line, handled before any window or display is needed.
#pragma once

// Runs what the command line asks for that needs no window: help, version, a
// usage error, or the report that no display is there to start on. Returns the
// exit code when the program should end now, or -1 to go on and start.
int HandleCommandLine(int argc, char **argv);
