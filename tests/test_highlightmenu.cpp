// The circles' main-menu entries and items, choosing them, and the popup's
// Previous and Next walk.
#include "TableTranslator.h"
#include "TestUtil.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/BoardImage.h"
#include "setupctrls/PopupForm.h"

#include <QAction>
#include <QCursor>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window with a board image and a main menu reading "&File", "&Help" (or
// only the captions given).
struct MenuHost
{
    // Members are initialised in the order they are declared, so the form must stay first: the
    // menu takes it as owner and the board takes its client area as parent.
    std::unique_ptr<TForm> form = std::make_unique<TForm>();
    TMainMenu *menu = new TMainMenu(form.get());
    TBoardImage *board = new TBoardImage(form->Client());
    // Plain pointers in order of creation. The list doesn't own the circles; Circle() derives the
    // next position from its size and Show() waits on its members.
    QList<TBoardHighlight *> circles;

    explicit MenuHost(const QStringList &topCaptions = {"&File", "&Help"})
    {
        form->move(0, 0);
        form->SetClientWidth(400);
        form->SetClientHeight(260);
        for (const QString &caption : topCaptions) {
            auto *item = new TMenuItem(form.get());
            // "&File" gives the name "File1", the same pattern the tests expect of the circles'
            // own entries, such as "Settings1".
            item->SetName(QString(caption).remove('&') + "1");
            item->SetCaption(caption);
            menu->Add(item);
        }
        form->SetMenu(menu);
        // The board is given its menu separately from the form, so a test can change one without
        // the other, as long as it does so before Show().
        board->SetMenu(menu);
        board->SetCenterOnForm(false);
        board->setGeometry(20, 30, 300, 200);
        // QImage leaves new pixels uninitialised, so the fill is needed to give the picture
        // defined content.
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(Qt::black);
        board->Picture().SetGraphic(picture);
    }
    TBoardHighlight *Circle(const QString &title, THighlightType type = htSettings)
    {
        auto *c = new TBoardHighlight(board);
        c->SetTitle(title);
        c->SetHighlightType(type);
        // The size is read before the circle is appended: the first lands at x = 10, the second at
        // 35, the third at 60. With a width of 20 that leaves a gap of 5, so a click on one circle
        // cannot hit its neighbour.
        c->setGeometry(10 + 25 * int(circles.size()), 10, 20, 20);
        circles << c;
        return c;
    }
    // Call this after the circles are made. It returns void because the ASSERT macros need that,
    // and a failed ASSERT leaves only this helper, not the test that called it.
    void Show()
    {
        // Parks the real pointer far outside the 400 by 260 window at the origin, so that no
        // circle is entered by accident. Tests that need hovering send CM_MOUSEENTER themselves.
        QCursor::setPos(QPoint(790, 590));
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(WaitFor([&] {
            // Hidden circles are skipped, since waiting for their images could run into the
            // timeout. With no circles the condition holds at once.
            for (TBoardHighlight *c : circles)
                if (c->isVisible() && !c->ImagesBuilt())
                    return false;
            return true;
        }));
    }
    // Compares captions exactly, ampersand included, and returns the first match, or null when
    // there is none.
    TMenuItem *Entry(const QString &caption) const
    {
        for (int i = 0; i < menu->Count(); ++i)
            if (menu->Items(i)->Caption() == caption)
                return menu->Items(i);
        return nullptr;
    }
    QStringList TopCaptions() const
    {
        QStringList captions;
        for (int i = 0; i < menu->Count(); ++i)
            captions << menu->Items(i)->Caption();
        return captions;
    }
    // "caption=name" of each sub-item of an entry.
    QStringList Items(const QString &entry) const
    {
        QStringList items;
        TMenuItem *e = Entry(entry);
        // A missing entry gives an empty list instead of a crash, so a comparison with the
        // expected items fails readably.
        for (int i = 0; e && i < e->Count(); ++i)
            items << e->Items(i)->Caption() + "=" + e->Items(i)->Name();
        return items;
    }
    // Returns null both when the entry is missing and when it has no item with that title. The
    // title must include its ampersand, as in "&Alpha".
    TMenuItem *Item(const QString &entry, const QString &title) const
    {
        TMenuItem *e = Entry(entry);
        for (int i = 0; e && i < e->Count(); ++i)
            if (e->Items(i)->Caption() == title)
                return e->Items(i);
        return nullptr;
    }
    // Chooses an item the way the user's click in the menu does.
    static void Choose(TMenuItem *item) { item->Action()->trigger(); }
};

// Popup() is null until a circle has built one, so the order of the three checks matters.
bool OpenAndPinned(TBoardHighlight *c)
{
    return c->Popup() && c->Popup()->isVisible() && c->Pinned();
}

