// What a screen reader reads from the main window and its popups, through Qt's
// accessibility interfaces, and keyboard reach over the circles.
#include "OptionPanelFixture.h"
#include "platform/Menus.h"
#include "setupctrls/Accessibility.h"
#include "setupctrls/Accessibility_p.h"
#include "setupctrls/BaseAddress.h"
#include "setupctrls/DrawnControls_p.h"
#include "setupctrls/PopupForm.h"
#include "setupctrls/RadioPanel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QStyleOptionComboBox>

#ifdef SETUP_ATSPI_EVENTS
#include <QDBusArgument>
#include <QDBusVariant>
#endif

namespace {

#ifdef SETUP_ATSPI_EVENTS
// An AT-SPI property change of iface's, as Orca reads one: sent from iface's
// path, naming the property, with the sending application last; its arguments.
QVariantList PropertyChange(const QDBusMessage &signal, QAccessibleInterface *iface,
                            const char *property)
{
    EXPECT_EQ(signal.type(), QDBusMessage::SignalMessage);
    EXPECT_EQ(signal.path(),
              QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(iface)));
    EXPECT_EQ(signal.interface(), QStringLiteral("org.a11y.atspi.Event.Object"));
    EXPECT_EQ(signal.member(), QStringLiteral("PropertyChange"));
    const QVariantList args = signal.arguments();
    if (args.size() == 5) {
        EXPECT_EQ(args[0].toString(), QLatin1String(property));
        EXPECT_EQ(args[1].toInt(), 0);
        EXPECT_EQ(args[2].toInt(), 0);
        EXPECT_EQ(args[4].userType(), qMetaTypeId<QDBusArgument>());
    }
    return args;
}
#endif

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

// The control a screen reader is told holds the focus, read from the window's
// interface down.
QObject *FocusedObject(QWidget *window)
{
    QAccessibleInterface *focused = Iface(window) ? Iface(window)->focusChild() : nullptr;
    return focused ? focused->object() : nullptr;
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

// The popup's explanation is its window's description, spoken as it opens,
// without its blank lines.
TEST_F(Accessibility, PopupDescribesItselfByItsExplanation)
{
    OpenByCircle(form->IRQA, form->IRQPanel);
    EXPECT_EQ(Text(form->IRQPanel->window(), QAccessible::Description),
              form->IRQPanel->Lines().join(u'\n'));
    OpenByCircle(form->RTSA, form->RTSPanel);
    const QString rts = Text(form->RTSPanel->window(), QAccessible::Description);
    EXPECT_TRUE(rts.startsWith(QStringLiteral("Auto ON--RTS is hardware controlled.\n"
                                              "Auto OFF--RTS is not hardware controlled.\n"
                                              "Set this jumper")))
        << rts.toStdString();
}

// Tab goes from the lists to every drawn header, left to right, then to the
// buttons; each says its name and state, and says it holds the focus.
TEST_F(Accessibility, TabReachesEveryHeaderAfterTheListsAndBeforeTheButtons)
{
    Iface(form->IRQA)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(PopupOpenOn(form->IRQA, form->IRQPanel));
    QApplication::processEvents();
    QWidget *popup = form->IRQPanel->window();
    ASSERT_EQ(FocusedObject(popup), form->IRQBoxA);

    QList<QWidget *> expected = {form->IRQBoxB};
    for (int t : {11, 10, 9, 8, 7, 1, 2, 3, 4, 5, 6})
        expected << form->IRQJumpers[t];
    for (const char *name : {"PreviousButton", "NextButton", "DoneButton"})
        expected << popup->findChild<QWidget *>(QLatin1String(name));
    QList<QObject *> reached;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QObject *focused = FocusedObject(popup);
        reached << focused;
        if (focused && focused->inherits("TThreeJumper")) {
            QAccessibleInterface *iface = Iface(focused);
            EXPECT_TRUE(iface->state().focused);
            EXPECT_TRUE(iface->text(QAccessible::Name).startsWith(u'J'));
            EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("open"));
        }
    }
    EXPECT_EQ(reached, QList<QObject *>(expected.begin(), expected.end()));
    EXPECT_EQ(Text(form->IRQJumpers[11], QAccessible::Name), QStringLiteral("J9 IRQ15"))
        << "the leftmost header";

    // Back from Previous to the last header.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(FocusedObject(popup), form->IRQJumpers[6]);
}

