// The card's setup program.
#include "app/CommandLine.h"
#include "app/DesktopIdentity.h"
#include "app/ProgramLanguage.h"
#include "app/form/template.h"
#include "platform/Application.h"

int main(int argc, char **argv)
{
    CommandLineRequest request;
    if (const int exitCode = HandleCommandLine(argc, argv, &request); exitCode >= 0)
        return exitCode;
    if (request.mode != CommandLineRequest::Window)
        return RunScriptCommand(argc, argv, request);
    ApplyPlatformChoice(argc, argv);

    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Setup"));
    ApplyDesktopIdentity();
    LoadProgramCatalogue();
    TMainForm mainForm(nullptr, lbAtFirstIdle);
    app.SetMainForm(&mainForm);
    // A file that cannot be opened is reported, and the first settings stand.
    if (!request.settingsFile.isEmpty())
        mainForm.OpenSettingsFile(request.settingsFile);
    return app.Run();
}
