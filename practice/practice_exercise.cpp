/*
 * Checks an exercise's values, builds the exercise with its working, and converts values and steps
 * to and from text. Building fills the data the kinds share, then lets the kind's entry from
 * KindRow add the steps. Checking, reading and writing values send fraction kinds to their own
 * functions, because their values follow other rules.
 */
#include "practice/practice_exercise.hpp"

#include <algorithm>
#include <functional>

#include "calculation/number_format.hpp"
#include "calculation/working_values.hpp"
#include "practice/practice_entry.hpp"
#include "practice/practice_fractions.hpp"
#include "practice/practice_kind.hpp"

namespace orvanta {
namespace {

// The primes after the bar, in table order; a row with divisor 0 has none to give. For 12 and 18
// they are 2, 2, 3 and 3.
std::vector<int32_t> DivisorsOf(const std::vector<DivisionRow>& rows) {
  std::vector<int32_t> divisors;
  for (const DivisionRow& row : rows) {
    if (row.divisor != 0) divisors.push_back(row.divisor);
  }
  return divisors;
}

}  // namespace

bool PracticeNumbersFit(PracticeKind kind, std::span<const int32_t> values) {
  if (IsFractionKind(kind)) return FractionValuesFit(kind, values);
  const std::size_t most = KindRow(kind).most_numbers;
  if (values.size() < kMinPracticeNumbers || values.size() > most) return false;
  // "1, 8" passes and "1, 1" does not.
  if (std::count(values.begin(), values.end(), 1) > 1) return false;
  return std::all_of(values.begin(), values.end(),
                     [](int32_t v) { return v >= kMinPracticeNumber && v <= kMaxPracticeNumber; });
}

// Does not check the values itself, so PracticeNumbersFit has to hold before the call.
PracticeExercise MakePracticeExercise(PracticeKind kind, std::span<const int32_t> values) {
  PracticeExercise exercise;
  exercise.kind = kind;
  exercise.values.assign(values.begin(), values.end());
  exercise.rows = DivisionRows(values);
  exercise.lcm_factors = DivisorsOf(exercise.rows);
  // The LCM is the product of the table's divisors: 2 × 2 × 3 × 3 = 36 for 12 and 18. The GCD
  // below comes the same way from the shared factors, 2 × 3 = 6.
  exercise.lcm = FactorProduct(exercise.lcm_factors).get_si();
  exercise.sorted = exercise.values;
  std::sort(exercise.sorted.begin(), exercise.sorted.end(), std::greater<>());
  exercise.factor_lists = FactorLists(values);
  exercise.shared_factors = SharedFactors(exercise.factor_lists);
  exercise.gcd = FactorProduct(exercise.shared_factors).get_si();

  // Runs last, so that the kind can build its steps from the table, factors, LCM and GCD filled in
  // above.
  KindRow(kind).add_steps(exercise);
  return exercise;
}

std::vector<int32_t> ReadPracticeNumbers(std::string_view text, std::string_view settings_line) {
  std::vector<int32_t> numbers;
  const std::optional<std::vector<int64_t>> read = ReadEntryNumbers(text, settings_line, ",; ");
  if (!read) return numbers;
  for (int64_t n : *read) {
    // Tested before the cast, which could not hold a larger 64-bit value. One such number empties
    // the whole list; a 0 gets through here and is refused by PracticeNumbersFit.
    if (n > kMaxPracticeNumber) return {};
    numbers.push_back(static_cast<int32_t>(n));
  }
  return numbers;
}

std::vector<int32_t> ReadPracticeValues(PracticeKind kind, std::string_view text,
                                        std::string_view settings_line) {
  if (IsFractionKind(kind)) return ReadPracticeFractions(kind, text, settings_line);
  return ReadPracticeNumbers(text, settings_line);
}

std::string PracticeValuesText(PracticeKind kind, std::span<const int32_t> values,
                               std::string_view settings_line) {
  if (IsFractionKind(kind)) return FractionsText(kind, values, settings_line);
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ", ";
    text += PFormatNumInt(settings_line, static_cast<double>(values[i]));
  }
  return text;
}

// StepText chooses its writer by this, so it must agree with the steps whose entries are read as
// factors.
bool IsProduct(StepKind kind) {
  return kind == StepKind::kFactors || kind == StepKind::kNumberFactors;
}

std::string StepText(const PracticeStep& step, std::string_view settings_line) {
  // A GCD without shared factors, as for 8 and 9, is still written as 1. Other steps with nothing
  // expected, such as kTableEnd, give an empty text.
  if (step.kind == StepKind::kFactors && step.expected.empty()) return "1";
  std::string text;
  for (std::size_t i = 0; i < step.expected.size(); ++i) {
    if (i > 0) text += kFactorSeparator;
    const int64_t n = step.expected[i];
    text += IsProduct(step.kind) ? WriteEntryFactor(n, settings_line)
                                 : PFormatNumInt(settings_line, static_cast<double>(n));
  }
  return text;
}

}  // namespace orvanta
