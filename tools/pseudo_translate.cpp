// Writes a pseudo-translation of a Qt catalogue: every text accented, about
// 40 % longer and bracketed ("[Ţĥë çàŕð ~~~~]"), with its place markers (%1,
// %n, %L1), mnemonics, HTML tags and entities and RTF control words left as
// they are. Tests use it to find text that was never marked for translation
// and text that does not fit where it is drawn.
// Usage: pseudo_translate IN.ts OUT.ts
#include <QFile>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// Swaps one character for one, so the text keeps its length. The tables hold 26 single QChars in
// alphabetical order and are indexed by distance from the first letter: c is 2 past a and gives ç.
// Other characters come back unchanged.
QChar Accented(QChar c)
{
    static const QString lower = QStringLiteral("àƀçðëƒĝĥïĵķļɱñöþǫŕšţüṽŵẋýž");
    static const QString upper = QStringLiteral("ÀƁÇÐËƑĜĤÏĴĶĻṀÑÖÞǪŔŠŢÜṼŴẊÝŽ");
    if (c >= u'a' && c <= u'z')
        return lower.at(c.unicode() - u'a');
    if (c >= u'A' && c <= u'Z')
        return upper.at(c.unicode() - u'A');
    return c;
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Copies what a program reads rather than shows; accents the rest.
QString AccentText(const QString &text, qsizetype *shown)
{
    QString out;
    *shown = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Works on the same i and out as the main loop and stops at the end of the text, so callers
    // need no bounds check of their own.
    const auto copyWhile = [&](auto pred) {
        while (i < n && pred(text.at(i)))
            out += text.at(i++);
    };
    while (i < n) {
        const QChar c = text.at(i);
        // A percent sign followed by no marker, as in "50 % of", is copied alone and the loop goes
        // on after it. One at the very end of the text falls through to the last branch.
        if (c == u'%' && i + 1 < n) { // %1, %L1, %n, %%
            out += text.at(i++);
            if (text.at(i) == u'L')
                out += text.at(i++);
            // i is checked again because a text may end in %L.
            if (i < n && (text.at(i) == u'n' || text.at(i) == u'%'))
                out += text.at(i++);
            else
                copyWhile([](QChar d) { return d.isDigit(); });
        } else if (c == u'<' && text.indexOf(u'>', i) > i) { // an HTML tag
            // A < with no > after it does not get here and is treated as ordinary text.
            const qsizetype end = text.indexOf(u'>', i);
            out += text.mid(i, end - i + 1);
            i = end + 1;
        } else if (c == u'&' && i + 1 < n) {
            // An entity (&amp; &#160;) or a mnemonic, whose letter stays.
            qsizetype j = i + 1;
            while (j < n && (text.at(j).isLetterOrNumber() || text.at(j) == u'#'))
                ++j;
            // An entity needs at least one character between & and ;. For "&amp;" the five
            // characters are copied whole; "&File" has no semicolon, so just "&F" is kept and
            // "ile" is accented.
            const bool entity = j < n && j > i + 1 && text.at(j) == u';';
            const qsizetype end = entity ? j + 1 : i + 2;
            out += text.mid(i, end - i);
            i = end;
        } else if (c == u'\\' && i + 1 < n) { // an RTF control word or symbol
            out += text.at(i++);
            if (IsAsciiLetter(text.at(i))) {
                copyWhile(IsAsciiLetter);
                // A control word may carry a number, which may be negative.
                if (i < n && text.at(i) == u'-')
                    out += text.at(i++);
                copyWhile([](QChar d) { return d.isDigit(); });
                // One space after a control word ends it and is not shown. In "\fs20 Card"
                // everything up to and including that space is copied, and accenting starts at C.
                if (i < n && text.at(i) == u' ')
                    out += text.at(i++);
            } else if (text.at(i) == u'\'') {
                // The quote and the two hex digits of an escaped character. If the text ends
                // early, mid() returns what is left and i passes n, which ends the loop.
                out += text.mid(i, 3);
                i += 3;
            } else {
                // Takes an escaped backslash or brace along with its backslash, so that it is not
                // read as the start of something new.
                out += text.at(i++);
            }
        } else {
            out += Accented(c);
            ++i;
            // Counts what a reader sees. Markup, markers, spaces and RTF braces stay out, so they
            // do not lengthen the padding.
            if (!c.isSpace() && c != u'{' && c != u'}')
                ++*shown;
        }
    }
    return out;
}

QString Pseudo(const QString &source)
{
    qsizetype shown = 0;
    const QString accented = AccentText(source, &shown);
    // Four tenths of the shown characters, rounded up, less 3 for the space and the two brackets.
    // 20 characters give 8 - 3 = 5 tildes; short texts still get one.
    const qsizetype extra = std::max<qsizetype>(1, (shown * 4 + 9) / 10 - 3);
    const QString tail = QStringLiteral(" ") + QString(extra, u'~') + QStringLiteral("]");
    // Rich text keeps its outer braces or tags: the marks go inside them.
    if (source.startsWith(u'{')) {
        // The tail goes before the last closing brace, so "{\rtf1 Hi}" becomes "{\rtf1 Ĥï ~]}" and
        // remains one RTF group.
        const qsizetype last = accented.lastIndexOf(u'}');
        return accented.left(last) + tail + accented.mid(last);
    }
    // There is no opening bracket here, so that the string still begins with its tag.
    if (source.startsWith(u'<'))
        return accented + tail;
    return u'[' + accented + tail;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pseudo_translate IN.ts OUT.ts\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    // IN is opened first, so when it is missing OUT is left untouched. The two paths must differ,
    // because opening OUT empties it.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pseudo_translate: cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    // These carry a message's parts from one reader event to the next until its end tag arrives.
    bool numerus = false;
    QString source, comment;
    // Only the elements named below are taken over. Others, such as source locations and existing
    // translations, are dropped.
    while (!reader.atEnd()) {
        reader.readNext();
        const QString name = reader.name().toString();
        if (reader.isStartElement()) {
            if (name == QLatin1String("context")) {
                writer.writeStartElement(name);
            } else if (name == QLatin1String("name")) {
                // readElementText() also consumes the end tag, so the end branch below sees
                // neither name, source nor comment.
                writer.writeTextElement(name, reader.readElementText());
            } else if (name == QLatin1String("message")) {
                numerus = reader.attributes().value(QLatin1String("numerus")) == u"yes";
                source.clear();
                // Without this a message that has no comment would inherit the one before it.
                comment.clear();
            } else if (name == QLatin1String("source")) {
                source = reader.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = reader.readElementText();
            }
        } else if (reader.isEndElement()) {
            if (name == QLatin1String("context")) {
                writer.writeEndElement();
            } else if (name == QLatin1String("message")) {
                // Written at the end tag, when source and comment are both known, whatever their
                // order in the input.
                writer.writeStartElement(QStringLiteral("message"));
                if (numerus)
                    writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
                writer.writeTextElement(QStringLiteral("source"), source);
                if (!comment.isEmpty())
                    writer.writeTextElement(QStringLiteral("comment"), comment);
                writer.writeStartElement(QStringLiteral("translation"));
                // The output language is English, which has a singular and a plural form; both get
                // the same text, with %n kept.
                if (numerus) {
                    writer.writeTextElement(QStringLiteral("numerusform"), Pseudo(source));
                    writer.writeTextElement(QStringLiteral("numerusform"), Pseudo(source));
                } else {
                    writer.writeCharacters(Pseudo(source));
                }
                // Closes translation, then message.
                writer.writeEndElement();
                writer.writeEndElement();
            }
        }
    }
    writer.writeEndDocument();
    // atEnd() is also true after a parse error, so the loop ends the same way in both cases and
    // the error has to be asked for here.
    if (reader.hasError()) {
        std::fprintf(stderr, "pseudo_translate: %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    // Data may still be buffered, so a failed write can show up as late as this.
    return out.flush() ? 0 : 1;
}
