// The calibration engine, driven tick by tick through the supporter's window
// procedure (and once by its real timer).
#include "TestUtil.h"
#include "platform/Application.h"
#include "platform/SysUtils.h"
#include "setupctrls/SetupSupporter.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString FailureText = QStringLiteral(
    "Total A/D failure. The card may not be installed, or it may be installed at a different "
    "base address.");
const QString MissingText =
    QStringLiteral("Error: calibration begun, but OnGetCalibString isn't assigned.");

// Reports failure from SetWindowTimer, so the tests can reach the path where no timer is to be had
// without using up real ones.
class RefusingSupporter : public TSetupSupporter
{
public:
    using TSetupSupporter::TSetupSupporter;

protected:
    bool SetWindowTimer() override { return false; }
};

// What the hook saw at the moment a message box would have opened. The last two fields are sampled
// from the fixture's sup, so they say nothing about a box raised by another supporter, such as
// bare.
struct Box
{
    QString text, caption;
    unsigned flags;
    bool calibratingWhileOpen, timerWhileOpen;
};

// One registered popup: a channel list with one item per channel, a run button
// and a control that passes hide.
struct Popup
{
    explicit Popup(int items)
    {
        QStringList list;
        for (int i = 0; i < items; ++i)
            list << QStringLiteral("item %1").arg(i);
        channels->SetItems(list);
        // The button starts out looking as it does during a run, with the popup's own handler
        // behind it. stopClicks therefore tells who owns the button: it rises only while that
        // handler is still in place and stays at 0 once the engine has put in another.
        run->setText("Stop");
        run->OnClick = [this](TObject *) { ++stopClicks; };
        // A new child widget counts as hidden until show() is called, even if its window never
        // appears. Clearing that here lets isHidden() tell later whether a pass hid the control.
        hidden->show();
    }
    // Declared ahead of the controls because they take it as their parent in their initialisers.
    // As a Qt parent it also deletes them, so the raw pointers below need no delete.
    QWidget window;
    TComboBox *channels = new TComboBox(&window);
    TButton *run = new TButton(&window);
    QWidget *hidden = new QWidget(&window);
    QWidget *extra = nullptr;
    int stopClicks = 0;
    // Hands out the addresses of the pointer variables, not the controls themselves. The Popup
    // must stay where it is while a supporter may run a pass, and a test may repoint a variable
    // after registering. extra stays null, so its entry leads to an empty variable.
    TCalibControls Record() { return {&channels, &run, &hidden, &extra}; }
};

class Calibration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previousHook = Application->MessageBoxHook;
        Application->MessageBoxHook = [this](const QString &text, const QString &caption,
                                             unsigned flags) {
            // The state is sampled before an answer is returned, so it shows the engine as it is
            // while the box is open.
            boxes.push_back({text, caption, flags, sup.Calibrating(), sup.TimerActive()});
            // With no scripted answer left the box is cancelled, so an unexpected failure ends the
            // run and cannot retry without end.
            const int answer = answers.isEmpty() ? IDCANCEL : answers.takeFirst();
            return answer;
        };
        sup.AddCalibControls(a.Record());
        sup.AddCalibControls(b.Record());
        sup.SetOnBeginCalib([this](TObject *sender) {
            EXPECT_EQ(sender, &sup);
            ++passes;
            order << "begin";
        });
        sup.OnStartButtonClick = [this](TObject *) { ++startClicks; };
    }

    // The hook captures this fixture but lives in the global Application, so it must be put back
    // before the fixture is destroyed.
    void TearDown() override { Application->MessageBoxHook = previousHook; }

    // Channel 3 works; every channel's text names the channel.
    void OnlyChannelThreeGood()
    {
        // The flag arrives by reference and one channel clearing it is enough for the whole pass
        // to count as working. The other seven leave it untouched, and the run still goes on.
        sup.OnGetCalibString = [this](TObject *, std::uint8_t channel, bool &itsAllBad) {
            calls << channel;
            if (channel == 3)
                itsAllBad = false;
            return QStringLiteral("%1 volts").arg(channel);
        };
    }

    void NothingGood()
    {
        // The flag is never cleared, so every pass that uses this handler ends as a total failure.
        sup.OnGetCalibString = [this](TObject *, std::uint8_t channel, bool &) {
            calls << channel;
            return QStringLiteral("bad");
        };
    }

    void Tick()
    {
        // Giving the message straight to the window procedure runs the pass before Tick returns.
        // No event loop turns, so the real timer cannot slip in a pass of its own and the counts
        // stay exact.
        TMessage message{WM_TIMER, 1, 0, 0};
        sup.WndProc(message);
    }

    std::function<int(const QString &, const QString &, unsigned)> previousHook;
    TSetupSupporter sup;
    Popup a{8}, b{8};
    QList<Box> boxes;
    QList<int> answers;
    QList<int> calls;
    QStringList order;
    int passes = 0;
    int startClicks = 0;
};