// Space on a focused header is its click: the cap moves, the lists and the
// conflict notes follow, and the new state is what the screen reader reads.
TEST_F(Accessibility, SpaceOnAFocusedHeaderMovesItsCapAsAClickDoes)
{
    Iface(form->IRQA)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(PopupOpenOn(form->IRQA, form->IRQPanel));
    QApplication::processEvents();
    TThreeJumper *irq5 = form->IRQJumpers[4];
    while (QApplication::focusWidget() != irq5) {
        QWidget *before = QApplication::focusWidget();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), before);
        ASSERT_TRUE(form->IRQPanel->isAncestorOf(QApplication::focusWidget()));
    }
    QTest::keyClick(irq5, Qt::Key_Space);
    EXPECT_EQ(irq5->JumperState(), jsLeft);
    EXPECT_EQ(form->IRQBoxB->Text(), QStringLiteral("IRQ5"));
    EXPECT_EQ(Text(irq5, QAccessible::Value), QStringLiteral("cap on pins 1-2"));
    QTest::keyClick(irq5, Qt::Key_Space);
    EXPECT_EQ(irq5->JumperState(), jsRight);
    EXPECT_EQ(form->IRQBoxA->Text(), QStringLiteral("IRQ5"));
    EXPECT_EQ(form->IRQBoxB->Text(), QStringLiteral("None"));
    EXPECT_TRUE(irq5->hasFocus());

    // The same on a two-pin header: the list follows it.
    OpenByCircle(form->RTSA, form->RTSPanel);
    const bool wasClosed = form->AutoJumper->Closed();
    const QString listBefore = form->AutoBox->Text();
    form->AutoJumper->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->AutoJumper, Qt::Key_Space);
    EXPECT_NE(form->AutoJumper->Closed(), wasClosed);
    EXPECT_NE(form->AutoBox->Text(), listBefore);
    EXPECT_EQ(Iface(form->AutoJumper)->state().checked, !wasClosed);
}

// Space on a three-pin header, which has no checked state to announce: its
// description, led by the new cap position and ending in the note that the
// move raised, is what a screen reader hears; on the accessibility bus the
// words travel with the event.
TEST_F(Accessibility, SpaceOnAThreePinHeaderTellsItsNewStateAndNote)
{
    Iface(form->IRQA)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(PopupOpenOn(form->IRQA, form->IRQPanel));
    TThreeJumper *irq5 = form->IRQJumpers[4];
    irq5->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(irq5->hasFocus());
    auto *slot = form->IRQPanel->window()->findChild<QStatusBar *>()->findChild<QLabel *>();
    ASSERT_NE(slot, nullptr);

    QTest::keyClick(irq5, Qt::Key_Space);
    QApplication::processEvents(); // the paint that shows the cap moved
    const QString description = Text(irq5, QAccessible::Description);
    EXPECT_TRUE(description.startsWith(QStringLiteral("cap on pins 1-2; ")))
        << description.toStdString();
    ASSERT_FALSE(slot->text().isEmpty());
    EXPECT_TRUE(description.endsWith(QStringLiteral("; ") + slot->text()));

#ifdef SETUP_ATSPI_EVENTS
    QAccessibleInterface *iface = Iface(irq5);
    const QVariantList args =
        PropertyChange(SetupAccessibility::DescriptionChangeSignal(iface, QStringLiteral(":1.7")),
                       iface, "accessible-description");
    ASSERT_EQ(args.size(), 5);
    EXPECT_EQ(args[3].value<QDBusVariant>().variant().toString(), description);
#endif
}

// A panel taken into its popup after a screen reader met it in the main
// window: the new parent is told on the accessibility bus, where Qt's bridge
// leaves it untold.
TEST_F(Accessibility, APanelTakenIntoItsPopupTellsItsNewParent)
{
    Iface(form->RTSA)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(PopupOpenOn(form->RTSA, form->RTSPanel));
    QAccessibleInterface *iface = Iface(form->RTSPanel);
    ASSERT_NE(iface->parent(), nullptr);
    EXPECT_EQ(iface->parent()->object(), form->RTSA->Popup()->Client());
#ifdef SETUP_ATSPI_EVENTS
    const QVariantList args =
        PropertyChange(SetupAccessibility::ParentChangeSignal(iface, QStringLiteral(":1.7")), iface,
                       "accessible-parent");
    ASSERT_EQ(args.size(), 5);
    // The parent as AT-SPI names an object: its bus name and path.
    const QVariant parent = args[3].value<QDBusVariant>().variant();
    ASSERT_EQ(parent.userType(), qMetaTypeId<QDBusArgument>());
    EXPECT_EQ(parent.value<QDBusArgument>().currentSignature(), QStringLiteral("(so)"));
#endif
}

