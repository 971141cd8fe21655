// The setup supporter's build pass, its windows and its help timer.
#include "TableTranslator.h"
#include "TestUtil.h"
#include "platform/Application.h"
#include "platform/Menus.h"
#include "platform/RichText.h"
#include "platform/Screen.h"
#include "platform/SysUtils.h"
#include "setupctrls/BoardImage.h"
#include "setupctrls/SetupSupporter.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A board image that records the messages it receives (a derived board image
// serves the Start button too).
class ProbeBoard : public TBoardImage
{
public:
    using TBoardImage::TBoardImage;
    // Counts the WM_STARTTOUR messages this board received, so a test can tell which of several
    // boards the Start button reached.
    int StartTours = 0;

protected:
    // Counts first and then hands every message on to TBoardImage, so the board still behaves as a
    // real one while it is watched.
    void Dispatch(TMessage &message) override
    {
        if (message.Msg == WM_STARTTOUR)
            ++StartTours;
        TBoardImage::Dispatch(message);
    }
};

// A supporter whose timer the system always refuses.
class RefusingSupporter : public TSetupSupporter
{
public:
    using TSetupSupporter::TSetupSupporter;

protected:
    // Returning false puts the build pass on its failure path without using up real timers;
    // RefusedTimerIsReportedAndHelpStaysHidden relies on it.
    bool SetWindowTimer() override { return false; }
};

// The exact bytes expected for the settings MakeSupporter gives: company ORVEX, card TX-7Q, series
// wording on and more than one port, hence the Note paragraph. The colour table has no empty
// leading entry, so \cf0 is white, \cf1 yellow, \cf2 blue and \cf3 red. Sizes are in half points:
// \fs24 is 12 points and \fs32 is 16.
const QByteArray SystemHelpRtf =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
    "Verdana;}}{\\colortbl\\red255\\green255\\blue255;\\red255\\green255\\blue64;\\red64\\green64"
    "\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs24\\cf0\r\n"
    "ORVEX TX-7Q Series Setup Program\\par\\par\r\n"
    "This program will help you configure the option jumpers and settings associated with this "
    "product. You should have the product in-hand when first using this program.\\par\\par\r\n"
    "{\\cf1\\fs32\\b Yellow circles} provide information on configuring jumpers and "
    "switches.\\par\\par\r\n"
    "{\\cf2\\fs32\\b Blue circles} are informational only. They provide information on standard "
    "and optional features of the product family.\\par\\par\r\n"
    "{\\cf3\\fs32\\b Red circles} handle calibration and types of configuration that require "
    "actually controlling the hardware device. Run this setup program again once the card is "
    "installed. Repeat the {\\cf1 setup circles} (using the same settings) to configure this "
    "program, then perform the {\\cf3 calibration circles}.\\par\\par\r\n"
    "{\\fs32\\b General Tips:} Recommended monitor resolution for this setup program is 1280x960 "
    "or larger. On a lower resolution the screen will get crowded quickly. On a higher resolution "
    "you will probably want to resize these screens larger.\\par\\par\r\n"
    "Mouse over the highlight circles to see configuration or information popups for {\\cf1 "
    "setup}, {\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup "
    "remain on-screen. You can have all or as many of these popups onscreen at the same time as "
    "you desire.\\par\\par\r\n"
    "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
    "configuration options for each port are handled identically; this program only shows the "
    "setup once, but you need to perform this setup for each group of options on your "
    "device.\\par\\par\r\n"
    "}";

// Gives each test a main window with a one-entry File menu, three counting boards and a configured
// supporter that has built nothing yet. A test calls Build for the windows and then Tick for the
// help to appear; either step can be left out to look at the state between them.
class Supporter : public ::testing::Test
{
protected:
    // The main form must be set on the application before a test calls Build, because without one
    // the build pass makes nothing.
    void SetUp() override
    {
        previousMain = Application->MainForm();
        main = new TForm;
        main->setObjectName("MainForm");
        auto *menu = new TMainMenu(main);
        auto *file = new TMenuItem(main);
        file->SetCaption("&File");
        auto *exit = new TMenuItem(main);
        exit->SetCaption("&Exit");
        menu->Add(file);
        file->Add(exit);
        main->SetMenu(menu);
        // Only the first board image among the window's own children counts.
        auto *panel = new QWidget(main->Client());
        // Made before the other two and placed one level deeper, so being created first is not
        // enough to be chosen for the tour.
        nestedBoard = new ProbeBoard(panel);
        board = new ProbeBoard(main->Client());
        secondBoard = new ProbeBoard(main->Client());
        Application->SetMainForm(main);

        sup = MakeSupporter<TSetupSupporter>();
    }

