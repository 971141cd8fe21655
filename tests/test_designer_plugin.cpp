// The Designer plugin as Designer meets it: loaded through the plugin loader
// and its collection interface, its components made in a real form editor's
// form window, where they are designed, and in its preview, where they are not.
#include "TestUtil.h"
#include "platform/Menus.h"
#include "platform/Messages.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/BoardImage.h"
#include "setupctrls/Jumpers.h"
#include "setupctrls/RadioPanel.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QPluginLoader>
#include <QTest>
#include <QUndoStack>
#include <QtDesigner/QDesignerActionEditorInterface>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerCustomWidgetCollectionInterface>
#include <QtDesigner/QDesignerDynamicPropertySheetExtension>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerObjectInspectorInterface>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QDesignerWidgetBoxInterface>
#include <QtDesigner/QExtensionManager>
#include <gtest/gtest.h>

namespace {

// SETUP_TEST_DATA has to expand to a string literal, because it is joined to "/designer" by
// literal concatenation. The result serves both as the folder ReadForm reads from and as the
// working directory DesignedForm sets.
const QString kForms = QStringLiteral(SETUP_TEST_DATA "/designer");

QDesignerCustomWidgetCollectionInterface *Collection()
{
    // The loader is a function static, so it is made on the first call and every later call asks
    // the same one for its root object.
    static QPluginLoader loader(QStringLiteral(SETUP_DESIGNER_PLUGIN));
    // The result is null when the library does not load and also when its root object does not
    // implement the collection interface, so callers assert on it before use.
    return qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
}

// One form editor for the whole run, as Designer has: it loads the plugins of
// QT_PLUGIN_PATH's designer folder, this tree's among them.
QDesignerFormEditorInterface *Core()
{
    // The lambda runs once, on the first call. The editor gets no parent and is not deleted here,
    // so it outlives every DesignedForm, whose destructor still needs its form window manager.
    static QDesignerFormEditorInterface *core = [] {
        QDesignerComponents::initializeResources();
        QDesignerFormEditorInterface *c = QDesignerComponents::createFormEditor(nullptr);
        QDesignerComponents::initializePlugins(c);
        QDesignerComponents::createTaskMenu(c, c);
        c->setWidgetBox(QDesignerComponents::createWidgetBox(c, nullptr));
        c->setPropertyEditor(QDesignerComponents::createPropertyEditor(c, nullptr));
        c->setObjectInspector(QDesignerComponents::createObjectInspector(c, nullptr));
        c->setActionEditor(QDesignerComponents::createActionEditor(c, nullptr));
        // The second argument makes the editor the parent, which is why the pointer is not kept.
        new QDesignerIntegration(c, c);
        // Designer's own main window; it is never shown.
        c->setTopLevel(new QWidget);
        return c;
    }();
    return core;
}

// Returns the form's XML as text. A file that cannot be opened gives a null string and records no
// failure here.
QString ReadForm(const QString &name)
{
    QFile file(kForms + QLatin1Char('/') + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A form window holding the small card, shown and painted.
struct DesignedForm
{
    // Designer keeps each form window inside a window of its own.
    QWidget window;
    // A child of window, yet deleted by the destructor's body. That body runs before window is
    // destroyed, and deleting a child takes it off its parent's list, so window does not delete it
    // a second time.
    QDesignerFormWindowInterface *form = nullptr;
    DesignedForm()
    {
        // The form names its picture by the relative path board.png, which is looked up from the
        // working directory, so the directory has to be set before setContents. The setting is
        // process-wide and stays after this object is gone.
        QDir::setCurrent(kForms);
        form = Core()->formWindowManager()->createFormWindow(&window);
        form->setContents(ReadForm(QStringLiteral("small-card.ui")));
        window.resize(600, 400);
        form->resize(600, 400);
        window.show();
        // Events are handled both before and after the grab: first those that showing the window
        // queued, then those that painting queued. The tests thus start from a settled form.
        QCoreApplication::processEvents();
        Grab(form->mainContainer());
        QCoreApplication::processEvents();
    }
    ~DesignedForm()
    {
        // The manager lets go of the form window before it is deleted, so the shared editor does
        // not keep a pointer to a dead one for the next test.
        Core()->formWindowManager()->removeFormWindow(form);
        delete form;
    }
    // Searches the whole tree below the main container, not the container itself. The result is
    // null when no object has both that name and a type castable to T.
    template <typename T = QWidget> T *Find(const char *name) const
    {
        return form->mainContainer()->findChild<T *>(QLatin1String(name));
    }
    // The circle's task menu, answered with the panel named choice.
    void ChoosePanel(TBoardHighlight *circle, const QString &choice)
    {
        // The extension manager asks its registered factories for a task menu for this object and
        // gives null if none offers one. The assertion below then leaves only this method; the
        // calling test goes on.
        auto *menu = qt_extension<QDesignerTaskMenuExtension *>(Core()->extensionManager(), circle);
        ASSERT_NE(menu, nullptr);
        const auto saved = Application->DialogHook;
        QStringList offered;
        // The hook stands in for the user: it notes the choices offered, sets the answer and
        // returns Accepted. Its captures are references to locals, so the saved hook must be put
        // back before this method returns. The cast relies on the menu action opening a
        // QInputDialog and no other dialog.
        Application->DialogHook = [&](QDialog &dialog) {
            auto &input = static_cast<QInputDialog &>(dialog);
            offered = input.comboBoxItems();
            input.setTextValue(choice);
            return int(QDialog::Accepted);
        };
        // The trigger runs the action synchronously, so by the next line the dialog has been
        // answered and offered is filled.
        menu->preferredEditAction()->trigger();
        Application->DialogHook = saved;
        EXPECT_EQ(offered, (QStringList{QStringLiteral("(none)"), QStringLiteral("SpeedPanel"),
                                        QStringLiteral("EchoPanel")}));
    }
};

} // namespace

TEST(DesignerPlugin, CollectionOffersEveryComponentInItsOwnGroup)
{
    QDesignerCustomWidgetCollectionInterface *collection = Collection();
    ASSERT_NE(collection, nullptr) << "the plugin does not load as Designer loads it";
    QStringList names;
    for (QDesignerCustomWidgetInterface *widget : collection->customWidgets()) {
        SCOPED_TRACE(widget->name().toStdString());
        names << widget->name();
        EXPECT_EQ(widget->group(), QStringLiteral("Card Setup Controls"));
        EXPECT_FALSE(widget->icon().isNull());
        EXPECT_FALSE(widget->toolTip().isEmpty());
        EXPECT_TRUE(widget->includeFile().startsWith(QLatin1String("setupctrls/")));
        EXPECT_TRUE(widget->domXml().contains(QStringLiteral("class=\"%1\"").arg(widget->name())));
        // Comparing two bools checks both directions: the board and the radio panel must be
        // containers, and the other four must not be.
        EXPECT_EQ(widget->isContainer(), widget->name() == QLatin1String("TBoardImage") ||
                                             widget->name() == QLatin1String("TRadioPanel"));
        // Made outside a form being edited (QUiLoader, a preview): as at run time.
        QWidget parent;
        // Both parent and the unique_ptr could delete this widget. As made is declared later it is
        // destroyed first, and the widget removes itself from parent, so it is deleted once.
        std::unique_ptr<QWidget> made(widget->createWidget(&parent));
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(IsExactly(made.get(), qPrintable(widget->name())));
        EXPECT_FALSE(IsDesigning(made.get()));
    }
    // List equality also compares order, so this fixes the sequence in which the collection hands
    // out its components.
    EXPECT_EQ(names, (QStringList{"TBoardImage", "TBoardHighlight", "TRadioPanel", "TTwoJumper",
                                  "TThreeJumper", "TBaseAddress"}));
}

// Each of the six components is initialised with the one editor; its
// extensions are there once.
TEST(DesignerPlugin, ExtensionsAreInstalledOncePerEditor)
{
    // Asserted first so that a plugin that fails to load is reported as such and not as a count of
    // zero factories.
    ASSERT_NE(Collection(), nullptr);
    int sheets = 0, menus = 0;
    for (QObject *child : Core()->extensionManager()->children()) {
        // The factories are recognised by the class name in their meta-object. Each comparison
        // adds 0 or 1, so an installation repeated for all six components would give 6 where 1 is
        // expected.
        const QLatin1String name(child->metaObject()->className());
        sheets += name == QLatin1String("SetupCtrlsDesigner::ComponentSheetFactory");
        menus += name == QLatin1String("SetupCtrlsDesigner::TaskMenuFactory");
    }
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(menus, 1);
}

TEST(DesignerPlugin, ComponentsOfAFormBeingEditedAreDesignedAndLoadedWithTheirNames)
{
    DesignedForm f;
    const QList<QWidget *> all = f.form->mainContainer()->findChildren<QWidget *>();
    int components = 0;
    for (QWidget *w : all) {
        // Components are told from Qt's and Designer's own widgets by the first letter of the
        // class name. Adding a widget of another class starting with T to small-card.ui would
        // change the count of 9 below.
        if (!QByteArray(w->metaObject()->className()).startsWith('T'))
            continue;
        ++components;
        EXPECT_TRUE(IsDesigning(w)) << w->objectName().toStdString();
        EXPECT_FALSE(IsLoading(w)) << "loading ends once the form is read";
    }
    EXPECT_EQ(components, 9);
    auto *panel = f.Find<TRadioPanel>("SpeedPanel");
    // Both circles refer to the same panel, which makes them a group. The tests on linking and
    // refusal build on this starting state.
    EXPECT_EQ(f.Find<TBoardHighlight>("CircleA")->RadioPanel(), panel);
    EXPECT_EQ(f.Find<TBoardHighlight>("CircleB")->RadioPanel(), panel);
    EXPECT_EQ(f.Find<TBoardImage>("BoardImage1")->First(), f.Find<TBoardHighlight>("CircleA"));
    EXPECT_EQ(f.Find<TBoardImage>("BoardImage1")->Picture().Width(), 120);
}

// Circles render at every paint, over what lies beneath them now, and join no
// menu; at run time the first paint's looks stay.
TEST(DesignerPlugin, DesignedCirclesRenderAtEveryPaintAndJoinNoMenu)
{
    DesignedForm f;
    auto *board = f.Find<TBoardImage>("BoardImage1");
    auto *circle = f.Find<TBoardHighlight>("CircleA");
    // Declared after f, so the menu is destroyed while the form that parents it still exists. The
    // board is detached from it at the end of the test, before that happens.
    TMainMenu menu(f.form->mainContainer());
    board->SetMenu(&menu);
    const QImage before = Grab(board);
    TPicture white;
    QImage plain(120, 80, QImage::Format_RGB32);
    plain.fill(Qt::white);
    white.SetGraphic(plain);
    board->SetPicture(white);
    const QImage after = Grab(board);
    const QPoint centre = circle->geometry().center();
    // The expected colour follows from the white picture: red and green stay at 255 and blue drops
    // by 20 to 235. A circle still drawn from the earlier picture would not give this value.
    EXPECT_EQ(PixelAt(after, centre.x(), centre.y()), (Rgb{255, 255, 235}))
        << "the ring is tinted over the new picture";
    EXPECT_NE(PixelAt(before, centre.x(), centre.y()), PixelAt(after, centre.x(), centre.y()));
    // No stored images may exist even after two grabs, since a designed circle that kept them
    // would go on showing the old background.
    EXPECT_FALSE(circle->ImagesBuilt());
    EXPECT_EQ(menu.Count(), 0);
    EXPECT_EQ(circle->MainMenu(), nullptr);
    board->SetMenu(nullptr);
}

// Hovering, clicking or right-clicking a circle on the canvas opens no popup,
// so its panel stays in the form and is saved with it.
TEST(DesignerPlugin, DesignedCircleOpensNoPopupAndKeepsItsPanelInTheForm)
{
    DesignedForm f;
    auto *circle = f.Find<TBoardHighlight>("CircleA");
    auto *panel = f.Find<TRadioPanel>("SpeedPanel");
    // Guards the meaning of the test: if CreatePopup were off, or the circle had no panel, the
    // absence of a popup would prove nothing.
    ASSERT_TRUE(circle->CreatePopup());
    ASSERT_EQ(circle->RadioPanel(), panel);
    QWidget *root = f.form->mainContainer();
    const QPoint centre = circle->mapTo(root, circle->rect().center());
    // The pointer is first put near the form's corner, so that the move to the centre is a real
    // entry into the circle.
    QTest::mouseMove(root, QPoint(2, 2));
    QTest::mouseMove(root, centre);
    QTest::qWait(20);
    // The enter message is also sent directly, and ShowPopup is called below, so the check covers
    // each way in and does not rest on simulated mouse movement alone.
    SendMessage(circle, CM_MOUSEENTER, 0);
    QTest::mouseClick(circle, Qt::LeftButton);
    QTest::mouseClick(circle, Qt::RightButton);
    circle->ShowPopup();
    QCoreApplication::processEvents();
    // CircleB is checked too because it shares SpeedPanel with CircleA.
    for (auto *member : {circle, f.Find<TBoardHighlight>("CircleB")})
        EXPECT_EQ(member->Popup(), nullptr) << member->objectName().toStdString();
    // A popup takes its panel as a child while open. The panel still having the form's container
    // as parent shows that it was never moved, and the saved text below confirms it.
    EXPECT_EQ(panel->parentWidget(), root);
    EXPECT_TRUE(f.form->contents().contains(QLatin1String("name=\"SpeedPanel\"")));
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(IsExactly(w, "TPopupForm") && w->isVisible());
    // Off every circle, or a later preview's circle would open its popup.
    QCursor::setPos(QPoint(0, 0));
}

TEST(DesignerPlugin, PanelHidesItselfOnceYetStaysShownForEditing)
{
    DesignedForm f;
    auto *panel = f.Find<TRadioPanel>("SpeedPanel");
    EXPECT_TRUE(WaitFor([&] { return panel->isVisible(); }));
    // Hidden by Designer itself (as when it deletes a widget), it stays hidden.
    panel->hide();
    // A panel that showed itself again could do so from a queued event or from a paint, so both
    // are given their chance before visibility is read.
    QCoreApplication::processEvents();
    Grab(f.form->mainContainer());
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
}

// Scale keeps the height in the picture's proportions while designed, and the
// dashed outline shows where an empty picture leaves the control.
TEST(DesignerPlugin, DesignedBoardKeepsItsProportionsAndDrawsItsOutline)
{
    DesignedForm f;
    auto *board = f.Find<TBoardImage>("BoardImage1");
    // The change goes through the form's cursor, as an edit in the property editor does. The new
    // width of 240 is twice the picture's 120, so the height must become 160 in place of the 80
    // asked for.
    f.form->cursor()->setWidgetProperty(board, QStringLiteral("geometry"), QRect(10, 10, 240, 80));
    Grab(board);
    EXPECT_EQ(board->size(), QSize(240, 160));
    f.form->cursor()->setWidgetProperty(board, QStringLiteral("PictureFile"), QString());
    EXPECT_FALSE(board->Picture().HasGraphic());
    // CanAutoSize takes both values by reference and may alter them. With no picture it still
    // returns true but must leave 50 by 40 as passed in.
    int w = 50, h = 40;
    EXPECT_TRUE(board->CanAutoSize(w, h));
    EXPECT_EQ(QSize(w, h), QSize(50, 40)) << "an empty picture leaves the size alone";
    const QImage shown = Grab(board);
    // Two pixels of the top row tell a dashed line from a solid one: x = 0 lies in a black dash
    // and x = 5 in a gap that shows the button face colour.
    EXPECT_EQ(PixelAt(shown, 0, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(PixelAt(shown, 5, 0), ToRgb(ColorToRGB(clBtnFace))) << "dashed, not solid";
}

TEST(DesignerPlugin, PanelOfAnotherGroupIsRefusedWithTheErrorDialog)
{
    DesignedForm f;
    auto *info = f.Find<TBoardHighlight>("InfoCircle");
    // The recorder must exist before the panel is chosen, as it catches the message box raised
    // during that call.
    MessageBoxRecorder boxes;
    f.ChoosePanel(info, QStringLiteral("SpeedPanel"));
    // A fatal check, because the lines below index the first recorded box.
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.texts[0], QStringLiteral("SpeedPanel has already been assigned to CircleA."));
    EXPECT_EQ(boxes.flags[0], MB_OK | MB_ICONERROR);
    EXPECT_EQ(info->RadioPanel(), nullptr);
}

// On Yes the rest of the group follows, and the form saves it; undo puts the
// circle back; No leaves the other member as it was.
TEST(DesignerPlugin, GroupIsLinkedOnYesSavedAndUndone)
{
    // Each answer gets a fresh form, so both passes start with CircleA and CircleB on SpeedPanel.
    for (const int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
        DesignedForm f;
        auto *a = f.Find<TBoardHighlight>("CircleA");
        auto *b = f.Find<TBoardHighlight>("CircleB");
        auto *echo = f.Find<TRadioPanel>("EchoPanel");
        MessageBoxRecorder boxes;
        boxes.answer = answer;
        f.ChoosePanel(a, QStringLiteral("EchoPanel"));
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_EQ(boxes.texts[0],
                  QStringLiteral("CircleA's RadioPanel property changed. Synchronize linked "
                                 "component CircleB?"));
        EXPECT_EQ(boxes.flags[0], MB_YESNO | MB_ICONQUESTION);
        EXPECT_EQ(a->RadioPanel(), echo);
        // One comparison serves both passes: CircleB is on EchoPanel exactly when the answer was
        // Yes.
        EXPECT_EQ(b->RadioPanel() == echo, answer == IDYES);

        // A second form window loads the first one's saved text in place of the small card, so the
        // checks see what was written out and not what the live widgets hold.
        DesignedForm reopened;
        reopened.form->setContents(f.form->contents());
        QCoreApplication::processEvents();
        EXPECT_EQ(reopened.Find<TBoardHighlight>("CircleB")->radioPanelName(),
                  answer == IDYES ? "EchoPanel" : "SpeedPanel");
        EXPECT_EQ(reopened.Find<TBoardHighlight>("CircleA")->RadioPanel(),
                  reopened.Find<TRadioPanel>("EchoPanel"));

        // A single undo must restore CircleA for either answer. After Yes, a separate later step
        // for CircleB would use up that undo and leave CircleA on EchoPanel.
        f.form->commandHistory()->undo();
        EXPECT_EQ(a->radioPanelName(), "SpeedPanel");
    }
}

// Designer edits the TColor properties as colours and saves them as <color>,
// which a stored form writes back as the same TColor.
TEST(DesignerPlugin, ColoursAreEditedAndSavedAsColours)
{
    DesignedForm f;
    auto *j1 = f.Find<TTwoJumper>("J1");
    auto *sheet = qt_extension<QDesignerPropertySheetExtension *>(Core()->extensionManager(), j1);
    ASSERT_NE(sheet, nullptr);
    const int pin = sheet->indexOf(QStringLiteral("PinColor"));
    // A TColor holds red in its lowest byte. The stored 0x302010 therefore reads as red 0x10 = 16,
    // green 0x20 = 32 and blue 0x30 = 48.
    EXPECT_EQ(sheet->property(pin), QVariant(QColor(16, 32, 48)));
    EXPECT_EQ(sheet->property(sheet->indexOf(QStringLiteral("Closed"))), QVariant(true))
        << "other properties read as Designer's own sheet gives them";
    // This covers the other direction: a QColor set through Designer must reach the component as a
    // TColor.
    f.form->cursor()->setWidgetProperty(j1, QStringLiteral("JumperColor"), QColor(Qt::red));
    EXPECT_EQ(j1->JumperColor(), clRed);
    const QString saved = f.form->contents();
    EXPECT_TRUE(saved.contains(QLatin1String("<color>"))) << "saved as a colour";
    // A colour written as its plain number would appear as a UInt element, so none may be present.
    EXPECT_FALSE(saved.contains(QLatin1String("<UInt>")));
    DesignedForm reopened;
    reopened.form->setContents(saved);
    EXPECT_EQ(reopened.Find<TTwoJumper>("J1")->JumperColor(), clRed);
    EXPECT_EQ(reopened.Find<TTwoJumper>("J1")->PinColor(), TColor(0x302010));
}

TEST(DesignerPlugin, SavedFormHoldsWhatWasStoredAndNoDesignState)
{
    DesignedForm f;
    const QString saved = f.form->contents();
    EXPECT_FALSE(saved.contains(QLatin1String("csDesigning")));
    EXPECT_FALSE(saved.contains(QLatin1String("csLoading")));
    // Nor does the property editor offer the state as a property of its own.
    auto *panel = f.Find<TRadioPanel>("SpeedPanel");
    auto *dynamic =
        qt_extension<QDesignerDynamicPropertySheetExtension *>(Core()->extensionManager(), panel);
    auto *sheet =
        qt_extension<QDesignerPropertySheetExtension *>(Core()->extensionManager(), panel);
    ASSERT_TRUE(dynamic && sheet);
    // Every property on the sheet is checked. State kept on the widget as a dynamic property would
    // appear here as one the user could edit.
    for (int i = 0; i < sheet->count(); ++i)
        EXPECT_FALSE(dynamic->isDynamicProperty(i)) << sheet->propertyName(i).toStdString();
    // These cover the different kinds of stored value: references by object name, the picture's
    // path still relative, enum values by key and a handler's name.
    for (const char *stored :
         {"<cstring>SpeedPanel</cstring>", "<cstring>CircleA</cstring>", ">board.png</string>",
          "htOptions</enum>", "jsRight</enum>", "J1Click"})
        EXPECT_TRUE(saved.contains(QLatin1String(stored))) << stored;
}

TEST(DesignerPlugin, PreviewShowsTheComponentsAsAtRunTime)
{
    DesignedForm f;
    // The preview action works on the active form window, so this one has to be made active first.
    Core()->formWindowManager()->setActiveFormWindow(f.form);
    // The preview window is not returned by the action. It is found as a top-level window that was
    // absent from this list and contains a TBoardImage.
    const QWidgetList before = QApplication::topLevelWidgets();
    Core()
        ->formWindowManager()
        ->action(QDesignerFormWindowManagerInterface::DefaultPreviewAction)
        ->trigger();
    QWidget *window = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!before.contains(w) && w->findChild<TBoardImage *>())
            window = w;
    ASSERT_NE(window, nullptr) << "no preview window";
    QCoreApplication::processEvents();
    int components = 0;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (QByteArray(w->metaObject()->className()).startsWith('T')) {
            ++components;
            EXPECT_FALSE(IsDesigning(w)) << w->objectName().toStdString();
        }
    EXPECT_EQ(components, 9);
    // The same panel is visible while designed; in the preview it has to have hidden itself, as it
    // waits for its circle's popup.
    EXPECT_FALSE(window->findChild<TRadioPanel *>(QStringLiteral("SpeedPanel"))->isVisible());
    window->close();
    // Deleted at once, so that neither the window nor its circles remain for later tests that look
    // through the top-level widgets.
    delete window;
}
