/*
 * Looks up the practice window's texts by name in a list that PracticeTextsFor builds from the
 * catalogue for one language. An unknown language code stops before the catalogue is read.
 */
#include "localization/practice_texts.hpp"

#include "localization/catalogue.hpp"
#include "localization/catalogue_data.hpp"
#include "localization/languages.hpp"

namespace orvanta {

const std::string& PracticeTexts::operator[](std::string_view name) const {
  for (const auto& [entry, text] : entries_) {
    if (entry == name) return text;
  }
  // The name is kept in the object because the caller gets a reference. The next lookup that fails
  // overwrites it, so copy the result to keep it.
  missing_ = std::string(name);
  return missing_;
}

bool PracticeTexts::Has(std::string_view name) const {
  for (const auto& entry : entries_) {
    if (entry.first == name) return true;
  }
  return false;
}

std::string PracticeTexts::Fill(std::string_view name, std::string_view first,
                                std::string_view second) const {
  return FillPlaceholders((*this)[name], first, second);
}

std::optional<PracticeTexts> PracticeTextsFor(std::string_view language_code) {
  const InterfaceLanguage* language = FindLanguage(language_code);
  if (language == nullptr) return std::nullopt;
  std::vector<CatalogueEntry> entries;
  catalogue::PracticeEntries(language->index, entries);
  PracticeTexts texts;
  // The entries are local to this function, so their strings can be moved out.
  for (CatalogueEntry& entry : entries) {
    texts.entries_.emplace_back(std::move(entry.name), std::move(entry.text));
  }
  return texts;
}

}  // namespace orvanta
