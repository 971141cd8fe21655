/*
 * Keeps a tree of menu items in step with Qt's menu widgets. Inserting an item puts its QAction
 * into the parent's QMenu or the bar, records the item at the same index in an ordered list, and
 * sets a back pointer. The destructors use those links to detach from both sides, so neither lists
 * nor back pointers keep a destroyed object.
 */
#include "platform/Menus.h"
#include "platform/Menus_p.h"

#include "platform/Application.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

TMenuItem::TMenuItem(QObject *owner) : QObject(owner), d(std::make_unique<TMenuItemPrivate>())
{
    d->FAction = new QAction(this);
    // Qt flips a checkable action before it emits triggered, so the stored state is written back
    // before OnClick runs.
    connect(d->FAction, &QAction::triggered, this, [this] {
        // Choosing an item never toggles its check mark; only code sets it.
        d->FAction->setChecked(d->FChecked);
        CallFromSignal([this] { Fire(OnClick, this); });
    });
}

TMenuItem::~TMenuItem()
{
    if (d->FParent)
        d->FParent->d->FItems.removeAll(this);
    else if (d->FMainMenu)
        d->FMainMenu->d->FItems.removeAll(this);
    // Sub-items are not deleted here, since their QObject owner does that; they only lose the link
    // their own destructors would follow.
    for (TMenuItem *child : d->FItems)
        child->d->FParent = nullptr;
    // The menu was created without a parent, so nothing else frees it.
    delete d->FMenu;
}

QString TMenuItem::Caption() const
{
    return d->FAction->text();
}

void TMenuItem::SetCaption(const QString &caption)
{
    d->FAction->setText(caption);
    // A caption of one dash is a separator line, as menu descriptions write it.
    d->FAction->setSeparator(caption == QLatin1String("-"));
}

bool TMenuItem::Checked() const
{
    return d->FChecked;
}

void TMenuItem::SetChecked(bool checked)
{
    d->FChecked = checked;
    // An unchecked item shows no box, like every item that was never checked.
    d->FAction->setCheckable(checked);
    d->FAction->setChecked(checked);
}

// Created on first need, so an item without sub-items stays a plain command.
QMenu *TMenuItem::subMenu()
{
    if (!d->FMenu) {
        d->FMenu = new QMenu();
        d->FAction->setMenu(d->FMenu);
    }
    return d->FMenu;
}

void TMenuItem::Insert(int index, TMenuItem *item)
{
    index = std::clamp(index, 0, Count());
    QMenu *menu = subMenu();
    // Must be read before the list changes. With three items, index 7 clamps to 3, before is null
    // and Qt appends the action.
    QAction *before = index < Count() ? d->FItems[index]->d->FAction : nullptr;
    menu->insertAction(before, item->d->FAction);
    d->FItems.insert(index, item);
    item->d->FParent = this;
}

void TMenuItem::Remove(TMenuItem *item)
{
    // An item that is not in this list keeps its links. A removed one stays alive with its owner.
    if (d->FItems.removeAll(item) && d->FMenu) {
        d->FMenu->removeAction(item->d->FAction);
        item->d->FParent = nullptr;
    }
}

TMainMenu::TMainMenu(QObject *owner) : QObject(owner), d(std::make_unique<TMainMenuPrivate>())
{
    d->FBar = new QMenuBar();
}

TMainMenu::~TMainMenu()
{
    for (TMenuItem *item : d->FItems)
        item->d->FMainMenu = nullptr;
    // The bar belongs to the form once the form shows it.
    if (!d->FBar->parent())
        delete d->FBar;
}

void TMainMenu::Insert(int index, TMenuItem *item)
{
    index = std::clamp(index, 0, Count());
    QAction *before = index < Count() ? d->FItems[index]->d->FAction : nullptr;
    item->subMenu(); // a top-level item opens its sub-menu
    d->FBar->insertAction(before, item->d->FAction);
    d->FItems.insert(index, item);
    item->d->FMainMenu = this;
}

void TMainMenu::Remove(TMenuItem *item)
{
    if (d->FItems.removeAll(item)) {
        d->FBar->removeAction(item->d->FAction);
        item->d->FMainMenu = nullptr;
    }
}

int TMenuItem::Count() const
{
    return int(d->FItems.size());
}

TMenuItem *TMenuItem::Items(int index) const
{
    // An index out of range gives nullptr.
    return d->FItems.value(index);
}

TMenuItem *TMenuItem::Parent() const
{
    // Null for top-level items too, whose link is FMainMenu.
    return d->FParent;
}

QAction *TMenuItem::Action() const
{
    return d->FAction;
}

int TMainMenu::Count() const
{
    return int(d->FItems.size());
}

TMenuItem *TMainMenu::Items(int index) const
{
    return d->FItems.value(index);
}

QMenuBar *TMainMenu::MenuBar() const
{
    return d->FBar;
}
