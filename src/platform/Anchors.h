#pragma once
// Anchors and alignment for controls placed in pixels. When a container resizes,
// its anchored children keep the distance of every anchored edge; an axis with
// neither edge anchored keeps the control's relative centre. Aligned children
// (alTop, alClient) fill their edge of the container, in creation order.

#include "platform/platform_export.h"

#include <QFlags>
#include <QWidget>

enum TAnchorKind { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAnchors)

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

PLATFORM_EXPORT TAnchors Anchors(const QWidget *control);
/// Takes the control's current place and its parent's size as the reference.
PLATFORM_EXPORT void SetAnchors(QWidget *control, TAnchors anchors);
PLATFORM_EXPORT TAlign Align(const QWidget *control);
PLATFORM_EXPORT void SetAlign(QWidget *control, TAlign align);
/// Re-records the reference after code moved the control or changed its parent.
PLATFORM_EXPORT void UpdateAnchorRules(QWidget *control);
