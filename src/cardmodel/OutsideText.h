// Text that comes from outside the program (a file's values, a path) as it may
// be shown: a terminal acts on control characters, a message box may hide them.
#pragma once

#include <QString>

// Each control character (C0, DEL, C1) and each invisible character that turns
// the text's direction is written out as \xNN or \uNNNN; the rest is as it was.
QString ShownOutsideText(const QString &text);
