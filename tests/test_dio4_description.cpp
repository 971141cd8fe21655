// The DIO-4 example's description as Designer saved it, read by Qt's UI loader
// through the Designer plugin: every component is made with the properties it
// stores, the circles find their panels by name, and the handlers' names are
// those the compiled window binds.
#include "TestUtil.h"
#include "setupctrls/BaseAddress.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/BoardImage.h"
#include "setupctrls/FormDescription.h"
#include "setupctrls/Jumpers.h"
#include "setupctrls/RadioPanel.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QUiLoader>
#include <gtest/gtest.h>

// Outside any namespace, as the resource's registration function is declared.
static void LoadExampleResources()
{
    // The argument is the resource file's base name. The call registers its contents explicitly,
    // which is needed where the linker would otherwise drop the unreferenced registration code.
    Q_INIT_RESOURCE(dio4);
}

namespace {

// Each test gets its own freshly loaded widget tree, so changes made by one, such as resolving
// references, do not reach another.
class Dio4Description : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The card picture the description names lives in the example's resources.
        LoadExampleResources();
        QFile file(QStringLiteral(SETUP_DIO4_UI));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QUiLoader loader;
        // Loaded without a parent, so the fixture owns the tree. A fatal failure in SetUp keeps
        // the test body from running, which lets the tests use form without checking it.
        form.reset(loader.load(&file));
        ASSERT_NE(form, nullptr) << loader.errorString().toStdString();
    }
    // findChild also accepts subclasses, so the class is compared exactly as well. A mismatch
    // records a failure but does not stop the test, and found is returned as it is, possibly null;
    // callers that dereference it assert first. className is for widgets whose expected class
    // differs from the one T names.
    template <typename T> T *Find(const char *name, const char *className = nullptr)
    {
        T *found = form->findChild<T *>(QLatin1String(name));
        const char *wanted = className ? className : T::staticMetaObject.className();
        if (!found || !IsExactly(found, wanted))
            ADD_FAILURE() << "no " << wanted << " " << name;
        return found;
    }
    std::unique_ptr<QWidget> form;
};

// The expected values for one circle and its panel. Each rectangle is relative to the widget's own
// parent.
struct Circle
{
    const char *name;
    QRect place;
    const char *title;
    const char *panel;
    QRect panelPlace;
};

TEST_F(Dio4Description, CirclesStandOnTheBoardAndFindTheirPanelsByName)
{
    // The menu is made by the program, not the description: it alone is missing.
    const QStringList missing = ResolveFormReferences(form.get());
    // Exactly one unresolved name means that every panel a circle refers to was found. The check
    // is fatal because the next line reads the first entry.
    ASSERT_EQ(missing.size(), 1);
    EXPECT_TRUE(missing[0].contains(QLatin1String("MainMenu1"))) << missing[0].toStdString();

    auto *board = Find<TBoardImage>("BoardImage1");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->geometry(), QRect(20, 40, 480, 300));
    EXPECT_EQ(board->pictureFile(), QStringLiteral(":/dio4/board.png"));
    EXPECT_EQ(board->Picture().Width(), 480) << "the picture named as a resource is taken";

    // Circle positions are relative to the board, which stands at (20, 40). Adding that offset
    // shows the layout: AddressCircle ends at 42 + 20 + 116 = 178 and its panel starts at 186, at
    // the same top, 52 + 40 = 92. The pull-up panels lie to the left instead: PullupAPanel ends at
    // 66 + 216 = 282, before its circle's 282 + 20 = 302.
    const Circle circles[] = {
        {"AddressCircle", {42, 52, 116, 54}, "Base &Address", "AddressPanel", {186, 92, 216, 76}},
        {"LevelCircle", {206, 54, 76, 50}, "&Logic Level", "LevelPanel", {310, 94, 216, 44}},
        {"PullupACircle", {282, 174, 62, 50}, "Pull-ups &0-1", "PullupAPanel", {66, 214, 216, 44}},
        {"PullupBCircle", {354, 174, 62, 50}, "Pull-ups &2-3", "PullupBPanel", {138, 214, 216, 44}},
    };
    QStringList order;
    // children() lists objects in the order they were added, so this reads the circles in the
    // order the description creates them.
    for (QObject *child : board->children())
        if (IsExactly(child, "TBoardHighlight"))
            order << child->objectName();
    EXPECT_EQ(order,
              (QStringList{"AddressCircle", "LevelCircle", "PullupACircle", "PullupBCircle"}))
        << "the Settings menu follows the circles' order";
    for (const Circle &c : circles) {
        SCOPED_TRACE(c.name);
        auto *circle = Find<TBoardHighlight>(c.name);
        auto *panel = Find<TRadioPanel>(c.panel);
        ASSERT_TRUE(circle && panel);
        EXPECT_EQ(circle->parentWidget(), board);
        EXPECT_EQ(circle->geometry(), c.place);
        EXPECT_EQ(circle->Title(), QString::fromUtf8(c.title));
        EXPECT_EQ(circle->RadioPanel(), panel);
        EXPECT_EQ(panel->geometry(), c.panelPlace);
        // Joining the lines first means that a memo holding only blank lines fails as well.
        EXPECT_FALSE(panel->Lines().join(QString()).isEmpty());
    }
    EXPECT_EQ(board->First(), Find<TBoardHighlight>("AddressCircle"));
    EXPECT_EQ(Find<TRadioPanel>("AddressPanel")->MemoHeight(), 72);
}

