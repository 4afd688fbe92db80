/*
 * Takes stored calculations through the form in which they are shown, either to calculate them
 * again or to store them anew. Show is the common first step: it normalizes the inputs and turns
 * the flags into check box states. RecalculateBlock passes that to Montar_Bloco for the lines, and
 * StoreAsCalculated writes it back as plain numbers.
 */
#include "document/recalculation.hpp"

#include <iterator>

#include "calculation/number_format.hpp"

namespace orvanta {

namespace {

// Calculation `number` of the document as "Go to..." shows it: its fields and check boxes.
struct ShownCalculation {
  FieldTexts fields;
  OperationFlags flags;
};

ShownCalculation Show(const CalculationBuffer& document, int number,
                      std::string_view settings_line) {
  const CalculationBuffer::Calculation kept = document.Ler_Calculo(number);
  ShownCalculation shown;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    shown.fields[i] = NormalizeField(kept.values[i], settings_line);
  }
  shown.flags = ChekBox_Mostrar(kept.flags);
  return shown;
}

}  // namespace

// Rewrites the document in place. Each calculation is copied into `shown` before its own entry is
// overwritten, and the numbers run from 1 to Count().
void StoreAsCalculated(CalculationBuffer& document, std::string_view settings_line) {
  for (int calculation = 1; calculation <= document.Count(); ++calculation) {
    const ShownCalculation shown = Show(document, calculation, settings_line);
    FieldTexts stored;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
      stored[i] = PlainNumberText(settings_line, shown.fields[i]);
    }
    document.Gravar_Calculo(calculation, stored, ChekBox_Gravar(shown.flags));
  }
}

CalculationBuffer StoredDocument(const DocumentReading& reading, std::string_view settings_line) {
  // Works on a copy, so the reading keeps the inputs as the file held them.
  CalculationBuffer document = reading.document;
  StoreAsCalculated(document, settings_line);
  return document;
}

std::vector<std::string> RecalculateBlock(const CalculationBuffer& document, int number,
                                          const CalculationContext& context) {
  const ShownCalculation shown = Show(document, number, context.settings_line);
  return Montar_Bloco(std::to_string(number), shown.fields, shown.flags, context).lines;
}

void RecalculateEachBlock(const CalculationBuffer& document, const CalculationContext& context,
                          const BlockLines& each_block) {
  for (int calculation = 1; calculation <= document.Count(); ++calculation) {
    // A fresh vector for each calculation, passed as non-const, so the callback may move the
    // strings out of it.
    std::vector<std::string> lines = RecalculateBlock(document, calculation, context);
    each_block(lines);
  }
}

RecalculatedDocument RecalculateDocument(const DocumentReading& reading,
                                         const CalculationContext& context) {
  RecalculatedDocument document;
  // The blocks are made from the inputs as read, not from the rewritten buffer; their strings are
  // moved, not copied, into the one long list.
  RecalculateEachBlock(reading.document, context, [&](std::vector<std::string>& lines) {
    document.result_lines.insert(document.result_lines.end(),
                                 std::make_move_iterator(lines.begin()),
                                 std::make_move_iterator(lines.end()));
  });
  document.buffer = StoredDocument(reading, context.settings_line);
  return document;
}

}  // namespace orvanta