TEST(HighlightMenu, EntriesByTypeAndOneItemPerTitle)
{
    MenuHost host;
    host.Circle("&Alpha");
    host.Circle("Cal", htCalibration);
    host.Circle("&Beta");
    host.Circle("&Alpha");
    host.Circle("Opt", htOptions);
    host.Circle("123", htOptions);
    host.Circle("", htOptions);
    host.Show();
    // Seven circles make just three entries, one for each type used, and they go between the
    // existing "&File" and "&Help".
    EXPECT_EQ(host.TopCaptions(),
              (QStringList{"&File", "&Settings", "&Calibration", "&Options", "&Help"}));
    EXPECT_EQ(host.Entry("&Settings")->Name(), QString("Settings1"));
    EXPECT_EQ(host.Entry("&Calibration")->Name(), QString("Calibration1"));
    EXPECT_EQ(host.Entry("&Options")->Name(), QString("Options1"));
    // Three circles of this type make two items, because the second "&Alpha" shares the item of
    // the first. The caption keeps its ampersand, while the name drops it and gains a digit.
    EXPECT_EQ(host.Items("&Settings"), (QStringList{"&Alpha=Alpha1", "&Beta=Beta1"}));
    EXPECT_EQ(host.Items("&Calibration"), QStringList{"Cal=Cal1"});
    // A title without letters still gets a valid, unique name; an empty title
    // gets no item.
    EXPECT_EQ(host.Items("&Options"), (QStringList{"Opt=Opt1", "123=Item1"}));
    for (TBoardHighlight *c : host.circles)
        EXPECT_EQ(c->MainMenu(), host.menu);
}

TEST(HighlightMenu, EntryPlacement)
{
    // Each row gives the menu before, the type of a single circle and the menu after. Together the
    // rows fix the order Settings, Calibration, Options, Help; where no later entry exists, the
    // new one goes last.
    struct
    {
        QStringList before;
        THighlightType type;
        QStringList after;
    } cases[] = {
        {{"&File"}, htSettings, {"&File", "&Settings"}},
        {{"&File", "&Options", "&Help"}, htSettings, {"&File", "&Settings", "&Options", "&Help"}},
        {{"&Settings", "&Options", "&Help"},
         htCalibration,
         {"&Settings", "&Calibration", "&Options", "&Help"}},
        {{"&Calibration", "&Help"}, htOptions, {"&Calibration", "&Options", "&Help"}},
        // Captions compare exactly: "&help" is not "&Help".
        {{"&help"}, htOptions, {"&help", "&Options"}},
    };
    for (const auto &c : cases) {
        // A new host for each row keeps the entries of one row out of the next.
        MenuHost host(c.before);
        host.Circle("", c.type); // an empty title still makes the entry
        host.Show();
        // The captions before the change are printed on failure, to tell which row went wrong.
        EXPECT_EQ(host.TopCaptions(), c.after) << c.before.join(",").toStdString();
    }
}

TEST(HighlightMenu, NoMenuOrNoExactBoardImageMeansNoEntries)
{
    MenuHost host;
    // The form keeps its menu and only the board loses it, which shows that the circles go by the
    // board's menu.
    host.board->SetMenu(nullptr);
    TBoardHighlight *c = host.Circle("&Alpha");
    host.Show();
    EXPECT_EQ(host.TopCaptions(), (QStringList{"&File", "&Help"}));
    EXPECT_EQ(c->MainMenu(), nullptr);
    // Without a menu, Previous and Next do nothing at all.
    SendMessage(c, CM_MOUSEENTER, 0);
    // The popup has to be open and pinned first. With a menu, Next would close it, so finding it
    // still open afterwards shows that nothing happened.
    c->PinPopup();
    c->NextClick(c);
    EXPECT_TRUE(OpenAndPinned(c));
}

TEST(HighlightMenu, MenuWithoutOwnerKeepsItsEntriesAndItems)
{
    MenuHost host;
    // Nobody owns this menu, so the test deletes it itself further down.
    auto *menu = new TMainMenu(nullptr);
    host.board->SetMenu(menu);
    host.Circle("&Alpha");
    host.Show();
    ASSERT_EQ(menu->Count(), 1);
    // QPointer turns null when its object is destroyed, which lets the test see after the delete
    // that the entry and its item went with the menu.
    QPointer<TMenuItem> entry = menu->Items(0);
    ASSERT_EQ(entry->Count(), 1);
    QPointer<TMenuItem> item = entry->Items(0);
    EXPECT_EQ(entry->Name(), QString("Settings1"));
    EXPECT_EQ(item->Name(), QString("Alpha1"));
    delete menu;
    EXPECT_TRUE(entry.isNull());
    EXPECT_TRUE(item.isNull());
}

