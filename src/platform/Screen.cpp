/*
 * Reports the primary display's size and the application's forms, and fits window positions to
 * that display. Sizes come from a shared override when a valid one is set, otherwise from Qt's
 * primary screen. Confine and KeepInWorkArea build on those answers, so one override steers them
 * too. A second override replaces the platform check in WindowSystemDecides.
 */
#include "platform/Screen.h"

#include "platform/Forms.h"

#include <QApplication>
#include <QScreen>

namespace {
QSize sizeOverride;
// Unset means Qt is asked; a stored false is an answer of its own.
std::optional<bool> windowSystemDecidesOverride;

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
        // The search is recursive, so a form below several of these widgets, or itself top-level,
        // turns up again; the check below lists it once.
        const auto owned = w->findChildren<TForm *>();
        for (TForm *form : owned)
            if (!forms.contains(form))
                forms << form;
    }
    return forms;
}

QPoint Screen::Confine(QPoint topLeft, QSize size)
{
    const int screenWidth = Width(), screenHeight = Height();
    int left = topLeft.x(), top = topLeft.y();
    if (left < 0)
        left = 0;
    else if (left + size.width() > screenWidth)
        left = screenWidth - size.width();
    if (top < 0)
        top = 0;
    else if (top + size.height() > screenHeight)
        top = screenHeight - size.height();
    return {left, top};
}

QRect Screen::WorkArea()
{
    if (sizeOverride.isValid())
        return QRect(QPoint(0, 0), sizeOverride);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return {};
}

QRect Screen::KeepInWorkArea(const QRect &frame)
{
    const QRect area = WorkArea();
    if (area.isEmpty() || area.contains(frame))
        return frame;
    // Shrinking first means the later left and top moves cannot push the far edges out again. In
    // an area spanning 0 to 999, a frame at 900 that is 300 wide has its right edge at 1199, moves
    // back to 999 and starts at 700.
    QRect kept(frame.topLeft(), frame.size().boundedTo(area.size()));
    if (kept.right() > area.right())
        kept.moveRight(area.right());
    if (kept.bottom() > area.bottom())
        kept.moveBottom(area.bottom());
    if (kept.left() < area.left())
        kept.moveLeft(area.left());
    if (kept.top() < area.top())
        kept.moveTop(area.top());
    return kept;
}

void Screen::SetSizeOverride(QSize size)
{
    sizeOverride = size;
}

bool Screen::WindowSystemDecides()
{
    if (windowSystemDecidesOverride)
        return *windowSystemDecidesOverride;
    // "wayland", or a named variant such as "wayland-egl".
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void Screen::SetWindowSystemDecidesOverride(std::optional<bool> decides)
{
    windowSystemDecidesOverride = decides;
}
