// dio4-setup: the setup program of an imagined 4-channel digital I/O card.
// --quit-after-start ends it once the help window has opened.
#include "Dio4Form.h"

#include <QTimer>

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("dio4-setup"));
    TDio4Form form;
    app.SetMainForm(&form);

    QTimer quitter;
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-start"))) {
        QObject::connect(&quitter, &QTimer::timeout, [&form] {
            if (THelpForm *help = form.SetSup->HelpForm(); help && help->isVisible())
                form.close();
        });
        quitter.start(50);
    }
    return app.Run();
}
