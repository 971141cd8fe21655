/*
 * Answers where windows may lie on the primary display, which forms exist, and whether the program
 * or the window system decides about places. Size questions go through an override that tests can
 * set, and Confine and KeepInWorkArea build on those answers, so they follow it too. Who places
 * windows is judged from the name of Qt's platform and, on X, by asking the server for a running
 * window manager.
 */
#include "platform/Screen.h"
#include "platform/Screen_p.h"

#include "platform/Forms.h"

#include <QApplication>
#include <QScreen>

#ifdef SETUP_HAVE_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace {
// A default QSize is (-1, -1), which isValid() rejects, so the real display is used until a test
// sets a size.
QSize sizeOverride;
// Empty means ask Qt; a held false is an answer too, and counts as an override.
std::optional<bool> windowSystemDecidesOverride;

QSize screenSize()
{
    if (sizeOverride.isValid())
        return sizeOverride;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    // With no screen the size is invalid, so Width() and Height() return -1, not 0.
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
        // The search goes through all descendants, so a form may turn up from more than one
        // starting widget; the check keeps it in the list once.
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
    // Each axis is settled by itself. On a screen 1920 wide, a window 400 wide at 1700 would end
    // at 2100, so it moves to 1520; one at -30 moves to 0.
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
    // An empty area means that no screen is known, and the frame is then left alone.
    if (area.isEmpty() || area.contains(frame))
        return frame;
    // Shrinking comes first, so that the frame fits and moving one edge inside cannot push the
    // opposite one out. In an area of 1920 by 1040 at (0, 40), a 300 by 400 frame at (1800, 900)
    // ends at (1620, 680). QRect's right and bottom are the last pixels inside, here 1919 and
    // 1079.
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

#ifdef SETUP_HAVE_XCB
namespace {
// The window that a window manager following the freedesktop.org rules names
// in the property on the root window and on itself; XCB_NONE without one.
xcb_window_t SupportingWindow(xcb_connection_t *c, xcb_atom_t check, xcb_window_t of)
{
    // Asks for one 32-bit unit without deleting the property, hence the length of 4 checked below.
    // A missing property, another type or a failed request all come out as XCB_NONE.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, of, check, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    xcb_window_t window = XCB_NONE;
    if (reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply) == 4)
        window = *static_cast<xcb_window_t *>(xcb_get_property_value(reply));
    // xcb hands replies over to the caller to free; the window number was copied out before.
    std::free(reply);
    return window;
}

bool X11WindowManagerRuns(xcb_connection_t *c)
{
    static const char name[] = "_NET_SUPPORTING_WM_CHECK";
    // The 1 asks for the atom only if it exists already, so the question does not create it. The
    // length leaves out the terminating zero.
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    const xcb_atom_t check = atom ? atom->atom : XCB_ATOM_NONE;
    std::free(atom);
    if (check == XCB_ATOM_NONE)
        return false; // no client ever named it: no such window manager ran
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t wm = screen ? SupportingWindow(c, check, screen->root) : XCB_NONE;
    // A window manager that ended leaves the root's property naming a window gone.
    return wm != XCB_NONE && SupportingWindow(c, check, wm) == wm;
}
} // namespace
#endif

bool Screen::WindowManagerPlaces()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
#ifdef SETUP_HAVE_XCB
        // Without the X11 interface the answer falls through to the one below.
        if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            return X11WindowManagerRuns(x11->connection());
#endif
        return true; // without the means to ask, as on a desktop
    }
    // Platforms not named here, Wayland and the desktops of other systems among them, count as
    // placing windows; a further platform without a window manager has to be added to the list.
    static const QStringList nothingPlaces = {
        QStringLiteral("offscreen"), QStringLiteral("minimal"), QStringLiteral("linuxfb"),
        QStringLiteral("eglfs"),     QStringLiteral("vnc"),     QStringLiteral("vkkhrdisplay")};
    return !nothingPlaces.contains(platform);
}
