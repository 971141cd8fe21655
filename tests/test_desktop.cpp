// The running program's identity on the desktop: desktop entry name and icon.
#include "app/DesktopIdentity.h"
#include "app/form/template.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>

#include <gtest/gtest.h>

TEST(DesktopIdentity, NamesTheDesktopEntryAndCarriesTheIconOnEveryWindow)
{
    ApplyDesktopIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName(), "com.orvex.TX7QSetup");
    if (!QFile::exists(QStringLiteral(":/icons/com.orvex.TX7QSetup.png")))
        GTEST_SKIP() << "built without dist/icons; the window has no icon";

    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(128, 128)));
    // A widget without an icon of its own reports the application's. Copies of a QIcon share its
    // cache key, so equal keys mean the form carries the very icon set on the application, not
    // just a similar one.
    TMainForm mainForm;
    EXPECT_EQ(mainForm.windowIcon().cacheKey(), icon.cacheKey());
}
