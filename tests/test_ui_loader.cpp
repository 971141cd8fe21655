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
#include <QMetaProperty>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <optional>

namespace {

// SETUP_TEST_DATA has to expand to a string literal, because it is joined to "/designer" at
// compile time.
const QString kForms = QStringLiteral(SETUP_TEST_DATA "/designer");

// Returns null both when the file can't be opened and when the loader can't build the form. Only
// the second case records a failure here, with the loader's own error text, so callers check for
// null before they use the form. The form has no parent and belongs to the caller; it outlives the
// loader and the file, which end with this function.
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

// findChild searches all descendants, but not the form itself, and would also accept a class
// derived from T, hence the extra check for the exact class. A failure is recorded without ending
// the test, and the pointer comes back as found, possibly null.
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
    // The working directory belongs to the whole process, so each test that loads small-card.ui
    // sets it for itself and doesn't depend on the other having run first.
    QDir::setCurrent(kForms);
    QUiLoader loader;
    // Asked before the form is loaded, so that a plugin that wasn't found is reported by component
    // name and not only as a row of failed lookups further down.
    for (const char *component : {"TBoardImage", "TBoardHighlight", "TRadioPanel", "TTwoJumper",
                                  "TThreeJumper", "TBaseAddress"})
        EXPECT_TRUE(loader.availableWidgets().contains(QLatin1String(component))) << component;
    std::unique_ptr<QWidget> form = Load(QStringLiteral("small-card.ui"));
    ASSERT_NE(form, nullptr);
    // References between components, such as a circle's RadioPanel, are resolved only once the
    // whole form exists. The call returns what it could not resolve, so an empty list is required
    // before the panel pointers are compared below.
    EXPECT_TRUE(ResolveFormReferences(form.get()).isEmpty());

    auto *board = Find<TBoardImage>(form.get(), "BoardImage1");
    auto *a = Find<TBoardHighlight>(form.get(), "CircleA");
    auto *b = Find<TBoardHighlight>(form.get(), "CircleB");
    auto *info = Find<TBoardHighlight>(form.get(), "InfoCircle");
    auto *panel = Find<TRadioPanel>(form.get(), "SpeedPanel");
    auto *j1 = Find<TTwoJumper>(form.get(), "J1");
    auto *j2 = Find<TThreeJumper>(form.get(), "J2");
    auto *sw = Find<TBaseAddress>(form.get(), "SW1");
    // Find doesn't stop the test, so all eight lookups get to report their failures first. This
    // line then ends the test before a null pointer is used.
    ASSERT_TRUE(board && a && b && info && panel && j1 && j2 && sw);

    EXPECT_EQ(board->geometry(), QRect(10, 10, 120, 80));
    EXPECT_FALSE(board->CenterOnForm());
    EXPECT_EQ(board->Picture().Width(), 120) << "the picture named by its file is taken";
    EXPECT_EQ(board->First(), a);
    EXPECT_EQ(a->parentWidget(), board) << "circles are the board's children";
    EXPECT_EQ(a->Title(), QStringLiteral("&Speed"));
    // Both circles must give the very same panel object, not two panels with equal contents.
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
    // The handler is stored as a name, and it is this text that is compared; nothing is called.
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
    EXPECT_EQ(ResolveFormReferences(form.get()), QStringList());
    // Showing and grabbing come before the checks, as these are about the state of a form that has
    // been on screen: the panel still hidden although its form is shown, and the circle's images
    // built.
    form->show();
    Grab(form.get());
    QCoreApplication::processEvents();
    for (QWidget *w : form->findChildren<QWidget *>())
        EXPECT_FALSE(IsDesigning(w)) << w->objectName().toStdString();
    EXPECT_FALSE(Find<TRadioPanel>(form.get(), "SpeedPanel")->isVisible());
    EXPECT_TRUE(Find<TBoardHighlight>(form.get(), "CircleA")->ImagesBuilt());
}

