// Which Qt platform the program asks for before the application object exists:
// the environment and the arguments in, the platform out.
#include "app/commandline/PlatformChoice.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// A row becomes one run of the test below. The variables and arguments go in, and the expected
// platform string is compared exactly.
struct PlatformCase
{
    // Used as the test's suffix, so it must be unique in the table and made of letters, digits and
    // underscores.
    const char *name;
    // A variable left out is unset, which differs from one listed with an empty value. The table
    // holds both forms for DISPLAY.
    std::vector<std::pair<const char *, const char *>> environment;
    QStringList args; // after the program's name
    // "" leaves the choice to Qt; "xcb;wayland" is XWayland, or natively
    // should the X server not answer.
    const char *platform;
};

// With a non-empty DISPLAY, either WAYLAND_DISPLAY or XDG_SESSION_TYPE=wayland is enough for
// "xcb;wayland". A non-empty QT_QPA_PLATFORM or a platform argument turns that into "", while a
// -platform behind "--" is no option and changes nothing.
const PlatformCase Cases[] = {
    {"XWaylandOffered", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, {}, "xcb;wayland"},
    {"SessionTypeWithXWayland",
     {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}},
     {},
     "xcb;wayland"},
    {"WaylandWithoutXWayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, ""},
    {"EmptyDisplayIsNoXWayland", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}}, {}, ""},
    {"X11Session", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, {}, ""},
    {"NoDisplay", {}, {}, ""},
    {"UserChoseWayland",
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
     {},
     ""},
    {"UserChoseOffscreen",
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "offscreen"}},
     {},
     ""},
    {"EmptyPlatformVariableIsNoChoice",
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", ""}},
     {},
     "xcb;wayland"},
    {"PlatformArgument",
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
     {"-platform", "wayland"},
     ""},
    {"DoubleDashPlatformArgument",
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
     {"-style", "fusion", "--platform", "wayland"},
     ""},
    {"PlatformArgumentWithEquals",
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
     {"-platform=wayland"},
     ""},
    {"OtherQtOptionsChooseNothing",
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
     {"-style", "fusion", "-reverse"},
     "xcb;wayland"},
    {"PlatformAfterEndOfOptions",
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
     {"--", "-platform"},
     "xcb;wayland"},
};

class PlatformChoice : public ::testing::TestWithParam<PlatformCase>
{
};

TEST_P(PlatformChoice, FollowsTheSessionAndTheUser)
{
    const PlatformCase &c = GetParam();
    // Starts empty, not as a copy of the system environment, so the session running the tests
    // cannot sway the result.
    QProcessEnvironment environment;
    for (const auto &[name, value] : c.environment)
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    // The program's name takes index 0, as in argv. PlatformArgument thus passes three entries:
    // the name, "-platform" and "wayland".
    const QStringList args = QStringList{QStringLiteral("tx7q-setup")} + c.args;
    // As a std::string, a null QString and an empty one both compare equal to "".
    EXPECT_EQ(ChoosePlatform(environment, args).toStdString(), std::string(c.platform));
}

INSTANTIATE_TEST_SUITE_P(Sessions, PlatformChoice, ::testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
