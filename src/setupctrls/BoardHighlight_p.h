#pragma once
// Not part of the circle's interface: its cached looks and their strengths, for
// tests and benchmarks.

#include "setupctrls/BoardHighlight.h"

struct TBoardHighlightPrivate
{
    static const QImage &Idle(const TBoardHighlight &c) { return c.FIdleImage; }
    static const QImage &Lit(const TBoardHighlight &c) { return c.LitLook(); }
    static const QImage &Full(const TBoardHighlight &c) { return c.FullLook(); }
    static const QImage &DeviceIdle(const TBoardHighlight &c) { return c.FDeviceIdle; }
    static float IdleStrength(const TBoardHighlight &c) { return c.FIdleIntensity; }
    static float LitStrength(const TBoardHighlight &c) { return c.FLitIntensity; }
    static float FullStrength(const TBoardHighlight &c) { return c.FFullIntensity; }
};

inline const QImage &IdleImage(const TBoardHighlight &c)
{
    return TBoardHighlightPrivate::Idle(c);
}
inline const QImage &LitImage(const TBoardHighlight &c)
{
    return TBoardHighlightPrivate::Lit(c);
}
inline const QImage &FullImage(const TBoardHighlight &c)
{
    return TBoardHighlightPrivate::Full(c);
}
// The idle look at the pixel ratio of the last dense paint (null before any),
// rendered per device pixel over what lay beneath at that density.
inline const QImage &DeviceIdleImage(const TBoardHighlight &c)
{
    return TBoardHighlightPrivate::DeviceIdle(c);
}
inline float IdleIntensity(const TBoardHighlight &c)
{
    return TBoardHighlightPrivate::IdleStrength(c);
}
inline float LitIntensity(const TBoardHighlight &c)
{
    return TBoardHighlightPrivate::LitStrength(c);
}
inline float FullIntensity(const TBoardHighlight &c)
{
    return TBoardHighlightPrivate::FullStrength(c);
}
