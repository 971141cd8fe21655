// The DIO-4's main window, laid out in code, and the handlers that keep each
// option's list and its drawn jumper or switch in step.
#include "Dio4Form.h"

#include "platform/SysUtils.h"

#include <QPainter>
#include <QPointer>

namespace {

constexpr int BoardWidth = 480;
constexpr int BoardHeight = 300;
// Where the board image stands on the window before it centres itself.
const QPoint BoardPlace(20, 40);
// Between a circle and its popup.
constexpr int Gap = 8;

// Where the parts sit on the drawing.
const QRect SwitchBox(52, 62, 96, 34);
const QRect LevelHeader(224, 72, 40, 14);
const QRect PullupAHeader(300, 192, 26, 14);
const QRect PullupBHeader(372, 192, 26, 14);

template <typename T> T *Make(QWidget *parent, const char *name, QRect bounds)
{
    auto *control = new T(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(bounds);
    return control;
}

// A circle a little larger than the part it stands over.
QRect Around(const QRect &part, int margin)
{
    return part.adjusted(-margin, -margin, margin, margin);
}

TLabel *MakeLabel(QWidget *parent, const QString &caption, QPoint at, QWidget *buddy = nullptr)
{
    auto *label = new TLabel(parent);
    label->SetCaption(caption);
    label->move(at);
    // A screen reader names the buddy by the label.
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

void DrawHeader(QPainter &p, const QRect &header, int pins, const QString &name)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(header);
    p.setBrush(QColor(230, 200, 60));
    const int step = header.width() / pins;
    for (int i = 0; i < pins; ++i)
        p.drawRect(header.left() + step / 2 + i * step - 2, header.center().y() - 2, 4, 4);
    p.setPen(QColor(236, 236, 210));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    p.setFont(font);
    p.drawText(QRect(header.left() - 10, header.bottom() + 3, header.width() + 20, 12),
               Qt::AlignCenter, name);
}

} // namespace

QImage TDio4Form::DrawBoard(int scale)
{
    QImage image(BoardWidth * scale, BoardHeight * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    // The board, its ISA edge connector and the bracket.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 160, 60));
    for (int x = 90; x < 390; x += 8)
        p.drawRect(x, 268, 5, 22);
    p.setBrush(QColor(24, 84, 120));
    p.drawRoundedRect(QRectF(8, 8, 464, 262), 6, 6);
    p.setBrush(QColor(176, 180, 186));
    p.drawRect(0, 8, 8, 262);

    // Traces from the connector to the chips and on to the terminals.
    p.setPen(QPen(QColor(60, 120, 160), 2));
    for (int i = 0; i < 6; ++i)
        p.drawLine(110 + i * 40, 268, 120 + i * 30, 200);
    for (int i = 0; i < 4; ++i)
        p.drawLine(300, 118 + i * 10, 428, 58 + i * 44);

    // SW1: the address switch, red body, seven white levers.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(SwitchBox);
    p.setBrush(Qt::white);
    for (int i = 0; i < 7; ++i)
        p.drawRect(SwitchBox.left() + 6 + i * 13, SwitchBox.top() + 6, 7, 12);
    p.setPen(QColor(236, 236, 210));
    QFont label(QStringLiteral("Arial"));
    label.setPixelSize(10);
    p.setFont(label);
    p.drawText(QRect(SwitchBox.left(), SwitchBox.bottom() + 3, SwitchBox.width(), 12),
               Qt::AlignCenter, QStringLiteral("SW1"));

    DrawHeader(p, LevelHeader, 3, QStringLiteral("JP1"));
    DrawHeader(p, PullupAHeader, 2, QStringLiteral("JP2"));
    DrawHeader(p, PullupBHeader, 2, QStringLiteral("JP3"));

    // The I/O chip and the address decoder.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 34, 38));
    p.drawRect(200, 116, 100, 46);
    p.drawRect(60, 150, 70, 30);
    p.setPen(QColor(220, 220, 220));
    p.drawText(QRect(200, 116, 100, 46), Qt::AlignCenter, QStringLiteral("DIO"));
    p.drawText(QRect(60, 150, 70, 30), Qt::AlignCenter, QStringLiteral("DECODE"));

    // The terminal block of the four channels.
    p.setPen(QColor(12, 40, 60));
    p.setBrush(QColor(40, 160, 90));
    p.drawRect(420, 40, 40, 150);
    p.setBrush(QColor(190, 190, 190));
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPoint(440, 58 + i * 44), 8, 8);
    p.setPen(QColor(236, 236, 210));
    for (int i = 0; i < 4; ++i)
        p.drawText(QRect(404, 52 + i * 44, 14, 12), Qt::AlignRight, QString::number(i));

    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(12);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(160, 20, 240, 16), Qt::AlignCenter,
               QStringLiteral("DIO-4  4-channel digital I/O"));
    return image;
}

