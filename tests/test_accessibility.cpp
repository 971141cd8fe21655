// What a screen reader reads from the main window and its popups, through Qt's
// accessibility interfaces, and keyboard reach over the circles.
#include "setupctrls/Accessibility.h"
#include "setupctrls/BaseAddress.h"
#include "platform/Menus.h"
#include "OptionPanelFixture.h"
#include "setupctrls/PopupForm.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QStyleOptionComboBox>

namespace {

QAccessibleInterface *Iface(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr) << object->objectName().toStdString();
    return iface;
}

QString Text(QObject *object, QAccessible::Text t)
{
    QAccessibleInterface *iface = Iface(object);
    return iface ? iface->text(t) : QString();
}

// A focus that the style draws with its keyboard frame.
bool HasVisibleFocus(QWidget *control)
{
    QWidget *f = QApplication::focusWidget();
    if (!f || (f != control && !control->isAncestorOf(f)))
        return false;
    QStyleOption option;
    option.initFrom(control);
    return option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

class Accessibility : public OptionPanelTest
{
protected:
    TMenuItem *SettingsItem(const QString &title) const
    {
        for (int i = 0; i < form->MainMenu1->Count(); ++i) {
            TMenuItem *entry = form->MainMenu1->Items(i);
            if (entry->Caption() != QStringLiteral("&Settings"))
                continue;
            for (int j = 0; j < entry->Count(); ++j)
                if (entry->Items(j)->Caption() == title)
                    return entry->Items(j);
        }
        return nullptr;
    }

    // Waits for the popup holding panel to be open, pinned and active, with the
    // focus inside the panel.
    bool PopupOpenOn(TBoardHighlight *circle, TRadioPanel *panel)
    {
        return WaitFor([&] {
            QWidget *f = QApplication::focusWidget();
            return panel->window() != form.get() && panel->window()->isActiveWindow() &&
                   circle->Pinned() && f && panel->isAncestorOf(f);
        });
    }
};

// Every circle is a push button named by its option and port, reachable from
// the board image in the tree and from the keyboard.
TEST_F(Accessibility, CirclesArePushButtonsNamedByOptionAndPort)
{
    const std::pair<TBoardHighlight *, const char *> circles[] = {
        {form->CommProtA, "Communication Protocol, port A"},
        {form->ComProtB, "Communication Protocol, port B"},
        {form->RTSA, "Auto RTS, port A"},
        {form->RTSB, "Auto RTS, port B"},
        {form->EchoA, "Echo, port A"},
        {form->EchoB, "Echo, port B"},
        {form->Bias1, "Bias, port A"},
        {form->Bias2, "Bias, port B"},
        {form->TermA, "Port Termination, port A"},
        {form->TermB, "Port Termination, port B"},
        {form->IRQA, "IRQ Level, port A"},
        {form->IRQB, "IRQ Level, port B"},
        {form->BaseA, "Base Address, port A"},
        {form->BaseB, "Base Address, port B"}};
    QAccessibleInterface *board = Iface(form->BoardImage1);
    ASSERT_NE(board, nullptr);
    for (const auto &[circle, name] : circles) {
        SCOPED_TRACE(name);
        QAccessibleInterface *iface = Iface(circle);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromLatin1(name));
        EXPECT_TRUE(iface->state().focusable);
        EXPECT_FALSE(iface->state().invisible);
        EXPECT_GE(board->indexOfChild(iface), 0);
        ASSERT_NE(iface->actionInterface(), nullptr);
        EXPECT_TRUE(iface->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
}

// A circle made by another program without a name still says its option.
TEST(AccessibilityStandalone, AnUnnamedCircleSaysItsTitle)
{
    QWidget board;
    auto *circle = new TBoardHighlight(&board);
    circle->SetTitle(QStringLiteral("&Bias"));
    EXPECT_EQ(Text(circle, QAccessible::Name), QStringLiteral("Bias"));
}

// The press action opens the popup as the menu does: shown, pinned, its menu
// item checked and its first list marked as focused from the keyboard.
TEST_F(Accessibility, PressActionOpensThePopupWithAVisibleFocusOnTheFirstList)
{
    ASSERT_FALSE(form->IRQB->Popup());
    Iface(form->IRQB)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(PopupOpenOn(form->IRQB, form->IRQPanel));
    EXPECT_TRUE(SettingsItem(QStringLiteral("&IRQ Level"))->Checked());
    EXPECT_TRUE(HasVisibleFocus(form->IRQBoxA));

    // The open popup is read as a window holding the named lists and jumpers.
    QAccessibleInterface *popup = Iface(form->IRQPanel->window());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->text(QAccessible::Name), QStringLiteral("IRQ Level"));
    EXPECT_EQ(Text(form->IRQBoxA, QAccessible::Name), QStringLiteral("COM-A interrupt"));
    EXPECT_EQ(Text(form->IRQBoxB, QAccessible::Name), QStringLiteral("COM-B interrupt"));
}

TEST_F(Accessibility, MenuChoiceMarksTheFirstListOfThePopup)
{
    TMenuItem *item = SettingsItem(QStringLiteral("&Communication Protocol"));
    ASSERT_NE(item, nullptr);
    item->Action()->trigger();
    ASSERT_TRUE(PopupOpenOn(form->CommProtA, form->ComProtPanel));
    EXPECT_TRUE(HasVisibleFocus(form->COMBox));
    EXPECT_EQ(Text(form->COMBox, QAccessible::Name), QStringLiteral("Communication protocol"));

    // A focus the user left outside the panel stays there, marked.
    QWidget *popup = form->ComProtPanel->window();
    auto *done = popup->findChild<QWidget *>(QStringLiteral("DoneButton"));
    QTest::mouseClick(done, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !popup->isVisible(); }));
    item->Action()->trigger();
    ASSERT_TRUE(WaitFor([&] { return popup->isActiveWindow(); }));
    EXPECT_TRUE(HasVisibleFocus(done));
    EXPECT_FALSE(form->COMBox->hasFocus());
}

