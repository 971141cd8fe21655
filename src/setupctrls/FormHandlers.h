#pragma once
// Handlers bound by the names a form's stored description gives them.

#include "setupctrls/setupctrls_export.h"

#include <QList>
#include <QString>

class QObject;

/// One event of a description left unbound: the form has no handler of that
/// name with the event's parameters, or the component has no such event.
struct TUnboundHandler
{
    QString Component;
    QString Event;
    QString Handler;
};

/// Binds the events that a form's stored description (a `.ui` file compiled by
/// uic) names on root and every object below it. An event is stored on the
/// component that raises it as a dynamic property named after the event,
/// holding the handler's name:
/// `<property name="OnChange" stdset="0"><string notr="true">COMBoxChange</string></property>`.
/// The handler is a method of form declared `Q_INVOKABLE` (or a slot), taking
/// the event's parameters: `(TObject *Sender)` for OnClick, OnChange, OnEnter,
/// OnExit, OnCreate, OnActivate, OnDeactivate and OnRadioChange;
/// `(TObject *Sender, char16_t &Key)` for OnKeyPress; `(TObject *Sender,
/// TCloseAction &Action)` for OnClose. Events stored on root itself are the
/// form's when root is the form or its client area.
///
/// Each event that cannot be bound is left as it was and reported on Qt's
/// warning channel, naming the component, the event and the handler; the
/// returned list holds them all, empty when everything was bound.
SETUPCTRLS_EXPORT QList<TUnboundHandler> BindHandlers(QObject *form, QObject *root);