TEST_F(Calibration, WorkingChannelKeepsTheRunGoing)
{
    OnlyChannelThreeGood();
    sup.StartCalibration();
    EXPECT_TRUE(sup.Calibrating());
    EXPECT_TRUE(sup.TimerActive());
    Tick();
    Tick();
    EXPECT_EQ(passes, 2);
    // Two passes over eight channels make 16 calls, although two popups are registered: each
    // channel is read once per pass and its text goes to both lists.
    EXPECT_EQ(calls, QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7}));
    for (Popup *p : {&a, &b}) {
        ASSERT_EQ(p->channels->count(), 8);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(p->channels->itemText(i), QStringLiteral("Channel %1\t%1 volts").arg(i));
        EXPECT_TRUE(p->hidden->isHidden());
        EXPECT_EQ(p->run->text(), "Stop");
    }
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(sup.Calibrating());
    EXPECT_TRUE(sup.TimerActive());
}

TEST_F(Calibration, RealTimerBringsAPassEvery100Ms)
{
    OnlyChannelThreeGood();
    sup.StartCalibration();
    // Here the event loop runs and the real timer delivers the passes. The test waits for two of
    // them and does not measure the interval.
    EXPECT_TRUE(WaitFor([this] { return passes >= 2; }));
    sup.SetCalibrating(false);
    EXPECT_FALSE(sup.TimerActive());
}

TEST_F(Calibration, TotalFailureAsksRetryThenCancelEndsTheRun)
{
    NothingGood();
    // Taken in order, one per box: the first failing pass is answered Retry, the second Cancel.
    answers = {IDRETRY, IDCANCEL};
    sup.StartCalibration();
    Tick();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, FailureText);
    EXPECT_EQ(boxes[0].caption, "Total A/D failure");
    EXPECT_EQ(boxes[0].flags, 0x50135u);
    // The run is stopped while the box is open, so no pass can stack under it.
    EXPECT_FALSE(boxes[0].calibratingWhileOpen);
    EXPECT_FALSE(boxes[0].timerWhileOpen);
    // Retry: exactly one more pass.
    EXPECT_TRUE(sup.Calibrating());
    EXPECT_TRUE(sup.TimerActive());
    EXPECT_EQ(a.run->text(), "Stop");

    Tick();
    EXPECT_EQ(passes, 2);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_FALSE(sup.Calibrating());
    EXPECT_FALSE(sup.TimerActive());
    // Cancel hands the run buttons back to the start handler.
    for (Popup *p : {&a, &b}) {
        EXPECT_EQ(p->run->text(), "Start");
        p->run->Click();
        EXPECT_EQ(p->stopClicks, 0);
    }
    // One click on each of the two buttons reached OnStartButtonClick, while both stopClicks
    // stayed at 0.
    EXPECT_EQ(startClicks, 2);

    Tick(); // the run is over: no pass
    EXPECT_EQ(passes, 2);
}

TEST_F(Calibration, NoChannelsIsTotalFailure)
{
    NothingGood();
    // With no channel to read, nothing can clear the flag, so the pass ends as a total failure
    // without a single call to the result event.
    sup.SetChannels(0);
    sup.StartCalibration();
    Tick();
    EXPECT_TRUE(calls.isEmpty());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].caption, "Total A/D failure");
    EXPECT_EQ(a.run->text(), "Start");
}

