#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice/practice_exercise.hpp"

// Checks a pupil's entries against the exercise's steps, names the mistake of a wrong entry,
// shows a step when asked and counts how the work went.
namespace orvanta {

enum class Mistake {
  kNone,
  kNothingTyped,  // an empty entry: not checked, not counted
  kNotOpenYet,    // an entry whose turn has not come: not checked, not counted
  // Slips of form: answered with how to write the entry, never counted as a try.
  kNotANumber,  // not one number ("two", "2 1", "1.2")
  kNotFactors,  // not a product of whole numbers
  // The division table.
  kNotPrime,           // the divisor is not prime
  kDividesNone,        // the divisor divides none of the numbers
  kSmallerPrimeFirst,  // a smaller prime divides one of them
  kNotQuotient,        // not the number above divided by the divisor
  kDivideThisOne,      // the number above was carried down, but the divisor divides it
  kCarryDown,          // the divisor does not divide the number above: it is carried down
  kNotFinished,        // the table is said to end while a number is not 1
  kPastTheEnd,         // a divisor after the row of ones
  // Factors and results.
  kFactorNotPrime,
  kFactorMissing,
  kProductNotNumber,  // a number's factors do not multiply to it
  kTookGcdFactors,    // the GCD's factors given for the LCM
  kTookLcmFactors,    // the LCM's factors given for the GCD
  kNotTheDivisors,    // not the table's divisors
  kFactorNotShared,   // a factor that not every number has
  kTookGcd,           // the GCD given as the LCM
  kTookLcm,           // the LCM given as the GCD
  kProductSlip,       // the value is not the product of the factors
  // The successive division.
  kLargerFirst,        // the first division divides the larger number by the smaller
  kNewDividend,        // the new dividend is the divisor above
  kNewDivisor,         // the new divisor is the remainder above
  kQuotientTooLarge,   // quotient times divisor exceeds the dividend
  kQuotientTooSmall,   // the divisor fits more times
  kRemainderTooLarge,  // not smaller than the divisor
  kWrongRemainder,     // not the dividend minus quotient times divisor
  kStoppedEarly,       // the GCD read before a remainder of 0
  kWrongGcd,           // the GCD is the last divisor
  // Fractions.
  kAddedDenominators,         // the denominators added, for the LCM or under the sum
  kNotCommonMultiple,         // not a multiple of both denominators
  kNotLeastCommonMultiple,    // a common multiple larger than the LCM
  kMultiplierNotLcm,          // the denominator times the multiplier is not the LCM
  kNumeratorNotMultiplied,    // not the numerator times its fraction's multiplier
  kWrongSum,                  // not the sum of the new numerators
  kSumOverLcm,                // the sum's denominator is not the common denominator
  kNotCommonDivisor,          // does not divide both the numerator and the denominator
  kNotGreatestCommonDivisor,  // a common factor that is not the greatest, or divided by one
  kNotLowestTerms,            // stopped before the fraction is in lowest terms
  kNotDividedByGcd,           // not the number divided by the GCD
};

// Whether the mistake is a slip of form rather than a wrong answer.
bool IsSlipOfForm(Mistake mistake);

// The hint ladder of a step's counted wrong tries: the first gets a nudge, the second the
// mistake's hint, the third and later ones the hint and the offer to show the step. kNone for a
// right entry and for every answer that is not counted (a slip of form, nothing typed, an entry
// whose turn has not come, a re-check).
enum class HintLevel { kNone, kNudge, kHint };

struct Verdict {
  std::size_t step = 0;  // the step the entry was checked on
  bool right = false;
  Mistake mistake = Mistake::kNone;
  HintLevel level = HintLevel::kNone;
  bool offer_to_show = false;  // from the third counted wrong try on
  // A number of the entry a hint may name (the divisor typed that is not prime).
  int64_t typed_number = 0;
};

struct StepRecord {
  bool done = false;
  bool shown = false;          // filled by "Show the next step"
  bool after_working = false;  // typed right after Orvanta's working was shown
  int wrong_tries = 0;         // counted wrong tries
};

// Each step done is counted in exactly one of right_first_try, right_after_nudge,
// right_after_hints, shown and after_working.
struct PracticeSummary {
  std::size_t steps = 0;
  std::size_t right_first_try = 0;    // right without a wrong try
  std::size_t right_after_nudge = 0;  // right at the second try, after the nudge alone
  std::size_t right_after_hints = 0;  // right after the step's hint (the third try or later)
  std::size_t shown = 0;              // filled by "Show the next step"
  std::size_t after_working = 0;      // typed after Orvanta's working was shown
  std::size_t not_done = 0;
  int wrong_tries = 0;  // counted wrong tries, each answered with a nudge or a hint
  int hints = 0;        // wrong tries answered with a hint (all but each step's first)
  bool working_shown = false;
  bool completed = false;    // every step done
  bool ended_early = false;  // ended by the pupil before every step was done
};

class PracticeChecker {
 public:
  PracticeChecker(PracticeExercise exercise, std::string settings_line);

  const PracticeExercise& Exercise() const { return exercise_; }
  const std::vector<StepRecord>& Records() const { return records_; }
  std::string_view SettingsLine() const { return settings_line_; }

  // The first step not done yet; nothing when every step is done.
  std::optional<std::size_t> NextStep() const;
  // Whether every step of the groups before the step's own is done.
  bool IsOpen(std::size_t step) const;
  bool Completed() const { return !NextStep(); }
  // Finished: completed, or ended early by the pupil.
  bool Finished() const { return finished_ || Completed(); }

  // Checks what the pupil typed for a step. A right entry marks the step done; a wrong one is
  // counted, unless it is a slip of form.
  Verdict Check(std::size_t step, std::string_view typed);
  // Checks again an entry already answered, because a step it depends on changed since: a right
  // entry marks the step done, a wrong one is not counted again.
  Verdict Recheck(std::size_t step, std::string_view typed);
  // The steps a step's verdict depends on: every step of the groups before its own, which must
  // be done before it can be right (the GCD read before the last division, say).
  std::vector<std::size_t> DependsOn(std::size_t step) const;
  // The steps not done yet whose verdict may change now that `changed` is done: those that
  // depend on it. What the pupil left in them is to be re-checked (Recheck).
  std::vector<std::size_t> StepsToRecheck(std::size_t changed) const;
  // The pupil says the table (or the divisions) end here.
  Verdict ClaimEnd();
  // Fills the next step as the working has it and counts it as shown; nothing when done.
  std::optional<std::size_t> ShowNextStep();
  void NoteWorkingShown() { working_shown_ = true; }
  // Ends the exercise with the steps done so far.
  void FinishEarly() { finished_ = true; }

  PracticeSummary Summary() const;

 private:
  Verdict Judge(std::size_t step, std::string_view typed, bool counted);
  Verdict Wrong(std::size_t step, Mistake mistake, int64_t typed_number = 0, bool counted = true);
  Verdict Right(std::size_t step);
  Mistake Classify(const PracticeStep& step, const std::vector<int64_t>& numbers) const;

  PracticeExercise exercise_;
  std::string settings_line_;
  std::vector<StepRecord> records_;
  bool working_shown_ = false;
  bool finished_ = false;
};

}  // namespace orvanta