    // The application gets its earlier main form back before this one is deleted, so it never
    // points at a destroyed window. Idle handlers set by tests capture the fixture and must go as
    // well, and the screen size override is reset so that it does not reach the next test.
    // Deleting main also deletes its children: the supporter, the boards and the windows built for
    // it.
    void TearDown() override
    {
        Application->SetMainForm(previousMain);
        Application->OnIdle = nullptr;
        Screen::SetSizeOverride({});
        delete main;
    }

    // Takes the supporter class as a parameter so that a test can swap in RefusingSupporter with
    // the same texts. The new object belongs to main; the caller stores it in sup, after deleting
    // the old one. Options not set here, such as UseCardNameB and bSeries, keep their defaults.
    template <typename T> T *MakeSupporter()
    {
        auto *s = new T(main);
        s->SetCompanyName("ORVEX");
        s->SetCardNameA("TX-7Q");
        s->SetCardNameB("TX-9QR");
        s->SetCallHow("between 8 am and 5 pm Pacific Time at 1-800-555-0142");
        s->SetMultiPort(true);
        return s;
    }

    // Runs the idle handler directly, with no event loop, so no real timer tick can arrive before
    // the test looks at the result. The handler must leave done true.
    void Build()
    {
        bool done = true;
        sup->AppIdle(Application, done);
        EXPECT_TRUE(done);
    }

    // Runs the timer's tick as the private window receives it.
    void Tick()
    {
        // Handing the message over directly spares the tests a wait for the real timer, and also
        // allows a tick when no timer is running, as FirstTickShowsHelpOnceAndStopsTheTimer needs.
        TMessage message{WM_TIMER, 1, 0, 0};
        sup->WndProc(message);
    }

    // Sums over the three boards, so an expected zero proves that no board got the message. The
    // three pointers must stay valid for this.
    int StartTours() const
    {
        return board->StartTours + nestedBoard->StartTours + secondBoard->StartTours;
    }

    TForm *previousMain = nullptr;
    TForm *main = nullptr;
    ProbeBoard *board = nullptr;
    ProbeBoard *nestedBoard = nullptr;
    ProbeBoard *secondBoard = nullptr;
    TSetupSupporter *sup = nullptr;
};

// The window's controls that take focus by Tab, in tab order.
QList<QWidget *> TabOrder(QWidget *window, const QList<QWidget *> &among)
{
    QList<QWidget *> order;
    QWidget *w = window;
    // The focus chain is a ring, so the walk ends when it comes back to the window. Other widgets
    // in the ring, such as the inner parts of a text edit, are passed over because they are not in
    // the given list.
    do {
        w = w->nextInFocusChain();
        if (among.contains(w) && !order.contains(w))
            order << w;
    } while (w != window);
    return order;
}

QString FirstLine(const QTextEdit *rich)
{
    // The first block is the text up to the first \par, which in the help text is the title line.
    return rich->document()->firstBlock().text();
}

// The format of the first character of text in the document.
QTextCharFormat FormatOf(QTextDocument *doc, const QString &text)
{
    const QTextCursor found = doc->find(text);
    // A missing text is recorded as a failure but does not stop the function, so the caller still
    // gets a format and may report further mismatches for the same text.
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor cursor(doc);
    // A cursor reports the format of the character before it, hence the step of one: for a text
    // starting at 0 the cursor goes to 1 and describes character 0.
    cursor.setPosition(found.selectionStart() + 1);
    return cursor.charFormat();
}

