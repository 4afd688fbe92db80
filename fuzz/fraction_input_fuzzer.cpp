// A fraction exercise as typed, with the language, the task, the method and the settings line
// taken from the input. Checks that an accepted text is an exercise the engine works, that its
// text as Go to writes it reads back as the same exercise, that the answer is exact rational
// arithmetic's, and that its working is written; a refusal always has a message.
#include <gmpxx.h>

#include "calculation/fraction_input.hpp"
#include "calculation/fraction_working.hpp"
#include "fuzz_input.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/fraction_texts.hpp"
#include "localization/languages.hpp"
#include "settings/settings_store.hpp"

namespace {

using namespace orvanta;

ORVANTA_FUZZ_CHECK_CODE std::string Exact(const FractionExercise& exercise) {
  mpq_class value(mpz_class(exercise.fractions[0].numerator),
                  mpz_class(exercise.fractions[0].denominator));
  for (std::size_t i = 1; i < exercise.fractions.size(); ++i) {
    const mpq_class term(mpz_class(exercise.fractions[i].numerator),
                         mpz_class(exercise.fractions[i].denominator));
    value += exercise.signs[i - 1] == '+' ? term : mpq_class(-term);
  }
  value.canonicalize();
  return value.get_den() == 1 ? value.get_num().get_str() : value.get_str();
}

// Whether the settings line writes numbers as the parser reads them back: a grouping symbol
// that shapes no exercise and differs from the decimal symbol.
ORVANTA_FUZZ_CHECK_CODE bool ReadsBack(std::string_view line) {
  if (line.size() < 6) return true;
  const char grouping = line[3];
  return grouping != line[0] &&
         (grouping == '.' || grouping == ',' || grouping == ' ' || grouping == '\'');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const std::string_view language = kLanguages[input.Byte() % kLanguageCount].code;
  const uint8_t task_byte = input.Byte() % 5;
  const std::optional<FractionTask> task =
      task_byte == 4 ? std::nullopt : std::optional(static_cast<FractionTask>(task_byte));
  const GcdMethod method =
      input.Byte() % 2 == 0 ? GcdMethod::kPrimeFactors : GcdMethod::kSuccessiveDivision;
  Lista_Config config;
  config.LoadContent(std::string(input.Field()));
  const std::string settings_line = config.Linha_Config();
  const std::string_view text = input.Rest();

  const FractionParse parse = ParseFractionExercise(text, task, settings_line, method);
  if (!parse.ok()) {
    fuzz::Check(!FractionRefusalMessage(parse.refusal, language).empty(), "a refusal has words");
    return 0;
  }
  const FractionExercise& exercise = *parse.exercise;
  fuzz::Check(ValidExercise(exercise), "an accepted exercise is valid");
  fuzz::Check(!task || exercise.task == *task, "the task asked for");
  if (ReadsBack(settings_line)) {
    const std::string written = ExerciseText(exercise, settings_line);
    const FractionParse again =
        ParseFractionExercise(written, exercise.task, settings_line, method);
    fuzz::Check(again.ok() && *again.exercise == exercise, "Go to's text reads back", written);
  }
  if (exercise.task == FractionTask::kSimplify || exercise.task == FractionTask::kAddSubtract) {
    fuzz::Check(FractionAnswer(exercise) == Exact(exercise), "the exact answer");
  }
  const CalculationTexts texts = *CalculationTextsFor(language);
  const FractionTexts fraction_texts = *FractionTextsFor(language);
  const std::vector<std::string> lines =
      FractionWorkingLines(exercise, FractionContext{settings_line, texts, fraction_texts});
  fuzz::Check(!lines.empty() && lines.back().empty(), "the working ends with an empty line");
  return 0;
}
