#pragma once
// Not part of the library's interface: every circle gets it as it is made.
// Keyboard reach over the circles of a board image: a circle takes the focus
// from the keyboard (never from the mouse), moves it on with the arrow keys
// and opens its popup with Enter or Space.

class TBoardHighlight;

namespace CircleKeyboard {

// Makes the circle reachable from the keyboard as above.
void EnableKeyboardReach(TBoardHighlight *circle);

// Opens the circle's popup as a choice from the main menu does: shown, pinned,
// focused, with the first control of its panel holding a visible focus mark.
void OpenCircle(TBoardHighlight *circle);

// Moves the focus of the group's open popup to the first control of its panel
// and marks it as a keyboard focus, so that the style draws its focus frame.
void MarkFirstControl(TBoardHighlight *circle);

} // namespace CircleKeyboard