TEST_F(Supporter, ConstructionDefaults)
{
    // Made without an owner and without MakeSupporter, so the values are the constructor's own;
    // the fixture's sup already has its names set and MultiPort turned on.
    TSetupSupporter fresh;
    EXPECT_TRUE(fresh.CompanyName().isEmpty());
    EXPECT_TRUE(fresh.CardNameA().isEmpty());
    EXPECT_TRUE(fresh.CardNameB().isEmpty());
    EXPECT_TRUE(fresh.CallHow().isEmpty());
    EXPECT_FALSE(fresh.UseCardNameB());
    EXPECT_FALSE(fresh.MultiPort());
    EXPECT_EQ(fresh.Channels(), 8);
    EXPECT_TRUE(fresh.ChangeButtons());
    EXPECT_TRUE(fresh.bSeries());
    // One expectation covers the five events: it fails as soon as one of them has a handler.
    EXPECT_FALSE(fresh.OnBeginCalib() || fresh.OnGetCardString || fresh.OnGetCalibString ||
                 fresh.OnStartButtonClick || fresh.OnStopButtonClick);
    EXPECT_EQ(fresh.HelpForm(), nullptr);
    EXPECT_EQ(fresh.TechForm(), nullptr);
    EXPECT_EQ(fresh.PCIForm(), nullptr);
    EXPECT_FALSE(fresh.TimerActive());
    EXPECT_FALSE(fresh.Calibrating());
}

// Looks at the state after the build pass and before the first tick: the windows exist and are
// filled, but both are hidden and the help is still waiting for the timer.
TEST_F(Supporter, BuildPassMakesHeaderHelpAndSupportWindows)
{
    Build();

    TLabel *header = sup->HeaderLabel();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->objectName(), "HeaderLabel");
    EXPECT_EQ(header->parent(), main->Client());
    EXPECT_EQ(header->Caption(), "TX-7Q Series Setup Program");
    EXPECT_EQ(Align(header), alTop);
    EXPECT_EQ(header->Alignment(), taCenter);
    EXPECT_TRUE(header->font().bold());
    EXPECT_EQ(header->font().pointSize(), 18);

    THelpForm *help = sup->HelpForm();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->parent(), main);
    EXPECT_EQ(help->objectName(), "HelpForm");
    EXPECT_EQ(help->Caption(), "Help");
    EXPECT_EQ(help->FormStyle(), fsStayOnTop);
    EXPECT_EQ(help->Position(), poMainFormCenter);
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(help->HelpLabel->Caption(), "How to use this program");
    EXPECT_EQ(help->HelpLabel->font().pointSize(), 12);
    EXPECT_TRUE(help->HelpRich->isReadOnly());
    EXPECT_EQ(help->HelpRich->palette().color(QPalette::Base), QColor(0, 32, 0));
    EXPECT_EQ(help->CloseButton->text(), "Close");
    EXPECT_EQ(help->StartButton->text(), "Start");
    EXPECT_TRUE(help->CloseButton->Cancel());
    EXPECT_TRUE(help->StartButton->Cancel());
    // The list is both the filter and the expected order, so this checks that Tab goes from the
    // text to Close and then to Start.
    const QList<QWidget *> controls{help->HelpRich, help->CloseButton, help->StartButton};
    EXPECT_EQ(TabOrder(help, controls), controls);

    TTechForm *tech = sup->TechForm();
    ASSERT_NE(tech, nullptr);
    EXPECT_EQ(tech->parent(), main);
    EXPECT_EQ(tech->objectName(), "TechForm");
    EXPECT_EQ(tech->Caption(), "Technical Support");
    EXPECT_EQ(tech->FormStyle(), fsStayOnTop);
    EXPECT_EQ(tech->Position(), poDefaultPosOnly);
    EXPECT_FALSE(tech->isVisible());
    // The company name and the CallHow text are worked into the sentences, so this also checks
    // that both values from MakeSupporter arrive. The empty string is the blank line between the
    // paragraphs.
    EXPECT_EQ(tech->TechMemo->Lines(),
              QStringList({"There are several ways to get technical support. First and fastest "
                           "is to skim the relevant sections of the manual. However, some "
                           "questions require personal assistance, and ORVEX stands ready to "
                           "provide that help. You can call us between 8 am and 5 pm Pacific "
                           "Time at 1-800-555-0142 for any of your product questions.",
                           "",
                           "In order to provide the best and fastest support possible, we ask "
                           "that you be at your computer when you call, and have the ORVEX "
                           "product manual and Software Toolbox CD at hand."}));
    EXPECT_TRUE(tech->TechMemo->isReadOnly());
    // Fitted to memo (8 + 305) and button (105 + 25); the button centred below.
    EXPECT_EQ(tech->ClientWidth(), 313);
    EXPECT_EQ(tech->ClientHeight(), 130);
    // Centred in the client width: (313 - 73) / 2 = 120. Its bottom edge, 105 + 25, is the client
    // height of 130.
    EXPECT_EQ(tech->CloseButton->geometry(), QRect(120, 105, 73, 25));

    // No card-description event: no installed-cards window, no menu entry.
    EXPECT_EQ(sup->PCIForm(), nullptr);
    // The one entry is the Exit item that SetUp added, so the build pass has put nothing into the
    // File menu.
    EXPECT_EQ(main->Menu()->Items(0)->Count(), 1);
    EXPECT_EQ(FindComponent(main, "PCIForm"), nullptr);

    // Both hold until the first tick, which shows the help, clears the pending flag and stops the
    // timer.
    EXPECT_TRUE(sup->ShowHelpPending());
    EXPECT_TRUE(sup->TimerActive());
}

