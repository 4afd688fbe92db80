#pragma once

#include <QString>
#include <memory>
#include <string_view>

class QTranslator;

namespace orvanta::ui {

// Qt's own texts (the buttons of message boxes, the file dialog) in the interface language,
// from the translations Qt installs (Debian: qt6-translations-l10n). While an object holds a
// language, the application uses it; the object going away restores Qt's English.
class QtTranslations {
 public:
  // `folder` holds Qt's translation files; by default the folder Qt was installed with.
  explicit QtTranslations(QString folder = DefaultFolder());
  ~QtTranslations();
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;

  // A code of the language table switches Qt's texts to that language ("EN" back to English);
  // any other code changes nothing. False when the language's file could not be loaded (Qt
  // then speaks English).
  bool Apply(std::string_view language_code);

  static QString DefaultFolder();

 private:
  QString folder_;
  std::unique_ptr<QTranslator> translator_;
};

}  // namespace orvanta::ui
