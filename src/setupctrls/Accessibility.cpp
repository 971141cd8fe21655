// Accessible interfaces of the drawn components. The drawing alone tells a
// screen reader nothing, so each component says what it is and where its cap
// or levers sit, in words. Names come from the program (accessibleName), as
// only the program knows which header or port a component stands for.
#include "setupctrls/Accessibility.h"

#include "platform/StdCtrls.h"
#include "setupctrls/BaseAddress.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/CircleKeyboard_p.h"
#include "setupctrls/Jumpers.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QPointer>

namespace SetupAccessibility {

QString JumperStateWords(TJumperState state)
{
    switch (state) {
    case jsLeft:
        return QStringLiteral("cap on pins 1-2");
    case jsRight:
        return QStringLiteral("cap on pins 2-3");
    case jsOpen:
        break;
    }
    return QStringLiteral("open");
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
        QAccessibleEvent change(control, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&change);
    } else {
        // Qt sends the change itself.
        control->setAccessibleDescription(note);
    }
}

} // namespace SetupAccessibility

namespace {

using namespace SetupAccessibility;

// The widget's own description and its note, after the words a component
// puts first.
QString WithOwnDescription(const QString &words, const QWidget *w)
{
    QStringList parts(words);
    for (const QString &more : {w->accessibleDescription(), Note(w)})
        if (!more.isEmpty())
            parts << more;
    return parts.join(QStringLiteral("; "));
}

// A circle is a push button: pressing it opens its option's popup.
class AccessibleCircle : public QAccessibleWidget
{
public:
    explicit AccessibleCircle(QWidget *w) : QAccessibleWidget(w, QAccessible::Button) {}

    TBoardHighlight *circle() const { return static_cast<TBoardHighlight *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            return circle()->PopupCaption();
        return text;
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) << QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction())
            CircleKeyboard::OpenCircle(circle());
        else
            QAccessibleWidget::doAction(name);
    }
};

// Shared by both headers: the state in words as value and description, and a
// press that moves the cap as a click does.
class AccessibleJumper : public QAccessibleWidget
{
public:
    AccessibleJumper(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    virtual QString stateWords() const = 0;

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            // The program's name, or the label whose buddy the header is.
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? QStringLiteral("Jumper") : name;
        }
        case QAccessible::Value:
            return stateWords();
        case QAccessible::Description:
            return WithOwnDescription(stateWords(), widget());
        default:
            break;
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        if (!widget()->isEnabled())
            return QAccessibleWidget::actionNames();
        return QStringList(pressAction()) << QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction() && widget()->isEnabled())
            static_cast<TGraphicControl *>(widget())->Click();
        else
            QAccessibleWidget::doAction(name);
    }
};

class AccessibleTwoJumper : public AccessibleJumper
{
public:
    explicit AccessibleTwoJumper(QWidget *w) : AccessibleJumper(w, QAccessible::CheckBox) {}

    bool closed() const { return static_cast<TTwoJumper *>(widget())->Closed(); }
    QString stateWords() const override { return JumperStateWords(closed() ? jsLeft : jsOpen); }

    QAccessible::State state() const override
    {
        QAccessible::State s = AccessibleJumper::state();
        s.checkable = true;
        s.checked = closed();
        return s;
    }
};

class AccessibleThreeJumper : public AccessibleJumper
{
public:
    explicit AccessibleThreeJumper(QWidget *w) : AccessibleJumper(w, QAccessible::Button) {}

    QString stateWords() const override
    {
        return JumperStateWords(static_cast<TThreeJumper *>(widget())->JumperState());
    }
};

// The DIP switch: its value is the address it shows, its description every
// lever, led by its name ("SW1: 1 on, ..., 7 off = 200").
class AccessibleDipSwitch : public QAccessibleWidget
{
public:
    explicit AccessibleDipSwitch(QWidget *w) : QAccessibleWidget(w, QAccessible::Graphic) {}

    const TBaseAddress *dip() const { return static_cast<const TBaseAddress *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? QStringLiteral("DIP switch") : name;
        }
        case QAccessible::Value:
            return dip()->BaseAddressStr();
        case QAccessible::Description:
            return WithOwnDescription(text(QAccessible::Name) + QStringLiteral(": ") +
                                          SwitchPositionWords(dip()),
                                      widget());
        default:
            break;
        }
        return QAccessibleWidget::text(t);
    }
};

// Qt's combo box on Unix names itself by the text it holds, so a list that
// holds "IRQ5" would lose "COM-A interrupt". This one keeps the name it was
// given and reports the text as its value.
class AccessibleNamedComboBox : public QAccessibleWidget
{
public:
    explicit AccessibleNamedComboBox(QWidget *w) : QAccessibleWidget(w, QAccessible::ComboBox) {}

    TComboBox *combo() const { return static_cast<TComboBox *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            return combo()->currentText();
        case QAccessible::Value:
            return combo()->currentText();
        default:
            break;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        // Orca says "editable combo box" for a field that would not keep a
        // single typed character otherwise.
        s.editable = combo()->isEditable() && combo()->TypingKept();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList(showMenuAction()) << pressAction() << QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name == showMenuAction() || name == pressAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    // Qt asks with each class name from the object's own upwards.
    if (className == QLatin1String("TBoardHighlight"))
        return new AccessibleCircle(w);
    if (className == QLatin1String("TTwoJumper"))
        return new AccessibleTwoJumper(w);
    if (className == QLatin1String("TThreeJumper"))
        return new AccessibleThreeJumper(w);
    if (className == QLatin1String("TBaseAddress"))
        return new AccessibleDipSwitch(w);
    if (className == QLatin1String("TComboBox"))
        return new AccessibleNamedComboBox(w);
    return nullptr;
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
        if (last.isNull()) {
            connect(watched, &QObject::destroyed, this, [this, watched] { FLast.remove(watched); });
        } else if (last != now) {
            QAccessibleValueChangeEvent change(watched, now);
            QAccessible::updateAccessibility(&change);
            if (iface->role() == QAccessible::CheckBox) {
                QAccessible::State checked;
                checked.checked = true;
                QAccessibleStateChangeEvent state(watched, checked);
                QAccessible::updateAccessibility(&state);
            }
        }
        last = now.isNull() ? QStringLiteral("") : now;
        return false;
    }

private:
    QHash<QObject *, QString> FLast;
};

} // namespace

void SetupAccessibility::Watch(QWidget *drawnControl)
{
    Install();
    static QPointer<StateWatcher> watcher;
    if (!watcher)
        watcher = new StateWatcher(qApp);
    drawnControl->installEventFilter(watcher);
}

void SetupAccessibility::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
}
