// The components' own catalogue reaches a program built on the library
// without a line of code in it: the calibration example, started on a German
// desktop, shows the popup's buttons and Qt's in German. Its own main, since
// the language must be the desktop's before the application object exists.
#include "CalibrationDemo.h"
#include "TestUtil.h"

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(LibraryLanguage, TheCalibrationExampleSpeaksTheDesktopsLanguage)
{
    TCalibrationDemo demo;
    demo.Show();
    ASSERT_TRUE(RunLoopUntil(
        [&] { return demo.CalibCircle->Popup() && demo.CalibCircle->Popup()->isVisible(); }));
    const auto *previous =
        demo.CalibCircle->Popup()->findChild<QPushButton *>(QStringLiteral("PreviousButton"));
    const auto *done =
        demo.CalibCircle->Popup()->findChild<QPushButton *>(QStringLiteral("DoneButton"));
    ASSERT_TRUE(previous && done);
    EXPECT_EQ(previous->text(), u"Zurück");
    EXPECT_EQ(done->text(), u"Fertig");
    // Qt's own words, which the library loads with its own.
    QMessageBox box(QMessageBox::Question, QStringLiteral("x"), QStringLiteral("x"),
                    QMessageBox::Retry | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), u"Abbrechen");
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A German desktop, whatever this one says.
    qputenv("LANGUAGE", "de");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
