// A stored form read through the Designer plugin's components by Qt's UI
// loader, as a program that loads its .ui at run time would: every component
// is found with the properties as stored, as at run time.
#include "TestUtil.h"
#include "setupctrls/BaseAddress.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/BoardImage.h"
#include "setupctrls/FormDescription.h"
#include "setupctrls/Jumpers.h"
#include "setupctrls/RadioPanel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QUiLoader>
#include <gtest/gtest.h>

namespace {

const QString kForms = QStringLiteral(SETUP_TEST_DATA "/designer");

std::unique_ptr<QWidget> Load(const QString &name)
{
    QUiLoader loader;
    QFile file(kForms + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    std::unique_ptr<QWidget> form(loader.load(&file));
    if (!form)
        ADD_FAILURE() << loader.errorString().toStdString();
    return form;
}

template <typename T> T *Find(QWidget *form, const char *name)
{
    T *found = form->findChild<T *>(QLatin1String(name));
    if (!found || !IsExactly(found, T::staticMetaObject.className()))
        ADD_FAILURE() << "no " << T::staticMetaObject.className() << " " << name;
    return found;
}

} // namespace

TEST(UiLoader, PluginComponentsAreMadeWithTheirStoredProperties)
{
    QDir::setCurrent(kForms);
    QUiLoader loader;
    for (const char *component : {"TBoardImage", "TBoardHighlight", "TRadioPanel", "TTwoJumper",
                                  "TThreeJumper", "TBaseAddress"})
        EXPECT_TRUE(loader.availableWidgets().contains(QLatin1String(component))) << component;
    std::unique_ptr<QWidget> form = Load(QStringLiteral("small-card.ui"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(ResolveFormReferences(form.get()).isEmpty());

    auto *board = Find<TBoardImage>(form.get(), "BoardImage1");
    auto *a = Find<TBoardHighlight>(form.get(), "CircleA");
    auto *b = Find<TBoardHighlight>(form.get(), "CircleB");
    auto *info = Find<TBoardHighlight>(form.get(), "InfoCircle");
    auto *panel = Find<TRadioPanel>(form.get(), "SpeedPanel");
    auto *j1 = Find<TTwoJumper>(form.get(), "J1");
    auto *j2 = Find<TThreeJumper>(form.get(), "J2");
    auto *sw = Find<TBaseAddress>(form.get(), "SW1");
    ASSERT_TRUE(board && a && b && info && panel && j1 && j2 && sw);

    EXPECT_EQ(board->geometry(), QRect(10, 10, 120, 80));
    EXPECT_FALSE(board->CenterOnForm());
    EXPECT_EQ(board->Picture().Width(), 120) << "the picture named by its file is taken";
    EXPECT_EQ(board->First(), a);
    EXPECT_EQ(a->parentWidget(), board) << "circles are the board's children";
    EXPECT_EQ(a->Title(), QStringLiteral("&Speed"));
    EXPECT_EQ(a->RadioPanel(), panel);
    EXPECT_EQ(b->RadioPanel(), panel);
    EXPECT_EQ(info->HighlightType(), htOptions);
    EXPECT_EQ(info->RadioPanel(), nullptr);
    EXPECT_EQ(b->geometry(), QRect(60, 5, 40, 40));

    EXPECT_TRUE(panel->RadioEnabled());
    EXPECT_EQ(panel->MemoHeight(), 70);
    EXPECT_EQ(panel->Lines(), (QStringList{QStringLiteral("Pick a speed."),
                                           QStringLiteral("Both ports share it.")}));
    EXPECT_TRUE(j1->Closed());
    EXPECT_EQ(j1->PinColor(), TColor(0x302010)) << "a stored colour reaches the TColor";
    EXPECT_EQ(j1->property("OnClick").toString(), QStringLiteral("J1Click"));
    EXPECT_EQ(j1->parentWidget(), panel);
    EXPECT_EQ(j2->Orientation(), otLeft);
    EXPECT_EQ(j2->JumperState(), jsRight);
    EXPECT_EQ(sw->BaseAddressStr(), QStringLiteral("300"));
    EXPECT_EQ(sw->NumSwitches(), 8);
    EXPECT_NE(form->findChild<QLabel *>(QStringLiteral("SpeedLabel")), nullptr);
}

// Nothing read by the loader is in the design state: the form runs as built.
TEST(UiLoader, LoadedFormRunsAsAtRunTime)
{
    QDir::setCurrent(kForms);
    std::unique_ptr<QWidget> form = Load(QStringLiteral("small-card.ui"));
    ASSERT_NE(form, nullptr);
    ResolveFormReferences(form.get());
    form->show();
    Grab(form.get());
    QCoreApplication::processEvents();
    for (QWidget *w : form->findChildren<QWidget *>())
        EXPECT_FALSE(IsDesigning(w)) << w->objectName().toStdString();
    EXPECT_FALSE(Find<TRadioPanel>(form.get(), "SpeedPanel")->isVisible());
    EXPECT_TRUE(Find<TBoardHighlight>(form.get(), "CircleA")->ImagesBuilt());
}
