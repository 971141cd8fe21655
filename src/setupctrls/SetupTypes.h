#pragma once
// Types shared by the card-setup components.

#include "platform/Component.h"
#include "setupctrls/CoreTypes.h"

#include <functional>

using TRadioPanelChangeEvent = std::function<void(TObject *Sender)>;
