// The base address: hexadecimal typing only, the switch following every change,
// the label showing what the switch really holds, and Enter making the text a
// valid card address.
#include "OptionPanelFixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include <limits>
#include <vector>

namespace {

// Drives the main form's base-address panel with key, mouse and clipboard events, after first
// checking its stored layout and starting values. A change of the edit's text passes to the
// switch, which keeps only the bits its seven levers stand for (mask 3F8); the label then shows
// the switch's address if the text differs from it and is blank if they agree. Enter rewrites the
// text as a multiple of 8 between 100 and 3F0 and brings all three into line. BaseEntry opens the
// panel before each of its tests and supplies the typing, pasting and checking helpers that the
// later tests share.
TEST(BaseAddressLayout, PanelSwitchLabelAndEdit)
{
    TMainForm form;
    EXPECT_EQ(form.BasePanel->geometry(), QRect(672, 256, 161, 116));
    EXPECT_FALSE(form.BasePanel->isVisibleTo(&form));
    EXPECT_FALSE(form.BasePanel->OnEnter);
    ASSERT_EQ(form.BasePanel->Lines().size(), 1);
    EXPECT_TRUE(form.BasePanel->Lines().at(0).startsWith(
        QStringLiteral("Enter the base address(in hex, from 100 to 3F0) on the left")));
    EXPECT_EQ(form.BaseBA->geometry(), QRect(88, 8, 61, 102));
    EXPECT_EQ(form.BaseBA->Orientation(), otRight);
    EXPECT_EQ(form.BaseBA->NumSwitches(), 7);
    EXPECT_EQ(form.BaseBA->BaseAddressStr(), QStringLiteral("200"));
    EXPECT_EQ(form.BaseFeedbackLabel->geometry(), QRect(8, 64, 73, 17));
    EXPECT_EQ(form.BaseFeedbackLabel->Alignment(), taCenter);
    EXPECT_EQ(form.BaseFeedbackLabel->Caption(), QString());
    EXPECT_EQ(form.BaseEdit->geometry(), QRect(24, 40, 41, 21));
    EXPECT_EQ(form.BaseEdit->Text(), QStringLiteral("200"));
    EXPECT_EQ(form.BaseEdit->maxLength(), std::numeric_limits<int>::max()) << "no length limit";
    EXPECT_FALSE(form.BaseEdit->accessibleName().isEmpty());
}

TEST_F(OptionPanelTest, TheBaseCirclesOpenThePanel)
{
    EXPECT_EQ(form->BaseA->RadioPanel(), form->BasePanel);
    EXPECT_EQ(form->BaseB->RadioPanel(), form->BasePanel);
    OpenByCircle(form->BaseB, form->BasePanel);
    QTest::mouseClick(form->BaseEdit, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), form->BaseEdit);
    form->BaseEdit->selectAll();
    QTest::keyClicks(form->BaseEdit, QStringLiteral("2a5"));
    // Key_Enter is the keypad key, while the Enter() helper below sends Key_Return, so both are
    // covered. 2A5 / 8 is 84.625, which rounds to 85, giving 2A8.
    QTest::keyClick(form->BaseEdit, Qt::Key_Enter);
    EXPECT_EQ(form->BaseEdit->Text(), QStringLiteral("2A8"));
    EXPECT_EQ(form->BaseBA->BaseAddressStr(), QStringLiteral("2A8"));
}

class BaseEntry : public OptionPanelTest
{
protected:
    void SetUp() override
    {
        OptionPanelTest::SetUp();
        Open(form->BasePanel);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test types into an
        // edit that lacks the focus.
        ASSERT_EQ(QApplication::focusWidget(), form->BaseEdit);
    }

    // Replaces the text by typing it, key by key, through the key filter.
    void TypeOver(const QString &text)
    {
        form->BaseEdit->selectAll();
        // The explicit Backspace matters for an empty text: keyClicks then sends nothing, and the
        // old text would stay. It also means the change handler sees an empty edit before the
        // first new character.
        QTest::keyClick(form->BaseEdit, Qt::Key_Backspace);
        QTest::keyClicks(form->BaseEdit, text);
    }

