#pragma once
// The circle's task menu: its panel chosen from the form's panels by name.

#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>

class QAction;
class QExtensionManager;
class TBoardHighlight;

namespace SetupCtrlsDesigner {

class CircleTaskMenu : public QObject, public QDesignerTaskMenuExtension
{
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)
public:
    CircleTaskMenu(TBoardHighlight *circle, QObject *parent);
    QAction *preferredEditAction() const override;
    QList<QAction *> taskActions() const override;
    /// The names of the panels on the circle's form, in the form's order.
    static QStringList FormPanels(const TBoardHighlight *circle);

private:
    void ChoosePanel();

    TBoardHighlight *FCircle;
    QAction *FChoose;
};

class TaskMenuFactory : public QExtensionFactory
{
    Q_OBJECT
public:
    using QExtensionFactory::QExtensionFactory;

protected:
    QObject *createExtension(QObject *object, const QString &iid, QObject *parent) const override;
};

void InstallTaskMenus(QExtensionManager *manager);

} // namespace SetupCtrlsDesigner
