#include "platform/Component.h"

#include <QVariant>

namespace {
// Qt's prefix for dynamic properties of its own use: a form designer neither
// shows nor saves them, so the state never reaches a stored form.
constexpr const char *kDesigning = "_q_csDesigning";
constexpr const char *kLoading = "_q_csLoading";
constexpr const char *kFormRoot = "_q_formRoot";

// Depth first, each object before its children: the order findChildren lists
// them in, without building the list. Qt folds case one code unit for one, so
// names of another length never match.
QObject *FindAmong(const QObject *parent, const QString &name)
{
    for (QObject *child : parent->children()) {
        const QString childName = child->objectName();
        if (childName.size() == name.size() &&
            QString::compare(childName, name, Qt::CaseInsensitive) == 0)
            return child;
        if (QObject *found = FindAmong(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

bool IsExactly(const QObject *obj, const char *className)
{
    return obj && QLatin1String(obj->metaObject()->className())
                          .compare(QLatin1String(className), Qt::CaseInsensitive) == 0;
}

QObject *FindComponent(const QObject *owner, const QString &name)
{
    if (!owner || name.isEmpty())
        return nullptr;
    return FindAmong(owner, name);
}

QString UniqueName(const QObject *owner, const QString &stem)
{
    for (int n = 1;; ++n) {
        const QString candidate = stem + QString::number(n);
        if (!FindComponent(owner, candidate))
            return candidate;
    }
}

bool IsDesigning(const QObject *obj)
{
    return obj && obj->property(kDesigning).toBool();
}

bool IsLoading(const QObject *obj)
{
    return obj && obj->property(kLoading).toBool();
}

void SetDesigning(QObject *obj, bool value)
{
    obj->setProperty(kDesigning, value);
}

void SetLoading(QObject *obj, bool value)
{
    obj->setProperty(kLoading, value);
}

bool IsFormRoot(const QObject *obj)
{
    return obj && obj->property(kFormRoot).toBool();
}

void SetFormRoot(QObject *obj, bool value)
{
    obj->setProperty(kFormRoot, value);
}
