/*
 * Turns the text of a settings file into a CardSettings value and back. Reading checks the size,
 * the JSON syntax, the format and card, then the option fields, and the first problem ends it with
 * the field at fault and what may stand there. The field readers share one contract: a missing
 * field leaves the caller's value alone, a good one replaces it, a bad one returns an error.
 * Writing uses the same word tables as reading, so a word changed there changes both directions.
 * Writing does not check the base address; a caller asks UnsavableSetting first.
 */
#include "cardmodel/SettingsFile.h"

#include "cardmodel/ConflictNotes.h"
#include "cardmodel/OutsideText.h"
#include "cardmodel/SafeFiles.h"
#include "platform/SysUtils.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>

namespace {

// The words of the file, as they are written; reading ignores their case.
struct Word
{
    const char *Text;
    // A TJumperState for the protocol, 1 or 0 for on and off; a plain int lets one template read
    // both tables.
    int Value;
};
// The last entry is also what the writer falls back on for a value no entry has, so a new word
// belongs before "none".
constexpr std::array<Word, 3> ProtocolFileWords{
    {{"RS-422/485", jsRight}, {"RS-232", jsLeft}, {"none", jsOpen}}};
constexpr std::array<Word, 2> OnOffWords{{{"on", 1}, {"off", 0}}};
constexpr char NoIrq[] = "none";

// Keeps a quoted value short inside a message box.
constexpr qsizetype MaxShownValue = 40;

// Adds the quotes only and escapes nothing, so text from a file goes through ShownOutsideText
// first.
QString Quoted(const QString &text)
{
    return QStringLiteral("\"%1\"").arg(text);
}

// A JSON value as the file has it, shortened, its control characters written out.
QString Shown(const QJsonValue &value)
{
    QString text;
    // Undefined means the field is absent; a field written as null is a value and is shown as
    // null.
    if (value.isUndefined()) {
        //: Stands for a field missing from the settings file: "It holds nothing."
        text = QCoreApplication::translate("SettingsFile", "nothing");
    } else if (value.isString()) {
        text = Quoted(ShownOutsideText(value.toString()));
    } else {
        // QJsonDocument takes only an array or an object at its top, so the value goes into an
        // array and the brackets are cut off again: [5] becomes 5.
        const QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        text = ShownOutsideText(QString::fromUtf8(json.mid(1, json.size() - 2)));
    }
    // The cut comes after quoting, so a long string loses its closing quote: 39 characters and the
    // ellipsis make the 40.
    if (text.size() > MaxShownValue)
        text = text.left(MaxShownValue - 1) + QChar(0x2026);
    return text;
}

template <size_t N> QString AllowedWords(const std::array<Word, N> &words)
{
    QStringList quoted;
    for (const Word &w : words)
        quoted << Quoted(QLatin1String(w.Text));
    //: The words allowed in a field of the settings file, e.g. "one of "on", "off"".
    return QCoreApplication::translate("SettingsFile", "one of %1").arg(quoted.join(u", "));
}

// Built from IrqRowLines, the list ReadIrq checks against, so the message and the check cannot
// drift apart.
QString AllowedIrq()
{
    QStringList lines;
    for (int line : IrqRowLines)
        lines << QString::number(line);
    //: %1 lists the interrupt lines, %2 is the word for no line.
    return QCoreApplication::translate("SettingsFile", "one of the numbers %1, or %2")
        .arg(lines.join(u", "), Quoted(QLatin1String(NoIrq)));
}

QString AllowedBaseAddress()
{
    return QCoreApplication::translate(
               "SettingsFile", "hexadecimal text for a multiple of 8 from %1 to %2, such as %3")
        .arg(HexText(FirstBaseAddress), HexText(LastBaseAddress), Quoted(QStringLiteral("2A8")));
}

SettingsFileError Error(const QString &field, const QString &problem, const QString &allowed)
{
    return {field, problem, allowed};
}

// For a value of the wrong type or outside the allowed set; the message shows what the file holds.
SettingsFileError NotAllowed(const QString &field, const QJsonValue &value, const QString &allowed)
{
    return Error(field,
                 QCoreApplication::translate("SettingsFile", "It holds %1.").arg(Shown(value)),
                 allowed);
}

// Reads one of the words into value; a missing field leaves it as it was.
template <size_t N>
std::optional<SettingsFileError> ReadWord(const QJsonObject &object, const QString &field,
                                          const std::array<Word, N> &words, int &value)
{
    const QJsonValue v = object.value(field);
    if (v.isUndefined())
        return std::nullopt;
    // A value that is no string, such as true or 1, skips the search and is refused like an
    // unknown word.
    if (v.isString()) {
        for (const Word &w : words) {
            if (v.toString().compare(QLatin1String(w.Text), Qt::CaseInsensitive) == 0) {
                value = w.Value;
                return std::nullopt;
            }
        }
    }
    return NotAllowed(field, v, AllowedWords(words));
}

std::optional<SettingsFileError> ReadOnOff(const QJsonObject &object, const QString &field,
                                           bool &fitted)
{
    // Starts from the present state, so that a missing field, which ReadWord leaves alone, gives
    // the same state back.
    int value = fitted ? 1 : 0;
    if (auto error = ReadWord(object, field, OnOffWords, value))
        return error;
    fitted = value != 0;
    return std::nullopt;
}

std::optional<SettingsFileError> ReadIrq(const QJsonObject &root, const QString &port,
                                         std::optional<int> &irq)
{
    // Both levels may be missing: without the port object, or without "irq" inside it, the
    // caller's line stays.
    const QJsonValue portValue = root.value(port);
    if (portValue.isUndefined())
        return std::nullopt;
    if (!portValue.isObject())
        return NotAllowed(port, portValue,
                          QCoreApplication::translate("SettingsFile", "an object such as %1")
                              .arg(QStringLiteral("{ \"irq\": 5 }")));
    const QString field = port + QStringLiteral(".irq");
    const QJsonValue v = portValue.toObject().value(QStringLiteral("irq"));
    if (v.isUndefined())
        return std::nullopt;
    // "none" clears the line, which is not the same as a missing field, which keeps it.
    if (v.isString() && v.toString().compare(QLatin1String(NoIrq), Qt::CaseInsensitive) == 0) {
        irq.reset();
        return std::nullopt;
    }
    if (v.isDouble()) {
        const double number = v.toDouble();
        for (int line : IrqRowLines) {
            if (number == line) {
                irq = line;
                return std::nullopt;
            }
        }
    }
    return NotAllowed(field, v, AllowedIrq());
}

std::optional<SettingsFileError> ReadBaseAddress(const QJsonObject &object, const QString &field,
                                                 std::uint32_t &address)
{
    const QJsonValue v = object.value(field);
    if (v.isUndefined())
        return std::nullopt;
    // Gives an empty string for a value of another type; the isString test below then marks it as
    // not hexadecimal.
    QString text = v.toString();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    // More digits than an address has cannot be one, and cannot overflow.
    bool hex = v.isString() && !text.isEmpty() && text.size() <= 8;
    // Eight digits just fill 32 bits. Longer text still runs through the loop and may wrap this
    // unsigned value, but hex is false by then and the value goes unused.
    std::uint32_t value = 0;
    for (const QChar c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            hex = false;
            break;
        }
        // "2A8" goes 2, then 2 * 16 + 10 = 42, then 42 * 16 + 8 = 680, which is 0x2A8.
        value = value * 16 + std::uint32_t(digit);
    }
    // Takes the untranslated text: QT_TRANSLATE_NOOP marks each literal for the translation tools,
    // and the lookup happens here.
    const auto problem = [&](const char *what) {
        return Error(field, QCoreApplication::translate("SettingsFile", what).arg(Shown(v)),
                     AllowedBaseAddress());
    };
    if (!hex)
        return problem(QT_TRANSLATE_NOOP("SettingsFile", "It holds %1, which is not hexadecimal "
                                                         "text."));
    // The grid is tested before the range, so an address that fails both is reported as off the
    // grid. 0x2A9 leaves 1 and is refused here.
    if (value % CardIoSpan != 0)
        return problem(QT_TRANSLATE_NOOP("SettingsFile",
                                         "It holds %1, which is not on the address switch's "
                                         "8-byte grid."));
    // Both ends are allowed. 0x3F8 is on the grid but past 0x3F0, so it stops here.
    if (value < FirstBaseAddress || value > LastBaseAddress)
        return problem(
            QT_TRANSLATE_NOOP("SettingsFile", "It holds %1, which is outside the card's range."));
    // The caller's address changes only after every test has passed.
    address = value;
    return std::nullopt;
}

