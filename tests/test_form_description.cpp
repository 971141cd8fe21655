// What a stored form needs of the components beyond their setters: references
// by name, linked when the form holds them or once it is loaded, colours
// written as QColor, and the picture named by its file.
#include "TestUtil.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "setupctrls/BaseAddress.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/BoardImage.h"
#include "setupctrls/FormDescription.h"
#include "setupctrls/Jumpers.h"
#include "setupctrls/RadioPanel.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Named components made in the order uic makes them: the board and its
// circles first, the panels after.
struct StoredForm
{
    TForm form;
    TBoardImage *board = Named<TBoardImage>(form.Client(), "BoardImage1");
    TBoardHighlight *a = Named<TBoardHighlight>(board, "IRQA");
    TBoardHighlight *b = Named<TBoardHighlight>(board, "IRQB");

    template <typename T> static T *Named(QWidget *parent, const char *name)
    {
        auto *w = new T(parent);
        w->setObjectName(QLatin1String(name));
        return w;
    }
    StoredForm()
    {
        a->SetTitle(QStringLiteral("&Interrupt"));
        b->SetTitle(QStringLiteral("&Interrupt"));
    }
};

} // namespace

TEST(FormDescription, NamesOfComponentsNotYetMadeAreLinkedOnceTheFormIsLoaded)
{
    StoredForm f;
    f.a->setRadioPanelName("IRQPanel");
    f.board->setFirstName("IRQB");
    f.board->setMenuName("MainMenu1");
    EXPECT_EQ(f.a->RadioPanel(), nullptr);
    EXPECT_EQ(f.a->radioPanelName(), "IRQPanel") << "the name is kept as it was stored";
    EXPECT_EQ(f.board->First(), f.b) << "a circle the form already holds is linked at once";
    auto *panel = StoredForm::Named<TRadioPanel>(f.form.Client(), "IRQPanel");
    auto *menu = new TMainMenu(&f.form);
    menu->setObjectName(QStringLiteral("MainMenu1"));

    EXPECT_TRUE(ResolveFormReferences(&f.form).isEmpty());
    EXPECT_EQ(f.a->RadioPanel(), panel);
    EXPECT_EQ(f.board->Menu(), menu);
    panel->setObjectName(QStringLiteral("Renamed"));
    EXPECT_EQ(f.a->radioPanelName(), "Renamed") << "a linked reference reads its panel's name";
}

TEST(FormDescription, ANameTheFormLacksIsReportedWithComponentAndProperty)
{
    StoredForm f;
    StoredForm::Named<TTwoJumper>(f.form.Client(), "IRQPanel");
    f.a->setRadioPanelName("IRQPanel");
    f.board->setFirstName("Nowhere");
    WarningRecorder warnings;
    const QStringList missing = ResolveFormReferences(&f.form);
    ASSERT_EQ(missing.size(), 2);
    EXPECT_TRUE(missing[0].contains(QStringLiteral("TBoardHighlight IRQA")) &&
                missing[0].contains(QStringLiteral("RadioPanelName")) &&
                missing[0].contains(QStringLiteral("\"IRQPanel\"")))
        << missing[0].toStdString() << ": a jumper of that name is not a panel";
    EXPECT_TRUE(missing[1].contains(QStringLiteral("BoardImage1")) &&
                missing[1].contains(QStringLiteral("FirstName")));
    EXPECT_EQ(warnings.warnings.size(), 2);
    EXPECT_EQ(f.a->RadioPanel(), nullptr);
}

// A name set while another component is linked, and not found yet, replaces
// the link and is linked once the form holds it.
TEST(FormDescription, ANameNotYetFoundReplacesTheLinkedComponent)
{
    StoredForm f;
    auto *first = StoredForm::Named<TRadioPanel>(f.form.Client(), "IRQPanel");
    f.a->setRadioPanelName("IRQPanel");
    f.board->setFirstName("IRQA");
    ASSERT_EQ(f.a->RadioPanel(), first);
    ASSERT_EQ(f.board->First(), f.a);

    f.a->setRadioPanelName("LaterPanel");
    f.board->setFirstName("IRQC");
    EXPECT_EQ(f.a->RadioPanel(), nullptr);
    EXPECT_EQ(f.a->radioPanelName(), "LaterPanel");
    EXPECT_EQ(f.board->First(), nullptr);
    EXPECT_EQ(f.board->firstName(), "IRQC");

    auto *later = StoredForm::Named<TRadioPanel>(f.form.Client(), "LaterPanel");
    auto *c = StoredForm::Named<TBoardHighlight>(f.board, "IRQC");
    EXPECT_TRUE(ResolveFormReferences(&f.form).isEmpty());
    EXPECT_EQ(f.a->RadioPanel(), later);
    EXPECT_EQ(f.board->First(), c);
}

// Forms open side by side in one window, as in a form designer: a name is
// looked for in the component's own form only.
TEST(FormDescription, ANameIsNotFoundInAnotherFormOfTheSameWindow)
{
    QWidget window;
    auto *mine = new QWidget(&window);
    auto *other = new QWidget(&window);
    SetFormRoot(mine, true);
    auto *board = StoredForm::Named<TBoardImage>(mine, "BoardImage1");
    auto *circle = StoredForm::Named<TBoardHighlight>(board, "IRQA");
    StoredForm::Named<TRadioPanel>(other, "IRQPanel");
    StoredForm::Named<TBoardHighlight>(other, "IRQB");

    circle->setRadioPanelName("IRQPanel");
    board->setFirstName("IRQB");
    EXPECT_EQ(circle->RadioPanel(), nullptr);
    EXPECT_EQ(board->First(), nullptr);
    WarningRecorder warnings;
    EXPECT_EQ(ResolveFormReferences(mine).size(), 2);
    EXPECT_EQ(circle->RadioPanel(), nullptr);

    SetFormRoot(mine, false);
    circle->setRadioPanelName("IRQPanel");
    EXPECT_NE(circle->RadioPanel(), nullptr) << "unmarked, the form's root is its window";
}

