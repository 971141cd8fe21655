#include "setupctrls/BoardHighlight.h"
#include "setupctrls/BoardHighlight_p.h"

#include "platform/Canvas.h"
#include "platform/Menus.h"
#include "platform/SysUtils.h"
#include "setupctrls/BoardImage.h"
#include "setupctrls/PaintedSoFar_p.h"

#include <QPainter>
#include <QScopeGuard>
#include <cfenv>
#include <cmath>
#include <vector>

// The circle's looks: the ring, the three cached images built over what lies
// beneath the circle, and the paint that shows one of them.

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

// The disc's bound 0.5929 at extended precision: an e that rounds to 0.5929
// in float lies just below it and still counts as inside, so the float bound
// is the first float above it.
float DiscBound()
{
    static const float bound = [] {
        float f = 0.5929f;
        if (static_cast<long double>(f) < 0.5929L)
            f = std::nextafter(f, 1.0f);
        return f;
    }();
    return bound;
}

// A ring's colour laid over a pixel of the image (blue in the lowest byte).
// Made and used while round-to-nearest-even holds.
class RingColour
{
public:
    RingColour(TColor color, float intensity) : FIntensity(intensity)
    {
        const TColor rgb = ColorToRGB(color);
        // Pixel byte order: blue lowest; the colour's matching bytes in that order.
        FColour[0] = double((rgb >> 16) & 0xFF);
        FColour[1] = double((rgb >> 8) & 0xFF);
        FColour[2] = double(rgb & 0xFF);
        // Inside the disc every pixel takes the same weights: each byte's
        // result is looked up rather than worked out again.
        const float l = 0.16f * intensity;
        const float m = 1.0f - l;
        const double dl = double(l), dm = double(m);
        for (int i = 0; i < 3; ++i)
            for (int b = 0; b < 256; ++b)
                FDisc[i][b] = quint8(RoundInMode(double(b) * dm + FColour[i] * dl) & 0xFF);
    }

    // base with the colour at weight h times the intensity.
    quint32 Blend(quint32 base, float h) const
    {
        const float l = h * FIntensity;
        const float m = 1.0f - l;
        const double dl = double(l), dm = double(m);
        quint32 out = base & 0xFF000000u;
        for (int i = 0; i < 3; ++i) {
            const double b = double((base >> (8 * i)) & 0xFF);
            out |= quint32(RoundInMode(b * dm + FColour[i] * dl) & 0xFF) << (8 * i);
        }
        return out;
    }

    quint32 Disc(quint32 base) const
    {
        return (base & 0xFF000000u) | quint32(FDisc[0][base & 0xFF]) |
               quint32(FDisc[1][(base >> 8) & 0xFF]) << 8 |
               quint32(FDisc[2][(base >> 16) & 0xFF]) << 16;
    }

private:
    double FColour[3];
    float FIntensity;
    quint8 FDisc[3][256];
};

} // namespace

void TBoardHighlight::DrawRing(QImage &Image, int W1, int H1, TColor Color, float Intensity,
                               bool Doubled)
{
    if (W1 <= 0 || H1 <= 0 || Image.width() <= W1 || Image.height() <= H1)
        return;
    // Every step is a 32-bit float, rounded before it is used further.
    const float sx = 2.0f / float(W1);
    const float sy = 2.0f / float(H1);
    const float discBound = DiscBound();
    const RoundToNearest evenHalves;
    const RingColour ring(Color, Intensity);
    // u depends on the column alone: its square is worked out once per column.
    std::vector<float> u2s(size_t(W1) + 1);
    for (int x = 0; x <= W1; ++x) {
        const float su = float(x) * sx;
        const float u = su - 1.0f;
        u2s[size_t(x)] = u * u;
    }
    for (int y = 0; y <= H1; ++y) {
        auto *row = reinterpret_cast<quint32 *>(Image.scanLine(y));
        const float sv = float(y) * sy;
        const float v = sv - 1.0f;
        const float v2 = v * v;
        for (int x = 0; x <= W1; ++x) {
            const float e = u2s[size_t(x)] + v2;
            if (e >= 1.0f)
                continue;
            const quint32 base = row[x];
            if (e < discBound) {
                row[x] = ring.Disc(base);
                continue;
            }
            const float r = std::sqrt(e);
            const float d = std::fabs(r - 0.875f);
            const float d8 = 8.0f * d;
            float h = 1.0f - d8;
            if (Doubled) {
                h = 2.0f * h;
                if (h > 1.0f) {
                    // The image format keeps its fourth byte opaque.
                    row[x] = ring.Blend(0xFFFFFFFFu, 2.0f - h);
                    continue;
                }
            }
            row[x] = ring.Blend(base, h);
        }
    }
}