TEST_F(Calibration, ChangeButtonsFalseLeavesRunButtons)
{
    NothingGood();
    sup.SetChangeButtons(false);
    sup.StartCalibration();
    Tick();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_FALSE(sup.Calibrating());
    EXPECT_EQ(a.run->text(), "Stop");
    // The button still carries the popup's own handler, so the click counts in stopClicks and
    // never reaches the start handler.
    a.run->Click();
    EXPECT_EQ(a.stopClicks, 1);
    EXPECT_EQ(startClicks, 0);
}

TEST_F(Calibration, MissingResultEventWarnsAfterTheBeginEvent)
{
    // Starting succeeds without a result event; its absence is noticed only when a pass needs it.
    sup.StartCalibration();
    sup.SetOnBeginCalib([this](TObject *) {
        ++passes;
        order << "begin";
    });
    // Replaces the fixture's hook so that the box is written into the same list as the begin
    // event, which makes their order visible. TearDown still restores the hook from before the
    // fixture.
    Application->MessageBoxHook = [this](const QString &text, const QString &caption,
                                         unsigned flags) {
        order << "box";
        boxes.push_back({text, caption, flags, sup.Calibrating(), sup.TimerActive()});
        return IDOK;
    };
    Tick();
    EXPECT_EQ(order, QStringList({"begin", "box"}));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, MissingText);
    EXPECT_EQ(boxes[0].caption, "OnGetCalibString Not Assigned");
    EXPECT_EQ(boxes[0].flags, 0x50030u);
    EXPECT_FALSE(boxes[0].calibratingWhileOpen);
    EXPECT_FALSE(sup.Calibrating());
    EXPECT_FALSE(sup.TimerActive());
    EXPECT_EQ(a.run->text(), "Start");
    // Nothing was hidden: the pass ended before touching the controls.
    EXPECT_FALSE(a.hidden->isHidden());
}

TEST_F(Calibration, EmptyRecordListStillRunsTheEvents)
{
    TSetupSupporter bare;
    int begun = 0;
    bare.SetOnBeginCalib([&begun](TObject *) { ++begun; });
    bare.OnGetCalibString = [](TObject *, std::uint8_t, bool &) { return QString("x"); };
    bare.StartCalibration();
    TMessage tick{WM_TIMER, 1, 0, 0};
    bare.WndProc(tick);
    EXPECT_EQ(begun, 1);
    // The begin event and the result event both run without any popup. The handler above leaves
    // the flag alone, so the pass fails, and the fixture's hook cancels the box.
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_FALSE(bare.Calibrating());
}

TEST_F(Calibration, VariablesAreReadAtEachPassAndEmptyOnesSkipped)
{
    OnlyChannelThreeGood();
    // Controls swapped into the variables after registering are the ones used.
    TComboBox *oldList = a.channels;
    // SetUp registered the address of a.channels, so the new list is reached through the same
    // record. The old one keeps its "item 0" text, which shows that the control was not remembered
    // at registration.
    a.channels = new TComboBox(&a.window);
    a.channels->SetItems(QStringList(8, "new"));
    QWidget *keptHidden = b.hidden;
    // The widget lives on under its window, but the record now leads to null. The pass must skip
    // it, so keptHidden stays unhidden.
    b.hidden = nullptr;
    b.channels = nullptr;
    sup.StartCalibration();
    Tick();
    EXPECT_EQ(a.channels->itemText(0), "Channel 0\t0 volts");
    EXPECT_EQ(oldList->itemText(0), "item 0");
    EXPECT_FALSE(keptHidden->isHidden());
}

TEST_F(Calibration, ErrorInsideAPassIsReportedOnceAndEndsTheRun)
{
    OnlyChannelThreeGood();
    // Two items take channels 0 and 1; channel 2 has no item, while the eight-item lists of a and
    // b have room for it.
    Popup short_(2);
    sup.AddCalibControls(short_.Record());
    sup.StartCalibration();
    Tick();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "List index out of bounds (2)");
    EXPECT_FALSE(boxes[0].calibratingWhileOpen);
    EXPECT_FALSE(sup.Calibrating());
    EXPECT_FALSE(sup.TimerActive());
    EXPECT_EQ(short_.run->text(), "Start");
    // The pass stopped at the failing channel.
    EXPECT_EQ(calls, QList<int>({0, 1, 2}));
    Tick();
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(passes, 1);
}

