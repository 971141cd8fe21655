// The platform layer: conversions, exact-class checks, names, anchors, the
// canvas raster rules and the application's error report and idle event.
#include "TestUtil.h"
#include "platform/Anchors.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "platform/SysUtils.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

// --- Conversions

struct StrToIntCase
{
    const char *text;
    bool ok;
    // Read only when ok is true; the rows expected to fail carry 0 as a filler.
    int value;
};

class StrToIntTest : public ::testing::TestWithParam<StrToIntCase>
{
};

// One body serves both kinds of row. A row that must fail has to raise EConvertError itself: any
// other exception type passes the catch and fails the test.
TEST_P(StrToIntTest, ConvertsOrRaises)
{
    const auto &c = GetParam();
    const QString text = QString::fromLatin1(c.text);
    if (c.ok) {
        EXPECT_EQ(StrToInt(text), c.value) << c.text;
        return;
    }
    try {
        StrToInt(text);
        // Reached only when StrToInt returned. FAIL() returns from the test and throws nothing, so
        // the catch below cannot swallow it.
        FAIL() << "no error for " << c.text;
    } catch (const EConvertError &e) {
        // The message quotes the text as it was given, so the empty string reads '' is not a valid
        // integer value.
        EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

// The message keeps every character of the text, a NUL and what follows
// included, and copies of the exception say the same.
TEST(StrToInt, ErrorMessageKeepsTheWholeText)
{
    // The NUL is added as a QChar between two strings. If the message passed through a C string
    // anywhere, it would end right after the 7.
    const QString text = QStringLiteral("7") + QChar(0) + QStringLiteral("a");
    try {
        StrToInt(text);
        FAIL() << "no error";
    } catch (const EConvertError &e) {
        // Copied on purpose, since exceptions may be copied while they are thrown or stored; the
        // copy has to carry the full text too.
        const EConvertError copy = e;
        EXPECT_EQ(copy.Message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

// Hexadecimal text is taken as a 32-bit pattern, so $FFFFFFFF gives -1, while decimal text must
// fit a signed int and 2147483648 fails. Leading zeros do not count towards the width:
// $0000000000300 has 13 digits and gives 0x300, but the nine significant digits of $123456789 are
// too many. The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Table, StrToIntTest,
    ::testing::Values(StrToIntCase{"123", true, 123}, StrToIntCase{"-5", true, -5},
                      StrToIntCase{" 42", true, 42}, StrToIntCase{"$7B", true, 123},
                      StrToIntCase{"$ff", true, 255}, StrToIntCase{"0x10", true, 16},
                      StrToIntCase{"$FFFFFFFF", true, -1},
                      StrToIntCase{"$0000000000300", true, 0x300},
                      StrToIntCase{"2147483647", true, 2147483647},
                      StrToIntCase{"-2147483648", true, -2147483647 - 1},
                      StrToIntCase{"$123456789", false, 0}, StrToIntCase{"2147483648", false, 0},
                      StrToIntCase{"", false, 0}, StrToIntCase{"$", false, 0},
                      StrToIntCase{"12a", false, 0}, StrToIntCase{"$12G", false, 0}));

// A tie goes to the even neighbour, so 4.5 gives 4 but 5.5 gives 6. Rounding ties away from zero
// would give 5 for the first and -5 for -4.5.
TEST(Conversions, RoundGoesHalfToEven)
{
    EXPECT_EQ(Round(4.5), 4);
    EXPECT_EQ(Round(5.5), 6);
    EXPECT_EQ(Round(-4.5), -4);
    EXPECT_EQ(Round(2.4), 2);
    EXPECT_EQ(Round(2.6), 3);
    // The divisor 300.0 keeps the division in floating point; with integers 768 / 300 would be 2
    // and the product 276.
    EXPECT_EQ(Round(768 / 300.0 * 138), 353); // 353.28
}

TEST(Conversions, FormatHexIsUpperCaseWithoutPrefix)
{
    EXPECT_EQ(FormatHex(0x2A8), QStringLiteral("2A8"));
    // Zero still gives one digit, not an empty string; no value is padded to a fixed width.
    EXPECT_EQ(FormatHex(0), QStringLiteral("0"));
    EXPECT_EQ(FormatHex(0x3F0), QStringLiteral("3F0"));
}

// --- Components

class TSample : public QObject
{
    Q_OBJECT
};

// Q_OBJECT gives this class a meta-object with its own name. Without it, className() on an
// instance would still say TSample.
class TDerivedSample : public TSample
{
    Q_OBJECT
};

TEST(Components, ExactClassIgnoresCaseButNotDerivation)
{
    TSample sample;
    TDerivedSample derived;
    EXPECT_TRUE(IsExactly(&sample, "TSample"));
    EXPECT_TRUE(IsExactly(&sample, "tsample"));
    EXPECT_FALSE(IsExactly(&derived, "TSample"));
    // A null object is accepted and matches no class.
    EXPECT_FALSE(IsExactly(nullptr, "TSample"));
}

TEST(Components, NamesAreFoundWithoutCaseAndMadeUnique)
{
    QObject owner;
    // Created first, so that whatever is put under it later comes before the owner's later
    // children in a depth-first search.
    auto *inner = new QObject(&owner);
    auto *a = new QObject(&owner);
    a->setObjectName(QStringLiteral("Bias1"));
    auto *b = new QObject(inner); // owned through a child still counts
    b->setObjectName(QStringLiteral("BIAS2"));
    EXPECT_EQ(FindComponent(&owner, QStringLiteral("bias1")), a);
    EXPECT_EQ(FindComponent(&owner, QStringLiteral("Bias2")), b);
    EXPECT_EQ(FindComponent(&owner, QStringLiteral("Bias3")), nullptr);
    // Of two with one name, the first in findChildren's order wins: a child's
    // own children come before its later siblings.
    auto *later = new QObject(&owner);
    later->setObjectName(QStringLiteral("bias2"));
    EXPECT_EQ(FindComponent(&owner, QStringLiteral("bias2")), b);
    // Bias1 and both spellings of Bias2 are taken, as case does not count, so 3 is the first free
    // number.
    EXPECT_EQ(UniqueName(&owner, QStringLiteral("Bias")), QStringLiteral("Bias3"));
    // A number is added even when the bare name is free.
    EXPECT_EQ(UniqueName(&owner, QStringLiteral("Settings")), QStringLiteral("Settings1"));
}

TEST(Components, AnEventMayReassignItselfWhileItRuns)
{
    TNotifyEvent event;
    // Stands for state owned by a handler. The lambda holds a second reference by copy, so the
    // value lives as long as the handler does.
    auto alive = std::make_shared<int>(7);
    int seen = 0;
    event = [&, alive](TObject *) {
        event = nullptr; // destroys the stored handler, not the one running
        seen = *alive;
    };
    // From here on only the handler's own copy keeps the value alive. Were Fire to run the stored
    // function in place, clearing the event would destroy that copy and the read of *alive would
    // touch freed memory; Fire has to hold the handler for the length of the call.
    alive.reset();
    Fire(event, nullptr);
    EXPECT_EQ(seen, 7);
    EXPECT_FALSE(event);
}

// --- Anchors and alignment

struct AnchorCase
{
    TAnchors anchors;
    QRect after; // child placed at (10, 10, 50, 20) in 200 x 100, parent grown to 300 x 150
};

class AnchorTest : public ::testing::TestWithParam<AnchorCase>
{
};

TEST_P(AnchorTest, ChildFollowsItsAnchoredEdges)
{
    QWidget parent;
    parent.resize(200, 100);
    parent.show(); // hidden widgets get their resize events only when shown
    auto *child = new QWidget(&parent);
    child->setGeometry(10, 10, 50, 20);
    child->show();
    // Called when parent and child already have their starting sizes, since the distances to the
    // edges are taken from these.
    SetAnchors(child, GetParam().anchors);
    parent.resize(300, 150);
    QCoreApplication::processEvents(); // a window's resize arrives from the platform
    EXPECT_EQ(child->geometry(), GetParam().after);
}

// The parent grows by 100 across and 50 down. Right and bottom anchors shift the child by that
// much, from (10, 10) to (110, 60), and opposite anchors together stretch it to 150 x 70. With
// neither edge of an axis anchored, the child's centre keeps its share of the parent: 35 of 200
// becomes 52.5 of 300, so the left edge is 27.5, cut to 27; vertically 20 of 100 becomes 30 of
// 150, so the top is 20.
INSTANTIATE_TEST_SUITE_P(
    Table, AnchorTest,
    ::testing::Values(AnchorCase{akLeft | akTop, QRect(10, 10, 50, 20)},
                      AnchorCase{akRight | akBottom, QRect(110, 60, 50, 20)},
                      AnchorCase{akLeft | akTop | akRight | akBottom, QRect(10, 10, 150, 70)},
                      AnchorCase{akBottom, QRect(27, 60, 50, 20)}, // centre 35 -> 52.5
                      AnchorCase{TAnchors(), QRect(27, 20, 50, 20)}));

TEST(Anchors, CodeMovesBecomeTheNewReference)
{
    QWidget parent;
    parent.resize(200, 100);
    parent.show();
    auto *child = new QWidget(&parent);
    child->setGeometry(10, 10, 50, 20);
    child->show();
    SetAnchors(child, akRight);
    // The child's right edge is now 50 from the parent's. After the parent grows to 250 that
    // distance puts x at 150; the distance from before the move would give 60.
    child->move(100, 10);
    parent.resize(250, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(child->x(), 150);
}

TEST(Anchors, TopAlignedChildSpansTheWidthAndClientFillsTheRest)
{
    QWidget parent;
    parent.resize(200, 100);
    parent.show();
    auto *top = new QWidget(&parent);
    top->resize(10, 30);
    // Takes effect at once: the first two checks run without any event processing. The width of 10
    // gives way to the parent's 200, while the height of 30 is kept.
    SetAlign(top, alTop);
    auto *client = new QWidget(&parent);
    // The client gets what the top child leaves, 100 - 30 = 70 rows, and after the resize 200 - 30
    // = 170.
    SetAlign(client, alClient);
    EXPECT_EQ(top->geometry(), QRect(0, 0, 200, 30));
    EXPECT_EQ(client->geometry(), QRect(0, 30, 200, 70));
    parent.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(top->geometry(), QRect(0, 0, 300, 30));
    EXPECT_EQ(client->geometry(), QRect(0, 30, 300, 170));
}

// --- Canvas raster rules, on the jumper's worked boxes

class CanvasTest : public ::testing::Test
{
protected:
    // Declared before the canvas, which keeps a pointer to it: members are built in this order and
    // destroyed in reverse, so the image outlives the canvas.
    QImage image = NewBitmap(34, 18);
    TCanvas canvas{&image};
    void SetUp() override
    {
        // Each test starts on a white image and so does not rely on what NewBitmap leaves in the
        // pixels. The brush stays white until a test sets its own.
        canvas.Brush.Color = clWhite;
        canvas.FillRect(image.rect());
    }
    Rgb at(int x, int y) const { return PixelAt(image, x, y); }
};

const Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGray{128, 128, 128}, kYellow{255, 255, 0};

TEST_F(CanvasTest, RoundRectExcludesRightAndBottomEdgesAndRoundsCorners)
{
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clGray;
    // The box covers x from 1 to 32 and y from 1 to 16; the second corner, (33, 17), lies outside
    // it. In the 34 x 18 image this leaves a margin of one pixel on all sides.
    canvas.RoundRect(1, 1, 33, 17, 9, 9);
    EXPECT_EQ(at(0, 8), kWhite);  // margin
    EXPECT_EQ(at(1, 8), kBlack);  // left edge
    EXPECT_EQ(at(32, 8), kBlack); // x2 - 1
    EXPECT_EQ(at(33, 8), kWhite); // x2 itself is outside
    EXPECT_EQ(at(16, 1), kBlack);
    EXPECT_EQ(at(16, 16), kBlack);
    EXPECT_EQ(at(16, 17), kWhite);
    EXPECT_EQ(at(16, 8), kGray); // fill
    EXPECT_EQ(at(1, 1), kWhite); // rounded corner
    EXPECT_EQ(at(32, 16), kWhite);
    EXPECT_EQ(at(2, 2), kBlack); // the corner's outline
}

TEST_F(CanvasTest, ClearPenEllipseIsFilledInsideItsBox)
{
    canvas.Pen.Style = psClear;
    canvas.Brush.Color = clYellow;
    // The box covers x from 8 to 13 and y from 6 to 11. With no pen drawn, the fill itself has to
    // reach the box's outermost columns, which the checks at 8 and 13 show.
    canvas.Ellipse(8, 6, 14, 12);
    EXPECT_EQ(at(11, 9), kYellow);
    EXPECT_EQ(at(10, 8), kYellow);
    EXPECT_EQ(at(8, 9), kYellow);
    EXPECT_EQ(at(13, 9), kYellow);
    EXPECT_EQ(at(7, 9), kWhite);
    EXPECT_EQ(at(14, 9), kWhite);
    EXPECT_EQ(at(11, 5), kWhite);
    EXPECT_EQ(at(11, 12), kWhite);
    EXPECT_EQ(at(8, 6), kWhite); // the box's corner is outside the circle
}

TEST_F(CanvasTest, RectangleOutlinesItsEdgePixelsAndClearBrushLeavesTheInside)
{
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clMaroon;
    canvas.Rectangle(0, 0, 34, 18);
    EXPECT_EQ(at(0, 0), kBlack);
    EXPECT_EQ(at(33, 17), kBlack);
    EXPECT_EQ(at(5, 5), (Rgb{128, 0, 0}));
    // From here on the brush paints nothing, so the maroon from the first rectangle must still
    // show inside the second one at (5, 5).
    canvas.Brush.Style = bsClear;
    canvas.Pen.Color = clYellow;
    // Outlines the pixels from 2 to 9 on both axes; 10 is outside, as with the other shapes.
    canvas.Rectangle(2, 2, 10, 10);
    EXPECT_EQ(at(2, 2), kYellow);
    EXPECT_EQ(at(9, 9), kYellow);
    EXPECT_EQ(at(5, 5), (Rgb{128, 0, 0}));
}

TEST_F(CanvasTest, CopyRectCopiesABlockClippedToTheImages)
{
    QImage source = NewBitmap(4, 4);
    source.fill(QColor(10, 20, 30));
    TCanvas from(&source);
    // The target block would reach to (35, 19), but the image ends at (33, 17), so only 2 x 2 of
    // its 16 pixels land. The check at (31, 17) shows that the block is cut and not shifted left
    // to fit.
    canvas.CopyRect(QRect(32, 16, 4, 4), from, QRect(0, 0, 4, 4));
    EXPECT_EQ(at(33, 17), (Rgb{10, 20, 30}));
    EXPECT_EQ(at(31, 17), kWhite);
}

TEST_F(CanvasTest, TextWidthMatchesWhatTextOutCovers)
{
    canvas.Font.Color = clBlack;
    // With a clear brush TextOut leaves the background alone, so a pixel that is not white can
    // only come from the glyph.
    canvas.Brush.Style = bsClear;
    const int w = canvas.TextWidth(QStringLiteral("A"));
    // Bounds and not an exact width, because the width depends on the font found on the machine.
    EXPECT_GT(w, 3);
    EXPECT_LT(w, 12);
    canvas.TextOut(0, 0, QStringLiteral("A"));
    bool inked = false;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < w; ++x)
            inked |= at(x, y) != kWhite;
    EXPECT_TRUE(inked);
    // Column w belongs to neither loop, so a glyph that spills one pixel past its measured width
    // still passes. ASSERT stops at the first stray pixel and spares a report for each one.
    for (int y = 0; y < 18; ++y)
        for (int x = w + 1; x < 34; ++x)
            ASSERT_EQ(at(x, y), kWhite) << x << "," << y;
}

TEST(Colors, ValuesHoldRedInTheLowestByteAndSystemColorsResolve)
{
    EXPECT_EQ(ToRgb(clRed), (Rgb{255, 0, 0}));
    EXPECT_EQ(ToRgb(clBlue), (Rgb{0, 0, 255}));
    // The two layouts are mirrored: clRed has its red in the lowest byte, while the pixel has it
    // in the third byte, under an opaque alpha of FF.
    EXPECT_EQ(ColorToPixel(clRed), 0xFFFF0000u); // pixels hold blue lowest
    // Read from the running application's palette, as the button colour depends on the style and
    // cannot be written here as a constant.
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    EXPECT_EQ(ToRgb(clBtnFace), (Rgb{face.red(), face.green(), face.blue()}));
}

// --- Standard controls

TEST(StandardControls, TypingIntoAComboBoxKeepsTheTypedTextAndSelectsNothing)
{
    TComboBox combo;
    combo.SetItems({QStringLiteral("RS-232"), QStringLiteral("RS-422/485")});
    QStringList seen;
    // Records text and index together, so each entry shows what a handler would see at the moment
    // of the call.
    combo.OnChange = [&](TObject *) {
        seen << QStringLiteral("%1:%2").arg(combo.Text()).arg(combo.ItemIndex());
    };
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    combo.lineEdit()->setFocus();
    // "R" begins both items: nothing may complete it into one of them.
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("RS"));
    // One call per key, each with index -1. Completion inside the field would have turned the
    // first entry into an item's full text.
    EXPECT_EQ(seen, QStringList({QStringLiteral("R:-1"), QStringLiteral("RS:-1")}));
    EXPECT_EQ(combo.Text(), QStringLiteral("RS"));
}

// A list to choose from only: Qt's own setEditable(false) takes the field
// away; a choice by key or by name still raises OnChange with its item, and
// typing never leaves the list without one.
TEST(StandardControls, AComboBoxMadeNotEditableIsChosenFromOnly)
{
    TComboBox combo;
    combo.SetItems({QStringLiteral("TTL"), QStringLiteral("CMOS"), QStringLiteral("LVDS")});
    // Set after the items are in place; the checks below show that the items outlive the switch.
    combo.setEditable(false);
    QList<int> seen;
    combo.OnChange = [&](TObject *) { seen << combo.ItemIndex(); };
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    combo.setFocus();
    EXPECT_EQ(combo.lineEdit(), nullptr);
    // Nothing is chosen yet, so Down picks item 0 (TTL); the letter L then jumps to item 2 (LVDS).
    // This gives the two entries expected in seen.
    QTest::keyClick(&combo, Qt::Key_Down);
    QTest::keyClicks(&combo, QStringLiteral("L"));
    EXPECT_EQ(seen, (QList<int>{0, 2}));
    EXPECT_EQ(combo.Text(), QStringLiteral("LVDS"));
    // No item begins with x, so the choice stays at 2 and OnChange is not called.
    QTest::keyClicks(&combo, QStringLiteral("x"));
    EXPECT_EQ(combo.ItemIndex(), 2);
    combo.SetItemIndex(1);
    EXPECT_EQ(combo.Text(), QStringLiteral("CMOS"));
    EXPECT_EQ(seen.size(), 2) << "a write from code raises nothing";
}

// Where a point of the client area lies on the screen: below the frame's top,
// the caption and the menu bar; what a program adds to a circle's place so
// that a popup opens level with it.
TEST(Forms, ClientOriginIsWhereTheClientAreaLiesOnTheScreen)
{
    TForm form;
    auto *menu = new TMainMenu(&form);
    auto *file = new TMenuItem(&form);
    // With an entry in it the menu bar takes up height, which the last check of this test adds in.
    file->SetCaption(QStringLiteral("&File"));
    menu->Add(file);
    form.SetMenu(menu);
    form.move(100, 50);
    form.Show();
    // The frame's margins are known only once the window is on the screen, so the checks have to
    // wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The origin is checked in two ways: against Qt's own mapping of the client's corner, and
    // below against the form's place plus frame and menu bar.
    EXPECT_EQ(form.ClientOrigin(), form.Client()->mapToGlobal(QPoint(0, 0)));
    const QMargins frame = form.windowHandle()->frameMargins();
    EXPECT_EQ(form.ClientOrigin() - QPoint(form.Left(), form.Top()),
              QPoint(frame.left(), frame.top() + form.menuBar()->height()));
}

TEST(Forms, EscapeClicksTheCancelButtonOfItsOwnWindowOnly)
{
    TForm main;
    auto *ownButton = new TButton(main.Client());
    TForm owned(&main); // a window of its own, though a child of main in Qt's tree
    auto *ownedButton = new TButton(owned.Client());
    ownedButton->SetCancel(true);
    int ownClicks = 0, ownedClicks = 0;
    ownButton->OnClick = [&](TObject *) { ++ownClicks; };
    ownedButton->OnClick = [&](TObject *) { ++ownedClicks; };
    main.Show();
    owned.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owned));
    // At this point only the owned form has a cancel button. A search through all of main's
    // descendants would find it and click it, so the count must stay 0.
    QTest::keyClick(&main, Qt::Key_Escape);
    EXPECT_EQ(ownedClicks, 0);
    // Now each window has a cancel button of its own, and each Escape has to reach just the one in
    // its window.
    ownButton->SetCancel(true);
    QTest::keyClick(&main, Qt::Key_Escape);
    EXPECT_EQ(ownClicks, 1);
    QTest::keyClick(&owned, Qt::Key_Escape);
    EXPECT_EQ(ownedClicks, 1);
    EXPECT_EQ(ownClicks, 1);
}

// --- Application: error report and idle event

class Thrower : public QObject
{
public:
    // Throws only for the event the test posts; other events go on to QObject, so the object
    // behaves normally otherwise.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw EConvertError(QStringLiteral("boom"));
        return QObject::event(e);
    }
};

