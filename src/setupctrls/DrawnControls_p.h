#pragma once
// Not part of the drawn controls' interface: the upright and turned pictures of
// the jumper headers and the DIP switch, for tests.

#include "setupctrls/BaseAddress.h"
#include "setupctrls/Jumpers.h"

struct TOrientedPicturePrivate
{
    template <typename Control> static const TOrientedPicture &Of(const Control &control)
    {
        return control.FPicture;
    }
};

inline const QImage &UprightBitmap(const TJumperControl &c)
{
    return TOrientedPicturePrivate::Of(c).Upright();
}
inline const QImage &OrientedBitmap(const TJumperControl &c)
{
    return TOrientedPicturePrivate::Of(c).Oriented();
}
inline const QImage &UprightBitmap(const TBaseAddress &c)
{
    return TOrientedPicturePrivate::Of(c).Upright();
}
inline const QImage &OrientedBitmap(const TBaseAddress &c)
{
    return TOrientedPicturePrivate::Of(c).Oriented();
}
// The picture shown on a denser screen, drawn at the last paint's ratio.
inline const QImage &DeviceBitmap(const TJumperControl &c)
{
    return TOrientedPicturePrivate::Of(c).DeviceOriented();
}
inline const QImage &DeviceBitmap(const TBaseAddress &c)
{
    return TOrientedPicturePrivate::Of(c).DeviceOriented();
}
