#include "setupctrls/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace SetupTranslations {

namespace {

// "de-Latn-CH" and "de_CH" both name German.
QString LanguageCode(const QString &name)
{
    return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
}

// The library's translators, so that a change of language replaces them.
QList<QPointer<QTranslator>> &LibraryTranslators()
{
    static QList<QPointer<QTranslator>> installed;
    return installed;
}

} // namespace

QString ChooseLanguage(const QStringList &languages, const QString &catalogueBase)
{
    for (const QString &name : languages) {
        const QString code = LanguageCode(name);
        if (code.isEmpty() || code == QLatin1String("C") || code == QLatin1String("POSIX") ||
            code == QLatin1String("en"))
            return {};
        if (QFileInfo::exists(catalogueBase + QLatin1Char('_') + code + QLatin1String(".qm")))
            return code;
    }
    return {};
}

QStringList DesktopLanguages()
{
    return QLocale::system().uiLanguages();
}

QTranslator *InstallCatalogue(const QString &qmFile)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(qmFile) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

QString LibraryCatalogueBase()
{
    return QStringLiteral(":/i18n/setupctrls");
}

void UseLanguage(const QString &language, const QString &libraryQmFile)
{
    for (const QPointer<QTranslator> &old : std::as_const(LibraryTranslators()))
        delete old.data(); // removes itself from the application
    LibraryTranslators().clear();
    if (language.isEmpty() || !QCoreApplication::instance())
        return;
    const QString own = libraryQmFile.isEmpty() ? LibraryCatalogueBase() + QLatin1Char('_') +
                                                      language + QLatin1String(".qm")
                                                : libraryQmFile;
    // Qt's standard buttons and dialogs, which the components' boxes show.
    const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QLatin1String("/qtbase_") + language + QLatin1String(".qm");
    for (const QString &file : {qt, own})
        if (QTranslator *t = InstallCatalogue(file))
            LibraryTranslators() << t;
}

} // namespace SetupTranslations

namespace {

// Runs inside the construction of any application object of a program that
// links the library. In English it looks at the locale only.
void LoadLibraryCatalogues()
{
    using namespace SetupTranslations;
    const QString language = ChooseLanguage(DesktopLanguages(), LibraryCatalogueBase());
    if (!language.isEmpty())
        UseLanguage(language);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(LoadLibraryCatalogues)
