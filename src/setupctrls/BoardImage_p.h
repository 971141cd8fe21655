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
    // Named by a stored form before the form held them.
    QByteArray FPendingMenu;
    QByteArray FPendingFirst;
    QString FPictureFile;
    std::unique_ptr<TPictureDecode> FDecode;

    /// A picture named by file is taken at its first use; taking it runs the
    /// picture change (size, opacity) as any load does.
    void TakePendingPicture()
    {
        if (auto decode = std::move(FDecode))
            FPicture.LoadFromFile(*decode);
    }
};