TEST(Forms, ToolWindowsAndDialogsAskForACloseBoxOnly)
{
    struct Case
    {
        TFormBorderStyle style;
        bool tool, closeOnly;
    };
    for (Case c : {Case{bsSizeToolWin, true, true}, Case{bsToolWindow, true, true},
                   Case{bsDialog, false, true}, Case{bsSizeable, false, false}}) {
        TForm form;
        // Set before the border styles, so the loop also shows that changing the style keeps the
        // stay-on-top flag.
        form.SetFormStyle(fsStayOnTop);
        // Every case starts from a tool window. The bsSizeable case passes only if the new style
        // takes away the flags set here and does not merely add its own.
        form.SetBorderStyle(bsSizeToolWin);
        form.SetBorderStyle(c.style);
        const Qt::WindowFlags flags = form.windowFlags();
        // windowType() masks out the type bits. Testing flags & Qt::Tool would not do, because
        // Qt::Tool shares a bit with Qt::Window.
        EXPECT_EQ(form.windowType(), c.tool ? Qt::Tool : Qt::Window) << c.style;
        EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint) << c.style;
        EXPECT_EQ(bool(flags & Qt::CustomizeWindowHint), c.closeOnly) << c.style;
        if (c.closeOnly) {
            EXPECT_TRUE(flags & Qt::WindowTitleHint) << c.style;
            EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << c.style;
            EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
                << c.style;
        }
    }
}

