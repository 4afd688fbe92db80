/*
 * Puts the checker's results into the words a pupil reads: feedback on an entry, guidance to the
 * next step, step names and the closing summary. Small functions first choose a text's name from
 * the mistake, the step and the exercise kind; PracticeTexts then supplies the text and fills in
 * numbers. FeedbackText joins these: a right answer gets praise and guidance, a wrong one a nudge
 * or a hint. Nothing is stored here, so the outcome depends only on the arguments.
 */
#include "practice/practice_feedback.hpp"

#include "calculation/number_format.hpp"
#include "practice/practice_kind.hpp"

namespace orvanta {
namespace {

// The number goes through a double, which holds whole numbers exactly up to 2^53.
std::string Number(std::string_view settings_line, int64_t n) {
  return PFormatNumInt(settings_line, static_cast<double>(n));
}

// Chooses the text for the first rung of help. The two mistakes tested first have a nudge of their
// own whatever the step; for the rest only the kind of step counts, so the nudge does not tell
// which mistake was made.
std::string_view NudgeName(Mistake mistake, StepKind kind) {
  if (mistake == Mistake::kNotFinished) return "Nudge.Table";
  if (mistake == Mistake::kStoppedEarly) return "Nudge.Divisions";
  switch (kind) {
    case StepKind::kFactors:
    case StepKind::kNumberFactors:
      return "Nudge.Factors";
    // The end of the table shares the divisor's nudge because both entries stand at the bar of a
    // row.
    case StepKind::kDivisor:
    case StepKind::kTableEnd:
      return "Nudge.Divisor";
    default:
      return "Nudge.Number";
  }
}

// Chooses the hint for a mistake; an empty name means there is none, and HintText then returns an
// empty text. The switch has no default, so a compiler that checks enum switches can point out a
// Mistake added without a case. The return after it covers a value that matches no case.
std::string_view HintName(Mistake mistake, const PracticeStep& step,
                          const PracticeExercise& exercise) {
  switch (mistake) {
    case Mistake::kNone:
    // FeedbackText answers this and kNotOpenYet with texts of their own before it asks for a hint.
    case Mistake::kNothingTyped:
    case Mistake::kNotOpenYet:
      return {};
    case Mistake::kNotANumber:
      return "Hint.NotANumber";
    case Mistake::kNotFactors:
      return "Hint.NotFactors";
    case Mistake::kNotPrime:
      return "Hint.NotPrime";
    case Mistake::kDividesNone:
      return "Hint.DividesNone";
    case Mistake::kSmallerPrimeFirst:
      return "Hint.SmallerPrimeFirst";
    case Mistake::kNotQuotient:
      return "Hint.NotQuotient";
    case Mistake::kDivideThisOne:
      return "Hint.DivideThisOne";
    case Mistake::kCarryDown:
      return "Hint.CarryDown";
    case Mistake::kNotFinished:
      return "Hint.NotFinished";
    case Mistake::kPastTheEnd:
      return "Hint.PastTheEnd";
    case Mistake::kFactorNotPrime:
      return "Hint.FactorNotPrime";
    case Mistake::kFactorMissing:
      // A line with one number's prime factors has the same hint in every exercise. On the
      // result's line the missing factor depends on what is being worked out, so the exercise kind
      // supplies the hint.
      if (step.kind == StepKind::kNumberFactors) return "Hint.FactorMissing.Number";
      return KindRow(exercise.kind).factor_missing_hint;
    case Mistake::kProductNotNumber:
      return "Hint.ProductNotNumber";
    case Mistake::kTookGcdFactors:
      return "Hint.TookGcdFactors";
    case Mistake::kTookLcmFactors:
      return "Hint.TookLcmFactors";
    case Mistake::kNotTheDivisors:
      return "Hint.NotTheDivisors";
    case Mistake::kFactorNotShared:
      return "Hint.FactorNotShared";
    case Mistake::kTookGcd:
      return "Hint.TookGcd";
    case Mistake::kTookLcm:
      return "Hint.TookLcm";
    case Mistake::kProductSlip:
      return "Hint.ProductSlip";
    case Mistake::kLargerFirst:
      return "Hint.LargerFirst";
    case Mistake::kNewDividend:
      return "Hint.NewDividend";
    case Mistake::kNewDivisor:
      return "Hint.NewDivisor";
    case Mistake::kQuotientTooLarge:
      return "Hint.QuotientTooLarge";
    case Mistake::kQuotientTooSmall:
      return "Hint.QuotientTooSmall";
    case Mistake::kRemainderTooLarge:
      return "Hint.RemainderTooLarge";
    case Mistake::kWrongRemainder:
      return "Hint.WrongRemainder";
    case Mistake::kStoppedEarly:
      return "Hint.StoppedEarly";
    case Mistake::kWrongGcd:
      return "Hint.WrongGcd";
    case Mistake::kAddedDenominators:
      // The same mistake can be reported at more than one step; under the sum it has separate
      // wording.
      if (step.kind == StepKind::kSumDenominator) return "Hint.AddedDenominators.Sum";
      return "Hint.AddedDenominators";
    case Mistake::kNotCommonMultiple:
      return "Hint.NotCommonMultiple";
    case Mistake::kNotLeastCommonMultiple:
      return "Hint.NotLeastCommonMultiple";
    case Mistake::kMultiplierNotLcm:
      return "Hint.MultiplierNotLcm";
    case Mistake::kNumeratorNotMultiplied:
      return "Hint.NumeratorNotMultiplied";
    case Mistake::kWrongSum:
      return "Hint.WrongSum";
    case Mistake::kSumOverLcm:
      return "Hint.SumOverLcm";
    case Mistake::kNotCommonDivisor:
      return "Hint.NotCommonDivisor";
    case Mistake::kNotGreatestCommonDivisor:
      // The GCD step asks for the divisor itself, while other steps ask for a different number, so
      // the hint is worded separately for them.
      if (step.kind != StepKind::kFractionGcd) return "Hint.NotGreatestCommonDivisor.Divided";
      return "Hint.NotGreatestCommonDivisor";
    case Mistake::kNotLowestTerms:
      return "Hint.NotLowestTerms";
    case Mistake::kNotDividedByGcd:
      return "Hint.NotDividedByGcd";
  }
  return {};
}

// Chooses the guidance for a step about to be filled in. Most steps have a fixed text, but the
// result and its factors are reached differently in each kind of exercise, so those two names come
// from KindRow.
std::string_view GuideName(const PracticeExercise& exercise, const PracticeStep& step) {
  switch (step.kind) {
    case StepKind::kDivisor:
    case StepKind::kTableEnd:
      return "Guide.Divisor";
    case StepKind::kRowNumber:
      return "Guide.Row";
    case StepKind::kNumberFactors:
      return "Guide.NumberFactors";
    case StepKind::kFactors:
      return KindRow(exercise.kind).factors_guide;
    case StepKind::kValue:
      return KindRow(exercise.kind).value_guide;
    case StepKind::kDenominatorLcm:
      return "Guide.DenominatorLcm";
    case StepKind::kMultiplier:
      return "Guide.Multiplier";
    case StepKind::kNewNumerator:
      return "Guide.NewNumerator";
    case StepKind::kSumNumerator:
    case StepKind::kSumDenominator:
      return "Guide.Sum";
    case StepKind::kFractionGcd:
      return "Guide.FractionGcd";
    case StepKind::kLowestNumerator:
    case StepKind::kLowestDenominator:
      return "Guide.LowestTerms";
    // Takes the four entries of a successive division: dividend, divisor, quotient and remainder.
    // A StepKind added without a case would also land here, with no compiler warning.
    default:
      return "Guide.Division";
  }
}

}  // namespace

std::string HintText(Mistake mistake, const PracticeStep& step, const PracticeExercise& exercise,
                     int64_t typed_number, const PracticeTexts& texts,
                     std::string_view settings_line) {
  const std::string_view name = HintName(mistake, step, exercise);
  // Must come before Fill, which would otherwise be asked for a text with an empty name.
  if (name.empty()) return {};
  // How a number is written, shown with a grouped example when the number format groups.
  if (mistake == Mistake::kNotANumber) return texts.Fill(name, Number(settings_line, 4096));
  return texts.Fill(name, Number(settings_line, typed_number));
}

// Reads the checker as it stands now, so after a right answer it speaks of the following step only
// once the checker has taken that answer in. The step is looked up only after the test that there
// is one.
std::string GuidanceText(const PracticeChecker& checker, const PracticeTexts& texts) {
  const std::optional<std::size_t> next = checker.NextStep();
  // Once finished, the summary speaks.
  if (checker.Finished() || !next) return {};
  return texts[GuideName(checker.Exercise(), checker.Exercise().steps[*next])];
}

// The verdict must come from this same checker, because verdict.step is used as an index into both
// its records and its exercise's steps.
std::string FeedbackText(const Verdict& verdict, const PracticeChecker& checker,
                         const PracticeTexts& texts) {
  // Nothing typed and a step not yet open are dealt with first, as neither is a wrong answer to
  // explain: they get no nudge, hint or offer.
  if (verdict.mistake == Mistake::kNothingTyped) return texts["NothingTyped"];
  if (verdict.mistake == Mistake::kNotOpenYet) return texts["NotOpenYet"];
  const PracticeExercise& exercise = checker.Exercise();
  if (verdict.right) {
    // The answer is right, so any wrong tries on record came before it and change the praise.
    const bool after_tries = checker.Records()[verdict.step].wrong_tries > 0;
    const std::string guidance = GuidanceText(checker, texts);
    const std::string& praise = texts[after_tries ? "RightAfterTries" : "Right"];
    // Guidance is empty once the exercise is finished; the praise then stands alone, without a
    // trailing space.
    return guidance.empty() ? praise : praise + " " + guidance;
  }
  const PracticeStep& step = exercise.steps[verdict.step];
  // A slip of form is told at once how to write the entry; a wrong answer climbs the ladder.
  if (verdict.level == HintLevel::kNudge) return texts[NudgeName(verdict.mistake, step.kind)];
  std::string text = HintText(verdict.mistake, step, exercise, verdict.typed_number, texts,
                              checker.SettingsLine());
  // Reached only with a hint, since a nudge has already returned; the offer therefore never
  // follows a nudge.
  if (verdict.offer_to_show) text += " " + texts["Offer"];
  return text;
}

// Names a step in words, by its place or by the number it works on. The settings line matters only
// for kNumberFactors, the one name that shows a formatted value.
std::string StepName(const PracticeStep& step, const PracticeExercise& exercise,
                     const PracticeTexts& texts, std::string_view settings_line) {
  // Rows are stored from 0 and shown from 1, so row 0 is named 1. The columns below are raised in
  // the same way.
  const std::string row = std::to_string(step.row + 1);
  switch (step.kind) {
    case StepKind::kDivisor:
    case StepKind::kTableEnd:
      return texts.Fill("Name.Divisor", row);
    case StepKind::kRowNumber:
      return texts.Fill("Name.RowNumber", row, std::to_string(step.column + 1));
    case StepKind::kNumberFactors:
      // The row counts through the sorted values, not the order typed: for "12, 18" row 0 is 18.
      // Reading exercise.values here would name the wrong number.
      return texts.Fill("Name.NumberFactors", Number(settings_line, exercise.sorted[step.row]));
    case StepKind::kFactors:
      return texts["Name.Factors"];
    case StepKind::kValue:
      return texts["Name.Value"];
    case StepKind::kDividend:
      return texts.Fill("Name.Dividend", row);
    case StepKind::kDivisionDivisor:
      return texts.Fill("Name.DivisionDivisor", row);
    case StepKind::kQuotient:
      return texts.Fill("Name.Quotient", row);
    case StepKind::kRemainder:
      return texts.Fill("Name.Remainder", row);
    case StepKind::kDenominatorLcm:
      return texts["Name.DenominatorLcm"];
    case StepKind::kMultiplier:
      // Here the column picks the fraction: in 5/12 + 7/18, column 1 is 7/18 and is named 2.
      return texts.Fill("Name.Multiplier", std::to_string(step.column + 1));
    case StepKind::kNewNumerator:
      return texts.Fill("Name.NewNumerator", std::to_string(step.column + 1));
    case StepKind::kSumNumerator:
      return texts["Name.SumNumerator"];
    case StepKind::kSumDenominator:
      return texts["Name.SumDenominator"];
    case StepKind::kFractionGcd:
      return texts["Name.FractionGcd"];
    case StepKind::kLowestNumerator:
      return texts["Name.LowestNumerator"];
    case StepKind::kLowestDenominator:
      return texts["Name.LowestDenominator"];
  }
  return {};
}

// Gives the summary one line at a time in a fixed order: at least eight lines, and at most eleven
// when the three conditional ones are added.
std::vector<std::string> SummaryLines(const PracticeSummary& summary, const PracticeTexts& texts) {
  // Takes any number type, so the summary's counts need not share one.
  const auto count = [](auto n) { return std::to_string(n); };
  // Completion is tested first, so an exercise marked both completed and ended early reads as
  // done. The five counts after it are listed even when they are 0.
  std::vector<std::string> lines = {
      texts[summary.completed     ? "Summary.Done"
            : summary.ended_early ? "Summary.Ended"
                                  : "Summary.InProgress"],
      texts.Fill("Summary.Steps", count(summary.steps)),
      texts.Fill("Summary.FirstTry", count(summary.right_first_try)),
      texts.Fill("Summary.AfterNudge", count(summary.right_after_nudge)),
      texts.Fill("Summary.AfterHints", count(summary.right_after_hints)),
      texts.Fill("Summary.Shown", count(summary.shown)),
  };
  // This count and the next appear only above 0, so a summary without such steps leaves both lines
  // out.
  if (summary.after_working > 0) {
    lines.push_back(texts.Fill("Summary.AfterWorking", count(summary.after_working)));
  }
  if (summary.not_done > 0) lines.push_back(texts.Fill("Summary.NotDone", count(summary.not_done)));
  lines.push_back(texts.Fill("Summary.WrongTries", count(summary.wrong_tries)));
  lines.push_back(texts.Fill("Summary.Hints", count(summary.hints)));
  if (summary.working_shown) lines.push_back(texts["Summary.WorkingShown"]);
  return lines;
}

}  // namespace orvanta
