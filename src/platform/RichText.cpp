#include "platform/RichText.h"

#include "platform/SysUtils.h"

#include <algorithm>

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; bytes it leaves
// undefined map to the code point of the same value.
char16_t FromCp1252(unsigned char byte)
{
    static constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    // Byte 0x93 lies 19 past 0x80 and so becomes high[19], the opening quote U+201C; 0xE9 is
    // outside the range and stays U+00E9.
    return byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : char16_t(byte);
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Where characters go while a group is being read. Nested groups inherit it, so all text inside a
// skipped group is dropped until that group closes.
enum class Destination { Text, Skip, FontTable, ColourTable };

// What a closing brace undoes. The font and colour tables, the default font and the pending skip
// count belong to the Reader instead and are not restored with the group.
struct GroupState
{
    Destination dest = Destination::Text;
    bool bold = false;
    int colour = 0;
    int halfPoints = 24; // the format's default: 12 point
    // -1 means that no font was chosen, and Flush then takes the default font.
    int font = -1;
    int unicodeSkip = 1;
};

class Reader
{
public:
    Reader(const QByteArray &data, QTextDocument *document) : in(data), cursor(document) {}

    void Run()
    {
        while (pos < in.size()) {
            const char c = in[pos++];
            switch (c) {
            case '{':
                Flush();
                stack.append(state);
                break;
            case '}':
                // The text belongs to the group that is closing, so it is written before the outer
                // state returns. A brace without a partner leaves the state as it is.
                Flush();
                if (!stack.isEmpty())
                    state = stack.takeLast();
                skip = 0;
                break;
            case '\\':
                ControlSequence();
                break;
            // Raw line breaks merely wrap the file; paragraphs come from \par. They do not count
            // as fallback characters either.
            case '\r':
            case '\n':
            case '\0':
                break;
            default:
                Character(FromCp1252(static_cast<unsigned char>(c)));
                break;
            }
        }
        Flush();
    }

private:
    void ControlSequence()
    {
        if (pos >= in.size())
            return;
        const char c = in[pos];
        if (!IsLetter(c)) {
            ++pos;
            ControlSymbol(c);
            return;
        }
        // Every letter belongs to the word, however long, so none of it becomes
        // text; a word over the format's 32 letters is kept long enough to match
        // no known word, and is skipped.
        QByteArray word;
        for (; pos < in.size() && IsLetter(in[pos]); ++pos)
            if (word.size() < 33)
                word += in[pos];
        bool negative = false;
        // A hyphen is a sign only with a digit after it: "\b-1" carries the parameter -1, while
        // "\b-x" is the word b followed by the text "-x".
        if (pos < in.size() && in[pos] == '-' && pos + 1 < in.size() && in[pos + 1] >= '0' &&
            in[pos + 1] <= '9') {
            negative = true;
            ++pos;
        }
        bool hasParam = false;
        long long param = 0;
        while (pos < in.size() && in[pos] >= '0' && in[pos] <= '9') {
            hasParam = true;
            // Absurd parameters are clamped rather than overflowing.
            param = std::min(param * 10 + (in[pos] - '0'), 1LL << 31);
            ++pos;
        }
        // One space ends the word and is not text; a second one is.
        if (pos < in.size() && in[pos] == ' ')
            ++pos;
        // The clamp lets param reach 2^31, which fits an int when negated; a positive one is
        // lowered to 2^31 - 1 first.
        ControlWord(word, hasParam, int(negative ? -param : std::min(param, (1LL << 31) - 1)));
    }

    void ControlSymbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            Character(char16_t(c));
            break;
        case '\'': {
            // For \'e9 the digits give 14 * 16 + 9 = 233, the letter U+00E9. When the first digit
            // is bad nothing is consumed, and the bytes that follow are read as usual; when the
            // second is bad, the first is dropped.
            const int hi = pos < in.size() ? HexDigitValue(in[pos]) : -1;
            const int lo = pos + 1 < in.size() ? HexDigitValue(in[pos + 1]) : -1;
            // A broken escape stands for nothing.
            if (hi < 0)
                break;
            if (lo < 0) {
                ++pos;
                break;
            }
            pos += 2;
            Character(FromCp1252(static_cast<unsigned char>(hi * 16 + lo)));
            break;
        }
        case '~':
            Character(0x00A0);
            break;
        case '_':
            Character(0x2011);
            break;
        case '*':
            Flush();
            state.dest = Destination::Skip;
            break;
        case '\r':
        case '\n':
            // A backslash before a line break means \par. In a CR LF pair the CR ends up here and
            // Run passes over the LF, so the pair makes one paragraph.
            ControlWord("par", false, 0);
            break;
        default:
            break; // optional hyphen and unknown symbols
        }
    }

    // A control word inside the colour or font table.
    void TableWord(const QByteArray &word, int param)
    {
        if (state.dest == Destination::ColourTable) {
            if (word == "red")
                red = param, colourGiven = true;
            else if (word == "green")
                green = param, colourGiven = true;
            else if (word == "blue")
                blue = param, colourGiven = true;
        } else if (word == "f") {
            // Inside the font table \f starts an entry rather than choosing a font; the name
            // follows as text up to a semicolon.
            fontNumber = param;
            fontName.clear();
        }
    }

    void ControlWord(const QByteArray &word, bool hasParam, int param)
    {
        // Characters read so far keep the formatting that applied before this word.
        Flush();
        if (state.dest == Destination::Skip)
            return;
        if (state.dest == Destination::ColourTable || state.dest == Destination::FontTable) {
            TableWord(word, param);
            return;
        }
        static const QHash<QByteArray, char16_t> specials = {
            {"emdash", 0x2014}, {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
            {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"tab", u'\t'},
            {"line", 0x2028},   {"emspace", 0x2003},   {"enspace", 0x2002},
        };
        if (const auto it = specials.constFind(word); it != specials.constEnd()) {
            Character(*it);
        } else if (word == "par") {
            skip = 0;
            cursor.insertBlock();
        } else if (word == "b") {
            // Both \b and \b1 switch bold on, \b0 switches it off.
            state.bold = !hasParam || param != 0;
        } else if (word == "cf") {
            state.colour = param;
        } else if (word == "fs") {
            if (hasParam && param > 0)
                state.halfPoints = param;
        } else if (word == "f") {
            state.font = param;
        } else if (word == "deff") {
            defaultFont = param;
        } else if (word == "plain") {
            state.bold = false;
            state.colour = 0;
            state.halfPoints = 24;
            state.font = -1;
        } else if (word == "uc") {
            state.unicodeSkip = std::max(param, 0);
        } else if (word == "u") {
            Character(char16_t(param < 0 ? param + 65536 : param));
            skip = state.unicodeSkip;
        } else if (word == "fonttbl") {
            state.dest = Destination::FontTable;
        } else if (word == "colortbl") {
            state.dest = Destination::ColourTable;
            colours.clear();
        } else if (word == "stylesheet" || word == "info" || word == "pict" || word == "header" ||
                   word == "footer" || word == "footnote" || word == "object" ||
                   word == "themedata" || word == "listtable" || word == "listoverridetable" ||
                   word == "xmlnstbl" || word == "generator") {
            state.dest = Destination::Skip;
        }
    }

    void Character(char16_t c)
    {
        // Tested before the destination, so fallback characters are dropped inside the tables too.
        if (skip > 0) {
            --skip;
            return;
        }
        switch (state.dest) {
        case Destination::Text:
            pending += QChar(c);
            break;
        case Destination::Skip:
            break;
        case Destination::FontTable:
            if (c == u';')
                fonts.insert(fontNumber, fontName.trimmed());
            else
                fontName += QChar(c);
            break;
        case Destination::ColourTable:
            // Each semicolon closes an entry, and \cf counts entries from 0: in
            // "{\colortbl;\red255;}" entry 0 is automatic and entry 1 is red. Other characters
            // here are ignored.
            if (c == u';') {
                // An entry without components is the automatic colour.
                colours.append(colourGiven
                                   ? QColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255),
                                            std::clamp(blue, 0, 255))
                                   : QColor());
                red = green = blue = 0;
                colourGiven = false;
            }
            break;
        }
    }

    void Flush()
    {
        if (pending.isEmpty())
            return;
        QTextCharFormat format;
        format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
        // \fs19 gives 9.5 points.
        format.setFontPointSize(state.halfPoints / 2.0);
        // Colour and font numbers are looked up here, when text is written, not when \cf or \f is
        // read. A number without a usable entry leaves the property unset, so the document's own
        // default shows.
        if (state.colour >= 0 && state.colour < colours.size() && colours[state.colour].isValid())
            format.setForeground(colours[state.colour]);
        const int font = state.font >= 0 ? state.font : defaultFont;
        if (const auto it = fonts.constFind(font); it != fonts.constEnd() && !it->isEmpty())
            format.setFontFamilies({*it});
        cursor.insertText(pending, format);
        pending.clear();
    }

    // Held by reference: the bytes must outlive the Reader.
    const QByteArray &in;
    qsizetype pos = 0;
    QTextCursor cursor;
    GroupState state;
    QList<GroupState> stack;
    // Characters not yet inserted, all sharing the current state.
    QString pending;
    int skip = 0; // characters still to drop after a \u escape

    QList<QColor> colours;
    int red = 0, green = 0, blue = 0;
    bool colourGiven = false;

    QHash<int, QString> fonts;
    int fontNumber = 0;
    QString fontName;
    int defaultFont = 0;
};

} // namespace

void LoadRichText(QTextDocument *document, const QByteArray &rtf)
{
    document->clear();
    Reader(rtf, document).Run();
}

QByteArray RtfEscape(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c < 0x80) {
            out += char(c);
        } else {
            // The \uc1 of the document header makes readers drop the '?'.
            out += "\\u" + QByteArray::number(int(static_cast<qint16>(c))) + '?';
        }
    }
    return out;
}
