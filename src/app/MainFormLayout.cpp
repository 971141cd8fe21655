// The main window's stored description: every component with its place and
// property values, in creation order. Handlers live in template.cpp.
#include "Menus.h"
#include "template.h"

namespace {

// The parent passed to the constructor places the control inside it, and bounds are counted in
// pixels from that parent's top left corner. T needs a constructor taking just a QWidget pointer.
template <typename T>
T *Make(QWidget *parent, const char *name, QRect bounds)
{
    auto *control = new T(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(bounds);
    return control;
}

// A null onClick leaves the item without a handler, as for File1 and Help1, which only hold the
// items added beneath them.
TMenuItem *MakeItem(QObject *owner, const char *name, const QString &caption, TNotifyEvent onClick)
{
    auto *item = new TMenuItem(owner);
    item->SetName(QLatin1String(name));
    item->SetCaption(caption);
    item->OnClick = std::move(onClick);
    return item;
}

} // namespace

// Meant to run once per form: another run would build a second set and overwrite the member
// pointers to the first.
void TMainForm::CreateComponents()
{
    // The window.
    setObjectName(QStringLiteral("MainForm"));
    SetCaption(QStringLiteral("Setup"));
    SetColor(clWhite);
    QFont font(QStringLiteral("MS Sans Serif"));
    // A size in pixels, not points, keeps the text in step with the fixed pixel geometry whatever
    // the screen's DPI setting.
    font.setPixelSize(11);
    setFont(font);
    SetPosition(poScreenCenter);
    setGeometry(160, 106, 831, 606);
    setWindowState(Qt::WindowMaximized);

    // Board picture: the card drawing at its own size.
    BoardImage1 = Make<TBoardImage>(Client(), "BoardImage1", {166, 120, 600, 437});
    BoardImage1->SetAutoSize(false);
    BoardImage1->SetStretch(true);
    BoardImage1->Picture().LoadFromFile(QStringLiteral(":/card.png"));

    // Main menu.
    MainMenu1 = new TMainMenu(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Binds a form method to this form as a click event. The inner lambda copies this and method,
    // so it outlives the local handler, but it must not be called once the form is gone.
    auto handler = [this](void (TMainForm::*method)(TObject *)) {
        return [this, method](TObject *sender) { (this->*method)(sender); };
    };
    File1 = MakeItem(this, "File1", QStringLiteral("&File"), nullptr);
    Exit2 = MakeItem(this, "Exit2", QStringLiteral("&Exit"), handler(&TMainForm::Exit2Click));
    Help1 = MakeItem(this, "Help1", QStringLiteral("&Help"), nullptr);
    Howtousethisprogram1 =
        MakeItem(this, "Howtousethisprogram1", QStringLiteral("H&ow to use this program"),
                 handler(&TMainForm::Howtousethisprogram1Click));
    TechnicalSupport1 = MakeItem(this, "TechnicalSupport1", QStringLiteral("&Technical Support"),
                                 handler(&TMainForm::TechnicalSupport1Click));
    MainMenu1->Add(File1);
    File1->Add(Exit2);
    MainMenu1->Add(Help1);
    Help1->Add(Howtousethisprogram1);
    Help1->Add(TechnicalSupport1);
    // The picture and the window are given the same menu object, and only after its items are in
    // place.
    BoardImage1->SetMenu(MainMenu1);
    SetMenu(MainMenu1);
}
