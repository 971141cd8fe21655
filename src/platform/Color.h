#pragma once
// Colour values as the components store them: 32 bits, red in the lowest byte,
// then green, then blue. Values with the top bit set name a system colour,
// resolved through the application palette when drawn.

#include "platform/platform_export.h"

#include <QColor>
#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clSystemColor = 0x80000000;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clBtnFace = clSystemColor | 15;

/// The plain RGB value of a colour, system colours resolved.
PLATFORM_EXPORT TColor ColorToRGB(TColor color);
PLATFORM_EXPORT QColor ToQColor(TColor color);
PLATFORM_EXPORT TColor FromQColor(const QColor &color);
/// The same colour as a 32-bit pixel (blue in the lowest byte), opaque.
PLATFORM_EXPORT std::uint32_t ColorToPixel(TColor color);
