#pragma once
// Forms: top-level windows with the platform's form behaviour. Child controls
// live in Client(), the area inside the frame and below the menu bar, so that
// their coordinates are client coordinates as the components expect.

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Messages.h"
#include "platform/platform_export.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class TFormPrivate;

enum TFormStyle { fsNormal, fsStayOnTop };
enum TFormBorderStyle { bsSizeable, bsSizeToolWin, bsDialog, bsToolWindow };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poScreenCenter, poMainFormCenter };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

using TCloseEvent = std::function<void(TObject *Sender, TCloseAction &Action)>;

class TMainMenu;

/// \class TForm
/// \brief A top-level window: client area, caption, tag, stay-on-top, position,
/// outer and client sizes, activation and close events, Escape for the cancel
/// button.
///
/// Child controls go into Client() and use client coordinates. To maximise a
/// form, use Qt's `setWindowState(Qt::WindowMaximized)` with
/// `SetAlign(form, alClient)`. See \ref component_model.
class PLATFORM_EXPORT TForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm(QWidget *owner = nullptr);
    ~TForm() override;

    QWidget *Client() const;
    /// Where the client area's top-left corner lies on the screen: the form's
    /// place, its frame's left edge, and its caption and menu bar below the
    /// top. A popup opens at its panel's place taken as a screen position, so
    /// on the main window a panel laid out at a circle's place plus this opens
    /// level with the circle. Exact once the window system has framed the
    /// shown form; before, it counts the menu bar alone (and the frame where
    /// Qt knows it, offscreen).
    QPoint ClientOrigin() const;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &caption) { setWindowTitle(caption); }
    int Tag() const;
    void SetTag(int tag);
    TColor Color() const;
    void SetColor(TColor color);
    TFormStyle FormStyle() const;
    void SetFormStyle(TFormStyle style);
    TFormBorderStyle BorderStyle() const;
    void SetBorderStyle(TFormBorderStyle style);
    TPosition Position() const;
    void SetPosition(TPosition position);
    TMainMenu *Menu() const;
    void SetMenu(TMainMenu *menu);

    /// Outer geometry, frame, caption and menu bar included.
    int Left() const { return frameGeometry().x(); }
    int Top() const { return frameGeometry().y(); }
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    /// The client area: what Client() covers.
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    /// Makes the client area just contain the child controls.
    void FitClientToChildren();

    /// Brings the window up: the first time places it by Position (kept on the
    /// screen's work area), then shows, raises and activates it. Qt's show()
    /// places it the same way but neither raises nor activates it.
    void Show();
    /// The same as hide(): the window keeps its contents and can be shown again.
    void Hide() { hide(); }
    /// Gives the keyboard focus to control (or to the window itself).
    void FocusControl(QWidget *control);

    TNotifyEvent OnCreate;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;

protected:
    /// Messages delivered to the form (WM_ACTIVATE among them). The default
    /// handling of WM_ACTIVATE does nothing; OnActivate / OnDeactivate fire apart.
    virtual void Dispatch(TMessage &message);
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int frameExtraWidth() const;
    int frameExtraHeight() const;
    int menuHeight() const;
    void applyPosition();
    void keepInWorkArea(bool placedHere);
    void focusInactive(QWidget *control);

    friend class TFormPrivate;
    std::unique_ptr<TFormPrivate> d;
};

/// The outer size of a control's parent as the platform reports it: for a form's
/// client area that is the whole window, frame and menu bar included.
PLATFORM_EXPORT QSize ParentOuterSize(const QWidget *control);
/// The form a control sits on, or nullptr.
PLATFORM_EXPORT TForm *ParentForm(const QWidget *control);
/// Whether the mouse cursor is inside window's outer frame; a guess where
/// Screen::WindowSystemDecides().
PLATFORM_EXPORT bool CursorInside(const QWidget *window);
