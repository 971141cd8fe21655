// A seeded random walk of user actions on the real main window, with the
// option rules checked after every step. SOAK_SEED and SOAK_STEPS override the
// walk; SOAK_TRACE=1 prints each step as it runs, for replaying a crash.
#include "SoakUser.h"
#include "TestUtil.h"

#include <QElapsedTimer>

namespace {

// Drives a real TMainForm through a seeded sequence of user actions and compares the window with
// expectations held in this test after each one. SetUp shows the window and waits until the help
// window is visible; Walk then alternates a step of the SoakUser with CheckAll and stops at the
// first step that leaves a failure. The checks share the F...SetUp flags, which turn true once a
// list has had a chosen item and stay true, moving the expectation from the initial jumpers to
// those for the list's index. On failure the seed and the steps taken are printed, so the same
// walk can be repeated.
constexpr quint64 DefaultSeed = 20261214;
constexpr long DefaultSteps = 5000;

// Base 0 lets the value be written as decimal, as hex with 0x or as octal with a leading 0, so
// "0x10" is 16 and "010" is 8. An unset, empty or malformed variable gives the fallback, but an
// explicit 0 is a valid number and is kept.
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
    // Index 0 expects right, 1 left and 2 open. The range test below keeps -1 and anything from 3
    // up out of the table and gives them open too.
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
    // Index 0 closes AUTO and opens RTS; every other index, -1 included, expects the reverse.
    constexpr TwoRow table[] = {{true, false}, {false, true}};
    return index == 0 ? table[0] : table[1];
}
TwoRow ExpectedBias(int index)
{
    // The two bias jumpers go together: both closed at index 0, both open at any other.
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

class Soak : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FSavedHook = Application->MessageBoxHook;
        // A message box would stop the walk waiting for an answer. The hook records it in FBoxes
        // and answers Cancel at once, and CheckPopupsAndMenu then fails on a list that is not
        // empty.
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
        // Puts the pointer at a fixed spot, so that each walk starts from the same hover state.
        QTest::mouseMove(form->Client(), QPoint(1, 1));
        // The supporter's windows come at the first idle moment and the help
        // window a timer's tick later; the walk starts after both, so that it
        // replays the same way whatever the machine's speed.
        ASSERT_TRUE(RunLoopUntil(
            [&] {
                // HelpForm() is null until the supporter has built its windows, so it is tested
                // before isVisible() is called on it.
                return form->BaseA->ImagesBuilt() && form->SetSup->HelpForm() &&
                       form->SetSup->HelpForm()->isVisible();
            },
            10000));
        // The menu is found by its caption, ampersand included. Without a match FSettings stays
        // null and the assertion below ends the setup.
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
        // The application must stop pointing at this window before form.reset() destroys it, and
        // an idle handler left in place could still call into it.
        Application->SetMainForm(FSavedMain);
        Application->OnIdle = nullptr;
        form.reset();
        // Restored only after the window is gone, so a box raised during its destruction is still
        // caught; the hook captures this fixture and must not outlive it.
        Application->MessageBoxHook = FSavedHook;
    }

    static std::string Name(const QObject *o) { return SoakUser::Name(o); }

    // --- The rules that hold after every step

    void CheckProtocol()
    {
        const int index = form->COMBox->ItemIndex();
        // The flag is never cleared. Text typed later brings the index back to -1, and the row is
        // then expected to stand open instead of being absent.
        if (index >= 0)
            FComProtSetUp = true;
        if (!FComProtSetUp) {
            EXPECT_EQ(form->ComProtJumpers[0], nullptr) << "protocol row before the first entry";
            return;
        }
        for (int i = 0; i < 5; ++i) {
            // A fatal assertion leaves only this method, before the null pointer is used; CheckAll
            // still goes on to the other checks.
            ASSERT_NE(form->ComProtJumpers[i], nullptr);
            EXPECT_EQ(form->ComProtJumpers[i]->JumperState(), ExpectedProtocol(index))
                << "protocol jumper " << i << " is "
                << StateName(form->ComProtJumpers[i]->JumperState()) << " with COMBox index "
                << index;
        }
    }

    // Compares one panel's jumpers with one of two lists. Until the box has had an index of 0 or
    // more the jumpers must match initial; from then on they must match expected, even when the
    // index returns to -1. setUp is a reference because the caller's flag has to remember this
    // between steps.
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
        // At index -1 this gives AUTO open and RTS closed, yet an untouched panel has AUTO closed.
        // That is why CheckLines takes the initial state as a separate list.
        const TwoRow a = ExpectedAuto(form->AutoBox->ItemIndex());
        CheckLines(
            FRTSSetUp, form->AutoBox, "RTS panel",
            {{form->AutoJumper, a.first}, {form->RTSJumper, a.second}, {form->EchoJumper, true}},
            {{form->AutoJumper, true}, {form->RTSJumper, false}, {form->EchoJumper, true}});
        // Only Echo2Jumper follows EchoBox. The other two have the same value in both lists, so
        // the check fails if a choice in this panel, or in the RTS panel, moves them.
        CheckLines(
            FEchoSetUp, form->EchoBox, "echo panel",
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
                               form->TermBox, form->IRQBoxA, form->IRQBoxB}) {
            // At -1 the box holds typed text, which has no item to be compared with.
            if (box->ItemIndex() >= 0) {
                EXPECT_EQ(box->Text(), box->itemText(box->ItemIndex())) << Name(box);
            }
        }
    }

    void CheckInterrupts()
    {
        // One row serves both ports, so a choice in either list is enough to bring it into being.
        if (form->IRQBoxA->ItemIndex() >= 0 || form->IRQBoxB->ItemIndex() >= 0)
            FIRQSetUp = true;
        if (!FIRQSetUp) {
            EXPECT_EQ(form->IRQJumpers[1], nullptr) << "interrupt row before the first entry";
            return;
        }
        // Port A's cap is on the lower pair (right), port B's on the upper (left).
        int lineA = 0, lineB = 0, countA = 0, countB = 0;
        // Lines are numbered from 1 so that t equals the list index, and 0 stands for no cap. With
        // IRQBoxA at index 5, IRQJumpers[5] must be jsRight, which gives lineA = 5; with no cap
        // lineA stays 0 and must match index 0.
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
        if (form->IRQBoxA->ItemIndex() >= 0) {
            EXPECT_EQ(form->IRQBoxA->ItemIndex(), lineA) << "IRQBoxA against the row";
        }
        if (form->IRQBoxB->ItemIndex() >= 0) {
            EXPECT_EQ(form->IRQBoxB->ItemIndex(), lineB) << "IRQBoxB against the row";
        }
        const QString a = form->IRQBoxA->Text(), b = form->IRQBoxB->Text();
        // Both ports may read None, and both may hold the same typed text if it is not an item of
        // the list. Only a shared real line is a conflict.
        if (a == b && a != QStringLiteral("None") && form->IRQBoxA->findText(a) >= 0)
            ADD_FAILURE() << "both interrupt lists name " << a.toStdString();
    }

    void CheckAddress()
    {
        const QString shown = form->BaseBA->BaseAddressStr();
        bool ok = false;
        const uint value = shown.toUInt(&ok, 16);
        // Converting back and comparing the text enforces one spelling: upper case, no prefix and
        // no leading zeros. "2E8" passes, while "2e8" and "02E8" do not.
        EXPECT_TRUE(ok && shown == QString::number(value, 16).toUpper())
            << "the switch shows \"" << shown.toStdString() << "\"";
        // The mask covers bits 3 to 9. 0x2E8 leaves nothing outside it, whereas 0x2E4 would leave
        // 4.
        EXPECT_EQ(value & ~0x3F8u, 0u)
            << "the switch shows bits it has no lever for: " << shown.toStdString();
        EXPECT_EQ(uint(form->BaseBA->BaseAddress()), value);
        // Between edits the address box may hold half-typed text, so the rules below apply only
        // when the user reports that Enter has just been pressed.
        if (!FUser->AfterEnter())
            return;
        const QString text = form->BaseEdit->Text();
        const uint address = text.toUInt(&ok, 16);
        // The edit is held to a narrower range than the switch: 0x3F8 fits the lever mask above
        // but is over the 0x3F0 limit here.
        EXPECT_TRUE(ok && text == QString::number(address, 16).toUpper() && address % 8 == 0 &&
                    address >= 0x100 && address <= 0x3F0)
            << "after Enter the address edit holds \"" << text.left(60).toStdString() << "\"";
        EXPECT_EQ(shown, text) << "after Enter the switch differs from the edit";
        EXPECT_EQ(form->BaseFeedbackLabel->Caption(), QString()) << "after Enter";
        EXPECT_EQ(form->BaseEdit->Color(), clWindow) << "after Enter the edit is not white";
    }

    void CheckPopupsAndMenu()
    {
        const QList<TBoardHighlight *> circles = FUser->Circles();
        for (int i = 0; i < FSettings->Count(); ++i) {
            TMenuItem *item = FSettings->Items(i);
            QList<TBoardHighlight *> group;
            // Circles are tied to a menu item by equal title and caption, and each item must have
            // exactly two.
            for (TBoardHighlight *c : circles)
                if (c->Title() == item->Caption())
                    group << c;
            ASSERT_EQ(group.size(), 2) << item->Caption().toStdString();
            // The two circles of a pair may not have a popup at the same time, so the first one
            // found stands for both.
            TPopupForm *popup = group[0]->Popup() ? group[0]->Popup() : group[1]->Popup();
            EXPECT_FALSE(group[0]->Popup() && group[1]->Popup())
                << "two popups for " << item->Caption().toStdString();
            const bool shown = popup && popup->isVisible();
            // Checked in one direction only: a checked item needs a visible popup, but a visible
            // popup with an unchecked item is accepted.
            if (item->Checked()) {
                EXPECT_TRUE(shown) << "menu item " << item->Caption().toStdString()
                                   << " checked while its popup is closed";
            }
            if (!shown) {
                for (TBoardHighlight *c : group) {
                    EXPECT_FALSE(c->Entered()) << Name(c) << " lit while its popup is closed";
                }
            }
            if (popup) {
                // The popup may belong to the second circle while the panel is read from the
                // first, so this also relies on the pair sharing one panel.
                TRadioPanel *panel = group[0]->RadioPanel();
                EXPECT_EQ(panel->window(), popup) << Name(panel) << " left its popup";
            }
        }
        EXPECT_TRUE(form->isVisible()) << "the main window closed";
        EXPECT_TRUE(FBoxes.isEmpty())
            << "unexpected message box: " << FBoxes.join(" | ").toStdString();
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
    static void QuietPlatform(QtMsgType type, const QMessageLogContext &context,
                              const QString &text)
    {
        if (text.startsWith(QStringLiteral("This plugin does not support")))
            return;
        if (FPreviousHandler)
            FPreviousHandler(type, context, text);
    }
    // Static because Qt takes a plain function as message handler, which has no fixture object to
    // read from.
    static inline QtMessageHandler FPreviousHandler = nullptr;

    void Walk(quint64 seed, long steps)
    {
        FPreviousHandler = qInstallMessageHandler(QuietPlatform);
        struct Restore
        {
            // Runs on each way out of Walk, the early return after a failure included.
            ~Restore() { qInstallMessageHandler(FPreviousHandler); }
        } restore;
        const bool trace = !qEnvironmentVariableIsEmpty("SOAK_TRACE");
        SoakUser person(form.get(), FSettings, seed, trace);
        FUser = &person;
        std::fprintf(stderr, "soak: seed %llu, %ld steps (replay: SOAK_SEED=%llu SOAK_STEPS=%ld)\n",
                     (unsigned long long)seed, steps, (unsigned long long)seed, steps);
        QElapsedTimer clock;
        clock.start();
        long done = 0;
        // The break skips the increment, so done + 1 is the number of the failing step. A failure
        // at the very first step leaves done at 0 and is reported as step 1, with SOAK_STEPS=1 for
        // the replay.
        for (; done < steps; ++done) {
            person.Step();
            if (trace)
                std::fprintf(stderr, "    %s\n", person.Circumstances().c_str());
            CheckAll();
            if (HasFailure())
                break;
            // A long run cut short still tells how far it came clean.
            if ((done + 1) % 10000 == 0)
                std::fprintf(stderr, "soak: %ld steps clean after %.0f s\n", done + 1,
                             clock.nsecsElapsed() / 1e9);
        }
        const double seconds = clock.nsecsElapsed() / 1e9;
        if (HasFailure()) {
            std::fprintf(stderr,
                         "soak failed at step %ld of seed %llu; replay with SOAK_SEED=%llu "
                         "SOAK_STEPS=%ld. Steps so far:\n",
                         done + 1, (unsigned long long)seed, (unsigned long long)seed, done + 1);
            for (size_t i = 0; i < person.Steps().size(); ++i)
                std::fprintf(stderr, "  %zu: %s\n", i + 1, person.Steps()[i].c_str());
            return;
        }
        // The lower bound on the time keeps an extremely short walk from dividing by zero.
        std::printf("soak: %ld steps in %.1f s, %.0f steps per second (seed %llu)\n", done, seconds,
                    done / qMax(seconds, 1e-9), (unsigned long long)seed);
    }

    std::unique_ptr<TMainForm> form;

private:
    decltype(TApplication::MessageBoxHook) FSavedHook;
    TForm *FSavedMain = nullptr;
    QStringList FBoxes;
    TMenuItem *FSettings = nullptr;
    SoakUser *FUser = nullptr; // the walk's user while it runs
    bool FComProtSetUp = false, FRTSSetUp = false, FEchoSetUp = false, FBiasSetUp = false,
         FTermSetUp = false, FIRQSetUp = false;
};

TEST_F(Soak, RandomWalkKeepsEveryOptionConsistent)
{
    Walk(EnvNumber("SOAK_SEED", DefaultSeed), long(EnvNumber("SOAK_STEPS", DefaultSteps)));
}

} // namespace
