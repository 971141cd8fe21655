// The library as a program outside it meets it: the umbrella header alone, and
// the components' properties through Qt's meta-object system.
#include "setupctrls/SetupCtrls.h"

#include <QTest>
#include <gtest/gtest.h>

// README's smallest program, built from the umbrella header alone, shows its
// circle: the ring is drawn and the title listed in the menu.
TEST(Interface, UmbrellaHeaderShowsABoardWithACircle)
{
    // The form lives on the stack and each object made with new is handed a parent, so there is no
    // delete in the test: Qt destroys children with their parent.
    TForm form;
    auto *menu = new TMainMenu(&form);
    form.SetMenu(menu);
    auto *board = new TBoardImage(form.Client());
    QImage card(200, 120, QImage::Format_RGB32);
    // A new QImage of a given size has uninitialised pixels, so the card is filled before it is
    // handed over.
    card.fill(Qt::darkGreen);
    board->Picture().SetGraphic(card);
    board->SetMenu(menu);
    auto *panel = new TRadioPanel(form.Client());
    panel->SetLines({QStringLiteral("Fit the cap to give the card an interrupt.")});
    new TTwoJumper(panel);
    auto *circle = new TBoardHighlight(board);
    // The geometry is relative to the board, the circle's parent: the ring spans x 30 to 70 and y
    // 20 to 60, well inside the 200 by 120 card.
    circle->setGeometry(30, 20, 40, 40);
    circle->SetTitle(QStringLiteral("&Interrupt"));
    circle->SetRadioPanel(panel);
    auto *supporter = new TSetupSupporter(&form);
    supporter->SetCardNameA(QStringLiteral("IO-1"));

    form.resize(300, 200);
    form.Show();
    // Exposure depends on the window system, so the test waits for it and stops here on a timeout
    // rather than checking a window that never appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // qWaitFor keeps processing events until the predicate holds or time runs out, so the images
    // may be finished after the window is first exposed.
    ASSERT_TRUE(QTest::qWaitFor([circle] { return circle->ImagesBuilt(); }));
    // Both counts are asserted, not merely expected, because the lines after them index item 0,
    // which must exist.
    ASSERT_EQ(menu->Count(), 1);
    EXPECT_EQ(menu->Items(0)->Caption(), QStringLiteral("&Settings"));
    ASSERT_EQ(menu->Items(0)->Count(), 1);
    EXPECT_EQ(menu->Items(0)->Items(0)->Caption(), QStringLiteral("&Interrupt"));
}

namespace {

// One property to write and the value to write to it. The name is a bare pointer, so it must
// outlive the case; the tables here use string literals.
struct PropertyCase
{
    const char *name;
    QVariant value;
};

// Writes each property through the meta-object system, then reads it back
// the same way: declared (not dynamic), readable, writable, and the value the
// getter gives is the one written.
void ExpectReadWrite(QObject *object, const QList<PropertyCase> &cases)
{
    // The ASSERT macros return from this function only. A failed case skips the rest of its own
    // list, while the calling test carries on with its next object.
    const QMetaObject *meta = object->metaObject();
    for (const PropertyCase &c : cases) {
        SCOPED_TRACE(std::string(meta->className()) + "::" + c.name);
        // indexOfProperty gives -1 for a name the class does not declare. Going through the index
        // matters because QObject::setProperty would quietly create a dynamic property for a
        // misspelt name, and reading that back would succeed.
        const int index = meta->indexOfProperty(c.name);
        ASSERT_GE(index, 0) << "not a declared property";
        const QMetaProperty property = meta->property(index);
        EXPECT_TRUE(property.isReadable());
        ASSERT_TRUE(property.isWritable());
        // Without this check a setter that does nothing would pass the read-back below. Whoever
        // changes a component's default to a value listed in a table gets the failure here, and
        // must choose another value for the case.
        EXPECT_NE(property.read(object), c.value) << "the case writes the value it starts with";
        ASSERT_TRUE(property.write(object, c.value));
        EXPECT_EQ(property.read(object), c.value);
    }
}

} // namespace