// On a radio panel Space groups the header with its siblings as a click does,
// and the panel reports the change; other keys go on to the window.
TEST(AccessibilityStandalone, SpaceOnAHeaderOfARadioPanelGroupsItLikeAClick)
{
    QWidget window;
    auto *panel = new TRadioPanel(&window);
    panel->SetRadioEnabled(true);
    panel->show();
    QList<TTwoJumper *> jumpers;
    for (int i = 0; i < 3; ++i) {
        auto *jumper = new TTwoJumper(panel);
        jumper->move(10, 10 + 20 * i);
        jumper->SetClosed(i == 0);
        jumpers << jumper;
    }
    int changes = 0, clicks = 0;
    panel->OnRadioChange = [&](TObject *) { ++changes; };
    jumpers[2]->OnClick = [&](TObject *) { ++clicks; };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    jumpers[2]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(jumpers[2], Qt::Key_Space);
    EXPECT_FALSE(jumpers[0]->Closed());
    EXPECT_FALSE(jumpers[1]->Closed());
    EXPECT_TRUE(jumpers[2]->Closed());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(jumpers[2], Qt::Key_Return);
    QTest::keyClick(jumpers[2], Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(jumpers[2]->Closed());
}

// The mouse never focuses a header, and its pixels stay the picture; the
// keyboard's focus draws a mark over it, which goes with the focus.
TEST_F(Accessibility, OnlyTheKeyboardsFocusMarksAHeader)
{
    OpenByCircle(form->RTSA, form->RTSPanel);
    TTwoJumper *jumper = form->RTSJumper;
    QTest::mouseClick(jumper, Qt::LeftButton, {}, jumper->rect().center());
    EXPECT_FALSE(jumper->hasFocus());
    EXPECT_EQ(Grab(jumper), OrientedBitmap(*jumper));

    jumper->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(jumper->hasFocus());
    EXPECT_EQ(Grab(jumper), OrientedBitmap(*jumper)) << "a focus from code is not marked";
    // From the list: ECHO, then RTS, top to bottom.
    form->AutoBox->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form->AutoBox, Qt::Key_Tab);
    QTest::keyClick(form->EchoJumper, Qt::Key_Tab);
    ASSERT_TRUE(jumper->hasFocus());
    const QImage marked = Grab(jumper);
    EXPECT_NE(marked, OrientedBitmap(*jumper));
    const Rgb highlight = ToRgb(FromQColor(jumper->palette().color(QPalette::Highlight)));
    EXPECT_EQ(PixelAt(marked, 0, 0), highlight);
    EXPECT_EQ(PixelAt(marked, jumper->width() - 1, jumper->height() / 2), highlight);
    // The pins and cap inside the frame are as drawn.
    const QRect inside = jumper->rect().adjusted(2, 2, -2, -2);
    EXPECT_EQ(marked.copy(inside), OrientedBitmap(*jumper).copy(inside));

    form->AutoBox->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Grab(jumper), OrientedBitmap(*jumper));
}

// The address switch is reached by Tab after the edit and reads its levers.
TEST_F(Accessibility, TabReachesTheAddressSwitchAfterTheEdit)
{
    Iface(form->BaseA)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(PopupOpenOn(form->BaseA, form->BasePanel));
    QWidget *popup = form->BasePanel->window();
    ASSERT_EQ(FocusedObject(popup), form->BaseEdit);
    QTest::keyClick(form->BaseEdit, Qt::Key_Tab);
    ASSERT_EQ(FocusedObject(popup), form->BaseBA);
    QAccessibleInterface *dip = Iface(form->BaseBA);
    EXPECT_TRUE(dip->state().focused);
    EXPECT_TRUE(dip->text(QAccessible::Description).startsWith(QStringLiteral("Address switch: ")));
    QTest::keyClick(form->BaseBA, Qt::Key_Tab);
    EXPECT_EQ(FocusedObject(popup), popup->findChild<QWidget *>(QStringLiteral("PreviousButton")));
}

