#include "designer/ComponentSheet.h"
#include "designer/ComponentInterface.h"

#include "platform/Color.h"
#include "platform/Component.h"

#include <QColor>
#include <QMetaProperty>
#include <QtDesigner/QExtensionManager>

namespace SetupCtrlsDesigner {

namespace {

// The components keep colours as TColor, an unsigned int; only these
// properties of that type are colours.
bool IsColorProperty(const QObject *object, const QString &name)
{
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    return index >= 0 && meta->property(index).metaType() == QMetaType::fromType<TColor>() &&
           name.endsWith(QLatin1String("Color"));
}

bool IsComponent(const QObject *object)
{
    static const QList<ComponentEntry> components = Components();
    for (const ComponentEntry &entry : components)
        if (IsExactly(object, entry.className))
            return true;
    return false;
}

// Enumerations the meta-object system does not know by name: Designer has no
// editor for them and would only warn.
bool IsUneditable(const QString &name)
{
    return name == QLatin1String("BorderStyle") || name == QLatin1String("FinalAnchors");
}

} // namespace

ComponentSheet::ComponentSheet(QObject *object, QDesignerPropertySheetExtension *sheet,
                               QObject *parent)
    : QObject(parent), FObject(object), FSheet(sheet)
{
}

bool ComponentSheet::IsColor(int index) const
{
    return index >= 0 && IsColorProperty(FObject, FSheet->propertyName(index));
}

bool ComponentSheet::isVisible(int index) const
{
    return FSheet->isVisible(index) && !IsUneditable(FSheet->propertyName(index));
}

QVariant ComponentSheet::property(int index) const
{
    const QVariant value = FSheet->property(index);
    if (!IsColor(index) || value.metaType() != QMetaType::fromType<TColor>())
        return value;
    return QVariant::fromValue(ToQColor(value.value<TColor>()));
}

// A colour edited as QColor is written as is: the library's QColor to TColor
// converter serves every property write of the process.
void ComponentSheet::setProperty(int index, const QVariant &value)
{
    FSheet->setProperty(index, value);
}

ComponentSheetFactory::ComponentSheetFactory(QExtensionManager *manager)
    : QExtensionFactory(manager)
{
}

// Designer's own sheet comes from the factory after this one: asked again
// while this one asks, this one declines.
QObject *ComponentSheetFactory::createExtension(QObject *object, const QString &iid,
                                                QObject *parent) const
{
    if (FAskingDesigner || iid != QLatin1String(Q_TYPEID(QDesignerPropertySheetExtension)) ||
        !IsComponent(object))
        return nullptr;
    FAskingDesigner = true;
    auto *sheet = qt_extension<QDesignerPropertySheetExtension *>(extensionManager(), object);
    FAskingDesigner = false;
    return sheet ? new ComponentSheet(object, sheet, parent) : nullptr;
}

} // namespace SetupCtrlsDesigner