TEST_F(Supporter, HelpTextHasExactBytes)
{
    // The text can be asked for before the build pass; it depends on the supporter's properties
    // and not on its windows.
    EXPECT_EQ(sup->BuildHelpRtf(), SystemHelpRtf);
    Build();
    // What the window shows is that text, read.
    QTextDocument expected;
    // The expected text goes through the same reader as a reference, so the comparison does not
    // depend on how that reader turns paragraphs into line breaks.
    LoadRichText(&expected, SystemHelpRtf);
    EXPECT_EQ(sup->HelpForm()->HelpRich->toPlainText(), expected.toPlainText());
}

struct TitleCase
{
    // Becomes the last part of the test's name, where GoogleTest accepts letters, digits and
    // underscores, and must differ from case to case.
    const char *name;
    bool useCardNameB;
    bool series;
    bool multiPort;
    QString header;
    // The title line in the help has the company name in front of the card name; the header label
    // above the main window's contents does not.
    QString titleLine;
};

class SupporterTitles : public Supporter, public ::testing::WithParamInterface<TitleCase>
{
};

TEST_P(SupporterTitles, HeaderTitleAndNote)
{
    const TitleCase &c = GetParam();
    // The options are set before Build, since the pass makes the header and the help window from
    // the values it finds.
    sup->SetUseCardNameB(c.useCardNameB);
    sup->SetbSeries(c.series);
    sup->SetMultiPort(c.multiPort);
    Build();
    EXPECT_EQ(sup->HeaderLabel()->Caption(), c.header);
    QTextEdit *rich = sup->HelpForm()->HelpRich;
    EXPECT_EQ(FirstLine(rich), c.titleLine);
    EXPECT_EQ(rich->toPlainText().contains("Note:"), c.multiPort);
    EXPECT_EQ(sup->BuildHelpRtf().contains("{\\fs32\\b Note:}"), c.multiPort);
    EXPECT_FALSE(rich->toPlainText().contains("To see a list of"));
}