// The lists keep their names while they hold a value and are labelled by their
// port labels; the interrupt row says which line and where its cap sits.
TEST_F(Accessibility, IrqPopupReadsListsAndJumpersWithTheirState)
{
    OpenByCircle(form->IRQA, form->IRQPanel);
    TThreeJumper *irq5 = form->IRQJumpers[4];
    QAccessibleInterface *jumper = Iface(irq5);
    ASSERT_NE(jumper, nullptr);
    EXPECT_EQ(jumper->role(), QAccessible::Button);
    EXPECT_EQ(jumper->text(QAccessible::Name), QStringLiteral("J10 IRQ5"));
    EXPECT_EQ(jumper->text(QAccessible::Value), QStringLiteral("open"));
    EXPECT_TRUE(jumper->text(QAccessible::Description).contains(QStringLiteral("COM-A")));

    // Real clicks move the cap on; the words and the lists follow.
    Click(irq5);
    EXPECT_EQ(jumper->text(QAccessible::Value), QStringLiteral("cap on pins 1-2"));
    EXPECT_EQ(Text(form->IRQBoxB, QAccessible::Value), QStringLiteral("IRQ5"));
    Click(irq5);
    EXPECT_EQ(jumper->text(QAccessible::Value), QStringLiteral("cap on pins 2-3"));
    EXPECT_TRUE(
        jumper->text(QAccessible::Description).startsWith(QStringLiteral("cap on pins 2-3; ")));
    EXPECT_EQ(Text(form->IRQJumpers[3], QAccessible::Value), QStringLiteral("open"));

    QAccessibleInterface *listA = Iface(form->IRQBoxA);
    ASSERT_NE(listA, nullptr);
    EXPECT_EQ(listA->role(), QAccessible::ComboBox);
    EXPECT_EQ(listA->text(QAccessible::Value), QStringLiteral("IRQ5"));
    EXPECT_EQ(listA->text(QAccessible::Name), QStringLiteral("COM-A interrupt"));
    EXPECT_EQ(Text(form->IRQBoxB, QAccessible::Value), QStringLiteral("None"));
    EXPECT_EQ(Text(form->IRQBoxB, QAccessible::Name), QStringLiteral("COM-B interrupt"));
    const auto labelled = listA->relations(QAccessible::Label);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled.first().first->object(), form->Label26);
    const auto labelledB = Iface(form->IRQBoxB)->relations(QAccessible::Label);
    ASSERT_EQ(labelledB.size(), 1);
    EXPECT_EQ(labelledB.first().first->object(), form->Label27);

    // The press action is the click.
    jumper->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(irq5->JumperState(), jsOpen);
    EXPECT_EQ(jumper->text(QAccessible::Value), QStringLiteral("open"));
    EXPECT_EQ(form->IRQBoxA->Text(), QStringLiteral("None"));
}

