// The program's main window: how it opens, its menu, and how it ends.
#include "TestUtil.h"
#include "app/form/template.h"
#include "platform/Application.h"
#include "platform/Menus.h"

#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// Exercises the main form as a real shown window inside a running application object. The layout
// tests show the form, wait until it is exposed, force a repaint where the drawing is concerned
// and then compare geometry, which means nothing before the window is up. The others check the
// menu's structure and run the application's own loop to see the Exit command end it.
TEST(MainWindow, OpensMaximisedWithItsCaptionAndTheDrawingCentred)
{
    TMainForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.Caption(), QStringLiteral("Setup"));
    EXPECT_EQ(ToRgb(form.Color()), ToRgb(clWhite));
    form.BoardImage1->repaint();
    const QSize outer = form.frameGeometry().size();
    EXPECT_EQ(form.BoardImage1->size(), QSize(600, 437));
    // Centring is measured against the outer frame, borders included, not the client area. The
    // design position checked next stays at 166, 120 wherever the drawing is moved.
    EXPECT_EQ(form.BoardImage1->pos(),
              QPoint((outer.width() - 600) / 2, (outer.height() - 437) / 2));
    EXPECT_EQ(form.BoardImage1->DesignLeft(), 166);
    EXPECT_EQ(form.BoardImage1->DesignTop(), 120);
    // The drawing itself is there, at its own size.
    EXPECT_EQ(form.BoardImage1->Picture().Width(), 600);
    EXPECT_EQ(form.BoardImage1->Picture().Height(), 437);
}

// Where nothing maximises the window (a bare X server has no window manager),
// the window still takes the screen's work area when it is first shown.
TEST(MainWindow, TakesTheWorkAreaEvenWhereNothingMaximisesIt)
{
    TMainForm form;
    form.setWindowState(Qt::WindowNoState);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The frame, not the client area, must fill the work area.
    EXPECT_EQ(form.frameGeometry(), QGuiApplication::primaryScreen()->availableGeometry());
}

TEST(MainWindow, RestoredToFiveHundredPixelsTheDrawingMovesLeftOfTheEdge)
{
    TMainForm form;
    form.setWindowState(Qt::WindowNoState);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // resize sets the size without the frame, so the frame's width is taken off first to make the
    // outer width 500. The drawing then belongs at (500 - 600) / 2 = -50.
    form.resize(500 - (form.frameGeometry().width() - form.width()), 600);
    QTest::qWait(20);
    form.BoardImage1->repaint();
    EXPECT_EQ(form.frameGeometry().width(), 500);
    EXPECT_EQ(form.BoardImage1->x(), -50);
}

TEST(MainWindow, MenuHasFileAndHelpWithTheirCommands)
{
    TMainForm form;
    TMainMenu *menu = form.MainMenu1;
    ASSERT_EQ(form.BoardImage1->Menu(), menu);
    // Only the first and last places are fixed; further menus may stand between them.
    ASSERT_GE(menu->Count(), 2);
    EXPECT_EQ(menu->Items(0)->Caption(), QStringLiteral("&File"));
    EXPECT_EQ(menu->Items(menu->Count() - 1)->Caption(), QStringLiteral("&Help"));
    TMenuItem *file = form.File1;
    EXPECT_EQ(file->Items(file->Count() - 1), form.Exit2);
    EXPECT_EQ(form.Exit2->Caption(), QStringLiteral("&Exit"));
    EXPECT_EQ(form.Help1->Items(0)->Caption(), QStringLiteral("H&ow to use this program"));
    EXPECT_EQ(form.Help1->Items(1)->Caption(), QStringLiteral("&Technical Support"));
    // The lookup by name ignores case: "exit2" finds Exit2.
    EXPECT_EQ(FindComponent(&form, QStringLiteral("exit2")), form.Exit2);
}

TEST(MainWindow, ExitEndsTheProgramWithStatusZeroWhileAnotherWindowIsOpen)
{
    TMainForm form;
    Application->SetMainForm(&form);
    TForm other;
    bool otherWasShown = false;
    // A zero timer fires only once Run has started the event loop, so the second window opens and
    // Exit is clicked while the program is really running.
    QTimer::singleShot(0, [&] {
        other.SetCaption(QStringLiteral("Other"));
        other.Show();
        otherWasShown = other.isVisible();
        QTimer::singleShot(50, [&] { form.Exit2->Click(); });
    });
    // If Exit fails to end the loop, this stops it after ten seconds with status 99, so the test
    // fails instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    const int status = Application->Run();
    watchdog.stop();
    // The application object outlives this test, so it must let go of the local form, and the
    // settings below are reset for whichever test runs next.
    Application->SetMainForm(nullptr);
    Application->setQuitOnLastWindowClosed(true);
    Application->OnIdle = nullptr;
    EXPECT_TRUE(otherWasShown);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(form.isVisible());
}
