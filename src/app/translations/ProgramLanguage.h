// The program's words in the desktop's language; the components' come with
// their library, Qt's with them.
#pragma once

#include <QString>

// Where the program's catalogues lie: its own resources.
QString ProgramCatalogueBase();

// Installs the program's catalogue for the desktop's language; in English it
// loads nothing. Needs the application object.
void LoadProgramCatalogue();

// Puts the program's catalogue in language ("de"), replacing the one this
// function or LoadProgramCatalogue installed before; empty leaves the source
// texts. A test may give a catalogue file of its own.
void UseProgramLanguage(const QString &language, const QString &qmFile = {});