TEST(ApplicationObject, AnErrorInsideAnEventIsReportedAndTheLoopGoesOn)
{
    MessageBoxRecorder boxes;
    // The counter belongs to the one application object all tests share, so only the difference
    // means anything.
    const int before = Application->ExceptionCount();
    Thrower thrower;
    // Qt takes ownership of the posted event and deletes it after delivery. The exception has to
    // be caught inside that delivery, or it would leave processEvents and end the test.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(Application->ExceptionCount(), before + 1);
    // Asserted, since front() on an empty list in the next check is undefined.
    ASSERT_EQ(boxes.texts, QStringList{QStringLiteral("boom")});
    // The mask keeps the icon bits only, so the buttons given along with them do not matter.
    EXPECT_EQ(boxes.flags.front() & 0xF0, MB_ICONERROR);
}

// A handler that throws from one of Qt's signals is reported once, and the
// control it came from keeps working.
TEST(ApplicationObject, AnErrorFromAButtonsOrAnEditsHandlerIsReportedOnceAndTheControlGoesOn)
{
    MessageBoxRecorder boxes;
    QWidget window;
    window.resize(200, 100);
    auto *button = new TButton(&window);
    button->setGeometry(0, 0, 80, 25);
    auto *edit = new TEdit(&window);
    edit->setGeometry(0, 40, 80, 25);
    int clicks = 0, changes = 0;
    // Only the first call throws. The second one must go through, which shows that the button
    // still raises its event after the error.
    button->OnClick = [&](TObject *) {
        if (++clicks == 1)
            throw EConvertError(QStringLiteral("click failed"));
    };
    edit->OnChange = [&](TObject *) {
        // A standard exception here and an EConvertError above, so both kinds have to be reported
        // with their own text.
        if (++changes == 1)
            throw std::runtime_error("change failed");
    };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const int before = Application->ExceptionCount();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(Application->ExceptionCount(), before + 1);
    // The release must be finished even though the handler threw from within it; otherwise the
    // button would stay drawn as pressed.
    EXPECT_FALSE(button->isDown());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);

    // The first letter's handler throws, yet the letter stays and the second one is typed as
    // usual: two changes, one more error.
    QTest::keyClicks(edit, QStringLiteral("ab"));
    EXPECT_EQ(edit->Text(), QStringLiteral("ab"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Application->ExceptionCount(), before + 2);
    EXPECT_EQ(boxes.texts,
              (QStringList{QStringLiteral("click failed"), QStringLiteral("change failed")}));
}

