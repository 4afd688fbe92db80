#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/fraction_texts.hpp"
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

// A fraction exercise's block is written with `fraction_texts` (those of the context's language;
// a caller whose documents hold none may leave them out).
RecalculatedDocument RecalculateDocument(const DocumentReading& reading,
                                         const CalculationContext& context,
                                         const FractionTexts& fraction_texts = {});

// An opened document's calculations stored as Calculate stores them: each input as "Go to..."
// shows it, written plain, and the flags as the check boxes show them. Fraction exercises stay
// as they are.
void StoreAsCalculated(CalculationBuffer& document, std::string_view settings_line);
CalculationBuffer StoredDocument(const DocumentReading& reading, std::string_view settings_line);

// The working of calculation `number`: its inputs shown as "Go to..." shows them, calculated,
// or its fraction exercise worked.
std::vector<std::string> RecalculateBlock(const CalculationBuffer& document, int number,
                                          const CalculationContext& context,
                                          const FractionTexts& fraction_texts = {});

// Every calculation calculated again, its lines handed to `each_block` as soon as they are made,
// so that a large document's text need not be held whole.
using BlockLines = std::function<void(std::vector<std::string>& lines)>;
void RecalculateEachBlock(const CalculationBuffer& document, const CalculationContext& context,
                          const BlockLines& each_block, const FractionTexts& fraction_texts = {});

}  // namespace orvanta
