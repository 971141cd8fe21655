#include "platform/Forms.h"
#include "platform/Forms_p.h"

#include "platform/Anchors.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Menus.h"
#include "platform/Screen.h"
#include "platform/Screen_p.h"
#include "platform/StdCtrls.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QWindow>
#include <utility>

TForm::TForm(QWidget *owner) : QMainWindow(owner), d(std::make_unique<TFormPrivate>())
{
    d->FClient = new QWidget(this);
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose, false);
    d->FClient->setObjectName(QString());
    d->FClient->setAutoFillBackground(true);
    setCentralWidget(d->FClient);
    // Forms start with the platform's default form font, which controls moved in
    // from another form then take on.
    setFont(TFont().ToQFont());
    SetColor(clBtnFace);
    resize(320, 240);
}

void TForm::SetColor(TColor color)
{
    d->FColor = color;
    QPalette palette = d->FClient->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    d->FClient->setPalette(palette);
}

void TForm::SetFormStyle(TFormStyle style)
{
    d->FFormStyle = style;
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, style == fsStayOnTop);
    if (visible)
        show();
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    d->FBorderStyle = style;
    const bool visible = isVisible();
    // Tool windows and dialogs have a caption with a close box only; asking
    // for exactly that keeps window managers from adding minimise and
    // maximise buttons that squeeze a small caption.
    const bool tool = style == bsSizeToolWin || style == bsToolWindow;
    const bool closeOnly = tool || style == bsDialog;
    Qt::WindowFlags flags = windowFlags() & ~(Qt::WindowType_Mask | Qt::WindowMinMaxButtonsHint |
                                              Qt::WindowCloseButtonHint | Qt::WindowTitleHint |
                                              Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint);
    flags |= tool ? Qt::Tool : Qt::Window;
    if (closeOnly)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    if (visible)
        show();
}

void TForm::SetMenu(TMainMenu *menu)
{
    d->FMenu = menu;
    if (menu)
        setMenuBar(menu->MenuBar());
}

int TForm::menuHeight() const
{
    const QWidget *bar = menuWidget();
    return bar ? bar->sizeHint().height() : 0;
}

int TForm::frameExtraWidth() const
{
    return frameGeometry().width() - geometry().width();
}

int TForm::frameExtraHeight() const
{
    return frameGeometry().height() - geometry().height();
}

int TForm::Width() const
{
    return frameGeometry().width();
}

int TForm::Height() const
{
    return frameGeometry().height();
}

void TForm::SetLeft(int left)
{
    move(left, frameGeometry().y());
}

void TForm::SetTop(int top)
{
    move(frameGeometry().x(), top);
}

void TForm::SetWidth(int width)
{
    resize(width - frameExtraWidth(), height());
}

void TForm::SetHeight(int height)
{
    resize(width(), height - frameExtraHeight());
}

int TForm::ClientHeight() const
{
    // Before the window is laid out the central widget has no size yet.
    return height() - menuHeight();
}

void TForm::SetClientWidth(int width)
{
    resize(width, height());
    d->FClient->resize(width, d->FClient->height());
}

void TForm::SetClientHeight(int height)
{
    resize(width(), height + menuHeight());
    d->FClient->resize(d->FClient->width(), height);
}

void TForm::FitClientToChildren()
{
    int right = 0, bottom = 0;
    for (QObject *o : d->FClient->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow() || w->isHidden())
            continue;
        right = std::max(right, w->geometry().right() + 1);
        bottom = std::max(bottom, w->geometry().bottom() + 1);
    }
    SetClientWidth(right);
    SetClientHeight(bottom);
}

void TForm::applyPosition()
{
    if (d->FPlaced)
        return;
    d->FPlaced = true;
    if (const auto beforePlacing = std::exchange(d->FBeforePlacing, nullptr))
        beforePlacing();
    // A client-aligned form takes the screen's work area, whether or not a window
    // manager honours its maximised state (a bare X server has none).
    if (Align(this) == alClient) {
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
            setGeometry(screen->availableGeometry().marginsRemoved(frame));
        }
        return;
    }
    QWidget *main = Application ? Application->MainForm() : nullptr;
    TPosition position = d->FPosition;
    // A window left for the window system to place, where nothing will, would
    // open at (0, 0) over the main window's menu: it is centred as the help is.
    if ((position == poDefault || position == poDefaultPosOnly) && !testAttribute(Qt::WA_Moved) &&
        !Screen::WindowManagerPlaces())
        position = main && main != this ? poMainFormCenter : poScreenCenter;
    QRect area;
    if (position == poScreenCenter) {
        if (QScreen *screen = QGuiApplication::primaryScreen())
            area = screen->geometry();
    } else if (position == poMainFormCenter) {
        if (main)
            area = main->frameGeometry();
    }
    if (area.isValid())
        move(area.center() - QPoint(Width() / 2, Height() / 2));
    keepInWorkArea(area.isValid());
}