TEST_F(Dio4Description, ControlsKeepTheirStoredStatesAndHandlerNames)
{
    auto *sw = Find<TBaseAddress>("AddressSwitch");
    auto *level = Find<TThreeJumper>("LevelJumper");
    ASSERT_TRUE(sw && level);
    // The switch and the edit box checked below store the same address, so drawing and text agree
    // before any handler has run.
    EXPECT_EQ(sw->BaseAddressStr(), QStringLiteral("300"));
    EXPECT_EQ(sw->accessibleName(), QStringLiteral("SW1"));
    EXPECT_EQ(level->JumperState(), jsLeft);
    EXPECT_FALSE(level->AllowOpen());
    for (const char *pullup : {"PullupAJumper", "PullupBJumper"}) {
        auto *jumper = Find<TTwoJumper>(pullup);
        ASSERT_NE(jumper, nullptr);
        EXPECT_TRUE(jumper->Closed()) << pullup;
    }
    // The platform's controls are promoted Qt ones: the loader makes their base.
    auto *edit = Find<QLineEdit>("AddressEdit", "QLineEdit");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("300"));
    for (const char *name : {"LevelBox", "PullupABox", "PullupBBox"}) {
        auto *list = Find<QComboBox>(name, "QComboBox");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 2) << name;
        // QComboBox declares no ItemIndex, so the loader keeps the stored value as a dynamic
        // property, which can only be read by name.
        EXPECT_EQ(list->property("ItemIndex").toInt(), 0) << name;
    }
    // A label names its jumper for a screen reader.
    EXPECT_EQ(Find<QLabel>("LevelLabel", "QLabel")->buddy(), level);

    // The two pull-up boxes share one handler and the two pull-up jumpers another, so a handler's
    // name does not identify a single component.
    const std::pair<const char *, const char *> handlers[] = {
        {"AddressEdit", "AddressEditChange"},  {"LevelBox", "LevelBoxChange"},
        {"PullupABox", "PullupBoxChange"},     {"PullupBBox", "PullupBoxChange"},
        {"LevelJumper", "LevelJumperClick"},   {"PullupAJumper", "PullupJumperClick"},
        {"PullupBJumper", "PullupJumperClick"}};
    for (const auto &[component, handler] : handlers) {
        // Looked up as a plain QObject because the table mixes edits, lists and jumpers.
        QObject *raiser = form->findChild<QObject *>(QLatin1String(component));
        ASSERT_NE(raiser, nullptr) << component;
        // The event follows from the component's name: LevelJumper ends in "Jumper" and stores
        // OnClick, while LevelBox and AddressEdit store OnChange. Only the handler's name is
        // compared; nothing is bound or called here.
        const QByteArray event = QByteArray(component).endsWith("Jumper") ? "OnClick" : "OnChange";
        EXPECT_EQ(raiser->property(event).toString(), QLatin1String(handler)) << component;
    }
}

} // namespace
