/*
 * Picks and installs the program's translation catalogue, keeping the translator in one shared
 * guarded pointer so that the next change of language can remove it first.
 */
#include "app/translations/ProgramLanguage.h"

#include "setupctrls/Translations.h"

#include <QPointer>
#include <QTranslator>

namespace {

QPointer<QTranslator> &Installed()
{
    static QPointer<QTranslator> translator;
    return translator;
}

} // namespace

QString ProgramCatalogueBase()
{
    return QStringLiteral(":/i18n/tx7q-setup");
}

void LoadProgramCatalogue()
{
    const QString language = SetupTranslations::ChooseLanguage(
        SetupTranslations::DesktopLanguages(), ProgramCatalogueBase());
    if (!language.isEmpty())
        UseProgramLanguage(language);
}

void UseProgramLanguage(const QString &language, const QString &qmFile)
{
    // Deleting a translator also takes it out of the application, and the QPointer then reads
    // null; on the first call this deletes null, which does nothing.
    delete Installed().data();
    if (language.isEmpty())
        return;
    Installed() = SetupTranslations::InstallCatalogue(
        qmFile.isEmpty()
            ? ProgramCatalogueBase() + QLatin1Char('_') + language + QLatin1String(".qm")
            : qmFile);
}
