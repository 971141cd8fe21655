// What the window's stored descriptions cannot hold, around them: the window's
// own properties, where each panel's description is placed, the lists' items
// (the card model's), the circles' panels (in other descriptions, built
// later), the menu and the supporter. The descriptions are MainForm.ui and one
// .ui per option panel.
#include "app/form/template.h"
#include "cardmodel/CardSettings.h"
#include "platform/Canvas.h"
#include "platform/Menus.h"
#include "setupctrls/FormDescription.h"
#include "setupctrls/FormHandlers.h"

#include <tuple>

namespace {

// Binds a handler of the window that a description cannot hold.
template <typename... Args>
std::function<void(TObject *, Args...)> On(TMainForm *form,
                                           void (TMainForm::*method)(TObject *, Args...))
{
    return [form, method](TObject *sender, Args... args) { (form->*method)(sender, args...); };
}

// A panel's description built at its place on the window, its handlers bound.
template <typename Ui> TRadioPanel *BuildPanel(TMainForm *form, Ui &description, QPoint place)
{
    auto *panel = new TRadioPanel(form->Client());
    panel->move(place);
    description.setupUi(panel);
    BindHandlers(form, panel);
    return panel;
}

} // namespace

TMenuItem *MakeMenuItem(QObject *owner, const char *name, const QString &caption,
                        TNotifyEvent onClick)
{
    auto *item = new TMenuItem(owner);
    item->SetName(QLatin1String(name));
    item->SetCaption(caption);
    item->OnClick = std::move(onClick);
    return item;
}

void TMainForm::CreateComponents()
{
    SetUpWindow();
    // The description starts decoding the card drawing, the longest single
    // step of start-up, which goes on beside the building of the circles and
    // the menu (that loads the window's font); the menu it names, made here,
    // and the drawing are taken once both exist. The option panels come later
    // (Need).
    Ui::MainForm::setupUi(Client());
    // The description's top level stands for the window, which has the name.
    Client()->setObjectName(QString());
    BindHandlers(this, Client());
    CreateMainMenu();
    ResolveFormReferences(this);
    CreateSupporter();
}

void TMainForm::SetUpWindow()
{
    setObjectName(QStringLiteral("MainForm"));
    //: The main window's title: the program's name.
    SetCaption(tr("Setup"));
    SetColor(clWhite);
    QFont font = InstalledFont(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    SetPosition(poScreenCenter);
    setGeometry(160, 106, 831, 606);
    SetAlign(this, alClient);
    setWindowState(Qt::WindowMaximized);
}

void TMainForm::GivePanelsToCircles()
{
    // Both circles of a pair show the same panel.
    const std::tuple<TBoardHighlight *, TBoardHighlight *, TRadioPanel *> panelOfPair[] = {
        {CommProtA, ComProtB, ComProtPanel},
        {RTSA, RTSB, RTSPanel},
        {EchoA, EchoB, EchoPanel},
        {Bias1, Bias2, BiasPanel},
        {TermA, TermB, TermPanel},
        {IRQA, IRQB, IRQPanel},
        {BaseA, BaseB, BasePanel}};
    for (const auto &[first, second, panel] : panelOfPair) {
        first->SetRadioPanel(panel);
        second->SetRadioPanel(panel);
        // A screen reader names each circle by its option and its port.
        //: A circle as a screen reader names it: its option, then its port.
        first->setAccessibleName(tr("%1, port A").arg(first->PopupCaption()));
        //: A circle as a screen reader names it: its option, then its port.
        second->setAccessibleName(tr("%1, port B").arg(second->PopupCaption()));
    }
}

void TMainForm::CreateMainMenu()
{
    MainMenu1 = new TMainMenu(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    File1 = MakeMenuItem(this, "File1", tr("&File"), nullptr);
    Exit2 = MakeMenuItem(this, "Exit2", tr("&Exit"), On(this, &TMainForm::Exit2Click));
    Help1 = MakeMenuItem(this, "Help1", tr("&Help"), nullptr);
    Howtousethisprogram1 =
        MakeMenuItem(this, "Howtousethisprogram1", tr("H&ow to use this program"),
                     On(this, &TMainForm::Howtousethisprogram1Click));
    TechnicalSupport1 = MakeMenuItem(this, "TechnicalSupport1", tr("&Technical Support"),
                                     On(this, &TMainForm::TechnicalSupport1Click));
    MainMenu1->Add(File1);
    File1->Add(Exit2);
    MainMenu1->Add(Help1);
    Help1->Add(Howtousethisprogram1);
    Help1->Add(TechnicalSupport1);
    SetMenu(MainMenu1);
}

void TMainForm::CreateSupporter()
{
    // Supporter: header, help and technical support; no installed-cards list
    // and no calibration for this card.
    SetSup = new TSetupSupporter(this);
    SetSup->setObjectName(QStringLiteral("SetSup"));
    SetSup->SetCompanyName(QStringLiteral("ORVEX"));
    SetSup->SetCardNameA(QLatin1String(TheCardName));
    SetSup->SetCardNameB(QStringLiteral("TX-9QR"));
    //: Completes the support window's sentence "call ... ": when and where to call.
    SetSup->SetCallHow(tr("between 8 am and 5 pm Pacific Time at 1-800-555-0142"));
    SetSup->SetMultiPort(true);
    SetSup->SetChangeButtons(true);
}

// The seven option panels, hidden until a circle's popup takes one in. Panels and
// their controls are created in tab order, which sets the focus chain.
void TMainForm::CreateOptionPanels()
{
    ComProtPanel = BuildPanel(this, static_cast<Ui::ComProtPanel &>(*this), {0, 263});
    COMBox->SetItems(ProtocolItems());
    RTSPanel = BuildPanel(this, static_cast<Ui::RTSPanel &>(*this), {212, 475});
    AutoBox->SetItems(AutoRtsItems());
    EchoPanel = BuildPanel(this, static_cast<Ui::EchoPanel &>(*this), {512, 451});
    EchoBox->SetItems(EchoItems());
    BiasPanel = BuildPanel(this, static_cast<Ui::BiasPanel &>(*this), {0, 401});
    BiasBox->SetItems(BiasItems());
    TermPanel = BuildPanel(this, static_cast<Ui::TermPanel &>(*this), {4, 109});
    TermBox->SetItems(TermItems());
    IRQPanel = BuildPanel(this, static_cast<Ui::IRQPanel &>(*this), {472, 35});
    const QStringList irqItems = IrqListItems();
    IRQBoxA->SetItems(irqItems);
    IRQBoxB->SetItems(irqItems);
    BasePanel = BuildPanel(this, static_cast<Ui::BasePanel &>(*this), {672, 256});
    // An alignment of the platform's own, which Designer cannot show.
    BaseFeedbackLabel->SetAlignment(taCenter);
    WidenListsForTranslations();
}
