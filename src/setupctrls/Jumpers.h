#pragma once
// Drawn jumper headers: a two-pin header whose cap is fitted or not, and a
// three-pin header whose cap joins the left or the right pair. Both draw the
// header upright and show it turned to their orientation.

#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "setupctrls/SetupTypes.h"
#include "setupctrls/setupctrls_export.h"

#include <QFocusEvent>
#include <QImage>
#include <concepts>
#include <functional>
#include <memory>

class TJumperControlPrivate;

// What the two jumper headers share: their colours, outline and orientation,
// and painting through the oriented picture. Partners still tell the two
// apart by their exact class.
class SETUPCTRLS_EXPORT TJumperControl : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(TColor BaseColor READ BaseColor WRITE setBaseColor)
    Q_PROPERTY(TColor PinColor READ PinColor WRITE setPinColor)
    Q_PROPERTY(TColor JumperColor READ JumperColor WRITE setJumperColor)
    Q_PROPERTY(SetupCtrlsTypes::TOrientationType Orientation READ Orientation WRITE setOrientation)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE setBorderStyle)
public:
    TColor BaseColor() const;
    void SetBaseColor(TColor color);
    TColor PinColor() const;
    void SetPinColor(TColor color);
    TColor JumperColor() const;
    void SetJumperColor(TColor color);
    TOrientationType Orientation() const;
    void SetOrientation(TOrientationType orientation);
    TBorderStyle BorderStyle() const;
    void SetBorderStyle(TBorderStyle style);

    /// Whether the control has been painted; its pictures are read through DrawnControls_p.h.
    bool Painted() const;

    // What uic calls for the stored descriptions; the properties write through
    // them, as Designer saves only a property with a setter of that name as
    // standard, which uic then calls directly.
    void setOrientation(TOrientationType v) { SetOrientation(v); }
    void setBorderStyle(TBorderStyle v) { SetBorderStyle(v); }

    // A stored form writes its colours as QColor. The TColor writers take
    // exactly a TColor, so that a Qt::GlobalColor goes to the QColor writer
    // rather than being read as a TColor number.
    void setBaseColor(const QColor &color) { SetBaseColor(FromQColor(color)); }
    void setPinColor(const QColor &color) { SetPinColor(FromQColor(color)); }
    void setJumperColor(const QColor &color) { SetJumperColor(FromQColor(color)); }
    template <std::same_as<TColor> T> void setBaseColor(T color) { SetBaseColor(color); }
    template <std::same_as<TColor> T> void setPinColor(T color) { SetPinColor(color); }
    template <std::same_as<TColor> T> void setJumperColor(T color) { SetJumperColor(color); }

protected:
    explicit TJumperControl(QWidget *parent, QSize size);
    ~TJumperControl() override;
    void paintEvent(QPaintEvent *event) override;
    // Space on a focused header moves the cap as a click does; a focus frame
    // shows while the keyboard put the focus there.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    /// Draws the header upright on a W x H picture already filled with the background.
    virtual void DrawHeader(TCanvas &canvas, int W, int H) = 0;

    friend class TJumperControlPrivate;
    std::unique_ptr<TJumperControlPrivate> d;

private:
    friend struct TOrientedPicturePrivate;
};
/// \class TTwoJumper
/// \brief A drawn two-pin jumper header whose cap is fitted or not.
///
/// 34 x 18 pixels upright; turned by Orientation(). A click toggles the cap, lets
/// a parent TRadioPanel with RadioEnabled() close it and open its siblings, and
/// then fires OnClick.
///
/// ### Properties
/// - Closed(): the cap is fitted.
/// - Orientation(): `otUp`, `otDown`, `otLeft`, `otRight`; a quarter turn exchanges
///   width and height.
/// - BaseColor(), PinColor(), JumperColor(), BorderStyle(): the drawing's colours
///   and outline.
///
/// ### Events
/// OnClick, after the state has changed. Writes from code (SetClosed()) fire nothing.
///
/// ### The program supplies
/// A parent (usually a TRadioPanel) and the OnClick handler that updates the
/// option's list. For a screen reader, a name: `setAccessibleName()`, or a label
/// whose buddy it is (`label->setBuddy(jumper)`); a label merely beside it does
/// not name it, and it is read as "Jumper".

class SETUPCTRLS_EXPORT TTwoJumper : public TJumperControl
{
    Q_OBJECT
    Q_PROPERTY(bool Closed READ Closed WRITE setClosed)
public:
    explicit TTwoJumper(QWidget *parent = nullptr);
    ~TTwoJumper() override;

    bool Closed() const;
    void SetClosed(bool closed);

    /// Toggles the cap, lets a radio panel group it, then fires OnClick.
    void Click() override;

    // What uic calls for the stored descriptions; the properties write through
    // them, as Designer saves only a property with a setter of that name as
    // standard, which uic then calls directly.
    void setClosed(bool v) { SetClosed(v); }

protected:
    void DrawHeader(TCanvas &canvas, int W, int H) override;
};
/// \class TThreeJumper
/// \brief A drawn three-pin jumper header whose cap joins the left or the right pair.
///
/// 43 x 18 pixels upright; turned by Orientation(). A click moves the cap to its
/// next place (left, right, and open when AllowOpen() is set) and then fires
/// OnClick.
///
/// ### Properties
/// - JumperState(): `jsOpen`, `jsLeft` or `jsRight`, in the upright picture.
/// - AllowOpen(): whether the cap may be left off; while it is False `jsOpen` is
///   ignored.
/// - Orientation(), BaseColor(), PinColor(), JumperColor(), BorderStyle(): as for
///   TTwoJumper.
///
/// ### Events
/// OnClick, after the state has changed. Writes from code fire nothing.
///
/// ### The program supplies
/// A parent, the OnClick handler that updates the option's list, and a name for
/// a screen reader, as for TTwoJumper.

class SETUPCTRLS_EXPORT TThreeJumper : public TJumperControl
{
    Q_OBJECT
    Q_PROPERTY(SetupCtrlsTypes::TJumperState JumperState READ JumperState WRITE setJumperState)
    Q_PROPERTY(bool AllowOpen READ AllowOpen WRITE setAllowOpen)
public:
    explicit TThreeJumper(QWidget *parent = nullptr);
    ~TThreeJumper() override;

    TJumperState JumperState() const;
    /// jsOpen is ignored while AllowOpen is False.
    void SetJumperState(TJumperState state);
    bool AllowOpen() const;
    void SetAllowOpen(bool allow);

    /// Moves the cap to its next place, then fires OnClick.
    void Click() override;

    // What uic calls for the stored descriptions; the properties write through
    // them, as Designer saves only a property with a setter of that name as
    // standard, which uic then calls directly.
    void setJumperState(TJumperState v) { SetJumperState(v); }
    void setAllowOpen(bool v) { SetAllowOpen(v); }

protected:
    void DrawHeader(TCanvas &canvas, int W, int H) override;
};
