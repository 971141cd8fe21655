#pragma once
// Not part of the library's interface: the data behind Controls.h.

#include "platform/Controls.h"

class TGraphicControlPrivate
{
public:
    bool FPressed = false;
    int FTag = 0;
};

class TCustomPanelPrivate
{
public:
    TColor FColor = clBtnFace;
    TBevelCut FBevelOuter = bvRaised;
};