SettingsFileResult Refused(SettingsFileError error)
{
    return {std::nullopt, std::move(error)};
}

// Shared by the two places that meet the limit: ReadSettingsFile, when the file is too long to
// read, and ParseSettingsFile, for bytes handed to it directly.
SettingsFileError TooLarge()
{
    return Error({},
                 QCoreApplication::translate("SettingsFile", "It is larger than a settings file "
                                                             "can be (%1 bytes).")
                     .arg(SettingsFileMaxBytes),
                 {});
}

} // namespace

QString SettingsFileError::Text() const
{
    // The field and the problem go into one arg call, which fills both places in a single pass; a
    // "%1" quoted from the file inside the problem is therefore left as it is.
    QString text = Field.isEmpty()
                       ? Problem
                       //: %1 is a field name of the settings file, %2 what is wrong with it.
                       : QCoreApplication::translate("SettingsFile", "Field %1: %2")
                             .arg(Quoted(Field), Problem);
    if (!Allowed.isEmpty())
        //: %1 is what may stand in the field, e.g. "one of "on", "off"".
        text += u'\n' + QCoreApplication::translate("SettingsFile", "Allowed: %1.").arg(Allowed);
    return text;
}

namespace {

// What the file is comes first: its version, then the card.
std::optional<SettingsFileError> WhatItIs(const QJsonObject &root)
{
    const QString formatField = QStringLiteral("format");
    const QJsonValue format = root.value(formatField);
    // A missing or non-numeric format gives -1 and is refused: unlike the options, this field has
    // no default.
    const double version = format.toDouble(-1);
    // Compared as a double: a number past int's range must not be converted.
    if (!format.isDouble() || version < 1 || std::floor(version) != version)
        return NotAllowed(formatField, format,
                          QCoreApplication::translate("SettingsFile", "a whole number from 1 to %1")
                              .arg(SettingsFormatVersion));
    // Here the version is a whole number of at least 1, so only newer formats are left to refuse:
    // with a newest format of 1, a file marked 2 ends here.
    if (version > SettingsFormatVersion)
        return Error(formatField,
                     QCoreApplication::translate("SettingsFile",
                                                 "It was saved in format %1 by a newer "
                                                 "program.")
                         .arg(version),
                     QCoreApplication::translate("SettingsFile", "a whole number from 1 to %1")
                         .arg(SettingsFormatVersion));
    const QString cardField = QStringLiteral("card");
    const QJsonValue card = root.value(cardField);
    // The name must match exactly, case included, unlike the words of the option fields.
    if (card.toString() != QLatin1String(TheCardName))
        return Error(cardField,
                     QCoreApplication::translate("SettingsFile",
                                                 "It holds %1, the settings of another "
                                                 "card.")
                         .arg(Shown(card)),
                     Quoted(QLatin1String(TheCardName)));
    return std::nullopt;
}

} // namespace

