// The rich-text reader on any bytes. Beyond not crashing or reading past the
// data: no letter of a control word reaches the plain text, and escaping a text
// and reading it back gives the text again.
#include "FuzzSupport.h"

#include "platform/RichText.h"

#include <QTextDocument>
#include <array>

namespace {

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What the input can put into the text, counted by a tokenizer of its own: the
// bytes outside control words, and the escapes that may stand for any character.
struct Supply
{
    std::array<int, 256> text{};
    int anyCharacter = 0; // \'hh and \uN each give one character of their choice
};

Supply CountSupply(const QByteArray &in)
{
    Supply s;
    qsizetype i = 0;
    while (i < in.size()) {
        const char c = in[i++];
        if (c != '\\') {
            ++s.text[static_cast<unsigned char>(c)];
            continue;
        }
        if (i >= in.size())
            break;
        if (!IsLetter(in[i])) {
            const char symbol = in[i++];
            if (symbol == '\\' || symbol == '{' || symbol == '}')
                ++s.text[static_cast<unsigned char>(symbol)];
            else if (symbol == '\'')
                ++s.anyCharacter;
            continue;
        }
        // A control word: all of its letters, then its parameter.
        const qsizetype start = i;
        while (i < in.size() && IsLetter(in[i]))
            ++i;
        if (in.mid(start, i - start) == "u")
            ++s.anyCharacter;
        if (i + 1 < in.size() && in[i] == '-' && in[i + 1] >= '0' && in[i + 1] <= '9')
            ++i;
        while (i < in.size() && in[i] >= '0' && in[i] <= '9')
            ++i;
    }
    return s;
}

void CheckNoControlWordInText(const QByteArray &rtf, const QString &plain)
{
    const Supply supply = CountSupply(rtf);
    std::array<int, 256> seen{};
    int unexplained = 0;
    for (const QChar ch : plain) {
        const char16_t u = ch.unicode();
        if (u < 0x80 && (IsLetter(char(u)) || u == '\\' || u == '{' || u == '}'))
            ++seen[u];
    }
    for (int c = 0; c < 128; ++c)
        if (seen[size_t(c)] > supply.text[size_t(c)])
            unexplained += seen[size_t(c)] - supply.text[size_t(c)];
    // Letters and backslashes beyond what the text held can only have come from
    // escapes; any others are a control word leaking into the text.
    FUZZ_CHECK(unexplained <= supply.anyCharacter);
}

// Characters that a document keeps as something else (paragraph and line
// breaks, the no-break space, its own frame markers) or that the format drops
// (CR, LF, NUL) are replaced, so the text read back can be compared exactly.
QString Ordinary(const QString &text)
{
    QString out = text;
    for (QChar &ch : out) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || u == 0x7F || u == 0xA0 || u == 0x2028 || u == 0x2029 ||
            (u >= 0xFDD0 && u <= 0xFDEF) || u == 0xFFFC || u == 0xFEFF || ch.isSurrogate())
            ch = u'x';
    }
    return out;
}

void CheckEscapeRoundTrip(QTextDocument &document, const QString &text)
{
    const QString ordinary = Ordinary(text);
    const QByteArray escaped = RtfEscape(ordinary);
    for (const char c : escaped)
        FUZZ_CHECK(static_cast<unsigned char>(c) < 0x80);
    LoadRichText(&document, "{\\rtf1\\ansi\\uc1{\\b\\cf1 " + escaped + "}}");
    FUZZ_CHECK(document.toPlainText() == ordinary);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzStartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray rtf(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    LoadRichText(&document, rtf);
    CheckNoControlWordInText(rtf, document.toPlainText());

    FuzzInput input(data, size);
    CheckEscapeRoundTrip(document, input.Utf16(size / 2));
    return 0;
}
