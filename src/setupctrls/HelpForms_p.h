#pragma once
// Not part of the library's interface: the data behind HelpForms.h.

#include "setupctrls/HelpForms.h"

class THelpFormPrivate
{
public:
    QPointer<TBoardImage> FBoardImage;
};
