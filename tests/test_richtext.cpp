// The rich-text reader: what text comes out, and with which formatting.
#include "TestUtil.h"
#include "platform/RichText.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Feeds RTF bytes to LoadRichText and checks what ends up in a QTextDocument. Render is for tests
// that compare text alone, while FormatAt picks out the format of one character for the tests on
// fonts, colours, size and weight. The escape test joins both directions: a name goes through
// RtfEscape, is wrapped in a small RTF document and must come back from Render unchanged.
QString Render(const QByteArray &rtf)
{
    QTextDocument doc;
    LoadRichText(&doc, rtf);
    return doc.toPlainText();
}

// The format of the character at index (0-based) of the document's text.
QTextCharFormat FormatAt(const QTextDocument &doc, int index)
{
    // QTextCursor takes a non-const document; the cursor is only used for reading here.
    QTextCursor cursor(const_cast<QTextDocument *>(&doc));
    // charFormat describes the character before the cursor, so character 0 is read from position
    // 1.
    cursor.setPosition(index + 1);
    return cursor.charFormat();
}

struct TextCase
{
    const char *name;
    QByteArray rtf;
    QString text;
};

class RichTextText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(RichTextText, RendersText)
{
    EXPECT_EQ(Render(GetParam().rtf), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextText,
    ::testing::Values(
        TextCase{"Paragraphs", "{\\rtf1 Hello\\par World}", "Hello\nWorld"},
        TextCase{"EscapedSpecials", "{\\rtf1 a\\\\b\\{c\\}}", "a\\b{c}"},
        TextCase{"HexEscapesCp1252", "{\\rtf1 caf\\'e9 \\'80\\'96}", QString::fromUtf8("café €–")},
        TextCase{"EmdashKeepsSecondSpace", "{\\rtf1 a \\emdash  b}", QString::fromUtf8("a — b")},
        TextCase{"UnknownWordsSkipped", "{\\rtf1 \\foo123 x\\bar-5 y\\qux z}", "xyz"},
        TextCase{"TablesAreNotText",
                 "{\\rtf1{\\fonttbl{\\f0\\fswiss Verdana;}}{\\colortbl;\\red1\\green2\\blue3;}Hi}",
                 "Hi"},
        TextCase{"IgnorableDestination", "{\\rtf1{\\*\\generator Foo 1.0;}Hi}", "Hi"},
        TextCase{"UnicodeSkipsFallback", "{\\rtf1\\uc1 \\u8364?x\\u-10179?\\u-8704?}",
                 QString::fromUtf8("€x😀")},
        TextCase{"SourceLineBreaksIgnored", "{\\rtf1 a\r\nb}", "ab"},
        TextCase{"TruncatedHexEscape", "{\\rtf1 a\\'4", "a"},
        TextCase{"TrailingBackslash", "{\\rtf1 a\\", "a"},
        TextCase{"UnbalancedBraces", "}}a{b", "ab"},
        TextCase{"HugeParameterClamped", "{\\rtf1 \\fs99999999999999999999 x}", "x"},
        // A word past the format's 32 letters is skipped whole, not cut into text;
        // one that starts like a known word is not taken for it.
        TextCase{"OverlongWordSkippedWhole",
                 "{\\rtf1 a\\" + QByteArray(40, 'q') + " b\\par" + QByteArray(31, 'd') + " c}",
                 "abc"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RichText, FormattingFollowsGroupsAndTables)
{
    QTextDocument doc;
    // Each letter stands in a different formatting state. \fs counts half points, so \fs24 is 12
    // point. This colour table has no leading semicolon, so entry 0 is a real colour, white.
    LoadRichText(&doc,
                 "{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Verdana;}{\\f1 Courier New;}}"
                 "{\\colortbl\\red255\\green255\\blue255;\\red255\\green255\\blue64;}"
                 "\\fs24\\cf0 A{\\cf1\\fs32\\b B}C\\b D\\b0 E{\\f1 F}\\cf1\\fs40\\b\\plain G}");
    // The checks below find letters by index, so they mean nothing if the text differs.
    ASSERT_EQ(doc.toPlainText(), "ABCDEFG");

    const QTextCharFormat a = FormatAt(doc, 0);
    EXPECT_EQ(a.foreground().color(), QColor(255, 255, 255));
    EXPECT_DOUBLE_EQ(a.fontPointSize(), 12.0);
    // Only "not bold" is required, so a format that sets no weight passes too.
    EXPECT_NE(a.fontWeight(), QFont::Bold);
    EXPECT_EQ(a.fontFamilies().toStringList(), QStringList{"Verdana"});

    const QTextCharFormat b = FormatAt(doc, 1);
    EXPECT_EQ(b.foreground().color(), QColor(255, 255, 64));
    EXPECT_DOUBLE_EQ(b.fontPointSize(), 16.0);
    EXPECT_EQ(b.fontWeight(), QFont::Bold);

    // The group's end restores colour, size and weight.
    const QTextCharFormat c = FormatAt(doc, 2);
    EXPECT_EQ(c.foreground().color(), QColor(255, 255, 255));
    EXPECT_DOUBLE_EQ(c.fontPointSize(), 12.0);
    EXPECT_NE(c.fontWeight(), QFont::Bold);

    // D and E are outside any group: \b holds until \b0 ends it.
    EXPECT_EQ(FormatAt(doc, 3).fontWeight(), QFont::Bold);
    EXPECT_NE(FormatAt(doc, 4).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(doc, 5).fontFamilies().toStringList(), QStringList{"Courier New"});
    // \plain returns to colour 0, 12 point, normal weight.
    EXPECT_EQ(FormatAt(doc, 6).foreground().color(), QColor(255, 255, 255));
    // The \fs40 before \plain would have given 20 point.
    EXPECT_DOUBLE_EQ(FormatAt(doc, 6).fontPointSize(), 12.0);
    EXPECT_NE(FormatAt(doc, 6).fontWeight(), QFont::Bold);
}

TEST(RichText, AutomaticAndMissingColoursLeaveTheDefault)
{
    QTextDocument doc;
    // Entry 0 is the automatic colour; entry 5 does not exist.
    LoadRichText(&doc, "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf0 a\\cf1 b\\cf5 c}");
    ASSERT_EQ(doc.toPlainText(), "abc");
    // NoBrush means that no foreground was set, so the viewer's own text colour applies. The
    // leading semicolon makes entry 0 empty.
    EXPECT_EQ(FormatAt(doc, 0).foreground().style(), Qt::NoBrush);
    EXPECT_EQ(FormatAt(doc, 1).foreground().color(), QColor(255, 0, 0));
    // This letter follows a red one, so an index past the table must also clear the earlier
    // colour.
    EXPECT_EQ(FormatAt(doc, 2).foreground().style(), Qt::NoBrush);
}

TEST(RichText, LoadingReplacesTheDocument)
{
    QTextDocument doc;
    // Text left in the document would show up beside the new text if loading only inserted.
    doc.setPlainText("old text");
    LoadRichText(&doc, "{\\rtf1 new}");
    EXPECT_EQ(doc.toPlainText(), "new");
}

TEST(RichText, EscapeKeepsOrdinaryNamesAndRoundTrips)
{
    EXPECT_EQ(RtfEscape("ORVEX TX-7Q"), QByteArray("ORVEX TX-7Q"));
    EXPECT_EQ(RtfEscape("a\\b{c}"), QByteArray("a\\\\b\\{c\\}"));
    // ü is U+00FC, decimal 252; the question mark is the fallback for readers without Unicode.
    EXPECT_EQ(RtfEscape(QString::fromUtf8("Mü")), QByteArray("M\\u252?"));
    // The last name would close the group and start a paragraph if its braces and backslash were
    // not escaped.
    for (const QString &name : {QStringLiteral("a\\b{c}"), QString::fromUtf8("Müller €"),
                                QString::fromUtf8("😀 ok"), QStringLiteral("}{\\par")}) {
        EXPECT_EQ(Render("{\\rtf1\\uc1 " + RtfEscape(name) + "}"), name) << name.toStdString();
    }
}

} // namespace
