#pragma once
// The screen object: the primary display's size and the application's forms.

#include <QList>
#include <QSize>

class TForm;

namespace Screen {
int Width();
int Height();
// The application's forms, in no particular order.
QList<TForm *> Forms();
// Tests pretend to have another display size; an empty size restores the real one.
void SetSizeOverride(QSize size);
} // namespace Screen
