/*
 * Turns stored calculations into working lines and into the values the document keeps afterwards.
 * Both paths pass an ordinary calculation through the same step, which normalizes its fields and
 * flags, so what is calculated and what is stored start from the same shown values. Fraction
 * exercises branch off: they have their own block builder and are left out of the storing. Opening
 * a document runs both paths over one reading, the lines first and the buffer second.
 */
#include "document/recalculation.hpp"

#include <iterator>

#include "calculation/fraction_working.hpp"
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

void StoreAsCalculated(CalculationBuffer& document, std::string_view settings_line) {
  for (int calculation = 1; calculation <= document.Count(); ++calculation) {
    // Going on would write value fields and flags over an entry whose content is its fraction
    // exercise.
    if (document.FractionExerciseOf(calculation) != nullptr) continue;
    const ShownCalculation shown = Show(document, calculation, settings_line);
    FieldTexts stored;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
      stored[i] = PlainNumberText(settings_line, shown.fields[i]);
    }
    // The flags go through the check box form and back, so what is stored is what the boxes would
    // give, not the raw flags that were read.
    document.Gravar_Calculo(calculation, stored, ChekBox_Gravar(shown.flags));
  }
}

CalculationBuffer StoredDocument(const DocumentReading& reading, std::string_view settings_line) {
  CalculationBuffer document = reading.document;
  StoreAsCalculated(document, settings_line);
  return document;
}

std::vector<std::string> RecalculateBlock(const CalculationBuffer& document, int number,
                                          const CalculationContext& context,
                                          const FractionTexts& fraction_texts) {
  // A null pointer marks an ordinary calculation, which falls through to the fields below.
  if (const FractionExercise* exercise = document.FractionExerciseOf(number)) {
    return FractionBlock(std::to_string(number), *exercise,
                         FractionContext{context.settings_line, context.texts, fraction_texts});
  }
  const ShownCalculation shown = Show(document, number, context.settings_line);
  return Montar_Bloco(std::to_string(number), shown.fields, shown.flags, context).lines;
}

void RecalculateEachBlock(const CalculationBuffer& document, const CalculationContext& context,
                          const BlockLines& each_block, const FractionTexts& fraction_texts) {
  for (int calculation = 1; calculation <= document.Count(); ++calculation) {
    // Made anew in each round, so the callback may move the strings out without disturbing the
    // next block.
    std::vector<std::string> lines =
        RecalculateBlock(document, calculation, context, fraction_texts);
    each_block(lines);
  }
}

RecalculatedDocument RecalculateDocument(const DocumentReading& reading,
                                         const CalculationContext& context,
                                         const FractionTexts& fraction_texts) {
  RecalculatedDocument document;
  RecalculateEachBlock(
      reading.document, context,
      [&](std::vector<std::string>& lines) {
        document.result_lines.insert(document.result_lines.end(),
                                     std::make_move_iterator(lines.begin()),
                                     std::make_move_iterator(lines.end()));
      },
      fraction_texts);
  // Works on its own copy of the reading's document, so the blocks above were calculated from the
  // values as read, not from the rewritten ones.
  document.buffer = StoredDocument(reading, context.settings_line);
  return document;
}

}  // namespace orvanta
