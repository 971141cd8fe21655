// The main window's stored description: every component with its place and
// property values, in creation order. The handlers live in template.cpp (menu
// and start-up), OptionHandlers.cpp, IrqHandlers.cpp and BaseAddressHandlers.cpp.
#include "app/form/template.h"
#include "cardmodel/CardSettings.h"
#include "platform/Canvas.h"
#include "platform/Menus.h"

#include <tuple>

namespace {

template <typename T> T *Make(QWidget *parent, const char *name, QRect bounds)
{
    auto *control = new T(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(bounds);
    return control;
}

// --- Option panels: one line per control, as in the layout tables.

TRadioPanel *MakePanel(QWidget *parent, const char *name, QRect bounds, const QStringList &lines,
                       TNotifyEvent onEnter)
{
    auto *panel = Make<TRadioPanel>(parent, name, bounds);
    panel->SetBevelOuter(bvNone);
    panel->SetLines(lines);
    panel->OnEnter = std::move(onEnter);
    return panel;
}

TLabel *MakeLabel(QWidget *parent, const char *name, QRect bounds, const QString &caption,
                  bool autoSize = true)
{
    auto *label = Make<TLabel>(parent, name, bounds);
    // A label sizes itself to its caption already; sized first to no text it
    // would measure twice.
    if (!autoSize)
        label->SetAutoSize(false);
    label->SetCaption(caption);
    return label;
}

// The accessible name lets a screen reader say which option the list holds.
TComboBox *MakeCombo(QWidget *parent, const char *name, QRect bounds, const QStringList &items,
                     const QString &accessibleName, TNotifyEvent onChange)
{
    auto *combo = Make<TComboBox>(parent, name, bounds);
    combo->SetItems(items);
    combo->setAccessibleName(accessibleName);
    combo->OnChange = std::move(onChange);
    return combo;
}

TTwoJumper *MakeJumper(QWidget *parent, const char *name, QRect bounds, bool closed,
                       TNotifyEvent onClick)
{
    auto *jumper = Make<TTwoJumper>(parent, name, bounds);
    jumper->SetClosed(closed);
    jumper->OnClick = std::move(onClick);
    return jumper;
}

// Binds a handler of the window, as the stored description binds it by name.
template <typename... Args>
std::function<void(TObject *, Args...)> On(TMainForm *form,
                                           void (TMainForm::*method)(TObject *, Args...))
{
    return [form, method](TObject *sender, Args... args) { (form->*method)(sender, args...); };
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
    // Decoding the card drawing is the longest single step of start-up: it
    // goes on beside the building of the circles and the menu, which loads
    // the window's font. The option panels come later (BuildLateParts).
    TPictureDecode cardDrawing(QStringLiteral(":/card.png"));
    CreateCircles();
    CreateMainMenu();
    BoardImage1->Picture().LoadFromFile(cardDrawing);
    CreateSupporter();
    OnCreate = On(this, &TMainForm::FormCreate);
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

void TMainForm::CreateCircles()
{
    // Board picture: the card drawing at its own size.
    BoardImage1 = Make<TBoardImage>(Client(), "BoardImage1", {166, 120, 600, 437});
    BoardImage1->SetAutoSize(false);
    BoardImage1->SetStretch(true);

    // Circles on the picture, in the board image's child order; all keep the
    // yellow settings type and create their popups.
    auto circle = [this](const char *name, QRect bounds, const QString &title) {
        auto *c = Make<TBoardHighlight>(BoardImage1, name, bounds);
        c->SetTitle(title);
        return c;
    };
    CommProtA = circle("CommProtA", {451, 120, 37, 43}, tr("&Communication Protocol"));
    ComProtB = circle("ComProtB", {460, 236, 31, 44}, tr("&Communication Protocol"));
    RTSA = circle("RTSA", {280, 42, 19, 17}, tr("Auto &RTS"));
    RTSB = circle("RTSB", {257, 175, 19, 17}, tr("Auto &RTS"));
    //: The option that sends every character sent back to its sender (local echo).
    const QString echo = tr("&Echo");
    EchoA = circle("EchoA", {280, 30, 19, 11}, echo);
    EchoB = circle("EchoB", {257, 163, 19, 11}, echo);
    //: The receive lines' bias resistors (RS-485 fail-safe bias), not a voltage offset.
    const QString bias = tr("&Bias");
    Bias1 = circle("Bias1", {415, 146, 21, 17}, bias);
    Bias2 = circle("Bias2", {417, 252, 21, 23}, bias);
    TermA = circle("TermA", {464, 111, 24, 18}, tr("&Port Termination"));
    TermB = circle("TermB", {474, 226, 17, 9}, tr("&Port Termination"));
    IRQA = circle("IRQA", {117, 285, 44, 29}, tr("&IRQ Level"));
    IRQB = circle("IRQB", {283, 296, 49, 30}, tr("&IRQ Level"));
    BaseB = circle("BaseB", {62, 244, 30, 63}, tr("Base &Address"));
    BaseA = circle("BaseA", {62, 145, 30, 63}, tr("Base &Address"));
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
    BoardImage1->SetMenu(MainMenu1);
    SetMenu(MainMenu1);
    BoardImage1->SetFirst(CommProtA);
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
    CreateComProtPanel();
    CreateRTSPanel();
    CreateEchoPanel();
    CreateBiasPanel();
    CreateTermPanel();
    CreateIRQPanel();
    CreateBasePanel();
    NameControlsByLabels();
    WidenListsForTranslations();
}

// One control a line, as in the layout tables.
// clang-format off
void TMainForm::CreateComProtPanel()
{
    ComProtPanel = MakePanel(Client(), "ComProtPanel", {0, 263, 246, 118},
        {tr("Set these jumpers to select RS-232 or RS-422/485 protocol. RS-232 is what is "
                        "found in most personal computers. It is the type of connection that serial "
                        "ports in PCs use. However there are limitations to this specification. "
                        "RS-422 allows for longer distances, but is also limited to a two-node "
                        "connection. RS-485 allows multiple nodes, and is a two-wire connection, "
                        "making it very flexible."),
         QString(),
         tr("These jumpers must be installed in order for the card to work properly.")},
        On(this, &TMainForm::ComProtPanelEnter));
    Label1 = MakeLabel(ComProtPanel, "Label1", {166, 4, 18, 13}, QStringLiteral("232"));
    Label2 = MakeLabel(ComProtPanel, "Label2", {202, 4, 18, 13}, QStringLiteral("422"));
    COMBox = MakeCombo(ComProtPanel, "COMBox", {19, 26, 137, 21},
        ProtocolItems(),
        tr("Communication protocol"), On(this, &TMainForm::COMBoxChange));
}

void TMainForm::CreateRTSPanel()
{
    RTSPanel = MakePanel(Client(), "RTSPanel", {212, 475, 234, 91},
        {tr("Auto ON--RTS is hardware controlled."),
         tr("Auto OFF--RTS is not hardware controlled."),
         QString(),
         tr("Set this jumper to select whether the RTS line is controlled through "
                        "hardware or not. If the Auto jumper is not installed the RTS (Ready to Send) "
                        "line is controlled through software. RTS specifies whether the software is "
                        "transmitting data or waiting to receive it. This line will be set and "
                        "cleared automatically when this jumper is installed.")},
        On(this, &TMainForm::RTSPanelEnter));
    AutoJumper = MakeJumper(RTSPanel, "AutoJumper", {178, 57, 34, 18}, true, On(this, &TMainForm::AutoJumperClick));
    RTSJumper = MakeJumper(RTSPanel, "RTSJumper", {178, 39, 34, 18}, false, On(this, &TMainForm::RTSJumperClick));
    EchoJumper = MakeJumper(RTSPanel, "EchoJumper", {178, 21, 34, 18}, true, On(this, &TMainForm::EchoJumperClick));
    Label3 = MakeLabel(RTSPanel, "Label3", {144, 59, 30, 13}, QStringLiteral("AUTO"));
    Label8 = MakeLabel(RTSPanel, "Label8", {152, 41, 22, 13}, QStringLiteral("RTS"));
    Label9 = MakeLabel(RTSPanel, "Label9", {145, 24, 30, 13}, QStringLiteral("ECHO"));
    AutoBox = MakeCombo(RTSPanel, "AutoBox", {22, 19, 105, 21},
        AutoRtsItems(),
        tr("Automatic RTS"), On(this, &TMainForm::AutoBoxChange));
}

void TMainForm::CreateEchoPanel()
{
    EchoPanel = MakePanel(Client(), "EchoPanel", {512, 451, 225, 92},
        {tr("Set this jumper to enable local echoing of transmitted characters back to the "
                        "receiver. It is used to confirm (locally) that a character was transmitted. "
                        "This jumper must be installed for full-duplex RS-422 mode.")},
        On(this, &TMainForm::EchoPanelEnter));
    Auto2Jumper = MakeJumper(EchoPanel, "Auto2Jumper", {166, 53, 34, 18}, true, On(this, &TMainForm::Auto2JumperClick));
    RTS2Jumper = MakeJumper(EchoPanel, "RTS2Jumper", {166, 35, 34, 18}, false, On(this, &TMainForm::RTS2JumperClick));
    Echo2Jumper = MakeJumper(EchoPanel, "Echo2Jumper", {166, 17, 34, 18}, true, On(this, &TMainForm::Echo2JumperClick));
    Label4 = MakeLabel(EchoPanel, "Label4", {131, 55, 30, 13}, QStringLiteral("AUTO"));
    Label6 = MakeLabel(EchoPanel, "Label6", {138, 37, 22, 13}, QStringLiteral("RTS"));
    Label7 = MakeLabel(EchoPanel, "Label7", {132, 20, 30, 13}, QStringLiteral("ECHO"));
    EchoBox = MakeCombo(EchoPanel, "EchoBox", {12, 16, 96, 21},
        EchoItems(),
        tr("Local echo"), On(this, &TMainForm::EchoBoxChange));
}

void TMainForm::CreateBiasPanel()
{
    BiasPanel = MakePanel(Client(), "BiasPanel", {0, 401, 244, 100},
        {tr("Set the BIAS jumpers to allow a greater pull up and pull down."),
         tr("For RS-485 operation, there must be a bias on the RX+ and RX- lines. If this "
                        "board is to provide the bias, install these jumpers.")},
        On(this, &TMainForm::BiasPanelEnter));
    BiasJumper = MakeJumper(BiasPanel, "BiasJumper", {179, 27, 34, 18}, true, On(this, &TMainForm::BiasJumperClick));
    Bias2Jumper = MakeJumper(BiasPanel, "Bias2Jumper", {179, 45, 34, 18}, true, On(this, &TMainForm::Bias2JumperClick));
    Label10 = MakeLabel(BiasPanel, "Label10", {150, 30, 24, 13}, QStringLiteral("BIAS"));
    Label12 = MakeLabel(BiasPanel, "Label12", {150, 46, 24, 13}, QStringLiteral("BIAS"));
    BiasBox = MakeCombo(BiasPanel, "BiasBox", {13, 28, 109, 21},
        BiasItems(),
        tr("Receive-line bias"), On(this, &TMainForm::BiasBoxChange));
}

void TMainForm::CreateTermPanel()
{
    TermPanel = MakePanel(Client(), "TermPanel", {4, 109, 221, 63},
        {tr("Installing the TERM jumper applies a 120 ohm load across the input for RS-422 "
                        "mode and across the transmit/receive input/output for RS-485 operation. "),
         tr("In RS-485 operations, where there are multiple terminals, only the RS-485 "
                        "ports at each end of the network should have terminating resistors. ")},
        On(this, &TMainForm::TermPanelEnter));
    Term2Jumper = MakeJumper(TermPanel, "Term2Jumper", {144, 30, 34, 18}, true, On(this, &TMainForm::Term2JumperClick));
    Label16 = MakeLabel(TermPanel, "Label16", {180, 32, 31, 13}, QStringLiteral("TERM"));
    TermBox = MakeCombo(TermPanel, "TermBox", {14, 18, 94, 21},
        TermItems(),
        tr("Line termination"), On(this, &TMainForm::TermBoxChange));
}

void TMainForm::CreateIRQPanel()
{
    IRQPanel = MakePanel(Client(), "IRQPanel", {472, 35, 256, 118},
        {tr("Set these jumpers to specify what IRQ the TX-7Q generates interrupts on. If "
                        "either port is set to \"None\", no interrupts will be generated on that port.")},
        On(this, &TMainForm::IRQPanelEnter));
    Label13 = MakeLabel(IRQPanel, "Label13", {129, 48, 6, 13}, QStringLiteral("2"));
    Label14 = MakeLabel(IRQPanel, "Label14", {146, 48, 6, 13}, QStringLiteral("3"));
    Label17 = MakeLabel(IRQPanel, "Label17", {163, 48, 6, 13}, QStringLiteral("4"));
    Label18 = MakeLabel(IRQPanel, "Label18", {180, 48, 6, 13}, QStringLiteral("5"));
    Label19 = MakeLabel(IRQPanel, "Label19", {197, 48, 6, 13}, QStringLiteral("6"));
    Label20 = MakeLabel(IRQPanel, "Label20", {214, 48, 6, 13}, QStringLiteral("7"));
    Label21 = MakeLabel(IRQPanel, "Label21", {21, 48, 12, 13}, QStringLiteral("15"));
    Label22 = MakeLabel(IRQPanel, "Label22", {38, 48, 12, 13}, QStringLiteral("14"));
    Label23 = MakeLabel(IRQPanel, "Label23", {55, 48, 12, 13}, QStringLiteral("12"));
    Label24 = MakeLabel(IRQPanel, "Label24", {72, 48, 12, 13}, QStringLiteral("11"));
    Label25 = MakeLabel(IRQPanel, "Label25", {89, 48, 12, 13}, QStringLiteral("10"));
    Label26 = MakeLabel(IRQPanel, "Label26", {22, 8, 97, 13}, QStringLiteral("COM-A"), false);
    Label27 = MakeLabel(IRQPanel, "Label27", {126, 8, 97, 13}, QStringLiteral("COM-B"), false);
    Label11 = MakeLabel(IRQPanel, "Label11", {112, 86, 7, 13}, QStringLiteral("A"));
    Label15 = MakeLabel(IRQPanel, "Label15", {112, 64, 7, 13}, QStringLiteral("B"));
    const QStringList irqItems = IrqListItems();
    IRQBoxA = MakeCombo(IRQPanel, "IRQBoxA", {20, 21, 101, 21}, irqItems,
        tr("COM-A interrupt"), On(this, &TMainForm::IRQBoxAChange));
    IRQBoxB = MakeCombo(IRQPanel, "IRQBoxB", {124, 21, 101, 21}, irqItems,
        tr("COM-B interrupt"), On(this, &TMainForm::IRQBoxBChange));
    // Typing there gives way to a line at once (IRQBoxChange).
    IRQBoxA->SetTypingKept(false);
    IRQBoxB->SetTypingKept(false);
}

void TMainForm::CreateBasePanel()
{
    BasePanel = MakePanel(Client(), "BasePanel", {672, 256, 161, 116},
        {tr("Enter the base address(in hex, from 100 to 3F0) on the left, then set the "
                        "card's address switch to match the one on the right.")},
        nullptr);
    BaseBA = Make<TBaseAddress>(BasePanel, "BaseBA", {88, 8, 61, 102});
    BaseBA->SetOrientation(otRight);
    BaseBA->SetBaseAddressStr(QStringLiteral("200"));
    BaseFeedbackLabel = MakeLabel(BasePanel, "BaseFeedbackLabel", {8, 64, 73, 17}, QString(), false);
    BaseFeedbackLabel->SetAlignment(taCenter);
    BaseEdit = Make<TEdit>(BasePanel, "BaseEdit", {24, 40, 41, 21});
    BaseEdit->SetText(QStringLiteral("200"));
    BaseEdit->setAccessibleName(tr("Base address (hexadecimal)"));
    BaseEdit->OnChange = On(this, &TMainForm::BaseEditChange);
    BaseEdit->OnKeyPress = On(this, &TMainForm::BaseEditKeyPress);
}
// clang-format on

void TMainForm::NameControlsByLabels()
{
    // A screen reader names the drawn headers and the lists by the labels
    // beside them; the labels have no mnemonic, so nothing else changes.
    const std::pair<TLabel *, QWidget *> labelFor[] = {
        {Label3, AutoJumper},  {Label8, RTSJumper},    {Label9, EchoJumper},
        {Label4, Auto2Jumper}, {Label6, RTS2Jumper},   {Label7, Echo2Jumper},
        {Label10, BiasJumper}, {Label12, Bias2Jumper}, {Label16, Term2Jumper},
        {Label26, IRQBoxA},    {Label27, IRQBoxB}};
    for (const auto &[label, control] : labelFor)
        label->setBuddy(control);
    BaseBA->setAccessibleName(tr("Address switch"));
}