TEST(HighlightMenu, ChoosingAnItemOpensPinnedAndChoosingAgainCloses)
{
    MenuHost host;
    TBoardHighlight *a = host.Circle("&Alpha");
    // The same title puts both circles in one group, with one menu item between them.
    TBoardHighlight *b = host.Circle("&Alpha");
    host.Show();
    TMenuItem *item = host.Item("&Settings", "&Alpha");
    ASSERT_NE(item, nullptr);
    MenuHost::Choose(item);
    EXPECT_TRUE(OpenAndPinned(a));
    EXPECT_TRUE(item->Checked());
    // The popup belongs to the first circle, but its partner lights up as well.
    EXPECT_TRUE(b->Entered());
    // The item works as a switch: the second choice finds the popup pinned, closes it, and puts
    // out both circles.
    MenuHost::Choose(item);
    EXPECT_FALSE(a->Popup()->isVisible());
    EXPECT_FALSE(item->Checked());
    EXPECT_FALSE(a->Entered());
    EXPECT_FALSE(b->Entered());
}

TEST(HighlightMenu, CheckedItemClosesThePopupOfAnotherMember)
{
    MenuHost host;
    TBoardHighlight *a = host.Circle("&Alpha");
    TBoardHighlight *b = host.Circle("&Alpha");
    host.Show();
    // B builds the group's popup; the item belongs to A, which painted first.
    SendMessage(b, CM_MOUSEENTER, 0);
    b->PinPopup();
    // If the first circle had a popup of its own, the checks below could not show that the item
    // reaches the popup of the other member.
    ASSERT_EQ(a->Popup(), nullptr);
    TMenuItem *item = host.Item("&Settings", "&Alpha");
    EXPECT_TRUE(item->Checked());
    // The item is checked, so this must close the second circle's popup and not open one for the
    // first.
    MenuHost::Choose(item);
    EXPECT_FALSE(b->Popup()->isVisible());
    EXPECT_FALSE(item->Checked());
}

TEST(HighlightMenu, ChoosingPinsAPopupShownByHovering)
{
    MenuHost host;
    TBoardHighlight *a = host.Circle("&Alpha");
    host.Show();
    SendMessage(a, CM_MOUSEENTER, 0);
    TPopupForm *popup = a->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(a->Pinned());
    TMenuItem *item = host.Item("&Settings", "&Alpha");
    EXPECT_FALSE(item->Checked()); // hovering alone is not shown in the menu
    MenuHost::Choose(item);
    // The pointer is the same as before the choice: the popup already showing was pinned, not
    // replaced by a new one.
    EXPECT_EQ(a->Popup(), popup);
    EXPECT_TRUE(OpenAndPinned(a));
    EXPECT_TRUE(item->Checked());
}

TEST(HighlightMenu, WithoutPopupsChoosingOnlyLightsTheGroup)
{
    MenuHost host;
    TBoardHighlight *a = host.Circle("&Alpha");
    TBoardHighlight *b = host.Circle("&Alpha");
    // Both need the setting, because either member of a group can build its popup.
    a->SetCreatePopup(false);
    b->SetCreatePopup(false);
    host.Show();
    TMenuItem *item = host.Item("&Settings", "&Alpha");
    MenuHost::Choose(item);
    EXPECT_TRUE(a->Entered());
    EXPECT_TRUE(b->Entered());
    EXPECT_EQ(a->Popup(), nullptr);
    EXPECT_EQ(b->Popup(), nullptr);
    // The check mark follows a pinned popup, not the lit circles, so it stays off here.
    EXPECT_FALSE(item->Checked());
}

TEST(HighlightMenu, ClickOnCircleChecksAndClosingUnchecks)
{
    MenuHost host;
    TBoardHighlight *a = host.Circle("&Alpha");
    host.Show();
    SendMessage(a, CM_MOUSEENTER, 0);
    // Entering comes first, as with a real mouse: hovering opens the popup and the click pins it.
    QTest::mouseClick(a, Qt::LeftButton, {}, a->rect().center());
    TMenuItem *item = host.Item("&Settings", "&Alpha");
    EXPECT_TRUE(a->Pinned());
    EXPECT_TRUE(item->Checked());
    QTest::mouseClick(a->Popup()->Client()->findChild<QWidget *>("DoneButton"), Qt::LeftButton);
    EXPECT_FALSE(item->Checked());
    EXPECT_FALSE(a->Popup()->isVisible());
}

// Counts how often a window is hidden.
class HideCounter : public QObject
{
public:
    int hides = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            ++hides;
        // Returning false lets the event go on to the window, so counting doesn't alter how it
        // behaves.
        return false;
    }
};

