/*
 * Turns event names stored as dynamic properties into live handlers on a form's components.
 * BindHandlers walks root and its descendants, and for each property that looks like an event Bind
 * looks up a table row by name and class, then asks FindHandler for the form's method with that
 * row's parameters. The row stores an Invoker in the component's event member, which later calls
 * the method by index through the meta-object. A name that fails at either step is collected and
 * logged, and the walk goes on.
 */
#include "setupctrls/FormHandlers.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "setupctrls/RadioPanel.h"

#include <QMetaMethod>
#include <QPointer>
#include <QVariant>

#include <functional>

namespace {

// A handler found on the form: its method index, called through the form's
// meta-object as a direct call so that reference parameters reach the caller.
template <typename... Args>
std::function<void(TObject *, Args...)> Invoker(QObject *form, int method)
{
    // The form is held weakly because the component may raise the event after the form is gone;
    // the call then does nothing and reference arguments keep their values.
    return [form = QPointer<QObject>(form), method](TObject *sender, Args... args) {
        if (!form)
            return;
        // Slot 0 is for a return value, which is not wanted; the rest are addresses of the
        // arguments. For OnKeyPress this is {nullptr, &sender, &Key}, where &Key is the raiser's
        // own variable, so a handler's change to it is seen there.
        void *argv[] = {nullptr, &sender, &args...};
        QMetaObject::metacall(form, QMetaObject::InvokeMetaMethod, method, argv);
    };
}

// One event of one class: its name, the handler's parameters as moc writes
// them, and how a handler is stored in it.
struct EventSlot
{
    const char *Name;
    const char *Parameters;
    bool (*Applies)(const QObject *component);
    std::function<void(QObject *component, QObject *form, int method)> Bind;
};

// Class and Args are deduced from the member, but parameters is plain text that the compiler does
// not compare with them. The two must agree, since metacall passes untyped addresses.
template <typename Class, typename... Args>
EventSlot Event(const char *name, const char *parameters,
                std::function<void(TObject *, Args...)> Class::*member)
{
    return {
        name, parameters,
        [](const QObject *component) { return dynamic_cast<const Class *>(component) != nullptr; },
        [member](QObject *component, QObject *form, int method) {
            // The cast is not checked here: Applies must have accepted the component first.
            dynamic_cast<Class *>(component)->*member = Invoker<Args...>(form, method);
        }};
}

const std::vector<EventSlot> &Events()
{
    static const std::vector<EventSlot> events = {
        Event("OnClick", "TObject*", &TGraphicControl::OnClick),
        Event("OnClick", "TObject*", &TCustomPanel::OnClick),
        Event("OnClick", "TObject*", &TButton::OnClick),
        Event("OnClick", "TObject*", &TMenuItem::OnClick),
        Event("OnEnter", "TObject*", &TCustomPanel::OnEnter),
        Event("OnExit", "TObject*", &TCustomPanel::OnExit),
        Event("OnRadioChange", "TObject*", &TRadioPanel::OnRadioChange),
        Event("OnActivate", "TObject*", &TRadioPanel::OnActivate),
        Event("OnDeactivate", "TObject*", &TRadioPanel::OnDeactivate),
        Event("OnChange", "TObject*", &TComboBox::OnChange),
        Event("OnChange", "TObject*", &TEdit::OnChange),
        Event("OnKeyPress", "TObject*,char16_t&", &TEdit::OnKeyPress),
        Event("OnCreate", "TObject*", &TForm::OnCreate),
        Event("OnActivate", "TObject*", &TForm::OnActivate),
        Event("OnDeactivate", "TObject*", &TForm::OnDeactivate),
        Event("OnClose", "TObject*,TCloseAction&", &TForm::OnClose),
    };
    return events;
}

// The handler's method index on form, -1 when it has none by that name with
// those parameters. The sender may be written as QObject too.
int FindHandler(const QObject *form, const QString &handler, const char *parameters)
{
    const QMetaObject *meta = form->metaObject();
    const QByteArray name = handler.toLatin1();
    // The lookup compares whole signatures as moc normalizes them, such as
    // "COMBoxChange(TObject*)", so the table's parameter texts carry no spaces.
    int index = meta->indexOfMethod(name + '(' + parameters + ')');
    if (index < 0) {
        QByteArray asQObject(parameters);
        asQObject.replace("TObject*", "QObject*");
        index = meta->indexOfMethod(name + '(' + asQObject + ')');
    }
    return index;
}

enum BindResult { Bound, NoSuchEvent, NoSuchHandler };

BindResult Bind(QObject *component, QObject *form, const QByteArray &event, const QString &handler)
{
    // Several classes share an event's name: the one the component is counts.
    for (const EventSlot &slot : Events()) {
        // TEdit and TComboBox both have OnChange, so a name match alone does not settle the row.
        if (event != slot.Name || !slot.Applies(component))
            continue;
        const int method = FindHandler(form, handler, slot.Parameters);
        if (method < 0)
            return NoSuchHandler;
        slot.Bind(component, form, method);
        return Bound;
    }
    return NoSuchEvent;
}

bool IsEventName(const QByteArray &name)
{
    // "OnClick" passes; "On" and "Once" do not, and such properties are skipped without a report.
    return name.size() > 2 && name.startsWith("On") && name[2] >= 'A' && name[2] <= 'Z';
}

QString ComponentName(const QObject *component)
{
    return component->objectName().isEmpty()
               ? QString::fromLatin1(component->metaObject()->className())
               : component->objectName();
}

} // namespace

QList<TUnboundHandler> BindHandlers(QObject *form, QObject *root)
{
    QList<TUnboundHandler> unbound;
    if (!form || !root)
        return unbound;
    const auto *asForm = qobject_cast<TForm *>(form);
    // For a plain QObject form the cast gives null, and just root == form counts.
    const bool rootIsForm = root == form || (asForm && asForm->Client() == root);
    QList<QObject *> components{root};
    components += root->findChildren<QObject *>();
    for (QObject *component : components) {
        // With the client area as root, an OnCreate stored there is bound on the form, which has
        // that event. Descendants raise their own events.
        QObject *raiser = component == root && rootIsForm ? form : component;
        for (const QByteArray &event : component->dynamicPropertyNames()) {
            if (!IsEventName(event))
                continue;
            const QString handler = component->property(event).toString();
            const BindResult result = Bind(raiser, form, event, handler);
            if (result == Bound)
                continue;
            // Reports name the component that holds the property, even where the form is the
            // raiser.
            unbound.append({ComponentName(component), QString::fromLatin1(event), handler});
            if (result == NoSuchEvent)
                qWarning("%s: %s names the handler %s for its event %s, which a %s does not have",
                         qUtf8Printable(ComponentName(form)),
                         qUtf8Printable(unbound.last().Component), qUtf8Printable(handler),
                         event.constData(), raiser->metaObject()->className());
            else
                qWarning("%s: %s.%s names the handler %s, which %s does not have as an invokable "
                         "method with the event's parameters; the event stays unbound",
                         qUtf8Printable(ComponentName(form)),
                         qUtf8Printable(unbound.last().Component), event.constData(),
                         qUtf8Printable(handler), form->metaObject()->className());
        }
    }
    return unbound;
}
