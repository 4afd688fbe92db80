#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "document/calculation_buffer.hpp"
#include "document/working.hpp"
#include "document/working_index.hpp"

namespace orvanta {

// The document and its working as they are now, copied, so that another thread can render them
// while the window goes on with the originals.
class WorkingCopy {
 public:
  WorkingCopy(const CalculationBuffer& document, const Working& working);
  WorkingCopy(const WorkingCopy&) = delete;
  WorkingCopy& operator=(const WorkingCopy&) = delete;

  const Working& Result() const { return working_; }

 private:
  CalculationBuffer document_;
  Working working_;
};

// The text between two character offsets of the working (CR LF after every line), rendering
// only the sections `index` places there; empty once `stop` says so. `done` counts the sections
// rendered.
template <typename Stop, typename Done>
std::string TextBetween(const Working& working, const WorkingIndex& index, std::uint64_t start,
                        std::uint64_t end, Stop stop, Done done) {
  std::string text;
  if (start >= end) return text;
  const std::size_t last = index.SectionOfCharacter(end - 1);
  for (std::size_t section = index.SectionOfCharacter(start); section <= last; ++section) {
    if (stop()) return {};
    std::string piece;
    const std::shared_ptr<const Working::Lines> lines = working.RenderSection(section);
    for (const std::string& line : *lines) piece.append(line).append("\r\n");
    const std::uint64_t first = index.FirstCharacter(section);
    const std::uint64_t from = start > first ? start - first : 0;
    const std::uint64_t to = std::min<std::uint64_t>(end - first, piece.size());
    text.append(piece, static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    done(section);
  }
  return text;
}

}  // namespace orvanta
