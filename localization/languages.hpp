#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The interface languages, one row each: every fact the program keeps about a language lives
// here, and every text table holds one text per row, in the row's order. A language code is
// looked up here and nowhere else.
namespace orvanta {

struct InterfaceLanguage {
  std::string_view code;  // as LC.INI, the command line and the help pages spell it
  std::size_t index;      // the language's column in every text row
  // The language box's item, never translated (UTF-8).
  std::string_view native_name;
  // The locale of Qt's own translation files; empty for English, which Qt speaks by itself.
  std::string_view qt_locale;
  int rtf_language;  // the RTF export's default language (\deflang)
  // Which of a help index topic's title lines is the language's (1 is the line after the
  // page's stem).
  std::size_t help_title_line;
};

inline constexpr auto kLanguages = std::to_array<InterfaceLanguage>({
    // RTF: English (United States).
    {"EN", 0, "English", "", 1033, 1},
    // RTF: Spanish (Spain, modern sort).
    {"ES", 1, "Espa\u00f1ol", "es", 3082, 2},
    // RTF: Portuguese (Brazil). Qt ships Brazilian Portuguese only; it serves every
    // Portuguese-speaking user.
    {"PT", 2, "Portugu\u00eas", "pt_BR", 1046, 3},
    // RTF: French (France).
    {"FR", 3, "Fran\u00e7ais", "fr", 1036, 4},
});

inline constexpr std::size_t kLanguageCount = kLanguages.size();

static_assert(
    [] {
      for (std::size_t i = 0; i < kLanguageCount; ++i) {
        if (kLanguages[i].index != i) return false;
      }
      return true;
    }(),
    "a language's index is its row");

// What the program speaks when no valid language is chosen.
inline constexpr const InterfaceLanguage& kDefaultLanguage = kLanguages[0];

// One value per language, in the table's order: every text row is one of these.
template <class T>
using PerLanguage = std::array<T, kLanguageCount>;
using LanguageTexts = PerLanguage<std::string_view>;

// The language of a code, compared exactly ("en", "EN " and the like are not codes); null for
// any other text.
constexpr const InterfaceLanguage* FindLanguage(std::string_view code) {
  for (const InterfaceLanguage& language : kLanguages) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

// The language of a code, or the default language for any other text.
constexpr const InterfaceLanguage& LanguageOrDefault(std::string_view code) {
  const InterfaceLanguage* language = FindLanguage(code);
  return language != nullptr ? *language : kDefaultLanguage;
}

}  // namespace orvanta
