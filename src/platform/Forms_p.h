#pragma once
// Not part of the library's interface: the data behind Forms.h.

#include "platform/Forms.h"

#include <functional>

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
    // Runs once, as the form is first shown, before it is placed: a form
    // that sizes itself then is placed by the size it takes.
    std::function<void()> FBeforePlacing;

    static TFormPrivate *Of(TForm *form) { return form->d.get(); }
};
