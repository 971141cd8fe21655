// The protocol and line option panels: each list and its drawn jumpers follow
// each other. Writes from here raise no events, so no handler re-enters another.
#include "template.h"

namespace {

// A list's index -1 (typed text) falls among "any other index" everywhere here.
TJumperState ProtocolState(int itemIndex)
{
    switch (itemIndex) {
    case 0:
        return jsRight;
    case 1:
        return jsLeft;
    default:
        return jsOpen;
    }
}

int ProtocolItem(TJumperState state)
{
    return state == jsRight ? 0 : state == jsLeft ? 1 : 2;
}

// True the first time only; later entries keep the user's choices.
bool FirstEntry(bool &setUp)
{
    if (setUp)
        return false;
    setUp = true;
    return true;
}

} // namespace

// --- Protocol

void TMainForm::ComProtPanelEnter(TObject *)
{
    if (!FirstEntry(FComProtSetUp))
        return;
    for (int i = 0; i < int(ComProtJumpers.size()); ++i) {
        auto *jumper = new TThreeJumper(ComProtPanel);
        ComProtJumpers[i] = jumper;
        jumper->move(180, 20 + 18 * i);
        // The panel is already shown: a child added now stays hidden unless shown.
        jumper->show();
        jumper->SetJumperState(jsRight);
        jumper->OnClick = [this](TObject *sender) { JumperClick(sender); };
        jumper->SetTag(i);
    }
    COMBox->SetItemIndex(0);
}

void TMainForm::COMBoxChange(TObject *)
{
    const TJumperState state = ProtocolState(COMBox->ItemIndex());
    for (TThreeJumper *jumper : ComProtJumpers)
        if (jumper)
            jumper->SetJumperState(state);
}

void TMainForm::JumperClick(TObject *Sender)
{
    const auto *clicked = qobject_cast<const TGraphicControl *>(Sender);
    const int t = clicked ? clicked->Tag() : -1;
    if (t < 0 || t >= int(ComProtJumpers.size()) || !ComProtJumpers[t])
        return;
    const TJumperState state = ComProtJumpers[t]->JumperState();
    for (TThreeJumper *jumper : ComProtJumpers)
        jumper->SetJumperState(state);
    COMBox->SetItemIndex(ProtocolItem(state));
}

// --- Automatic RTS: exactly one of AUTO and RTS is fitted; ECHO always is.

void TMainForm::RTSPanelEnter(TObject *)
{
    if (FirstEntry(FRTSSetUp))
        AutoBox->SetItemIndex(0);
}

void TMainForm::AutoBoxChange(TObject *)
{
    const bool autoOn = AutoBox->ItemIndex() == 0;
    AutoJumper->SetClosed(autoOn);
    RTSJumper->SetClosed(!autoOn);
}

void TMainForm::AutoJumperClick(TObject *)
{
    const bool autoOn = AutoJumper->Closed();
    AutoBox->SetItemIndex(autoOn ? 0 : 1);
    RTSJumper->SetClosed(!autoOn);
}

void TMainForm::RTSJumperClick(TObject *)
{
    const bool autoOn = !RTSJumper->Closed();
    AutoBox->SetItemIndex(autoOn ? 0 : 1);
    AutoJumper->SetClosed(autoOn);
}

void TMainForm::EchoJumperClick(TObject *)
{
    EchoJumper->SetClosed(true);
}

// --- Local echo: AUTO and RTS are drawn in their standard places only.

void TMainForm::EchoPanelEnter(TObject *)
{
    if (FirstEntry(FEchoSetUp))
        EchoBox->SetItemIndex(0);
}

void TMainForm::EchoBoxChange(TObject *)
{
    Echo2Jumper->SetClosed(EchoBox->ItemIndex() == 0);
}

void TMainForm::Echo2JumperClick(TObject *)
{
    EchoBox->SetItemIndex(Echo2Jumper->Closed() ? 0 : 1);
}

void TMainForm::Auto2JumperClick(TObject *)
{
    Auto2Jumper->SetClosed(true);
}

void TMainForm::RTS2JumperClick(TObject *)
{
    RTS2Jumper->SetClosed(false);
}

// --- Bias: the two jumpers are fitted or removed together.

void TMainForm::BiasPanelEnter(TObject *)
{
    if (FirstEntry(FBiasSetUp))
        BiasBox->SetItemIndex(0);
}

void TMainForm::BiasBoxChange(TObject *)
{
    const bool on = BiasBox->ItemIndex() == 0;
    BiasJumper->SetClosed(on);
    Bias2Jumper->SetClosed(on);
}

void TMainForm::BiasJumperClick(TObject *)
{
    const bool on = BiasJumper->Closed();
    Bias2Jumper->SetClosed(on);
    BiasBox->SetItemIndex(on ? 0 : 1);
}

void TMainForm::Bias2JumperClick(TObject *)
{
    const bool on = Bias2Jumper->Closed();
    BiasJumper->SetClosed(on);
    BiasBox->SetItemIndex(on ? 0 : 1);
}

// --- Termination

void TMainForm::TermPanelEnter(TObject *)
{
    if (FirstEntry(FTermSetUp))
        TermBox->SetItemIndex(0);
}

void TMainForm::TermBoxChange(TObject *)
{
    Term2Jumper->SetClosed(TermBox->ItemIndex() == 0);
}

void TMainForm::Term2JumperClick(TObject *)
{
    TermBox->SetItemIndex(Term2Jumper->Closed() ? 0 : 1);
}