// The first case is the fixture's own setting; each further case changes one option from it, so a
// failure points to that option.
INSTANTIATE_TEST_SUITE_P(
    Cases, SupporterTitles,
    ::testing::Values(TitleCase{"ThisSystem", false, true, true, "TX-7Q Series Setup Program",
                                "ORVEX TX-7Q Series Setup Program"},
                      TitleCase{"CardNameB", true, true, true, "TX-9QR Series Setup Program",
                                "ORVEX TX-9QR Series Setup Program"},
                      TitleCase{"NoSeries", false, false, true, "TX-7Q Setup Program",
                                "ORVEX TX-7Q Setup Program"},
                      TitleCase{"SinglePort", false, true, false, "TX-7Q Series Setup Program",
                                "ORVEX TX-7Q Series Setup Program"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Supporter, NamesAreEscapedInTheRichText)
{
    sup->SetCompanyName("A{B}\\C");
    // The braces and the backslash each get a backslash in front, so A{B}\C is written A\{B\}\\C.
    // The leading line break ties the match to the start of the title line.
    EXPECT_TRUE(sup->BuildHelpRtf().contains("\r\nA\\{B\\}\\\\C TX-7Q Series Setup Program\\par"));
    Build();
    EXPECT_EQ(FirstLine(sup->HelpForm()->HelpRich), "A{B}\\C TX-7Q Series Setup Program");
    // The rest of the text must still be there: an unescaped brace would open or close a group and
    // could swallow what follows it.
    EXPECT_TRUE(sup->HelpForm()->HelpRich->toPlainText().contains("General Tips:"));
}

TEST_F(Supporter, HelpTextKeepsItsColoursSizesAndWeight)
{
    Build();
    QTextDocument *doc = sup->HelpForm()->HelpRich->document();
    struct Run
    {
        QString text;
        QColor colour;
        // In points, half the number that follows \fs in the rich text.
        double points;
        bool bold;
    };
    const QColor white(255, 255, 255);
    // The runs cover text inside and outside the groups. "setup circles" and "calibration circles"
    // stand in groups that change the colour alone, so they keep 12 points and normal weight
    // although their paragraph begins with a 16 point bold heading.
    for (const Run &run :
         {Run{"ORVEX TX-7Q", white, 12, false},
          Run{"Yellow circles", QColor(255, 255, 64), 16, true},
          Run{"Blue circles", QColor(64, 64, 255), 16, true},
          Run{"Red circles", QColor(255, 64, 64), 16, true},
          Run{"setup circles", QColor(255, 255, 64), 12, false},
          Run{"calibration circles", QColor(255, 64, 64), 12, false},
          Run{"General Tips:", white, 16, true}, Run{"Recommended monitor", white, 12, false},
          Run{"Note:", white, 16, true}}) {
        const QTextCharFormat format = FormatOf(doc, run.text);
        EXPECT_EQ(format.foreground().color(), run.colour) << run.text.toStdString();
        EXPECT_DOUBLE_EQ(format.fontPointSize(), run.points) << run.text.toStdString();
        EXPECT_EQ(format.fontWeight() == QFont::Bold, run.bold) << run.text.toStdString();
        EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{"Verdana"});
    }
    // The rich text has two spaces after \emdash: the first ends the control word and the second
    // is text, which leaves one space on each side of the dash.
    EXPECT_TRUE(doc->toPlainText().contains(QString::fromUtf8("option group — the")));
}

struct ScaleCase
{
    int screenHeight;
    QSize client;
};

class SupporterScaling : public Supporter, public ::testing::WithParamInterface<ScaleCase>
{
};

TEST_P(SupporterScaling, HelpWindowScalesWithScreenHeight)
{
    // The override must be in place before Build, because the help window is scaled when it is
    // built.
    Screen::SetSizeOverride({1024, GetParam().screenHeight});
    Build();
    THelpForm *help = sup->HelpForm();
    // For a height of 768 the factor is 2.56: 305 gives 780.8, so 781, and 138 gives 353.28, so
    // 353. A height of 250 would give a factor below 1 and leaves the size unchanged.
    EXPECT_EQ(QSize(help->ClientWidth(), help->ClientHeight()), GetParam().client);
}

// Fitted: 305 wide, buttons' bottom 130 plus 8; the factor is height / 300, at least 1,
// rounded half to even.
INSTANTIATE_TEST_SUITE_P(Cases, SupporterScaling,
                         ::testing::Values(ScaleCase{300, {305, 138}}, ScaleCase{250, {305, 138}},
                                           ScaleCase{600, {610, 276}}, ScaleCase{768, {781, 353}}));

// Shares the scaling fixture but has no parameter, so GetParam must not be called here.
TEST_F(SupporterScaling, ScaledWindowStretchesTextAndKeepsButtonsAtTheBottom)
{
    Screen::SetSizeOverride({1024, 600});
    Build();
    Tick();
    THelpForm *help = sup->HelpForm();
    ASSERT_TRUE(help->isVisible());
    // Height 600 gives a factor of 2, so the client grows from 305 x 138 to 610 x 276. The text
    // takes the whole width and the 138 pixels of added height; the buttons keep their size and
    // end at 243 + 25 = 268, still 8 above the bottom.
    EXPECT_EQ(help->HelpRich->geometry(), QRect(0, 24, 610, 73 + 138));
    // Buttons keep their distance from the bottom and their relative centre.
    EXPECT_EQ(help->CloseButton->geometry(), QRect(166, 243, 73, 25));
    EXPECT_EQ(help->StartButton->geometry(), QRect(370, 243, 73, 25));
}

// The help window is centred on the main window; where that would put it past
// the screen's edge it is moved onto the screen, and shrunk where it is larger.
// Where it fits it stays exactly centred.
TEST_F(Supporter, WindowsAreKeptOnTheScreen)
{
    struct Case
    {
        QSize screen;
        QRect main;
        bool fits;
    };
    // A help window of 1041 x 471 centred on the first main window starts at (129, 264) and fits.
    // On the 640 x 480 one it would start at 319 - 520 = -201, so it has to be moved, and on a
    // screen 800 wide it has to be narrowed too.
    for (const Case &c : {Case{{1280, 1024}, {50, 50, 1200, 900}, true},
                          Case{{1280, 1024}, {0, 0, 640, 480}, false},
                          Case{{800, 1024}, {0, 0, 640, 480}, false}}) {
        SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height());
        Screen::SetSizeOverride(c.screen);
        main->setGeometry(c.main);
        // The windows take their size from the screen at build time, so each case needs a new
        // supporter and a new build pass.
        delete sup;
        sup = MakeSupporter<TSetupSupporter>();
        Build();
        Tick();
        THelpForm *help = sup->HelpForm();
        ASSERT_TRUE(help->isVisible());
        // 305 x 138 scaled by 1024 / 300.
        const QSize scaled(1041, 471);
        const QRect frame = help->frameGeometry();
        EXPECT_TRUE(QRect(QPoint(0, 0), c.screen).contains(frame)) << testing::PrintToString(frame);
        if (c.screen.width() >= scaled.width()) {
            EXPECT_EQ(QSize(help->ClientWidth(), help->ClientHeight()), scaled);
        } else {
            EXPECT_EQ(frame.width(), c.screen.width());
        }
        if (c.fits) {
            // Centred as before: by the size known when it is placed, the
            // frame's not yet among it.
            EXPECT_EQ(frame.topLeft(),
                      c.main.center() - QPoint(help->width() / 2, help->height() / 2));
        }
        help->Hide();
        // Both windows belong to main and not to the supporter, so deleting the supporter in the
        // next round would leave them behind.
        delete help;
        delete sup->TechForm();
    }

    // The window system places the technical support window; it is only kept
    // to the screen's size.
    Screen::SetSizeOverride({250, 100});
    // A screen of 250 x 100 is smaller than the support window's built client size of 313 x 130 in
    // both directions.
    delete sup;
    sup = MakeSupporter<TSetupSupporter>();
    Build();
    TTechForm *tech = sup->TechForm();
    tech->Show();
    EXPECT_LE(tech->Width(), 250);
    EXPECT_LE(tech->Height(), 100);
}

