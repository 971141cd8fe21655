#include "designer/DesignState.h"
#include "designer/ComponentSheet.h"
#include "designer/TaskMenus.h"

#include "platform/Component.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/BoardImage.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

namespace SetupCtrlsDesigner {

namespace {

// A designed panel hides itself once, so that it starts hidden at run time;
// Designer, like any form designer, still shows it for editing. Only that one
// hide is undone: Designer hides widgets itself, for one as it deletes them.
class ShowAfterDesignHide : public QObject
{
public:
    explicit ShowAfterDesignHide(QWidget *panel) : QObject(panel)
    {
        panel->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::HideToParent) {
            auto *panel = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, panel, [panel] { panel->show(); });
            panel->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

// A circle's group linked on Yes gets its panel through the library, not
// through Designer's property sheet, which saves only what it saw changed.
void MarkLinkedPanelsStored(QDesignerFormEditorInterface *core, QDesignerFormWindowInterface *form)
{
    QWidget *root = form->mainContainer();
    if (!root || !core->extensionManager())
        return;
    for (TBoardHighlight *circle : root->findChildren<TBoardHighlight *>()) {
        auto *sheet =
            qt_extension<QDesignerPropertySheetExtension *>(core->extensionManager(), circle);
        const int index = sheet ? sheet->indexOf(QStringLiteral("RadioPanelName")) : -1;
        if (index >= 0 && circle->RadioPanel() && !sheet->isChanged(index))
            sheet->setChanged(index, true);
    }
}

// What the form names and already holds, linked as while loading: the circles
// come before the panels in a stored form. A name the form lacks (a menu,
// which Designer does not hold) stays as it was stored, unreported.
void LinkPending(QWidget *root)
{
    for (TBoardHighlight *circle : root->findChildren<TBoardHighlight *>()) {
        if (circle->RadioPanel() || circle->radioPanelName().isEmpty())
            continue;
        const bool wasLoading = IsLoading(circle);
        SetLoading(circle, true);
        circle->setRadioPanelName(circle->radioPanelName());
        SetLoading(circle, wasLoading);
    }
    for (TBoardImage *board : root->findChildren<TBoardImage *>())
        if (!board->First() && !board->firstName().isEmpty())
            board->setFirstName(board->firstName());
}

// Designer registers a form's resources after making its widgets, and again
// as the user edits them: a picture named as a resource is read once more.
void ReloadPictures(QWidget *root)
{
    for (TBoardImage *board : root->findChildren<TBoardImage *>()) {
        const QString file = board->pictureFile();
        if (file.isEmpty() || board->Picture().HasGraphic())
            continue;
        board->setPictureFile(file);
    }
}

class FormWatcher : public QObject
{
public:
    static QString Name() { return QStringLiteral("SetupCtrlsFormWatcher"); }
    FormWatcher(QDesignerFormEditorInterface *core, QDesignerFormWindowInterface *form)
        : QObject(form)
    {
        setObjectName(Name());
        connect(form, &QDesignerFormWindowInterface::changed, this,
                [core, form] { MarkLinkedPanelsStored(core, form); });
        connect(form, &QDesignerFormWindowInterface::resourceFilesChanged, this, [form] {
            if (form->mainContainer())
                ReloadPictures(form->mainContainer());
        });
    }
};

// A name is looked for inside its own form only, not in the other forms open
// beside it; the main container may be set only once the form is read.
void MarkFormRoot(QDesignerFormWindowInterface *form)
{
    SetFormRoot(form, true);
    if (QWidget *root = form->mainContainer())
        SetFormRoot(root, true);
}

void WatchForm(QDesignerFormEditorInterface *core, QDesignerFormWindowInterface *form)
{
    MarkFormRoot(form);
    if (!form->findChild<QObject *>(FormWatcher::Name(), Qt::FindDirectChildrenOnly))
        new FormWatcher(core, form);
}

} // namespace

void InstallExtensions(QDesignerFormEditorInterface *core)
{
    QExtensionManager *manager = core ? core->extensionManager() : nullptr;
    // Every component's interface is initialised with the same editor; a
    // second set of factories would wrap each sheet again.
    constexpr const char *kInstalled = "_q_setupCtrlsExtensions";
    if (!manager || core->property(kInstalled).toBool())
        return;
    core->setProperty(kInstalled, true);
    InstallTaskMenus(manager);
    // Designer registers a form's resource files also as it becomes the
    // active form.
    if (QDesignerFormWindowManagerInterface *forms = core->formWindowManager())
        QObject::connect(forms, &QDesignerFormWindowManagerInterface::activeFormWindowChanged, core,
                         [](QDesignerFormWindowInterface *form) {
                             QTimer::singleShot(0, form, [form = QPointer(form)] {
                                 if (form && form->mainContainer())
                                     ReloadPictures(form->mainContainer());
                             });
                         });
    manager->registerExtensions(new ComponentSheetFactory(manager),
                                Q_TYPEID(QDesignerPropertySheetExtension));
}

void EnterDesignState(QDesignerFormEditorInterface *core, QWidget *widget, QWidget *parent)
{
    QDesignerFormWindowInterface *form =
        parent ? QDesignerFormWindowInterface::findFormWindow(parent) : nullptr;
    if (!form)
        return;
    SetDesigning(widget, true);
    SetLoading(widget, true);
    if (IsExactly(widget, "TRadioPanel")) {
        new ShowAfterDesignHide(widget);
        widget->show();
    }
    WatchForm(core, form);
    // A form is read, or a dropped widget's properties written, before the
    // event loop runs again.
    QTimer::singleShot(0, widget, [core, widget, form = QPointer(form)] {
        if (form && form->mainContainer()) {
            MarkFormRoot(form);
            LinkPending(form->mainContainer());
            ReloadPictures(form->mainContainer());
        }
        SetLoading(widget, false);
        if (form)
            MarkLinkedPanelsStored(core, form);
    });
}

} // namespace SetupCtrlsDesigner
