#include "Anchors.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>

namespace {

constexpr const char *kAnchors = "vclAnchors";
constexpr const char *kAlign = "vclAlign";
constexpr const char *kRule = "vclAnchorRule";   // QRect: place at reference time
constexpr const char *kParentSize = "vclParentSize"; // QSize: parent then
constexpr const char *kPlaced = "vclAnchorPlaced"; // QRect: place last recorded or set here

// Watches one container and re-places its children when it resizes, and records
// a child's new reference whenever code (not this filter) moves or resizes it.
class AnchorFilter : public QObject
{
public:
    explicit AnchorFilter(QObject *parent) : QObject(parent) {}

    static AnchorFilter *For(QWidget *container)
    {
        constexpr const char *kFilter = "vclAnchorFilter";
        if (auto *f = container->property(kFilter).value<QObject *>())
            return static_cast<AnchorFilter *>(f);
        auto *f = new AnchorFilter(container);
        container->setProperty(kFilter, QVariant::fromValue<QObject *>(f));
        container->installEventFilter(f);
        return f;
    }

    void Watch(QWidget *child)
    {
        child->installEventFilter(this); // installing twice keeps one entry
    }

    void Relayout(QWidget *container)
    {
        FBusy = true;
        const QSize size = container->size();
        QRect client(QPoint(0, 0), size);
        for (QObject *o : container->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (!w || w->isWindow())
                continue;
            switch (Align(w)) {
            case alTop:
                w->setGeometry(client.left(), client.top(), client.width(), w->height());
                client.setTop(client.top() + w->height());
                break;
            case alBottom:
                w->setGeometry(client.left(), client.bottom() + 1 - w->height(), client.width(),
                               w->height());
                client.setBottom(client.bottom() - w->height());
                break;
            case alLeft:
                w->setGeometry(client.left(), client.top(), w->width(), client.height());
                client.setLeft(client.left() + w->width());
                break;
            case alRight:
                w->setGeometry(client.right() + 1 - w->width(), client.top(), w->width(),
                               client.height());
                client.setRight(client.right() - w->width());
                break;
            case alClient:
                break;
            case alNone:
                PlaceAnchored(w, size);
                break;
            }
        }
        for (QObject *o : container->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && !w->isWindow() && Align(w) == alClient)
                w->setGeometry(client);
        }
        FBusy = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (FBusy)
            return false;
        if (watched == parent()) {
            if (event->type() == QEvent::Resize)
                Relayout(static_cast<QWidget *>(watched));
        } else if (auto *child = qobject_cast<QWidget *>(watched)) {
            if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
                child->parent() == parent()) {
                UpdateAnchorRules(child);
                if (event->type() == QEvent::Resize && Align(child) != alNone)
                    Relayout(static_cast<QWidget *>(parent()));
            }
        }
        return false;
    }

private:
    static void PlaceAnchored(QWidget *w, QSize size)
    {
        // A hidden control moved by code gets no move event: a place other than
        // the one last seen is the new reference.
        if (w->geometry() != w->property(kPlaced).toRect())
            w->setProperty(kRule, w->geometry());
        const QRect rule = w->property(kRule).toRect();
        const QSize then = w->property(kParentSize).toSize();
        if (!then.isValid() || then.isEmpty())
            return;
        const TAnchors a = Anchors(w);
        auto axis = [](bool lowEdge, bool highEdge, int pos, int len, int oldSize, int newSize,
                       int &outPos, int &outLen) {
            outPos = pos;
            outLen = len;
            const int delta = newSize - oldSize;
            if (lowEdge && highEdge)
                outLen = len + delta;
            else if (highEdge)
                outPos = pos + delta;
            else if (!lowEdge)
                outPos = int((pos + len / 2.0) * newSize / oldSize - len / 2.0);
        };
        int x, w_, y, h;
        axis(a & akLeft, a & akRight, rule.x(), rule.width(), then.width(), size.width(), x, w_);
        axis(a & akTop, a & akBottom, rule.y(), rule.height(), then.height(), size.height(), y, h);
        w->setGeometry(x, y, std::max(w_, 0), std::max(h, 0));
        w->setProperty(kPlaced, w->geometry());
    }

    bool FBusy = false;
};

} // namespace

TAnchors Anchors(const QWidget *control)
{
    const QVariant v = control->property(kAnchors);
    return v.isValid() ? TAnchors::fromInt(v.toInt()) : TAnchors(akLeft | akTop);
}

void UpdateAnchorRules(QWidget *control)
{
    control->setProperty(kRule, control->geometry());
    control->setProperty(kPlaced, control->geometry());
    if (QWidget *parent = control->parentWidget()) {
        control->setProperty(kParentSize, parent->size());
        AnchorFilter::For(parent)->Watch(control);
    }
}

void SetAnchors(QWidget *control, TAnchors anchors)
{
    control->setProperty(kAnchors, anchors.toInt());
    UpdateAnchorRules(control);
}

TAlign Align(const QWidget *control)
{
    return TAlign(control->property(kAlign).toInt());
}

void SetAlign(QWidget *control, TAlign align)
{
    control->setProperty(kAlign, int(align));
    if (QWidget *parent = control->parentWidget()) {
        auto *filter = AnchorFilter::For(parent);
        filter->Watch(control);
        filter->Relayout(parent);
    }
}
