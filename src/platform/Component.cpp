#include "platform/Component.h"

#include <QVariant>

namespace {
constexpr const char *kDesigning = "csDesigning";
constexpr const char *kLoading = "csLoading";
} // namespace

bool IsExactly(const QObject *obj, const char *className)
{
    return obj && QLatin1String(obj->metaObject()->className()).compare(
                     QLatin1String(className), Qt::CaseInsensitive) == 0;
}

QObject *FindComponent(const QObject *owner, const QString &name)
{
    if (!owner || name.isEmpty())
        return nullptr;
    const auto all = owner->findChildren<QObject *>();
    for (QObject *child : all) {
        if (QString::compare(child->objectName(), name, Qt::CaseInsensitive) == 0)
            return child;
    }
    return nullptr;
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
