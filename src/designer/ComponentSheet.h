#pragma once
// Designer's property sheet for the components: their TColor properties show
// as colours, edited with Designer's colour editor and saved as <color>, which
// the components take back; the properties of types Designer cannot edit are
// left out of its editor.

#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionFactory>

class QExtensionManager;

namespace SetupCtrlsDesigner {

class ComponentSheet : public QObject, public QDesignerPropertySheetExtension
{
    Q_OBJECT
    Q_INTERFACES(QDesignerPropertySheetExtension)
public:
    ComponentSheet(QObject *object, QDesignerPropertySheetExtension *sheet, QObject *parent);

    int count() const override { return FSheet->count(); }
    int indexOf(const QString &name) const override { return FSheet->indexOf(name); }
    QString propertyName(int index) const override { return FSheet->propertyName(index); }
    QString propertyGroup(int index) const override { return FSheet->propertyGroup(index); }
    void setPropertyGroup(int index, const QString &group) override
    {
        FSheet->setPropertyGroup(index, group);
    }
    bool hasReset(int index) const override { return FSheet->hasReset(index); }
    bool reset(int index) override { return FSheet->reset(index); }
    bool isVisible(int index) const override;
    void setVisible(int index, bool b) override { FSheet->setVisible(index, b); }
    bool isAttribute(int index) const override { return FSheet->isAttribute(index); }
    void setAttribute(int index, bool b) override { FSheet->setAttribute(index, b); }
    QVariant property(int index) const override;
    void setProperty(int index, const QVariant &value) override;
    bool isChanged(int index) const override { return FSheet->isChanged(index); }
    void setChanged(int index, bool changed) override { FSheet->setChanged(index, changed); }
    bool isEnabled(int index) const override { return FSheet->isEnabled(index); }

private:
    bool IsColor(int index) const;

    QObject *FObject;
    QDesignerPropertySheetExtension *FSheet;
};

/// Wraps Designer's own sheet of each component.
class ComponentSheetFactory : public QExtensionFactory
{
    Q_OBJECT
public:
    explicit ComponentSheetFactory(QExtensionManager *manager);

protected:
    QObject *createExtension(QObject *object, const QString &iid, QObject *parent) const override;

private:
    mutable bool FAskingDesigner = false;
};

} // namespace SetupCtrlsDesigner
