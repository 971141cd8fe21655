#include "BoardHighlight.h"

#include "Accessibility.h"
#include "Application.h"
#include "BoardImage.h"
#include "Canvas.h"
#include "Menus.h"
#include "PopupForm.h"
#include "RadioPanel.h"
#include "Screen.h"
#include "StdCtrls.h"
#include "SysUtils.h"

#include <QCursor>
#include <QLabel>
#include <QHash>
#include <QPainter>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>
#include <QStatusBar>
#include <cfenv>
#include <cmath>

namespace {

// Rounds to the nearest integer in the rounding mode in force, which
// DrawRing makes the even one: adding 1.5 * 2^52 leaves no fraction bits, so
// the addition itself rounds, once. Exact for |value| < 2^51.
inline int RoundInMode(double value)
{
    constexpr double shift = 6755399441055744.0;
    return int((value + shift) - shift);
}

// Holds round-to-nearest-even for the life of one ring instead of switching
// the mode around every colour byte.
class RoundToNearest
{
public:
    RoundToNearest() : FSaved(std::fegetround()) { std::fesetround(FE_TONEAREST); }
    ~RoundToNearest() { std::fesetround(FSaved); }
    RoundToNearest(const RoundToNearest &) = delete;
    RoundToNearest &operator=(const RoundToNearest &) = delete;

private:
    int FSaved;
};

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isIdentStart(QChar c)
{
    return isAsciiLetter(c) || c == u'_';
}

bool isIdentChar(QChar c)
{
    return isIdentStart(c) || (c >= u'0' && c <= u'9');
}

} // namespace

// What a parent of circles has painted so far in its current paint. Its own
// painting is captured once per paint, at the first circle that paints while
// some circle still has to build its looks; each circle then lays the look it
// paints over the capture, so a later circle builds over the rings before it.
class PaintedSoFar : public QObject
{
public:
    static PaintedSoFar &Of(QWidget *parent)
    {
        static QHash<const QWidget *, PaintedSoFar *> registry;
        PaintedSoFar *&entry = registry[parent];
        if (!entry) {
            entry = new PaintedSoFar(parent);
            QObject::connect(parent, &QObject::destroyed, [parent] { delete registry.take(parent); });
        }
        return *entry;
    }

    // The capture in parent coordinates, or null when no circle needs it.
    QImage *Surface(const TBoardHighlight *circle)
    {
        // A circle painting twice without its parent painting in between is
        // not part of a paint of the parent (a grab of the circle alone).
        if (FPainted.contains(circle))
            return nullptr;
        FPainted.insert(circle);
        if (!FDecided) {
            FDecided = true;
            if (AnyCircleNeedsRender()) {
                FSurface = NewBitmap(FParent->width(), FParent->height());
                FSurface.fill(Qt::black);
                const QScopedValueRollback capturing(FCapturing, true);
                FParent->render(&FSurface, QPoint(), QRegion(FParent->rect()),
                                QWidget::DrawWindowBackground);
            }
        }
        return FSurface.isNull() ? nullptr : &FSurface;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt paints a parent before its children: a new paint starts here.
        if (event->type() == QEvent::Paint && !FCapturing) {
            FDecided = false;
            FSurface = QImage();
            FPainted.clear();
        }
        return false;
    }

private:
    explicit PaintedSoFar(QWidget *parent) : FParent(parent) { parent->installEventFilter(this); }

    bool AnyCircleNeedsRender() const
    {
        for (QObject *child : FParent->children())
            if (IsExactly(child, "TBoardHighlight") &&
                static_cast<TBoardHighlight *>(child)->NeedsRender())
                return true;
        return false;
    }

    QWidget *FParent;
    QImage FSurface;
    bool FDecided = false;
    bool FCapturing = false;
    QSet<const TBoardHighlight *> FPainted;
};

TBoardHighlight::TBoardHighlight(QWidget *parent) : TGraphicControl(parent)
{
    SetupAccessibility::Install();
    SetupAccessibility::EnableKeyboardReach(this);
    resize(65, 65);
    FIdleImage = NewBitmap(0, 0);
    FFullImage = NewBitmap(0, 0);
    FLitImage = NewBitmap(0, 0);
    SetHighlightType(htSettings);
}

TBoardHighlight::~TBoardHighlight()
{
    // The popup goes first, so that its last deactivation never reaches a
    // half-destroyed circle.
    if (FPopup) {
        FPopup->FHighlight = nullptr;
        delete FPopup;
        FPopup = nullptr;
    }
}

