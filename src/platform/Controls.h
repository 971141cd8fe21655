#pragma once
// Base classes for the components' controls.

#include "platform/Anchors.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Messages.h"
#include "platform/platform_export.h"

#include <QWidget>
#include <functional>
#include <memory>

class TGraphicControlPrivate;
class TCustomPanelPrivate;

/// The setters' rule: a property stores a new value only when it differs.
/// Returns whether it changed.
template <typename T> bool StoreChanged(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

/// Stores a changed value and repaints control; an unchanged value does nothing.
template <typename T> bool StoreAndRepaint(QWidget *control, T &field, const T &value)
{
    if (!StoreChanged(field, value))
        return false;
    control->update();
    return true;
}

enum TMouseButton { mbLeft, mbRight, mbMiddle };
using TMouseEvent = std::function<void(TObject *Sender, TMouseButton Button, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject *Sender, int X, int Y)>;

// A windowless control in the platform's sense: a plain child widget that paints
// its own area. A press and release of the left button inside it is a click.
// Qt's enter and leave events arrive as CM_MOUSEENTER / CM_MOUSELEAVE messages
// with parameter 0, and every TMessageEvent goes to Dispatch.
class PLATFORM_EXPORT TGraphicControl : public QWidget
{
    Q_OBJECT
public:
    explicit TGraphicControl(QWidget *parent = nullptr);
    ~TGraphicControl() override;

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    /// The click as the user's mouse produces it; components extend it.
    virtual void Click();
    int Tag() const;
    void SetTag(int tag);

    /// Messages not handled by a subclass end here.
    virtual void Dispatch(TMessage &message);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    friend class TGraphicControlPrivate;
    std::unique_ptr<TGraphicControlPrivate> d;
};

enum TBevelCut { bvNone, bvLowered, bvRaised };
/// A control's outline: none, or a single line.
enum TBorderStyle { bsNone, bsSingle };

// A windowed container with a background colour and an optional outer bevel.
class QPainter;

class PLATFORM_EXPORT TCustomPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TCustomPanel(QWidget *parent = nullptr);
    ~TCustomPanel() override;

    TColor Color() const;
    void SetColor(TColor color);
    TBevelCut BevelOuter() const;
    void SetBevelOuter(TBevelCut bevel);

    TNotifyEvent OnClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    virtual void Dispatch(TMessage &message);
    /// The panel's own painting (background and bevel, without children) on
    /// any painter, so that what lies beneath a child can be captured without
    /// a render of the whole window.
    virtual void PaintOn(QPainter &painter);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    /// Paints the panel on itself.
    virtual void Paint();

private:
    void focusMoved(QWidget *old, QWidget *now);

    friend class TCustomPanelPrivate;
    std::unique_ptr<TCustomPanelPrivate> d;
};
