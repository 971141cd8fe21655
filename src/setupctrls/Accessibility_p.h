#pragma once
// Not part of the library's interface: what the library's own files and the
// tests reach.

#include "setupctrls/setupctrls_export.h"

#ifdef SETUP_ATSPI_EVENTS
#include <QDBusMessage>
#include <QString>

class QAccessibleInterface;

namespace SetupAccessibility {

// The accessibility bus's signal that iface's description changed, carrying
// its words, as sent from the bus name sender.
SETUPCTRLS_TEST_EXPORT QDBusMessage DescriptionChangeSignal(QAccessibleInterface *iface,
                                                            const QString &sender);
// The signal that iface lost the focus.
SETUPCTRLS_TEST_EXPORT QDBusMessage FocusLostSignal(QAccessibleInterface *iface,
                                                    const QString &sender);
// The signal that iface has the parent it has now.
SETUPCTRLS_TEST_EXPORT QDBusMessage ParentChangeSignal(QAccessibleInterface *iface,
                                                       const QString &sender);

} // namespace SetupAccessibility
#endif

class QWidget;

namespace SetupAccessibility {

// Tells assistive technology that moved has a new parent widget, where Qt's
// bridge would not (a panel taken into a popup).
void TellMoved(QWidget *moved);

} // namespace SetupAccessibility
