#pragma once
// A shown main window whose option panels are opened and used through real
// input: focus entering a panel, mouse clicks on drawn jumpers, choices in a
// list's drop-down view, typing into text fields.

#include "TestUtil.h"
#include "app/form/template.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class OptionPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<TMainForm>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Away from every circle, so that no popup opens unasked.
        QTest::mouseMove(form->Client(), QPoint(1, 1));
    }

    void TearDown() override
    {
        if (form)
            QTest::mouseMove(form->Client(), QPoint(1, 1));
        form.reset();
    }

    // Shows the panel as its popup would and moves the focus into it, which is
    // the panel's entry.
    void Open(TRadioPanel *panel)
    {
        panel->show();
        panel->raise();
        Focus(panel);
    }

    // The user's way in: the mouse comes over a circle, whose popup takes the
    // panel in and focuses it.
    void OpenByCircle(QWidget *circle, TRadioPanel *panel)
    {
        ASSERT_TRUE(WaitFor([&] { return form->BoardImage1->DesignLeft() != 0; }));
        QTest::mouseMove(circle, circle->rect().center());
        ASSERT_TRUE(WaitFor([&] {
            return panel->window() != form.get() && panel->isVisible() &&
                   panel->isAncestorOf(QApplication::focusWidget());
        })) << "the popup did not take the panel in and focus it";
    }

    // Moves the focus out of every panel (to the window itself) and back in.
    void ReEnter(TRadioPanel *panel)
    {
        form->Client()->setFocusPolicy(Qt::StrongFocus);
        form->Client()->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_FALSE(panel->isAncestorOf(QApplication::focusWidget()));
        Focus(panel);
    }

    // Chooses an item by clicking it in the list's drop-down view.
    static void Choose(TComboBox *combo, int index)
    {
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        const QModelIndex modelIndex = view->model()->index(index, 0);
        view->scrollTo(modelIndex);
        const QRect item = view->visualRect(modelIndex);
        ASSERT_TRUE(item.isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        QApplication::processEvents();
        ASSERT_FALSE(view->isVisible());
    }

    // Types text at the end of the list's text field.
    static void Type(TComboBox *combo, const QString &text)
    {
        combo->lineEdit()->setFocus();
        combo->lineEdit()->end(false);
        QTest::keyClicks(combo->lineEdit(), text);
    }

    static void Click(QWidget *control)
    {
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }

    std::unique_ptr<TMainForm> form;

private:
    static void Focus(TRadioPanel *panel)
    {
        QWidget *target = panel->nextInFocusChain();
        while (target != panel &&
               !(panel->isAncestorOf(target) && target->focusPolicy() & Qt::TabFocus))
            target = target->nextInFocusChain();
        ASSERT_NE(target, panel) << "no focusable control on the panel";
        target->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(panel->isAncestorOf(QApplication::focusWidget()));
    }
};
