#include "document/recalculation.hpp"

#include <iterator>

#include "calculation/number_format.hpp"

namespace orvanta {

CalculationBuffer RecalculateEachBlock(const DocumentReading& reading,
                                       const CalculationContext& context,
                                       const BlockLines& each_block) {
  CalculationBuffer buffer;
  buffer.ReplaceLines(reading.lines);
  for (int calculation = 1; calculation <= reading.count; ++calculation) {
    const CalculationBuffer::Calculation kept = buffer.Ler_Calculo(calculation);
    FieldTexts fields;
    FieldTexts stored;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
      fields[i] = NormalizeField(kept.values[i], context.settings_line);
      stored[i] = PlainNumberText(context.settings_line, fields[i]);
    }
    const OperationFlags flags = ChekBox_Mostrar(kept.flags);
    buffer.Gravar_Calculo(calculation, stored, ChekBox_Gravar(flags));
    CalculationBlock block = Montar_Bloco(std::to_string(calculation), fields, flags, context);
    each_block(block.lines);
  }
  return buffer;
}

RecalculatedDocument RecalculateDocument(const DocumentReading& reading,
                                         const CalculationContext& context) {
  RecalculatedDocument document;
  document.buffer = RecalculateEachBlock(reading, context, [&](std::vector<std::string>& lines) {
    document.result_lines.insert(document.result_lines.end(),
                                 std::make_move_iterator(lines.begin()),
                                 std::make_move_iterator(lines.end()));
  });
  return document;
}

}  // namespace orvanta