// Where no window manager places the windows the program leaves to it (as
// here, offscreen), technical support opens centred on the main window as the
// help does, not at (0, 0) over the menu; it grows as it opens to show its
// whole text, which its described size cuts off, and a window the program
// placed itself keeps its place.
TEST_F(Supporter, SupportWindowOpensCentredWithItsTextWhole)
{
    Screen::SetSizeOverride({1280, 1024});
    main->setGeometry(50, 50, 1200, 900);
    Build();
    TTechForm *tech = sup->TechForm();
    const int builtHeight = tech->ClientHeight();
    tech->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tech));
    EXPECT_EQ(tech->frameGeometry().topLeft(),
              QRect(50, 50, 1200, 900).center() - QPoint(tech->width() / 2, tech->height() / 2));
    QScrollBar *scroll = tech->TechMemo->verticalScrollBar();
    // A scroll bar maximum of 0 means that no line is out of view. The wait allows for the window
    // reaching its final height after it is first shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return scroll->maximum() == 0; }))
        << "the text scrolls by " << scroll->maximum() << " lines";
    EXPECT_GT(tech->ClientHeight(), builtHeight);
    EXPECT_EQ(tech->TechMemo->width(), 305);
    // bottom() is the last row inside the rectangle, so adding 9 leaves a gap of 8 rows between
    // the memo and the button.
    EXPECT_EQ(tech->CloseButton->y(), tech->TechMemo->geometry().bottom() + 9);
    EXPECT_EQ(tech->CloseButton->geometry().bottom(), tech->ClientHeight() - 1);

    TForm placed;
    placed.move(30, 40);
    placed.Show();
    EXPECT_EQ(placed.frameGeometry().topLeft(), QPoint(30, 40));
}

