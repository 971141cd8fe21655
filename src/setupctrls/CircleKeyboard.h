#pragma once
// Keyboard reach over the circles of a board image: a circle takes the focus
// from the keyboard (never from the mouse), moves it on with the arrow keys
// and opens its popup with Enter or Space.

#include "setupctrls/setupctrls_export.h"

class TBoardHighlight;

namespace CircleKeyboard {

// Makes the circle reachable from the keyboard as above.
SETUPCTRLS_EXPORT void EnableKeyboardReach(TBoardHighlight *circle);

// Opens the circle's popup as a choice from the main menu does: shown, pinned,
// focused, with the first control of its panel holding a visible focus mark.
SETUPCTRLS_EXPORT void OpenCircle(TBoardHighlight *circle);

// Moves the focus of the group's open popup to the first control of its panel
// and marks it as a keyboard focus, so that the style draws its focus frame.
SETUPCTRLS_EXPORT void MarkFirstControl(TBoardHighlight *circle);

} // namespace CircleKeyboard
