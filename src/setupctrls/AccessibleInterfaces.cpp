// Accessible interfaces of the drawn components. The drawing alone tells a
// screen reader nothing, so each component says what it is and where its cap
// or levers sit, in words. Names come from the program (accessibleName), as
// only the program knows which header or port a component stands for.
#include "setupctrls/Accessibility.h"
#include "setupctrls/Accessibility_p.h"

#include "platform/StdCtrls.h"
#include "setupctrls/BaseAddress.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/CircleKeyboard_p.h"
#include "setupctrls/Jumpers.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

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
            //: Spoken by a screen reader for a jumper (pin header) the program left unnamed.
            return name.isEmpty() ? QCoreApplication::translate("SetupAccessibility", "Jumper")
                                  : name;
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
            //: Spoken by a screen reader for a DIP switch the program left unnamed.
            return name.isEmpty() ? QCoreApplication::translate("SetupAccessibility", "DIP switch")
                                  : name;
        }
        case QAccessible::Value:
            return dip()->BaseAddressStr();
        case QAccessible::Description:
            //: Spoken by a screen reader: %1 is the switch's name, %2 its levers and
            //: the address they make ("1 on, 2 off, ... = 3F8").
            return WithOwnDescription(QCoreApplication::translate("SetupAccessibility", "%1: %2")
                                          .arg(text(QAccessible::Name), SwitchPositionWords(dip())),
                                      widget());
        default:
            break;
        }
        return QAccessibleWidget::text(t);
    }
};

// Words shown read only, for a screen reader that reads an object's text: no
// selection of their own, and a caret that stays where the program put it.
class ReadOnlyText : public QAccessibleTextInterface
{
public:
    virtual QString shownText() const = 0;

    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shownText().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }
};

// Qt's combo box on Unix names itself by the text it holds, so a list that
// holds "IRQ5" would lose "COM-A interrupt". This one keeps the name it was
// given and reports the text as its value.
class AccessibleNamedComboBox : public QAccessibleWidget, public ReadOnlyText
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

    // A list that keeps no typing shows no field to assistive technology: Orca
    // calls a combo box with an editable child "editable" and follows the
    // child's caret away from the list.
    bool fieldHidden() const { return combo()->lineEdit() && !combo()->TypingKept(); }

    // With its field hidden the list shows its value as its own text, which
    // Orca reads as the value of a combo box without children.
    QString shownText() const override { return combo()->currentText(); }
    using QAccessibleWidget::text;

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface && fieldHidden())
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return fieldHidden() ? 0 : QAccessibleWidget::childCount(); }

    QAccessibleInterface *child(int index) const override
    {
        return fieldHidden() ? nullptr : QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return fieldHidden() ? -1 : QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        return fieldHidden() ? nullptr : QAccessibleWidget::childAt(x, y);
    }

    QAccessibleInterface *focusChild() const override
    {
        if (fieldHidden() && widget()->hasFocus())
            return const_cast<AccessibleNamedComboBox *>(this);
        return QAccessibleWidget::focusChild();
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

// The field of a list that keeps no typing. Its parent does not list it, and
// it is neither shown, focused nor editable, so a screen reader neither speaks
// it nor moves to it when its caret moves with the list's choice. It still
// answers for its text, which Qt's bridge reads when the text changes.
class HiddenListField : public QAccessibleWidget, public ReadOnlyText
{
public:
    explicit HiddenListField(QWidget *w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    QString shownText() const override { return static_cast<QLineEdit *>(widget())->text(); }
    using QAccessibleWidget::text;

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = true;
        s.readOnly = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? shownText() : QString();
    }
};

// A status bar's label that carries notes: a notification, named by its words.
class AccessibleNotice : public QAccessibleWidget
{
public:
    explicit AccessibleNotice(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (auto *label = qobject_cast<QLabel *>(widget()))
                return label->text();
        }
        return QAccessibleWidget::text(t);
    }
};

// Whether w is the field of a list that keeps no typing.
bool IsFieldOfListKeepingNoTyping(QWidget *w)
{
    QWidget *parent = w->parentWidget();
    if (!parent || !parent->inherits("TComboBox"))
        return false;
    auto *list = static_cast<TComboBox *>(parent);
    return list->lineEdit() == w && !list->TypingKept();
}

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (IsNotice(w))
        return new AccessibleNotice(w);
    // Qt asks with each class name from the object's own upwards.
    if (className == QLatin1String("TBoardHighlight"))
        return new AccessibleCircle(w);
    if (className == QLatin1String("TTwoJumper"))
        return new AccessibleTwoJumper(w);
    if (className == QLatin1String("TThreeJumper"))
        return new AccessibleThreeJumper(w);
    if (className == QLatin1String("TBaseAddress"))
        return new AccessibleDipSwitch(w);
    if (className == QLatin1String("TComboBox")) {
        FollowFieldFocus(w);
        return new AccessibleNamedComboBox(w);
    }
    if (className == QLatin1String("QLineEdit") && IsFieldOfListKeepingNoTyping(w))
        return new HiddenListField(w);
    return nullptr;
}

// Qt's AT-SPI bridge holds each key press until the screen reader has seen it,
// then posts a copy to the window. A menu bar's mnemonic (Alt+S) acts at once,
// on the shortcut event that comes before the press, so the held Alt press
// could arrive in the menu just opened, where an Alt press closes it: with
// Orca running, Alt+S left the menu closed whenever Orca answered after S came.
// Such a late copy is dropped. An Alt pressed since the menu opened is the
// user's and still closes it: the shortcut events of real presses, which no
// one holds, tell the two apart.
class LateAltFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // A copy brings a shortcut event of its own on its way to a widget.
            if (IsAlt(event) && !FDeliveringCopy)
                ++FAltPresses;
            break;
        case QEvent::Show:
            if (watched->inherits("QMenu"))
                watched->setProperty(kAltPressesAtShow, FAltPresses);
            break;
        case QEvent::KeyPress:
            if (!event->spontaneous() && watched->isWindowType()) {
                FDeliveringCopy = true;
                break;
            }
            FDeliveringCopy = false;
            return !event->spontaneous() && IsAlt(event) && watched->inherits("QMenu") &&
                   watched->property(kAltPressesAtShow).toULongLong() == FAltPresses;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr const char *kAltPressesAtShow = "setupAltPressesAtShow";

    static bool IsAlt(QEvent *event)
    {
        const int key = static_cast<QKeyEvent *>(event)->key();
        return key == Qt::Key_Alt || key == Qt::Key_Meta;
    }

    qulonglong FAltPresses = 0;
    bool FDeliveringCopy = false;
};

} // namespace

void SetupAccessibility::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        qApp->installEventFilter(new LateAltFilter(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}