SettingsFileResult ParseSettingsFile(const QByteArray &bytes)
{
    // Checked here too, since bytes may come from a caller that has not gone through
    // ReadSettingsFile.
    if (bytes.size() > SettingsFileMaxBytes)
        return Refused(TooLarge());
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError)
        return Refused(
            Error({},
                  //: %1 is the JSON parser's reason, %2 a byte offset.
                  QCoreApplication::translate("SettingsFile", "It is not a settings file: %1 at "
                                                              "byte %2.")
                      .arg(parse.errorString())
                      .arg(parse.offset),
                  {}));
    // A file holding only an array is valid JSON and gets past the parser, but has no fields to
    // look up.
    if (!document.isObject())
        return Refused(
            Error({},
                  QCoreApplication::translate("SettingsFile", "It is not a settings file: it holds "
                                                              "no JSON object."),
                  {}));
    const QJsonObject root = document.object();

    // Must come before the option fields, whose names and words have a meaning only for a known
    // format and card.
    if (auto error = WhatItIs(root))
        return Refused(*error);

    // Starts with the defaults of CardSettings; whatever the file does not mention keeps them.
    CardSettings s;
    // ReadWord writes an int, so the protocol is read into this copy and converted back once all
    // fields have passed.
    int protocol = s.Protocol;
    std::optional<SettingsFileError> error;
    // The || chain stops at the first error, so one field is reported at a time, in this order.
    // The partly filled settings are then dropped.
    if ((error = ReadWord(root, QStringLiteral("protocol"), ProtocolFileWords, protocol)) ||
        (error = ReadOnOff(root, QStringLiteral("autoRts"), s.AutoFitted)) ||
        (error = ReadOnOff(root, QStringLiteral("echo"), s.EchoFitted)) ||
        (error = ReadOnOff(root, QStringLiteral("bias"), s.BiasFitted)) ||
        (error = ReadOnOff(root, QStringLiteral("termination"), s.TermFitted)) ||
        (error = ReadBaseAddress(root, QStringLiteral("baseAddress"), s.BaseAddress)) ||
        (error = ReadIrq(root, QStringLiteral("portA"), s.IrqA)) ||
        (error = ReadIrq(root, QStringLiteral("portB"), s.IrqB)))
        return Refused(*error);
    // Compares the final values, so a default line kept by a missing field counts as well. Two
    // ports without a line do not clash, hence the test that port A has one.
    if (s.IrqA && s.IrqA == s.IrqB)
        return Refused(
            Error(QStringLiteral("portB.irq"),
                  QCoreApplication::translate("SettingsFile", "It holds %1, which port A uses "
                                                              "already: a line serves one port.")
                      .arg(*s.IrqB),
                  QCoreApplication::translate("SettingsFile", "another line than port A's, or %1")
                      .arg(Quoted(QLatin1String(NoIrq)))));
    s.Protocol = TJumperState(protocol);
    // Exactly one of AUTO and RTS is fitted.
    s.RtsFitted = !s.AutoFitted;
    // The lever positions are not in the file; they follow from the address and must be set after
    // it is read.
    s.Switches = CardSwitchLevers(s.BaseAddress);
    return {std::move(s), {}};
}

