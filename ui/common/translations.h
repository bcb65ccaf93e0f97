#pragma once
// The windows' language: the user's locale chooses our translation and Qt's
// own (its dialogs' buttons), when one exists; English needs none.
#include <QString>

class QCoreApplication;
class QDir;
class QLocale;

namespace corvane {

// Installs on app the translations for locale's languages, in their order of
// preference; returns whether ours was found. Call before any window exists.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale);

// Shipped documents in the user's language: "tips_de.txt" for ("tips", "txt")
// when folder has it for one of locale's languages, else "tips.txt".
QString FileInUserLanguage(const QDir& folder, const QString& name, const QString& suffix, const QLocale& locale);

}  // namespace corvane
