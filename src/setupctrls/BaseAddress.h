#pragma once
// A drawn DIP switch that shows an I/O base address as lever positions, one
// switch per address bit of its window, each labelled with its address line.

#include "setupctrls/Jumpers.h"

#include <memory>

class TBaseAddressPrivate;
/// \class TBaseAddress
/// \brief A drawn DIP switch that shows an I/O base address as lever positions.
///
/// One switch per address bit of its window, each labelled with its address line;
/// 102 x 61 pixels upright, turned by Orientation().
///
/// ### Properties
/// - BaseAddressStr(): the address in hexadecimal. Writing keeps the text's hex
///   digits and masks the value to the switches' window (Mask()); more than 8
///   significant digits raise EConvertError (platform/SysUtils.h) and change nothing.
/// - NumSwitches(): how many switches (1 to 10, 7 by default); the lowest address
///   line shown is 10 - NumSwitches(). Written by name (setProperty(), a
///   property editor), a count outside 1 to 10 is taken as the nearest of them.
/// - OnIsOne(): a lever at ON means a 1 bit (off by default: ON means 0).
/// - LeftToRight(): the highest address line on the left when set; otherwise the
///   lowest.
/// - SwitchColor(), Orientation(): the levers' colour and the turn.
///
/// ### Events
/// None of its own; it only shows what the program writes.
///
/// ### The program supplies
/// The address to show, usually from an edit in the same panel, and the rule that
/// rounds it (for example to a multiple of 8).

class SETUPCTRLS_EXPORT TBaseAddress : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(TColor SwitchColor READ SwitchColor WRITE setSwitchColor)
    Q_PROPERTY(bool OnIsOne READ OnIsOne WRITE setOnIsOne)
    Q_PROPERTY(bool LeftToRight READ LeftToRight WRITE setLeftToRight)
    Q_PROPERTY(SetupCtrlsTypes::TOrientationType Orientation READ Orientation WRITE setOrientation)
    Q_PROPERTY(int NumSwitches READ NumSwitches WRITE setNumSwitches)
    Q_PROPERTY(QString BaseAddressStr READ BaseAddressStr WRITE setBaseAddressStr)
public:
    explicit TBaseAddress(QWidget *parent = nullptr);
    ~TBaseAddress() override;

    TColor SwitchColor() const;
    void SetSwitchColor(TColor color);
    bool OnIsOne() const;
    void SetOnIsOne(bool onIsOne);
    bool LeftToRight() const;
    void SetLeftToRight(bool leftToRight);
    TOrientationType Orientation() const;
    void SetOrientation(TOrientationType orientation);
    /// Meant for 1 to 10; larger values draw and mask as 10 switches.
    int NumSwitches() const;
    void SetNumSwitches(quint8 count);
    /// Upper-case hexadecimal without leading zeros. Writing keeps the hex digits
    /// of the text, masks the value to the switch window and stores it; text
    /// without digits is ignored, more than 8 significant digits raise
    /// EConvertError and change nothing.
    QString BaseAddressStr() const;
    void SetBaseAddressStr(const QString &text);
    int BaseAddress() const;

    /// The address bits the switches cover: bits 10 - N up to 9.
    quint32 Mask() const;
    /// The switches drawn (NumSwitches, at most 10) and, for switch i counted
    /// from the left of the upright picture, the address line it sets and
    /// whether its lever sits at ON: the one rule the drawing and every
    /// description of it follow.
    int SwitchCount() const;
    int SwitchBit(int i) const;
    bool SwitchOn(int i) const;

    /// Whether the switch has been painted; its pictures are read through DrawnControls_p.h.
    bool Painted() const;

    // What uic calls for the stored descriptions; the properties write through
    // them, as Designer saves only a property with a setter of that name as
    // standard, which uic then calls directly.
    void setOnIsOne(bool v) { SetOnIsOne(v); }
    void setLeftToRight(bool v) { SetLeftToRight(v); }
    void setOrientation(TOrientationType v) { SetOrientation(v); }
    void setBaseAddressStr(const QString &v) { SetBaseAddressStr(v); }
    void setNumSwitches(int count) { WriteNumSwitches(count); }

    /// A stored form writes its colours as QColor.
    void setSwitchColor(const QColor &color) { SetSwitchColor(FromQColor(color)); }
    /// Exactly a TColor, so that a Qt::GlobalColor goes to the QColor writer.
    template <std::same_as<TColor> T> void setSwitchColor(T color) { SetSwitchColor(color); }

protected:
    void paintEvent(QPaintEvent *event) override;
    // A focus frame shows while the keyboard put the focus there.
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend struct TOrientedPicturePrivate;

    // The property's writer: an int, clamped, never wrapped into a byte.
    void WriteNumSwitches(int count);
    void Paint();
    /// Draws the switch upright on a W x H canvas filled with the background.
    void Draw(TCanvas &canvas, int W, int H);

    friend class TBaseAddressPrivate;
    std::unique_ptr<TBaseAddressPrivate> d;
};
