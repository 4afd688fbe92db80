#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calculation/operations.hpp"
#include "document/calculation_buffer.hpp"
#include "document/document_file.hpp"

namespace orvanta {

// What opening a document shows: every calculation, in order, shown in the value fields the way
// "Go to..." shows it and calculated again; the buffer then holds the inputs as the Calculate
// command stores them.
struct RecalculatedDocument {
  std::vector<std::string> result_lines;
  CalculationBuffer buffer;
};

RecalculatedDocument RecalculateDocument(const DocumentReading& reading,
                                         const CalculationContext& context);

// The same, handing each calculation's lines to `each_block` as soon as they are made, so that
// a large document's text need not be held whole; returns the buffer.
using BlockLines = std::function<void(std::vector<std::string>& lines)>;
CalculationBuffer RecalculateEachBlock(const DocumentReading& reading,
                                       const CalculationContext& context,
                                       const BlockLines& each_block);

}  // namespace orvanta
