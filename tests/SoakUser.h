/*
 * Step draws one action from a weighted table. The action picks its target among the controls
 * shown at that moment, notes what it is about to do, and then sends the mouse or key input.
 * MoveAndClick and FocusByUser look up where that input will really arrive and add it to the noted
 * line when it is not the intended control. All the choices come from one generator through Pick,
 * so they depend on the seed and also on the state of the form, which decides what can be picked
 * and how many numbers are drawn.
 */
#pragma once
// The soak test's user: a seeded random choice of what a person does with the
// main window, through real input events, with a record of every step.
#include "app/form/template.h"
#include "platform/Menus.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

// Texts a user might type or paste into the address edit or a list's field.
inline const QStringList Junk = {
    "200",
    "2a5",
    "3F4",
    "ff",
    "0",
    "123456789",
    "FFFFFFFF",
    "3G00",
    " 2 0 8 ",
    "-1",
    "0x300",
    "$2F8",
    "zzz",
    "IRQ5",
    "RS-232",
    "None",
    "\t",
    "\u00e9\u4e2d",
    "",
    "Echo on",
    "No BIAS",
    "Terminate off",
    "Auto OFF",
    "irq10",
    "1000000000000000",
};

// An action must call Note before MoveAndClick or FocusByUser, because both append to the last
// entry of FSteps. Without its own entry, their remarks would end up on the step before, and on
// the very first step there would be no entry to append to.
class SoakUser
{
public:
    // The form and the menu item are borrowed, so both must outlive this object. The seed fixes
    // the sequence of numbers, and trace copies the record to stderr while it grows.
    SoakUser(TMainForm *mainForm, TMenuItem *settings, quint64 seed, bool trace)
        : form(mainForm), FSettings(settings), FRandom(seed), FTrace(trace)
    {
    }

    // This is the live record, not a copy. A later Step adds to it and may move its elements, so
    // don't keep iterators or element references across steps.
    const std::vector<std::string> &Steps() const { return FSteps; }
    // The last step pressed Enter in the address edit.
    bool AfterEnter() const { return FAfterEnter; }

    // --- What the user can see and reach

    QList<TBoardHighlight *> Circles() const
    {
        // HoverCircle and ClickCircle index this list with Pick(14), so a circle added or removed
        // here needs that number changed in both.
        return {form->CommProtA, form->ComProtB, form->RTSA,  form->RTSB,  form->EchoA,
                form->EchoB,     form->Bias1,    form->Bias2, form->TermA, form->TermB,
                form->IRQA,      form->IRQB,     form->BaseB, form->BaseA};
    }

    // Visible popups, in the circles' order.
    QList<TPopupForm *> ShownPopups() const
    {
        QList<TPopupForm *> popups;
        // Popup() can be null for a circle, so it is tested before the visibility.
        for (TBoardHighlight *c : Circles())
            if (c->Popup() && c->Popup()->isVisible())
                popups << c->Popup();
        return popups;
    }

    QList<TRadioPanel *> Panels() const
    {
        return {form->ComProtPanel, form->RTSPanel, form->EchoPanel, form->BiasPanel,
                form->TermPanel,    form->IRQPanel, form->BasePanel};
    }

    // Collects the controls of type T that are visible on the visible panels, at any depth.
    // Visible here is Qt's sense: another window may still cover the control, which MoveAndClick
    // finds out later.
    template <typename T> QList<T *> Shown() const
    {
        QList<T *> found;
        for (TRadioPanel *panel : Panels())
            if (panel->isVisible())
                for (T *w : panel->findChildren<T *>())
                    if (w->isVisible())
                        found << w;
        return found;
    }

    // A window that does not exist yet is left out, but one that exists and is hidden is included,
    // so callers check isVisible themselves.
    QList<TForm *> SupportWindows() const
    {
        QList<TForm *> windows;
        if (form->SetSup->HelpForm())
            windows << form->SetSup->HelpForm();
        if (form->SetSup->TechForm())
            windows << form->SetSup->TechForm();
        return windows;
    }