    // Replaces the text through the edit's own Paste command: unfiltered.
    void PasteOver(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        form->BaseEdit->selectAll();
        form->BaseEdit->paste();
        // Shows that the text arrived whole, neither filtered nor cut. A failed ASSERT here leaves
        // only this helper; the calling test goes on.
        ASSERT_EQ(form->BaseEdit->Text(), text);
    }

    void Enter() { QTest::keyClick(form->BaseEdit, Qt::Key_Return); }

    void Expect(const QString &edit, const QString &sw, const QString &label)
    {
        EXPECT_EQ(form->BaseEdit->Text(), edit);
        EXPECT_EQ(form->BaseBA->BaseAddressStr(), sw);
        EXPECT_EQ(form->BaseFeedbackLabel->Caption(), label);
    }

    void ExpectWindowColour(TColor colour)
    {
        EXPECT_EQ(form->BaseEdit->Color(), colour);
        EXPECT_EQ(form->BaseEdit->palette().color(QPalette::Base), ToQColor(colour));
    }
};

TEST_F(BaseEntry, OnlyHexadecimalCharactersAreTyped)
{
    // Drops any selection and puts the cursor at the end, so that the first accepted key appends
    // instead of replacing 200.
    form->BaseEdit->end(false);
    // The rows build on one another: each text is what all the keys so far have left. Small
    // letters come out as capitals.
    const struct
    {
        const char *keys;
        const char *text;
    } cases[] = {{"g", "200"},  {" ", "200"},   {"-", "200"},     {"$x", "200"},
                 {"a", "200A"}, {"f", "200AF"}, {"9B", "200AF9B"}};
    for (const auto &c : cases) {
        QTest::keyClicks(form->BaseEdit, QLatin1String(c.keys));
        EXPECT_EQ(form->BaseEdit->Text(), QLatin1String(c.text)) << "after typing " << c.keys;
    }
    QTest::keyClick(form->BaseEdit, Qt::Key_Escape);
    QTest::keyClick(form->BaseEdit, Qt::Key_Backspace);
    EXPECT_EQ(form->BaseEdit->Text(), QStringLiteral("200AF9"));
    // Moving about and deleting are not characters and keep working.
    QTest::keyClick(form->BaseEdit, Qt::Key_Home);
    QTest::keyClick(form->BaseEdit, Qt::Key_Delete);
    EXPECT_EQ(form->BaseEdit->Text(), QStringLiteral("00AF9"));
}

TEST_F(BaseEntry, TheSwitchFollowsTypingAndTheLabelShowsWhatItReallyHolds)
{
    // Order matters, because the switch carries over from row to row: the empty text expects the
    // 2A8 set by the row before it. For 3FF, masking with 3F8 clears the low three bits and leaves
    // 3F8, so the label appears.
    const struct
    {
        const char *typed;
        const char *sw;
        const char *label;
    } cases[] = {
        {"205", "200", "200"},  // bits below 3 are not switch bits
        {"0200", "200", "200"}, // same address, different text
        {"2000", "0", "0"},     // no switch bit set
        {"3ff", "3F8", "3F8"},  {"2A8", "2A8", ""},
        {"", "2A8", "2A8"}, // no digit: the switch keeps what it showed
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        TypeOver(QLatin1String(c.typed));
        EXPECT_EQ(form->BaseBA->BaseAddressStr(), QLatin1String(c.sw));
        EXPECT_EQ(form->BaseFeedbackLabel->Caption(), QLatin1String(c.label));
        ExpectWindowColour(clWindow);
    }
}

struct EnterCase
{
    const char *text;
    bool pasted;
    const char *result;
};

// GoogleTest prints the parameter of a failing case through this operator, for example "3G00"
// pasted.
std::ostream &operator<<(std::ostream &os, const EnterCase &c)
{
    return os << '"' << c.text << '"' << (c.pasted ? " pasted" : " typed");
}

// WithParamInterface adds the parameter to an existing fixture, so every case starts from
// BaseEntry's freshly opened panel.
class BaseEnter : public BaseEntry, public ::testing::WithParamInterface<EnterCase>
{
};

