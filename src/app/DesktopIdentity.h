// How the running program presents itself to the desktop.
#pragma once

// Gives the application the desktop entry's name and the installed icon, so a
// desktop matches its windows to the menu entry.
void ApplyDesktopIdentity();
