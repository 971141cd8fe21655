// Reads the settings off the drawn jumpers and the switch, which are what the
// user copies onto the card; the lists only follow them.
#include "cardmodel/CardSettings.h"
#include "app/form/template.h"

CardSettings TMainForm::CurrentSettings() const
{
    CardSettings s;
    s.When = QDateTime::currentDateTime();
    if (SetSup && !SetSup->CardNameA().isEmpty())
        s.CardName = SetSup->CardNameA();

    // The protocol row exists from its panel's first entry, which sets jsRight.
    s.Protocol = ComProtJumpers[0] ? ComProtJumpers[0]->JumperState() : jsRight;
    s.AutoFitted = AutoJumper->Closed();
    s.RtsFitted = RTSJumper->Closed();
    s.EchoFitted = Echo2Jumper->Closed();
    s.BiasFitted = BiasJumper->Closed();
    s.TermFitted = Term2Jumper->Closed();

    // Before the interrupt panel's first entry both ports are None.
    for (int t = 1; t <= 11; ++t) {
        if (!IRQJumpers[t])
            continue;
        const int line = IrqRowLines[t - 1];
        if (IRQJumpers[t]->JumperState() == jsRight)
            s.IrqA = line;
        else if (IRQJumpers[t]->JumperState() == jsLeft)
            s.IrqB = line;
    }

    s.BaseAddress = std::uint32_t(BaseBA->BaseAddress());
    for (int i = 0; i < BaseBA->SwitchCount(); ++i)
        s.Switches.push_back({BaseBA->SwitchBit(i), BaseBA->SwitchOn(i)});

    AddMachineFacts(s, *FSystemSource);
    return s;
}

void TMainForm::SetSystemSource(std::shared_ptr<const TextSource> source)
{
    if (source)
        FSystemSource = std::move(source);
}
