#pragma once
// Not part of the library's interface: the data behind PopupForm.h.

#include "setupctrls/PopupForm.h"

class TPopupFormPrivate
{
public:
    TBoardHighlight *FHighlight = nullptr;
    QStatusBar *FStatus = nullptr;
    bool FCloseOnLeave = false;
    int FNoteGrowth = 0; // pixels the window grew for a long status note
};
