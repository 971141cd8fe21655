#pragma once
// Not part of the drawn controls' interface: the upright and turned pictures of
// the jumper headers and the DIP switch, for tests.

#include "setupctrls/BaseAddress_p.h"
#include "setupctrls/Jumpers_p.h"

struct TOrientedPicturePrivate
{
    template <typename Control> static const TOrientedPicture &Of(const Control &control)
    {
        return control.d->FPicture;
    }
};

// For a jumper header (TJumperControl and its kinds) or the DIP switch.
template <typename Control> const QImage &UprightBitmap(const Control &c)
{
    return TOrientedPicturePrivate::Of(c).Upright();
}
template <typename Control> const QImage &OrientedBitmap(const Control &c)
{
    return TOrientedPicturePrivate::Of(c).Oriented();
}
// The picture shown on a denser screen, drawn at the last paint's ratio.
template <typename Control> const QImage &DeviceBitmap(const Control &c)
{
    return TOrientedPicturePrivate::Of(c).DeviceOriented();
}
