#pragma once
// What the components share with code that has no widgets (the card model):
// their enumerations and the words for a switch's levers. Qt Core only.

#include "setupctrls/setupctrls_export.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The enumerations live in a namespace that Qt's meta-object system knows, so
// that properties of these types read and write by name; the names are used
// unqualified everywhere.
namespace SetupCtrlsTypes {
Q_NAMESPACE_EXPORT(SETUPCTRLS_EXPORT)

/// How a drawn control's upright picture is turned before it is shown.
enum TOrientationType { otUp, otDown, otLeft, otRight };
Q_ENUM_NS(TOrientationType)
/// Where a three-pin jumper's cap sits in the upright picture.
enum TJumperState { jsOpen, jsLeft, jsRight };
Q_ENUM_NS(TJumperState)
/// A circle's kind: ring colour, strengths, menu entry and popup Tag.
enum THighlightType { htOptions, htSettings, htCalibration };
Q_ENUM_NS(THighlightType)
} // namespace SetupCtrlsTypes

using SetupCtrlsTypes::THighlightType;
using SetupCtrlsTypes::TJumperState;
using SetupCtrlsTypes::TOrientationType;
using enum SetupCtrlsTypes::THighlightType;
using enum SetupCtrlsTypes::TJumperState;
using enum SetupCtrlsTypes::TOrientationType;

// Each lever of a DIP switch from the left of its upright picture, numbered
// from 1: "1 on, 2 on, ..., 7 off".
inline QString SwitchLeverWords(const QList<bool> &on)
{
    //: A DIP switch's lever %1 (numbered from 1) in its ON position.
    const QString leverOn = QCoreApplication::translate("SetupAccessibility", "%1 on");
    //: A DIP switch's lever %1 (numbered from 1) in its OFF position.
    const QString leverOff = QCoreApplication::translate("SetupAccessibility", "%1 off");
    QStringList levers;
    for (qsizetype i = 0; i < on.size(); ++i)
        levers << (on[i] ? leverOn : leverOff).arg(i + 1);
    return levers.join(QStringLiteral(", "));
}