void TBoardHighlight::SetHighlightType(THighlightType value)
{
    if (FHighlightType == value)
        return;
    FHighlightType = value;
    switch (value) {
    case htOptions:
        FRingColor = clBlue;
        FIdleIntensity = 0.25f;
        FLitIntensity = 0.5f;
        FFullIntensity = 1.0f;
        break;
    case htSettings:
        FRingColor = clYellow;
        FIdleIntensity = 0.5f;
        FLitIntensity = 0.75f;
        FFullIntensity = 1.0f;
        break;
    case htCalibration:
        FRingColor = clRed;
        FIdleIntensity = 0.5f;
        FLitIntensity = 0.75f;
        FFullIntensity = 1.0f;
        break;
    }
    if (FImagesBuilt)
        FImagesStale = true;
    update();
}

TRadioPanel *TBoardHighlight::RadioPanel() const
{
    return FRadioPanel;
}

void TBoardHighlight::LinkRadioPanel(TRadioPanel *panel)
{
    FRadioPanel = panel;
}

TMainMenu *TBoardHighlight::MainMenu() const
{
    return FMainMenu;
}

void TBoardHighlight::SetTitle(const QString &value)
{
    if (FTitle == value)
        return;
    FTitle = value;
    FPopupCaption = StripAmpersands(value);
    FTitleIdent = MakeIdentifier(value);
    setAccessibleName(FPopupCaption);
}

void TBoardHighlight::SetRadioPanel(TRadioPanel *value)
{
    if (FRadioPanel == value)
        return;
    if (!value) {
        FRadioPanel = nullptr;
        return;
    }
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    for (QObject *child : parent->children()) {
        if (child == this || !IsExactly(child, "TBoardHighlight"))
            continue;
        auto *other = static_cast<TBoardHighlight *>(child);
        if (other->FRadioPanel != value)
            continue;
        if (other->FTitle != FTitle || other->FHighlightType != FHighlightType) {
            if (IsDesigning(parent) && Application)
                Application->MessageDlg(value->objectName() + QStringLiteral(" has already been assigned to ") +
                                            other->objectName() + QStringLiteral("."),
                                        mtError, mbOK);
            return;
        }
    }
    FRadioPanel = value;
    if (!IsDesigning(this) || IsLoading(this))
        return;
    for (QObject *child : parent->children()) {
        if (child == this || !IsExactly(child, "TBoardHighlight"))
            continue;
        auto *other = static_cast<TBoardHighlight *>(child);
        if (other->FTitle != FTitle || other->FHighlightType != FHighlightType ||
            other->FRadioPanel == value)
            continue;
        const QString question = objectName() +
                                 QStringLiteral("'s RadioPanel property changed. Synchronize linked component ") +
                                 other->objectName() + QStringLiteral("?");
        if (Application && Application->MessageDlg(question, mtConfirmation, mbYes | mbNo) == mrYes)
            other->LinkRadioPanel(value);
    }
}

void TBoardHighlight::DrawRing(QImage &Image, int W1, int H1, TColor Color, float Intensity,
                               bool Doubled)
{
    if (W1 <= 0 || H1 <= 0 || Image.width() <= W1 || Image.height() <= H1)
        return;
    const TColor rgb = ColorToRGB(Color);
    // Pixel byte order: blue lowest; the colour's matching bytes in that order.
    const double colour[3] = {double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF)};
    // Every step is a 32-bit float, rounded before it is used further.
    const float sx = 2.0f / float(W1);
    const float sy = 2.0f / float(H1);
    // The disc's bound 0.5929 at extended precision: an e that rounds to
    // 0.5929 in float lies just below it and still counts as inside, so the
    // float bound is the first float above it.
    static const float discBound = [] {
        float f = 0.5929f;
        if (static_cast<long double>(f) < 0.5929L)
            f = std::nextafter(f, 1.0f);
        return f;
    }();
    const RoundToNearest evenHalves;
    for (int y = 0; y <= H1; ++y) {
        auto *row = reinterpret_cast<quint32 *>(Image.scanLine(y));
        const float sv = float(y) * sy;
        const float v = sv - 1.0f;
        const float v2 = v * v;
        for (int x = 0; x <= W1; ++x) {
            const float su = float(x) * sx;
            const float u = su - 1.0f;
            const float u2 = u * u;
            const float e = u2 + v2;
            if (e >= 1.0f)
                continue;
            quint32 base = row[x];
            float h;
            if (e < discBound) {
                h = 0.16f;
            } else {
                const float r = std::sqrt(e);
                const float d = std::fabs(r - 0.875f);
                const float d8 = 8.0f * d;
                h = 1.0f - d8;
                if (Doubled) {
                    h = 2.0f * h;
                    if (h > 1.0f) {
                        // The image format keeps its fourth byte opaque.
                        base = 0xFFFFFFFFu;
                        h = 2.0f - h;
                    }
                }
            }
            const float l = h * Intensity;
            const float m = 1.0f - l;
            const double dl = double(l), dm = double(m);
            quint32 out = base & 0xFF000000u;
            for (int i = 0; i < 3; ++i) {
                const double b = double((base >> (8 * i)) & 0xFF);
                out |= quint32(RoundInMode(b * dm + colour[i] * dl) & 0xFF) << (8 * i);
            }
            row[x] = out;
        }
    }
}

