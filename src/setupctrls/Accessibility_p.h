#pragma once
// Not part of the library's interface: what the library's own files and the
// tests reach.

#include "setupctrls/setupctrls_export.h"

class QAccessibleInterface;
class QWidget;

#ifdef SETUP_ATSPI_EVENTS
#include <QDBusMessage>
#include <QString>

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

// What Qt's bridge leaves unsaid, sent on the bus while a screen reader
// listens (AtSpiEvents.cpp): iface's new description in words; the loss of
// the focus by the field of list, an editable TComboBox, whenever list loses
// it; moved's new parent widget (a panel taken into a popup).
void SendDescriptionChange(QAccessibleInterface *iface);
void FollowFieldFocus(QWidget *list);
void TellMoved(QWidget *moved);

} // namespace SetupAccessibility
#else
namespace SetupAccessibility {

// Qt's own bridge says all of it.
inline void SendDescriptionChange(QAccessibleInterface *) {}
inline void FollowFieldFocus(QWidget *) {}
inline void TellMoved(QWidget *) {}

} // namespace SetupAccessibility
#endif

namespace SetupAccessibility {

// Whether w is a status bar's label that Announce() made a notification.
bool IsNotice(const QWidget *w);

} // namespace SetupAccessibility
