#include "app/form/template.h"

#include "cardmodel/TextSource.h"
#include "platform/Application.h"

static void initResources()
{
    // The drawing is compiled into a static library; make sure it is linked in.
    Q_INIT_RESOURCE(resources);
}

TMainForm::TMainForm(QWidget *parent)
    : TForm(parent), FSystemSource(std::make_shared<FileTextSource>())
{
    initResources();
    CreateComponents();
    CreateSheetCommands();
    CreateSettingsFileCommands();
    HookConflictNotes();
    SetUpPanelsBeforeChoices();
    Fire(OnCreate, this);
}

void TMainForm::Exit2Click(TObject *)
{
    close();
}

void TMainForm::FormCreate(TObject *)
{
    // The supporter may go before the application next idles.
    if (!Application)
        return;
    const QPointer<TSetupSupporter> supporter(SetSup);
    Application->OnIdle = [supporter](TObject *sender, bool &done) {
        if (supporter)
            supporter->AppIdle(sender, done);
    };
}

// Before the first idle moment there is no window yet: the command does nothing.
void TMainForm::Howtousethisprogram1Click(TObject *)
{
    if (THelpForm *form = SetSup ? SetSup->HelpForm() : nullptr)
        form->setVisible(true);
}

void TMainForm::TechnicalSupport1Click(TObject *)
{
    if (TTechForm *form = SetSup ? SetSup->TechForm() : nullptr)
        form->setVisible(true);
}
