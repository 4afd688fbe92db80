// Opening a document file; an accepted file, saved and opened again, gives the same
// calculations and fraction exercises. "Go to..." finds each calculation's block in the result
// text.
#include "document/calculation_buffer.hpp"
#include "document/document_file.hpp"
#include "document/recalculation.hpp"
#include "fuzz_input.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/fraction_texts.hpp"
#include "localization/languages.hpp"
#include "settings/settings_store.hpp"
#include "text/text_lines.hpp"

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const std::string_view language = kLanguages[input.Byte() % kLanguageCount].code;
  const CalculationTexts texts = *CalculationTextsFor(language);
  const FractionTexts fraction_texts = *FractionTextsFor(language);
  // The settings line as the program has it: line 1 of CONFIG.INI.
  Lista_Config config;
  config.LoadContent(std::string(input.Field()));
  const std::string settings_line = config.Linha_Config();
  const std::string_view bytes = input.Rest();

  const DocumentReading reading = Ler_Documento(bytes);
  if (reading.refusal) {
    fuzz::Check(reading.count == 0, "nothing loaded from a refused file");
    return 0;
  }
  const CalculationContext context{settings_line, texts};
  const RecalculatedDocument opened = RecalculateDocument(reading, context, fraction_texts);

  const std::string saved = Gravar_Documento(opened.buffer);
  const DocumentReading reread = Ler_Documento(saved);
  fuzz::Check(!reread.refusal, "a saved document opens", saved);
  fuzz::Check(reread.count == reading.count, "the same number of calculations");
  const RecalculatedDocument reopened = RecalculateDocument(reread, context, fraction_texts);
  for (int calculation = 1; calculation <= reading.count; ++calculation) {
    const FractionExercise* read = reading.document.FractionExerciseOf(calculation);
    const FractionExercise* again = reread.document.FractionExerciseOf(calculation);
    fuzz::Check((read == nullptr) == (again == nullptr) && (read == nullptr || *read == *again),
                "the same fraction exercises", saved);
  }
  // The stored inputs read back as they were stored, unless a hand-edited settings line gives
  // both symbols the same character (the settings window never writes one): a stored fraction's
  // decimal mark then also reads as grouping, so a stored "2,418" may come back as 2418 or 2
  // and the calculations may differ. Such a line is left as it is read.
  const bool same_symbols = settings_line.size() >= 4 && settings_line[0] == settings_line[3];
  if (!same_symbols) {
    fuzz::Check(reopened.result_lines == opened.result_lines, "the same calculations", saved);
    const std::vector<std::string> first = DocumentLines(opened.buffer);
    const std::vector<std::string> second = DocumentLines(reopened.buffer);
    fuzz::Check(first.size() == second.size(), "the same buffer", saved);
    for (std::size_t i = 0; i < first.size(); ++i) {
      fuzz::Check(first[i] == second[i], "the same buffer", first[i] + " | " + second[i]);
    }
  }

  const std::string result = JoinLines(opened.result_lines);
  for (int calculation = 1; calculation <= reading.count && calculation <= 3; ++calculation) {
    const auto position = Localizar_Bloco(result, std::to_string(calculation));
    fuzz::Check(position && position->start >= 1 && position->start <= position->end &&
                    position->end <= result.size() + 1,
                "each calculation's block is found within the text");
  }
  return 0;
}
