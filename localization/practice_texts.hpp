#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The practice window's texts in one language (code page 1252): its captions and accessible
// names, the hints, the guidance and the summary. "%1" and "%2" stand for numbers.
namespace orvanta {

class PracticeTexts {
 public:
  // The text of an entry; the entry's own name when there is none (a fault the tests catch).
  const std::string& operator[](std::string_view name) const;
  bool Has(std::string_view name) const;
  const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries_; }

  // "%1" (and "%2") replaced.
  std::string Fill(std::string_view name, std::string_view first,
                   std::string_view second = {}) const;

 private:
  friend std::optional<PracticeTexts> PracticeTextsFor(std::string_view language_code);
  std::vector<std::pair<std::string, std::string>> entries_;
  mutable std::string missing_;
};

// The texts of a language of the language table; nothing for any other code.
std::optional<PracticeTexts> PracticeTextsFor(std::string_view language_code);

}  // namespace orvanta
