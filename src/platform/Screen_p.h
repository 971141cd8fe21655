#pragma once
// Not part of the library's interface: what the platform's own files ask of
// the screen.

namespace Screen {

// Whether something other than the program places a new window whose place
// the program left open: a window manager on X (one that says so on the root
// window, as every current one does), any Wayland compositor, the desktop of
// other systems. A bare X server and Qt's offscreen and frame-buffer platforms
// put such a window at (0, 0).
bool WindowManagerPlaces();

} // namespace Screen
