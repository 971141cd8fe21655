/*
 * Copies the text one UTF-16 unit at a time, replacing unshowable units with escapes; surrogates
 * match no range, so pairs stay whole.
 */
#include "cardmodel/OutsideText.h"

namespace {

bool Unshowable(char16_t c)
{
    // The direction marks and overrides reorder what follows them on screen.
    const bool direction = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
                           c == 0x200E || c == 0x200F || c == 0x061C;
    // Tab and newline are below 0x20, so they are escaped too.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || direction;
}

} // namespace

QString ShownOutsideText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!Unshowable(u))
            shown += c;
        else if (u <= 0xFF)
            shown += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else
            shown += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
    }
    return shown;
}
