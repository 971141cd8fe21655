#pragma once
// Not part of the library's interface: the data behind BaseAddress.h.

#include "setupctrls/BaseAddress.h"
#include "setupctrls/OrientedPicture_p.h"

class TBaseAddressPrivate
{
public:
    TColor FSwitchColor = clWhite;
    bool FOnIsOne = false;
    bool FLeftToRight = false;
    TOrientationType FOrientation = otUp;
    quint8 FNumSwitches = 7;
    QString FBaseAddressStr = QStringLiteral("0");
    int FBaseAddress = 0;
    TOrientedPicture FPicture;
};
