/*
 * Wraps each entry of Components() in a ComponentInterface owned by the plugin, so the interfaces
 * handed out live as long as it does.
 */
#include "designer/SetupCtrlsPlugin.h"
#include "designer/ComponentInterface.h"

namespace SetupCtrlsDesigner {

SetupCtrlsPlugin::SetupCtrlsPlugin(QObject *parent) : QObject(parent)
{
    for (ComponentEntry &entry : Components())
        FWidgets << new ComponentInterface(std::move(entry), this);
}

QList<QDesignerCustomWidgetInterface *> SetupCtrlsPlugin::customWidgets() const
{
    return FWidgets;
}

} // namespace SetupCtrlsDesigner
