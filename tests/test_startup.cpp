// The main window's supporter and help commands, and the real start-up path.
#include "TestUtil.h"
#include "app/form/template.h"
#include "platform/Application.h"
#include "platform/Menus.h"
#include "setupctrls/PopupForm.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The main window as the program makes it, set as the application's main window.
class Startup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previousMain = Application->MainForm();
        main = new TMainForm;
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

} // namespace
