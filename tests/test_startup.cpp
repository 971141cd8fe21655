// The main window's supporter and help commands, and the real start-up path.
#include "TestUtil.h"
#include "app/form/template.h"
#include "cardmodel/SheetContent.h"
#include "platform/Application.h"
#include "platform/Menus.h"
#include "setupctrls/PopupForm.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The main window as the program makes it, set as the application's main window.
class Startup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The user's recent settings files are kept here, not in the home folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        previousMain = Application->MainForm();
        main = new TMainForm(nullptr, lbAtFirstIdle);
        Application->SetMainForm(main);
    }

    void TearDown() override
    {
        Application->SetMainForm(previousMain);
        Application->OnIdle = nullptr;
        delete main;
    }

    // The application's idle event as the platform raises it.
    void Idle()
    {
        ASSERT_TRUE(Application->OnIdle);
        bool done = true;
        const TIdleEvent handler = Application->OnIdle;
        handler(Application, done);
    }

    void Tick()
    {
        TMessage message{WM_TIMER, 1, 0, 0};
        main->SetSup->WndProc(message);
    }

    bool AnyPopupVisible() const
    {
        for (TPopupForm *popup : main->findChildren<TPopupForm *>())
            if (popup->isVisible())
                return true;
        return false;
    }

    QTemporaryDir config;
    TForm *previousMain = nullptr;
    TMainForm *main = nullptr;
};

TEST_F(Startup, SupporterHoldsTheCardsTextsAndTourStartsAtTheProtocolCircles)
{
    TSetupSupporter *sup = main->SetSup;
    ASSERT_NE(sup, nullptr);
    EXPECT_EQ(sup->objectName(), "SetSup");
    EXPECT_EQ(sup->parent(), main);
    EXPECT_EQ(sup->CompanyName(), "ORVEX");
    EXPECT_EQ(sup->CardNameA(), "TX-7Q");
    EXPECT_EQ(sup->CardNameB(), "TX-9QR");
    EXPECT_EQ(sup->CallHow(), "between 8 am and 5 pm Pacific Time at 1-800-555-0142");
    EXPECT_TRUE(sup->MultiPort());
    EXPECT_TRUE(sup->ChangeButtons());
    EXPECT_FALSE(sup->UseCardNameB());
    EXPECT_EQ(sup->Channels(), 8);
    EXPECT_TRUE(sup->bSeries());
    EXPECT_FALSE(sup->OnGetCardString || sup->OnGetCalibString || sup->OnBeginCalib() ||
                 sup->OnStartButtonClick || sup->OnStopButtonClick);
    EXPECT_EQ(main->BoardImage1->First(), main->CommProtA);
    // The creation handler hooked the supporter into the idle event; nothing is built yet.
    EXPECT_TRUE(Application->OnIdle);
    EXPECT_EQ(sup->HelpForm(), nullptr);
}

// The circles and the option panels with every control in them, with what a
// user sees of each, in a stable order.
QStringList Widgets(const TMainForm &form)
{
    QList<const QWidget *> widgets;
    for (const TBoardHighlight *circle : form.findChildren<TBoardHighlight *>())
        widgets << circle;
    for (const TRadioPanel *panel : form.findChildren<TRadioPanel *>()) {
        widgets << panel;
        for (const QWidget *w : panel->findChildren<QWidget *>())
            widgets << w;
    }
    QStringList rows;
    for (const QWidget *w : widgets) {
        QString row;
        QTextStream(&row) << w->metaObject()->className() << ' ' << w->objectName() << " in "
                          << (w->parentWidget() ? w->parentWidget()->objectName() : QString())
                          << ' ' << w->x() << ',' << w->y() << ' ' << w->width() << 'x'
                          << w->height() << (w->isVisibleTo(&form) ? " shown " : " hidden ")
                          << w->accessibleName();
        if (auto *label = qobject_cast<const TLabel *>(w))
            row += " \"" + label->Caption() + '"';
        if (auto *list = qobject_cast<const TComboBox *>(w))
            row += " [" + list->Items().join('|') + "] " + QString::number(list->ItemIndex());
        rows << row;
    }
    rows.sort();
    return rows;
}

// The summary of the options the window shows, on one date.
QString Summary(const TMainForm &form)
{
    CardSettings settings = form.CurrentSettings();
    settings.When = QDateTime(QDate(2026, 1, 2), QTime(3, 4));
    return SettingsSummaryText(settings);
}

