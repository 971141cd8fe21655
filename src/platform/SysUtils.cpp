/*
 * Converts between text and numbers. StrToInt reads blanks, a sign, a base prefix and then digits
 * in one forward pass, and everything it cannot use ends in fail, which throws an EConvertError
 * quoting the whole input. Round and FormatHex stand alone.
 */
#include "platform/SysUtils.h"

#include <QCoreApplication>
#include <cfenv>
#include <cmath>
#include <limits>

namespace {

[[noreturn]] void fail(const QString &text)
{
    //: %1 is the text that was to be read as a number.
    throw EConvertError(
        QCoreApplication::translate("SysUtils", "'%1' is not a valid integer value").arg(text));
}

} // namespace

EConvertError::EConvertError(const QString &message)
    : std::runtime_error(message.toStdString()), d(std::make_shared<const QString>(message))
{
}

QString EConvertError::Message() const
{
    return *d;
}

int StrToInt(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < n && text[i] == u'$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    // Catches empty text, blanks alone, and a sign or prefix with no digits after it.
    if (i >= n)
        fail(text);

    unsigned long long value = 0;
    // A negative decimal may be one larger in magnitude: "-2147483648" is read, "2147483648"
    // fails.
    const unsigned long long limit =
        hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    for (; i < n; ++i) {
        // isDigit also accepts digits of other scripts; their difference from '0' exceeds 9, so
        // the next check rejects them.
        const int d =
            hex ? HexDigitValue(text[i]) : (text[i].isDigit() ? text[i].unicode() - '0' : -1);
        if (d < 0 || (hex && d > 15) || (!hex && d > 9))
            fail(text);
        value = value * (hex ? 16 : 10) + unsigned(d);
        // Checked after each digit, so value cannot overflow its 64 bits however long the text is.
        if (value > limit)
            fail(text);
    }
    // Hexadecimal is taken as a 32-bit pattern before the sign applies: "$FFFFFFFF" gives -1 and
    // "-$FFFFFFFF" gives 1.
    long long result = hex ? static_cast<std::int32_t>(static_cast<std::uint32_t>(value))
                           : static_cast<long long>(value);
    if (negative)
        result = -result;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(result));
}

long long Round(double value)
{
    // nearbyint follows the current rounding mode; make sure it is the even one.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(saved);
    return static_cast<long long>(r);
}

QString FormatHex(unsigned long long value)
{
    return QString::number(value, 16).toUpper();
}
