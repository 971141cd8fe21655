// The number conversions: StrToInt on any text against a reading of its rules
// written here, FormatHex and StrToInt undoing each other, and Round giving the
// nearest integer with halves to even, leaving the rounding mode as it was.
#include "FuzzSupport.h"

#include "platform/SysUtils.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

int Digit(char16_t u, bool hex)
{
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (hex && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (hex && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Leading blanks, a sign, "$" or "0x" for hexadecimal, then digits only:
// decimal within the 32-bit signed range, hexadecimal within 32 bits.
std::optional<std::int32_t> Reference(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    bool hex = false;
    if (text.mid(i, 1) == QLatin1String("$")) {
        hex = true;
        i += 1;
    } else if (text.mid(i, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0) {
        hex = true;
        i += 2;
    }
    if (i >= text.size())
        return std::nullopt;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = Digit(text[i].unicode(), hex);
        if (d < 0)
            return std::nullopt;
        value = value * (hex ? 16 : 10) + std::uint64_t(d);
        if (value > (hex ? 0xFFFFFFFFull : negative ? 0x80000000ull : 0x7FFFFFFFull))
            return std::nullopt;
    }
    const std::uint32_t bits = std::uint32_t(value);
    return std::int32_t(negative ? 0u - bits : bits);
}

std::optional<std::int32_t> Convert(const QString &text)
{
    try {
        return StrToInt(text);
    } catch (const EConvertError &e) {
        FUZZ_CHECK(e.Message() == "'" + text + "' is not a valid integer value");
        return std::nullopt;
    }
}

// Nearest integer, a half going to the even neighbour, by plain arithmetic.
double RoundHalfEven(double x)
{
    const double below = std::floor(x);
    const double rest = x - below; // exact for every double
    if (rest > 0.5)
        return below + 1;
    if (rest < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

void CheckText(const QString &text)
{
    FUZZ_CHECK(Convert(text) == Reference(text));
}

void CheckHex(std::uint64_t value)
{
    const QString hex = FormatHex(value);
    FUZZ_CHECK(hex == QString::asprintf("%llX", static_cast<unsigned long long>(value)));
    const bool fits = value <= 0xFFFFFFFFu;
    const std::optional<std::int32_t> bits =
        fits ? std::optional(std::int32_t(std::uint32_t(value))) : std::nullopt;
    FUZZ_CHECK(Convert("$" + hex) == bits);
    FUZZ_CHECK(Convert("0x" + hex.toLower()) == bits);
    FUZZ_CHECK(Convert("  $000" + hex) == bits);
    if (fits)
        FUZZ_CHECK(Convert("-$" + hex) == std::int32_t(0u - std::uint32_t(value)));

    const std::int32_t number = std::int32_t(std::uint32_t(value));
    FUZZ_CHECK(Convert(QString::number(number)) == number);
    FUZZ_CHECK(Convert("+" + QString::number(number)).has_value() == (number >= 0));
    FUZZ_CHECK(FormatHex(std::uint32_t(StrToInt(QString::number(number)))) ==
               FormatHex(std::uint32_t(number)));
}

void CheckRound(std::uint64_t bits)
{
    double x;
    std::memcpy(&x, &bits, sizeof x);
    // Round serves pixel measures: finite values well inside the integer range.
    if (!std::isfinite(x) || std::fabs(x) >= 0x1p62)
        return;
    const long long r = Round(x);
    FUZZ_CHECK(double(r) == RoundHalfEven(x));
    FUZZ_CHECK(std::fegetround() == FE_TONEAREST);
    FUZZ_CHECK(Round(-x) == -r);
    // Halves of small numbers, where ties actually occur.
    const double half = double(std::int32_t(bits)) + 0.5;
    FUZZ_CHECK(double(Round(half)) == RoundHalfEven(half));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzStartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const std::uint64_t number = in.Qword();
    CheckHex(number);
    CheckHex(number >> (number & 63));
    CheckRound(number);
    // The rest both as Latin-1 text, where digits and signs are easy to hit,
    // and as UTF-16, where any character is.
    const QByteArray rest = in.Rest();
    CheckText(QString::fromLatin1(rest));
    FuzzInput again(reinterpret_cast<const std::uint8_t *>(rest.constData()),
                    std::size_t(rest.size()));
    CheckText(again.Utf16(std::size_t(rest.size())));
    return 0;
}
