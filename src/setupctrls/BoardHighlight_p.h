#pragma once
// Not part of the library's interface: the circle's data, and its cached looks
// and their strengths for tests and benchmarks.

#include "setupctrls/BoardHighlight.h"

class TBoardHighlightPrivate
{
public:
    static const TBoardHighlightPrivate &Of(const TBoardHighlight &c) { return *c.d; }
    static const QImage &Lit(const TBoardHighlight &c) { return c.LitLook(); }
    static const QImage &Full(const TBoardHighlight &c) { return c.FullLook(); }

    bool FCreatePopup = true;
    /// Starts as the enumeration's first value so that the constructor's write
    /// of htSettings takes effect.
    THighlightType FHighlightType = htOptions;
    QPointer<TRadioPanel> FRadioPanel;
    /// A panel named before the form held it.
    QByteArray FPendingPanel;
    QString FTitle;
    QString FPopupCaption;
    QString FTitleIdent;
    TColor FRingColor = clBlack;
    float FIdleIntensity = 0.0f;
    float FFullIntensity = 0.0f;
    float FLitIntensity = 0.0f;
    QImage FIdleImage;
    mutable QImage FFullImage;
    mutable QImage FLitImage;
    mutable TBoardHighlight::DueLooks FDue;
    /// The three looks again at FDeviceRatio; a ratio of 0 means none are built.
    QImage FDeviceIdle;
    QImage FDeviceFull;
    QImage FDeviceLit;
    TBoardHighlight::DueLooks FDeviceDue;
    qreal FDeviceRatio = 0.0;
    bool FEntered = false;
    bool FPopupActive = false;
    bool FImagesBuilt = false;
    /// A type or size change after the images were built re-renders them.
    bool FImagesStale = false;
    /// What the parent has painted so far, while this circle paints.
    PaintedSoFar *FPaintedSoFar = nullptr;
    TPopupForm *FPopup = nullptr;
    bool FPinned = false;
    QPointer<TMainMenu> FMainMenu;
};

inline const QImage &IdleImage(const TBoardHighlight &c)
{
    return TBoardHighlightPrivate::Of(c).FIdleImage;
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
    return TBoardHighlightPrivate::Of(c).FDeviceIdle;
}
inline float IdleIntensity(const TBoardHighlight &c)
{
    return TBoardHighlightPrivate::Of(c).FIdleIntensity;
}
inline float LitIntensity(const TBoardHighlight &c)
{
    return TBoardHighlightPrivate::Of(c).FLitIntensity;
}
inline float FullIntensity(const TBoardHighlight &c)
{
    return TBoardHighlightPrivate::Of(c).FFullIntensity;
}
