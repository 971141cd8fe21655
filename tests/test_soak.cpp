// A seeded random walk of user actions on the real main window, with the
// option rules checked after every step. SOAK_SEED and SOAK_STEPS override the
// walk; SOAK_TRACE=1 prints each step as it runs, for replaying a crash.
#include "Menus.h"
#include "TestUtil.h"
#include "template.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QElapsedTimer>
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

namespace {

constexpr quint64 DefaultSeed = 20261214;
constexpr long DefaultSteps = 5000;

quint64 EnvNumber(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok, 0);
    return ok ? value : fallback;
}

// What each list index means for the drawn jumpers, written out here rather
// than taken from the program. Index -1 (typed text) counts as "any other".
TJumperState ExpectedProtocol(int index)
{
    constexpr TJumperState table[] = {jsRight, jsLeft, jsOpen};
    return index >= 0 && index < 3 ? table[index] : jsOpen;
}

struct TwoRow
{
    bool first, second;
};
// AutoBox: {AUTO, RTS}; BiasBox: {BIAS, BIAS2}; EchoBox and TermBox use .first.
TwoRow ExpectedAuto(int index)
{
    constexpr TwoRow table[] = {{true, false}, {false, true}};
    return index == 0 ? table[0] : table[1];
}
TwoRow ExpectedBias(int index)
{
    constexpr TwoRow table[] = {{true, true}, {false, false}};
    return index == 0 ? table[0] : table[1];
}
bool ExpectedSingle(int index)
{
    constexpr bool table[] = {true, false};
    return index == 0 ? table[0] : table[1];
}

const char *StateName(TJumperState s)
{
    return s == jsOpen ? "open" : s == jsLeft ? "left" : "right";
}

// Texts a user might type or paste into the address edit or a list's field.
const QStringList Junk = {
    "200",  "2a5",   "3F4",   "ff",       "0",      "123456789", "FFFFFFFF", "3G00", " 2 0 8 ",
    "-1",   "0x300", "$2F8",  "zzz",      "IRQ5",   "RS-232",    "None",     "\t",   "\u00e9\u4e2d",
    "",     "Echo on", "No BIAS", "Terminate off", "Auto OFF", "irq10", "1000000000000000",
};