namespace {

// One property as the description stores it.
struct Stored
{
    // kind is the tag of the element that holds the value, such as rect, bool or stringlist, and
    // tells which of the other fields counts. rect and color are filled for every property, but
    // mean something only when kind names them.
    QString widget, className, name, kind, text;
    bool dynamic = false;
    QStringList list;
    QRect rect;
    QColor color;
};

// Every property of every widget in a description, read straight from its XML.
QList<Stored> StoredProperties(const QString &path)
{
    QFile file(path);
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QList<Stored> stored;
    // Two stacks kept in step: widgets nest, and the last entry is the innermost one still open,
    // the owner of the next property.
    QStringList widgets, classes;
    std::optional<Stored> current;
    // Shared by all properties and not cleared between them, so the values count only for a
    // property that is itself a rect or a color.
    int rect[4] = {}, rgb[3] = {};
    // A parse error ends the loop too; the list then holds the properties completed before it.
    while (!xml.atEnd()) {
        xml.readNext();
        // A copy, since readElementText below moves the reader on to the closing tag while the
        // name is still needed.
        const QString tag = xml.name().toString();
        if (xml.isStartElement()) {
            if (tag == QLatin1String("widget")) {
                widgets << xml.attributes().value(QLatin1String("name")).toString();
                classes << xml.attributes().value(QLatin1String("class")).toString();
            } else if (tag == QLatin1String("property") && !widgets.isEmpty()) {
                current = Stored{widgets.last(), classes.last(),
                                 xml.attributes().value(QLatin1String("name")).toString()};
                current->dynamic =
                    xml.attributes().value(QLatin1String("stdset")) == QLatin1String("0");
            } else if (current && current->kind.isEmpty() && tag != QLatin1String("string")) {
                // The first element inside a property only gives its kind. Its text is not read
                // yet, because a rect or a color has child elements there.
                current->kind = tag;
            } else if (current && tag == QLatin1String("string")) {
                // A lone string sets the kind itself. Inside a stringlist the kind is already set,
                // so each string is only added to the list.
                if (current->kind.isEmpty())
                    current->kind = tag;
                const QString text = xml.readElementText();
                current->list << text;
                current->text = text;
            } else if (current) {
                // Parts of a compound value: x 60, y 5, width 40 and height 40 fill rect[0] to
                // rect[3] and become QRect(60, 5, 40, 40) when the property closes.
                const int v = xml.readElementText().toInt();
                for (const auto &[field, slot] : {std::pair{"x", &rect[0]},
                                                  {"y", &rect[1]},
                                                  {"width", &rect[2]},
                                                  {"height", &rect[3]},
                                                  {"red", &rgb[0]},
                                                  {"green", &rgb[1]},
                                                  {"blue", &rgb[2]}})
                    if (tag == QLatin1String(field))
                        *slot = v;
                if (current->kind == tag)
                    current->text = QString::number(v);
            }
            // Runs for the same start tag that set the kind above and reads the text of these
            // plain values. A string must stay out of this list: its text has been read by now,
            // and the reader no longer stands on a start tag.
            if (current &&
                (current->kind == QLatin1String("bool") ||
                 current->kind == QLatin1String("number") ||
                 current->kind == QLatin1String("enum") ||
                 current->kind == QLatin1String("cstring")) &&
                tag == current->kind)
                current->text = xml.readElementText();
        } else if (xml.isEndElement()) {
            if (tag == QLatin1String("widget")) {
                // What follows belongs to the enclosing widget again.
                widgets.removeLast();
                classes.removeLast();
            } else if (tag == QLatin1String("property") && current) {
                current->rect = QRect(rect[0], rect[1], rect[2], rect[3]);
                current->color = QColor(rgb[0], rgb[1], rgb[2]);
                stored << *current;
                // Without a current property, elements outside of one are passed over.
                current.reset();
            }
        }
    }
    return stored;
}

bool IsPluginClass(const QString &className)
{
    // The same six names that the first test expects the loader to offer; a class added to the
    // plugin goes in both lists.
    static const QStringList classes{"TBoardImage", "TBoardHighlight", "TRadioPanel",
                                     "TTwoJumper",  "TThreeJumper",    "TBaseAddress"};
    return classes.contains(className);
}

// What the component reads back for a stored property, as the description
// writes it.
void ExpectAsStored(QWidget *w, const Stored &p)
{
    // Puts the widget and property name on every failure below, which would otherwise show only
    // two values.
    SCOPED_TRACE((p.widget + QLatin1Char('.') + p.name).toStdString());
    const QVariant value = w->property(p.name.toUtf8().constData());
    // Used for enums alone. A dynamic property has no index in the meta-object, and the result is
    // then an invalid QMetaProperty.
    const QMetaProperty meta =
        w->metaObject()->property(w->metaObject()->indexOfProperty(p.name.toUtf8().constData()));
    // Each kind is compared in its own type. An enum is compared by key, without its scope: a
    // stored "Scope::otLeft" is cut to "otLeft", and a name without "::" stays whole. An unknown
    // kind fails, so no stored property goes by unread.
    if (p.kind == QLatin1String("rect"))
        EXPECT_EQ(value.toRect(), p.rect);
    else if (p.kind == QLatin1String("bool"))
        EXPECT_EQ(value.toBool(), p.text == QLatin1String("true"));
    else if (p.kind == QLatin1String("number"))
        EXPECT_EQ(value.toInt(), p.text.toInt());
    else if (p.kind == QLatin1String("enum"))
        EXPECT_STREQ(meta.enumerator().valueToKey(value.toInt()),
                     qPrintable(p.text.section(QLatin1String("::"), -1)));
    else if (p.kind == QLatin1String("cstring"))
        EXPECT_EQ(value.toByteArray(), p.text.toUtf8());
    else if (p.kind == QLatin1String("stringlist"))
        EXPECT_EQ(value.toStringList(), p.list);
    else if (p.kind == QLatin1String("color"))
        EXPECT_EQ(value.value<TColor>(), FromQColor(p.color));
    else if (p.kind == QLatin1String("string"))
        EXPECT_EQ(value.toString(), p.text);
    else
        ADD_FAILURE() << "a stored kind the test does not read: " << p.kind.toStdString();
}

} // namespace

