#include "platform/Menus.h"

#include "platform/Application.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

TMenuItem::TMenuItem(QObject *owner) : QObject(owner), FAction(new QAction(this))
{
    connect(FAction, &QAction::triggered, this, [this] {
        // Choosing an item never toggles its check mark; only code sets it.
        FAction->setChecked(FChecked);
        CallFromSignal([this] { Fire(OnClick, this); });
    });
}

TMenuItem::~TMenuItem()
{
    if (FParent)
        FParent->FItems.removeAll(this);
    else if (FMainMenu)
        FMainMenu->FItems.removeAll(this);
    for (TMenuItem *child : FItems)
        child->FParent = nullptr;
    delete FMenu;
}

QString TMenuItem::Caption() const
{
    return FAction->text();
}

void TMenuItem::SetCaption(const QString &caption)
{
    FAction->setText(caption);
    // A caption of one dash is a separator line, as menu descriptions write it.
    FAction->setSeparator(caption == QLatin1String("-"));
}

bool TMenuItem::Checked() const
{
    return FChecked;
}

void TMenuItem::SetChecked(bool checked)
{
    FChecked = checked;
    // An unchecked item shows no box, like every item that was never checked.
    FAction->setCheckable(checked);
    FAction->setChecked(checked);
}

QMenu *TMenuItem::subMenu()
{
    if (!FMenu) {
        FMenu = new QMenu();
        FAction->setMenu(FMenu);
    }
    return FMenu;
}

void TMenuItem::Insert(int index, TMenuItem *item)
{
    index = std::clamp(index, 0, Count());
    QMenu *menu = subMenu();
    QAction *before = index < Count() ? FItems[index]->FAction : nullptr;
    menu->insertAction(before, item->FAction);
    FItems.insert(index, item);
    item->FParent = this;
}

void TMenuItem::Remove(TMenuItem *item)
{
    if (FItems.removeAll(item) && FMenu) {
        FMenu->removeAction(item->FAction);
        item->FParent = nullptr;
    }
}

TMainMenu::TMainMenu(QObject *owner) : QObject(owner), FBar(new QMenuBar()) {}

TMainMenu::~TMainMenu()
{
    for (TMenuItem *item : FItems)
        item->FMainMenu = nullptr;
    // The bar belongs to the form once the form shows it.
    if (!FBar->parent())
        delete FBar;
}

void TMainMenu::Insert(int index, TMenuItem *item)
{
    index = std::clamp(index, 0, Count());
    QAction *before = index < Count() ? FItems[index]->FAction : nullptr;
    item->subMenu(); // a top-level item opens its sub-menu
    FBar->insertAction(before, item->FAction);
    FItems.insert(index, item);
    item->FMainMenu = this;
}

void TMainMenu::Remove(TMenuItem *item)
{
    if (FItems.removeAll(item)) {
        FBar->removeAction(item->FAction);
        item->FMainMenu = nullptr;
    }
}
