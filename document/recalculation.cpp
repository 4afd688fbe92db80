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

CalculationBuffer StoredDocument(const DocumentReading& reading, std::string_view settings_line) {
  CalculationBuffer buffer;
  buffer.ReplaceLines(reading.lines);
  for (int calculation = 1; calculation <= reading.count; ++calculation) {
    const ShownCalculation shown = Show(buffer, calculation, settings_line);
    FieldTexts stored;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
      stored[i] = PlainNumberText(settings_line, shown.fields[i]);
    }
    buffer.Gravar_Calculo(calculation, stored, ChekBox_Gravar(shown.flags));
  }
  return buffer;
}

std::vector<std::string> RecalculateBlock(const CalculationBuffer& document, int number,
                                          const CalculationContext& context) {
  const ShownCalculation shown = Show(document, number, context.settings_line);
  return Montar_Bloco(std::to_string(number), shown.fields, shown.flags, context).lines;
}

void RecalculateEachBlock(const DocumentReading& reading, const CalculationContext& context,
                          const BlockLines& each_block) {
  CalculationBuffer opened;
  opened.ReplaceLines(reading.lines);
  for (int calculation = 1; calculation <= reading.count; ++calculation) {
    std::vector<std::string> lines = RecalculateBlock(opened, calculation, context);
    each_block(lines);
  }
}

RecalculatedDocument RecalculateDocument(const DocumentReading& reading,
                                         const CalculationContext& context) {
  RecalculatedDocument document;
  RecalculateEachBlock(reading, context, [&](std::vector<std::string>& lines) {
    document.result_lines.insert(document.result_lines.end(),
                                 std::make_move_iterator(lines.begin()),
                                 std::make_move_iterator(lines.end()));
  });
  document.buffer = StoredDocument(reading, context.settings_line);
  return document;
}

}  // namespace orvanta
