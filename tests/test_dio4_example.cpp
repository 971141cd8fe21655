// The DIO-4 example, a program written from the library's documentation, used
// as a person uses it: each circle's popup opens beside the circle with its
// option inside, the Help menu reaches every window, and every window lies on
// the screen.
#include "Dio4Form.h"
#include "TestUtil.h"
#include "platform/Screen.h"
#include "setupctrls/FormHandlers.h"

#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs the example form as the application's main form. Application outlives each test, so the
// fixture notes the main form it finds and puts it back afterwards.
class Dio4Example : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QCursor::setPos(QPoint(0, 0));
        previousMain = Application->MainForm();
        form = new TDio4Form;
        Application->SetMainForm(form);
        form->Show();
        // The help window may not be up yet when Show() returns, so the event loop is run until it
        // is visible. HelpForm() is tested for null before isVisible() because the window may not
        // exist at first.
        ASSERT_TRUE(RunLoopUntil(
            [this] { return form->SetSup->HelpForm() && form->SetSup->HelpForm()->isVisible(); }));
        screen = QGuiApplication::primaryScreen()->geometry();
    }
    void TearDown() override
    {
        // Application must let go of the form before it is deleted: otherwise it would keep a
        // dangling main form, and an idle handler set during the test could outlive it.
        Application->SetMainForm(previousMain);
        Application->OnIdle = nullptr;
        delete form;
    }

    // Captions are matched whole, with their &: "Help" would not find "&Help". Returns null when
    // nothing matches; HelpCommand tests for that in its loop condition, while the tests below use
    // the result directly.
    TMenuItem *TopItem(const QString &caption) const
    {
        for (int i = 0; i < form->MainMenu1->Count(); ++i)
            if (form->MainMenu1->Items(i)->Caption() == caption)
                return form->MainMenu1->Items(i);
        return nullptr;
    }
    TMenuItem *HelpCommand(const QString &caption) const
    {
        TMenuItem *help = TopItem("&Help");
        for (int i = 0; help && i < help->Count(); ++i)
            if (help->Items(i)->Caption() == caption)
                return help->Items(i);
        return nullptr;
    }
    void ExpectOnScreen(const QWidget *window) const
    {
        EXPECT_TRUE(window->isVisible()) << window->objectName().toStdString();
        // frameGeometry() includes the title bar and borders, so a window whose client area fits
        // but whose caption is cut off fails.
        EXPECT_TRUE(Screen::WorkArea().contains(window->frameGeometry()))
            << window->objectName().toStdString() << " at "
            << testing::PrintToString(window->frameGeometry());
    }

    TForm *previousMain = nullptr;
    TDio4Form *form = nullptr;
    QRect screen;
};

// toTheRight is the side of the circle on which the popup must open; it decides which way the gap
// is measured.
struct CircleCase
{
    const char *circle;
    const char *panel;
    bool toTheRight;
};

class Dio4Circles : public Dio4Example, public ::testing::WithParamInterface<CircleCase>
{
};

TEST_P(Dio4Circles, PopupOpensBesideItsCircleWithItsOption)
{
    form->SetSup->HelpForm()->Hide();
    auto *circle = form->findChild<TBoardHighlight *>(GetParam().circle);
    auto *panel = form->findChild<TRadioPanel *>(GetParam().panel);
    ASSERT_TRUE(circle && panel);
    QTest::mouseMove(form->Client(), circle->mapTo(form->Client(), circle->rect().center()));
    ASSERT_TRUE(WaitFor([&] { return circle->Popup() && circle->Popup()->isVisible(); }));
    TPopupForm *popup = circle->Popup();
    EXPECT_EQ(panel->window(), popup);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(popup->findChild<TMemo *>()->Lines().join("").isEmpty());

    const QRect onScreen(circle->mapToGlobal(QPoint(0, 0)), circle->size());
    const QRect frame = popup->frameGeometry();
    EXPECT_FALSE(frame.intersects(onScreen))
        << testing::PrintToString(frame) << " over the circle at "
        << testing::PrintToString(onScreen);
    const int gap =
        GetParam().toTheRight ? frame.left() - onScreen.right() : onScreen.left() - frame.right();
    EXPECT_GT(gap, 0);
    EXPECT_LE(gap, 40);
    // Level with the circle: it opens higher by the caption and menu bar at most.
    EXPECT_LE(frame.top(), onScreen.bottom());
    EXPECT_GE(frame.bottom(), onScreen.top());
    EXPECT_GE(frame.top(), onScreen.top() - 60);
    // Laid out with the window's client origin, it stands exactly level.
    EXPECT_EQ(frame.top(), onScreen.top());
    ExpectOnScreen(popup);
}

INSTANTIATE_TEST_SUITE_P(Cases, Dio4Circles,
                         ::testing::Values(CircleCase{"AddressCircle", "AddressPanel", true},
                                           CircleCase{"LevelCircle", "LevelPanel", true},
                                           CircleCase{"PullupACircle", "PullupAPanel", false},
                                           CircleCase{"PullupBCircle", "PullupBPanel", false}));

