#pragma once

#include <functional>
#include <string>
#include <string_view>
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

// The parts of opening a document, for callers that calculate a piece at a time: the buffer that
// holds every calculation's inputs as Calculate stores them, and the lines of calculation
// `number` of the document as read (a buffer holding the read lines).
CalculationBuffer StoredDocument(const DocumentReading& reading, std::string_view settings_line);
std::vector<std::string> RecalculateBlock(const CalculationBuffer& document, int number,
                                          const CalculationContext& context);

// Every calculation calculated again, its lines handed to `each_block` as soon as they are made,
// so that a large document's text need not be held whole.
using BlockLines = std::function<void(std::vector<std::string>& lines)>;
void RecalculateEachBlock(const DocumentReading& reading, const CalculationContext& context,
                          const BlockLines& each_block);

}  // namespace orvanta