TEST(Interface, DescribedPropertiesReadAndWriteThroughTheMetaObject)
{
    TForm form;
    auto *menu = new TMainMenu(&form);
    auto *board = new TBoardImage(form.Client());
    auto *panel = new TRadioPanel(form.Client());
    auto *circle = new TBoardHighlight(board);
    // QVariant::fromValue keeps the enumeration's or pointer's own type; a plain enumerator passed
    // to QVariant could turn into an int. The cases run in order on the same object, so earlier
    // values are still set when later ones are written.
    ExpectReadWrite(circle, {{"CreatePopup", false},
                             {"HighlightType", QVariant::fromValue(htCalibration)},
                             {"RadioPanel", QVariant::fromValue(panel)},
                             {"Title", QStringLiteral("&Speed")}});
    EXPECT_EQ(circle->RingColor(), clRed) << "the setter's work is done as for a call";
    ExpectReadWrite(board, {{"Menu", QVariant::fromValue(menu)},
                            {"First", QVariant::fromValue(circle)},
                            {"CenterOnForm", false},
                            {"Scale", false},
                            {"AutoSize", false},
                            {"Center", true},
                            {"Stretch", true},
                            {"Transparent", true}});
    ExpectReadWrite(new TBaseAddress(panel), {{"SwitchColor", QVariant::fromValue(clRed)},
                                              {"OnIsOne", true},
                                              {"LeftToRight", true},
                                              {"Orientation", QVariant::fromValue(otLeft)},
                                              {"NumSwitches", 9},
                                              {"BaseAddressStr", QStringLiteral("300")}});
    ExpectReadWrite(new TTwoJumper(panel), {{"Closed", true},
                                            {"BaseColor", QVariant::fromValue(clBlue)},
                                            {"PinColor", QVariant::fromValue(clWhite)},
                                            {"JumperColor", QVariant::fromValue(clBlack)},
                                            {"Orientation", QVariant::fromValue(otRight)},
                                            {"BorderStyle", QVariant::fromValue(bsNone)}});
    ExpectReadWrite(new TThreeJumper(panel),
                    {{"JumperState", QVariant::fromValue(jsRight)}, {"AllowOpen", false}});
    ExpectReadWrite(panel, {{"RadioEnabled", true},
                            {"Lines", QStringList{QStringLiteral("a"), QStringLiteral("b")}},
                            {"MemoHeight", 70},
                            {"FinalAnchors", QVariant::fromValue(TAnchors(akLeft | akRight))}});
    ExpectReadWrite(new TPopupForm(circle), {{"CloseOnLeave", true}});
    ExpectReadWrite(new TSetupSupporter(&form), {{"CompanyName", QStringLiteral("ACME")},
                                                 {"CardNameA", QStringLiteral("IO-1")},
                                                 {"CardNameB", QStringLiteral("IO-2")},
                                                 {"UseCardNameB", true},
                                                 {"CallHow", QStringLiteral("at 555-0100")},
                                                 {"MultiPort", true},
                                                 {"Channels", QVariant::fromValue(quint8(4))},
                                                 {"ChangeButtons", false},
                                                 {"bSeries", false}});
}

// Qt's tools see the enumerations by name: a property written as "otLeft"
// takes that value, and the meta-object names every value.
TEST(Interface, EnumPropertiesKnowTheirValuesByName)
{
    TRadioPanel panel;
    auto *jumper = new TThreeJumper(&panel);
    // setProperty returns true only when a declared property took the value, so the assertion also
    // proves that the name was converted to an enumerator.
    ASSERT_TRUE(jumper->setProperty("Orientation", QStringLiteral("otLeft")));
    // The typed getter is used here, so the check does not rest on the meta-object path that did
    // the writing.
    EXPECT_EQ(jumper->Orientation(), otLeft);
    ASSERT_TRUE(jumper->setProperty("JumperState", QStringLiteral("jsLeft")));
    EXPECT_EQ(jumper->JumperState(), jsLeft);
    TBoardHighlight circle;
    ASSERT_TRUE(circle.setProperty("HighlightType", QStringLiteral("htOptions")));
    EXPECT_EQ(circle.HighlightType(), htOptions);
    const QMetaProperty type =
        circle.metaObject()->property(circle.metaObject()->indexOfProperty("HighlightType"));
    // enumerator() is meaningful only for an enumeration property, so this has to hold before the
    // key is looked up.
    ASSERT_TRUE(type.isEnumType());
    EXPECT_STREQ(type.enumerator().valueToKey(htCalibration), "htCalibration");
}