// A load links without the form designer's questions; the group rule still
// holds.
TEST(FormDescription, LinkingAtLoadAsksNothingAndKeepsTheGroupRule)
{
    StoredForm f;
    SetDesigning(f.board, true);
    SetDesigning(f.a, true);
    SetDesigning(f.b, true);
    auto *other = StoredForm::Named<TBoardHighlight>(f.board, "RTSA");
    other->SetTitle(QStringLiteral("Auto &RTS"));
    f.a->setRadioPanelName("IRQPanel");
    other->setRadioPanelName("IRQPanel");
    auto *panel = StoredForm::Named<TRadioPanel>(f.form.Client(), "IRQPanel");
    MessageBoxRecorder boxes;
    ResolveFormReferences(&f.form);
    EXPECT_EQ(f.a->RadioPanel(), panel);
    EXPECT_EQ(f.b->RadioPanel(), nullptr) << "no synchronisation while loading";
    EXPECT_EQ(other->RadioPanel(), nullptr) << "another group's panel is refused";
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.texts[0], QStringLiteral("IRQPanel has already been assigned to IRQA."));
    EXPECT_FALSE(IsLoading(f.a));

    f.b->setRadioPanelName("");
    f.a->setRadioPanelName("");
    EXPECT_EQ(f.a->RadioPanel(), nullptr) << "an empty name clears the panel";
    EXPECT_EQ(f.a->radioPanelName(), QByteArray());
}

TEST(FormDescription, ColoursWrittenAsQColorReachTheTColorProperties)
{
    TRadioPanel panel;
    auto *jumper = new TTwoJumper(&panel);
    auto *sw = new TBaseAddress(&panel);
    EXPECT_TRUE(jumper->setProperty("PinColor", QColor(0x10, 0x20, 0x30)));
    EXPECT_EQ(jumper->PinColor(), TColor(0x302010));
    jumper->setJumperColor(QColor(Qt::red));
    EXPECT_EQ(jumper->JumperColor(), clRed);
    sw->setSwitchColor(QColor(Qt::blue));
    EXPECT_EQ(sw->SwitchColor(), clBlue);
    EXPECT_TRUE(sw->setProperty("SwitchColor", QVariant::fromValue(clYellow)))
        << "a TColor value still writes as it did";
    EXPECT_EQ(sw->SwitchColor(), clYellow);
}

// uic calls the colour writers with what the description stores: a named Qt
// colour must be taken as a colour, not as a TColor number.
TEST(FormDescription, NamedQtColoursAreColoursToTheWriters)
{
    TTwoJumper jumper;
    TBaseAddress sw;
    jumper.setBaseColor(Qt::blue);
    EXPECT_EQ(jumper.BaseColor(), clBlue);
    jumper.setPinColor(Qt::red);
    EXPECT_EQ(jumper.PinColor(), clRed);
    sw.setSwitchColor(Qt::yellow);
    EXPECT_EQ(sw.SwitchColor(), clYellow);
    jumper.setJumperColor(clGreen);
    EXPECT_EQ(jumper.JumperColor(), clGreen);
}

TEST(FormDescription, PictureNamedByFileIsTakenAtItsFirstUseWithItsDenseCopy)
{
    QTemporaryDir dir;
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("card.png"))));
    ASSERT_TRUE(image.scaled(60, 40).save(dir.filePath(QStringLiteral("card@2x.png"))));
    TBoardImage board;
    board.setPictureFile(dir.filePath(QStringLiteral("card.png")));
    EXPECT_EQ(board.pictureFile(), dir.filePath(QStringLiteral("card.png")));
    EXPECT_EQ(board.Picture().Width(), 30);
    EXPECT_EQ(board.size(), QSize(30, 20)) << "auto-size follows the taken picture";
    EXPECT_EQ(board.Picture().DenseGraphic().size(), QSize(60, 40));
    EXPECT_DOUBLE_EQ(board.AspectRatio(), 20.0 / 30.0);

    board.setPictureFile(QString());
    EXPECT_FALSE(board.Picture().HasGraphic()) << "an empty name clears the picture";
}

// A picture that cannot be read is reported with the names, not left blank
// unsaid; a readable one is not.
TEST(FormDescription, UnreadablePictureIsReportedAndReadAgainWhenNamedAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage(4, 4, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("card.png")));
    StoredForm f;
    f.board->setPictureFile(dir.filePath(QStringLiteral("missing.png")));
    WarningRecorder warnings;
    const QStringList lines = ResolveFormReferences(&f.form);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("BoardImage1")) &&
                lines[0].contains(QStringLiteral("PictureFile")) &&
                lines[0].contains(QStringLiteral("missing.png")))
        << lines[0].toStdString();
    EXPECT_EQ(warnings.warnings.size(), 1);

    // The same name set again once it can be read (a resource registered
    // late) is read again.
    QFile::copy(dir.filePath(QStringLiteral("card.png")),
                dir.filePath(QStringLiteral("missing.png")));
    f.board->setPictureFile(dir.filePath(QStringLiteral("missing.png")));
    EXPECT_EQ(f.board->Picture().Width(), 4);
    f.board->setPictureFile(dir.filePath(QStringLiteral("card.png")));
    EXPECT_TRUE(ResolveFormReferences(&f.form).isEmpty());
}
