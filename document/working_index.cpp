/*
 * Keeps two parallel arrays of running totals, lines and characters, in which entry i is where
 * section i starts and the last entry is the end of what has been measured. Appending extends the
 * totals, replacing or inserting shifts the later ones, and a binary search turns a position back
 * into its section. MeasureSections fills the index in batches, going on from wherever the
 * previous call stopped.
 */
#include "document/working_index.hpp"

#include <algorithm>

namespace orvanta {

namespace {

struct Measure {
  std::uint64_t lines = 0;
  std::uint64_t characters = 0;
};

Measure MeasureOf(const WorkingIndex::Lines& lines) {
  Measure measure{lines.size(), 0};
  // The 2 is the CR LF after each line: lines of 3 and 0 characters measure 7.
  for (const std::string& line : lines) measure.characters += line.size() + 2;
  return measure;
}

// The last position in `starts` not after `value`.
std::size_t Holding(const std::vector<std::uint64_t>& starts, std::uint64_t value) {
  // The end total stays out of the search: with starts 0, 5, 9, the value 5 gives section 1, and
  // so does 9. At least one section must have been measured.
  const auto after = std::upper_bound(starts.begin(), starts.end() - 1, value);
  return static_cast<std::size_t>(after - starts.begin()) - 1;
}

}  // namespace

void WorkingIndex::Clear() {
  first_line_.assign(1, 0);
  first_character_.assign(1, 0);
}

void WorkingIndex::Append(const Lines& lines) {
  const Measure measure = MeasureOf(lines);
  first_line_.push_back(first_line_.back() + measure.lines);
  first_character_.push_back(first_character_.back() + measure.characters);
}

void WorkingIndex::Replace(std::size_t section, const Lines& lines) {
  const Measure measure = MeasureOf(lines);
  // Signed, because a section can also shrink and move the later ones up.
  const auto old_lines = static_cast<std::int64_t>(first_line_[section + 1] - first_line_[section]);
  const auto old_characters =
      static_cast<std::int64_t>(first_character_[section + 1] - first_character_[section]);
  Shift(section + 1, static_cast<std::int64_t>(measure.lines) - old_lines,
        static_cast<std::int64_t>(measure.characters) - old_characters);
}

void WorkingIndex::Insert(std::size_t section, const Lines& lines) {
  const Measure measure = MeasureOf(lines);
  const auto offset = static_cast<std::ptrdiff_t>(section);
  // The old start is duplicated, then Shift moves the second copy and all after it: 0, 5, 9 with 3
  // lines inserted at 1 becomes 0, 5, 5, 9 and then 0, 5, 8, 12.
  first_line_.insert(first_line_.begin() + offset, first_line_[section]);
  first_character_.insert(first_character_.begin() + offset, first_character_[section]);
  Shift(section + 1, static_cast<std::int64_t>(measure.lines),
        static_cast<std::int64_t>(measure.characters));
}

void WorkingIndex::Shift(std::size_t from, std::int64_t lines, std::int64_t characters) {
  for (std::size_t i = from; i < first_line_.size(); ++i) {
    first_line_[i] = static_cast<std::uint64_t>(static_cast<std::int64_t>(first_line_[i]) + lines);
    first_character_[i] =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(first_character_[i]) + characters);
  }
}

std::size_t WorkingIndex::SectionOfLine(std::uint64_t line) const {
  return Holding(first_line_, line);
}

std::size_t WorkingIndex::SectionOfCharacter(std::uint64_t offset) const {
  return Holding(first_character_, offset);
}

bool MeasureSections(const Working& working, WorkingIndex& index, std::size_t at_least,
                     std::chrono::steady_clock::time_point until) {
  std::size_t done = 0;
  while (index.Sections() < working.Sections() &&
         (done < at_least || std::chrono::steady_clock::now() < until)) {
    index.Append(*working.RenderSection(index.Sections()));
    ++done;
  }
  return index.Sections() < working.Sections();
}

}  // namespace orvanta
