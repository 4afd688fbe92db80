/*
 * Takes a private copy of a document with its working, and cuts a character range out of a
 * working's text section by section. Offsets count CR LF after each line while the pieces carry a
 * single LF, so a piece can be shorter than the count reported with it.
 */
#include "document/working_copy.hpp"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

namespace orvanta {

// working_ refers to the member document_, not to the parameter, so document_ must stay declared
// before it. The explanation's section is skipped because its number 0 is no calculation.
WorkingCopy::WorkingCopy(const CalculationBuffer& document, const Working& working)
    : document_(document), working_(document_) {
  working_.SetSettings(working.Settings());
  if (working.ExplanationShown()) working_.ShowExplanation();
  for (std::size_t section = working.ExplanationShown() ? 1 : 0; section < working.Sections();
       ++section) {
    working_.ShowCalculation(working.CalculationOf(section));
  }
}

bool ForEachCopiedPiece(const Working& working, const WorkingIndex& index, std::uint64_t start,
                        std::uint64_t end, bool to_the_end, const CopiedPiece& each) {
  // Also keeps end - 1 below from wrapping when end is 0.
  if (!to_the_end && start >= end) return true;
  const std::size_t first =
      start < index.CharacterCount() ? index.SectionOfCharacter(start) : index.Sections();
  const std::size_t past_last =
      to_the_end ? working.Sections() : index.SectionOfCharacter(end - 1) + 1;
  std::string piece;
  for (std::size_t section = first; section < past_last; ++section) {
    // The range within the section's text.
    const std::uint64_t from = section == first ? start - index.FirstCharacter(first) : 0;
    const std::uint64_t to = !to_the_end && section + 1 == past_last
                                 ? end - index.FirstCharacter(section)
                                 : std::numeric_limits<std::uint64_t>::max();
    const std::shared_ptr<const Working::Lines> lines = working.RenderSection(section);
    piece.clear();
    std::uint64_t at = 0;  // where the line starts in the section's text
    for (const std::string& line : *lines) {
      const std::uint64_t cr = at + line.size();
      if (from < cr && at < to) {
        const std::uint64_t first_kept = std::max(from, at);
        piece.append(line, static_cast<std::size_t>(first_kept - at),
                     static_cast<std::size_t>(std::min(to, cr) - first_kept));
      }
      // For a section starting with the line "ab", CR is character 2 and LF is 3: the range 0 to 4
      // gives "ab" and LF, 0 to 3 gives "ab" and CR, 3 to 4 gives LF alone.
      const bool cr_kept = from <= cr && cr < to;
      const bool lf_kept = from <= cr + 1 && cr + 1 < to;
      if (lf_kept) {
        piece.push_back('\n');
      } else if (cr_kept) {
        piece.push_back('\r');
      }
      at = cr + 2;
      if (at >= to) break;
    }
    if (!each(piece, std::min(to, at) - from)) return false;
  }
  return true;
}

}  // namespace orvanta
