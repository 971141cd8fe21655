#pragma once
// What assistive technology gets from the drawn components: accessible
// interfaces that name circles, jumpers and switches and say their state in
// words. Circles are reachable from the keyboard by themselves (TBoardHighlight).

#include "setupctrls/SetupTypes.h"
#include "setupctrls/setupctrls_export.h"

#include <QString>

class QWidget;
class TBaseAddress;

namespace SetupAccessibility {

// Installs the accessible interfaces of the components (once; later calls do nothing).
SETUPCTRLS_EXPORT void Install();
// Install(), and tells assistive technology when a drawn control shows a new
// state (checked at its paints, which follow every change that shows).
SETUPCTRLS_EXPORT void Watch(QWidget *drawnControl);

// Gives control a short note that a screen reader speaks as it appears: the
// control's description (after a drawn control's own words), with the change
// sent. An empty note takes it away; a control keeps only its latest note.
SETUPCTRLS_EXPORT void SetNote(QWidget *control, const QString &note);
SETUPCTRLS_EXPORT QString Note(const QWidget *control);

// Tells assistive technology that notice (a label in a status bar) shows new
// words: it is read as a notification, which Orca speaks as it appears. A drawn
// control's changed description reaches Orca in words (the library sends them
// where Qt's bridge would not), so a note on a drawn control that holds the
// focus is heard with its state; other controls' notes need the notification.
SETUPCTRLS_EXPORT void Announce(QWidget *notice);

// The words for a cap position: "open", "cap on pins 1-2", "cap on pins 2-3".
SETUPCTRLS_EXPORT QString JumperStateWords(TJumperState state);
// Each switch's lever from the left of the upright picture and the address
// shown: "1 on, 2 on, ..., 7 off = 200".
SETUPCTRLS_EXPORT QString SwitchPositionWords(const TBaseAddress *dip);

} // namespace SetupAccessibility
