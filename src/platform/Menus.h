#pragma once
// The main menu as a tree of named items over QMenuBar / QMenu / QAction.
// Items are components (named, owned, found by name); the tree is kept here so
// that items can be inserted at an index and walked in order.

#include "platform/Component.h"
#include "platform/platform_export.h"

#include <QList>
#include <QObject>
#include <memory>

class TMenuItemPrivate;
class TMainMenuPrivate;

class QAction;
class QMenu;
class QMenuBar;

/// \class TMenuItem
/// \brief One item of a main menu: a caption (`&` marks the mnemonic), a name,
/// a check mark, sub-items and the OnClick command.
///
/// Owned by the form; Add() or Insert() places it under another item or the
/// TMainMenu. See \ref component_model.
class PLATFORM_EXPORT TMenuItem : public QObject
{
    Q_OBJECT
public:
    explicit TMenuItem(QObject *owner);
    ~TMenuItem() override;

    QString Caption() const;
    void SetCaption(const QString &caption);
    bool Checked() const;
    void SetChecked(bool checked);
    QString Name() const { return objectName(); }
    void SetName(const QString &name) { setObjectName(name); }

    int Count() const;
    TMenuItem *Items(int index) const;
    TMenuItem *Parent() const;
    void Add(TMenuItem *item) { Insert(Count(), item); }
    void Insert(int index, TMenuItem *item);
    void Remove(TMenuItem *item);

    /// Runs the item's command as choosing it does.
    void Click() { Fire(OnClick, this); }
    TNotifyEvent OnClick;

    QAction *Action() const;

private:
    friend class TMainMenu;
    QMenu *subMenu();

    friend class TMenuItemPrivate;
    std::unique_ptr<TMenuItemPrivate> d;
};

/// \class TMainMenu
/// \brief The menu bar of a form (TForm::SetMenu()), as a list of top-level
/// TMenuItem objects that can be inserted at an index and walked in order.
///
/// Circles whose TBoardImage names it add their "&Settings" entry before
/// "&Help"; a popup's Next and Previous walk that entry.
class PLATFORM_EXPORT TMainMenu : public QObject
{
    Q_OBJECT
public:
    explicit TMainMenu(QObject *owner);
    ~TMainMenu() override;

    /// The top-level items.
    int Count() const;
    TMenuItem *Items(int index) const;
    void Add(TMenuItem *item) { Insert(Count(), item); }
    void Insert(int index, TMenuItem *item);
    void Remove(TMenuItem *item);

    QMenuBar *MenuBar() const;

private:
    friend class TMenuItem;
    friend class TMainMenuPrivate;
    std::unique_ptr<TMainMenuPrivate> d;
};
