#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/text_file.hpp"
#include "localization/languages.hpp"

// LC.INI, the language and country file: line 1 the language code (one of the language table's),
// line 2 the country code of TabelaPaises. Its readers work on the file's bytes (nothing when the
// file is missing); only the language window writes it, through GravarLC. Texts are code page 1252.
namespace orvanta {

// True for a code of the language table, exactly ("en", "EN " and the like are not codes).
bool ValidLanguage(std::string_view language_code);

// The value of a line: the text after its first "=" when it holds one, otherwise the whole
// line; not trimmed.
std::string ValorLinha(std::string_view line);
// The value of line `number` (1-based) of a list; empty when the list has no such line.
std::string ValorLinha(const std::vector<std::string>& lines, std::size_t number);

// The file's contents, or nothing when it is missing or unreadable.
std::optional<std::string> LerLC(const std::filesystem::path& file);

// The main window's reading (PTraduz_LC_INI without the window): what it keeps and which
// language it applies.
struct LcReading {
  std::vector<std::string> ListaLC;  // the raw lines, kept until the next reading
  bool LC_Invalido = true;           // missing, empty, or an invalid language or country
  // The language to apply: line 1's value, or the default language's ("EN").
  std::string CodigoIdioma = std::string(kDefaultLanguage.code);
};
LcReading PTraduz_LC_INI(const std::optional<std::string>& content);

// The advertising suffix from the raw lines of ListaLC: "-ou-en" without lines; "-" + line 2
// unless line 2 is "OU"; otherwise "-ou-" + line 1. A list with text but no line 2 is taken as
// "other countries": "-ou-" + line 1. Lower case applies to A-Z only.
std::string CalcularSufixo(const std::vector<std::string>& lc_list);

// The splash, About, help and settings windows: the language of line 1 when it is valid,
// "EN" otherwise. The country is not looked at.
std::string SecondaryWindowLanguage(const std::optional<std::string>& content);

// The language window's reading at creation. Only when the language is valid and line 2 is the
// code of a row (the last matching row counts) is that language applied and the two boxes
// preset; otherwise "EN" is applied and nothing is preset.
struct LanguageWindowLcReading {
  std::string CodigoIdioma = std::string(kDefaultLanguage.code);
  bool preset = false;
  std::string language_entry;  // "English", "Español" or "Português" when preset
  std::string country_name;    // the row's name in that language's column when preset
};
LanguageWindowLcReading ReadLcForLanguageWindow(const std::optional<std::string>& content);

// The language box's items, never translated: each language's native name ("English",
// "Español", "Português"), in the language table's order.
const PerLanguage<std::string>& LanguageEntries();
// The language code of one of those items ("EN", "FR", ...); empty for any other text.
std::string CodeOfLanguageEntry(std::string_view entry);
// The item of a language code; empty for any other code.
std::string EntryOfLanguageCode(std::string_view language_code);

// The whole content of LC.INI for two codes: each line followed by CR LF.
std::string LcContent(std::string_view language_code, std::string_view country_code);
// Replaces LC.INI atomically; the old file is left untouched on failure.
std::optional<FileError> GravarLC(std::string_view language_code, std::string_view country_code,
                                  const std::filesystem::path& file);

// The language window's "Save and Exit" rules on the two boxes' texts.
enum class LanguageSaveAction {
  Write,                     // write language_code and country_code, then report the outcome
  CountryChoiceMessage,      // the country box is empty
  CountryListChoiceMessage,  // the country text names no row of the entry's column
  LanguageChoiceMessage,     // the language box holds none of its items
};
struct LanguageSaveResult {
  LanguageSaveAction action = LanguageSaveAction::Write;
  std::string language_code;  // Write only
  std::string country_code;   // Write only
  std::string message;        // the message to show, in the language of the box's entry
};
LanguageSaveResult LanguageSaveRules(std::string_view language_entry,
                                     std::string_view country_text);

}  // namespace orvanta
