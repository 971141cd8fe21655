#include "platform/Anchors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>

namespace {

// What a control's anchoring needs: its anchors and alignment, and the
// reference its container's resizes are measured from.
struct Rule
{
    TAnchors anchors = akLeft | akTop;
    TAlign align = alNone;
    QRect reference;              // place at reference time
    QSize parentSize;             // the container's size then
    QRect placed;                 // place last recorded or set by the table
    QObject *container = nullptr; // where the reference was taken
};

// The one table of anchor rules. It watches every container that has anchored
// or aligned children and re-places them when the container resizes, and it
// records a child's new reference whenever code (not the table) moves or
// resizes it.
class AnchorTable : public QObject
{
public:
    static AnchorTable &Instance()
    {
        static QPointer<AnchorTable> table;
        if (!table)
            table = new AnchorTable(QCoreApplication::instance());
        return *table;
    }

    const Rule *Find(const QWidget *control) const
    {
        const auto it = FRules.constFind(control);
        return it == FRules.constEnd() ? nullptr : &*it;
    }

    Rule &RuleOf(QWidget *control)
    {
        auto it = FRules.find(control);
        if (it == FRules.end()) {
            Forget(control);
            it = FRules.insert(control, Rule{});
        }
        return *it;
    }

    // Starts watching container and child, whose reference now belongs to container.
    void Watch(QWidget *container, QWidget *child)
    {
        if (!FBusy.contains(container)) {
            Forget(container);
            FBusy.insert(container, false);
            container->installEventFilter(this);
        }
        RuleOf(child).container = container;
        child->installEventFilter(this); // installing twice keeps one entry
    }

    void Relayout(QWidget *container)
    {
        FBusy[container] = true;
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
        FBusy[container] = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool resize = event->type() == QEvent::Resize;
        if (!resize && event->type() != QEvent::Move)
            return false;
        // As a container: its children follow its new size.
        const auto busy = FBusy.constFind(watched);
        if (resize && busy != FBusy.constEnd() && !*busy)
            Relayout(static_cast<QWidget *>(watched));
        // As a child: moved or resized by code in the container it was watched in.
        auto *child = static_cast<QWidget *>(watched);
        const Rule *rule = Find(child);
        if (!rule || !rule->container || child->parent() != rule->container ||
            FBusy.value(rule->container))
            return false;
        QObject *container = rule->container;
        UpdateAnchorRules(child);
        if (resize && Align(child) != alNone)
            Relayout(static_cast<QWidget *>(container));
        return false;
    }

private:
    explicit AnchorTable(QObject *parent) : QObject(parent) {}

    // Entries go with their widget.
    void Forget(QObject *object)
    {
        if (FRules.contains(object) || FBusy.contains(object))
            return;
        connect(object, &QObject::destroyed, this, [this](QObject *gone) {
            FRules.remove(gone);
            FBusy.remove(gone);
        });
    }

    void PlaceAnchored(QWidget *w, QSize size)
    {
        Rule &rule = RuleOf(w);
        // A hidden control moved by code gets no move event: a place other than
        // the one last seen is the new reference.
        if (w->geometry() != rule.placed)
            rule.reference = w->geometry();
        const QSize then = rule.parentSize;
        if (!then.isValid() || then.isEmpty())
            return;
        const TAnchors a = rule.anchors;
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
        const QRect ref = rule.reference;
        int x, w_, y, h;
        axis(a & akLeft, a & akRight, ref.x(), ref.width(), then.width(), size.width(), x, w_);
        axis(a & akTop, a & akBottom, ref.y(), ref.height(), then.height(), size.height(), y, h);
        w->setGeometry(x, y, std::max(w_, 0), std::max(h, 0));
        RuleOf(w).placed = w->geometry();
    }

    QHash<const QObject *, Rule> FRules;
    // The containers watched, and whether the table is re-placing their children.
    QHash<const QObject *, bool> FBusy;
};

} // namespace

TAnchors Anchors(const QWidget *control)
{
    const Rule *rule = AnchorTable::Instance().Find(control);
    return rule ? rule->anchors : TAnchors(akLeft | akTop);
}

void UpdateAnchorRules(QWidget *control)
{
    AnchorTable &table = AnchorTable::Instance();
    Rule &rule = table.RuleOf(control);
    rule.reference = control->geometry();
    rule.placed = control->geometry();
    if (QWidget *parent = control->parentWidget()) {
        rule.parentSize = parent->size();
        table.Watch(parent, control);
    }
}

void SetAnchors(QWidget *control, TAnchors anchors)
{
    AnchorTable::Instance().RuleOf(control).anchors = anchors;
    UpdateAnchorRules(control);
}

TAlign Align(const QWidget *control)
{
    const Rule *rule = AnchorTable::Instance().Find(control);
    return rule ? rule->align : alNone;
}

void SetAlign(QWidget *control, TAlign align)
{
    AnchorTable &table = AnchorTable::Instance();
    table.RuleOf(control).align = align;
    if (QWidget *parent = control->parentWidget()) {
        table.Watch(parent, control);
        table.Relayout(parent);
    }
}
