/*
 * Turns address text into a masked number and draws that number as a row of DIP switch levers.
 * Text enters through SetBaseAddressStr, which keeps only the bits that Mask covers. Painting goes
 * from paintEvent through Paint to Draw, which asks SwitchCount, SwitchBit and SwitchOn for each
 * lever and its label. The window of bits hangs from A9, so fewer switches drop the lowest lines
 * first.
 */
#include "setupctrls/BaseAddress.h"
#include "setupctrls/BaseAddress_p.h"

#include "platform/SysUtils.h"
#include "setupctrls/Accessibility.h"

#include <algorithm>

namespace {
// The highest address line a switch can set is A9, so at most ten switches fit.
constexpr int kMaxSwitches = 10;
} // namespace

TBaseAddress::TBaseAddress(QWidget *parent)
    : TGraphicControl(parent), d(std::make_unique<TBaseAddressPrivate>())
{
    SetupAccessibility::Watch(this);
    resize(102, 61);
}

void TBaseAddress::focusInEvent(QFocusEvent *event)
{
    d->FPicture.NoteFocus(this, event);
    TGraphicControl::focusInEvent(event);
}

void TBaseAddress::focusOutEvent(QFocusEvent *event)
{
    d->FPicture.NoteFocus(this, event);
    TGraphicControl::focusOutEvent(event);
}

// Defined here, where TBaseAddressPrivate is complete; the header only declares that class, and
// unique_ptr needs the full type to delete it.
TBaseAddress::~TBaseAddress() = default;

void TBaseAddress::SetSwitchColor(TColor color)
{
    StoreAndRepaint(this, d->FSwitchColor, color);
}

void TBaseAddress::SetOnIsOne(bool onIsOne)
{
    StoreAndRepaint(this, d->FOnIsOne, onIsOne);
}

void TBaseAddress::SetLeftToRight(bool leftToRight)
{
    StoreAndRepaint(this, d->FLeftToRight, leftToRight);
}

void TBaseAddress::SetOrientation(TOrientationType orientation)
{
    d->FPicture.ChangeOrientation(this, d->FOrientation, orientation);
}

// Stores the count as given and leaves the stored address alone; the new window masks an address
// only when the next one is written.
void TBaseAddress::SetNumSwitches(quint8 count)
{
    StoreAndRepaint(this, d->FNumSwitches, count);
}

void TBaseAddress::WriteNumSwitches(int count)
{
    // Clamping comes before the cast: 263 becomes 10, where the cast alone would wrap it to 7.
    SetNumSwitches(quint8(std::clamp(count, 1, kMaxSwitches)));
}

// Caps the stored count at ten, so the shifts in Mask and SwitchBit stay in range; a stored 0
// stays 0.
int TBaseAddress::SwitchCount() const
{
    return std::min<int>(d->FNumSwitches, kMaxSwitches);
}

// The label names the address line the switch sets, so it follows the bit
// when the order is reversed.
int TBaseAddress::SwitchBit(int i) const
{
    // With 7 switches, i from 0 to 6 gives bits 9 down to 3 when FLeftToRight is set, and bits 3
    // up to 9 otherwise.
    return d->FLeftToRight ? kMaxSwitches - 1 - i : kMaxSwitches - SwitchCount() + i;
}

bool TBaseAddress::SwitchOn(int i) const
{
    const bool one = (quint32(d->FBaseAddress) >> SwitchBit(i)) & 1u;
    // With FOnIsOne off, a 0 bit puts the lever at ON: for address 300 hex, A9 and A8 are off and
    // the lower lines are on.
    return one == d->FOnIsOne;
}

quint32 TBaseAddress::Mask() const
{
    const int n = SwitchCount();
    // Seven switches give 7F shifted left by 3, which is 3F8 hex; no switches give 0.
    return ((1u << n) - 1u) << (kMaxSwitches - n);
}

void TBaseAddress::SetBaseAddressStr(const QString &text)
{
    // Only the ASCII letters change case: a full Unicode mapping would turn a
    // pasted ligature such as U+FB00 into the digits "FF".
    QString digits;
    for (const QChar c : text) {
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))
            digits += c;
        else if (c >= u'a' && c <= u'f')
            digits += QChar(c.unicode() - u'a' + u'A');
    }
    if (digits.isEmpty())
        return;
    // Runs before anything is stored, so an exception from StrToInt leaves number and text as they
    // were. With 7 switches, 3FF becomes 3F8.
    const int value = int(quint32(StrToInt(QLatin1Char('$') + digits)) & Mask());
    if (value == d->FBaseAddress)
        return;
    d->FBaseAddress = value;
    d->FBaseAddressStr = FormatHex(quint32(value));
    update();
}

