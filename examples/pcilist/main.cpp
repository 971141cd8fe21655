// A setup program in miniature that describes the maker's installed cards: the
// supporter opens the installed-cards window at start and adds a File-menu entry
// for it. On Linux the list comes from this machine's PCI bus.
// With --quit-after-start it prints the listing and quits once the windows are
// built, so that it runs unattended.
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "setupctrls/SetupCtrls.h"

#include <QTimer>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    bool quitAfterStart = false;
    for (int i = 1; i < argc; ++i)
        quitAfterStart = quitAfterStart || std::strcmp(argv[i], "--quit-after-start") == 0;
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("pcilist"));

    TForm mainForm;
    mainForm.SetCaption(QStringLiteral("Installed cards"));
    mainForm.resize(640, 400);
    auto *menu = new TMainMenu(&mainForm);
    auto *file = new TMenuItem(&mainForm);
    file->SetCaption(QStringLiteral("&File"));
    auto *exit = new TMenuItem(&mainForm);
    exit->SetCaption(QStringLiteral("&Exit"));
    exit->OnClick = [&mainForm](TObject *) { mainForm.close(); };
    menu->Add(file);
    file->Add(exit);
    mainForm.SetMenu(menu);

    auto *supporter = new TSetupSupporter(&mainForm);
    supporter->SetCompanyName(QStringLiteral("ORVEX"));
    supporter->SetCardNameA(QStringLiteral("TX-7Q"));
    supporter->SetCallHow(QStringLiteral("between 8 am and 5 pm Pacific Time at 1-800-555-0142"));
    supporter->OnGetCardString = [](TObject *, PPCI_COMMON_CONFIG pcc) {
        const auto hex = [](unsigned value, int digits) {
            return QString::number(value, 16).rightJustified(digits, QLatin1Char('0')).toUpper();
        };
        return QStringLiteral("Device %1, revision %2, subsystem %3:%4, IRQ line %5")
            .arg(hex(pcc->DeviceID, 4), hex(pcc->RevisionID, 2), hex(pcc->SubVendorID, 4),
                 hex(pcc->SubSystemID, 4), QString::number(pcc->InterruptLine));
    };
    app.OnIdle = [supporter, quitAfterStart, &app](TObject *sender, bool &done) {
        supporter->AppIdle(sender, done);
        if (!quitAfterStart)
            return;
        const TPCIForm *cards = supporter->PCIForm();
        const QString listing = cards && cards->PCIMemo
                                    ? cards->PCIMemo->toPlainText()
                                    : QStringLiteral("No installed cards found.");
        std::printf("%s\n", qPrintable(listing));
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    };

    app.SetMainForm(&mainForm);
    return app.Run();
}
