// The card's setup program.
#include "Application.h"
#include "template.h"

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Setup"));
    TMainForm mainForm;
    app.SetMainForm(&mainForm);
    return app.Run();
}
