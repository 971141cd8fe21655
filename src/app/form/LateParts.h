#pragma once
// The late parts' state, which the window's files share.
#include "app/form/template.h"

// What of the late parts is built, and the watch that builds them at a first
// use before the first idle moment. It holds the form as it was made, so a
// reader's request reaches the builders without a cast.
class TLateParts
{
public:
    explicit TLateParts(TMainForm &form) : Form(form) {}
    // The watch goes before the form it would build.
    ~TLateParts() { delete Watch; }
    void Need(TLatePart part);
    void BuildAtFirstUse();
    bool PanelsBuilt = false;
    bool ProtocolRowBuilt = false;
    bool IrqRowBuilt = false;

private:
    void BuildPanels();
    TMainForm &Form;
    QObject *Watch = nullptr;
};
