/*
 * Judges a pupil's entries against the steps of one exercise and keeps a record for each step.
 * Check and Recheck both go through Judge, which holds back steps whose turn has not come, reads
 * the text as a number or a product and has Classify name the mistake; Right and Wrong then build
 * the verdict and update the record. A step opens once all steps of lower groups are done, so
 * steps sharing a group can be answered in any order. Once the exercise is finished, entries,
 * claims and requests to show a step no longer change the records.
 */
#include "practice/practice_checker.hpp"

#include <algorithm>
#include <limits>

#include "calculation/prime_factors.hpp"
#include "practice/practice_entry.hpp"
#include "practice/practice_fractions.hpp"
#include "practice/practice_kind.hpp"

namespace orvanta {
namespace {

// Only asked of numbers no larger than an exercise's own (a larger divisor or factor is named
// as the one that divides none, before its primality is asked).
bool IsPrime(int64_t n) {
  // The range test must come before the cast, which would turn a larger number into a different
  // one.
  if (n < 2 || n > std::numeric_limits<int32_t>::max()) return false;
  return PrimeFactors(static_cast<int32_t>(n)).size() == 1;
}

std::vector<int64_t> Sorted(std::vector<int64_t> numbers) {
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

template <typename T>
std::vector<int64_t> SortedWide(const std::vector<T>& numbers) {
  return Sorted(std::vector<int64_t>(numbers.begin(), numbers.end()));
}

// Whether `part` (sorted) is a smaller part of `whole` (sorted), repetitions counted.
bool StrictPartOf(const std::vector<int64_t>& part, const std::vector<int64_t>& whole) {
  // std::includes needs both lists in the same order and matches each repetition separately: {2,
  // 3} is a part of {2, 2, 3}, but {3, 3} is not. The size test keeps equal lists out.
  return part.size() < whole.size() &&
         std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

bool AnyAbove(const std::vector<int64_t>& numbers, int64_t largest) {
  return std::any_of(numbers.begin(), numbers.end(), [&](int64_t n) { return n > largest; });
}

}  // namespace

bool IsSlipOfForm(Mistake mistake) {
  return mistake == Mistake::kNotANumber || mistake == Mistake::kNotFactors;
}

// The records are sized from the member exercise_, because the parameter has already been moved
// from. This relies on exercise_ being declared before records_.
PracticeChecker::PracticeChecker(PracticeExercise exercise, std::string settings_line)
    : exercise_(std::move(exercise)),
      settings_line_(std::move(settings_line)),
      records_(exercise_.steps.size()) {}

std::optional<std::size_t> PracticeChecker::NextStep() const {
  for (std::size_t i = 0; i < records_.size(); ++i) {
    if (!records_[i].done) return i;
  }
  return std::nullopt;
}

// The step must be a valid index. With groups 0, 0, 1 the third step opens only when the first two
// are done, in either order.
bool PracticeChecker::IsOpen(std::size_t step) const {
  const std::size_t group = exercise_.steps[step].group;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    if (exercise_.steps[i].group < group && !records_[i].done) return false;
  }
  return true;
}

// Notes whether the working had been shown by now, so showing it later does not reclassify steps
// already done. Earlier wrong tries stay in the record for Summary.
Verdict PracticeChecker::Right(std::size_t step) {
  records_[step].done = true;
  records_[step].after_working = working_shown_;
  return {step, true, Mistake::kNone, HintLevel::kNone, false, 0};
}

Verdict PracticeChecker::Wrong(std::size_t step, Mistake mistake, int64_t typed_number,
                               bool counted) {
  // Returns before the count goes up, so these answers do not move the pupil along the hint
  // ladder.
  if (!counted || IsSlipOfForm(mistake)) {
    return {step, false, mistake, HintLevel::kNone, false, typed_number};
  }
  const int tries = ++records_[step].wrong_tries;
  const HintLevel level = tries == 1 ? HintLevel::kNudge : HintLevel::kHint;
  return {step, false, mistake, level, tries >= 3, typed_number};
}

Verdict PracticeChecker::Check(std::size_t step, std::string_view typed) {
  return Judge(step, typed, true);
}

Verdict PracticeChecker::Recheck(std::size_t step, std::string_view typed) {
  return Judge(step, typed, false);
}

std::vector<std::size_t> PracticeChecker::DependsOn(std::size_t step) const {
  std::vector<std::size_t> steps;
  for (std::size_t i = 0; i < exercise_.steps.size(); ++i) {
    if (exercise_.steps[i].group < exercise_.steps[step].group) steps.push_back(i);
  }
  return steps;
}

// The reverse of DependsOn, without the steps already done, since Judge does not read their text
// again. With groups 0, 1, 1, 2 and none done but the second step just changed, only the last step
// needs it among groups after 1.
std::vector<std::size_t> PracticeChecker::StepsToRecheck(std::size_t changed) const {
  std::vector<std::size_t> steps;
  for (std::size_t i = 0; i < exercise_.steps.size(); ++i) {
    if (!records_[i].done && exercise_.steps[changed].group < exercise_.steps[i].group) {
      steps.push_back(i);
    }
  }
  return steps;
}

Verdict PracticeChecker::Judge(std::size_t step, std::string_view typed, bool counted) {
  // The range is tested here, before anything indexes the records or steps.
  if (Finished() || step >= records_.size()) return {step, false, Mistake::kNotOpenYet};
  // A done step stays right whatever is typed, and its record is not touched.
  if (records_[step].done) return {step, true, Mistake::kNone};
  const PracticeStep& expected = exercise_.steps[step];
  // Only spaces count as empty.
  const bool empty = typed.find_first_not_of(' ') == std::string_view::npos;

  if (!IsOpen(step)) {
    // Reading the GCD while a division still leaves a remainder.
    if (KindRow(exercise_.kind).result_open_early && expected.kind == StepKind::kValue && !empty) {
      // Where the kind allows it, an early result counts as a wrong try rather than being held
      // back.
      return Wrong(step, Mistake::kStoppedEarly, 0, counted);
    }
    return {step, false, Mistake::kNotOpenYet};
  }
  // An empty entry can be an answer: it is right at the table's end and wrong at a divisor, where
  // it claims that the table is over.
  if (empty) {
    if (expected.kind == StepKind::kTableEnd) return Right(step);
    if (expected.kind == StepKind::kDivisor) return Wrong(step, Mistake::kNotFinished, 0, counted);
    // The factors of 1, or a GCD without shared factors: nothing to write.
    if (IsProduct(expected.kind) && expected.expected.empty()) return Right(step);
    return {step, false, Mistake::kNothingTyped};
  }

  std::optional<std::vector<int64_t>> numbers;
  if (IsProduct(expected.kind)) {
    numbers = ReadEntryFactors(typed, settings_line_);
    // The default for counting does no harm even on a recheck, because Wrong leaves slips of form
    // uncounted.
    if (!numbers) return Wrong(step, Mistake::kNotFactors);
  } else {
    const std::optional<int64_t> number = ReadEntryNumber(typed, settings_line_);
    if (!number) return Wrong(step, Mistake::kNotANumber);
    numbers = std::vector<int64_t>{*number};
  }
  const Mistake mistake = Classify(expected, *numbers);
  if (mistake == Mistake::kNone) return Right(step);
  return Wrong(step, mistake, numbers->front(), counted);
}

// Tests for the right answer first, then for mistakes from the most telling to the most general.
// The numbers must not be empty, since the first is read before the switch.
Mistake PracticeChecker::Classify(const PracticeStep& step,
                                  const std::vector<int64_t>& numbers) const {
  const PracticeExercise& e = exercise_;
  const int64_t n = numbers.front();
  switch (step.kind) {
    case StepKind::kDivisor: {
      if (n == step.expected.front()) return Mistake::kNone;
      // Also keeps zero away from the remainder test below.
      if (n < 2) return Mistake::kNotPrime;
      const std::vector<int32_t>& row = e.rows[step.row].values;
      // A divisor larger than every number divides none, whether it is prime or not.
      if (n > *std::max_element(row.begin(), row.end())) return Mistake::kDividesNone;
      if (!IsPrime(n)) return Mistake::kNotPrime;
      if (std::none_of(row.begin(), row.end(), [&](int32_t u) { return u % n == 0; })) {
        return Mistake::kDividesNone;
      }
      // For a row of 12 and 18 with 2 expected, 3 ends here; 4 is not prime, while 5 and 19 divide
      // none.
      return Mistake::kSmallerPrimeFirst;
    }
    case StepKind::kTableEnd:
      return Mistake::kPastTheEnd;
    case StepKind::kRowNumber: {
      if (n == step.expected.front()) return Mistake::kNone;
      const int32_t above = e.rows[step.row - 1].values[step.column];
      const int32_t divisor = e.rows[step.row - 1].divisor;
      // For 9 above and divisor 2, any wrong entry means the 9 should have been carried down. For
      // 12 above, typing 12 again gives kDivideThisOne and 5 gives kNotQuotient. The row must be
      // at least 1, as the row before it is read.
      if (above % divisor != 0) return Mistake::kCarryDown;
      return n == above ? Mistake::kDivideThisOne : Mistake::kNotQuotient;
    }
    case StepKind::kNumberFactors: {
      // Both lists are sorted so that the order of typing does not matter.
      const std::vector<int64_t> typed = Sorted(numbers);
      const std::vector<int64_t> factors = Sorted(step.expected);
      if (typed == factors) return Mistake::kNone;
      if (factors.empty() && typed == std::vector<int64_t>{1}) return Mistake::kNone;
      // For 12, a typed 13 stops here, before primality is asked; 3 and 4 give kFactorNotPrime, 2
      // and 3 give kFactorMissing, and 2, 2, 5 give kProductNotNumber.
      if (AnyAbove(typed, e.sorted[step.row])) return Mistake::kProductNotNumber;
      // A lone 1 is no factor at all; the factors of a prime are the prime alone.
      if (!std::all_of(typed.begin(), typed.end(), IsPrime)) return Mistake::kFactorNotPrime;
      if (StrictPartOf(typed, factors)) return Mistake::kFactorMissing;
      return Mistake::kProductNotNumber;
    }
    case StepKind::kFactors: {
      const std::vector<int64_t> typed = Sorted(numbers);
      const std::vector<int64_t> factors = Sorted(step.expected);
      if (typed == factors) return Mistake::kNone;
      if (factors.empty() && typed == std::vector<int64_t>{1}) return Mistake::kNone;
      const bool table_divisors = KindRow(e.kind).joint_table;
      // No factor of the result is larger than the largest number.
      if (AnyAbove(typed, e.sorted.front())) {
        return table_divisors ? Mistake::kNotTheDivisors : Mistake::kFactorNotShared;
      }
      if (!std::all_of(typed.begin(), typed.end(), IsPrime)) return Mistake::kFactorNotPrime;
      const std::vector<int64_t> lcm = SortedWide(e.lcm_factors);
      const std::vector<int64_t> shared = SortedWide(e.shared_factors);
      if (table_divisors) {
        // Must come before the test for a missing factor: with 2, 2, 3, 3 expected and 2, 3
        // shared, typing 2, 3 is also a strict part of the expected factors.
        if (KindRow(e.kind).names_gcd_factors && typed == shared) {
          return Mistake::kTookGcdFactors;
        }
        if (StrictPartOf(typed, factors)) return Mistake::kFactorMissing;
        return Mistake::kNotTheDivisors;
      }
      if (typed == lcm) return Mistake::kTookLcmFactors;
      if (StrictPartOf(typed, factors)) return Mistake::kFactorMissing;
      return Mistake::kFactorNotShared;
    }
    case StepKind::kValue:
      if (n == step.expected.front()) return Mistake::kNone;
      // Each kind supplies its own function for naming a wrong result; it is called only once the
      // value is known to be wrong.
      return KindRow(e.kind).wrong_value(e, n);
    case StepKind::kDividend:
      if (n == step.expected.front()) return Mistake::kNone;
      // The first row has no division above it to take numbers from, so its mistake is about the
      // order of the two numbers.
      return step.row == 0 ? Mistake::kLargerFirst : Mistake::kNewDividend;
    case StepKind::kDivisionDivisor:
      if (n == step.expected.front()) return Mistake::kNone;
      return step.row == 0 ? Mistake::kLargerFirst : Mistake::kNewDivisor;
    case StepKind::kQuotient: {
      if (n == step.expected.front()) return Mistake::kNone;
      const DivisionStep& division = e.divisions[step.row];
      // Whole division: for 48 by 18 the limit is 2, so 3 is too large and 1 too small.
      return n > division.dividend / division.divisor ? Mistake::kQuotientTooLarge
                                                      : Mistake::kQuotientTooSmall;
    }
    case StepKind::kRemainder: {
      if (n == step.expected.front()) return Mistake::kNone;
      const DivisionStep& division = e.divisions[step.row];
      // For 48 by 18 with 12 expected, 18 or more is too large, and 10 is merely wrong.
      return n >= division.divisor ? Mistake::kRemainderTooLarge : Mistake::kWrongRemainder;
    }
    case StepKind::kDenominatorLcm:
    case StepKind::kMultiplier:
    case StepKind::kNewNumerator:
    case StepKind::kSumNumerator:
    case StepKind::kSumDenominator:
    case StepKind::kFractionGcd:
    case StepKind::kLowestNumerator:
    case StepKind::kLowestDenominator:
      if (n == step.expected.front()) return Mistake::kNone;
      return FractionMistake(e, step, n);
  }
  // A kind without a case would end here and be taken as right, so a new StepKind needs its own
  // case above.
  return Mistake::kNone;
}

// Judges the claim against the next undone step, and a wrong claim counts as a try on that step.
// If the next step is one the claim says nothing about, such as the result itself, the answer is
// kNotOpenYet and no record changes.
Verdict PracticeChecker::ClaimEnd() {
  const std::optional<std::size_t> next = NextStep();
  if (Finished() || !next) return {0, false, Mistake::kNotOpenYet};
  const StepKind kind = exercise_.steps[*next].kind;
  if (kind == StepKind::kTableEnd) return Right(*next);
  if (kind == StepKind::kDivisor || kind == StepKind::kRowNumber) {
    return Wrong(*next, Mistake::kNotFinished);
  }
  if (KindRow(exercise_.kind).result_open_early && kind != StepKind::kValue) {
    return Wrong(*next, Mistake::kStoppedEarly);
  }
  return {*next, false, Mistake::kNotOpenYet};
}

std::optional<std::size_t> PracticeChecker::ShowNextStep() {
  const std::optional<std::size_t> next = NextStep();
  if (Finished() || !next) return std::nullopt;
  // Marked done so that later groups can open; its wrong tries are kept.
  records_[*next].done = true;
  records_[*next].shown = true;
  return next;
}

PracticeSummary PracticeChecker::Summary() const {
  PracticeSummary summary;
  summary.steps = records_.size();
  for (const StepRecord& record : records_) {
    // Tries are added for every step, even one shown or not done. Three wrong tries on a step add
    // two hints, since the first got only a nudge.
    summary.wrong_tries += record.wrong_tries;
    if (record.wrong_tries > 1) summary.hints += record.wrong_tries - 1;
    // The order of these tests puts each step in a single count: one shown after two wrong tries
    // is counted as shown, not as right after hints.
    if (!record.done) {
      ++summary.not_done;
    } else if (record.shown) {
      ++summary.shown;
    } else if (record.after_working) {
      ++summary.after_working;
    } else if (record.wrong_tries == 0) {
      ++summary.right_first_try;
    } else if (record.wrong_tries == 1) {
      ++summary.right_after_nudge;
    } else {
      ++summary.right_after_hints;
    }
  }
  summary.working_shown = working_shown_;
  summary.completed = Completed();
  // Ending an exercise whose steps are all done still counts as completed.
  summary.ended_early = finished_ && !summary.completed;
  return summary;
}

}  // namespace orvanta
