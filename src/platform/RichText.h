#pragma once
// A small reader of rich-text format (RTF): enough for formatted help texts.
// It understands groups, paragraphs, bold, font sizes, colours from the colour
// table, fonts from the font table, the common special characters and \'hh
// escapes; every other control word is skipped, and ignorable destinations
// ({\*...}, style sheets, document info, pictures) are dropped with their text.

#include "platform/platform_export.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

// Replaces the document's content with the rendered rich text. Malformed input
// (unbalanced braces, a truncated escape) never reads past the data; what was
// understood up to that point is kept.
PLATFORM_EXPORT void LoadRichText(QTextDocument *document, const QByteArray &rtf);

// Text made safe for inclusion in a rich-text body: backslash and braces are
// escaped, characters outside ASCII become \uN? escapes.
PLATFORM_EXPORT QByteArray RtfEscape(const QString &text);