// A list's choice made in its drop-down view runs OnChange from Qt's signal.
TEST(ApplicationObject, AnErrorFromAListsChoiceIsReportedOnceAndTheChoiceStands)
{
    MessageBoxRecorder boxes;
    TComboBox combo;
    combo.SetItems({QStringLiteral("one"), QStringLiteral("two")});
    combo.OnChange = [](TObject *) { throw EConvertError(QStringLiteral("choice failed")); };
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    const int before = Application->ExceptionCount();
    combo.showPopup();
    QAbstractItemView *view = combo.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // visualRect is in the viewport's coordinates, so the click goes to viewport() and not to the
    // view itself.
    const QRect item = view->visualRect(view->model()->index(1, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(Application->ExceptionCount(), before + 1);
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("choice failed")});
    EXPECT_EQ(combo.ItemIndex(), 1);
    // The list has to close although the handler threw while the choice was being made.
    EXPECT_FALSE(view->isVisible());
}

TEST(ApplicationObject, IdleHandlerRunsWhenTheLoopWaitsAndMayUnhookItself)
{
    int calls = 0;
    Application->OnIdle = [&](TObject *sender, bool &) {
        EXPECT_EQ(sender, Application);
        ++calls;
        // Clears the handler from within, as the test on reassigned events allows. It also keeps a
        // handler with references to this test's locals from staying on the shared application
        // object after the test.
        Application->OnIdle = nullptr;
    };
    QEventLoop loop;
    // Ends the loop by itself. The 50 ms leave time for further idle rounds, so a handler that
    // failed to unhook would be counted more than once.
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Application->OnIdle);
}

