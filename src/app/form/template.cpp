#include "app/form/template.h"

#include "cardmodel/TextSource.h"
#include "platform/Application.h"

#include <QApplication>
#include <QEvent>

static void initResources()
{
    // The drawing is compiled into a static library; make sure it is linked in.
    Q_INIT_RESOURCE(resources);
}

TMainForm::TMainForm(QWidget *parent, TLateBuild lateBuild)
    : TForm(parent), FSystemSource(std::make_shared<FileTextSource>())
{
    initResources();
    CreateComponents();
    CreateSheetCommands();
    CreateSettingsFileCommands();
    if (lateBuild == lbNow)
        BuildLateParts();
    else
        BuildLatePartsAtFirstInput();
    Fire(OnCreate, this);
}

void TMainForm::BuildLateParts()
{
    if (FLatePartsBuilt)
        return;
    FLatePartsBuilt = true; // also for a call from inside the build
    if (FInputWatch) {
        // Called from inside the watch's own filter when input came first.
        qApp->removeEventFilter(FInputWatch);
        FInputWatch->deleteLater();
        FInputWatch = nullptr;
    }
    CreateOptionPanels();
    GivePanelsToCircles();
    HookConflictNotes();
    SetUpPanelsBeforeChoices();
    FillRecentMenu();
}

namespace {

// Sees every event of the application before its receiver does. The pointer
// found over a window as it appears is no input: only a circle cares for it.
class InputWatch : public QObject
{
public:
    InputWatch(QObject *parent, std::function<void()> onInput)
        : QObject(parent), FOnInput(std::move(onInput))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!event->isInputEvent())
            return false;
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
            if (!qobject_cast<TBoardHighlight *>(receiver))
                return false;
            break;
        default:
            break;
        }
        FOnInput(); // the event then goes on to its receiver
        return false;
    }

private:
    std::function<void()> FOnInput;
};

} // namespace

void TMainForm::BuildLatePartsAtFirstInput()
{
    // A hover, a key or a click may reach a circle or the menu before the
    // first idle moment; the circle's popup then already has its panel, the
    // File menu its recent list.
    FInputWatch = new InputWatch(this, [this] { BuildLateParts(); });
}

void TMainForm::Exit2Click(TObject *)
{
    close();
}

void TMainForm::FormCreate(TObject *)
{
    // The window and the supporter may go before the application next idles.
    if (!Application)
        return;
    const QPointer<TMainForm> form(this);
    const QPointer<TSetupSupporter> supporter(SetSup);
    Application->OnIdle = [form, supporter](TObject *sender, bool &done) {
        if (form)
            form->BuildLateParts();
        if (supporter)
            supporter->AppIdle(sender, done); // unhooks the handler
        else if (auto *app = qobject_cast<TApplication *>(sender))
            app->OnIdle = nullptr;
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
