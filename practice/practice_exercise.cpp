#include "practice/practice_exercise.hpp"

#include <algorithm>
#include <functional>

#include "calculation/number_format.hpp"
#include "calculation/working_values.hpp"
#include "practice/practice_entry.hpp"

namespace orvanta {
namespace {

std::vector<int32_t> DivisorsOf(const std::vector<DivisionRow>& rows) {
  std::vector<int32_t> divisors;
  for (const DivisionRow& row : rows) {
    if (row.divisor != 0) divisors.push_back(row.divisor);
  }
  return divisors;
}

std::vector<int64_t> Wide(const std::vector<int32_t>& numbers) {
  return std::vector<int64_t>(numbers.begin(), numbers.end());
}

void AddTableSteps(PracticeExercise& exercise, std::size_t& group) {
  const std::size_t last = exercise.rows.size() - 1;
  for (std::size_t r = 0; r < last; ++r) {
    exercise.steps.push_back({StepKind::kDivisor, r, 0, {exercise.rows[r].divisor}, group++});
    for (std::size_t k = 0; k < exercise.values.size(); ++k) {
      exercise.steps.push_back(
          {StepKind::kRowNumber, r + 1, k, {exercise.rows[r + 1].values[k]}, group});
    }
    ++group;
  }
  exercise.steps.push_back({StepKind::kTableEnd, last, 0, {}, group++});
}

// The table's divisors as its result line writes them, after the table is done.
void AddTableFactorsStep(PracticeExercise& exercise, std::size_t group) {
  exercise.steps.push_back({StepKind::kFactors, 0, 0, Wide(exercise.lcm_factors), group});
}

}  // namespace

bool PracticeNumbersFit(PracticeKind kind, std::span<const int32_t> values) {
  const std::size_t most =
      kind == PracticeKind::kSuccessiveDivision ? std::size_t{2} : kMaxPracticeNumbers;
  if (values.size() < kMinPracticeNumbers || values.size() > most) return false;
  if (std::count(values.begin(), values.end(), 1) > 1) return false;
  return std::all_of(values.begin(), values.end(),
                     [](int32_t v) { return v >= kMinPracticeNumber && v <= kMaxPracticeNumber; });
}

PracticeExercise MakePracticeExercise(PracticeKind kind, std::span<const int32_t> values) {
  PracticeExercise exercise;
  exercise.kind = kind;
  exercise.values.assign(values.begin(), values.end());
  exercise.rows = DivisionRows(values);
  exercise.lcm_factors = DivisorsOf(exercise.rows);
  exercise.lcm = FactorProduct(exercise.lcm_factors).get_si();
  exercise.sorted = exercise.values;
  std::sort(exercise.sorted.begin(), exercise.sorted.end(), std::greater<>());
  exercise.factor_lists = FactorLists(values);
  exercise.shared_factors = SharedFactors(exercise.factor_lists);
  exercise.gcd = FactorProduct(exercise.shared_factors).get_si();

  std::size_t group = 0;
  switch (kind) {
    case PracticeKind::kTable:
      AddTableSteps(exercise, group);
      AddTableFactorsStep(exercise, group);
      break;
    case PracticeKind::kLcm:
      AddTableSteps(exercise, group);
      AddTableFactorsStep(exercise, group);
      exercise.steps.push_back({StepKind::kValue, 0, 0, {exercise.lcm}, group});
      break;
    case PracticeKind::kGcdFromFactors:
      for (std::size_t k = 0; k < exercise.sorted.size(); ++k) {
        exercise.steps.push_back(
            {StepKind::kNumberFactors, k, 0, Wide(exercise.factor_lists[k]), group});
      }
      ++group;
      exercise.steps.push_back({StepKind::kFactors, 0, 0, Wide(exercise.shared_factors), group});
      exercise.steps.push_back({StepKind::kValue, 0, 0, {exercise.gcd}, group});
      break;
    case PracticeKind::kSuccessiveDivision:
      exercise.divisions = SuccessiveDivisions(values[0], values[1]);
      for (std::size_t i = 0; i < exercise.divisions.size(); ++i) {
        const DivisionStep& division = exercise.divisions[i];
        exercise.steps.push_back({StepKind::kDividend, i, 0, {division.dividend}, group});
        exercise.steps.push_back({StepKind::kDivisionDivisor, i, 0, {division.divisor}, group});
        exercise.steps.push_back({StepKind::kQuotient, i, 0, {division.quotient}, group});
        exercise.steps.push_back({StepKind::kRemainder, i, 0, {division.remainder}, group});
        ++group;
      }
      exercise.gcd = exercise.divisions.back().divisor;
      exercise.steps.push_back({StepKind::kValue, 0, 0, {exercise.gcd}, group});
      break;
  }
  return exercise;
}

std::vector<int32_t> ReadPracticeNumbers(std::string_view text, std::string_view settings_line) {
  std::vector<int32_t> numbers;
  const std::optional<std::vector<int64_t>> read = ReadEntryNumbers(text, settings_line, ",; ");
  if (!read) return numbers;
  for (int64_t n : *read) {
    if (n > kMaxPracticeNumber) return {};
    numbers.push_back(static_cast<int32_t>(n));
  }
  return numbers;
}

bool IsProduct(StepKind kind) {
  return kind == StepKind::kFactors || kind == StepKind::kNumberFactors;
}

std::string StepText(const PracticeStep& step, std::string_view settings_line) {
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