// The TX-7Q window's descriptions: every component is made, of its exact class
// where the plugin makes it, with every property as stored.
class StoredDescription : public ::testing::TestWithParam<const char *>
{
};

TEST_P(StoredDescription, EveryComponentHasItsPropertiesAsStored)
{
    const QString path =
        QStringLiteral(SETUP_SOURCE_DIR "/src/app/form/") + QLatin1String(GetParam());
    QUiLoader loader;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Made before the load, so that it records the warnings of both the loader and
    // ResolveFormReferences. The count below then has to balance: with three controls made as Qt
    // classes and two unresolved references, exactly five warnings are allowed.
    WarningRecorder warnings;
    std::unique_ptr<QWidget> form(loader.load(&file));
    ASSERT_NE(form, nullptr) << loader.errorString().toStdString();
    const QStringList unresolved = ResolveFormReferences(form.get());
    // The main menu is made in code, so the main form's MenuName alone is not
    // in its description (the card's picture is the program's resource, not
    // this test's); the panels name nothing they lack.
    QStringList names = unresolved;
    // Only the copy is filtered; the full list is still needed for the warning count and for the
    // panels.
    names.removeIf([](const QString &line) { return line.contains(QLatin1String("PictureFile")); });
    if (QLatin1String(GetParam()) == QLatin1String("MainForm.ui")) {
        ASSERT_EQ(names.size(), 1) << unresolved.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(names[0].contains(QStringLiteral("MenuName"))) << names[0].toStdString();
    } else {
        // The unfiltered list, so for a panel even an unresolved PictureFile is a failure.
        EXPECT_EQ(unresolved, QStringList());
    }
    // Beside them, only the loader's word that the program's own controls,
    // which no plugin makes, are made as their Qt classes.
    EXPECT_EQ(warnings.warnings.filter(QStringLiteral("unable to create a custom widget")).size() +
                  unresolved.size(),
              warnings.warnings.size())
        << warnings.warnings.join(QLatin1Char('\n')).toStdString();
    // Guards against an empty pass: a description that yields no plugin component would otherwise
    // check nothing and succeed.
    int checked = 0;
    for (const Stored &p : StoredProperties(path)) {
        // findChild doesn't look at the form itself, so the outermost widget is matched by its own
        // name. Every stored widget must exist, also those whose class is not checked further.
        QWidget *w =
            p.widget == form->objectName() ? form.get() : form->findChild<QWidget *>(p.widget);
        ASSERT_NE(w, nullptr) << "no " << p.widget.toStdString();
        if (!IsPluginClass(p.className))
            continue;
        EXPECT_TRUE(IsExactly(w, qPrintable(p.className))) << p.widget.toStdString();
        // These two may be unresolved here, but the component must still give back the name as
        // stored, so they are compared as plain text.
        if (p.name == QLatin1String("PictureFile") || p.name == QLatin1String("MenuName"))
            EXPECT_EQ(w->property(p.name.toUtf8().constData()).toString(), p.text);
        else
            ExpectAsStored(w, p);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    TX7Q, StoredDescription,
    ::testing::Values("MainForm.ui", "BasePanel.ui", "BiasPanel.ui", "ComProtPanel.ui",
                      "EchoPanel.ui", "IRQPanel.ui", "RTSPanel.ui", "TermPanel.ui"),
    [](const auto &info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "MainForm.ui"
        // is cut at the dot to "MainForm".
        return QString::fromLatin1(info.param).section(QLatin1Char('.'), 0, 0).toStdString();
    });
