#pragma once
// The screen object: the primary display's size and the application's forms.

#include "platform/platform_export.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class TForm;

namespace Screen {
PLATFORM_EXPORT int Width();
PLATFORM_EXPORT int Height();
// The application's forms, in no particular order.
PLATFORM_EXPORT QList<TForm *> Forms();
// The place nearest topLeft at which a window of size lies on the screen; a
// window larger than the screen keeps its left or top edge on it.
PLATFORM_EXPORT QPoint Confine(QPoint topLeft, QSize size);
// The part of the primary display that windows may use (without the desktop's
// panels); with a size override, the whole pretended display.
PLATFORM_EXPORT QRect WorkArea();
// The window's frame rectangle moved, and shrunk where it is larger, to lie
// within WorkArea(); a window that lies within it already is left alone.
PLATFORM_EXPORT QRect KeepInWorkArea(const QRect &frame);
// Tests pretend to have another display size; an empty size restores the real one.
PLATFORM_TEST_EXPORT void SetSizeOverride(QSize size);
// Whether the window system keeps to itself where windows and the cursor lie
// on the screen and which window is active, as Wayland does with its clients:
// the program's window places and cursor positions are then guesses, and a
// request to activate a window is not the program's to make.
PLATFORM_EXPORT bool WindowSystemDecides();
// Tests act as on such a window system, or not; none restores the real answer.
PLATFORM_TEST_EXPORT void SetWindowSystemDecidesOverride(std::optional<bool> decides);
} // namespace Screen
