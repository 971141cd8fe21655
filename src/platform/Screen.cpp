#include "Screen.h"

#include "Forms.h"

#include <QApplication>
#include <QScreen>

namespace {
QSize sizeOverride;

QSize screenSize()
{
    if (sizeOverride.isValid())
        return sizeOverride;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    return {};
}
} // namespace

int Screen::Width()
{
    return screenSize().width();
}

int Screen::Height()
{
    return screenSize().height();
}

QList<TForm *> Screen::Forms()
{
    QList<TForm *> forms;
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets) {
        if (auto *form = qobject_cast<TForm *>(w))
            forms << form;
    }
    // Forms owned by other components are windows too, but not top-level in
    // Qt's list when they have a parent; collect those as well.
    for (QWidget *w : widgets) {
        const auto owned = w->findChildren<TForm *>();
        for (TForm *form : owned)
            if (!forms.contains(form))
                forms << form;
    }
    return forms;
}

void Screen::SetSizeOverride(QSize size)
{
    sizeOverride = size;
}
