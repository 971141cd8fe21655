#pragma once
// The card-setup components, their shared types and the platform classes a
// program needs to show a board with circles: the application object, forms,
// menus, pictures and the standard controls. Each lives in a header of its
// own; programs include this one.

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Messages.h"
#include "platform/Picture.h"
#include "platform/StdCtrls.h"
#include "setupctrls/Accessibility.h"
#include "setupctrls/BaseAddress.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/BoardImage.h"
#include "setupctrls/FormDescription.h"
#include "setupctrls/HelpForms.h"
#include "setupctrls/Jumpers.h"
#include "setupctrls/PopupForm.h"
#include "setupctrls/RadioPanel.h"
#include "setupctrls/SetupSupporter.h"
#include "setupctrls/SetupTypes.h"
