#pragma once
// Types shared by the card-setup components.

#include "platform/Component.h"

#include <functional>

/// How a drawn control's upright picture is turned before it is shown.
enum TOrientationType { otUp, otDown, otLeft, otRight };
/// Where a three-pin jumper's cap sits in the upright picture.
enum TJumperState { jsOpen, jsLeft, jsRight };
/// A circle's kind: ring colour, strengths, menu entry and popup Tag.
enum THighlightType { htOptions, htSettings, htCalibration };

using TRadioPanelChangeEvent = std::function<void(TObject *Sender)>;
