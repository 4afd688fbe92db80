/*
 * Loads one language's practice texts from the catalogue into a list of name and text pairs, then
 * looks them up by a linear search in which the first match counts. Fill goes through the same
 * lookup, so an unknown name yields that name as its pattern.
 */
#include "localization/practice_texts.hpp"

#include "localization/catalogue_data.hpp"

namespace orvanta {

const std::string& PracticeTexts::operator[](std::string_view name) const {
  for (const auto& [entry, text] : entries_) {
    if (entry == name) return text;
  }
  // The returned reference points at this one shared string, so the next failed lookup changes
  // what an earlier one returned.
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
  const std::string& pattern = (*this)[name];
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // One pass over the pattern, so a "%1" inside an inserted text stays as it is. "%1 of %2" with
    // "3" and "10" gives "3 of 10"; "%3" or a final "%" is copied unchanged.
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

std::optional<PracticeTexts> PracticeTextsFor(std::string_view language_code) {
  catalogue::Language language = -1;
  if (language_code == "EN") language = 0;
  if (language_code == "ES") language = 1;
  if (language_code == "PT") language = 2;
  if (language < 0) return std::nullopt;
  std::vector<CatalogueEntry> entries;
  catalogue::PracticeEntries(language, entries);
  PracticeTexts texts;
  for (CatalogueEntry& entry : entries) {
    texts.entries_.emplace_back(std::move(entry.name), std::move(entry.text));
  }
  return texts;
}

}  // namespace orvanta
