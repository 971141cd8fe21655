#pragma once
// What a parent widget has painted so far in its current paint, for children
// that build their looks from what lies beneath them. The parent's own
// painting is captured once per paint, at the first child that asks while some
// child still needs it; each child then lays what it paints over the capture,
// so a later child builds over the children painted before it.

#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <functional>

class QWidget;

class PaintedSoFar : public QObject
{
public:
    // The record of one parent, made on first use and gone with the parent.
    static PaintedSoFar &Of(QWidget *parent);

    // The capture at the pixel ratio `ratio`, in parent coordinates, or null
    // when `needed` says that no child needs it in this paint, or when `child`
    // asks again without its parent painting first (a grab of the child alone).
    QImage *Surface(const QWidget *child, qreal ratio, const std::function<bool()> &needed);

    // Lets the capture at `ratio` go for the rest of this paint: no child
    // needs it any more.
    void Release(qreal ratio);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PaintedSoFar(QWidget *parent);

    // One capture per pixel ratio that this paint asked for.
    struct Pass
    {
        qreal ratio;
        QImage surface;
        QSet<const QWidget *> painted;
    };

    QWidget *FParent;
    QList<Pass> FPasses;
    bool FCapturing = false;
};
