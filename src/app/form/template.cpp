#include "app/form/template.h"

#include "app/form/LateParts.h"

#include "cardmodel/TextSource.h"
#include "platform/Application.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>

static void initResources()
{
    // The drawing is compiled into a static library; make sure it is linked in.
    Q_INIT_RESOURCE(resources);
}

// The descriptions' bases are value-initialised: uic leaves their pointers
// uninitialised, and each must read null until its description is built.
TMainForm::TMainForm(QWidget *parent, TLateBuild lateBuild)
    : TForm(parent), Ui::MainForm(), Ui::ComProtPanel(), Ui::RTSPanel(), Ui::EchoPanel(),
      Ui::BiasPanel(), Ui::TermPanel(), Ui::IRQPanel(), Ui::BasePanel(),
      FSystemSource(std::make_shared<FileTextSource>()), FLate(std::make_unique<TLateParts>(*this))
{
    initResources();
    CreateComponents();
    CreateSheetCommands();
    CreateSettingsFileCommands();
    if (lateBuild == lbNow)
        Need(lpOptionPanels);
    else
        FLate->BuildAtFirstUse();
    Fire(OnCreate, this);
}

TMainForm::~TMainForm() = default;

void TMainForm::Need(TLatePart part) const
{
    FLate->Need(part);
}

bool TMainForm::LatePartsBuilt() const
{
    return FLate->PanelsBuilt;
}

// Each flag is set as its build starts, so a request from inside it returns.
void TLateParts::Need(TLatePart part)
{
    if (!PanelsBuilt)
        BuildPanels();
    if (part == lpProtocolRow && !ProtocolRowBuilt) {
        ProtocolRowBuilt = true;
        Form.BuildProtocolRow();
    } else if (part == lpIrqRow && !IrqRowBuilt) {
        IrqRowBuilt = true;
        Form.BuildIrqRow();
        Form.HookIrqRowNotes();
    }
}

void TLateParts::BuildPanels()
{
    PanelsBuilt = true;
    if (Watch) {
        // Called from inside the watch when input or a screen reader came first.
        qApp->removeEventFilter(Watch);
        Watch->deleteLater();
        Watch = nullptr;
    }
    Form.CreateOptionPanels();
    Form.GivePanelsToCircles();
    Form.HookConflictNotes();
    Form.SetUpPanelsBeforeChoices();
    Form.FillRecentMenu();
}

namespace {

// Sees every event of the application before its receiver does, and a screen
// reader as it arrives. The pointer found over a window as it appears is no
// input: only a circle cares for it.
class FirstUseWatch : public QObject, public QAccessible::ActivationObserver
{
public:
    FirstUseWatch(QObject *parent, std::function<void()> onUse)
        : QObject(parent), FOnUse(std::move(onUse))
    {
        qApp->installEventFilter(this);
        QAccessible::installActivationObserver(this);
    }
    ~FirstUseWatch() override { QAccessible::removeActivationObserver(this); }

    // A screen reader may press a circle without any input event.
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            FOnUse();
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
        FOnUse(); // the event then goes on to its receiver
        return false;
    }

private:
    std::function<void()> FOnUse;
};

} // namespace

void TLateParts::BuildAtFirstUse()
{
    // A hover, a key or a click may reach a circle or the menu before the
    // first idle moment, and so may a screen reader; the circle's popup then
    // already has its panel, the File menu its recent list.
    if (QAccessible::isActive())
        Need(lpOptionPanels);
    else
        Watch = new FirstUseWatch(&Form, [this] { Need(lpOptionPanels); });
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
            form->Need(lpOptionPanels);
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