    // Gives 0 to n - 1 and needs n of at least 1, since the distribution's range would otherwise
    // be reversed. An added or removed call shifts every later choice of the run, so a seed then
    // no longer replays the same steps.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRandom); }
    // An empty list gives nullptr and draws no number, so callers must test the result.
    template <typename T> T *PickFrom(const QList<T *> &list)
    {
        return list.isEmpty() ? nullptr : list.at(Pick(int(list.size())));
    }
    QPoint PointIn(const QWidget *w)
    {
        // qMax keeps the bound at 1 for a widget without width or height, as Pick requires. The
        // braces also fix the order of the two draws, x before y, which function arguments in
        // parentheses would not.
        return {Pick(qMax(1, w->width())), Pick(qMax(1, w->height()))};
    }

    QString RandomText()
    {
        // One time in four the text is long, one time in four it is short and purely hexadecimal,
        // and otherwise it is an entry of Junk.
        switch (Pick(4)) {
        case 0: {
            // Long text, hexadecimal digits among other characters.
            QString text;
            // Gives 200 to 5199 characters.
            const int length = 200 + Pick(5000);
            const QString alphabet = QStringLiteral("0123456789abcdefABCDEFxyz $-\t\u00e9");
            for (int i = 0; i < length; ++i)
                text += alphabet.at(Pick(int(alphabet.size())));
            return text;
        }
        case 1: {
            QString text;
            // The loop runs down to and including 0, so Pick(6) gives 1 to 6 characters. The 22
            // matches the length of the literal: ten digits and twice six letters.
            for (int i = Pick(6); i >= 0; --i)
                text += QChar(u"0123456789ABCDEFabcdef"[Pick(22)]);
            return text;
        }
        default:
            return Junk.at(Pick(int(Junk.size())));
        }
    }

    // Only printable ASCII can be typed key by key here; the rest arrives by pasting.
    static QString Typable(const QString &text)
    {
        // The result can be empty: the tab and the accented entry of Junk both lose all their
        // characters, and typing them then sends no key.
        QString typable;
        for (QChar c : text)
            if (c.unicode() >= 32 && c.unicode() < 127)
                typable += c;
        return typable;
    }

    void Note(const std::string &step)
    {
        // The entry goes in first, so the number printed is the size after it and steps count from
        // 1.
        FSteps.push_back(step);
        if (FTrace)
            std::fprintf(stderr, "soak step %zu: %s\n", FSteps.size(), step.c_str());
    }

    // The user's click: the mouse goes there first. Returns the widget clicked,
    // or none when another window covers the place.
    QWidget *MoveAndClick(QWidget *w, QPoint p)
    {
        // The move may itself open or raise something over the target, so what lies under the
        // point is looked up only after it.
        QTest::mouseMove(w, p);
        if (FTrace)
            std::fprintf(stderr, "    moved: %s\n", Circumstances().c_str());
        // The click goes to whatever is under the pointer now: another window
        // in front, or a circle that its group's activation raised over the target.
        const QPoint global = w->mapToGlobal(p);
        QWidget *under = QApplication::widgetAt(global);
        // A child of w under the pointer still counts as w. Anything else means that the click
        // would miss its target.
        if (under != w && !w->isAncestorOf(under)) {
            // Nothing of this application there, or a different window, means that the target is
            // covered: the step says so and the null result tells the caller that no click was
            // made.
            if (!under || under->window() != w->window()) {
                FSteps.back() += " - covered, not clicked";
                return nullptr;
            }
            // Another widget of the same window takes the click instead, as it would from a real
            // mouse. The point is converted to that widget's coordinates, and the widget is
            // returned so that the caller focuses what was really clicked.
            FSteps.back() += " - lands on " + Name(under);
            w = under;
            p = under->mapFromGlobal(global);
        }
        QTest::mouseClick(w, Qt::LeftButton, {}, p);
        return w;
    }
    QWidget *MoveAndClick(QWidget *w) { return MoveAndClick(w, w->rect().center()); }

