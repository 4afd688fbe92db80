/*
 * Replaces one QTranslator in the application: the old one is destroyed first, and its successor
 * is installed and kept only if its file loads.
 */
#include "widgets/qt_translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "localization/languages.hpp"

namespace orvanta::ui {

QtTranslations::QtTranslations(QString folder) : folder_(std::move(folder)) {}

QtTranslations::~QtTranslations() = default;  // a translator removes itself when destroyed

QString QtTranslations::DefaultFolder() {
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool QtTranslations::Apply(std::string_view language_code) {
  const InterfaceLanguage* language = FindLanguage(language_code);
  if (language == nullptr) return true;
  // Dropped before the returns below, so an empty locale or a failed load leaves no earlier
  // language installed.
  translator_.reset();
  const QString locale = QString::fromLatin1(language->qt_locale.data(),
                                             static_cast<qsizetype>(language->qt_locale.size()));
  if (locale.isEmpty()) return true;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_") + locale, folder_)) return false;
  // The application takes no ownership, so translator_ must keep the object alive.
  QCoreApplication::installTranslator(translator.get());
  translator_ = std::move(translator);
  return true;
}

}  // namespace orvanta::ui
