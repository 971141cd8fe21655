// Every test executable runs on Qt's offscreen platform inside one application
// object, as the program itself does.
#include "platform/Application.h"

#include <QDialog>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests read the source texts whatever the desktop speaks; a test of
    // another language installs its catalogues itself.
    qputenv("LANGUAGE", "C");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    // No person answers boxes here: a test that expects one installs its own hook.
    app.MessageBoxHook = [](const QString &text, const QString &caption, unsigned) {
        ADD_FAILURE() << "unexpected message box: " << caption.toStdString() << ": "
                      << text.toStdString();
        return IDCANCEL;
    };
    app.DialogHook = [](QDialog &dialog) {
        ADD_FAILURE() << "unexpected dialog: " << dialog.windowTitle().toStdString();
        return int(QDialog::Rejected);
    };
    return RUN_ALL_TESTS();
}
