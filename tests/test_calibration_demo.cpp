// The calibration example driven as a person drives it: the popup open at
// start, Start, the readings arriving, the card falling silent, the failure box
// answered Retry and then Cancel, and Start and Stop again.
#include "CalibrationDemo.h"
#include "TestUtil.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Answer
{
    QString caption;
    bool calibratingWhileOpen;
    QString buttonWhileOpen;
};

class CalibrationDemo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = Application->MessageBoxHook;
        Application->MessageBoxHook = [this](const QString &, const QString &caption, unsigned) {
            boxes.push_back({caption, demo.SetSup->Calibrating(), demo.RunButton->text()});
            return answers.isEmpty() ? IDCANCEL : answers.takeFirst();
        };
        demo.Show();
        ASSERT_TRUE(RunLoopUntil([this] {
            return demo.CalibCircle->Popup() && demo.CalibCircle->Popup()->isVisible();
        }));
    }
    void TearDown() override
    {
        demo.SetSup->SetCalibrating(false);
        Application->MessageBoxHook = saved;
    }

    // Every item reads "Channel N", a TAB and tail.
    bool LinesRead(const QString &tailPattern) const
    {
        const QRegularExpression tail(QRegularExpression::anchoredPattern(tailPattern));
        if (demo.ChannelList->count() != 8)
            return false;
        for (int i = 0; i < 8; ++i) {
            const QString item = demo.ChannelList->itemText(i);
            const QString head = QStringLiteral("Channel %1\t").arg(i);
            if (!item.startsWith(head) || !tail.match(item.mid(head.size())).hasMatch())
                return false;
        }
        return true;
    }

    QStringList Items() const { return demo.ChannelList->Items(); }

    decltype(TApplication::MessageBoxHook) saved;
    TCalibrationDemo demo;
    QList<Answer> boxes;
    QList<int> answers;
};

TEST_F(CalibrationDemo, OpensPinnedWithTheRunButtonAtStart)
{
    TPopupForm *popup = demo.CalibCircle->Popup();
    EXPECT_TRUE(demo.CalibCircle->Pinned());
    EXPECT_EQ(demo.CalibCircle->HighlightType(), htCalibration);
    EXPECT_EQ(popup->Tag(), int(htCalibration));
    EXPECT_EQ(demo.CalibPanel->window(), popup);
    // It opens beside its circle, level with it, not over the board.
    const QRect circle(demo.CalibCircle->mapToGlobal(QPoint(0, 0)), demo.CalibCircle->size());
    const QRect frame = popup->frameGeometry();
    EXPECT_GT(frame.left(), circle.right());
    EXPECT_LE(frame.left(), circle.right() + 40);
    EXPECT_LE(frame.top(), circle.bottom());
    EXPECT_GE(frame.top(), circle.top() - 60);
    EXPECT_EQ(demo.RunButton->text(), "Start");
    EXPECT_TRUE(demo.AnswersBox->isChecked());
    EXPECT_TRUE(demo.HintLabel->isVisible());
    EXPECT_EQ(Items()[3], "Channel 3");
    EXPECT_FALSE(demo.SetSup->Calibrating());
}

TEST_F(CalibrationDemo, StartFailureRetryCancelAndStartAgain)
{
    QTest::mouseClick(demo.RunButton, Qt::LeftButton);
    EXPECT_TRUE(demo.SetSup->Calibrating());
    EXPECT_EQ(demo.RunButton->text(), "Stop");

    // Readings arrive and keep changing while the run goes on.
    const QString reading = QStringLiteral("-?\\d\\.\\d{3} V");
    ASSERT_TRUE(WaitFor([&] { return LinesRead(reading); }));
    EXPECT_TRUE(demo.HintLabel->isHidden());
    const QStringList first = Items();
    ASSERT_TRUE(WaitFor([&] { return Items() != first; }));
    EXPECT_TRUE(LinesRead(reading));
    EXPECT_TRUE(boxes.isEmpty());

    // The card falls silent: the next pass finds every channel bad.
    answers = {IDRETRY, IDCANCEL};
    QTest::mouseClick(demo.AnswersBox, Qt::LeftButton);
    EXPECT_FALSE(demo.AnswersBox->isChecked());
    ASSERT_TRUE(WaitFor([&] { return boxes.size() == 2; }));
    for (const Answer &box : boxes) {
        EXPECT_EQ(box.caption, "Total A/D failure");
        EXPECT_FALSE(box.calibratingWhileOpen);
        EXPECT_EQ(box.buttonWhileOpen, "Stop");
    }
    EXPECT_TRUE(LinesRead("no answer"));
    EXPECT_FALSE(demo.SetSup->Calibrating());
    EXPECT_FALSE(demo.SetSup->TimerActive());
    EXPECT_EQ(demo.RunButton->text(), "Start");
    // Cancel ended the run: no further pass, no further box.
    QTest::qWait(300);
    EXPECT_EQ(boxes.size(), 2);

    // The card answers again; Start runs, Stop ends the run.
    QTest::mouseClick(demo.AnswersBox, Qt::LeftButton);
    QTest::mouseClick(demo.RunButton, Qt::LeftButton);
    EXPECT_EQ(demo.RunButton->text(), "Stop");
    ASSERT_TRUE(WaitFor([&] { return LinesRead(reading); }));
    QTest::mouseClick(demo.RunButton, Qt::LeftButton);
    EXPECT_FALSE(demo.SetSup->Calibrating());
    EXPECT_EQ(demo.RunButton->text(), "Start");
    EXPECT_EQ(boxes.size(), 2);
}

} // namespace