    static std::string Name(const QObject *o) { return o->objectName().toStdString(); }
    // Accepts null, which KeyboardTarget gives when no window is active.
    static std::string Describe(const QWidget *w)
    {
        if (!w)
            return "nothing";
        const QWidget *window = w->window();
        // The window is named by its title if it has one. A window without a title but with a
        // parent is taken for a drop-down list and named after that parent, and the class name is
        // the last resort.
        const std::string where =
            !window->windowTitle().isEmpty() ? window->windowTitle().toStdString()
            : window->parentWidget()         ? "the drop-down of " + Name(window->parentWidget())
                                             : std::string(window->metaObject()->className());
        return (w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : Name(w)) +
               " in " + where + (window->isVisible() ? "" : " (hidden)");
    }

    // --- The keyboard

    // Where a keyboard's keys go: to the open drop-down list or menu while one
    // is open, otherwise to the active window's focus widget.
    static QWidget *KeyboardTarget()
    {
        // An open popup comes before the focus widget, because it takes the keys while the focus
        // widget stays what it was.
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        if (QWidget *focus = QApplication::focusWidget())
            return focus;
        return QApplication::activeWindow();
    }

    // The user brings the control's window to the front and moves the focus to
    // the control (Tab, or the click just made on it). Qt moves the focus only
    // inside the active window, and an open drop-down list keeps the keyboard
    // until it closes: then the keys go elsewhere, as the step notes.
    void FocusByUser(QWidget *w, Qt::FocusReason reason)
    {
        if (!QApplication::activePopupWidget() && !w->isActiveWindow()) {
            w->window()->activateWindow();
            // Activation arrives as events, so they are processed before the window is asked again
            // whether it is active.
            QApplication::processEvents();
        }
        if (!QApplication::activePopupWidget() && w->isActiveWindow())
            w->setFocus(reason);
        QWidget *target = KeyboardTarget();
        // The focus proxy counts as arrival too: an editable combo box is the proxy of its own
        // line edit, so focusing that edit leaves the combo box with the focus.
        if (target != w && target != w->focusProxy())
            FSteps.back() += " - the keys go to " + Describe(target);
    }

    // One key, or typed text, as the keyboard delivers it.
    static QWidget *Press(Qt::Key key, Qt::KeyboardModifiers mods = {})
    {
        // The target is fixed before the key is sent and returned afterwards, since the key itself
        // may move the focus or close the list. EnterAddress compares it with the edit to learn
        // whether the Enter got there.
        QWidget *target = KeyboardTarget();
        if (target)
            QTest::keyClick(target, key, mods);
        return target;
    }
    static void Type(const QString &text)
    {
        // The target is looked up once, so the whole text goes to one widget even if the focus
        // moves while it is typed.
        if (QWidget *target = KeyboardTarget())
            QTest::keyClicks(target, text);
    }

    // --- Actions

    void HoverCircle()
    {
        TBoardHighlight *c = Circles().at(Pick(14));
        const QPoint p = PointIn(c);
        Note("hover " + Name(c) + " at " + std::to_string(p.x()) + "," + std::to_string(p.y()));
        QTest::mouseMove(c, p);
    }

    void ClickCircle()
    {
        TBoardHighlight *c = Circles().at(Pick(14));
        Note("click " + Name(c));
        // The pointer is moved first so that the test below sees the state after the enter event,
        // if one came.
        QTest::mouseMove(c, c->rect().center());
        // On a screen a click on a circle always follows its enter. Offscreen,
        // the pointer reaches only the first window that holds its place,
        // whatever lies in front, and its enter may not come; such a click
        // would be one no user can make.
        if (!c->underMouse() || !c->Entered()) {
            FSteps.back() += " - no enter reached it, not clicked";
            return;
        }
        MoveAndClick(c, c->rect().center());
    }

