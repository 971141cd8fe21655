#pragma once
// Not part of the library's interface: the data behind StdCtrls.h.

#include "platform/StdCtrls.h"

class TButtonPrivate
{
public:
    bool FCancel = false;
};

class TComboBoxPrivate
{
public:
    int FItemIndex = -1;
    bool FTypingKept = true;
};

class TEditPrivate
{
public:
    TColor FColor = clWindow;
};

class TLabelPrivate
{
public:
    bool FAutoSize = true;
    TAlignment FAlignment = taLeftJustify;
};
