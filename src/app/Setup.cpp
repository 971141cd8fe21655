// The card's setup program.
#include "app/CommandLine.h"
#include "app/DesktopIdentity.h"
#include "app/ProgramLanguage.h"
#include "app/form/template.h"
#include "platform/Application.h"

int main(int argc, char **argv)
{
    if (const int exitCode = HandleCommandLine(argc, argv); exitCode >= 0)
        return exitCode;
    ApplyPlatformChoice(argc, argv);

    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Setup"));
    ApplyDesktopIdentity();
    LoadProgramCatalogue();
    TMainForm mainForm;
    app.SetMainForm(&mainForm);
    return app.Run();
}
