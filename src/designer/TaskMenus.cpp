/*
 * Adds an action to a circle's context menu in Designer. Once InstallTaskMenus has registered the
 * factory, a request for a task menu on a circle creates a CircleTaskMenu, whose action runs
 * ChoosePanel. That offers the names from FormPanels and writes the pick to RadioPanelName through
 * the form's cursor.
 */
#include "designer/TaskMenus.h"

#include "platform/Application.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/RadioPanel.h"

#include <QAction>
#include <QInputDialog>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QExtensionManager>

namespace SetupCtrlsDesigner {

namespace {

// Shown first in the list: the circle without a panel.
QString NoPanel()
{
    return QStringLiteral("(none)");
}

} // namespace

CircleTaskMenu::CircleTaskMenu(TBoardHighlight *circle, QObject *parent)
    : QObject(parent), FCircle(circle),
      FChoose(new QAction(QStringLiteral("Choose Radio Panel..."), this))
{
    connect(FChoose, &QAction::triggered, this, &CircleTaskMenu::ChoosePanel);
}

QAction *CircleTaskMenu::preferredEditAction() const
{
    return FChoose;
}

QList<QAction *> CircleTaskMenu::taskActions() const
{
    return {FChoose};
}

QStringList CircleTaskMenu::FormPanels(const TBoardHighlight *circle)
{
    // findFormWindow takes a non-const widget; the cast serves only this lookup. A circle outside
    // a form gives an empty list.
    QDesignerFormWindowInterface *form =
        QDesignerFormWindowInterface::findFormWindow(const_cast<TBoardHighlight *>(circle));
    QWidget *root = form ? form->mainContainer() : nullptr;
    QStringList names;
    if (!root)
        return names;
    for (const TRadioPanel *panel : root->findChildren<TRadioPanel *>())
        if (IsExactly(panel, "TRadioPanel") && !panel->objectName().isEmpty())
            names << panel->objectName();
    return names;
}

// Written as the property editor writes, so that it is one step of the undo
// stack and the library asks its questions as for a typed name.
void CircleTaskMenu::ChoosePanel()
{
    QDesignerFormWindowInterface *form = QDesignerFormWindowInterface::findFormWindow(FCircle);
    if (!form)
        return;
    const QStringList items = QStringList{NoPanel()} + FormPanels(FCircle);
    QInputDialog dialog(form);
    dialog.setWindowTitle(QStringLiteral("Radio Panel of %1").arg(FCircle->objectName()));
    dialog.setLabelText(QStringLiteral("The panel the circle's popup shows:"));
    dialog.setComboBoxItems(items);
    const QString current = QString::fromUtf8(FCircle->radioPanelName());
    // A stored name that no panel on the form bears is shown as the entry for no panel.
    dialog.setTextValue(items.contains(current) ? current : NoPanel());
    const int result = Application ? Application->ExecDialog(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return;
    const QString chosen = dialog.textValue();
    const QByteArray name = chosen == NoPanel() ? QByteArray() : chosen.toUtf8();
    // Choosing the current name again writes nothing and so adds no undo step; for a circle
    // without a panel, "(none)" becomes an empty name, equal to the stored one.
    if (name != FCircle->radioPanelName())
        form->cursor()->setWidgetProperty(FCircle, QStringLiteral("RadioPanelName"), name);
}

QObject *TaskMenuFactory::createExtension(QObject *object, const QString &iid,
                                          QObject *parent) const
{
    // The exact class check also makes the static_cast below valid. Returning null leaves the
    // request to other factories.
    if (iid != QLatin1String(Q_TYPEID(QDesignerTaskMenuExtension)) ||
        !IsExactly(object, "TBoardHighlight"))
        return nullptr;
    return new CircleTaskMenu(static_cast<TBoardHighlight *>(object), parent);
}

void InstallTaskMenus(QExtensionManager *manager)
{
    // The manager is the factory's parent and deletes it.
    manager->registerExtensions(new TaskMenuFactory(manager), Q_TYPEID(QDesignerTaskMenuExtension));
}

} // namespace SetupCtrlsDesigner