// Each handler replaces itself while it runs; the closure that runs must outlive
// the call. A token held only by the closure tells whether it was destroyed early.
TEST_F(Calibration, HandlersMayReplaceThemselvesWhileTheyRun)
{
    auto beginToken = std::make_shared<int>();
    auto resultToken = std::make_shared<int>();
    const std::weak_ptr<int> beginWatch = beginToken, resultWatch = resultToken;
    bool beginAlive = false, resultAlive = false;
    sup.SetOnBeginCalib(
        [s = &sup, w = &beginWatch, alive = &beginAlive, token = std::move(beginToken)](TObject *) {
            // The captures are copied to locals first. If the engine destroyed the closure during
            // the replacement below, reading them from it afterwards would be undefined; this way
            // the test can still report the early end.
            const auto watch = w;
            bool *const flag = alive;
            s->SetOnBeginCalib([](TObject *) {});
            *flag = !watch->expired();
        });
    sup.OnGetCalibString = [s = &sup, w = &resultWatch, alive = &resultAlive,
                            token = std::move(resultToken)](TObject *, std::uint8_t, bool &bad) {
        const auto watch = w;
        bool *const flag = alive;
        s->OnGetCalibString = [](TObject *, std::uint8_t, bool &bad) {
            bad = false;
            return QStringLiteral("next");
        };
        *flag = !watch->expired();
        bad = false;
        return QStringLiteral("first");
    };
    sup.StartCalibration();
    Tick();
    EXPECT_TRUE(beginAlive);
    EXPECT_TRUE(resultAlive);
    // Channel 0 has the first handler's text and channel 1 the replacement's, so the event is
    // looked up anew for each channel, even within one pass.
    EXPECT_EQ(a.channels->itemText(0), "Channel 0\tfirst");
    EXPECT_EQ(a.channels->itemText(1), "Channel 1\tnext");
}

TEST_F(Calibration, AtMost256Records)
{
    TSetupSupporter fresh;
    TComboBox *none = nullptr;
    // All the records name the same variable, so duplicates are accepted and each one counts
    // towards the limit.
    for (int i = 0; i < 256; ++i)
        fresh.AddCalibControls({&none, nullptr, nullptr, nullptr});
    try {
        fresh.AddCalibControls({&none, nullptr, nullptr, nullptr});
        ADD_FAILURE() << "a 257th record was taken";
    } catch (const EListError &e) {
        EXPECT_STREQ(e.what(), "Too many calibration popups: at most 256 can be registered");
    }
    EXPECT_EQ(fresh.CalibControlsCount(), 256);
}