// A property written by name with a number its type cannot hold is clamped
// where the setter documents a range (the number never wraps into a byte) and
// refused where it names no value of an enumeration or flags type: the write
// fails and the value stays. What each component starts with is known, so
// every refusal is checked against it.
TEST(Interface, OutOfRangeWritesAreClampedOrRefusedNeverWrapped)
{
    struct Case
    {
        const char *name;
        // The variant keeps the number's own type (int, unsigned, double, short or 64-bit), so a
        // row tests the conversion from that type as well as the number.
        QVariant written;
        // What setProperty must return: true for a clamped value as well as an exact one, false
        // for a refusal.
        bool taken;
        // What the property must read afterwards; for a refused write this is the value it held
        // before.
        QVariant reads;
    };
    TRadioPanel panel;
    auto *dip = new TBaseAddress(&panel); // 7 switches, upright
    auto *two = new TTwoJumper(&panel);
    auto *three = new TThreeJumper(&panel);
    TBoardHighlight circle; // htSettings
    TSetupSupporter supporter;
    // Rows of one object run top to bottom and build on each other, so reordering them changes
    // what they should read. Orientation stays otUp through three refusals, 3u makes it otRight,
    // then 7.0, 1.5 and -3 leave it there until 2.0 gives otLeft. The numbers are picked to expose
    // wrapping: in a byte 256 would become 0 and 300 would become 44, yet NumSwitches must read 10
    // and Channels 255. Likewise 1 shifted left by 32 would be 0 if cut to 32 bits, but must be
    // refused.
    const QList<std::pair<QObject *, QList<Case>>> table = {
        {dip,
         {{"NumSwitches", 256, true, 10},
          {"NumSwitches", 300, true, 10},
          {"NumSwitches", -1, true, 1},
          {"NumSwitches", 0, true, 1},
          {"NumSwitches", 11, true, 10},
          {"NumSwitches", 4, true, 4},
          {"Orientation", 4, false, QVariant::fromValue(otUp)},
          {"Orientation", -1, false, QVariant::fromValue(otUp)},
          {"Orientation", QVariant::fromValue(qulonglong(-1)), false, QVariant::fromValue(otUp)},
          {"Orientation", 3u, true, QVariant::fromValue(otRight)},
          {"Orientation", 7.0, false, QVariant::fromValue(otRight)},
          {"Orientation", 1.5, false, QVariant::fromValue(otRight)},
          {"Orientation", QVariant::fromValue(short(-3)), false, QVariant::fromValue(otRight)},
          {"Orientation", 2.0, true, QVariant::fromValue(otLeft)}}},
        {two,
         {{"Orientation", 7, false, QVariant::fromValue(otUp)},
          {"BorderStyle", 2, false, QVariant::fromValue(bsSingle)},
          {"BorderStyle", -1, false, QVariant::fromValue(bsSingle)},
          {"BorderStyle", 0, true, QVariant::fromValue(bsNone)}}},
        {three,
         {{"JumperState", 3, false, QVariant::fromValue(jsOpen)},
          {"JumperState", qlonglong(1) << 32, false, QVariant::fromValue(jsOpen)},
          {"JumperState", 2, true, QVariant::fromValue(jsRight)}}},
        {&circle,
         {{"HighlightType", 3, false, QVariant::fromValue(htSettings)},
          {"HighlightType", 2, true, QVariant::fromValue(htCalibration)}}},
        {&panel,
         {{"FinalAnchors", 16, false, QVariant::fromValue(TAnchors(akLeft | akTop))},
          {"FinalAnchors", -1, false, QVariant::fromValue(TAnchors(akLeft | akTop))},
          {"FinalAnchors", 15, true,
           QVariant::fromValue(TAnchors(akLeft | akTop | akRight | akBottom))}}},
        {&supporter,
         {{"Channels", 300, true, 255},
          {"Channels", 256, true, 255},
          {"Channels", -1, true, 0},
          {"Channels", 12, true, 12}}},
    };
    for (const auto &[object, cases] : table) {
        for (const Case &c : cases) {
            // The written value is part of the trace because the same property appears in several
            // rows, and its name alone would not tell which one failed.
            SCOPED_TRACE(std::string(object->metaObject()->className()) + "::" + c.name + " = " +
                         c.written.toString().toStdString());
            EXPECT_EQ(object->setProperty(c.name, c.written), c.taken);
            // Expectations let the remaining rows run after a failure, but a wrong value left by
            // one row can make later refusals of that property fail too.
            EXPECT_EQ(object->property(c.name), c.reads);
        }
    }
    // The last accepted rows wrote 4, 2 and 12; the typed getters must agree with what the
    // meta-object reported.
    EXPECT_EQ(dip->NumSwitches(), 4);
    EXPECT_EQ(three->JumperState(), jsRight);
    EXPECT_EQ(supporter.Channels(), 12);
}

// The picture is a value: writing copies it into the image's own picture.
TEST(Interface, PicturePropertyCopiesThePicture)
{
    TBoardImage board;
    TPicture picture;
    // Width and height differ, so the two size checks cannot pass with the sides swapped.
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    picture.SetGraphic(image);
    ASSERT_TRUE(board.setProperty("Picture", QVariant::fromValue(picture)));
    EXPECT_EQ(board.Picture().Width(), 30);
    // Emptying the source after the write is the real test: if the board shared this picture, the
    // height read next would no longer be 20.
    picture.Clear();
    EXPECT_EQ(board.property("Picture").value<TPicture>().Height(), 20);
}
