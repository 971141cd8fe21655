#pragma once
// Not part of the library's interface: the data behind Forms.h.

#include "platform/Forms.h"

class TFormPrivate
{
public:
    QWidget *FClient;
    TMainMenu *FMenu = nullptr;
    int FTag = 0;
    TColor FColor = clBtnFace;
    TFormStyle FFormStyle = fsNormal;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TPosition FPosition = poDefaultPosOnly;
    bool FPlaced = false;
};
