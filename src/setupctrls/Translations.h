#pragma once
/// \file
/// The components' words in the desktop's language.
///
/// The library carries its own catalogue (setupctrls_de.qm, setupctrls_fr.qm,
/// compiled into it) and installs it, with Qt's own catalogue for its standard
/// buttons and dialogs, as soon as the application object exists: a program
/// built on the library gets translated components without a line of code. A
/// program loads its own catalogue with the same helpers.
///
/// The language follows the desktop: QLocale::system().uiLanguages(), which
/// reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG. English, "C" or no language
/// with a catalogue gives the source texts, and nothing is loaded at all.

#include "setupctrls/setupctrls_export.h"

#include <QString>
#include <QStringList>

class QTranslator;

namespace SetupTranslations {

/// The first of languages (BCP 47 names, most wanted first, as
/// QLocale::uiLanguages() gives them) that has a catalogue
/// "<catalogueBase>_<language>.qm", as that language's code ("de"); empty for
/// English, when English or "C" comes before any language with a catalogue,
/// or when none has one.
SETUPCTRLS_EXPORT QString ChooseLanguage(const QStringList &languages,
                                         const QString &catalogueBase);

/// The desktop's languages, most wanted first.
SETUPCTRLS_EXPORT QStringList DesktopLanguages();

/// Loads a compiled catalogue and installs it into the application, which owns
/// it. Returns nullptr, installing nothing, when the file does not load.
SETUPCTRLS_EXPORT QTranslator *InstallCatalogue(const QString &qmFile);

/// Where the library's catalogues lie: its own resources.
SETUPCTRLS_EXPORT QString LibraryCatalogueBase();

/// Puts the library's catalogue and Qt's in language ("de"), replacing those
/// this function installed before; an empty language leaves the source texts.
/// A test may give a catalogue file of its own in place of the library's.
SETUPCTRLS_EXPORT void UseLanguage(const QString &language, const QString &libraryQmFile = {});

} // namespace SetupTranslations