class Soak : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FSavedHook = Application->MessageBoxHook;
        Application->MessageBoxHook = [this](const QString &text, const QString &caption,
                                             unsigned) {
            FBoxes << caption + ": " + text;
            return IDCANCEL;
        };
        FSavedMain = Application->MainForm();
        form = std::make_unique<TMainForm>();
        Application->SetMainForm(form.get());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTest::mouseMove(form->Client(), QPoint(1, 1));
        // The supporter's windows come at the first idle moment and the help
        // window a timer's tick later; the walk starts after both, so that it
        // replays the same way whatever the machine's speed.
        ASSERT_TRUE(RunLoopUntil([&] {
            return form->BaseA->ImagesBuilt() && form->SetSup->HelpForm() &&
                   form->SetSup->HelpForm()->isVisible();
        }, 10000));
        for (int i = 0; i < form->MainMenu1->Count(); ++i)
            if (form->MainMenu1->Items(i)->Caption() == QStringLiteral("&Settings"))
                FSettings = form->MainMenu1->Items(i);
        ASSERT_NE(FSettings, nullptr);
        ASSERT_EQ(FSettings->Count(), 7);
    }

    void TearDown() override
    {
        if (form)
            QTest::mouseMove(form->Client(), QPoint(1, 1));
        Application->SetMainForm(FSavedMain);
        Application->OnIdle = nullptr;
        form.reset();
        Application->MessageBoxHook = FSavedHook;
    }

    // --- What the user can see and reach

    QList<TBoardHighlight *> Circles() const
    {
        return {form->CommProtA, form->ComProtB, form->RTSA,  form->RTSB,  form->EchoA,
                form->EchoB,     form->Bias1,    form->Bias2, form->TermA, form->TermB,
                form->IRQA,      form->IRQB,     form->BaseB, form->BaseA};
    }

    // Visible popups, in the circles' order.
    QList<TPopupForm *> ShownPopups() const
    {
        QList<TPopupForm *> popups;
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

    QList<TForm *> SupportWindows() const
    {
        QList<TForm *> windows;
        if (form->SetSup->HelpForm())
            windows << form->SetSup->HelpForm();
        if (form->SetSup->TechForm())
            windows << form->SetSup->TechForm();
        return windows;
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRandom); }
    template <typename T> T *PickFrom(const QList<T *> &list)
    {
        return list.isEmpty() ? nullptr : list.at(Pick(int(list.size())));
    }
    QPoint PointIn(const QWidget *w) { return {Pick(qMax(1, w->width())), Pick(qMax(1, w->height()))}; }

    QString RandomText()
    {
        switch (Pick(4)) {
        case 0: {
            // Long text, hexadecimal digits among other characters.
            QString text;
            const int length = 200 + Pick(5000);
            const QString alphabet = QStringLiteral("0123456789abcdefABCDEFxyz $-\t\u00e9");
            for (int i = 0; i < length; ++i)
                text += alphabet.at(Pick(int(alphabet.size())));
            return text;
        }
        case 1: {
            QString text;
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
        QString typable;
        for (QChar c : text)
            if (c.unicode() >= 32 && c.unicode() < 127)
                typable += c;
        return typable;
    }

    void Note(const std::string &step)
    {
        FSteps.push_back(step);
        if (FTrace)
            std::fprintf(stderr, "soak step %zu: %s\n", FSteps.size(), step.c_str());
    }

    // The user's click: the mouse goes there first.
    void MoveAndClick(QWidget *w, QPoint p)
    {
        QTest::mouseMove(w, p);
        if (FTrace)
            std::fprintf(stderr, "    moved: %s\n", Circumstances().c_str());
        // The click goes to whatever is under the pointer now: another window
        // in front, or a circle that its group's activation raised over the target.
        const QPoint global = w->mapToGlobal(p);
        QWidget *under = QApplication::widgetAt(global);
        if (under != w && !w->isAncestorOf(under)) {
            if (!under || under->window() != w->window()) {
                FSteps.back() += " - covered, not clicked";
                return;
            }
            FSteps.back() += " - lands on " + Name(under);
            w = under;
            p = under->mapFromGlobal(global);
        }
        QTest::mouseClick(w, Qt::LeftButton, {}, p);
    }
    void MoveAndClick(QWidget *w) { MoveAndClick(w, w->rect().center()); }

    static std::string Name(const QObject *o) { return o->objectName().toStdString(); }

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
        if (TPopupForm *popup = PickFrom(ShownPopups())) {
            const QPoint p = PointIn(popup);
            Note("mouse into popup " + popup->Caption().toStdString());
            QTest::mouseMove(popup, p);
        }
    }

    void SettingsCommand()
    {
        TMenuItem *item = FSettings->Items(Pick(FSettings->Count()));
        Note("menu " + item->Caption().toStdString() + (item->Checked() ? " (checked)" : ""));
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
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        if (!QTest::qWaitForWindowExposed(view->window())) {
            ADD_FAILURE() << "the drop-down list of " << Name(combo) << " did not show";
            return;
        }
        const QModelIndex modelIndex = view->model()->index(index, 0);
        view->scrollTo(modelIndex);
        MoveAndClick(view->viewport(), view->visualRect(modelIndex).center());
        QApplication::processEvents();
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
            const bool accept = Pick(4) != 0;
            Note("keys in " + Name(combo) + ": F4, " + std::to_string(moves) + " moves, " +
                 (accept ? "Enter" : "Escape"));
            combo->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(combo, Qt::Key_F4);
            QAbstractItemView *view = combo->view();
            if (!view->isVisible())
                return;
            for (int i = 0; i < moves; ++i)
                QTest::keyClick(view, keys[Pick(2)]);
            QTest::keyClick(view, accept ? Qt::Key_Return : Qt::Key_Escape);
            QApplication::processEvents();
            if (view->isVisible())
                combo->hidePopup();
            return;
        }
        const Qt::Key key = keys[Pick(4)];
        Note("key " + std::to_string(int(key)) + " in " + Name(combo));
        combo->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(combo, key);
    }

    void TypeIntoList()
    {
        TComboBox *combo = PickFrom(Shown<TComboBox>());
        if (!combo)
            return;
        const QString text = Pick(3) ? Typable(Junk.at(Pick(int(Junk.size())))) : QStringLiteral("\b");
        const bool enter = Pick(2);
        Note("type into " + Name(combo) + " \"" + text.toStdString() + "\"" + (enter ? " Enter" : ""));
        MoveAndClick(combo->lineEdit(), PointIn(combo->lineEdit()));
        if (Pick(2))
            combo->lineEdit()->selectAll();
        if (text == QStringLiteral("\b"))
            QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
        else
            QTest::keyClicks(combo->lineEdit(), text);
        if (enter)
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    }

    void ClickJumper()
    {
        QList<TGraphicControl *> jumpers;
        for (TTwoJumper *j : Shown<TTwoJumper>())
            jumpers << j;
        for (TThreeJumper *j : Shown<TThreeJumper>())
            jumpers << j;
        if (TGraphicControl *j = PickFrom(jumpers)) {
            const QPoint p = PointIn(j);
            Note("click jumper " + Name(j) + " tag " + std::to_string(j->Tag()) +
                 " of " + Name(j->parentWidget()) + " at " + std::to_string(p.x()) + "," +
                 std::to_string(p.y()));
            MoveAndClick(j, p);
        }
    }

    // Typing, pasting and Enter in the address edit, when its popup is shown.
    bool BaseEditReachable() const { return form->BaseEdit->isVisible(); }

    void FocusBaseEdit()
    {
        if (QApplication::focusWidget() != form->BaseEdit || Pick(4) == 0)
            MoveAndClick(form->BaseEdit, PointIn(form->BaseEdit));
    }

    void TypeAddress()
    {
        if (!BaseEditReachable())
            return;
        static const QString keys = QStringLiteral("0123456789abcdefABCDEFgxz -$");
        QString typed;
        for (int i = Pick(5); i >= 0; --i)
            typed += keys.at(Pick(int(keys.size())));
        const bool over = Pick(2);
        Note(std::string("type address ") + (over ? "over all \"" : "\"") + typed.toStdString() + "\"");
        FocusBaseEdit();
        if (over)
            form->BaseEdit->selectAll();
        QTest::keyClicks(form->BaseEdit, typed);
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
        QTest::keyClick(form->BaseEdit, k.key, k.mods);
    }

    void PasteAddress()
    {
        if (!BaseEditReachable())
            return;
        const QString text = RandomText();
        const bool over = Pick(2);
        Note(std::string("paste into address ") + (over ? "over all, " : "") +
             std::to_string(text.size()) + " characters \"" + text.left(40).toStdString() + "\"");
        QGuiApplication::clipboard()->setText(text);
        FocusBaseEdit();
        if (over)
            form->BaseEdit->selectAll();
        // The edit's own context menu, as the user pastes with the mouse.
        std::unique_ptr<QMenu> menu(form->BaseEdit->createStandardContextMenu());
        QAction *paste = nullptr;
        for (QAction *action : menu->actions())
            if (action->text().remove(u'&').startsWith(QStringLiteral("Paste")))
                paste = action;
        ASSERT_NE(paste, nullptr);
        // Greyed out with nothing to paste.
        if (paste->isEnabled())
            paste->trigger();
    }

    void EnterAddress()
    {
        if (!BaseEditReachable())
            return;
        const QString before = form->BaseEdit->Text();
        Note("Enter in address \"" + before.left(40).toStdString() + "\"" +
             (before.size() > 40 ? " (" + std::to_string(before.size()) + " characters)" : ""));
        FocusBaseEdit();
        QTest::keyClick(form->BaseEdit, Pick(2) ? Qt::Key_Return : Qt::Key_Enter);
        FAfterEnter = true;
    }

    void Step()
    {
        FAfterEnter = false;
        struct Weighted
        {
            int weight;
            void (Soak::*action)();
        };
        static const Weighted actions[] = {
            {10, &Soak::HoverCircle},   {5, &Soak::ClickCircle},        {4, &Soak::MouseAway},
            {4, &Soak::MouseIntoPopup}, {5, &Soak::SettingsCommand},    {2, &Soak::HelpCommand},
            {2, &Soak::CloseSupportWindow}, {1, &Soak::StartTour},      {6, &Soak::PopupButton},
            {2, &Soak::PopupCloseBox},  {6, &Soak::ChooseByMouse},      {5, &Soak::ChooseByKeys},
            {3, &Soak::TypeIntoList},   {10, &Soak::ClickJumper},       {5, &Soak::TypeAddress},
            {3, &Soak::EditKeys},       {2, &Soak::PasteAddress},       {4, &Soak::EnterAddress},
        };
        int total = 0;
        for (const Weighted &w : actions)
            total += w.weight;
        int roll = Pick(total);
        const size_t noted = FSteps.size();
        for (const Weighted &w : actions) {
            if (roll < w.weight) {
                (this->*w.action)();
                break;
            }
            roll -= w.weight;
        }
        // One line per step, so that a step's number finds its line.
        if (FSteps.size() == noted)
            Note("(nothing to act on)");
        QApplication::processEvents();
    }

    // --- The rules that hold after every step

    void CheckProtocol()
    {
        const int index = form->COMBox->ItemIndex();
        if (index >= 0)
            FComProtSetUp = true;
        if (!FComProtSetUp) {
            EXPECT_EQ(form->ComProtJumpers[0], nullptr) << "protocol row before the first entry";
            return;
        }
        for (int i = 0; i < 5; ++i) {
            ASSERT_NE(form->ComProtJumpers[i], nullptr);
            EXPECT_EQ(form->ComProtJumpers[i]->JumperState(), ExpectedProtocol(index))
                << "protocol jumper " << i << " is " << StateName(form->ComProtJumpers[i]->JumperState())
                << " with COMBox index " << index;
        }
    }

    static void CheckLines(bool &setUp, TComboBox *box, const char *what,
                           const std::vector<std::pair<TTwoJumper *, bool>> &expected,
                           const std::vector<std::pair<TTwoJumper *, bool>> &initial)
    {
        const int index = box->ItemIndex();
        if (index >= 0)
            setUp = true;
        for (const auto &[jumper, closed] : setUp ? expected : initial)
            EXPECT_EQ(jumper->Closed(), closed)
                << what << ": " << Name(jumper) << " with index " << index
                << (setUp ? "" : " before the first entry");
    }

    void CheckLineOptions()
    {
        const TwoRow a = ExpectedAuto(form->AutoBox->ItemIndex());
        CheckLines(FRTSSetUp, form->AutoBox, "RTS panel",
                   {{form->AutoJumper, a.first}, {form->RTSJumper, a.second}, {form->EchoJumper, true}},
                   {{form->AutoJumper, true}, {form->RTSJumper, false}, {form->EchoJumper, true}});
        CheckLines(FEchoSetUp, form->EchoBox, "echo panel",
                   {{form->Echo2Jumper, ExpectedSingle(form->EchoBox->ItemIndex())},
                    {form->Auto2Jumper, true},
                    {form->RTS2Jumper, false}},
                   {{form->Echo2Jumper, true}, {form->Auto2Jumper, true}, {form->RTS2Jumper, false}});
        const TwoRow b = ExpectedBias(form->BiasBox->ItemIndex());
        CheckLines(FBiasSetUp, form->BiasBox, "bias panel",
                   {{form->BiasJumper, b.first}, {form->Bias2Jumper, b.second}},
                   {{form->BiasJumper, true}, {form->Bias2Jumper, true}});
        CheckLines(FTermSetUp, form->TermBox, "termination panel",
                   {{form->Term2Jumper, ExpectedSingle(form->TermBox->ItemIndex())}},
                   {{form->Term2Jumper, true}});
        // A chosen item is what the list shows.
        for (TComboBox *box : {form->COMBox, form->AutoBox, form->EchoBox, form->BiasBox,
                               form->TermBox, form->IRQBoxA, form->IRQBoxB})
            if (box->ItemIndex() >= 0)
                EXPECT_EQ(box->Text(), box->itemText(box->ItemIndex())) << Name(box);
    }

    void CheckInterrupts()
    {
        if (form->IRQBoxA->ItemIndex() >= 0 || form->IRQBoxB->ItemIndex() >= 0)
            FIRQSetUp = true;
        if (!FIRQSetUp) {
            EXPECT_EQ(form->IRQJumpers[1], nullptr) << "interrupt row before the first entry";
            return;
        }
        // Port A's cap is on the lower pair (right), port B's on the upper (left).
        int lineA = 0, lineB = 0, countA = 0, countB = 0;
        for (int t = 1; t <= 11; ++t) {
            ASSERT_NE(form->IRQJumpers[t], nullptr);
            const TJumperState s = form->IRQJumpers[t]->JumperState();
            if (s == jsRight)
                lineA = t, ++countA;
            else if (s == jsLeft)
                lineB = t, ++countB;
        }
        EXPECT_LE(countA, 1) << "port A on several lines";
        EXPECT_LE(countB, 1) << "port B on several lines";
        if (form->IRQBoxA->ItemIndex() >= 0)
            EXPECT_EQ(form->IRQBoxA->ItemIndex(), lineA) << "IRQBoxA against the row";
        if (form->IRQBoxB->ItemIndex() >= 0)
            EXPECT_EQ(form->IRQBoxB->ItemIndex(), lineB) << "IRQBoxB against the row";
        const QString a = form->IRQBoxA->Text(), b = form->IRQBoxB->Text();
        if (a == b && a != QStringLiteral("None") && form->IRQBoxA->findText(a) >= 0)
            ADD_FAILURE() << "both interrupt lists name " << a.toStdString();
    }

    void CheckAddress()
    {
        const QString shown = form->BaseBA->BaseAddressStr();
        bool ok = false;
        const uint value = shown.toUInt(&ok, 16);
        EXPECT_TRUE(ok && shown == QString::number(value, 16).toUpper())
            << "the switch shows \"" << shown.toStdString() << "\"";
        EXPECT_EQ(value & ~0x3F8u, 0u) << "the switch shows bits it has no lever for: " << shown.toStdString();
        EXPECT_EQ(uint(form->BaseBA->BaseAddress()), value);
        if (!FAfterEnter)
            return;
        const QString text = form->BaseEdit->Text();
        const uint address = text.toUInt(&ok, 16);
        EXPECT_TRUE(ok && text == QString::number(address, 16).toUpper() && address % 8 == 0 &&
                    address >= 0x100 && address <= 0x3F0)
            << "after Enter the address edit holds \"" << text.left(60).toStdString() << "\"";
        EXPECT_EQ(shown, text) << "after Enter the switch differs from the edit";
        EXPECT_EQ(form->BaseFeedbackLabel->Caption(), QString()) << "after Enter";
        EXPECT_EQ(form->BaseEdit->Color(), clWindow) << "after Enter the edit is not white";
    }

    void CheckPopupsAndMenu()
    {
        const QList<TBoardHighlight *> circles = Circles();
        for (int i = 0; i < FSettings->Count(); ++i) {
            TMenuItem *item = FSettings->Items(i);
            QList<TBoardHighlight *> group;
            for (TBoardHighlight *c : circles)
                if (c->Title() == item->Caption())
                    group << c;
            ASSERT_EQ(group.size(), 2) << item->Caption().toStdString();
            TPopupForm *popup = group[0]->Popup() ? group[0]->Popup() : group[1]->Popup();
            EXPECT_FALSE(group[0]->Popup() && group[1]->Popup())
                << "two popups for " << item->Caption().toStdString();
            const bool shown = popup && popup->isVisible();
            if (item->Checked())
                EXPECT_TRUE(shown) << "menu item " << item->Caption().toStdString()
                                   << " checked while its popup is closed";
            if (!shown)
                for (TBoardHighlight *c : group)
                    EXPECT_FALSE(c->Entered()) << Name(c) << " lit while its popup is closed";
            if (popup) {
                TRadioPanel *panel = group[0]->RadioPanel();
                EXPECT_EQ(panel->window(), popup) << Name(panel) << " left its popup";
            }
        }
        EXPECT_TRUE(form->isVisible()) << "the main window closed";
        EXPECT_TRUE(FBoxes.isEmpty()) << "unexpected message box: " << FBoxes.join(" | ").toStdString();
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
                if (c->Title() != item->Caption())
                    continue;
                if (c->Popup())
                    line += std::string(c->Popup()->isVisible() ? "P" : "p") + (c->Pinned() ? "*" : "");
                if (c->Entered())
                    line += "(" + Name(c) + ")";
            }
            line += item->Checked() ? "v " : " ";
        }
        const QPoint cursor = QCursor::pos();
        return line + "cursor " + std::to_string(cursor.x()) + "," + std::to_string(cursor.y());
    }

    void CheckAll()
    {
        CheckProtocol();
        CheckLineOptions();
        CheckInterrupts();
        CheckAddress();
        CheckPopupsAndMenu();
    }

    // The offscreen platform's complaints about what it cannot do (raise a
    // window, grab the keyboard) say nothing about the program.
    static void QuietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (text.startsWith(QStringLiteral("This plugin does not support")))
            return;
        if (FPreviousHandler)
            FPreviousHandler(type, context, text);
    }
    static inline QtMessageHandler FPreviousHandler = nullptr;

    void Walk(quint64 seed, long steps)
    {
        FPreviousHandler = qInstallMessageHandler(QuietPlatform);
        struct Restore
        {
            ~Restore() { qInstallMessageHandler(FPreviousHandler); }
        } restore;
        FRandom.seed(seed);
        FTrace = !qEnvironmentVariableIsEmpty("SOAK_TRACE");
        std::fprintf(stderr, "soak: seed %llu, %ld steps (replay: SOAK_SEED=%llu SOAK_STEPS=%ld)\n",
                     (unsigned long long)seed, steps, (unsigned long long)seed, steps);
        QElapsedTimer clock;
        clock.start();
        long done = 0;
        for (; done < steps; ++done) {
            Step();
            if (FTrace)
                std::fprintf(stderr, "    %s\n", Circumstances().c_str());
            CheckAll();
            if (HasFailure())
                break;
        }
        const double seconds = clock.nsecsElapsed() / 1e9;
        if (HasFailure()) {
            std::fprintf(stderr, "soak failed at step %ld of seed %llu; replay with SOAK_SEED=%llu "
                                 "SOAK_STEPS=%ld. Steps so far:\n",
                         done + 1, (unsigned long long)seed, (unsigned long long)seed, done + 1);
            for (size_t i = 0; i < FSteps.size(); ++i)
                std::fprintf(stderr, "  %zu: %s\n", i + 1, FSteps[i].c_str());
            return;
        }
        std::printf("soak: %ld steps in %.1f s, %.0f steps per second (seed %llu)\n", done, seconds,
                    done / qMax(seconds, 1e-9), (unsigned long long)seed);
    }

    std::unique_ptr<TMainForm> form;

private:
    decltype(TApplication::MessageBoxHook) FSavedHook;
    TForm *FSavedMain = nullptr;
    QStringList FBoxes;
    TMenuItem *FSettings = nullptr;
    std::mt19937_64 FRandom;
    std::vector<std::string> FSteps;
    bool FTrace = false;
    bool FAfterEnter = false;
    bool FComProtSetUp = false, FRTSSetUp = false, FEchoSetUp = false, FBiasSetUp = false,
         FTermSetUp = false, FIRQSetUp = false;
};

TEST_F(Soak, RandomWalkKeepsEveryOptionConsistent)
{
    Walk(EnvNumber("SOAK_SEED", DefaultSeed), long(EnvNumber("SOAK_STEPS", DefaultSteps)));
}

} // namespace