// A conflict note is the description of the control that raised it, which a
// screen reader speaks as it changes (Qt's offscreen platform hands no change
// events on, so the words are what is checked); the next note replaces it.
TEST_F(Accessibility, ConflictNotesAreSpokenOnTheControlThatRaisedThem)
{
    OpenByCircle(form->IRQA, form->IRQPanel);
    Click(form->IRQA); // pinned, so that the mouse may go to the lists
    auto *status = form->IRQPanel->window()->findChild<QStatusBar *>(QStringLiteral("PopupStatus"));
    ASSERT_NE(status, nullptr);
    auto *slot = status->findChild<QLabel *>();
    ASSERT_NE(slot, nullptr);
    Choose(form->IRQBoxA, 3); // IRQ4, a COM port's line on any PC
    ASSERT_FALSE(slot->text().isEmpty());
    EXPECT_EQ(Text(form->IRQBoxA, QAccessible::Description), slot->text());
    // The status bar's note is a notification, which Orca speaks as it shows.
    EXPECT_EQ(Iface(slot)->role(), QAccessible::Notification);
    EXPECT_EQ(Text(slot, QAccessible::Name), slot->text());

    // A header's note follows its own words, and the list's note goes.
    Click(form->IRQJumpers[4]); // IRQ5 to port B
    ASSERT_FALSE(slot->text().isEmpty());
    EXPECT_TRUE(Text(form->IRQJumpers[4], QAccessible::Description)
                    .endsWith(QStringLiteral("; ") + slot->text()));
    EXPECT_EQ(Text(form->IRQBoxA, QAccessible::Description), QString());
    EXPECT_EQ(Text(form->IRQBoxB, QAccessible::Description), QString());

    OpenByCircle(form->BaseA, form->BasePanel);
    QTest::mouseClick(form->BaseEdit, Qt::LeftButton);
    form->BaseEdit->selectAll();
    QTest::keyClicks(form->BaseEdit, QStringLiteral("200"));
    auto *baseSlot = form->BasePanel->window()->findChild<QStatusBar *>()->findChild<QLabel *>();
    ASSERT_FALSE(baseSlot->text().isEmpty());
    EXPECT_EQ(Text(form->BaseEdit, QAccessible::Description), baseSlot->text());
}

// A list whose typed text stays is read as editable; the interrupt lists,
// whose typing gives way to an item at once, are read as lists to choose
// from, and still behave as before.
TEST_F(Accessibility, ListsSayWhetherTypedTextStays)
{
    OpenByCircle(form->CommProtA, form->ComProtPanel);
    QAccessibleInterface *protocol = Iface(form->COMBox);
    EXPECT_EQ(protocol->role(), QAccessible::ComboBox);
    EXPECT_TRUE(protocol->state().editable);
    Type(form->COMBox, QStringLiteral("x"));
    EXPECT_TRUE(form->COMBox->Text().endsWith(u'x'));

    OpenByCircle(form->IRQA, form->IRQPanel);
    for (TComboBox *list : {form->IRQBoxA, form->IRQBoxB}) {
        QAccessibleInterface *iface = Iface(list);
        EXPECT_EQ(iface->role(), QAccessible::ComboBox);
        EXPECT_FALSE(iface->state().editable);
        EXPECT_TRUE(iface->state().expandable);
    }
    Type(form->IRQBoxA, QStringLiteral("7"));
    EXPECT_EQ(form->IRQBoxA->Text(), QStringLiteral("None"));
    EXPECT_EQ(form->IRQBoxA->ItemIndex(), 0);
    EXPECT_TRUE(form->IRQBoxA->isEditable()) << "the field itself is as it was";
}