TEST_F(Accessibility, TwoPinJumpersAreCheckBoxesNamedByTheirLabels)
{
    OpenByCircle(form->RTSA, form->RTSPanel);
    const bool wasClosed = form->AutoJumper->Closed();
    QAccessibleInterface *autoJumper = Iface(form->AutoJumper);
    ASSERT_NE(autoJumper, nullptr);
    EXPECT_EQ(autoJumper->role(), QAccessible::CheckBox);
    EXPECT_EQ(autoJumper->text(QAccessible::Name), QStringLiteral("AUTO"));
    EXPECT_EQ(Text(form->RTSJumper, QAccessible::Name), QStringLiteral("RTS"));
    EXPECT_TRUE(autoJumper->state().checkable);
    EXPECT_EQ(autoJumper->state().checked, wasClosed);

    Click(form->AutoJumper);
    ASSERT_NE(form->AutoJumper->Closed(), wasClosed);
    EXPECT_EQ(autoJumper->state().checked, !wasClosed);
    EXPECT_EQ(autoJumper->text(QAccessible::Value),
              wasClosed ? QStringLiteral("open") : QStringLiteral("cap on pins 1-2"));
}

// The switch reads every lever and the address that it shows, after typing.
TEST_F(Accessibility, DipSwitchReadsItsLeversAndAddressAfterTyping)
{
    OpenByCircle(form->BaseA, form->BasePanel);
    QAccessibleInterface *dip = Iface(form->BaseBA);
    ASSERT_NE(dip, nullptr);
    EXPECT_EQ(dip->text(QAccessible::Name), QStringLiteral("Address switch"));
    EXPECT_EQ(dip->text(QAccessible::Description),
              QStringLiteral("Address switch: 1 on, 2 on, 3 on, 4 on, 5 on, 6 on, 7 off = 200"));
    EXPECT_EQ(Text(form->BaseEdit, QAccessible::Name),
              QStringLiteral("Base address (hexadecimal)"));

    QTest::mouseClick(form->BaseEdit, Qt::LeftButton);
    form->BaseEdit->selectAll();
    QTest::keyClicks(form->BaseEdit, QStringLiteral("2a5"));
    QTest::keyClick(form->BaseEdit, Qt::Key_Enter);
    ASSERT_EQ(form->BaseBA->BaseAddressStr(), QStringLiteral("2A8"));
    EXPECT_EQ(dip->text(QAccessible::Value), QStringLiteral("2A8"));
    EXPECT_EQ(dip->text(QAccessible::Description),
              QStringLiteral("Address switch: 1 off, 2 on, 3 off, 4 on, 5 off, 6 on, 7 off = 2A8"));
}

struct SwitchCase
{
    int switches;
    bool leftToRight;
    bool onIsOne;
    const char *address;
    const char *words;
};

class SwitchWords : public ::testing::TestWithParam<SwitchCase>
{
};

TEST_P(SwitchWords, FollowTheLeverOrderAndSense)
{
    const SwitchCase &c = GetParam();
    TBaseAddress dip;
    dip.SetNumSwitches(quint8(c.switches));
    dip.SetLeftToRight(c.leftToRight);
    dip.SetOnIsOne(c.onIsOne);
    dip.SetBaseAddressStr(QString::fromLatin1(c.address));
    EXPECT_EQ(SetupAccessibility::SwitchPositionWords(&dip), QString::fromLatin1(c.words));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchWords,
    ::testing::Values(SwitchCase{3, false, true, "280", "1 on, 2 off, 3 on = 280"},
                      SwitchCase{3, true, true, "280", "1 on, 2 off, 3 on = 280"},
                      SwitchCase{3, true, false, "200", "1 off, 2 on, 3 on = 200"},
                      SwitchCase{3, false, false, "200", "1 on, 2 on, 3 off = 200"},
                      SwitchCase{0, false, false, "0", " = 0"},
                      SwitchCase{12, false, true, "3FF",
                                 "1 on, 2 on, 3 on, 4 on, 5 on, 6 on, "
                                 "7 on, 8 on, 9 on, 10 on = 3FF"}));