TEST_F(Supporter, FirstTickShowsHelpOnceAndStopsTheTimer)
{
    Build();
    Tick();
    EXPECT_TRUE(sup->HelpForm()->isVisible());
    EXPECT_FALSE(sup->ShowHelpPending());
    EXPECT_FALSE(sup->TimerActive());

    // Hidden by hand first, so that a second showing by the stray tick would be noticed.
    sup->HelpForm()->Hide();
    Tick(); // a stray tick neither shows help nor starts a run
    EXPECT_FALSE(sup->HelpForm()->isVisible());
    EXPECT_FALSE(sup->Calibrating());
}

TEST_F(Supporter, IdleHandlerUnhooksItselfAndHelpFollows)
{
    int runs = 0;
    // The wrapper counts calls while AppIdle does the real work; here the event loop raises the
    // idle event and the real timer brings the help, with neither Build nor Tick.
    Application->OnIdle = [this, &runs](TObject *sender, bool &done) {
        ++runs;
        sup->AppIdle(sender, done);
    };
    ASSERT_TRUE(RunLoopUntil([this] { return sup->HelpForm() && sup->HelpForm()->isVisible(); }));
    EXPECT_FALSE(Application->OnIdle);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(main->findChildren<THelpForm *>().size(), 1);
}

TEST_F(Supporter, StartHidesHelpAndTourStartsAtFirstDirectBoardImage)
{
    Build();
    Tick();
    THelpForm *help = sup->HelpForm();
    QTest::mouseClick(help->StartButton, Qt::LeftButton);
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(board->StartTours, 1);
    EXPECT_EQ(nestedBoard->StartTours, 0);
    EXPECT_EQ(secondBoard->StartTours, 0);
}

TEST_F(Supporter, StartWithoutBoardImageOnlyHides)
{
    // With both direct boards gone only the nested one is left, which does not count as a place to
    // start the tour.
    delete board;
    delete secondBoard;
    board = secondBoard = nestedBoard; // keep StartTours() meaningful
    Build();
    Tick();
    QTest::mouseClick(sup->HelpForm()->StartButton, Qt::LeftButton);
    EXPECT_FALSE(sup->HelpForm()->isVisible());
    EXPECT_EQ(nestedBoard->StartTours, 0);
}