// A window centred on a small main window, or larger than the screen, would
// reach past the screen's edge with its buttons. One that fits stays where it
// was put. A window the window system places is only kept to the work area's
// size: the window system puts it on the screen.
void TForm::keepInWorkArea(bool placedHere)
{
    if (d->FPosition == poDesigned)
        return; // placed by the program, as popups are
    // With its native window in place the frame is known (offscreen at once;
    // under a window manager once it has framed the window).
    winId();
    const QRect frame(Left(), Top(), Width(), Height());
    QRect kept = Screen::KeepInWorkArea(frame);
    if (!placedHere)
        kept.moveTopLeft(frame.topLeft());
    if (kept.size() != frame.size()) {
        SetWidth(kept.width());
        SetHeight(kept.height());
    }
    if (placedHere && kept.topLeft() != frame.topLeft())
        move(kept.topLeft());
}

void TForm::Show()
{
    applyPosition();
    show();
    raise();
    // Where the window system refuses, asking only earns a warning.
    if (!Screen::WindowSystemDecides())
        activateWindow();
}

void TForm::FocusControl(QWidget *control)
{
    if (!isVisible())
        return;
    if (Screen::WindowSystemDecides()) {
        focusInactive(control ? control : this);
        return;
    }
    activateWindow();
    if (control)
        control->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

// Qt moves the focus into a window only while the window is active, and only
// the window system can make it so here. The control takes the focus now all
// the same, as far as the panels around it know, so that what they do when
// the focus enters them does not wait for a window that may never be active.
void TForm::focusInactive(QWidget *control)
{
    control->setFocus(Qt::OtherFocusReason);
    if (isActiveWindow())
        return;
    QList<TCustomPanel *> panels;
    for (QWidget *w = control; w && w != this; w = w->parentWidget())
        if (auto *panel = qobject_cast<TCustomPanel *>(w))
            panels.prepend(panel);
    for (TCustomPanel *panel : panels)
        Fire(panel->OnEnter, panel);
}

void TForm::Dispatch(TMessage &) {}

bool TForm::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        applyPosition();
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate: {
        const bool active = event->type() == QEvent::WindowActivate;
        TMessage message{WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0, 0};
        Dispatch(message);
        Fire(active ? OnActivate : OnDeactivate, this);
        break;
    }
    default:
        if (event->type() == TMessageEvent::EventType()) {
            Dispatch(static_cast<TMessageEvent *>(event)->Message);
            return true;
        }
    }
    return QMainWindow::event(event);
}

void TForm::closeEvent(QCloseEvent *event)
{
    TCloseAction action = caHide;
    Fire(OnClose, this, action);
    if (action == caNone) {
        event->ignore();
        return;
    }
    event->accept();
    if (action == caFree)
        deleteLater();
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape clicks the first cancel button, in creation order, of this
        // window: not one of the windows that it owns.
        const auto buttons = findChildren<TButton *>();
        for (TButton *button : buttons) {
            if (button->Cancel() && button->window() == this && button->isVisible() &&
                button->isEnabled()) {
                button->Click();
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(event);
}

QSize ParentOuterSize(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    if (!parent)
        return {};
    if (auto *form = qobject_cast<const TForm *>(parent->parentWidget());
        form && form->Client() == parent)
        return form->frameGeometry().size();
    return parent->size();
}

TForm *ParentForm(const QWidget *control)
{
    return qobject_cast<TForm *>(control ? control->window() : nullptr);
}

bool CursorInside(const QWidget *window)
{
    if (!window)
        return false;
    const QPoint p = QCursor::pos();
    const QRect r = window->frameGeometry();
    return r.left() <= p.x() && p.x() < r.left() + r.width() && r.top() <= p.y() &&
           p.y() < r.top() + r.height();
}

TForm::~TForm() = default;

QWidget *TForm::Client() const
{
    return d->FClient;
}

QPoint TForm::ClientOrigin() const
{
    // Not the client widget's own place: the window lays it out below the
    // menu bar only as it is first shown.
    return mapToGlobal(QPoint(0, menuHeight()));
}

int TForm::Tag() const
{
    return d->FTag;
}

void TForm::SetTag(int tag)
{
    d->FTag = tag;
}

TColor TForm::Color() const
{
    return d->FColor;
}

TFormStyle TForm::FormStyle() const
{
    return d->FFormStyle;
}

TFormBorderStyle TForm::BorderStyle() const
{
    return d->FBorderStyle;
}

TPosition TForm::Position() const
{
    return d->FPosition;
}

void TForm::SetPosition(TPosition position)
{
    d->FPosition = position;
}

TMainMenu *TForm::Menu() const
{
    return d->FMenu;
}

int TForm::ClientWidth() const
{
    return d->FClient->width();
}
