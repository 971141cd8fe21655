// What a screen reader hears from the drawn components besides their
// interfaces: their states in words, the notes the program gives them, and
// the changes of both, told as they show.
#include "setupctrls/Accessibility.h"
#include "setupctrls/Accessibility_p.h"

#include "setupctrls/BaseAddress.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>

namespace SetupAccessibility {

QString JumperStateWords(TJumperState state)
{
    switch (state) {
    case jsLeft:
        //: Spoken by a screen reader: a jumper's cap joins pins 1 and 2.
        return QCoreApplication::translate("SetupAccessibility", "cap on pins 1-2");
    case jsRight:
        //: Spoken by a screen reader: a jumper's cap joins pins 2 and 3.
        return QCoreApplication::translate("SetupAccessibility", "cap on pins 2-3");
    case jsOpen:
        break;
    }
    //: Spoken by a screen reader: a jumper with no cap fitted.
    return QCoreApplication::translate("SetupAccessibility", "open");
}

QString SwitchPositionWords(const TBaseAddress *dip)
{
    QList<bool> on;
    for (int i = 0; i < dip->SwitchCount(); ++i)
        on << dip->SwitchOn(i);
    return SwitchLeverWords(on) + QStringLiteral(" = ") + dip->BaseAddressStr();
}

namespace {
const char *const kNoteProperty = "setupAccessibleNote";
const char *const kToldProperty = "setupAccessibleToldDescription";
const char *const kNoticeProperty = "setupAccessibleNotice";

// Tells assistive technology a drawn control's description when it differs from
// the one last told: a screen reader speaks every such change of the control
// that holds the focus, so the same words are sent once.
void TellDescription(QWidget *control)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        return;
    const QString now = iface->text(QAccessible::Description);
    if (control->property(kToldProperty).toString() == now)
        return;
    control->setProperty(kToldProperty, now);
    QAccessibleEvent change(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&change);
    SendDescriptionChange(iface);
}

// The words a drawn control showed at its last paint; a paint that shows
// other words is a change worth announcing.
class StateWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !QAccessible::isActive())
            return false;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(watched);
        if (!iface)
            return false;
        const QString now = iface->text(QAccessible::Value);
        QString &last = FLast[watched];
        auto *control = static_cast<QWidget *>(watched);
        if (last.isNull()) {
            connect(watched, &QObject::destroyed, this, [this, watched] { FLast.remove(watched); });
            control->setProperty(kToldProperty, iface->text(QAccessible::Description));
        } else if (last != now) {
            QAccessibleValueChangeEvent change(watched, now);
            QAccessible::updateAccessibility(&change);
            if (iface->role() == QAccessible::CheckBox) {
                QAccessible::State checked;
                checked.checked = true;
                QAccessibleStateChangeEvent state(watched, checked);
                QAccessible::updateAccessibility(&state);
            }
            // Orca speaks no value of a control without a numeric one; the
            // description, led by the state in words, it speaks.
            TellDescription(control);
        }
        last = now.isNull() ? QStringLiteral("") : now;
        return false;
    }

private:
    QHash<QObject *, QString> FLast;
};

} // namespace

QString Note(const QWidget *control)
{
    return control->property(kNoteProperty).toString();
}

void SetNote(QWidget *control, const QString &note)
{
    if (Note(control) == note)
        return;
    control->setProperty(kNoteProperty, note);
    if (control->inherits("TGraphicControl")) {
        // A drawn control builds its description from its state; the note
        // follows its own words there.
        TellDescription(control);
    } else {
        // Qt sends the change itself.
        control->setAccessibleDescription(note);
    }
}

bool IsNotice(const QWidget *w)
{
    return w->property(kNoticeProperty).toBool();
}

} // namespace SetupAccessibility

void SetupAccessibility::Watch(QWidget *drawnControl)
{
    Install();
    static QPointer<StateWatcher> watcher;
    if (!watcher)
        watcher = new StateWatcher(qApp);
    drawnControl->installEventFilter(watcher);
}

void SetupAccessibility::Announce(QWidget *notice)
{
    Install();
    if (!notice->property(kNoticeProperty).toBool()) {
        // An interface built before is built again, as a notification.
        if (QAccessibleInterface *before = QAccessible::queryAccessibleInterface(notice))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
        notice->setProperty(kNoticeProperty, true);
    }
    // Orca speaks a notification as it shows.
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