TEST_F(Supporter, EscapeAndCloseHideWithoutTourAndWindowsComeBackUnchanged)
{
    Build();
    Tick();
    THelpForm *help = sup->HelpForm();
    const QString text = help->HelpRich->toPlainText();
    help->HelpRich->setFocus();
    // Escape is sent while the text has the focus. Close and Start are both marked as cancel
    // buttons, so the tour count of zero below shows that Escape acts as Close and not as Start.
    QTest::keyClick(help->HelpRich, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(StartTours(), 0);

    help->setVisible(true);
    QTest::mouseClick(help->CloseButton, Qt::LeftButton);
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(StartTours(), 0);
    help->setVisible(true);
    EXPECT_EQ(sup->HelpForm(), help);
    EXPECT_EQ(help->HelpRich->toPlainText(), text);

    TTechForm *tech = sup->TechForm();
    tech->Show();
    QTest::keyClick(tech->TechMemo, Qt::Key_Escape);
    EXPECT_FALSE(tech->isVisible());
    tech->Show();
    QTest::mouseClick(tech->CloseButton, Qt::LeftButton);
    EXPECT_FALSE(tech->isVisible());
}

TEST_F(Supporter, DesignStateBuildsNothing)
{
    // Set before the idle event runs. In this state the handler still unhooks itself, but it makes
    // no window, no header and no timer.
    SetDesigning(sup, true);
    Application->OnIdle = [this](TObject *sender, bool &done) { sup->AppIdle(sender, done); };
    bool done = true;
    Application->OnIdle(Application, done);
    EXPECT_FALSE(Application->OnIdle);
    EXPECT_EQ(sup->HelpForm(), nullptr);
    EXPECT_EQ(sup->TechForm(), nullptr);
    EXPECT_EQ(sup->HeaderLabel(), nullptr);
    EXPECT_EQ(FindComponent(main, "HeaderLabel"), nullptr);
    EXPECT_FALSE(sup->ShowHelpPending());
    EXPECT_FALSE(sup->TimerActive());
}

TEST_F(Supporter, WithoutMainWindowNothingIsBuilt)
{
    // Detaches the window from the application without destroying it; main stays alive until
    // TearDown deletes it.
    Application->SetMainForm(nullptr);
    Build();
    EXPECT_EQ(sup->HelpForm(), nullptr);
    EXPECT_FALSE(sup->TimerActive());
}

TEST_F(Supporter, RefusedTimerIsReportedAndHelpStaysHidden)
{
    delete sup;
    sup = MakeSupporter<RefusingSupporter>();
    // Must exist before the loop runs, since the message comes from the idle handler.
    MessageBoxRecorder reports;
    Application->OnIdle = [this](TObject *sender, bool &done) { sup->AppIdle(sender, done); };
    RunLoopUntil([this] { return !Application->OnIdle; });
    // Long enough for the help to have come, had a timer run.
    RunLoopUntil([] { return false; }, 250);

    EXPECT_EQ(reports.texts, QStringList{"Not enough timers available"});
    // A refused timer costs just the automatic opening of the help: the header and the windows are
    // built all the same, and the pending flag is cleared.
    ASSERT_NE(sup->HelpForm(), nullptr);
    EXPECT_EQ(sup->HeaderLabel()->Caption(), "TX-7Q Series Setup Program");
    EXPECT_FALSE(sup->ShowHelpPending());
    EXPECT_FALSE(sup->HelpForm()->isVisible());
}

// A translation may hold letters beyond ASCII, RTF's own characters and an em
// dash; the help text stays ASCII rich text and shows them, in their colours.
TEST_F(Supporter, TranslatedHelpTextStaysRichText)
{
    // Must stay in scope through BuildHelpRtf and Build, which both look up their texts. The
    // heading has its own entry and is put into the sentence in place of %1.
    TableTranslator german({
        {"%1 Series Setup Program", "Einrichtungsprogramm der Serie %1"},
        {"%1 %2 Series Setup Program", "Einrichtungsprogramm der Serie %1 %2"},
        {"Yellow circles", "Gelbe {Kreise}"},
        {"%1 provide information on configuring jumpers and switches.",
         "%1 informieren über Steckbrücken — und Schalter."},
    });
    const QByteArray rtf = sup->BuildHelpRtf();
    // The cast matters where char is signed: a byte of 0x80 or more would be negative there and
    // pass the comparison.
    EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) { return uchar(c) < 0x80; }));
    // The translator's braces are escaped, while those of the colour group around the heading stay
    // as they are.
    EXPECT_TRUE(rtf.contains("{\\cf1\\fs32\\b Gelbe \\{Kreise\\}} informieren"));
    EXPECT_TRUE(rtf.contains("Steckbr\\u252?cken \\emdash  und"));

    Build();
    EXPECT_EQ(sup->HeaderLabel()->Caption(), "Einrichtungsprogramm der Serie TX-7Q");
    QTextEdit *rich = sup->HelpForm()->HelpRich;
    EXPECT_EQ(FirstLine(rich), "Einrichtungsprogramm der Serie ORVEX TX-7Q");
    const QString text = rich->toPlainText();
    const qsizetype at =
        text.indexOf("Gelbe {Kreise} informieren über Steckbrücken — und Schalter.");
    // Stops the test when the sentence is missing, since the position is used for the cursor
    // below.
    ASSERT_GE(at, 0);
    QTextCursor heading(rich->document());
    heading.setPosition(int(at) + 1);
    EXPECT_EQ(heading.charFormat().foreground().color(), QColor(255, 255, 64));
    EXPECT_EQ(heading.charFormat().fontWeight(), QFont::Bold);
    // Untranslated sentences stay English beside them.
    EXPECT_TRUE(text.contains("are informational only."));
}

} // namespace
