#pragma once
// The card-setup components and their shared types. Each component lives in a
// header of its own; programs include this one.

#include "BaseAddress.h"
#include "BoardHighlight.h"
#include "BoardImage.h"
#include "Jumpers.h"
#include "PopupForm.h"
#include "RadioPanel.h"
#include "SetupSupporter.h"
#include "SetupTypes.h"
