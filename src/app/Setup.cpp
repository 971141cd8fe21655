// The card's setup program.
#include "app/DesktopIdentity.h"
#include "app/commandline/CommandLine.h"
#include "app/commandline/PlatformChoice.h"
#include "app/form/template.h"
#include "app/translations/ProgramLanguage.h"
#include "platform/Application.h"

int main(int argc, char **argv)
{
    const CommandLineRequest request = ReadCommandLine(argc, argv);
    switch (request.mode) {
    case CommandLineRequest::Finished:
        return request.exitCode;
    case CommandLineRequest::Sheet:
    case CommandLineRequest::Summary:
        // Builds its own application object, and Qt allows only one at a time, so this path
        // returns before app is constructed.
        return RunScriptCommand(argc, argv, request);
    case CommandLineRequest::Window:
        break;
    }
    // Works through QT_QPA_PLATFORM, which Qt reads while the GUI application object is
    // constructed; set any later, it would change nothing.
    ApplyPlatformChoice(argc, argv);

    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Setup"));
    ApplyDesktopIdentity();
    LoadProgramCatalogue();
    // Declared after app and so destroyed before it: the form's widgets must not outlive the
    // application object.
    TMainForm mainForm(nullptr, lbAtFirstIdle);
    app.SetMainForm(&mainForm);
    // A file that cannot be opened is reported, and the first settings stand.
    if (!request.settingsFile.isEmpty())
        mainForm.OpenSettingsFile(request.settingsFile);
    return app.Run();
}
