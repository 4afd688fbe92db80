#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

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

// One section's part of a copied range, and how many characters of the working's text (CR LF
// after every line) it stands for; false stops the copy.
using CopiedPiece = std::function<bool(std::string_view piece, std::uint64_t characters)>;

// The working's text from character `start` to character `end` as the clipboard takes it, built
// in one pass: every line break a single LF, where the text has CR LF; only a range's end cut
// between the two keeps its CR alone. With `to_the_end`, the range goes on to the working's last
// section, however many of them `index` has measured (`start` lies in the measured ones). Each
// section the range covers is rendered once and handed to `each`; false once `each` stopped it.
bool ForEachCopiedPiece(const Working& working, const WorkingIndex& index, std::uint64_t start,
                        std::uint64_t end, bool to_the_end, const CopiedPiece& each);

}  // namespace orvanta
