#pragma once
// The screen object: the primary display's size and the application's forms.

#include <QList>
#include <QPoint>
#include <QSize>
#include "setupctrls/setupctrls_export.h"

class TForm;

namespace Screen {
SETUPCTRLS_EXPORT int Width();
SETUPCTRLS_EXPORT int Height();
// The application's forms, in no particular order.
SETUPCTRLS_EXPORT QList<TForm *> Forms();
// The place nearest topLeft at which a window of size lies on the screen; a
// window larger than the screen keeps its left or top edge on it.
SETUPCTRLS_EXPORT QPoint Confine(QPoint topLeft, QSize size);
// Tests pretend to have another display size; an empty size restores the real one.
SETUPCTRLS_EXPORT void SetSizeOverride(QSize size);
} // namespace Screen
