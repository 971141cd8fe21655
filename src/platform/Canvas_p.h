#pragma once
// Not part of the library's interface: the data behind Canvas.h.

#include "platform/Canvas.h"

class TCanvasPrivate
{
public:
    QImage *FImage;
    int FDash = 0;
};
