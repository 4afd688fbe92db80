/*
 * Keeps at most one Qt translator installed, owned by this object, and replaces it when the
 * language changes.
 */
#include "widgets/qt_translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvanta::ui {

namespace {

// Qt ships Brazilian Portuguese only; it serves every Portuguese-speaking user.
QString QtLocaleOf(std::string_view language_code) {
  if (language_code == "ES") return QStringLiteral("es");
  if (language_code == "PT") return QStringLiteral("pt_BR");
  return {};
}

}  // namespace

QtTranslations::QtTranslations(QString folder) : folder_(std::move(folder)) {}

QtTranslations::~QtTranslations() = default;  // a translator removes itself when destroyed

QString QtTranslations::DefaultFolder() {
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool QtTranslations::Apply(std::string_view language_code) {
  // An unknown code returns before the reset, so the language in use stays.
  if (language_code != "EN" && language_code != "ES" && language_code != "PT") return true;
  // The old translator goes before the new one loads, so both "EN" and a failed load end with none
  // installed.
  translator_.reset();
  const QString locale = QtLocaleOf(language_code);
  if (locale.isEmpty()) return true;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_") + locale, folder_)) return false;
  QCoreApplication::installTranslator(translator.get());
  // Installing does not pass ownership to the application, so the member must keep the translator
  // alive.
  translator_ = std::move(translator);
  return true;
}

}  // namespace orvanta::ui
