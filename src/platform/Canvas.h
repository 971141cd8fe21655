#pragma once
// A drawing surface over a 32-bit image with the raster rules the components are
// specified in: a box (x1, y1, x2, y2) covers x1..x2-1 and y1..y2-1; outlines are
// solid 1-pixel pens drawn on the box's edge pixels; a clear pen draws no outline
// and a clear brush no fill. Ellipses and rounded corners follow the classic
// platform's integer rasteriser pixel for pixel. Shapes are rasterised here, row
// by row, so that the results are exact and do not depend on QPainter's
// antialiasing rules. Text goes through QPainter on the same image.
//
// An image with a device pixel ratio r > 1 is drawn at that density: coordinates
// stay logical, a box is placed at (r x1, r y1) rounded with its size r (x2 - x1)
// by r (y2 - y1) rounded, so equal shapes stay equal, the pen is Round(r) pixels
// wide, and text is laid out by QPainter at the image's ratio, so
// curves stay curves instead of blocks. At ratio 1 nothing changes.

#include "platform/Color.h"
#include "platform/platform_export.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>

class TCanvasPrivate;

enum TPenStyle { psSolid, psDash, psClear };
enum TBrushStyle { bsSolid, bsClear };

struct PLATFORM_EXPORT TPen
{
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
};

struct PLATFORM_EXPORT TBrush
{
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct PLATFORM_EXPORT TFont
{
    QString Name = QStringLiteral("MS Sans Serif");
    int Size = 8; // points
    TColor Color = clWindowText;
    bool Bold = false;

    // Character height in pixels at the screen's resolution: Round(Size * ppi / 72).
    int PixelHeight() const;
    QFont ToQFont() const;
};

// A font asked for by the family that stands in here for a Windows font name
// (see TApplication::InstallFontSubstitutes): asked for by the Windows name, Qt
// would first search its fallbacks for a family it does not have.
PLATFORM_EXPORT QFont InstalledFont(const QString &name);

// Dots per inch of the screen, as fonts are scaled for it (96 when unknown).
PLATFORM_EXPORT int ScreenPixelsPerInch();

// Makes a 32-bit image with the layout the components expect.
PLATFORM_EXPORT QImage NewBitmap(int width, int height);
// The same for a logical width x height drawn at ratio: each side is the logical
// one times ratio, rounded, and the image carries the ratio.
PLATFORM_EXPORT QImage NewBitmap(int width, int height, qreal ratio);
// Where a logical coordinate falls at ratio, in the canvas's own rounding.
PLATFORM_EXPORT int ScaledCoord(int value, qreal ratio);

class QPainter;
// The pixel density of what painter really draws on: the screen's backing store,
// or the image a widget is rendered or grabbed into.
PLATFORM_EXPORT qreal PaintDeviceRatio(const QPainter &painter);

class PLATFORM_EXPORT TCanvas
{
public:
    explicit TCanvas(QImage *image);
    TCanvas(TCanvas &&other) noexcept;
    TCanvas &operator=(TCanvas &&other) noexcept;
    ~TCanvas();

    TPen Pen;
    TBrush Brush;
    TFont Font;

    QImage *Image() const;

    void Rectangle(int x1, int y1, int x2, int y2);
    void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    void Ellipse(int x1, int y1, int x2, int y2);
    // Fills with the brush, no outline, whatever the pen.
    void FillRect(const QRect &rect);
    // Draws text with the top-left corner of its first character cell at (x, y);
    // a solid brush paints the text cell's background, a clear one leaves it.
    void TextOut(int x, int y, const QString &text);
    int TextWidth(const QString &text) const;
    int TextHeight(const QString &text) const;
    // Copies source's sourceRect into dest, scaled when the sizes differ.
    // Both rectangles are in device pixels.
    void CopyRect(const QRect &dest, const TCanvas &source, const QRect &sourceRect);

    // Device pixels: the image's own, whatever its ratio.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    // One row of a curved outline, counted from the left of its box: the pen covers
    // outer..inner and the mirror image of that run; outer < 0 leaves the row blank.
    struct CurveRow
    {
        int outer = -1, inner = -1;
    };

private:
    enum class Shape { Box, Round, Oval };
    // Draws shape in logical coordinates at the image's ratio.
    void drawScaled(Shape shape, int x1, int y1, int x2, int y2, int cw = 0, int ch = 0);
    // Draws shape in device pixels with a 1-pixel pen.
    void drawDevice(Shape shape, int x1, int y1, int x2, int y2, int cw, int ch);
    void rectangleAt(int x1, int y1, int x2, int y2);
    void roundRectAt(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    void ellipseAt(int x1, int y1, int x2, int y2);
    qreal ratio() const;

    void penRun(QRgb *line, int from, int to);
    void brushRun(QRgb *line, int from, int to);
    void drawBox(int x1, int y1, int x2, int y2);
    void drawSquareCurve(int x1, int y1, int x2, int y2);
    template <typename RowAt> void drawCurve(int x1, int y1, int x2, int y2, RowAt rowAt);

    friend class TCanvasPrivate;
    std::unique_ptr<TCanvasPrivate> d;
};
