#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/operations.hpp"
#include "export/exercise.hpp"

// A practice exercise: the entries a pupil fills in, in working order, each with the value the
// engine's own working gives for it.
namespace orvanta {

enum class StepKind {
  kDivisor,        // the prime after the bar of table row `row`
  kTableEnd,       // the bar of the last row, where every number is 1: nothing more to write
  kRowNumber,      // number `column` of table row `row` (from 1)
  kNumberFactors,  // the prime factors of value `row` of the GCD working (largest value first)
  kFactors,        // the result's factors: the table's divisors (the decomposition's line and
                   // the LCM's), or the GCD's shared factors
  kValue,          // the result: LCM or GCD
  kDividend,       // the four numbers of division `row` of the successive division
  kDivisionDivisor,
  kQuotient,
  kRemainder,
  // Fractions: fraction `column` is the exercise's (column + 1)-th fraction.
  kDenominatorLcm,     // the LCM of the denominators, the common denominator
  kMultiplier,         // fraction `column`'s multiplier: the LCM divided by its denominator
  kNewNumerator,       // fraction `column`'s numerator times its multiplier
  kSumNumerator,       // the sum of the new numerators
  kSumDenominator,     // the common denominator under it
  kFractionGcd,        // the GCD of the numerator and the denominator (of the sum, when adding)
  kLowestNumerator,    // the numerator divided by that GCD
  kLowestDenominator,  // the denominator divided by it
};

struct PracticeStep {
  StepKind kind = StepKind::kDivisor;
  std::size_t row = 0;
  std::size_t column = 0;
  // One number, or a list of factors (kFactors, kNumberFactors); empty for kTableEnd, for the
  // factors of 1 and for a GCD without shared factors.
  std::vector<int64_t> expected;
  // Steps of one group may be filled in any order; a group opens once every step of the groups
  // before it is done.
  std::size_t group = 0;
};

// Typed numbers: 2 to 4 of them (two for the successive division), each from
// kMinPracticeNumber to kMaxPracticeNumber, 1 at most once (as the calculator's inputs).
inline constexpr int32_t kMinPracticeNumber = 1;
inline constexpr int32_t kMaxPracticeNumber = 100000;
inline constexpr std::size_t kMinPracticeNumbers = 2;
inline constexpr std::size_t kMaxPracticeNumbers = 4;

// What a fraction exercise arrives at, step by step. Adding: the denominators' LCM, each
// fraction's multiplier and new numerator, and the sum over the LCM; then, as when simplifying,
// the GCD of the fraction to simplify and that fraction in lowest terms.
struct FractionWork {
  int64_t lcm = 1;
  std::vector<int64_t> multipliers;
  std::vector<int64_t> new_numerators;
  int64_t numerator = 0;  // the fraction to simplify (the sum, when adding)
  int64_t denominator = 1;
  int64_t gcd = 1;
};

struct PracticeExercise {
  PracticeKind kind = PracticeKind::kTable;
  Exercise values;                                 // in the order typed or drawn
  std::vector<DivisionRow> rows;                   // the joint table (table, LCM)
  std::vector<int32_t> lcm_factors;                // the joint table's divisors
  std::vector<int32_t> sorted;                     // the values, largest first (GCD)
  std::vector<std::vector<int32_t>> factor_lists;  // each sorted value's prime factors
  std::vector<int32_t> shared_factors;             // the GCD's factors
  std::vector<DivisionStep> divisions;             // successive division
  int64_t lcm = 1;
  int64_t gcd = 1;
  FractionWork fraction;
  // In working order, as each kind's add_steps promises (practice_kind.hpp).
  std::vector<PracticeStep> steps;
};

// Whether the numbers make an exercise of that kind (count and range as above; for fractions,
// see practice_fractions.hpp).
bool PracticeNumbersFit(PracticeKind kind, std::span<const int32_t> values);

// The exercise; the numbers must fit.
PracticeExercise MakePracticeExercise(PracticeKind kind, std::span<const int32_t> values);

// Reads "12, 18" or "4.096; 1.296 729": numbers as an entry reads them (the grouping symbol only
// where the number format puts it), separated by commas, semicolons or spaces; nothing when a
// part is not such a number or one is above kMaxPracticeNumber.
std::vector<int32_t> ReadPracticeNumbers(std::string_view text, std::string_view settings_line);

// What the numbers field holds, read for the kind: numbers as above, or the fractions
// (practice_fractions.hpp); nothing when the text is not that.
std::vector<int32_t> ReadPracticeValues(PracticeKind kind, std::string_view text,
                                        std::string_view settings_line);

// The values as the numbers field and the headings write them: "12, 18", "84/360",
// "5/12 + 7/18".
std::string PracticeValuesText(PracticeKind kind, std::span<const int32_t> values,
                               std::string_view settings_line);

// Whether the step's entry is a product (a factorisation line) rather than one number; see
// practice_entry.hpp for how each is read.
bool IsProduct(StepKind kind);

// What the working writes for a step: a number, or factors joined by " × " (code page 1252),
// each written so that the entry reads it back (WriteEntryFactor).
std::string StepText(const PracticeStep& step, std::string_view settings_line);

}  // namespace orvanta