    void MouseAway()
    {
        const QPoint p(Pick(form->Client()->width()), Pick(form->Client()->height()));
        Note("mouse to window " + std::to_string(p.x()) + "," + std::to_string(p.y()));
        QTest::mouseMove(form->Client(), p);
    }

    void MouseIntoPopup()
    {
        // With no popup shown nothing is noted, and Step records the turn as having nothing to act
        // on.
        if (TPopupForm *popup = PickFrom(ShownPopups())) {
            const QPoint p = PointIn(popup);
            Note("mouse into popup " + popup->Caption().toStdString());
            QTest::mouseMove(popup, p);
        }
    }

    void SettingsCommand()
    {
        TMenuItem *item = FSettings->Items(Pick(FSettings->Count()));
        // The text is put together before the trigger, so "(checked)" tells the state the command
        // started from.
        Note("menu " + item->Caption().toStdString() + (item->Checked() ? " (checked)" : ""));
        // The action is triggered directly: no menu opens and the pointer stays where it was.
        item->Action()->trigger();
    }

    void HelpCommand()
    {
        TMenuItem *item = Pick(2) ? form->Howtousethisprogram1 : form->TechnicalSupport1;
        Note("menu " + item->Caption().toStdString());
        item->Action()->trigger();
    }

    void CloseSupportWindow()
    {
        TForm *window = PickFrom(SupportWindows());
        if (!window || !window->isVisible())
            return;
        // Half of the tries go for the Close button. If it is missing or hidden, they fall through
        // to the close box, so a visible window is acted on either way.
        if (Pick(2)) {
            auto *close = window->findChild<QPushButton *>(QStringLiteral("CloseButton"));
            if (close && close->isVisible()) {
                Note("Close button of " + Name(window));
                MoveAndClick(close);
                return;
            }
        }
        Note("close box of " + Name(window));
        window->close();
    }

    void StartTour()
    {
        THelpForm *help = form->SetSup->HelpForm();
        if (help && help->isVisible() && help->StartButton && help->StartButton->isVisible()) {
            Note("help Start");
            MoveAndClick(help->StartButton);
        }
    }

    void PopupButton()
    {
        TPopupForm *popup = PickFrom(ShownPopups());
        if (!popup)
            return;
        static const char *const names[] = {"PreviousButton", "NextButton", "DoneButton"};
        const char *name = names[Pick(3)];
        // The button is looked up by object name, so renaming it in the form would quietly turn
        // this action into one that does nothing.
        auto *button = popup->findChild<QPushButton *>(QLatin1String(name));
        if (!button || !button->isVisible())
            return;
        Note(std::string(name) + " of " + popup->Caption().toStdString());
        MoveAndClick(button);
    }

    void PopupCloseBox()
    {
        if (TPopupForm *popup = PickFrom(ShownPopups())) {
            Note("close box of " + popup->Caption().toStdString());
            popup->close();
        }
    }

    void ChooseByMouse()
    {
        TComboBox *combo = PickFrom(Shown<TComboBox>());
        if (!combo)
            return;
        const int index = Pick(combo->count());
        Note("choose " + Name(combo) + " item " + std::to_string(index) + " by mouse");
        QTest::mouseMove(combo, combo->rect().center());
        // The list is opened by a call and not by a click, so a covered combo box opens as well.
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        if (!QTest::qWaitForWindowExposed(view->window())) {
            ADD_FAILURE() << "the drop-down list of " << Name(combo) << " did not show";
            return;
        }
        const QModelIndex modelIndex = view->model()->index(index, 0);
        // The item is scrolled into view first, because its rectangle can otherwise lie outside
        // the viewport that is clicked.
        view->scrollTo(modelIndex);
        MoveAndClick(view->viewport(), view->visualRect(modelIndex).center());
        QApplication::processEvents();
        // A click that was covered or landed elsewhere can leave the list open. It is closed here,
        // since it would hold the keyboard in the following steps.
        if (view->isVisible())
            combo->hidePopup();
    }

