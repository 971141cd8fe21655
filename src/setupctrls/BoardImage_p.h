#pragma once
// Not part of the library's interface: the data behind BoardImage.h.

#include "setupctrls/BoardImage.h"

class TBoardImagePrivate
{
public:
    /// Cleared by itself should the circle go first.
    QPointer<TBoardHighlight> FFirst;
    TMainMenu *FMenu = nullptr;
    bool FCenterOnForm = true;
    bool FScale = true;
    bool FAutoSize = true;
    bool FCenter = false;
    bool FStretch = false;
    bool FTransparent = false;
    TPicture FPicture;
    bool FInPaint = false;
    double FAspectRatio = 1.0;
    bool FDesignPosSaved = false;
    int FDesignLeft = 0;
    int FDesignTop = 0;
    QWidget *FWatchedParent = nullptr;
};
