/*
 * Turns the text of the language and country file into settings, and the language window's two
 * boxes back into that text. Reading splits the content into lines, takes each line's value with
 * ValorLinha and checks it against the language and country tables. The readers differ in
 * strictness: PTraduz_LC_INI and ReadLcForLanguageWindow need both lines to be valid,
 * SecondaryWindowLanguage only the first. For saving, LanguageSaveRules turns the box texts into
 * codes or a message, and GravarLC writes the codes it is given without checking them.
 */
#include "localization/lc_ini.hpp"

#include <algorithm>

#include "files/text_file.hpp"
#include "localization/catalogue.hpp"
#include "localization/countries.hpp"
#include "text/cp1252.hpp"

namespace orvanta {
namespace {

// Only the bytes A to Z change, whatever the locale, so accented code page 1252 letters pass
// through as they are.
std::string AsciiLowercase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// A missing file becomes an empty list here, so the readers below need no separate case for it.
std::vector<std::string> Lines(const std::optional<std::string>& content) {
  if (!content) return {};
  return SplitLines(*content);
}

bool ValidCountry(std::string_view code) {
  const auto& codes = CodigosPaises();
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

bool ValidLanguage(std::string_view language_code) {
  return FindLanguage(language_code) != nullptr;
}

std::string ValorLinha(std::string_view line) {
  // Only the first "=" splits: "X=EN" gives "EN", "A=B=C" gives "B=C" and "X=" gives an empty
  // value.
  const auto equal = line.find('=');
  if (equal == std::string_view::npos) return std::string(line);
  return std::string(line.substr(equal + 1));
}

std::string ValorLinha(const std::vector<std::string>& lines, std::size_t number) {
  // The number is unsigned, so without the test for 0 the subtraction below would wrap round and
  // index far outside the list.
  if (number == 0 || number > lines.size()) return {};
  return ValorLinha(lines[number - 1]);
}

std::optional<std::string> LerLC(const std::filesystem::path& file) {
  return ReadFileIfPresent(file, kSmallFileLimit);
}

LcReading PTraduz_LC_INI(const std::optional<std::string>& content) {
  LcReading reading;
  reading.ListaLC = Lines(content);
  const std::string language = ValorLinha(reading.ListaLC, 1);
  const bool valid_language = ValidLanguage(language);
  const bool valid_country =
      reading.ListaLC.size() >= 2 && ValidCountry(ValorLinha(reading.ListaLC, 2));
  if (valid_language && valid_country) {
    reading.CodigoIdioma = language;
    reading.LC_Invalido = false;
  } else {
    // One bad line discards both: "FR" with an unknown country still applies the default language.
    // ListaLC keeps the raw lines either way.
    reading.CodigoIdioma = kDefaultLanguage.code;
    reading.LC_Invalido = true;
  }
  return reading;
}

std::string CalcularSufixo(const std::vector<std::string>& lc_list) {
  if (lc_list.empty()) return "-ou-en";
  // Works on the raw lines, without ValorLinha: "PT" and "BR" give "-br", while "ES" and "OU" give
  // "-ou-es".
  if (lc_list.size() >= 2 && lc_list[1] != "OU") return "-" + AsciiLowercase(lc_list[1]);
  return "-ou-" + AsciiLowercase(lc_list[0]);
}

std::string SecondaryWindowLanguage(const std::optional<std::string>& content) {
  const std::string language = ValorLinha(Lines(content), 1);
  // With "FR" and an unknown country this returns "FR", where PTraduz_LC_INI falls back to the
  // default.
  return ValidLanguage(language) ? language : std::string(kDefaultLanguage.code);
}

LanguageWindowLcReading ReadLcForLanguageWindow(const std::optional<std::string>& content) {
  LanguageWindowLcReading reading;
  const std::vector<std::string> lines = Lines(content);
  const std::string language = ValorLinha(lines, 1);
  if (!ValidLanguage(language) || lines.size() < 2) return reading;
  const std::string country_code = ValorLinha(lines, 2);
  const Country* found = nullptr;
  for (const Country& country : TabelaPaises()) {
    // The loop runs on after a match so that a later row with the same code replaces an earlier
    // one; stopping here would pick the first.
    if (country.code == country_code) found = &country;
  }
  if (found == nullptr) return reading;
  // Fields are filled only after both checks have passed, so an early return hands back the
  // untouched defaults and never a half-set reading.
  reading.CodigoIdioma = language;
  reading.preset = true;
  reading.language_entry = EntryOfLanguageCode(language);
  reading.country_name = CountryName(*found, language);
  return reading;
}

const PerLanguage<std::string>& LanguageEntries() {
  // Built on the first call and kept, so the returned reference stays valid for later callers. The
  // table holds UTF-8, hence the conversion.
  static const PerLanguage<std::string> entries = [] {
    PerLanguage<std::string> names;
    for (const InterfaceLanguage& language : kLanguages) {
      names[language.index] = cp1252::FromUtf8(language.native_name);
    }
    return names;
  }();
  return entries;
}

std::string CodeOfLanguageEntry(std::string_view entry) {
  const auto& entries = LanguageEntries();
  for (const InterfaceLanguage& language : kLanguages) {
    // Both sides must be code page 1252: the UTF-8 bytes of an accented name would not match its
    // entry.
    if (entries[language.index] == entry) return std::string(language.code);
  }
  return {};
}

std::string EntryOfLanguageCode(std::string_view language_code) {
  const InterfaceLanguage* language = FindLanguage(language_code);
  return language != nullptr ? LanguageEntries()[language->index] : std::string();
}

std::string LcContent(std::string_view language_code, std::string_view country_code) {
  return JoinLines({std::string(language_code), std::string(country_code)});
}

std::optional<FileError> GravarLC(std::string_view language_code, std::string_view country_code,
                                  const std::filesystem::path& file) {
  return WriteFileAtomically(file, LcContent(language_code, country_code));
}

LanguageSaveResult LanguageSaveRules(std::string_view language_entry,
                                     std::string_view country_text) {
  LanguageSaveResult result;
  // An empty code can only mean that no entry matched, since no language in the table has an empty
  // code.
  const std::string language = CodeOfLanguageEntry(language_entry);
  if (language.empty()) {
    // Leaving the language box repairs it first, so this is only a safety net.
    result.action = LanguageSaveAction::LanguageChoiceMessage;
    // No language is known at this point, so the message comes in the default one; the later
    // messages use the language chosen in the box.
    result.message =
        BuscarTexto(Window::TForm4, "Msg_EscolhaIdioma", kDefaultLanguage.code).value_or("");
    return result;
  }
  if (country_text.empty()) {
    result.action = LanguageSaveAction::CountryChoiceMessage;
    result.message = BuscarTexto(Window::TForm4, "Msg_EscolhaPais", language).value_or("");
    return result;
  }
  for (const Country& country : TabelaPaises()) {
    // Names are compared in the chosen language's column only, so a country typed as another
    // language spells it is refused unless the spellings agree. The first matching row wins.
    if (CountryName(country, language) == country_text) {
      result.action = LanguageSaveAction::Write;
      result.language_code = language;
      result.country_code = country.code;
      return result;
    }
  }
  result.action = LanguageSaveAction::CountryListChoiceMessage;
  result.message = BuscarTexto(Window::TForm4, "Msg_EscolhaPaisLista", language).value_or("");
  return result;
}

}  // namespace orvanta
