#pragma once
// Not part of the library's interface: the data behind Picture.h.

#include "platform/Picture.h"

class TPictureDecodePrivate
{
public:
    QString FFileName;
    /// Its destructor waits for the worker, which thus never outlives us.
    std::future<QImage> FImage;
};

class TPicturePrivate
{
public:
    QImage FImage;
    /// A denser copy loaded from a file stays encoded until a dense screen
    /// asks for it: most screens never do, and decoded it is four times the
    /// graphic's memory.
    mutable QImage FDense;
    mutable QByteArray FDenseEncoded;
    bool FTransparent = false;
};