// The owner must already have a popup. After a step of the walk another circle's popup is open, so
// the next click has to name that circle.
void ClickButton(TBoardHighlight *owner, const char *name)
{
    auto *button = owner->Popup()->Client()->findChild<QWidget *>(QLatin1String(name));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

TEST(HighlightMenu, PreviousAndNextWithOneItemReopenThePopup)
{
    for (const char *button : {"PreviousButton", "NextButton"}) {
        MenuHost host;
        TBoardHighlight *a = host.Circle("&Alpha");
        host.Show();
        MenuHost::Choose(host.Item("&Settings", "&Alpha"));
        ASSERT_TRUE(OpenAndPinned(a));
        // Installed only after the popup is open, so it counts just what the button causes.
        HideCounter counter;
        a->Popup()->installEventFilter(&counter);
        ClickButton(a, button);
        // The walk from a single item leads back to itself. The end state equals the start, and
        // only the one hide shows that the popup was closed and opened again.
        EXPECT_EQ(counter.hides, 1) << button;
        EXPECT_TRUE(OpenAndPinned(a)) << button;
        EXPECT_TRUE(host.Item("&Settings", "&Alpha")->Checked());
    }
}

TEST(HighlightMenu, PreviousAndNextWalkWithWrapAround)
{
    MenuHost host;
    TBoardHighlight *a = host.Circle("A");
    TBoardHighlight *b = host.Circle("B");
    TBoardHighlight *c = host.Circle("C");
    host.Show();
    MenuHost::Choose(host.Item("&Settings", "A"));
    ASSERT_TRUE(OpenAndPinned(a));

    // Previous from the first item wraps to the last, from A to C.
    ClickButton(a, "PreviousButton");
    EXPECT_FALSE(a->Popup()->isVisible());
    EXPECT_FALSE(host.Item("&Settings", "A")->Checked());
    EXPECT_TRUE(OpenAndPinned(c));
    EXPECT_TRUE(host.Item("&Settings", "C")->Checked());

    // Next from the last item wraps to the first, from C back to A.
    ClickButton(c, "NextButton");
    EXPECT_FALSE(c->Popup()->isVisible());
    EXPECT_TRUE(OpenAndPinned(a));

    // A plain step without wrapping, from A to B; C must stay closed.
    ClickButton(a, "NextButton");
    EXPECT_FALSE(a->Popup()->isVisible());
    EXPECT_TRUE(OpenAndPinned(b));
    EXPECT_FALSE(c->Popup()->isVisible());
}

TEST(HighlightMenu, NeighbourWithoutHandlerOnlyClosesThePopup)
{
    MenuHost host;
    TBoardHighlight *a = host.Circle("A");
    host.Show();
    // This item has no OnClick and sits right after A, so Next from A lands on it: A's popup
    // closes and nothing opens in its place.
    auto *foreign = new TMenuItem(host.form.get());
    foreign->SetName("Foreign1");
    foreign->SetCaption("Not a circle");
    host.Entry("&Settings")->Add(foreign);
    MenuHost::Choose(host.Item("&Settings", "A"));
    ASSERT_TRUE(OpenAndPinned(a));
    ClickButton(a, "NextButton");
    EXPECT_FALSE(a->Popup()->isVisible());
    EXPECT_FALSE(a->Entered());
    // A neighbour with a handler is called with the circle as sender.
    QObject *sender = nullptr;
    foreign->OnClick = [&](TObject *s) { sender = s; };
    // With two items, Previous from A wraps round to the foreign item, the same neighbour Next
    // found above.
    MenuHost::Choose(host.Item("&Settings", "A"));
    ClickButton(a, "PreviousButton");
    EXPECT_EQ(sender, a);
}

// The entries' captions are looked up when the circles join the menu, so a
// catalogue loaded after the window was made still names them, and they find
// the program's translated Help menu.
TEST(HighlightMenu, TranslatedEntriesGoBeforeTheTranslatedHelpMenu)
{
    // The host has its captions before the translator exists, and the circles join the menu only
    // in Show(), which is when the table is consulted.
    MenuHost host({"&Datei", "&Hilfe"});
    host.Circle("&Alpha");
    host.Circle("Opt", htOptions);
    TableTranslator german({
        {"&Settings", "&Einstellungen"},
        {"&Options", "&Optionen"},
        {"&Help", "&Hilfe"},
    });
    host.Show();
    EXPECT_EQ(host.TopCaptions(), (QStringList{"&Datei", "&Einstellungen", "&Optionen", "&Hilfe"}));
    // The circle's title is not in the table, so its item keeps its caption and name.
    EXPECT_EQ(host.Items("&Einstellungen"), QStringList{"&Alpha=Alpha1"});
}

} // namespace
