// AT-SPI events that Qt's bridge to the accessibility bus should send and
// does not, sent by hand. Needed with Qt before 6.6 (Debian 12 has 6.4, whose
// bridge sends a changed description without its words, tells an editable
// list's field nothing of its focus and leaves a moved widget's new parent
// untold); CMake compiles this file only for those versions, which define
// SETUP_ATSPI_EVENTS. The names and arguments are the ones Qt 6.4's bridge
// uses for the events it does send.
#include "setupctrls/Accessibility_p.h"

#include "platform/StdCtrls.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QPointer>
#include <QWidget>

namespace SetupAccessibility {

// An object as AT-SPI names it on the bus: Qt's bridge gives each its
// interface's id, the application the name "root" (iface null).
static QString AtSpiPath(QAccessibleInterface *iface)
{
    return QStringLiteral("/org/a11y/atspi/accessible/%1")
        .arg(iface ? QString::number(QAccessible::uniqueId(iface)) : QStringLiteral("root"));
}

// An object reference as AT-SPI passes one: the bus name and the object's path.
static QDBusArgument AtSpiReference(const QString &sender, QAccessibleInterface *iface)
{
    QDBusArgument reference;
    reference.beginStructure();
    reference << sender << QDBusObjectPath(AtSpiPath(iface));
    reference.endStructure();
    return reference;
}

// An object event as AT-SPI defines it: its kind, two numbers, a value, and
// the application that sends it.
static QDBusMessage AtSpiEvent(QAccessibleInterface *iface, const QString &member,
                               const QString &kind, int detail1, const QVariant &value,
                               const QString &sender)
{
    QDBusMessage signal = QDBusMessage::createSignal(
        AtSpiPath(iface), QStringLiteral("org.a11y.atspi.Event.Object"), member);
    const QDBusArgument application = AtSpiReference(sender, nullptr);
    signal << kind << detail1 << 0 << QVariant::fromValue(QDBusVariant(value))
           << QVariant::fromValue(application);
    return signal;
}

// Qt's bridge (6.4) hands a changed description on with the object in place
// of its words, which Orca cannot speak.
QDBusMessage DescriptionChangeSignal(QAccessibleInterface *iface, const QString &sender)
{
    return AtSpiEvent(iface, QStringLiteral("PropertyChange"),
                      QStringLiteral("accessible-description"), 0,
                      iface->text(QAccessible::Description), sender);
}

// An editable list's field reads as focused while the list holds the focus,
// but Qt's bridge tells its focus changes for the list alone: a screen reader
// that once read the field's states keeps it focused, and moves to the field
// when its text changes while a header holds the focus. Its loss is told.
QDBusMessage FocusLostSignal(QAccessibleInterface *iface, const QString &sender)
{
    return AtSpiEvent(iface, QStringLiteral("StateChanged"), QStringLiteral("focused"), 0, 0,
                      sender);
}

// A moved object's new parent, which Qt's bridge (6.4) leaves untold: a screen
// reader that met the object in another window keeps it there, and then finds
// the window of its focused controls inactive and says nothing.
QDBusMessage ParentChangeSignal(QAccessibleInterface *iface, const QString &sender)
{
    return AtSpiEvent(iface, QStringLiteral("PropertyChange"), QStringLiteral("accessible-parent"),
                      0, QVariant::fromValue(AtSpiReference(sender, iface->parent())), sender);
}

namespace {
// The bridge is the application's connection to the accessibility bus, which
// Qt opens under this name once a screen reader listens.
template <typename Make> void SendOnBus(QAccessibleInterface *iface, Make make)
{
    if (!iface || !QAccessible::isActive())
        return;
    QDBusConnection bus(QStringLiteral("a11y"));
    if (bus.isConnected())
        bus.send(make(iface, bus.baseService()));
}

// Tells the field of an editable list that it lost the focus with the list.
class FieldFocusFollower : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            auto *list = static_cast<TComboBox *>(watched);
            if (list->lineEdit() && list->TypingKept())
                SendOnBus(QAccessible::queryAccessibleInterface(list->lineEdit()), FocusLostSignal);
        }
        return false;
    }
};

} // namespace

void SendDescriptionChange(QAccessibleInterface *iface)
{
    SendOnBus(iface, DescriptionChangeSignal);
}

void FollowFieldFocus(QWidget *list)
{
    static QPointer<FieldFocusFollower> follower;
    if (!follower)
        follower = new FieldFocusFollower(qApp);
    // Installing again moves the filter to the front: still one.
    list->installEventFilter(follower);
}

void TellMoved(QWidget *moved)
{
    // Checked first: asking for the interface would build it.
    if (QAccessible::isActive())
        SendOnBus(QAccessible::queryAccessibleInterface(moved), ParentChangeSignal);
}

} // namespace SetupAccessibility
