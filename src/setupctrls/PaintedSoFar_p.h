#pragma once
// Not part of the library's interface: the circles' helper.
// What a parent widget has painted so far in its current paint, for children
// that build their looks from what lies beneath them: the parent's own
// painting with the looks that the children painted before have laid over it.
//
// At 1x only the box a child asks about is painted again, and the looks laid
// so far are kept as (place, image) pairs, so no copy of the whole parent is
// held. On a dense screen the parent's painting at the paint's ratio is
// captured whole, once per paint, at the first child that asks while some
// child still needs it.

#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <functional>

class QWidget;

class PaintedSoFar : public QObject
{
public:
    // The record of one parent, made on first use and gone with the parent.
    static PaintedSoFar &Of(QWidget *parent);

    // Notes that child paints at 1x as part of its parent's current paint;
    // false when child paints again without its parent painting first (a grab
    // of the child alone), which is no part of a parent paint.
    bool Join(const QWidget *child);
    // What lies beneath box (parent coordinates) at 1x so far in this paint.
    QImage Beneath(const QRect &box);
    // A child that joined shows image at pos (parent coordinates).
    void Lay(QPoint pos, const QImage &image);

    // The capture at the pixel ratio `ratio` (> 1), in parent coordinates, or
    // null when `needed` says that no child needs it in this paint, or when
    // `child` asks again without its parent painting first.
    QImage *Surface(const QWidget *child, qreal ratio, const std::function<bool()> &needed);
    // Lets the capture at `ratio` go for the rest of this paint: no child
    // needs it any more.
    void Release(qreal ratio);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PaintedSoFar(QWidget *parent);
    // The parent's own painting of box (parent coordinates) onto image, whose
    // size is box's at the image's pixel ratio.
    void PaintParent(QImage &image, const QRect &box);

    struct Laid
    {
        QPoint pos;
        QImage image;
    };

    // One capture per dense pixel ratio that this paint asked for.
    struct Pass
    {
        qreal ratio;
        QImage surface;
        QSet<const QWidget *> painted;
    };

    QWidget *FParent;
    QSet<const QWidget *> FJoined;
    QList<Laid> FLaid;
    QList<Pass> FPasses;
    bool FCapturing = false;
};
