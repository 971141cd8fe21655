#pragma once
// One component as Qt Designer meets it: its widget-box entry (group, icon,
// tool tip, the form text it is dropped as) and how it is created.

#include <QIcon>
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <functional>

class QDesignerFormEditorInterface;

namespace SetupCtrlsDesigner {

struct ComponentEntry
{
    const char *className;
    const char *header;
    const char *toolTip;
    const char *whatsThis;
    /// The name of the first one dropped on a form (Designer numbers the next).
    const char *firstName;
    QSize size;
    bool container;
    std::function<QWidget *(QWidget *parent)> create;
    std::function<QIcon()> icon;
};

class ComponentInterface : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    ComponentInterface(ComponentEntry entry, QObject *parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QString domXml() const override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    /// In a form being edited the component is in the design state; in
    /// Designer's preview, a widget-box drag and QUiLoader it is as at run time.
    QWidget *createWidget(QWidget *parent) override;

private:
    ComponentEntry FEntry;
    QDesignerFormEditorInterface *FCore = nullptr;
    mutable QIcon FIcon;
};

/// Every component a card's window places, in widget-box order.
QList<ComponentEntry> Components();

} // namespace SetupCtrlsDesigner