void TBoardHighlight::RenderImages()
{
    if (d->FPaintedSoFar) {
        RenderImagesOver(d->FPaintedSoFar->Beneath(geometry()));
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
    // What lies beneath may have changed: the dense looks follow at their next paint.
    d->FDeviceRatio = 0.0;
    DrawLooks(beneath, d->FIdleImage, d->FDue);
}

// The looks over one background, each the size of the background: the idle
// look now, the full and lit looks when first shown.
void TBoardHighlight::DrawLooks(const QImage &beneath, QImage &idle, DueLooks &due) const
{
    idle = Ringed(beneath, d->FRingColor, d->FIdleIntensity, false);
    due = {beneath, d->FRingColor, d->FFullIntensity, d->FLitIntensity, true, true};
}

QImage TBoardHighlight::Ringed(const QImage &beneath, TColor color, float intensity, bool doubled)
{
    QImage look = beneath.copy();
    if (!beneath.isNull())
        DrawRing(look, beneath.width() - 1, beneath.height() - 1, color, intensity, doubled);
    return look;
}

const QImage &TBoardHighlight::Drawn(QImage &look, DueLooks &due, bool full)
{
    bool &pending = full ? due.fullDue : due.litDue;
    if (pending) {
        look = Ringed(due.beneath, due.color, full ? due.full : due.lit, full);
        pending = false;
        if (!due.fullDue && !due.litDue)
            due.beneath = QImage();
    }
    return look;
}

bool TBoardHighlight::NeedsRender() const
{
    return IsDesigning(this) || !d->FImagesBuilt || d->FImagesStale;
}

bool TBoardHighlight::AnyNeeds(const QWidget *parent, qreal ratio)
{
    for (QObject *child : parent->children()) {
        if (!IsExactly(child, "TBoardHighlight"))
            continue;
        auto *circle = static_cast<TBoardHighlight *>(child);
        if (ratio == 1.0 ? circle->NeedsRender() : circle->NeedsDeviceRender(ratio))
            return true;
    }
    return false;
}

bool TBoardHighlight::NeedsDeviceRender(qreal ratio) const
{
    return ratio > 1.0 && (NeedsRender() || d->FDeviceRatio != ratio);
}

// The ring profile is relative to the circle's box, so at ratio r it is simply
// evaluated over the r times larger box of device pixels.
void TBoardHighlight::RenderDeviceImages(qreal ratio, const QImage *capture)
{
    const auto dev = [ratio](int v) { return ScaledCoord(v, ratio); };
    const QRect box = geometry();
    const QRect deviceBox(
        QPoint(dev(box.left()), dev(box.top())),
        QPoint(dev(box.left() + box.width()) - 1, dev(box.top() + box.height()) - 1));
    QImage beneath;
    if (capture) {
        beneath = capture->copy(deviceBox);
    } else {
        beneath = NewBitmap(width(), height(), ratio);
        beneath.fill(Qt::black);
        if (QWidget *parent = parentWidget(); parent && !beneath.isNull())
            parent->render(&beneath, QPoint(), QRegion(box), QWidget::DrawWindowBackground);
    }
    beneath.setDevicePixelRatio(ratio);
    DrawLooks(beneath, d->FDeviceIdle, d->FDeviceDue);
    d->FDeviceRatio = ratio;
}

void TBoardHighlight::paintEvent(QPaintEvent *)
{
    Paint();
}

void TBoardHighlight::resizeEvent(QResizeEvent *event)
{
    if (d->FImagesBuilt)
        d->FImagesStale = true;
    TGraphicControl::resizeEvent(event);
}

void TBoardHighlight::Paint()
{
    qreal ratio = 1.0;
    {
        const QPainter probe(this);
        ratio = PaintDeviceRatio(probe);
    }
    QWidget *parent = parentWidget();
    // What has been painted beneath the circle so far in this paint, at 1x
    // and, on a dense screen, at the paint's ratio.
    PaintedSoFar *logical = nullptr;
    QImage *device = nullptr;
    if (parent) {
        PaintedSoFar &painted = PaintedSoFar::Of(parent);
        if (painted.Join(this))
            logical = &painted;
        if (ratio > 1.0)
            device =
                painted.Surface(this, ratio, [parent, ratio] { return AnyNeeds(parent, ratio); });
    }
    d->FPaintedSoFar = logical;
    const auto done = qScopeGuard([this] { d->FPaintedSoFar = nullptr; });
    if (IsDesigning(this)) {
        RenderImages();
    } else if (!d->FImagesBuilt) {
        PrepareAtFirstPaint();
        d->FImagesBuilt = true;
        d->FImagesStale = false;
    } else if (d->FImagesStale) {
        RenderImages();
        d->FImagesStale = false;
    }
    const bool full = d->FPopupActive && d->FEntered, lit = d->FPopupActive || d->FEntered;
    const QImage &image = full ? FullLook() : lit ? LitLook() : d->FIdleImage;
    if (logical)
        logical->Lay(pos(), image);
    const QImage *shown = &image;
    if (ratio > 1.0) {
        if (d->FDeviceRatio != ratio)
            RenderDeviceImages(ratio, device);
        shown = full  ? &Drawn(d->FDeviceFull, d->FDeviceDue, true)
                : lit ? &Drawn(d->FDeviceLit, d->FDeviceDue, false)
                      : &d->FDeviceIdle;
        if (device) {
            QPainter over(device);
            over.setCompositionMode(QPainter::CompositionMode_Source);
            over.drawImage(pos(), *shown);
        }
    }
    // Once no circle needs a capture any more, it is let go at once rather
    // than at the next paint.
    if (device && !AnyNeeds(parent, ratio))
        PaintedSoFar::Of(parent).Release(ratio);
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), *shown);
}

void TBoardHighlight::PrepareAtFirstPaint()
{
    RenderImages();
    if (ParentIsBoardImage()) {
        d->FMainMenu = static_cast<TBoardImage *>(parentWidget())->Menu();
        AddToMenu();
    } else {
        d->FMainMenu = nullptr;
    }
}
