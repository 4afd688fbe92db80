/*
 * Looks up the interface texts of a window in one language and returns them in code page 1252.
 * WindowEntries and AccessibleTexts turn the language code into an index and let the window's own
 * function fill a list, which the Append overloads can extend from tables of UTF-8 lines.
 * BuscarTexto and FindList build that list anew on each call and pick one entry by name. An
 * unknown language code yields an empty list or no value, never another language's text.
 */
#include "localization/catalogue.hpp"

#include "localization/catalogue_data.hpp"
#include "localization/languages.hpp"
#include "text/cp1252.hpp"

namespace orvanta {
namespace catalogue {

// Adds to the end of `output` and keeps what is there. The last member, the items of a list, stays
// empty, because a Line carries a single text for each language.
void Append(std::vector<CatalogueEntry>& output, const Line* lines, std::size_t how_many,
            Language language) {
  for (std::size_t i = 0; i < how_many; ++i) {
    const Line& line = lines[i];
    output.push_back(
        {std::string(line.name), line.type, cp1252::FromUtf8(line.texts[language]), {}});
  }
}

void Append(std::vector<AccessibleText>& output, const AccessibleLine* lines, std::size_t how_many,
            Language language) {
  for (std::size_t i = 0; i < how_many; ++i) {
    output.push_back({std::string(lines[i].name), cp1252::FromUtf8(lines[i].texts[language]),
                      cp1252::FromUtf8(lines[i].descriptions[language])});
  }
}

}  // namespace catalogue

// An empty result is how callers recognise an unknown language code.
std::vector<CatalogueEntry> WindowEntries(Window window, std::string_view language_code) {
  std::vector<CatalogueEntry> entries;
  const InterfaceLanguage* found = FindLanguage(language_code);
  if (found == nullptr) return entries;
  const catalogue::Language language = found->index;
  switch (window) {
    case Window::TForm1:
      catalogue::EntriesTForm1(language, entries);
      break;
    case Window::TForm2:
      catalogue::EntriesTForm2(language, entries);
      break;
    case Window::TForm3:
      catalogue::EntriesTForm3(language, entries);
      break;
    case Window::TForm4:
      catalogue::EntriesTForm4(language, entries);
      break;
    case Window::TForm5:
      catalogue::EntriesTForm5(language, entries);
      break;
    case Window::TForm6:
      catalogue::EntriesTForm6(language, entries);
      break;
  }
  return entries;
}

std::vector<AccessibleText> AccessibleTexts(Window window, std::string_view language_code) {
  std::vector<AccessibleText> texts;
  const InterfaceLanguage* found = FindLanguage(language_code);
  if (found == nullptr) return texts;
  const catalogue::Language language = found->index;
  switch (window) {
    case Window::TForm1:
      catalogue::AccessibleTForm1(language, texts);
      break;
    case Window::TForm2:
      catalogue::AccessibleTForm2(language, texts);
      break;
    case Window::TForm3:
      catalogue::AccessibleTForm3(language, texts);
      break;
    case Window::TForm4:
      catalogue::AccessibleTForm4(language, texts);
      break;
    case Window::TForm5:
      catalogue::AccessibleTForm5(language, texts);
      break;
    case Window::TForm6:
      catalogue::AccessibleTForm6(language, texts);
      break;
  }
  return texts;
}

std::optional<std::string> BuscarTexto(Window window, std::string_view name,
                                       std::string_view language_code) {
  std::vector<CatalogueEntry> entries = WindowEntries(window, language_code);
  // Entries exist only if the language was found, so FindLanguage cannot return null here. The
  // loose entries are added at the end, so a window entry of the same name is found first.
  if (window == Window::TForm4 && !entries.empty()) {
    catalogue::LooseEntriesTForm4(FindLanguage(language_code)->index, entries);
  }
  for (CatalogueEntry& entry : entries) {
    if (entry.name == name) return std::move(entry.text);
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> FindList(Window window, std::string_view name,
                                                 std::string_view language_code) {
  for (CatalogueEntry& entry : WindowEntries(window, language_code)) {
    // The type must match as well, so an entry of another type with this name is passed over.
    if (entry.name == name && entry.type == EntryType::List) return std::move(entry.items);
  }
  return std::nullopt;
}

// Goes through the pattern once and does not scan inserted text again: a "%2" inside `first` stays
// as it is. "%1 of %2" with "3" and "5" gives "3 of 5".
std::string FillPlaceholders(std::string_view pattern, std::string_view first,
                             std::string_view second) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A "%" at the end, or before any character other than 1 or 2, is copied as ordinary text.
    if (pattern[i] == '%' && i + 1 < pattern.size() &&
        (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
      text += pattern[i + 1] == '1' ? first : second;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace orvanta
