#pragma once
// What Designer's form editing adds to a component: the design state, the
// loading state while the form is read, and the extensions Designer asks for.

class QDesignerFormEditorInterface;
class QWidget;

namespace SetupCtrlsDesigner {

/// Once per Designer: the task menus and the colour sheets.
void InstallExtensions(QDesignerFormEditorInterface *core);
/// A widget made inside a form being edited is designed; it is loading until
/// the form has been read, and then the references the form names are linked.
void EnterDesignState(QDesignerFormEditorInterface *core, QWidget *widget, QWidget *parent);

} // namespace SetupCtrlsDesigner
