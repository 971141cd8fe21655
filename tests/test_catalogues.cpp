// The catalogues as a reader checks them: French spaces its punctuation with
// the no-break spaces French typesetting uses, and a text the program shows
// in two places reads the same in both.
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>

namespace {

struct Message
{
    QString Where; // catalogue and context
    QString Source;
    QString Comment; // the disambiguation, which tells two ideas apart
    QStringList Translations;
};

std::vector<Message> ReadCatalogue(const QString &path)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = {path.section(u'/', -1) + u'/' + context, {}, {}, {}};
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (name == u"source") {
            message.Source = xml.readElementText();
        } else if (name == u"comment") {
            message.Comment = xml.readElementText();
        } else if (name == u"translation") {
            if (!numerus)
                message.Translations << xml.readElementText();
            while (
                numerus && !xml.atEnd() &&
                !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"translation"))
                if (xml.isStartElement()) // a <numerusform>
                    message.Translations << xml.readElementText();
            messages.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

std::vector<Message> Language(const char *language)
{
    const QString src = QStringLiteral(SETUP_SOURCE_DIR "/src/");
    const QString lang = QString::fromLatin1(language);
    std::vector<Message> all =
        ReadCatalogue(src + QStringLiteral("app/translations/tx7q-setup_%1.ts").arg(lang));
    for (Message &m :
         ReadCatalogue(src + QStringLiteral("setupctrls/translations/setupctrls_%1.ts").arg(lang)))
        all.push_back(std::move(m));
    EXPECT_GT(all.size(), 100u) << language;
    return all;
}

QString WithoutMnemonic(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
}

// What is wrong with a French text's spacing, or empty: U+00A0 before a colon,
// U+202F before ; ? ! and inside guillemets, wherever the sign ends a word.
QString FrenchSpacingFault(const QString &text)
{
    static const QRegularExpression sign(QStringLiteral("(.?)([:;?!])(?=\\s|$)"));
    for (auto it = sign.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QChar want = m.captured(2) == u":" ? QChar(0x00A0) : QChar(0x202F);
        if (m.captured(1) != want)
            return QStringLiteral("no %1 before '%2'")
                .arg(want == QChar(0x00A0) ? u"U+00A0" : u"U+202F", m.captured(2));
    }
    static const QRegularExpression open(QStringLiteral("«(?!\u202F)")),
        close(QStringLiteral("(?<!\u202F)»"));
    if (text.contains(open) || text.contains(close))
        return QStringLiteral("no U+202F inside « »");
    return {};
}

} // namespace

TEST(Catalogues, FrenchSpacesItsPunctuationWithNoBreakSpaces)
{
    for (const Message &m : Language("fr"))
        for (const QString &text : m.Translations) {
            const QString fault = FrenchSpacingFault(text);
            EXPECT_TRUE(fault.isEmpty()) << m.Where.toStdString() << ": " << fault.toStdString()
                                         << ": " << text.toStdString();
        }
}

TEST(Catalogues, TheRuleFindsPlainAndMissingSpaces)
{
    const struct
    {
        const char *text;
        bool sound;
    } cases[] = {
        {"Erreur\u00A0: %1", true},
        {"Erreur : %1", false},
        {"Erreur: %1", false},
        {"Synchroniser\u202F?", true},
        {"Synchroniser ?", false},
        {"quitter\u202F; sans affichage", true},
        {"quitter ; sans affichage", false},
        {"«\u202F%1\u202F»", true},
        {"« %1 »", false},
        {"port 0x3F8:2F8 et 8:30", true}, // a colon inside a word is no punctuation
    };
    for (const auto &c : cases)
        EXPECT_EQ(FrenchSpacingFault(QString::fromUtf8(c.text)).isEmpty(), c.sound) << c.text;
}

// One idea, one wording: a source text (its mnemonic aside) that the
// program's and the library's catalogues both hold, or that two contexts hold,
// has one translation. A disambiguation marks two ideas that English spells alike.
TEST(Catalogues, ATextShownInTwoPlacesReadsTheSameInBoth)
{
    for (const char *language : {"de", "fr"}) {
        std::map<std::pair<QString, QString>, const Message *> first;
        for (const Message &m : Language(language)) {
            const auto key = std::pair{WithoutMnemonic(m.Source), m.Comment};
            const auto [it, added] = first.try_emplace(key, &m);
            if (added)
                continue;
            const Message &seen = *it->second;
            EXPECT_EQ(WithoutMnemonic(seen.Translations.join(u'|')).toStdString(),
                      WithoutMnemonic(m.Translations.join(u'|')).toStdString())
                << language << ": \"" << m.Source.toStdString() << "\" in "
                << seen.Where.toStdString() << " and " << m.Where.toStdString();
        }
    }
}

// The card's ideas keep their one word wherever a text names them; words
// printed on the card (BIAS, ECHO) and option names (--sheet) are no such text.
TEST(Catalogues, EachOfTheCardsIdeasHasOneWord)
{
    const struct
    {
        const char *english; // a pattern over the source text
        const char *de;
        const char *fr;
    } terms[] = {
        {"\\b[Tt]erminat(e|ion)\\b", "Leitungsabschluss", "terminaison"},
        {"\\b[Bb]ias\\b", "Bias", "polaris"},
        {"\\b[Jj]umpers?\\b", "brücke", "cavalier"},
        {"\\b[Ss]witch(es)?\\b", "schalter", "commutateur"},
        {"\\b[Ss]ettings\\b", "einstellung", "réglage"},
        {"(?<!-)\\b[Ss]heet\\b", "blatt", "fiche"},
        {"(?<!-)\\b[Ss]ummary\\b", "übersicht", "résumé"},
        {"\\b[Pp]opups?\\b", "fenster", "fenêtre"},
        {"\\b[Cc]ircles?\\b", "kreis", "cercle"},
        {"\\b[Cc]alibration\\b", "kalibrier", "étalonnage"},
        {"\\b[Ii]nterrupts?\\b", "interrupt", "interruption"},
        {"\\b[Bb]ase [Aa]ddress\\b", "basisadresse", "adresse de base"},
        {"\\b[Ee]cho(ing)?\\b", "echo", "écho"},
        {"\\b[Pp]rotocol\\b", "protokoll", "protocole"},
    };
    for (const bool german : {true, false})
        for (const Message &m : Language(german ? "de" : "fr"))
            for (const auto &term : terms) {
                const QString source = WithoutMnemonic(m.Source);
                if (!source.contains(QRegularExpression(QString::fromUtf8(term.english))))
                    continue;
                const QString word = QString::fromUtf8(german ? term.de : term.fr);
                for (const QString &text : m.Translations)
                    EXPECT_TRUE(WithoutMnemonic(text).contains(word, Qt::CaseInsensitive))
                        << m.Where.toStdString() << ": \"" << source.toStdString()
                        << "\" should say " << word.toStdString() << ", says "
                        << text.toStdString();
            }
}
