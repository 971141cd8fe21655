#pragma once
// The component model on top of QObject: senders, events as values, exact-class
// partner checks, case-insensitive name lookup and component state.

#include "platform/platform_export.h"

#include <QObject>
#include <QString>
#include <functional>

using TObject = QObject;
using TNotifyEvent = std::function<void(TObject *Sender)>;

/// True when obj's class is exactly className (compared without regard to case).
/// A derived class does not count: partners recognise each other this way.
PLATFORM_EXPORT bool IsExactly(const QObject *obj, const char *className);

/// The first component owned (directly or through its children) by owner whose
/// name equals name, ignoring case; nullptr when there is none.
PLATFORM_EXPORT QObject *FindComponent(const QObject *owner, const QString &name);

/// stem followed by the smallest number >= 1 that no component of owner carries.
PLATFORM_EXPORT QString UniqueName(const QObject *owner, const QString &stem);

/// Component state: Designing while a form designer (Qt Designer, through the
/// components' plugin) edits the component, Loading while it reads a form.
enum class TComponentStateFlag { Designing = 1, Loading = 2 };
PLATFORM_EXPORT bool IsDesigning(const QObject *obj);
PLATFORM_EXPORT bool IsLoading(const QObject *obj);
PLATFORM_EXPORT void SetDesigning(QObject *obj, bool value);
PLATFORM_EXPORT void SetLoading(QObject *obj, bool value);
/// A form's root, where a name the form's components give is looked for last:
/// a form designer marks each form it edits, which lies inside its own window
/// beside its other forms. A window is a form's root unmarked.
PLATFORM_EXPORT bool IsFormRoot(const QObject *obj);
PLATFORM_EXPORT void SetFormRoot(QObject *obj, bool value);

/// Calls an event only when it is assigned. The handler runs from a copy, so
/// that it may reassign the event it was called through.
template <typename Event, typename... Args> void Fire(const Event &event, Args &&...args)
{
    if (const Event handler = event)
        handler(std::forward<Args>(args)...);
}
