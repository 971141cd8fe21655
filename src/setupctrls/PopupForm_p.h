#pragma once
// Not part of the library's interface: the data behind PopupForm.h.

#include "setupctrls/PopupForm.h"

class QLabel;

class TPopupFormPrivate
{
public:
    TBoardHighlight *FHighlight = nullptr;
    QStatusBar *FStatus = nullptr;
    QLabel *FStatusSlot = nullptr; // the one panel of the status bar, where notes go
    bool FCloseOnLeave = false;
    int FNoteGrowth = 0; // pixels the window grew for a long status note
};