SettingsFileResult ReadSettingsFile(const QString &path)
{
    // A pipe or a device could block the reader or never end: not opened.
    const ReadResult read = ReadRegularFile(path, SettingsFileMaxBytes);
    // Every status but Read becomes a refusal with an empty field, since the fault lies with the
    // file as a whole.
    switch (read.Status) {
    case ReadStatus::Read:
        break;
    case ReadStatus::Missing:
        return Refused(
            Error({}, QCoreApplication::translate("SettingsFile", "There is no such file."), {}));
    case ReadStatus::NotRegular:
        return Refused(Error(
            {}, QCoreApplication::translate("SettingsFile", "It is not a regular file."), {}));
    case ReadStatus::TooLarge:
        return Refused(TooLarge());
    case ReadStatus::Unreadable:
        return Refused(Error(
            {}, QCoreApplication::translate("SettingsFile", "It cannot be read: %1.").arg(read.Why),
            {}));
    }
    return ParseSettingsFile(read.Bytes);
}

QByteArray SettingsFileBytes(const CardSettings &s)
{
    // Looks a value up in the table that ReadWord searches by text, so what is written here reads
    // back as the same value.
    const auto word = [](const auto &words, int value) {
        for (const Word &w : words)
            if (w.Value == value)
                return QByteArray(w.Text);
        return QByteArray(words.back().Text);
    };
    // A line is written as a bare number and no line as the quoted word, the two forms ReadIrq
    // accepts.
    const auto irq = [](std::optional<int> line) {
        return line ? QByteArray::number(*line) : QByteArray("\"") + NoIrq + '"';
    };
    // Put together by hand to keep this order; a QJsonObject would write its keys sorted by name.
    QByteArray out;
    out += "{\n";
    out += "    \"format\": " + QByteArray::number(SettingsFormatVersion) + ",\n";
    // The name is the one free text here, so Qt's JSON writer escapes it, inside an array whose
    // brackets are then cut off. An empty name becomes TheCardName, which WhatItIs requires.
    out += "    \"card\": " +
           QJsonDocument(
               QJsonArray{s.CardName.isEmpty() ? QString::fromLatin1(TheCardName) : s.CardName})
               .toJson(QJsonDocument::Compact)
               .chopped(1)
               .mid(1) +
           ",\n";
    out += "    \"protocol\": \"" + word(ProtocolFileWords, s.Protocol) + "\",\n";
    // RtsFitted has no field of its own: reading sets it to the opposite of this one.
    out += "    \"autoRts\": \"" + word(OnOffWords, s.AutoFitted) + "\",\n";
    out += "    \"echo\": \"" + word(OnOffWords, s.EchoFitted) + "\",\n";
    out += "    \"bias\": \"" + word(OnOffWords, s.BiasFitted) + "\",\n";
    out += "    \"termination\": \"" + word(OnOffWords, s.TermFitted) + "\",\n";
    out += "    \"baseAddress\": \"" + HexText(s.BaseAddress).toLatin1() + "\",\n";
    out += "    \"portA\": { \"irq\": " + irq(s.IrqA) + " },\n";
    out += "    \"portB\": { \"irq\": " + irq(s.IrqB) + " }\n";
    out += "}\n";
    return out;
}