TEST_F(Startup, LatePartsComeAtTheFirstIdleMomentAsIfBuiltAtOnce)
{
    // A settings file opened in an earlier run.
    QSettings("orvex", "tx7q-setup").setValue("RecentSettingsFiles", QStringList{"/srv/a.tx7q"});
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    // The first frame is out; the panels and the recent list are not built yet.
    EXPECT_FALSE(main->LatePartsBuilt());
    EXPECT_EQ(main->COMBox, nullptr);
    EXPECT_EQ(main->RTSA->RadioPanel(), nullptr);
    EXPECT_EQ(main->findChildren<TRadioPanel *>().size(), 0);
    EXPECT_EQ(main->RecentSettings1->Count(), 0);

    Idle();
    ASSERT_TRUE(main->LatePartsBuilt());
    ASSERT_EQ(main->RecentSettings1->Count(), 1);
    EXPECT_EQ(main->RecentSettings1->Items(0)->Caption(), "&1 /srv/a.tx7q");
    EXPECT_TRUE(main->RecentSettings1->Action()->isEnabled());
    const std::pair<TBoardHighlight *, TRadioPanel *> circles[] = {
        {main->CommProtA, main->ComProtPanel}, {main->ComProtB, main->ComProtPanel},
        {main->RTSA, main->RTSPanel},          {main->RTSB, main->RTSPanel},
        {main->EchoA, main->EchoPanel},        {main->EchoB, main->EchoPanel},
        {main->Bias1, main->BiasPanel},        {main->Bias2, main->BiasPanel},
        {main->TermA, main->TermPanel},        {main->TermB, main->TermPanel},
        {main->IRQA, main->IRQPanel},          {main->IRQB, main->IRQPanel},
        {main->BaseA, main->BasePanel},        {main->BaseB, main->BasePanel}};
    for (const auto &[circle, panel] : circles) {
        EXPECT_NE(panel, nullptr) << circle->objectName().toStdString();
        EXPECT_EQ(circle->RadioPanel(), panel) << circle->objectName().toStdString();
    }

    // The same window, to the last label and list, as one built at once; the
    // other window must not take over this one's idle handler.
    const TIdleEvent idle = Application->OnIdle;
    TMainForm atOnce;
    Application->OnIdle = idle;
    atOnce.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&atOnce));
    EXPECT_EQ(Widgets(*main).join('\n').toStdString(), Widgets(atOnce).join('\n').toStdString());
    EXPECT_EQ(Summary(*main), Summary(atOnce));
    EXPECT_EQ(atOnce.RecentSettings1->Count(), 1);
}

TEST_F(Startup, InputBeforeTheFirstIdleMomentBuildsThePanelsFirst)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    // The pointer found over the window is no input.
    QEnterEvent arrived(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(main, &arrived);
    EXPECT_FALSE(main->LatePartsBuilt());

    // Hovering a circle opens its popup with its panel in it.
    QTest::mouseMove(main->RTSA, main->RTSA->rect().center());
    ASSERT_TRUE(WaitFor([&] { return main->RTSA->Entered(); }));
    ASSERT_TRUE(main->LatePartsBuilt());
    ASSERT_NE(main->RTSA->Popup(), nullptr);
    EXPECT_EQ(main->RTSPanel->parentWidget(), main->RTSA->Popup()->Client());
    // Built once: the idle moment finds them there and builds the supporter's windows.
    TRadioPanel *const panel = main->RTSPanel;
    Idle();
    EXPECT_EQ(main->RTSPanel, panel);
    EXPECT_EQ(main->findChildren<TRadioPanel *>().size(), 7);
    EXPECT_NE(main->SetSup->HelpForm(), nullptr);
    // The pointer stays where it was left: off the circles for the tests that follow.
    QTest::mouseMove(main->BoardImage1, QPoint(2, 2));
}

TEST_F(Startup, AScreenReaderArrivingBeforeTheFirstIdleMomentBuildsThePanels)
{
    EXPECT_FALSE(main->LatePartsBuilt());
    QAccessible::setActive(true); // as Qt's bridge does when a screen reader listens
    const bool built = main->LatePartsBuilt();
    QAccessible::setActive(false);
    EXPECT_TRUE(built);
    EXPECT_EQ(main->RTSA->RadioPanel(), main->RTSPanel);
}

TEST_F(Startup, OptionsReadOrSetBeforeTheFirstIdleMomentBuildThePanels)
{
    TMainForm atOnce;
    const QString first = Summary(atOnce);
    EXPECT_EQ(Summary(*main), first);
    EXPECT_TRUE(main->LatePartsBuilt());

    // Set on a window whose panels are not built, as a file named on the
    // command line is.
    auto *later = new TMainForm(nullptr, lbAtFirstIdle);
    CardSettings s = atOnce.CurrentSettings();
    s.Protocol = jsLeft;
    s.EchoFitted = false;
    s.IrqA = 5;
    later->ApplySettings(s);
    atOnce.ApplySettings(s);
    EXPECT_EQ(Summary(*later), Summary(atOnce));
    EXPECT_NE(Summary(*later), first);
    delete later;
}

TEST_F(Startup, HelpCommandsBeforeTheFirstIdleMomentDoNothing)
{
    main->Howtousethisprogram1->Click();
    main->TechnicalSupport1->Click();
    EXPECT_EQ(main->SetSup->HelpForm(), nullptr);
    EXPECT_EQ(main->SetSup->TechForm(), nullptr);
    EXPECT_EQ(main->findChildren<TForm *>().size(), main->findChildren<TPopupForm *>().size());
}

