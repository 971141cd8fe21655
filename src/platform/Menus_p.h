#pragma once
// Not part of the library's interface: the data behind Menus.h.

#include "platform/Menus.h"

class TMenuItemPrivate
{
public:
    QAction *FAction;
    bool FChecked = false;
    QMenu *FMenu = nullptr;
    TMenuItem *FParent = nullptr;
    class TMainMenu *FMainMenu = nullptr; // set for top-level items
    QList<TMenuItem *> FItems;
};

class TMainMenuPrivate
{
public:
    QMenuBar *FBar;
    QList<TMenuItem *> FItems;
};