std::optional<SettingsFileError> UnsavableSetting(const CardSettings &s)
{
    // The same grid and range tests as in ReadBaseAddress; the two must stay in step, or a file
    // could be saved that is refused when opened.
    if (s.BaseAddress % CardIoSpan == 0 && s.BaseAddress >= FirstBaseAddress &&
        s.BaseAddress <= LastBaseAddress)
        return std::nullopt;
    return Error(QStringLiteral("baseAddress"),
                 QCoreApplication::translate("SettingsFile",
                                             "The address switch shows %1, which is outside the "
                                             "card's range.")
                     .arg(HexText(s.BaseAddress)),
                 AllowedBaseAddress());
}

bool WriteSettingsFile(const QString &path, const CardSettings &settings, QString *why)
{
    const QByteArray bytes = SettingsFileBytes(settings);
    // A write that takes fewer bytes than given, or fails with -1, makes the callback return false
    // and so reports the failure to SaveFile.
    return SaveFile(
        path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, why);
}

bool SameOptions(const CardSettings &a, const CardSettings &b)
{
    // Compares a chosen list, not the whole struct: the time and the switch levers are left out,
    // the levers because they follow from the address. A new option must be added here, or a
    // change to it goes unnoticed.
    const auto options = [](const CardSettings &s) {
        return std::tuple(s.CardName, s.Protocol, s.AutoFitted, s.RtsFitted, s.EchoFitted,
                          s.BiasFitted, s.TermFitted, s.IrqA, s.IrqB, s.BaseAddress);
    };
    return options(a) == options(b);
}

std::vector<DipSwitchLever> CardSwitchLevers(std::uint32_t address)
{
    std::vector<DipSwitchLever> levers;
    for (int bit = 3; bit <= 9; ++bit)
        levers.push_back({bit, ((address >> bit) & 1u) == 0});
    return levers;
}
