#include "widgets/qt_translations.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

#include "localization/languages.hpp"

namespace orvanta::ui {
namespace {

// The text of a message box's Cancel button as Qt gives it now.
QString CancelButton() {
  return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// Each language of the table names a translation Qt has, so the buttons of its dialogs speak
// it; English and any other code leave Qt's own English.
TEST(QtTranslations, EachLanguageOfTheTableSwitchesQtsOwnTexts) {
  QtTranslations translations;
  for (const InterfaceLanguage& language : kLanguages) {
    SCOPED_TRACE(std::string(language.code));
    ASSERT_TRUE(translations.Apply(language.code));
    if (&language == &kDefaultLanguage) {
      EXPECT_EQ(CancelButton(), QStringLiteral("Cancel"));
    } else {
      EXPECT_NE(CancelButton(), QStringLiteral("Cancel"));
      // Another code keeps the language in force.
      const QString translated = CancelButton();
      EXPECT_TRUE(translations.Apply("en"));
      EXPECT_EQ(CancelButton(), translated);
    }
  }
  ASSERT_TRUE(translations.Apply(kDefaultLanguage.code));
  EXPECT_EQ(CancelButton(), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace orvanta::ui
