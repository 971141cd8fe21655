// The installed-cards window: the maker's cards found in the PCI driver's
// registry key, one line each as the program describes them.
#include "setupctrls/SetupSupporter.h"
#include "setupctrls/SetupSupporter_p.h"

#include "platform/Menus.h"
#include "platform/Registry.h"

#include <array>
#include <cstring>

namespace {

const QString DriverKey = QStringLiteral("Software\\BUSWALK\\KXDRV\\Parameters");

} // namespace

bool TSetupSupporter::BuildPCIForm(TForm *main)
{
    const QString card = CardName();
    const QPointer<TSetupSupporter> self(this);
    if (TMainMenu *menu = main->Menu()) {
        for (int i = 0; i < menu->Count(); ++i) {
            TMenuItem *file = menu->Items(i);
            //: Main menu: the program's File menu, which takes the entry below.
            //: Must match the program's own translation of its File menu.
            if (file->Caption() != tr("&File"))
                continue;
            auto *entry = new TMenuItem(file);
            entry->SetName(QStringLiteral("DisplayPCI"));
            //: File menu entry opening the list of installed cards; %1 is the card's name.
            entry->SetCaption(tr("Display %1 Cards Installed").arg(card));
            entry->OnClick = [self](TObject *sender) {
                if (self)
                    self->ShowPCIForm(sender);
            };
            file->Insert(0, entry);
            break;
        }
    }

    auto *form = new TPCIForm(main);
    //: Caption of the window listing the installed cards; %1 is the card's name.
    PrepareSupportWindow(form, "PCIForm", tr("%1 Cards installed").arg(card), poDefaultPosOnly);
    form->Show();
    d->FPCIForm = form;
    form->BuildChildren(CloseHandler());

    return ListInstalledCards();
}

bool TSetupSupporter::ListInstalledCards()
{
    TRegistry registry(*d->FRegistry);
    registry.SetRootKey(TRootKey::LocalMachine);
    registry.OpenKey(DriverKey, true);
    int count = 0;
    try {
        count = registry.ReadInteger(QStringLiteral("NumDevices"));
    } catch (const ERegistryException &) {
        count = 0;
    }

    // Only whole records actually read are examined, and never more than the
    // buffer holds, whatever the count claims.
    std::array<PCI_COMMON_CONFIG, MaxPCIRecords> buffer{};
    qsizetype records = 0;
    if (count > 0) {
        const QByteArray data =
            registry.ReadBinaryData(QStringLiteral("PCICommonConfig"), qint64(count) * 64);
        const qsizetype bytes = std::min<qsizetype>(data.size(), qsizetype(sizeof buffer));
        std::memcpy(buffer.data(), data.constData(), size_t(bytes));
        records = std::min<qsizetype>(count, bytes / qsizetype(sizeof(PCI_COMMON_CONFIG)));
    }
    registry.CloseKey();

    const QPointer<TMemo> memo = d->FPCIForm ? d->FPCIForm->PCIMemo : nullptr;
    bool found = false;
    if (count >= 1 && memo) {
        memo->Clear();
        for (qsizetype i = 0; i < records; ++i) {
            const auto *bytes = reinterpret_cast<const unsigned char *>(&buffer[size_t(i)]);
            const unsigned vendor = bytes[0] | (bytes[1] << 8);
            // Copied: the handler may reassign the event while it runs.
            const TPCIEvent event = OnGetCardString;
            if (vendor != MakerVendorID || !event)
                continue;
            const QString text = event(this, &buffer[size_t(i)]);
            if (text.isEmpty() || !memo)
                continue;
            memo->Add(text);
            found = true;
        }
    }
    if (!found && memo)
        //: The PCI driver recorded none of the maker's cards in its registry key.
        memo->SetLines({tr("No Card Found In Registry")});
    return found;
}

void TSetupSupporter::ShowPCIForm(TObject *)
{
    if (d->FPCIForm)
        d->FPCIForm->Show();
}
