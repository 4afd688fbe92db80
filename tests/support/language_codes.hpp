#pragma once

#include <string_view>

#include "localization/languages.hpp"

namespace orvanta::test {

// The code of every interface language, in the table's order: a test that goes through these
// covers a new language as soon as the table has its row.
inline constexpr PerLanguage<std::string_view> kLanguageCodes = [] {
  PerLanguage<std::string_view> codes{};
  for (const InterfaceLanguage& language : kLanguages) codes[language.index] = language.code;
  return codes;
}();

}  // namespace orvanta::test
