// The calibration demo's window, laid out in code as a setup program's stored
// description would lay it out, and the handlers that feed the engine.
#include "CalibrationDemo.h"

#include "platform/Menus.h"

#include <QCheckBox>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStatusBar>
#include <cmath>

namespace {

constexpr int BoardWidth = 360;
constexpr int BoardHeight = 220;
constexpr int ChannelCount = 8;
// Where the A/D converter sits on the drawing; the red circle goes round it.
const QRect ConverterBox(206, 74, 64, 46);

template <typename T> T *Make(QWidget *parent, const char *name, QRect bounds)
{
    auto *control = new T(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(bounds);
    return control;
}

void DrawChip(QPainter &p, const QRect &body, const QString &label, int pinsPerSide)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 196));
    const int step = body.width() / pinsPerSide;
    for (int i = 0; i < pinsPerSide; ++i) {
        const int x = body.left() + step / 2 + i * step - 1;
        p.drawRect(x, body.top() - 4, 3, 4);
        p.drawRect(x, body.bottom() + 1, 3, 4);
    }
    p.setBrush(QColor(34, 34, 38));
    p.drawRect(body);
    p.setBrush(QColor(70, 70, 76));
    p.drawEllipse(QPoint(body.left() + 6, body.top() + 6), 2, 2);
    p.setPen(QColor(220, 220, 220));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(body, Qt::AlignCenter, label);
}

} // namespace

QImage TCalibrationDemo::DrawBoard(int scale)
{
    QImage image(BoardWidth * scale, BoardHeight * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    // The board, its edge connector and the mounting bracket's tab.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 160, 60));
    for (int x = 74; x < 292; x += 8)
        p.drawRect(x, 196, 5, 18);
    p.setBrush(QColor(24, 104, 60));
    QPainterPath board;
    board.addRoundedRect(QRectF(8, 8, 344, 190), 6, 6);
    p.drawPath(board);
    p.setBrush(QColor(176, 180, 186));
    p.drawRect(0, 8, 8, 190);

    // Traces from the inputs to the multiplexer, and on to the converter.
    p.setPen(QPen(QColor(60, 140, 88), 2));
    for (int i = 0; i < ChannelCount; ++i) {
        const int y = 32 + i * 20;
        p.drawLine(44, y, 80, y);
        p.drawLine(80, y, 108, 80 + i * 5);
    }
    for (int i = 0; i < 4; ++i)
        p.drawLine(160, 86 + i * 8, 206, 86 + i * 8);
    for (int i = 0; i < 6; ++i)
        p.drawLine(86 + i * 36, 196, 90 + i * 36, 150);

    // The terminal block of the eight inputs.
    p.setPen(QColor(12, 60, 30));
    p.setBrush(QColor(40, 110, 190));
    p.drawRect(16, 20, 28, 164);
    p.setBrush(QColor(190, 190, 190));
    for (int i = 0; i < ChannelCount; ++i)
        p.drawEllipse(QPoint(30, 32 + i * 20), 6, 6);
    QFont small(QStringLiteral("Arial"));
    small.setPixelSize(9);
    p.setFont(small);
    p.setPen(QColor(236, 236, 210));
    for (int i = 0; i < ChannelCount; ++i)
        p.drawText(QRect(46, 26 + i * 20, 20, 12), Qt::AlignLeft, QString::number(i));

    DrawChip(p, QRect(108, 76, 52, 42), QStringLiteral("MUX"), 5);
    DrawChip(p, ConverterBox, QStringLiteral("A/D"), 6);
    DrawChip(p, QRect(250, 150, 64, 30), QStringLiteral("PCI"), 6);

    // A crystal and a few capacitors near the converter.
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(214, 214, 214));
    p.drawRoundedRect(QRectF(290, 84, 30, 14), 7, 7);
    p.setBrush(QColor(196, 140, 60));
    for (int i = 0; i < 3; ++i)
        p.drawRect(222 + i * 16, 132, 8, 5);

    p.setPen(QColor(236, 236, 210));
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(11);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(180, 22, 160, 16), Qt::AlignRight, QStringLiteral("AD-8  8-channel A/D"));
    return image;
}