void TBaseAddress::paintEvent(QPaintEvent *)
{
    Paint();
}

void TBaseAddress::Paint()
{
    TCanvas canvas = d->FPicture.Begin(this, d->FOrientation);
    Draw(canvas, d->FPicture.Upright().width(), d->FPicture.Upright().height());
    // Finish gets Draw as a callback with its own size, so Draw must take its measures from W and
    // H, not from the widget.
    d->FPicture.Finish(this, d->FOrientation,
                       [this](TCanvas &atRatio, int W, int H) { Draw(atRatio, W, H); });
}

void TBaseAddress::Draw(TCanvas &canvas, int W, int H)
{
    canvas.Font.Name = QStringLiteral("MS Sans Serif");
    canvas.Font.Size = 8;
    canvas.Font.Color = clWhite;
    const int fh = canvas.Font.PixelHeight();
    const int B = H - (2 * fh + 1);

    canvas.Pen = TPen{clBlack, psSolid};
    canvas.Brush = TBrush{clBlack, bsSolid};
    canvas.Rectangle(0, 0, W, B);

    canvas.Brush.Color = clGreen;
    // A QRect built from two points includes both corners, hence the minus ones.
    canvas.FillRect(QRect(QPoint(0, B), QPoint(W - 1, H - 1)));

    canvas.Brush.Style = bsClear;
    // Printed on the real switch's body, so it stays as it is in every language.
    canvas.TextOut(0, 0, QStringLiteral("ON"));
    canvas.Brush.Style = bsSolid;

    // No switches: the slot measures would divide by zero, and an empty
    // window has nothing to show.
    const int N = SwitchCount();
    if (N > 0) {
        // Dividing by N + 1 leaves about one switch width to share out as gaps: W = 102 and N = 7
        // give sw = 12 and gap = 2, so the last switch ends at 99.
        const int sw = (W - 3) / (N + 1);
        const int gap = (W - 3 - N * sw) / N;
        const auto left = [&](int i) { return gap + 1 + i * (sw + gap); };

        canvas.Brush.Color = clGray;
        canvas.Pen.Color = clBlack;
        for (int i = 0; i < N; ++i)
            canvas.Rectangle(left(i), 13, left(i) + sw, B - 3);

        // The slot runs from 13 to B - 3, and a lever takes 85 percent of half of it. For B = 34
        // that is L = 9 and lev = 7: ON covers 13 to 20, the other position 24 to 31.
        const int L = (B - 16) / 2;
        const int lev = (L * 85) / 100;
        const int w = canvas.TextWidth(QStringLiteral("A"));
        canvas.Brush.Color = d->FSwitchColor;
        for (int i = 0; i < N; ++i) {
            const int x = left(i);
            const int bit = SwitchBit(i);
            const int labelX = x + sw / 2 - w / 2;
            canvas.Brush.Style = bsClear;
            canvas.TextOut(labelX, B, QStringLiteral("A"));
            canvas.TextOut(labelX, B + fh - 1, QString::number(bit));
            canvas.Brush.Style = bsSolid;

            if (SwitchOn(i))
                canvas.Rectangle(x, 13, x + sw, 13 + lev);
            else
                canvas.Rectangle(x, B - 3 - lev, x + sw, B - 3);
        }
    }
}

TColor TBaseAddress::SwitchColor() const
{
    return d->FSwitchColor;
}

bool TBaseAddress::OnIsOne() const
{
    return d->FOnIsOne;
}

bool TBaseAddress::LeftToRight() const
{
    return d->FLeftToRight;
}

TOrientationType TBaseAddress::Orientation() const
{
    return d->FOrientation;
}

// The count as stored, which can exceed the SwitchCount that is drawn.
int TBaseAddress::NumSwitches() const
{
    return d->FNumSwitches;
}

QString TBaseAddress::BaseAddressStr() const
{
    return d->FBaseAddressStr;
}

int TBaseAddress::BaseAddress() const
{
    return d->FBaseAddress;
}

bool TBaseAddress::Painted() const
{
    return d->FPicture.Painted();
}