TEST_P(BaseEnter, GivesAMultipleOfEightFrom100To3F0)
{
    const EnterCase &c = GetParam();
    if (c.pasted)
        PasteOver(QLatin1String(c.text));
    else
        TypeOver(QLatin1String(c.text));
    Enter();
    Expect(QLatin1String(c.result), QLatin1String(c.result), QString());
    ExpectWindowColour(clWindow);
}

// Halves go to the even multiple of 8: 204 is 64.5 eights and drops to 200, while 20C is 65.5 and
// rises to 210. The limits apply to the whole number, not to the masked one, so 2000 gives 3F0
// although the switch shows 0 for it. Pasted characters that are not hexadecimal are skipped, so
// 3G00 reads as 300.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseEnter,
    ::testing::Values(EnterCase{"205", false, "208"}, EnterCase{"204", false, "200"},
                      EnterCase{"20C", false, "210"}, EnterCase{"20B", false, "208"},
                      EnterCase{"2A8", false, "2A8"}, EnterCase{"3EC", false, "3F0"},
                      EnterCase{"FF", false, "100"}, EnterCase{"F", false, "100"},
                      EnterCase{"0", false, "100"}, EnterCase{"3F4", false, "3F0"},
                      EnterCase{"3F5", false, "3F0"}, EnterCase{"FFFFFFFF", false, "3F0"},
                      EnterCase{"123456789", false, "3F0"}, EnterCase{"0200", false, "200"},
                      EnterCase{"2000", false, "3F0"}, EnterCase{"00000000000000300", false, "300"},
                      EnterCase{"3G00", true, "300"}, EnterCase{" 0x2a8 ", true, "2A8"},
                      EnterCase{"FFFFFFFFFFFFFFFFFFFFFF", true, "3F0"},
                      // No digit at all reads as 0, which the range makes 100.
                      EnterCase{"", false, "100"}, EnterCase{"xyz-", true, "100"}));

TEST_F(BaseEntry, NinthDigitTurnsTheFieldGreyAndEnterRecovers)
{
    TypeOver(QStringLiteral("12345678"));
    // Eight digits are still accepted: 12345678 masked with 3F8 leaves 278.
    Expect(QStringLiteral("12345678"), QStringLiteral("278"), QStringLiteral("278"));
    ExpectWindowColour(clWindow);
    QTest::keyClicks(form->BaseEdit, QStringLiteral("9"));
    Expect(QStringLiteral("123456789"), QStringLiteral("278"), QStringLiteral("278"));
    // The edit takes on the panel's own colour while its text is too long to be an address, and
    // the switch and label stay at 278.
    ExpectWindowColour(form->BasePanel->Color());
    EXPECT_EQ(form->BasePanel->Color(), clBtnFace);
    Enter();
    Expect(QStringLiteral("3F0"), QStringLiteral("3F0"), QString());
    ExpectWindowColour(clWindow);
}

TEST_F(BaseEntry, ALongPastedTextKeepsItsLastDigits)
{
    // Longer than Qt's default limit of 32,767 characters.
    PasteOver(QString(100000, u'g') + QStringLiteral("208"));
    Enter();
    Expect(QStringLiteral("208"), QStringLiteral("208"), QString());
}

TEST_F(BaseEntry, EnterOnAValidAddressRaisesNoChange)
{
    int changes = 0;
    // Counts the changes but still calls the form's handler, without which the switch and label
    // would no longer follow the text.
    form->BaseEdit->OnChange = [this, &changes](TObject *sender) {
        ++changes;
        form->BaseEditChange(sender);
    };
    Enter();
    EXPECT_EQ(changes, 0);
    Expect(QStringLiteral("200"), QStringLiteral("200"), QString());
    EXPECT_EQ(form->BaseEdit->cursorPosition(), 3) << "Enter must not reach the edit";

    // A change on Enter runs the change handler before the switch is set.
    TypeOver(QStringLiteral("20b"));
    // Typing has already raised changes of its own; only those caused by Enter are to be counted.
    // 20B becomes 208 in a single change.
    changes = 0;
    Enter();
    EXPECT_EQ(changes, 1);
    Expect(QStringLiteral("208"), QStringLiteral("208"), QString());
}

} // namespace
