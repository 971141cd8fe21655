#include "setupctrls/PaintedSoFar.h"

#include "platform/Canvas.h"

#include <QEvent>
#include <QHash>
#include <QScopedValueRollback>
#include <QWidget>

PaintedSoFar &PaintedSoFar::Of(QWidget *parent)
{
    static QHash<const QWidget *, PaintedSoFar *> registry;
    PaintedSoFar *&entry = registry[parent];
    if (!entry) {
        entry = new PaintedSoFar(parent);
        QObject::connect(parent, &QObject::destroyed, [parent] { delete registry.take(parent); });
    }
    return *entry;
}

PaintedSoFar::PaintedSoFar(QWidget *parent) : FParent(parent)
{
    parent->installEventFilter(this);
}

QImage *PaintedSoFar::Surface(const QWidget *child, const std::function<bool()> &needed)
{
    if (FPainted.contains(child))
        return nullptr;
    FPainted.insert(child);
    if (!FDecided) {
        FDecided = true;
        if (needed()) {
            FSurface = NewBitmap(FParent->width(), FParent->height());
            FSurface.fill(Qt::black);
            // The parent's paint event that this capture causes is not a new paint.
            const QScopedValueRollback capturing(FCapturing, true);
            FParent->render(&FSurface, QPoint(), QRegion(FParent->rect()), QWidget::DrawWindowBackground);
        }
    }
    return FSurface.isNull() ? nullptr : &FSurface;
}

bool PaintedSoFar::eventFilter(QObject *, QEvent *event)
{
    // Qt paints a parent before its children: a new paint starts here.
    if (event->type() == QEvent::Paint && !FCapturing) {
        FDecided = false;
        FSurface = QImage();
        FPainted.clear();
    }
    return false;
}