TCalibrationDemo::TCalibrationDemo(QWidget *owner) : TForm(owner)
{
    setObjectName(QStringLiteral("CalibrationDemo"));
    SetCaption(QStringLiteral("AD-8 Calibration"));
    SetColor(clWhite);
    resize(420, 320);
    // Maximised, as popups take their panel's place on the window as a place
    // on the screen; where no window manager maximises it, SetAlign does.
    SetAlign(this, alClient);
    setWindowState(Qt::WindowMaximized);

    MainMenu1 = new TMainMenu(this);
    auto *file = new TMenuItem(this);
    file->SetCaption(QStringLiteral("&File"));
    auto *exit = new TMenuItem(this);
    exit->SetCaption(QStringLiteral("E&xit"));
    exit->OnClick = [this](TObject *) { close(); };
    MainMenu1->Add(file);
    file->Add(exit);
    SetMenu(MainMenu1);

    BoardImage1 = Make<TBoardImage>(Client(), "BoardImage1", {30, 30, BoardWidth, BoardHeight});
    BoardImage1->Picture().SetGraphic(DrawBoard(1));
    BoardImage1->Picture().SetDenseGraphic(DrawBoard(2));
    BoardImage1->SetMenu(MainMenu1);

    CalibCircle =
        Make<TBoardHighlight>(BoardImage1, "CalibCircle", ConverterBox.adjusted(-14, -14, 14, 14));
    CalibCircle->SetHighlightType(htCalibration);
    CalibCircle->SetTitle(QStringLiteral("&A/D Calibration"));
    BoardImage1->SetFirst(CalibCircle);

    // The popup's panel, laid out hidden on the window until the circle's
    // popup takes it in. The popup opens where the panel lies, so it lies
    // right of the circle, taken at the board's place on the window.
    const QRect circleOnWindow = CalibCircle->geometry().translated(BoardImage1->pos());
    CalibPanel = Make<TRadioPanel>(Client(), "CalibPanel",
                                   {circleOnWindow.right() + 9, circleOnWindow.top(), 262, 92});
    CalibPanel->SetBevelOuter(bvNone);
    CalibPanel->SetLines(
        {QStringLiteral("Start reads the card's eight A/D channels ten times a second and lists "
                        "each reading beside its channel. Stop ends the run."),
         QString(),
         QStringLiteral(
             "Uncheck Card answers to see what happens when the card does not answer.")});
    auto *hint = Make<TLabel>(CalibPanel, "HintLabel", {8, 6, 246, 13});
    hint->SetCaption(QStringLiteral("Press Start to read the eight channels."));
    HintLabel = hint;
    ChannelList = Make<TComboBox>(CalibPanel, "ChannelList", {8, 26, 246, 21});
    QStringList channels;
    for (int i = 0; i < ChannelCount; ++i)
        channels << QStringLiteral("Channel %1").arg(i);
    ChannelList->SetItems(channels);
    ChannelList->SetItemIndex(0);
    ChannelList->setAccessibleName(QStringLiteral("Channel readings"));
    RunButton = Make<TButton>(CalibPanel, "RunButton", {8, 58, 75, 25});
    RunButton->setText(QStringLiteral("Start"));
    RunButton->OnClick = [this](TObject *sender) { RunButtonStartClick(sender); };
    AnswersBox = Make<QCheckBox>(CalibPanel, "AnswersBox", {100, 62, 150, 17});
    AnswersBox->setText(QStringLiteral("Card answers"));
    AnswersBox->setChecked(true);
    CalibCircle->SetRadioPanel(CalibPanel);

    SetSup = new TSetupSupporter(this);
    SetSup->setObjectName(QStringLiteral("SetSup"));
    SetSup->SetCompanyName(QStringLiteral("ORVEX"));
    SetSup->SetCardNameA(QStringLiteral("AD-8"));
    SetSup->SetChannels(ChannelCount);
    SetSup->SetChangeButtons(true);
    SetSup->OnStartButtonClick = [this](TObject *sender) { RunButtonStartClick(sender); };
    SetSup->SetOnBeginCalib([this](TObject *sender) { SetSupBeginCalib(sender); });
    SetSup->OnGetCalibString = [this](TObject *sender, std::uint8_t channel, bool &itsAllBad) {
        return SetSupGetCalibString(sender, channel, itsAllBad);
    };
    // The engine reads these variables at every pass; nothing extra is kept.
    SetSup->AddCalibControls({&ChannelList, &RunButton, &HintLabel, nullptr});

    // The popup opens once the window has painted, when the board image knows
    // where it stands.
    if (Application) {
        const QPointer<TCalibrationDemo> self(this);
        Application->OnIdle = [self](TObject *sender, bool &) {
            if (auto *app = qobject_cast<TApplication *>(sender))
                app->OnIdle = nullptr;
            if (self)
                self->OpenCalibration();
        };
    }
}

TCalibrationDemo::~TCalibrationDemo() = default;

void TCalibrationDemo::OpenCalibration()
{
    SendMessage(BoardImage1, WM_STARTTOUR);
}

void TCalibrationDemo::RunButtonStartClick(TObject *)
{
    SetSup->StartCalibration();
}

void TCalibrationDemo::SetSupBeginCalib(TObject *)
{
    ++FPass;
    if (TPopupForm *popup = CalibCircle->Popup(); popup && popup->StatusBar())
        popup->StatusBar()->showMessage(QStringLiteral("Pass %1").arg(FPass));
}

// A card that answers reads a slow wave on each input with a little noise;
// one that does not leaves every channel bad.
QString TCalibrationDemo::SetSupGetCalibString(TObject *, std::uint8_t Channel, bool &ItsAllBad)
{
    if (!AnswersBox->isChecked())
        return QStringLiteral("no answer");
    ItsAllBad = false;
    const double volts =
        2.5 + 2.2 * std::sin(FPass * 0.05 + Channel * 0.8) + (FNoise.bounded(9) - 4) * 0.001;
    return QString::asprintf("%.3f V", volts);
}