// Orca calls a combo box editable when it has an editable child, and follows a
// focused child's caret: an interrupt list shows no field, and holds the
// focus, the value and the label itself. The protocol list keeps its field.
TEST_F(Accessibility, ListsKeepingNoTypingShowNoFieldAndHoldTheFocus)
{
    const auto editableChildren = [](QAccessibleInterface *list) {
        int n = 0;
        for (int i = 0; i < list->childCount(); ++i)
            n += list->child(i) && list->child(i)->state().editable;
        return n;
    };
    OpenByCircle(form->CommProtA, form->ComProtPanel);
    EXPECT_EQ(editableChildren(Iface(form->COMBox)), 1);

    OpenByCircle(form->IRQA, form->IRQPanel);
    form->IRQBoxB->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(form->IRQBoxB->hasFocus());
    for (TComboBox *list : {form->IRQBoxA, form->IRQBoxB}) {
        QAccessibleInterface *iface = Iface(list);
        EXPECT_EQ(iface->childCount(), 0);
        EXPECT_EQ(iface->indexOfChild(Iface(list->lineEdit())), -1);
        QAccessibleInterface *field = Iface(list->lineEdit());
        EXPECT_TRUE(field->state().invisible);
        EXPECT_FALSE(field->state().focused || field->state().editable);
        // Qt's bridge reads the text of a field whose text changes.
        ASSERT_NE(field->textInterface(), nullptr);
        EXPECT_EQ(field->textInterface()->text(0, -1), list->Text());
    }
    QAccessibleInterface *listB = Iface(form->IRQBoxB);
    EXPECT_TRUE(listB->state().focused);
    EXPECT_EQ(listB->focusChild(), listB);
    EXPECT_EQ(FocusedObject(form->IRQPanel->window()), form->IRQBoxB);
    EXPECT_EQ(listB->text(QAccessible::Value), QStringLiteral("None"));
    // Orca reads a childless combo box's value from its text.
    ASSERT_NE(listB->textInterface(), nullptr);
    EXPECT_EQ(listB->textInterface()->text(0, -1), QStringLiteral("None"));
    EXPECT_EQ(listB->relations(QAccessible::Label).size(), 1);
}

// The choice may come after assistive technology has read the field.
TEST(AccessibilityStandalone, AFieldIsReadAnewWhenTheListStopsKeepingTyping)
{
    SetupAccessibility::Install();
    TComboBox list;
    list.SetItems({QStringLiteral("None"), QStringLiteral("IRQ3")});
    EXPECT_TRUE(Iface(list.lineEdit())->state().editable);
    list.SetTypingKept(false);
    EXPECT_TRUE(Iface(list.lineEdit())->state().invisible);
    EXPECT_FALSE(Iface(list.lineEdit())->state().editable);
    list.SetTypingKept(true);
    EXPECT_TRUE(Iface(list.lineEdit())->state().editable);
}

// Qt's AT-SPI bridge holds each key press until the screen reader answers and
// then posts it to the window again. This stands in for it.
class HoldingBridge : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !event->spontaneous())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        QObject *window = widget && widget->window()->windowHandle()
                              ? static_cast<QObject *>(widget->window()->windowHandle())
                              : watched;
        FHeld.push_back(
            {window, new QKeyEvent(key->type(), key->key(), key->modifiers(), key->text())});
        return true;
    }

    // The screen reader's answer: every held press goes on.
    void Answer()
    {
        for (auto &[target, event] : FHeld)
            QCoreApplication::postEvent(target, event);
        FHeld.clear();
        QApplication::processEvents();
    }

private:
    std::vector<std::pair<QObject *, QKeyEvent *>> FHeld;
};

// With Orca, Alt+S opened the Settings menu and the held Alt press, arriving
// late in the open menu, closed it again. An Alt pressed while the menu is open
// still closes it.
TEST_F(Accessibility, AHeldAltPressLeavesTheMenuItOpenedOpen)
{
    form->CommProtA->setFocus(Qt::TabFocusReason);
    HoldingBridge bridge;
    qApp->installEventFilter(&bridge);
    // As the window system delivers them: the releases go to the open menu.
    QTest::keyPress(form.get(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyPress(form.get(), Qt::Key_S, Qt::AltModifier);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "Alt+S opens the Settings menu on the shortcut";
    QTest::keyRelease(menu, Qt::Key_S, Qt::AltModifier);
    QTest::keyRelease(menu, Qt::Key_Alt);
    ASSERT_TRUE(menu->isVisible());
    bridge.Answer();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), menu);

    QTest::keyClick(menu, Qt::Key_Alt);
    bridge.Answer();
    EXPECT_FALSE(menu->isVisible());
    qApp->removeEventFilter(&bridge);
}

} // namespace