TDio4Form::TDio4Form(QWidget *owner) : TForm(owner)
{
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

    // The menu first: the circles put their "&Settings" entry before "&Help".
    BuildMenu();

    BoardImage1 = Make<TBoardImage>(Client(), "BoardImage1",
                                    QRect(BoardPlace, QSize(BoardWidth, BoardHeight)));
    BoardImage1->Picture().SetGraphic(DrawBoard(1));
    BoardImage1->Picture().SetDenseGraphic(DrawBoard(2));
    BoardImage1->SetMenu(MainMenu1);

    BuildAddress();
    BuildLevel();
    PullupAPanel = BuildPullup("PullupAPanel", QStringLiteral("JP2"),
                               QStringLiteral("channels 0 and 1"), PullupABox, PullupAJumper);
    PullupBPanel = BuildPullup("PullupBPanel", QStringLiteral("JP3"),
                               QStringLiteral("channels 2 and 3"), PullupBBox, PullupBJumper);

    // The circles, in the order of the Settings menu, which Next and Previous
    // follow. Those on the right half open their popups to their left.
    AddressCircle = AddCircle("AddressCircle", Around(SwitchBox, 10),
                              QStringLiteral("Base &Address"), AddressPanel, Side::Right);
    LevelCircle = AddCircle("LevelCircle", Around(LevelHeader, 18), QStringLiteral("&Logic Level"),
                            LevelPanel, Side::Right);
    PullupACircle = AddCircle("PullupACircle", Around(PullupAHeader, 18),
                              QStringLiteral("Pull-ups &0-1"), PullupAPanel, Side::Left);
    PullupBCircle = AddCircle("PullupBCircle", Around(PullupBHeader, 18),
                              QStringLiteral("Pull-ups &2-3"), PullupBPanel, Side::Left);
    BoardImage1->SetFirst(AddressCircle);
    OnActivate = [this](TObject *) { PlacePanels(); };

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

void TDio4Form::BuildMenu()
{
    MainMenu1 = new TMainMenu(this);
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

void TDio4Form::BuildAddress()
{
    AddressPanel = Make<TRadioPanel>(Client(), "AddressPanel", {0, 0, 216, 76});
    AddressPanel->SetLines({QStringLiteral("Set switch SW1 to the card's I/O base address: "
                                           "type it in hexadecimal (100 to 3F8, in steps of "
                                           "8), and put each lever where the drawing shows.")});
    // Room for the explanation without scrolling.
    AddressPanel->SetMemoHeight(72);
    MakeLabel(AddressPanel, QStringLiteral("Address (hex):"), {8, 8});
    AddressEdit = Make<TEdit>(AddressPanel, "AddressEdit", {8, 28, 80, 21});
    AddressEdit->setAccessibleName(QStringLiteral("Base address"));
    AddressSwitch = Make<TBaseAddress>(AddressPanel, "AddressSwitch", {106, 8, 102, 61});
    AddressSwitch->setAccessibleName(QStringLiteral("SW1"));
    AddressSwitch->SetBaseAddressStr(QStringLiteral("300"));
    AddressEdit->SetText(AddressSwitch->BaseAddressStr());
    AddressEdit->OnChange = [this](TObject *) {
        // Text with more digits than an address has is left unshown.
        try {
            AddressSwitch->SetBaseAddressStr(AddressEdit->Text());
        } catch (const EConvertError &) {
        }
    };
}

void TDio4Form::BuildLevel()
{
    LevelPanel = Make<TRadioPanel>(Client(), "LevelPanel", {0, 0, 216, 44});
    LevelPanel->SetLines(
        {QStringLiteral("JP1 sets the logic level of the four channels: the cap on pins 1-2 for "
                        "5 V (TTL), on pins 2-3 for 3.3 V (LVTTL).")});
    LevelBox = Make<TComboBox>(LevelPanel, "LevelBox", {8, 12, 130, 21});
    LevelBox->SetItems({QStringLiteral("5 V (TTL)"), QStringLiteral("3.3 V (LVTTL)")});
    LevelBox->SetItemIndex(0);
    LevelBox->setAccessibleName(QStringLiteral("Logic level"));
    LevelJumper = Make<TThreeJumper>(LevelPanel, "LevelJumper", {164, 14, 43, 18});
    LevelJumper->SetAllowOpen(false);
    LevelJumper->SetJumperState(jsLeft);
    MakeLabel(LevelPanel, QStringLiteral("JP1"), {146, 16}, LevelJumper);
    LevelBox->OnChange = [this](TObject *) {
        if (LevelBox->ItemIndex() >= 0)
            LevelJumper->SetJumperState(LevelBox->ItemIndex() == 0 ? jsLeft : jsRight);
    };
    LevelJumper->OnClick = [this](TObject *) {
        LevelBox->SetItemIndex(LevelJumper->JumperState() == jsLeft ? 0 : 1);
    };
}

TRadioPanel *TDio4Form::BuildPullup(const char *name, const QString &jumperName,
                                    const QString &channels, TComboBox *&box, TTwoJumper *&jumper)
{
    auto *panel = Make<TRadioPanel>(Client(), name, {0, 0, 216, 44});
    panel->SetLines({QStringLiteral("%1 switches the pull-up resistors of %2: fit the cap for "
                                    "inputs that read high when nothing drives them.")
                         .arg(jumperName, channels)});
    box = Make<TComboBox>(panel, "PullupBox", {8, 12, 130, 21});
    box->SetItems({QStringLiteral("Pull-ups on"), QStringLiteral("Pull-ups off")});
    box->SetItemIndex(0);
    box->setAccessibleName(QStringLiteral("Pull-ups, %1").arg(channels));
    jumper = Make<TTwoJumper>(panel, "PullupJumper", {170, 14, 34, 18});
    jumper->SetClosed(true);
    MakeLabel(panel, jumperName, {146, 16}, jumper);
    TComboBox *list = box;
    TTwoJumper *header = jumper;
    box->OnChange = [list, header](TObject *) {
        if (list->ItemIndex() >= 0)
            header->SetClosed(list->ItemIndex() == 0);
    };
    jumper->OnClick = [list, header](TObject *) { list->SetItemIndex(header->Closed() ? 0 : 1); };
    return panel;
}

// A popup opens where its panel was laid out on the window, taken as a place
// on the screen and moved as far as the board image moves when it centres
// itself. So the panel goes beside the circle's place on the board, taken at
// the board's own place on the window, plus where the window's client area
// lies on the screen (its caption and menu bar above it).
TBoardHighlight *TDio4Form::AddCircle(const char *name, const QRect &onBoard, const QString &title,
                                      TRadioPanel *panel, Side side)
{
    auto *circle = Make<TBoardHighlight>(BoardImage1, name, onBoard);
    // The title first: it decides the circle's group, which the panel joins.
    circle->SetTitle(title);
    circle->SetRadioPanel(panel);
    FPanelPlaces.append({panel, onBoard.translated(BoardImage1->pos()), side});
    PlacePanels();
    return circle;
}

// ClientOrigin() is exact once the window system has framed the window, so
// the panels are placed again as it is first activated, before any popup can
// open; a panel already taken into its popup stays there.
void TDio4Form::PlacePanels()
{
    const QPoint origin = ClientOrigin();
    // The popup's frame is not known before it opens; the main window's is
    // taken for it.
    const int frame = origin.x() - Left();
    for (const PanelPlace &place : FPanelPlaces) {
        if (place.panel->InPopup())
            continue;
        const QRect &circle = place.circle;
        const int left = place.side == Side::Right
                             ? circle.right() + 1 + Gap
                             : circle.left() - Gap - 2 * frame - place.panel->width();
        place.panel->move(QPoint(left, circle.top()) + origin);
    }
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
