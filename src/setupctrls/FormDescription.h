#pragma once
// What a stored form description (a .ui file, compiled by uic or read by
// QUiLoader) needs beyond the components' own setters: the references it
// holds by name, linked once every component of the form exists.

#include "setupctrls/setupctrls_export.h"

#include <QStringList>

class QWidget;

/// Links every reference that the form named before the component it names
/// was made (a circle's RadioPanelName, a board image's MenuName and
/// FirstName) and takes the pictures still decoding. Run it once the whole
/// form has been built: uic and QUiLoader make the circles before the panels.
/// The components are linked as while loading, so a form designer asks no
/// questions. Returns one line for each name the form does not hold and for
/// each named picture that cannot be read, which is also printed as a
/// warning; an empty list means every name was found.
SETUPCTRLS_EXPORT QStringList ResolveFormReferences(QWidget *form);