TEST_F(Startup, HelpCommandsShowTheSupportersWindows)
{
    Idle();
    EXPECT_FALSE(Application->OnIdle);
    EXPECT_EQ(main->SetSup->HeaderLabel()->Caption(), "TX-7Q Series Setup Program");
    Tick();
    THelpForm *help = main->SetSup->HelpForm();
    ASSERT_TRUE(help->isVisible());
    const QString text = help->HelpRich->toPlainText();
    const QRect place = help->geometry();

    // Chosen while open: nothing changes.
    main->Howtousethisprogram1->Click();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->geometry(), place);

    help->CloseButton->Click();
    EXPECT_FALSE(help->isVisible());
    main->Howtousethisprogram1->Click();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(main->SetSup->HelpForm(), help);
    EXPECT_EQ(help->HelpRich->toPlainText(), text);

    TTechForm *tech = main->SetSup->TechForm();
    EXPECT_FALSE(tech->isVisible());
    main->TechnicalSupport1->Click();
    EXPECT_TRUE(tech->isVisible());
    EXPECT_TRUE(tech->TechMemo->toPlainText().contains("ORVEX stands ready"));
}

TEST_F(Startup, StartOpensTheProtocolPopupPinned)
{
    main->show();
    Idle();
    Tick();
    EXPECT_FALSE(AnyPopupVisible());
    THelpForm *help = main->SetSup->HelpForm();
    QTest::mouseClick(help->StartButton, Qt::LeftButton);
    EXPECT_FALSE(help->isVisible());
    ASSERT_NE(main->CommProtA->Popup(), nullptr);
    EXPECT_TRUE(main->CommProtA->Popup()->isVisible());
    EXPECT_TRUE(main->CommProtA->Pinned());
}

// Last in this file: the program's own loop runs and ends.
TEST_F(Startup, EntryRunsUntilExitAndEndsWithZero)
{
    bool helpSeen = false;
    bool popupAtStart = true;
    bool panelAtStart = true;
    QString header;
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, main, [&] {
        THelpForm *help = main->SetSup->HelpForm();
        const bool timedOut = clock.elapsed() > 5000;
        if (!(help && help->isVisible()) && !timedOut)
            return;
        helpSeen = help && help->isVisible();
        header = main->SetSup->HeaderLabel() ? main->SetSup->HeaderLabel()->Caption() : QString();
        popupAtStart = AnyPopupVisible();
        panelAtStart = main->ComProtPanel->isVisible() || main->BasePanel->isVisible();
        poll.stop();
        main->Exit2->Click();
    });
    poll.start(10);

    const int status = Application->Run();
    Application->setQuitOnLastWindowClosed(true);

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(helpSeen);
    EXPECT_EQ(header, "TX-7Q Series Setup Program");
    EXPECT_FALSE(popupAtStart);
    EXPECT_FALSE(panelAtStart);
    EXPECT_FALSE(main->isVisible());
}

// A reader asks for what it reads: the panels and the rows come into being at
// their first settings, and the panels' first entries then keep them.
TEST_F(Startup, AReaderMakesTheRowsItReadsWhichTheirPanelsFirstEntriesKeep)
{
    const TMainForm &form = *main;
    ASSERT_FALSE(form.LatePartsBuilt());
    const TIrqRow row = form.CurrentIrqRow();
    EXPECT_TRUE(form.LatePartsBuilt());
    for (int t = 1; t <= IrqJumperCount; ++t) {
        ASSERT_NE(main->IRQJumpers[t], nullptr) << t;
        EXPECT_EQ(row.States[t], jsOpen) << t;
    }
    EXPECT_EQ(row.ListA, 0);
    EXPECT_EQ(row.ListB, 0);
    EXPECT_EQ(form.CurrentSettings().Protocol, jsRight);
    ASSERT_NE(main->ComProtJumpers[0], nullptr);

    // The user's step on each row, then each panel's first entry.
    TThreeJumper *irq = main->IRQJumpers[1];
    irq->Click();
    main->ComProtJumpers[2]->Click();
    const TJumperState irqState = irq->JumperState();
    const TJumperState protocol = main->ComProtJumpers[0]->JumperState();
    EXPECT_NE(protocol, jsRight);
    Fire(main->IRQPanel->OnEnter, main->IRQPanel);
    Fire(main->ComProtPanel->OnEnter, main->ComProtPanel);
    EXPECT_EQ(main->IRQJumpers[1], irq);
    EXPECT_EQ(main->IRQPanel->findChildren<TThreeJumper *>().size(), IrqJumperCount);
    EXPECT_EQ(main->ComProtPanel->findChildren<TThreeJumper *>().size(), ProtocolJumperCount);
    EXPECT_EQ(irq->JumperState(), irqState);
    EXPECT_EQ(main->ComProtJumpers[0]->JumperState(), protocol);
}

} // namespace
