#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "document/working.hpp"

namespace orvanta {

// Where each section of the working starts, in lines and in characters of the result text
// (code page 1252, CR LF after every line), for the sections measured so far: the result view
// scrolls, numbers its lines and counts character positions over the whole document with it,
// without holding the text.
class WorkingIndex {
 public:
  using Lines = std::vector<std::string>;

  void Clear();
  // The next section, measured from its lines.
  void Append(const Lines& lines);
  // A measured section whose lines changed.
  void Replace(std::size_t section, const Lines& lines);
  // A section measured in before `section`; the later ones move down.
  void Insert(std::size_t section, const Lines& lines);

  std::size_t Sections() const { return first_line_.size() - 1; }
  std::uint64_t LineCount() const { return first_line_.back(); }
  std::uint64_t CharacterCount() const { return first_character_.back(); }
  // Where `section` starts (0-based); Sections() gives the end.
  std::uint64_t FirstLine(std::size_t section) const { return first_line_[section]; }
  std::uint64_t FirstCharacter(std::size_t section) const { return first_character_[section]; }
  // The section holding a line (below LineCount()) or a character (below CharacterCount()).
  std::size_t SectionOfLine(std::uint64_t line) const;
  std::size_t SectionOfCharacter(std::uint64_t offset) const;

 private:
  void Shift(std::size_t from, std::int64_t lines, std::int64_t characters);

  std::vector<std::uint64_t> first_line_{0};
  std::vector<std::uint64_t> first_character_{0};
};

// Measures the working's sections after those `index` holds, each rendered apart from the
// working's cache: at least `at_least` of them, then more until `until`. True while some are
// left.
bool MeasureSections(const Working& working, WorkingIndex& index, std::size_t at_least,
                     std::chrono::steady_clock::time_point until);

}  // namespace orvanta
