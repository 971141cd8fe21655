#pragma once
// Not part of the library's interface: the data behind RadioPanel.h.

#include "setupctrls/RadioPanel.h"

class TRadioPanelPrivate
{
public:
    bool FRadioEnabled = false;
    QStringList FLines;
    int FMemoHeight = 58;
    TAnchors FFinalAnchors = akLeft | akTop;
    bool FInPopup = false;
    bool FDesignHidden = false;
};
