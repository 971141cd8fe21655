#pragma once
// String and number conversions with the semantics the components rely on.

#include "platform/platform_export.h"

#include <QString>
#include <memory>
#include <stdexcept>

// A text that does not convert to a number.
class PLATFORM_EXPORT EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const QString &message);
    /// The message as given, whatever characters it holds.
    QString Message() const;

private:
    // what() ends at the first NUL of the text; the message is kept whole
    // here, shared because a thrown exception is copied.
    std::shared_ptr<const QString> d;
};

// A resource the system refused (for example a timer).
class PLATFORM_EXPORT EOutOfResources : public std::runtime_error
{
public:
    explicit EOutOfResources(const QString &message) : std::runtime_error(message.toStdString()) {}
};

/// Decimal with an optional sign, or hexadecimal after "$" or "0x"; leading blanks
/// are skipped. Hexadecimal takes up to 32 significant bits (so "$FFFFFFFF" is -1);
/// anything else raises EConvertError "'<text>' is not a valid integer value".
PLATFORM_EXPORT int StrToInt(const QString &text);

/// The value of one hexadecimal digit (either case), or -1 for any other character.
constexpr int HexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}
constexpr int HexDigitValue(char c)
{
    return HexDigitValue(char16_t(static_cast<unsigned char>(c)));
}
inline int HexDigitValue(QChar c)
{
    return HexDigitValue(c.unicode());
}

/// Nearest integer, an exact half going to the even neighbour (Round(4.5) = 4).
PLATFORM_EXPORT long long Round(double value);

/// Upper-case hexadecimal without prefix or leading zeros, as Format("%x") writes it.
PLATFORM_EXPORT QString FormatHex(unsigned long long value);