TEST_F(Dio4Example, HelpMenuReachesEveryWindowAndEachLiesOnTheScreen)
{
    ExpectOnScreen(form);
    ExpectOnScreen(form->SetSup->HelpForm());
    // The menu bar reads File, Settings, Help; the options in the circles' order.
    QStringList bar;
    for (int i = 0; i < form->MainMenu1->Count(); ++i)
        bar << form->MainMenu1->Items(i)->Caption();
    EXPECT_EQ(bar, (QStringList{"&File", "&Settings", "&Help"}));
    TMenuItem *settings = TopItem("&Settings");
    QStringList options;
    for (int i = 0; i < settings->Count(); ++i)
        options << settings->Items(i)->Caption();
    EXPECT_EQ(options,
              (QStringList{"Base &Address", "&Logic Level", "Pull-ups &0-1", "Pull-ups &2-3"}));

    QTest::mouseClick(form->SetSup->HelpForm()->CloseButton, Qt::LeftButton);
    // Closing only hides the help window: HelpForm() is used again right away, and the Help menu
    // brings it back.
    EXPECT_FALSE(form->SetSup->HelpForm()->isVisible());
    HelpCommand("&How to use this program")->Click();
    ExpectOnScreen(form->SetSup->HelpForm());
    HelpCommand("&Technical Support")->Click();
    ExpectOnScreen(form->SetSup->TechForm());

    // The tour opens the first option pinned; Next walks the Settings menu.
    HelpCommand("Guided &Tour")->Click();
    EXPECT_FALSE(form->SetSup->HelpForm()->isVisible());
    ASSERT_TRUE(form->AddressCircle->Popup() && form->AddressCircle->Popup()->isVisible());
    EXPECT_TRUE(form->AddressCircle->Pinned());
    // Next is looked up by name inside the current popup. Pressing it hides that popup and opens
    // the following Settings item pinned, here Logic Level after Base Address.
    QTest::mouseClick(form->AddressCircle->Popup()->findChild<TButton *>("NextButton"),
                      Qt::LeftButton);
    EXPECT_FALSE(form->AddressCircle->Popup()->isVisible());
    ASSERT_TRUE(form->LevelCircle->Popup() && form->LevelCircle->Popup()->isVisible());
    EXPECT_TRUE(form->LevelCircle->Pinned());
    ExpectOnScreen(form->LevelCircle->Popup());
}

// Each list and its drawing follow each other, whichever the user changes.
TEST_F(Dio4Example, ListsAndDrawingsFollowEachOther)
{
    form->SetSup->HelpForm()->Hide();
    form->PullupBCircle->MenuItemClick(form->PullupBCircle);
    form->LevelCircle->MenuItemClick(form->LevelCircle);
    form->AddressCircle->MenuItemClick(form->AddressCircle);

    // The lists start at the item their description selects.
    for (TComboBox *list : {form->LevelBox, form->PullupABox, form->PullupBBox})
        EXPECT_EQ(list->ItemIndex(), 0) << list->objectName().toStdString();
    EXPECT_EQ(form->AddressSwitch->BaseAddressStr(), "300");
    form->AddressEdit->selectAll();
    QTest::keyClicks(form->AddressEdit, "2a8");
    EXPECT_EQ(form->AddressSwitch->BaseAddressStr(), "2A8");

    QTest::mouseClick(form->LevelJumper, Qt::LeftButton);
    EXPECT_EQ(form->LevelJumper->JumperState(), jsRight);
    EXPECT_EQ(form->LevelBox->ItemIndex(), 1);

    EXPECT_TRUE(form->PullupBJumper->Closed());
    QTest::mouseClick(form->PullupBJumper, Qt::LeftButton);
    EXPECT_EQ(form->PullupBBox->ItemIndex(), 1);
    EXPECT_TRUE(form->PullupAJumper->Closed());

    // The two pull-up panels share their handlers; each moves its own jumper.
    form->PullupABox->setFocus();
    QTest::keyClick(form->PullupABox, Qt::Key_Down);
    EXPECT_EQ(form->PullupABox->ItemIndex(), 1);
    EXPECT_FALSE(form->PullupAJumper->Closed());
    EXPECT_FALSE(form->PullupBJumper->Closed());
    QTest::keyClick(form->PullupBBox, Qt::Key_Up);
    EXPECT_TRUE(form->PullupBJumper->Closed());
    EXPECT_FALSE(form->PullupAJumper->Closed());
}

} // namespace

// Every handler the description names is one the window has: bound again, none
// is left over.
TEST_F(Dio4Example, EveryStoredHandlerIsTheWindows)
{
    const QList<TUnboundHandler> unbound = BindHandlers(form, form->Client());
    for (const TUnboundHandler &missing : unbound)
        ADD_FAILURE() << missing.Component.toStdString() << "." << missing.Event.toStdString()
                      << " = " << missing.Handler.toStdString();
    EXPECT_TRUE(unbound.isEmpty());
}
