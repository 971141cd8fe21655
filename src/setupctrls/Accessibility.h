#pragma once
// What assistive technology and the keyboard get from the drawn components:
// accessible interfaces that name circles, jumpers and switches and say their
// state in words, and keyboard reach over the circles of a board image.

#include "setupctrls/SetupTypes.h"

#include <QString>
#include "setupctrls/setupctrls_export.h"

class QWidget;
class TBoardHighlight;
class TBaseAddress;

namespace SetupAccessibility {

// Installs the accessible interfaces of the components (once; later calls do nothing).
SETUPCTRLS_EXPORT void Install();
// Install(), and tells assistive technology when a drawn control shows a new
// state (checked at its paints, which follow every change that shows).
SETUPCTRLS_EXPORT void Watch(QWidget *drawnControl);

// A circle takes the focus from the keyboard (never from the mouse), moves it
// on with the arrow keys and opens its popup with Enter or Space.
SETUPCTRLS_EXPORT void EnableKeyboardReach(TBoardHighlight *circle);

// Opens the circle's popup as a choice from the main menu does: shown, pinned,
// focused, with the first control of its panel holding a visible focus mark.
SETUPCTRLS_EXPORT void OpenCircle(TBoardHighlight *circle);

// Moves the focus of the group's open popup to the first control of its panel
// and marks it as a keyboard focus, so that the style draws its focus frame.
SETUPCTRLS_EXPORT void MarkFirstControl(TBoardHighlight *circle);

// The words for a cap position: "open", "cap on pins 1-2", "cap on pins 2-3".
SETUPCTRLS_EXPORT QString JumperStateWords(TJumperState state);
// Each switch's lever from the left of the upright picture and the address
// shown: "1 on, 2 on, ..., 7 off = 200".
SETUPCTRLS_EXPORT QString SwitchPositionWords(const TBaseAddress *dip);

} // namespace SetupAccessibility