    void ChooseByKeys()
    {
        TComboBox *combo = PickFrom(Shown<TComboBox>());
        if (!combo)
            return;
        static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp};
        if (Pick(3) == 0) {
            // Through the opened list: F4, a few moves, then Enter or Escape.
            const int moves = Pick(5);
            // Enter is chosen three times in four, Escape otherwise.
            const bool accept = Pick(4) != 0;
            Note("keys in " + Name(combo) + ": F4, " + std::to_string(moves) + " moves, " +
                 (accept ? "Enter" : "Escape"));
            FocusByUser(combo, Qt::TabFocusReason);
            Press(Qt::Key_F4);
            QAbstractItemView *view = combo->view();
            // F4 may have gone to another widget, or the list may not have opened. The moves and
            // the Enter would then act on something else, so the step ends here.
            if (!view->isVisible())
                return;
            // Pick(2) reaches only the first two keys of the table, Down and Up; the page keys are
            // used on the closed list alone.
            for (int i = 0; i < moves; ++i)
                Press(keys[Pick(2)]);
            Press(accept ? Qt::Key_Return : Qt::Key_Escape);
            QApplication::processEvents();
            if (view->isVisible())
                combo->hidePopup();
            return;
        }
        const Qt::Key key = keys[Pick(4)];
        Note("key " + std::to_string(int(key)) + " in " + Name(combo));
        FocusByUser(combo, Qt::TabFocusReason);
        Press(key);
    }

    void TypeIntoList()
    {
        TComboBox *combo = PickFrom(Shown<TComboBox>());
        if (!combo)
            return;
        // One time in three the text is "\b", a marker that is not typed but sent as the Backspace
        // key below.
        const QString text =
            Pick(3) ? Typable(Junk.at(Pick(int(Junk.size())))) : QStringLiteral("\b");
        const bool enter = Pick(2);
        Note("type into " + Name(combo) + " \"" + text.toStdString() + "\"" +
             (enter ? " Enter" : ""));
        // When the click was covered the focus is left alone, and the keys go wherever
        // KeyboardTarget then finds them.
        if (QWidget *clicked = MoveAndClick(combo->lineEdit(), PointIn(combo->lineEdit())))
            FocusByUser(clicked, Qt::MouseFocusReason);
        // The comparison is with the combo box and not its line edit, because the edit passes its
        // focus on to the combo box. Selecting everything makes the typed text replace the old.
        if (Pick(2) && KeyboardTarget() == combo)
            combo->lineEdit()->selectAll();
        if (text == QStringLiteral("\b"))
            Press(Qt::Key_Backspace);
        else
            Type(text);
        if (enter)
            Press(Qt::Key_Return);
    }

    void ClickJumper()
    {
        // Both kinds go into one list, so each jumper shown has the same chance, whichever kind is
        // more numerous.
        QList<TGraphicControl *> jumpers;
        for (TTwoJumper *j : Shown<TTwoJumper>())
            jumpers << j;
        for (TThreeJumper *j : Shown<TThreeJumper>())
            jumpers << j;
        if (TGraphicControl *j = PickFrom(jumpers)) {
            const QPoint p = PointIn(j);
            Note("click jumper " + Name(j) + " tag " + std::to_string(j->Tag()) + " of " +
                 Name(j->parentWidget()) + " at " + std::to_string(p.x()) + "," +
                 std::to_string(p.y()));
            MoveAndClick(j, p);
        }
    }

    // Typing, pasting and Enter in the address edit, when its popup is shown.
    bool BaseEditReachable() const { return form->BaseEdit->isVisible(); }

    void FocusBaseEdit()
    {
        // An edit that already has the focus is clicked again only one time in four. Otherwise its
        // cursor and selection stay as the last step left them, so that several steps can work on
        // the same text.
        if (QApplication::focusWidget() != form->BaseEdit || Pick(4) == 0)
            if (QWidget *clicked = MoveAndClick(form->BaseEdit, PointIn(form->BaseEdit)))
                FocusByUser(clicked, Qt::MouseFocusReason);
    }

    void TypeAddress()
    {
        if (!BaseEditReachable())
            return;
        static const QString keys = QStringLiteral("0123456789abcdefABCDEFgxz -$");
        QString typed;
        // Counting down to and including 0 gives 1 to 5 characters, some of them not hexadecimal
        // digits.
        for (int i = Pick(5); i >= 0; --i)
            typed += keys.at(Pick(int(keys.size())));
        const bool over = Pick(2);
        Note(std::string("type address ") + (over ? "over all \"" : "\"") + typed.toStdString() +
             "\"");
        FocusBaseEdit();
        // The text is selected only if the keys will reach the edit; otherwise the selection would
        // change in a control the user is not typing into.
        if (over && KeyboardTarget() == form->BaseEdit)
            form->BaseEdit->selectAll();
        Type(typed);
    }

    void EditKeys()
    {
        if (!BaseEditReachable())
            return;
        struct K
        {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            const char *name;
        };
        // Ctrl+V and Shift+Insert insert whatever the clipboard holds, for example the text an
        // earlier PasteAddress put there.
        static const K keys[] = {{Qt::Key_Backspace, {}, "Backspace"},
                                 {Qt::Key_Delete, {}, "Delete"},
                                 {Qt::Key_Home, {}, "Home"},
                                 {Qt::Key_End, {}, "End"},
                                 {Qt::Key_Left, {}, "Left"},
                                 {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
                                 {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
                                 {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
                                 {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
                                 {Qt::Key_Escape, {}, "Escape"}};
        const K &k = keys[Pick(int(std::size(keys)))];
        Note(std::string("address key ") + k.name);
        FocusBaseEdit();
        Press(k.key, k.mods);
    }

    void PasteAddress()
    {
        if (!BaseEditReachable())
            return;
        const QString text = RandomText();
        const bool over = Pick(2);
        // The record keeps the full length but only the first 40 characters, since the text can
        // run to thousands.
        Note(std::string("paste into address ") + (over ? "over all, " : "") +
             std::to_string(text.size()) + " characters \"" + text.left(40).toStdString() + "\"");
        // The clipboard is filled before the menu is created, because the menu decides at its
        // creation whether Paste is enabled.
        QGuiApplication::clipboard()->setText(text);
        FocusBaseEdit();
        if (over)
            form->BaseEdit->selectAll();
        // The edit's own context menu, as the user pastes with the mouse.
        std::unique_ptr<QMenu> menu(form->BaseEdit->createStandardContextMenu());
        // The label is compared without its mnemonic mark and only at its start, as a shortcut may
        // follow the word. This needs Qt's untranslated English texts.
        QAction *paste = nullptr;
        for (QAction *action : menu->actions())
            if (action->text().remove(u'&').startsWith(QStringLiteral("Paste")))
                paste = action;
        // A failed assertion leaves only this method; Step carries on, so the caller has to look
        // for the failure itself.
        ASSERT_NE(paste, nullptr);
        // Greyed out with nothing to paste.
        if (paste->isEnabled())
            paste->trigger();
    }

    void EnterAddress()
    {
        if (!BaseEditReachable())
            return;
        // The text is read before the key, since handling Enter may change it.
        const QString before = form->BaseEdit->Text();
        Note("Enter in address \"" + before.left(40).toStdString() + "\"" +
             (before.size() > 40 ? " (" + std::to_string(before.size()) + " characters)" : ""));
        FocusBaseEdit();
        // The edit's rules hold after an Enter that reached it.
        FAfterEnter = Press(Pick(2) ? Qt::Key_Return : Qt::Key_Enter) == form->BaseEdit;
    }

    void Step()
    {
        // Cleared first, so that AfterEnter speaks of the latest step and not of an earlier Enter.
        FAfterEnter = false;
        struct Weighted
        {
            int weight;
            void (SoakUser::*action)();
        };
        // The weights are relative and add up to 79 here, so hovering has a chance of 10 in 79.
        // The total is summed at run time, so an entry can be added or changed without touching
        // anything else.
        static const Weighted actions[] = {
            {10, &SoakUser::HoverCircle},       {5, &SoakUser::ClickCircle},
            {4, &SoakUser::MouseAway},          {4, &SoakUser::MouseIntoPopup},
            {5, &SoakUser::SettingsCommand},    {2, &SoakUser::HelpCommand},
            {2, &SoakUser::CloseSupportWindow}, {1, &SoakUser::StartTour},
            {6, &SoakUser::PopupButton},        {2, &SoakUser::PopupCloseBox},
            {6, &SoakUser::ChooseByMouse},      {5, &SoakUser::ChooseByKeys},
            {3, &SoakUser::TypeIntoList},       {10, &SoakUser::ClickJumper},
            {5, &SoakUser::TypeAddress},        {3, &SoakUser::EditKeys},
            {2, &SoakUser::PasteAddress},       {4, &SoakUser::EnterAddress},
        };
        int total = 0;
        for (const Weighted &w : actions)
            total += w.weight;
        int roll = Pick(total);
        // The size before the action shows afterwards whether it noted anything: an action without
        // a target returns without calling Note.
        const size_t noted = FSteps.size();
        for (const Weighted &w : actions) {
            // Each weight passed over is taken off the roll. A roll of 17 becomes 7 after
            // HoverCircle's 10 and 2 after ClickCircle's 5, which is below MouseAway's 4, so
            // MouseAway runs.
            if (roll < w.weight) {
                (this->*w.action)();
                break;
            }
            roll -= w.weight;
        }
        // One line per step, so that a step's number finds its line.
        if (FSteps.size() == noted)
            Note("(nothing to act on)");
        else if (FTrace)
            std::fprintf(stderr, "    = %s\n", FSteps.back().c_str());
        // Events posted by the action are handled now, so the caller and the next step see its
        // results.
        QApplication::processEvents();
    }

    // Each group as the trace shows it: P popup shown, p hidden, - none; * pinned;
    // v menu item checked; the lit members' names.
    std::string Circumstances() const
    {
        std::string line;
        for (int i = 0; i < FSettings->Count(); ++i) {
            TMenuItem *item = FSettings->Items(i);
            line += TBoardHighlight::StripAmpersands(item->Caption()).left(4).toStdString() + ":";
            for (TBoardHighlight *c : Circles()) {
                // A circle belongs to a menu item when its title equals the caption exactly,
                // ampersands included, so the two texts must stay alike.
                if (c->Title() != item->Caption())
                    continue;
                if (c->Popup())
                    line +=
                        std::string(c->Popup()->isVisible() ? "P" : "p") + (c->Pinned() ? "*" : "");
                if (c->Entered())
                    line += "(" + Name(c) + ")";
            }
            // If EchoA is lit and holds a shown, pinned popup, its title begins with "Echo" and
            // its item is checked, the group reads "Echo:P*(EchoA)v ".
            line += item->Checked() ? "v " : " ";
        }
        const QPoint cursor = QCursor::pos();
        return line + "cursor " + std::to_string(cursor.x()) + "," + std::to_string(cursor.y());
    }

private:
    TMainForm *form;
    TMenuItem *FSettings;
    // Drawn from only in Pick, which keeps the whole run on one sequence.
    std::mt19937_64 FRandom;
    std::vector<std::string> FSteps;
    bool FTrace;
    // True only when the Enter was delivered to the address edit itself, not when another widget
    // had the keyboard.
    bool FAfterEnter = false;
};
