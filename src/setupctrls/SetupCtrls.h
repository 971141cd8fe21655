#pragma once
// The card-setup components and their shared types. Each component lives in a
// header of its own; programs include this one.

#include "BoardHighlight.h"
#include "BoardImage.h"
#include "SetupTypes.h"
