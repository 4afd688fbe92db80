#include "document/recalculation.hpp"

#include "calculation/number_format.hpp"

namespace orvanta {

RecalculatedDocument RecalculateDocument(const DocumentReading& reading,
                                         const CalculationContext& context) {
  RecalculatedDocument document;
  document.buffer.ReplaceLines(reading.lines);
  for (int calculation = 1; calculation <= reading.count; ++calculation) {
    const CalculationBuffer::Calculation kept = document.buffer.Ler_Calculo(calculation);
    FieldTexts fields;
    FieldTexts stored;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
      fields[i] = NormalizeField(kept.values[i], context.settings_line);
      stored[i] = PlainNumberText(context.settings_line, fields[i]);
    }
    const OperationFlags flags = ChekBox_Mostrar(kept.flags);
    document.buffer.Gravar_Calculo(calculation, stored, ChekBox_Gravar(flags));
    const CalculationBlock block =
        Montar_Bloco(std::to_string(calculation), fields, flags, context);
    document.result_lines.insert(document.result_lines.end(), block.lines.begin(),
                                 block.lines.end());
  }
  return document;
}

}  // namespace orvanta
