// The card's setup program.
#include "Application.h"
#include "CommandLine.h"
#include "DesktopIdentity.h"
#include "template.h"

int main(int argc, char **argv)
{
    if (const int exitCode = HandleCommandLine(argc, argv); exitCode >= 0)
        return exitCode;

    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Setup"));
    ApplyDesktopIdentity();
    TMainForm mainForm;
    app.SetMainForm(&mainForm);
    return app.Run();
}
