#include "setupctrls/HelpForms.h"
#include "setupctrls/HelpForms_p.h"

#include "platform/Anchors.h"
#include "platform/Canvas.h"
#include "platform/Forms_p.h"
#include "platform/RichText.h"
#include "platform/Screen.h"
#include "platform/StdCtrls.h"
#include "platform/SysUtils.h"
#include "setupctrls/BoardImage.h"

#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <cmath>

namespace {

constexpr int ButtonWidth = 73;

// The new button belongs to parent, which deletes it. It is named CloseButton whatever its
// caption, so a caller that wants another name sets it afterwards, as the help form does for
// Start.
TButton *MakeButton(QWidget *parent, const QString &caption, QRect bounds, TNotifyEvent onClick)
{
    auto *button = new TButton(parent);
    button->setObjectName(QStringLiteral("CloseButton"));
    button->setGeometry(bounds);
    button->SetCancel(true);
    button->setText(caption);
    button->OnClick = std::move(onClick);
    // Controls added to a window that is already open must be shown themselves.
    button->show();
    return button;
}

// The height memo's text takes as the edit lays it out at memo's width,
// its margins and frame included.
int WholeTextHeight(TMemo *memo)
{
    memo->ensurePolished();
    const int margin = int(memo->document()->documentMargin());
    const int scrollBar =
        memo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, memo->verticalScrollBar());
    const qreal width = memo->width() - 2 * memo->frameWidth() - scrollBar - 2 * margin;
    qreal height = 0;
    for (const QString &paragraph : memo->Lines()) {
        QTextLayout layout(paragraph, memo->font());
        QTextOption option;
        option.setWrapMode(memo->wordWrapMode());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            height += line.height();
        }
        layout.endLayout();
    }
    // The edit counts its last line as shown only with a pixel to spare.
    return int(std::ceil(height)) + 2 * margin + 1 + 2 * memo->frameWidth();
}

} // namespace

