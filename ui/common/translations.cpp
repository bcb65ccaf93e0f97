/*
 * Loads the program's translations from the built-in resources and Qt's from its installation
 * folder. It also picks a shipped file's translated copy by the locale's language codes.
 */
#include "ui/common/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace corvane {

bool InstallTranslations(QCoreApplication& app, const QLocale& locale) {
  // Ours are built into the program; Qt's lie where Qt was installed.
  auto* ours = new QTranslator(&app);
  // QTranslator tries each of the locale's UI languages in turn, looking for files such as
  // corvane_de under :/i18n, and only a successful load is installed.
  const bool found = ours->load(locale, QStringLiteral("corvane"), QStringLiteral("_"), QStringLiteral(":/i18n"));
  if (found) QCoreApplication::installTranslator(ours);
  auto* qt = new QTranslator(&app);
  // Whether Qt's translation loads does not change the result.
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  return found;
}

QString FileInUserLanguage(const QDir& folder, const QString& name, const QString& suffix, const QLocale& locale) {
  for (const QString& language : locale.uiLanguages()) {
    // "de-AT" becomes the name "de_AT" and then the code "de", so regional locales use the
    // language-only file; the first language that has a file wins.
    const QString code = QLocale(language).name().section(QLatin1Char('_'), 0, 0);
    const QString translated = QStringLiteral("%1_%2.%3").arg(name, code, suffix);
    if (QFileInfo(folder.filePath(translated)).isFile()) return translated;
  }
  // Falls back to the untranslated name whether or not that file exists.
  return name + QLatin1Char('.') + suffix;
}

}  // namespace corvane