// Tab and the arrow keys move a visible ring over the circles in their laid
// out order; Enter opens the focused circle's popup, pinned.
TEST_F(Accessibility, KeyboardReachesAndOpensEveryCircle)
{
    auto ring = [this] {
        return form->BoardImage1->findChild<QWidget *>(QStringLiteral("CircleFocusRing"));
    };
    form->CommProtA->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(form->CommProtA->hasFocus());
    EXPECT_TRUE(!ring() || !ring()->isVisible()) << "no mark without the keyboard";

    QTest::keyClick(form->CommProtA, Qt::Key_Tab);
    ASSERT_TRUE(form->ComProtB->hasFocus());
    ASSERT_TRUE(ring() && ring()->isVisible());
    EXPECT_TRUE(ring()->geometry().contains(form->ComProtB->geometry()));

    QTest::keyClick(form->ComProtB, Qt::Key_Right);
    ASSERT_TRUE(form->RTSA->hasFocus());
    EXPECT_TRUE(ring()->geometry().contains(form->RTSA->geometry()));
    QTest::keyClick(form->RTSA, Qt::Key_Left);
    EXPECT_TRUE(form->ComProtB->hasFocus());
    QTest::keyClick(form->ComProtB, Qt::Key_Up);
    EXPECT_TRUE(form->CommProtA->hasFocus());
    // Round the end: the last circle is before the first.
    QTest::keyClick(form->CommProtA, Qt::Key_Left);
    EXPECT_TRUE(form->BaseA->hasFocus());

    // Every circle is reached by Tab alone, each once, in the laid-out order.
    QList<QWidget *> reached;
    for (int i = 0; i < 14; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    const QList<QWidget *> order = {form->CommProtA, form->ComProtB, form->RTSA,  form->RTSB,
                                    form->EchoA,     form->EchoB,    form->Bias1, form->Bias2,
                                    form->TermA,     form->TermB,    form->IRQA,  form->IRQB,
                                    form->BaseB,     form->BaseA};
    EXPECT_EQ(reached, order);

    QTest::keyClick(form->BaseA, Qt::Key_Tab);
    QTest::keyClick(form->CommProtA, Qt::Key_Tab);
    QTest::keyClick(form->ComProtB, Qt::Key_Tab);
    ASSERT_TRUE(form->RTSA->hasFocus());
    QTest::keyClick(form->RTSA, Qt::Key_Return);
    ASSERT_TRUE(PopupOpenOn(form->RTSA, form->RTSPanel));
    EXPECT_TRUE(HasVisibleFocus(form->AutoBox));

    // Done brings the focus, and the mark, back to the circle.
    auto *popup = static_cast<TPopupForm *>(form->RTSPanel->window());
    QTest::mouseClick(popup->Client()->findChild<QWidget *>(QStringLiteral("DoneButton")),
                      Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !popup->isVisible(); }));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_TRUE(WaitFor([&] { return form->RTSA->hasFocus(); }));
    EXPECT_TRUE(ring()->isVisible());

    // Space opens as Enter does; the focus is where the user left it.
    QTest::keyClick(form->RTSA, Qt::Key_Space);
    ASSERT_TRUE(WaitFor([&] { return popup->isActiveWindow() && form->RTSA->Pinned(); }));
    EXPECT_TRUE(
        HasVisibleFocus(popup->Client()->findChild<QWidget *>(QStringLiteral("DoneButton"))));
}

// The mouse never takes the focus or shows the mark: its behaviour is as before.
TEST_F(Accessibility, TheMouseLeavesFocusAndMarkAlone)
{
    ASSERT_TRUE(WaitFor([&] { return form->BoardImage1->DesignLeft() != 0; }));
    QTest::mouseMove(form->RTSA, form->RTSA->rect().center());
    ASSERT_TRUE(WaitFor([&] { return form->RTSA->Popup() && form->RTSA->Popup()->isVisible(); }));
    QTest::mouseClick(form->RTSA, Qt::LeftButton, {}, form->RTSA->rect().center());
    ASSERT_TRUE(WaitFor([&] { return form->RTSA->Pinned(); }));
    EXPECT_FALSE(form->RTSA->hasFocus());
    const QWidget *ring =
        form->BoardImage1->findChild<QWidget *>(QStringLiteral("CircleFocusRing"));
    EXPECT_TRUE(!ring || !ring->isVisible());
}

} // namespace
