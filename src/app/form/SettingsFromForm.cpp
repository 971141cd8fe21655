// Reads the settings off the drawn jumpers and the switch, which are what the
// user copies onto the card; the lists only follow them.
#include "app/form/template.h"
#include "cardmodel/CardSettings.h"

CardSettings TMainForm::CurrentSettings() const
{
    Need(lpProtocolRow);
    CardSettings s;
    s.When = QDateTime::currentDateTime();
    if (SetSup && !SetSup->CardNameA().isEmpty())
        s.CardName = SetSup->CardNameA();

    s.Protocol = ComProtJumpers[0]->JumperState();
    s.AutoFitted = AutoJumper->Closed();
    s.RtsFitted = RTSJumper->Closed();
    s.EchoFitted = Echo2Jumper->Closed();
    s.BiasFitted = BiasJumper->Closed();
    s.TermFitted = Term2Jumper->Closed();

    const TIrqRow row = CurrentIrqRow();
    s.IrqA = IrqLineOfItem(IrqPortLine(row, IrqPortA));
    s.IrqB = IrqLineOfItem(IrqPortLine(row, IrqPortB));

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
