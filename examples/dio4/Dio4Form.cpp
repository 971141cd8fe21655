// The DIO-4's main window: what its description cannot hold (the menu and the
// supporter, which are not widgets), and the handlers that keep each option's
// list and its drawn jumper or switch in step.
#include "Dio4Form.h"

#include "platform/SysUtils.h"
#include "setupctrls/FormDescription.h"
#include "setupctrls/FormHandlers.h"

#include <QPointer>

namespace {
// Between a circle and its popup.
constexpr int Gap = 8;
} // namespace

TDio4Form::TDio4Form(QWidget *owner) : TForm(owner)
{
    // The card picture is built into the program; a static library's
    // resources need this call to be linked in.
    Q_INIT_RESOURCE(dio4);
    setObjectName(QStringLiteral("Dio4Form"));
    SetCaption(QStringLiteral("DIO-4 Setup"));
    SetColor(clWhite);
    resize(640, 480);
    // Maximised, so that the window's client area starts near the screen's
    // top-left corner: popups are placed in client coordinates taken as
    // screen coordinates. SetAlign keeps it so where no window manager
    // maximises it.
    SetAlign(this, alClient);
    setWindowState(Qt::WindowMaximized);

    setupUi(Client());
    // The description's top level stands for the window, which has the name.
    Client()->setObjectName(QString());
    // A handler the description names but this class lacks is reported on
    // the warning channel, and the window runs without it.
    BindHandlers(this, Client());
    // The menu before the first paint: the circles put their "&Settings"
    // entry before "&Help".
    BuildMenu();
    // The circles' panels, the board's menu and its first circle are named in
    // the description; they are linked once all of them exist.
    ResolveFormReferences(this);
    for (auto [circle, right] : {std::pair{AddressCircle, true}, std::pair{LevelCircle, true},
                                 std::pair{PullupACircle, false}, std::pair{PullupBCircle, false}})
        FCirclePlaces.append({circle, circle->geometry().translated(BoardImage1->pos()), right});
    PlacePanels();
    OnActivate = [this](TObject *) { PlacePanels(); };
    BuildSupporter();
}

// A popup opens where its panel was laid out on the window, taken as a place
// on the screen and moved as far as the board image moves when it centres
// itself. So each panel goes beside its circle's place on the window, plus
// where the window's client area lies on the screen (its caption and menu bar
// above it). ClientOrigin() is exact once the window system has framed the
// window, so the panels are placed again each time it is activated, before
// any popup can open; a panel already taken into its popup stays there.
void TDio4Form::PlacePanels()
{
    const QPoint origin = ClientOrigin();
    // The popup's frame is not known before it opens; the main window's is
    // taken for it.
    const int frame = origin.x() - Left();
    for (const CirclePlace &place : FCirclePlaces) {
        TRadioPanel *panel = place.circle->RadioPanel();
        if (!panel || panel->InPopup())
            continue;
        const QRect &circle = place.onWindow;
        const int left = place.right ? circle.right() + 1 + Gap
                                     : circle.left() - Gap - 2 * frame - panel->width();
        panel->move(QPoint(left, circle.top()) + origin);
    }
}

void TDio4Form::BuildMenu()
{
    MainMenu1 = new TMainMenu(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    auto item = [this](TMenuItem *parent, const char *name, const QString &caption,
                       TNotifyEvent onClick) {
        auto *menuItem = new TMenuItem(this);
        menuItem->SetName(QLatin1String(name));
        menuItem->SetCaption(caption);
        menuItem->OnClick = std::move(onClick);
        if (parent)
            parent->Add(menuItem);
        else
            MainMenu1->Add(menuItem);
        return menuItem;
    };
    TMenuItem *file = item(nullptr, "File1", QStringLiteral("&File"), nullptr);
    item(file, "Exit1", QStringLiteral("E&xit"), [this](TObject *) { close(); });
    TMenuItem *help = item(nullptr, "Help1", QStringLiteral("&Help"), nullptr);
    item(help, "Howtousethisprogram1", QStringLiteral("&How to use this program"),
         [this](TObject *sender) { HelpClick(sender); });
    item(help, "Tour1", QStringLiteral("Guided &Tour"),
         [this](TObject *sender) { TourClick(sender); });
    item(help, "TechnicalSupport1", QStringLiteral("&Technical Support"),
         [this](TObject *sender) { TechSupportClick(sender); });
    SetMenu(MainMenu1);
}

void TDio4Form::BuildSupporter()
{
    SetSup = new TSetupSupporter(this);
    SetSup->setObjectName(QStringLiteral("SetSup"));
    SetSup->SetCompanyName(QStringLiteral("ORVEX"));
    SetSup->SetCardNameA(QStringLiteral("DIO-4"));
    SetSup->SetbSeries(false);
    SetSup->SetCallHow(QStringLiteral("between 8 am and 5 pm Pacific Time at 1-800-555-0199"));
    // The supporter builds its windows at the first idle moment, and unhooks
    // itself then.
    if (Application) {
        const QPointer<TSetupSupporter> supporter(SetSup);
        Application->OnIdle = [supporter](TObject *sender, bool &done) {
            if (supporter)
                supporter->AppIdle(sender, done);
        };
    }
}

void TDio4Form::AddressEditChange(TObject *)
{
    // Text with more digits than an address has is left unshown.
    try {
        AddressSwitch->SetBaseAddressStr(AddressEdit->Text());
    } catch (const EConvertError &) {
    }
}

void TDio4Form::LevelBoxChange(TObject *)
{
    if (LevelBox->ItemIndex() >= 0)
        LevelJumper->SetJumperState(LevelBox->ItemIndex() == 0 ? jsLeft : jsRight);
}

void TDio4Form::LevelJumperClick(TObject *)
{
    LevelBox->SetItemIndex(LevelJumper->JumperState() == jsLeft ? 0 : 1);
}

// Both pull-up panels share these two: each list and jumper finds its partner
// on its own panel.
void TDio4Form::PullupBoxChange(TObject *Sender)
{
    auto *list = static_cast<TComboBox *>(Sender);
    auto *jumper = list->parentWidget()->findChild<TTwoJumper *>();
    if (jumper && list->ItemIndex() >= 0)
        jumper->SetClosed(list->ItemIndex() == 0);
}

void TDio4Form::PullupJumperClick(TObject *Sender)
{
    auto *jumper = static_cast<TTwoJumper *>(Sender);
    if (auto *list = jumper->parentWidget()->findChild<TComboBox *>())
        list->SetItemIndex(jumper->Closed() ? 0 : 1);
}

// Before the first idle moment the supporter's windows do not exist yet.
void TDio4Form::HelpClick(TObject *)
{
    if (THelpForm *help = SetSup->HelpForm())
        help->Show();
}

void TDio4Form::TourClick(TObject *)
{
    if (THelpForm *help = SetSup->HelpForm())
        help->Hide();
    SendMessage(BoardImage1, WM_STARTTOUR);
}

void TDio4Form::TechSupportClick(TObject *)
{
    if (TTechForm *tech = SetSup->TechForm())
        tech->Show();
}