void TBoardHighlight::RenderImages()
{
    if (FPaintedSoFar) {
        RenderImagesOver(FPaintedSoFar->copy(geometry()));
        return;
    }
    // Outside a paint nothing has been painted so far: take the parent's own
    // painting, without its children.
    const int w = width(), h = height();
    QImage beneath = NewBitmap(std::max(w, 0), std::max(h, 0));
    if (w > 0 && h > 0) {
        beneath.fill(Qt::black);
        if (QWidget *parent = parentWidget())
            parent->render(&beneath, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
    }
    RenderImagesOver(beneath);
}

void TBoardHighlight::RenderImagesOver(const QImage &beneath)
{
    const int w = width(), h = height();
    struct Look
    {
        QImage *image;
        float intensity;
        bool doubled;
    };
    const Look looks[] = {{&FIdleImage, FIdleIntensity, false},
                          {&FFullImage, FFullIntensity, true},
                          {&FLitImage, FLitIntensity, false}};
    for (const Look &look : looks) {
        if (w <= 0 || h <= 0) {
            *look.image = NewBitmap(0, 0);
            continue;
        }
        *look.image = beneath.copy();
        DrawRing(*look.image, w - 1, h - 1, FRingColor, look.intensity, look.doubled);
    }
}

bool TBoardHighlight::NeedsRender() const
{
    return IsDesigning(this) || !FImagesBuilt || FImagesStale;
}

void TBoardHighlight::paintEvent(QPaintEvent *)
{
    Paint();
}

void TBoardHighlight::resizeEvent(QResizeEvent *event)
{
    if (FImagesBuilt)
        FImagesStale = true;
    TGraphicControl::resizeEvent(event);
}

void TBoardHighlight::Paint()
{
    QWidget *parent = parentWidget();
    QImage *soFar = parent ? PaintedSoFar::Of(parent).Surface(this) : nullptr;
    FPaintedSoFar = soFar;
    const auto done = qScopeGuard([this] { FPaintedSoFar = nullptr; });
    if (IsDesigning(this)) {
        RenderImages();
    } else if (!FImagesBuilt) {
        PrepareAtFirstPaint();
        FImagesBuilt = true;
        FImagesStale = false;
    } else if (FImagesStale) {
        RenderImages();
        FImagesStale = false;
    }
    const QImage &image = FPopupActive && FEntered   ? FFullImage
                          : FPopupActive || FEntered ? FLitImage
                                                     : FIdleImage;
    if (soFar) {
        QPainter over(soFar);
        over.setCompositionMode(QPainter::CompositionMode_Source);
        over.drawImage(pos(), image);
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image);
}

void TBoardHighlight::PrepareAtFirstPaint()
{
    RenderImages();
    if (ParentIsBoardImage()) {
        FMainMenu = static_cast<TBoardImage *>(parentWidget())->Menu();
        AddToMenu();
    } else {
        FMainMenu = nullptr;
    }
}

bool TBoardHighlight::ParentIsBoardImage() const
{
    return IsExactly(parentWidget(), "TBoardImage");
}

QList<QPointer<TBoardHighlight>> TBoardHighlight::Group() const
{
    QList<QPointer<TBoardHighlight>> group;
    const QWidget *parent = parentWidget();
    if (!parent)
        return group;
    for (QObject *child : parent->children()) {
        if (!IsExactly(child, "TBoardHighlight"))
            continue;
        auto *member = static_cast<TBoardHighlight *>(child);
        if (member->FTitle == FTitle && member->FHighlightType == FHighlightType)
            group << member;
    }
    return group;
}

void TBoardHighlight::Dispatch(TMessage &message)
{
    if (message.Msg == CM_MOUSEENTER)
        CMMouseEnter(message);
    else if (message.Msg == CM_MOUSELEAVE)
        CMMouseLeave(message);
    else
        TGraphicControl::Dispatch(message);
}

void TBoardHighlight::CMMouseEnter(TMessage &message)
{
    if (FEntered)
        return;
    FEntered = true;
    update();
    if (FCreatePopup)
        ShowPopup();
    if (message.WParam == 1)
        return;
    RelayToGroup(CM_MOUSEENTER);
}

void TBoardHighlight::CMMouseLeave(TMessage &message)
{
    if (!FEntered)
        return;
    if (FPopup && !FPinned) {
        if (CursorInPopup()) {
            FPopup->FCloseOnLeave = true;
            PinPopup();
        } else {
            FPopup->close();
        }
    }
    if (message.WParam == 1)
        return;
    RelayToGroup(CM_MOUSELEAVE);
}

// Passes a mouse notification on to the group, the circle itself included,
// marked with parameter 1 so that nobody relays it again.
void TBoardHighlight::RelayToGroup(unsigned msg)
{
    if (!ParentIsBoardImage())
        return;
    // A snapshot: showing a popup may reorder the parent's children.
    for (const QPointer<TBoardHighlight> &member : Group())
        if (member)
            SendMessage(member, msg, 1, 0);
}

bool TBoardHighlight::CursorInPopup() const
{
    if (!FPopup)
        return false;
    const QPoint p = QCursor::pos();
    const QRect r = FPopup->frameGeometry();
    return r.left() <= p.x() && p.x() < r.left() + r.width() && r.top() <= p.y() &&
           p.y() < r.top() + r.height();
}

void TBoardHighlight::Click()
{
    TGraphicControl::Click();
    PinPopup();
}

void TBoardHighlight::ClearEntered()
{
    FEntered = false;
    update();
}

void TBoardHighlight::SetPopupActive(bool Value, bool Relay)
{
    FPopupActive = Value;
    raise();
    update();
    if (!Relay || !ParentIsBoardImage())
        return;
    // Each member moves to the front as it is handled; walking a snapshot in the
    // former order leaves this circle and then the others, in that order, in front.
    for (const QPointer<TBoardHighlight> &member : Group())
        if (member && member != this)
            member->SetPopupActive(Value, false);
}

QString TBoardHighlight::StripAmpersands(const QString &S)
{
    QString result = S;
    result.remove(u'&');
    return result;
}

QString TBoardHighlight::MakeIdentifier(const QString &S)
{
    if (S.isEmpty())
        return S;
    bool valid = isIdentStart(S.at(0));
    for (int i = 1; valid && i < S.size(); ++i)
        valid = isIdentChar(S.at(i));
    if (valid)
        return S;
    int start = 0;
    while (start < S.size() && !isIdentStart(S.at(start)))
        ++start;
    if (start == S.size())
        return QString();
    QString result(S.at(start));
    for (int i = start + 1; i < S.size(); ++i)
        if (isIdentChar(S.at(i)))
            result += S.at(i);
    return result;
}

// --- The popup

void TBoardHighlight::ShowPopup()
{
    if (FPopup) {
        if (FPopup->isHidden())
            FPinned = false;
        FPopup->Show();
        return;
    }
    const auto forms = Screen::Forms();
    for (TForm *form : forms)
        if (form->Caption() == FPopupCaption && form->Tag() == int(FHighlightType))
            return;

    auto *popup = new TPopupForm(this);
    FPopup = popup;
    popup->setObjectName(QStringLiteral("PopupForm"));
    popup->SetBorderStyle(bsSizeToolWin);
    popup->SetFormStyle(fsStayOnTop);
    // With its native window in place the frame is known, so that outer sizes
    // and the placement below mean the whole window, frame included.
    popup->winId();
    FPinned = false;

    TRadioPanel *panel = FRadioPanel;
    int memoHeight = 58;
    int panelLeft = 0, panelTop = 0;
    if (panel) {
        memoHeight = panel->MemoHeight();
        popup->OnActivate = panel->OnActivate;
        popup->OnDeactivate = panel->OnDeactivate;
        panelLeft = panel->x();
        panelTop = panel->y();
        panel->move(0, 0);
        popup->SetClientWidth(panel->width());
        popup->SetClientHeight(panel->height() + memoHeight + 51);
        panel->setParent(popup->Client());
        panel->setVisible(true);
        SetAnchors(panel, panel->FinalAnchors());
        panel->SetInPopup(true);
    } else {
        popup->SetWidth(194);
        popup->SetHeight(141);
    }
    popup->SetCaption(FPopupCaption);

    const int outerWidth = std::max(194, popup->Width());
    const int outerHeight = std::max(122, popup->Height());
    popup->SetWidth(outerWidth);
    popup->SetHeight(outerHeight);
    // The user may enlarge the window but not make it smaller than it opens.
    popup->setMinimumSize(popup->size());
    // Children are laid out against the client area as sized above.
    popup->Client()->resize(popup->width(), popup->ClientHeight());

    popup->SetTag(int(FHighlightType));
    popup->SetPosition(poDesigned);

    QWidget *board = parentWidget();
    int dx = 0, dy = 0;
    if (board && ParentIsBoardImage()) {
        auto *image = static_cast<TBoardImage *>(board);
        dx = image->DesignLeft() - panelLeft;
        dy = image->DesignTop() - panelTop;
    }
    if (!panel) {
        dx = 0;
        dy = -((board ? board->height() : 0) + 38);
    }
    // Client coordinates of the main window, taken as screen coordinates.
    int left = (board ? board->x() : 0) - dx;
    int top = (board ? board->y() : 0) - dy;

    popup->OnClose = [this](TObject *Sender, TCloseAction &Action) { PopupClosed(Sender, Action); };

    QWidget *client = popup->Client();
    const int cw = client->width(), ch = client->height();
    auto *status = new QStatusBar(client);
    status->setObjectName(QStringLiteral("PopupStatus"));
    status->setGeometry(0, ch - 19, cw, 19);
    auto *statusPanel = new QLabel(status);
    statusPanel->setFrameShape(QFrame::NoFrame);
    status->addWidget(statusPanel, 1);
    SetAnchors(status, akLeft | akRight | akBottom);
    popup->PopupStatus = status;

    auto makeButton = [client](const char *name, const QString &caption, QRect bounds,
                               TAnchors anchors) {
        auto *button = new TButton(client);
        button->setObjectName(QLatin1String(name));
        button->setText(caption);
        button->setGeometry(bounds);
        SetAnchors(button, anchors);
        return button;
    };
    TButton *previous = makeButton("PreviousButton", QStringLiteral("Previous"),
                                   QRect(6, ch - 44, 58, 25), akLeft | akBottom);
    previous->OnClick = [this](TObject *Sender) { PreviousClick(Sender); };
    TButton *next = makeButton("NextButton", QStringLiteral("Next"),
                               QRect((cw - 58) / 2, ch - 44, 58, 25), TAnchors(akBottom));
    next->OnClick = [this](TObject *Sender) { NextClick(Sender); };
    TButton *done = makeButton("DoneButton", QStringLiteral("Done"),
                               QRect(cw - 64, ch - 44, 58, 25), akRight | akBottom);
    done->OnClick = [this](TObject *Sender) { DoneClick(Sender); };

    auto *memo = new TMemo(client);
    memo->setObjectName(QStringLiteral("StatusMemo"));
    memo->setGeometry(6, done->y() - 6 - memoHeight, cw - 12, memoHeight);
    SetAnchors(memo, akLeft | akTop | akRight | akBottom);
    if (panel)
        memo->SetLines(panel->Lines());

    const int screenWidth = Screen::Width(), screenHeight = Screen::Height();
    if (left < 0)
        left = 0;
    else if (left + popup->Width() > screenWidth)
        left = screenWidth - popup->Width();
    if (top < 0)
        top = 0;
    else if (top + popup->Height() > screenHeight)
        top = screenHeight - popup->Height();
    popup->move(left, top);

    popup->Show();
    popup->FocusControl(panel ? static_cast<QWidget *>(panel) : done);
}

void TBoardHighlight::PopupClosed(TObject *, TCloseAction &)
{
    SetMenuChecked(false);
    if (FPopup)
        FPopup->FCloseOnLeave = false;
    ClearEntered();
    if (!ParentIsBoardImage())
        return;
    for (const QPointer<TBoardHighlight> &member : Group())
        if (member)
            member->ClearEntered();
}

void TBoardHighlight::PinPopup()
{
    if (FPopup) {
        FPinned = true;
        SetMenuChecked(true);
    }
    if (!ParentIsBoardImage())
        return;
    for (const QPointer<TBoardHighlight> &member : Group())
        if (member)
            member->PinAndFocus();
}

void TBoardHighlight::PinAndFocus()
{
    if (!FPopup)
        return;
    FPinned = true;
    SetMenuChecked(true);
    // Activating the window gives the focus back to the control that had it.
    if (FPopup->isVisible()) {
        FPopup->raise();
        FPopup->activateWindow();
    }
}

void TBoardHighlight::DoneClick(TObject *)
{
    if (FPopup)
        FPopup->close();
}