// Idle means nothing is waiting: events already queued when the loop starts (a
// window's first paint among them, on the real program) are handled first.
TEST(ApplicationObject, IdleHandlerWaitsUntilNothingIsPending)
{
    QStringList order;
    Application->OnIdle = [&](TObject *, bool &) {
        order << QStringLiteral("idle");
        Application->OnIdle = nullptr;
    };
    QObject receiver;
    // Queued and not called directly, so it is already waiting when the loop starts, as is the
    // zero timer below.
    QMetaObject::invokeMethod(
        &receiver, [&] { order << QStringLiteral("posted"); }, Qt::QueuedConnection);
    QTimer::singleShot(0, &receiver, [&] { order << QStringLiteral("timer"); });
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_EQ(order.size(), 3) << order.join(u' ').toStdString();
    // Only the idle entry's place is fixed. Which of the posted call and the timer comes first is
    // left open.
    EXPECT_EQ(order.last(), QStringLiteral("idle")) << order.join(u' ').toStdString();
}

#include "test_platform.moc"

// An auto-sized label measures its caption itself; it must come to the size
// Qt's own label would take, whatever the caption, alignment and font.
TEST(Label, AutoSizeFitsTheCaptionAsQtsLabelWould)
{
    QFont small = InstalledFont(QStringLiteral("MS Sans Serif"));
    // One font is sized in pixels and the other in points. For the first, pointSize() returns -1,
    // so a failure with the small font reads "in -1".
    small.setPixelSize(11);
    QFont large = InstalledFont(QStringLiteral("Arial"));
    large.setPointSize(14);
    large.setBold(true);
    // Covers the cases where measuring is not just the width of one line: an empty caption, a tab,
    // a line break, an ampersand that is not drawn, and text QLabel detects as rich. With two
    // fonts and three alignments this makes 54 combinations.
    const QString captions[] = {
        QStringLiteral("232"),       QStringLiteral("Auto ON--RTS is hardware controlled."),
        QStringLiteral("IRQ 5"),     QString(),
        QStringLiteral("a  b\tc"),   QStringLiteral("Two\nlines"),
        QStringLiteral("&Mnemonic"), QStringLiteral("<b>rich</b>"),
        QStringLiteral("Ünïcødé Ω")};
    for (const QFont &font : {small, large}) {
        for (const TAlignment alignment : {taLeftJustify, taCenter, taRightJustify}) {
            for (const QString &caption : captions) {
                TLabel label;
                label.setFont(font);
                label.SetAlignment(alignment);
                label.SetCaption(caption);
                QLabel reference;
                reference.setFont(font);
                // Copied from the label and not worked out from the loop's value, so both have the
                // same Qt flags, vertical part included.
                reference.setAlignment(label.alignment());
                reference.setText(caption);
                // Only the reference is told to fit its text; the TLabel must have done so by
                // itself when its caption was set.
                reference.adjustSize();
                EXPECT_EQ(label.size(), reference.size())
                    << caption.toStdString() << " aligned " << int(alignment) << " in "
                    << font.pointSize();
            }
        }
    }
}
