#pragma once
// Not part of the library's interface: the data behind Jumpers.h.

#include "setupctrls/Jumpers.h"
#include "setupctrls/OrientedPicture_p.h"

class TJumperControlPrivate
{
public:
    TColor FBaseColor = clGray;
    TColor FPinColor = clYellow;
    TColor FJumperColor = clMaroon;
    TOrientationType FOrientation = otUp;
    TBorderStyle FBorderStyle = bsSingle;
    TOrientedPicture FPicture;
    // The kinds' own state.
    bool FClosed = false;
    TJumperState FJumperState = jsOpen;
    bool FAllowOpen = true;
};
