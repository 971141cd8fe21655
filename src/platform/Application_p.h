#pragma once
// Not part of the library's interface: the data behind Application.h.

#include "platform/Application.h"

class TApplicationPrivate
{
public:
    TForm *FMainForm = nullptr;
    int FExceptionCount = 0;
    bool FGlibLoop = false;
};