// points must be above zero: QFont refuses other sizes and keeps the one it had.
QFont ArialBold(int points)
{
    QFont font = InstalledFont(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setBold(true);
    return font;
}

void PrepareSupportWindow(TForm *form, const char *name, const QString &caption, TPosition position)
{
    form->setObjectName(QLatin1String(name));
    form->SetCaption(caption);
    form->SetFormStyle(fsStayOnTop);
    form->SetPosition(position);
}

// --- Help

void THelpForm::BuildChildren(const QByteArray &rtf, TNotifyEvent onClose, TBoardImage *board)
{
    // Held through a QPointer, so a board destroyed while the help window lives on reads as null
    // in StartButtonClick.
    d->FBoardImage = board;
    QWidget *client = Client();

    auto *label = new TLabel(client);
    label->setObjectName(QStringLiteral("HelpLabel"));
    label->setFont(ArialBold(12));
    SetAlign(label, alTop);
    label->SetAlignment(taCenter);
    //: Title above the help text.
    label->SetCaption(tr("How to use this program"));
    HelpLabel = label;

    auto *rich = new QTextEdit(client);
    rich->setObjectName(QStringLiteral("HelpRich"));
    rich->setGeometry(0, 24, 305, 73);
    rich->setReadOnly(true);
    rich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Changed on a copy and set back, so the other colours of the edit stay as they were.
    QPalette palette = rich->palette();
    palette.setColor(QPalette::Base, ToQColor(TColor(0x002000)));
    rich->setPalette(palette);
    LoadRichText(rich->document(), rtf);
    // The text went in ahead of the edit's own cursor; start reading at the top.
    rich->moveCursor(QTextCursor::Start);
    HelpRich = rich;

    //: Button: hides the help window.
    CloseButton = MakeButton(client, tr("Close"), {0, 105, ButtonWidth, 25}, std::move(onClose));
    //: Button: starts the guided tour of the circles.
    StartButton = MakeButton(client, tr("Start"), {0, 105, ButtonWidth, 25},
                             [this](TObject *sender) { StartButtonClick(sender); });
    StartButton->setObjectName(QStringLiteral("StartButton"));

    // The width comes from the text area, 305; the height can be fitted only now that the title,
    // text and buttons are all in place.
    SetClientWidth(rich->width());
    FitClientToChildren();
    SetClientHeight(ClientHeight() + 8);

    SetAnchors(rich, akLeft | akTop | akRight | akBottom);
    // Centres the buttons on the thirds of the width: at 305, Close starts at 101 - 36 = 65 and
    // Start at 203 - 36 = 167.
    const int width = ClientWidth();
    CloseButton->move(width / 3 - ButtonWidth / 2, CloseButton->y());
    StartButton->move(width * 2 / 3 - ButtonWidth / 2, StartButton->y());
    SetAnchors(CloseButton, akBottom);
    SetAnchors(StartButton, akBottom);

    // Sized for a 300-pixel-high screen; larger screens scale it up.
    const double factor = std::max(1.0, Screen::Height() / 300.0);
    // The anchors are already set, so this resize acts on the finished base layout. A
    // 1080-pixel-high screen gives a factor of 3.6 and turns a width of 305 into 1098; below 300
    // pixels the factor stays 1 and nothing shrinks.
    SetClientWidth(int(Round(ClientWidth() * factor)));
    SetClientHeight(int(Round(ClientHeight() * factor)));
}

void THelpForm::StartButtonClick(TObject *)
{
    Hide();
    if (d->FBoardImage)
        SendMessage(d->FBoardImage, WM_STARTTOUR, 0, 0);
}

// --- Memo and Close

TMemo *TMemoForm::MakeMemo(const char *name)
{
    // The memo ends at 8 + 89 = 97, which leaves 8 pixels above the Close button at 105.
    auto *memo = new TMemo(Client());
    memo->setObjectName(QLatin1String(name));
    memo->setGeometry(8, 8, 305, 89);
    memo->show();
    return memo;
}

void TMemoForm::AddCloseButton(TMemo *memo, int closeLeft, bool recentre, TNotifyEvent onClose)
{
    //: Button: hides the window.
    CloseButton =
        MakeButton(Client(), tr("Close"), {closeLeft, 105, ButtonWidth, 25}, std::move(onClose));
    FitClientToChildren();
    SetAnchors(memo, akLeft | akTop | akRight | akBottom);
    // Needs the fitted width, so it follows FitClientToChildren: a client width of 313 puts the
    // button at 120. Without recentre the button stays at closeLeft.
    if (recentre)
        CloseButton->move((ClientWidth() - ButtonWidth) / 2, CloseButton->y());
    SetAnchors(CloseButton, akBottom);
}

void TTechForm::BuildChildren(const QString &companyName, const QString &callHow,
                              TNotifyEvent onClose)
{
    TechMemo = MakeMemo("TechMemo");
    TechMemo->SetLines(
        {//: %1 is the maker's name; %2 how to reach it, as the program gives it
         //: (such as "at 1-800-555-0100 between 9 and 5").
         tr("There are several ways to get technical support. First and fastest is to skim the "
            "relevant sections of the manual. However, some questions require personal "
            "assistance, and %1 stands ready to provide that help. You can call us %2 for any "
            "of your product questions.")
             .arg(companyName, callHow),
         QString(),
         //: %1 is the maker's name.
         tr("In order to provide the best and fastest support possible, we ask that you be at "
            "your computer when you call, and have the %1 product manual and Software Toolbox "
            "CD at hand.")
             .arg(companyName)});
    AddCloseButton(TechMemo, 165, true, std::move(onClose));
    // Built to its described size the memo cuts the text off. As the window is
    // first shown, before it is placed, it grows by what the text needs: the
    // memo, anchored to every edge, takes the room, the button keeps to the
    // bottom.
    TFormPrivate::Of(this)->FBeforePlacing = [this] {
        if (const int more = WholeTextHeight(TechMemo) - TechMemo->height(); more > 0)
            SetClientHeight(ClientHeight() + more);
    };
}

void TPCIForm::BuildChildren(TNotifyEvent onClose)
{
    PCIMemo = MakeMemo("PCIMemo");
    PCIMemo->setFont(ArialBold(10));
    // The button is centred on the window's width as it stands before fitting, and recentre is
    // off, so a later change of width by the fit does not move it.
    AddCloseButton(PCIMemo, (Width() - ButtonWidth) / 2, false, std::move(onClose));
}

THelpForm::THelpForm(QWidget *owner) : TForm(owner), d(std::make_unique<THelpFormPrivate>()) {}

// Defined here because the unique_ptr needs the complete THelpFormPrivate to delete it.
THelpForm::~THelpForm() = default;
