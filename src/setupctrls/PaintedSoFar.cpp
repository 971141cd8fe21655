/*
 * Rebuilds the pixels that a parent and its earlier children have put beneath the child now
 * painting. At 1x a child joins, asks for its box, then lays its own image for later ones; at
 * denser ratios children are handed one shared capture. An event filter empties these records when
 * the parent's next paint begins.
 */
#include "setupctrls/PaintedSoFar_p.h"

#include "platform/Canvas.h"
#include "platform/Controls.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWidget>
#include <algorithm>

PaintedSoFar &PaintedSoFar::Of(QWidget *parent)
{
    static QHash<const QWidget *, PaintedSoFar *> registry;
    PaintedSoFar *&entry = registry[parent];
    if (!entry) {
        entry = new PaintedSoFar(parent);
        // The record has no QObject parent, so this connection frees it; taking the entry out
        // keeps a later widget at the same address from finding it.
        QObject::connect(parent, &QObject::destroyed, [parent] { delete registry.take(parent); });
    }
    return *entry;
}

PaintedSoFar::PaintedSoFar(QWidget *parent) : FParent(parent)
{
    parent->installEventFilter(this);
}

bool PaintedSoFar::Join(const QWidget *child)
{
    if (FJoined.contains(child))
        return false;
    FJoined.insert(child);
    return true;
}

QImage PaintedSoFar::Beneath(const QRect &box)
{
    QImage beneath = NewBitmap(std::max(box.width(), 0), std::max(box.height(), 0));
    if (beneath.isNull())
        return beneath;
    PaintParent(beneath, box);
    QPainter painter(&beneath);
    painter.translate(-box.topLeft());
    // Source mode replaces pixels, alpha included, and list order puts later images on top. With
    // box at (10, 20), an image laid at (15, 20) starts at (5, 0).
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Laid &laid : std::as_const(FLaid))
        if (box.intersects(QRect(laid.pos, laid.image.size())))
            painter.drawImage(laid.pos, laid.image);
    return beneath;
}

void PaintedSoFar::PaintParent(QImage &image, const QRect &box)
{
    image.fill(Qt::black);
    // A panel paints itself straight onto the image; anything else is
    // rendered, whose paint event is then not a new paint.
    if (auto *panel = qobject_cast<TCustomPanel *>(FParent)) {
        QPainter painter(&image);
        painter.translate(-box.topLeft());
        painter.setClipRect(box);
        panel->PaintOn(painter);
    } else {
        // Without the flag, eventFilter would take the paint that render causes for a new one and
        // empty FLaid before Beneath reads it.
        const QScopedValueRollback capturing(FCapturing, true);
        FParent->render(&image, QPoint(), QRegion(box), QWidget::DrawWindowBackground);
    }
}

void PaintedSoFar::Lay(QPoint pos, const QImage &image)
{
    FLaid.append({pos, image});
}

QImage *PaintedSoFar::Surface(const QWidget *child, qreal ratio,
                              const std::function<bool()> &needed)
{
    auto pass = std::find_if(FPasses.begin(), FPasses.end(),
                             [ratio](const Pass &p) { return p.ratio == ratio; });
    if (pass == FPasses.end()) {
        Pass fresh{ratio, QImage(), {}};
        if (needed()) {
            fresh.surface = NewBitmap(FParent->width(), FParent->height(), ratio);
            PaintParent(fresh.surface, FParent->rect());
        }
        // Stored even without a capture, so needed is asked once per ratio in a paint.
        FPasses.append(std::move(fresh));
        pass = FPasses.end() - 1;
    }
    if (pass->painted.contains(child))
        return nullptr;
    pass->painted.insert(child);
    // Points into FPasses, so it holds only until another ratio adds a pass or the next paint
    // clears the list.
    return pass->surface.isNull() ? nullptr : &pass->surface;
}

void PaintedSoFar::Release(qreal ratio)
{
    for (Pass &pass : FPasses)
        if (pass.ratio == ratio)
            pass.surface = QImage();
}

bool PaintedSoFar::eventFilter(QObject *, QEvent *event)
{
    // Qt paints a parent before its children: a new paint starts here.
    if (event->type() == QEvent::Paint && !FCapturing) {
        FJoined.clear();
        FLaid.clear();
        FPasses.clear();
    }
    return false;
}
