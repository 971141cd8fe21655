// The card's setup program.
#include "app/template.h"
#include "platform/Application.h"

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Setup"));
    TMainForm mainForm;
    app.SetMainForm(&mainForm);
    return app.Run();
}