// A start hands the run buttons to the engine; a real click on either ends the
// run and hands them back to the start handler.
TEST_F(Calibration, StartMakesStopButtonsWhoseClickEndsTheRun)
{
    OnlyChannelThreeGood();
    for (Popup *p : {&a, &b}) {
        // Popup's constructor sets "Stop", so the text is changed first; otherwise the check after
        // the start would prove nothing.
        p->run->setText("Start");
        p->window.resize(200, 100);
        p->run->setGeometry(10, 10, 80, 25);
        p->window.show();
    }
    sup.StartCalibration();
    for (Popup *p : {&a, &b})
        EXPECT_EQ(p->run->text(), "Stop");
    Tick();
    EXPECT_EQ(passes, 1);

    QTest::mouseClick(b.run, Qt::LeftButton);
    EXPECT_FALSE(sup.Calibrating());
    EXPECT_FALSE(sup.TimerActive());
    // The click on b's button went to the engine's handler, not to the popup's own.
    EXPECT_EQ(a.stopClicks + b.stopClicks, 0);
    for (Popup *p : {&a, &b})
        EXPECT_EQ(p->run->text(), "Start");
    QTest::mouseClick(a.run, Qt::LeftButton);
    EXPECT_EQ(startClicks, 1);
    Tick();
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(Calibration, StartLeavesButtonsAloneWhenItCannotRun)
{
    // Without ChangeButtons the program keeps its buttons.
    sup.SetChangeButtons(false);
    // A caption the engine never sets, so any change to the button would show.
    a.run->setText("Begin");
    sup.StartCalibration();
    EXPECT_TRUE(sup.Calibrating());
    EXPECT_EQ(a.run->text(), "Begin");
    a.run->Click();
    EXPECT_EQ(a.stopClicks, 1);
    sup.SetCalibrating(false);

    // A refused timer starts nothing.
    RefusingSupporter refusing;
    Popup c(8);
    c.run->setText("Start");
    refusing.AddCalibControls(c.Record());
    EXPECT_THROW(refusing.StartCalibration(), EOutOfResources);
    // The exception comes before the buttons are touched: c keeps its caption and, as the click
    // shows, its own handler.
    EXPECT_EQ(c.run->text(), "Start");
    c.run->Click();
    EXPECT_EQ(c.stopClicks, 1);
}

// The supporter may go before the buttons it handed a Stop handler.
TEST_F(Calibration, StopButtonOutlivingTheSupporterDoesNothing)
{
    // Declared outside the block so that its button outlives brief, which is destroyed in the
    // middle of a run.
    Popup c(8);
    {
        TSetupSupporter brief;
        brief.AddCalibControls(c.Record());
        brief.StartCalibration();
        EXPECT_EQ(c.run->text(), "Stop");
    }
    c.run->Click();
    // Nothing hands the button back when the supporter goes. It keeps "Stop" and the engine's
    // handler, which must do nothing once its supporter is gone.
    EXPECT_EQ(c.run->text(), "Stop");
    EXPECT_EQ(c.stopClicks, 0);
}

TEST_F(Calibration, RefusedTimerLeavesTheStateAsItWas)
{
    RefusingSupporter refusing;
    try {
        refusing.StartCalibration();
        ADD_FAILURE() << "no error";
    } catch (const EOutOfResources &e) {
        EXPECT_STREQ(e.what(), "Not enough timers available");
    }
    // A failed start must not leave the supporter marked as calibrating with no timer to drive it.
    EXPECT_FALSE(refusing.Calibrating());
    EXPECT_FALSE(refusing.TimerActive());
    // Without a state to serve, assigning the begin event needs no timer.
    EXPECT_NO_THROW(refusing.SetOnBeginCalib([](TObject *) {}));
}

TEST_F(Calibration, SettingTheSameStateChangesNothing)
{
    OnlyChannelThreeGood();
    sup.SetCalibrating(false);
    EXPECT_FALSE(sup.TimerActive());
    sup.StartCalibration();
    // Setting true during a run must neither throw nor stop the timer; setting false while idle,
    // as above, is just as harmless.
    sup.SetCalibrating(true);
    EXPECT_TRUE(sup.Calibrating());
    EXPECT_TRUE(sup.TimerActive());
}

// Help pending while running: the first tick serves the help, the next one is a pass.
TEST(CalibrationWithHelp, FirstTickOnlyShowsHelp)
{
    TForm *previousMain = Application->MainForm();
    TForm main;
    Application->SetMainForm(&main);
    TSetupSupporter sup(&main);
    int passes = 0;
    sup.SetOnBeginCalib([&passes](TObject *) { ++passes; });
    sup.OnGetCalibString = [](TObject *, std::uint8_t, bool &bad) {
        // Clearing the flag keeps the pass from raising a failure box, since this plain TEST has
        // no fixture hook to answer one.
        bad = false;
        return QString();
    };
    bool done = true;
    // Called before the start, so that the help is still waiting when the first tick arrives.
    sup.AppIdle(Application, done);
    sup.StartCalibration();
    TMessage tick{WM_TIMER, 1, 0, 0};
    sup.WndProc(tick);
    EXPECT_TRUE(sup.HelpForm()->isVisible());
    EXPECT_EQ(passes, 0);
    // The tick spent on the help leaves the timer running, so the pass is only put off to the next
    // tick.
    EXPECT_TRUE(sup.TimerActive());
    sup.WndProc(tick);
    EXPECT_EQ(passes, 1);
    // main is a local, so the global Application must stop pointing at it before the test returns.
    Application->SetMainForm(previousMain);
}

} // namespace
