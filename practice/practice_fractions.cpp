/*
 * Carries fraction exercises from typed text to printed work. Text is read into a flat list of
 * values, the step functions work out the right answers into e.fraction and e.steps, and the
 * mistake, layout and printed-work functions read what they left there, so the steps must be added
 * first. The layout and the printed work find steps by fixed index, not by kind; the order in
 * which steps are pushed and the index constants therefore have to change together.
 */
#include "practice/practice_fractions.hpp"

#include <algorithm>
#include <numeric>
#include <optional>

#include "calculation/fraction_input.hpp"
#include "calculation/number_format.hpp"
#include "practice/practice_kind.hpp"

namespace orvanta {
namespace {

std::string Format(std::string_view settings_line, int64_t n) {
  return PFormatNumInt(settings_line, static_cast<double>(n));
}

std::string FractionText(std::string_view settings_line, int64_t numerator, int64_t denominator) {
  return Format(settings_line, numerator) + "/" + Format(settings_line, denominator);
}

// Without shown_with a caption is there from the start. Tying it to a step is how captions that
// contain an earlier answer are kept back.
LayoutCell Caption(std::string text, std::optional<std::size_t> shown_with = std::nullopt) {
  return {std::move(text), std::nullopt, shown_with};
}

LayoutCell Entry(std::size_t step) {
  return {{}, step, std::nullopt};
}

LayoutItem Line(int row, std::vector<LayoutCell> cells) {
  return {row, 0, 1, true, false, std::move(cells)};
}

// The fraction kinds' steps stand in a fixed order; these are their indices.
namespace simplify {
constexpr std::size_t kGcd = 0;
}  // namespace simplify

namespace sum {
// These mirror the order in which AddFractionSumSteps pushes: LCM 0, multipliers 1 and 2, new
// numerators 3 and 4, the sum's terms 5 and 6, GCD 7, lowest terms 8 and 9. A step inserted there
// shifts each later index here.
constexpr std::size_t kLcm = 0;
constexpr std::size_t kMultiplier = 1;    // and 2
constexpr std::size_t kNewNumerator = 3;  // and 4
constexpr std::size_t kSumNumerator = 5;
constexpr std::size_t kGcd = 7;
}  // namespace sum

// The fraction in lowest terms, as the result line: ":. 84/360 = [7] / [30]".
std::vector<LayoutCell> LowestTermsLine(const PracticeExercise& e, std::size_t gcd_step,
                                        const LayoutContext& context) {
  // AddLowestTermsSteps pushes the numerator and the denominator right after the GCD, so a sum's
  // gcd_step of 7 gives entries 8 and 9.
  const std::size_t numerator = gcd_step + 1;
  std::string start = FractionResultStart(e, context.settings_line);
  start.pop_back();  // the space before the entry
  return {Caption(std::move(start), numerator), Entry(numerator), Caption("/", numerator),
          Entry(numerator + 1)};
}

// A simplification shows the caption at once, since its fraction is given. For a sum the caption
// names the summed numerator and denominator, the answers to steps 5 and 6, so it is tied to the
// GCD step instead.
std::vector<LayoutCell> GcdLine(const PracticeExercise& e, std::size_t gcd_step,
                                const LayoutContext& context, bool shown_at_once) {
  const FractionWork& f = e.fraction;
  std::string caption = context.texts.Msg_MDC + Format(context.settings_line, f.numerator) + ", " +
                        Format(context.settings_line, f.denominator) + ") =";
  return {Caption(std::move(caption), shown_at_once ? std::nullopt : std::optional(gcd_step)),
          Entry(gcd_step)};
}

// Reads the checker's records alongside the exercise's steps: record i belongs to step i. It keeps
// a reference and a view, so the checker and the settings text must outlive it.
class WorkCells {
 public:
  WorkCells(const PracticeChecker& checker, std::string_view settings_line)
      : checker_(checker), settings_line_(settings_line) {}

  // What the pupil has written for the step; blank room when not done.
  std::string Text(std::size_t step) const {
    if (!checker_.Records()[step].done) return "   ";
    return StepText(checker_.Exercise().steps[step], settings_line_);
  }
  bool Shown(std::size_t step) const { return checker_.Records()[step].shown; }
  // Whether the pupil has reached the step.
  bool Reached(std::size_t step) const {
    // An open step counts although nothing is written for it yet, so its line can appear with
    // blank room.
    return checker_.Records()[step].done || checker_.IsOpen(step);
  }

 private:
  const PracticeChecker& checker_;
  std::string_view settings_line_;
};

WorkLine GcdWorkLine(const PracticeExercise& e, std::size_t gcd_step, const WorkContext& context,
                     const WorkCells& cells) {
  const FractionWork& f = e.fraction;
  return {context.texts.Msg_MDC + Format(context.settings_line, f.numerator) + ", " +
              Format(context.settings_line, f.denominator) + ") = " + cells.Text(gcd_step),
          cells.Shown(gcd_step)};
}

WorkLine ResultWorkLine(const PracticeExercise& e, std::size_t gcd_step, const WorkContext& context,
                        const WorkCells& cells) {
  const std::size_t numerator = gcd_step + 1;
  return {FractionResultStart(e, context.settings_line) + cells.Text(numerator) + "/" +
              cells.Text(numerator + 1),
          cells.Shown(numerator) || cells.Shown(numerator + 1)};
}

// The fraction's terms must be set and not both zero, or the GCD would be zero and the divisions
// fail. For 84/360 the GCD is 12 and the answers are 7 and 30; these two share the group after the
// GCD's.
void AddLowestTermsSteps(PracticeExercise& e, std::size_t group) {
  FractionWork& f = e.fraction;
  f.gcd = std::gcd(f.numerator, f.denominator);
  e.steps.push_back({StepKind::kFractionGcd, 0, 0, {f.gcd}, group});
  e.steps.push_back({StepKind::kLowestNumerator, 0, 0, {f.numerator / f.gcd}, group + 1});
  e.steps.push_back({StepKind::kLowestDenominator, 0, 0, {f.denominator / f.gcd}, group + 1});
}

// Whether `typed` is the number divided by a common divisor of the fraction other than 1 and
// its GCD: the fraction divided by a common factor that is not the greatest.
bool DividedByLesserCommonFactor(const FractionWork& f, int64_t number, int64_t typed) {
  // For 84/360 the GCD is 12, so c = 2, 3, 4 and 6 are tried, and a typed numerator of 14 matches
  // 84 / 6. The common divisors of two numbers are the divisors of their GCD, so number / c leaves
  // no remainder.
  for (int64_t c = 2; c < f.gcd; ++c) {
    if (f.gcd % c == 0 && number / c == typed) return true;
  }
  return false;
}

}  // namespace

std::size_t FractionCount(PracticeKind kind) {
  return kind == PracticeKind::kAddFractions ? 2 : 1;
}

// The lower limit of 1 keeps zero out of the denominators, by which the step functions divide.
bool FractionValuesFit(PracticeKind kind, std::span<const int32_t> values) {
  if (values.size() != 2 * FractionCount(kind)) return false;
  return std::all_of(values.begin(), values.end(),
                     [](int32_t v) { return v >= 1 && v <= kMaxFractionTerm; });
}

std::vector<int32_t> ReadPracticeFractions(PracticeKind kind, std::string_view text,
                                           std::string_view settings_line) {
  const FractionParse parse = ParseFractionExercise(
      text,
      kind == PracticeKind::kAddFractions ? FractionTask::kAddSubtract : FractionTask::kSimplify,
      settings_line);
  if (!parse.ok() || parse.exercise->fractions.size() != FractionCount(kind)) return {};
  // The parse task for sums also covers subtraction, so a sign other than plus can come back;
  // practice takes sums alone and answers with an empty list.
  if (std::any_of(parse.exercise->signs.begin(), parse.exercise->signs.end(),
                  [](char sign) { return sign != '+'; })) {
    return {};
  }
  std::vector<int32_t> values;
  for (const Fraction& fraction : parse.exercise->fractions) {
    // The upper limit is tested before the casts to int32_t, so a larger number cannot be cut down
    // to one that fits. A zero passes here and is turned away by FractionValuesFit.
    if (fraction.numerator > kMaxFractionTerm || fraction.denominator > kMaxFractionTerm) return {};
    values.push_back(static_cast<int32_t>(fraction.numerator));
    values.push_back(static_cast<int32_t>(fraction.denominator));
  }
  if (!FractionValuesFit(kind, values)) return {};
  return values;
}

std::string FractionsText(PracticeKind kind, std::span<const int32_t> values,
                          std::string_view settings_line) {
  std::string text;
  for (std::size_t i = 0; i + 1 < values.size() && i < 2 * FractionCount(kind); i += 2) {
    if (i > 0) text += " + ";
    text += FractionText(settings_line, values[i], values[i + 1]);
  }
  return text;
}

// Two callers rely on the space at the end: ResultWorkLine appends the numerator straight after
// it, and LowestTermsLine pops it off.
std::string FractionResultStart(const PracticeExercise& exercise, std::string_view settings_line) {
  return ":. " + FractionsText(exercise.kind, exercise.values, settings_line) + " = ";
}

void AddSimplifySteps(PracticeExercise& e) {
  e.fraction = FractionWork{};
  e.fraction.numerator = e.values[0];
  e.fraction.denominator = e.values[1];
  AddLowestTermsSteps(e, 0);
}

// For 5/12 + 7/18 the LCM is 36, the multipliers are 3 and 2, the new numerators 15 and 14, and
// the sum 29/36. Each value builds on earlier ones, so the assignments must keep their order.
// Needs four values, with denominators that are not zero.
void AddFractionSumSteps(PracticeExercise& e) {
  FractionWork& f = e.fraction;
  f = FractionWork{};
  const int64_t first = e.values[1];
  const int64_t second = e.values[3];
  f.lcm = std::lcm(first, second);
  f.multipliers = {f.lcm / first, f.lcm / second};
  f.new_numerators = {e.values[0] * f.multipliers[0], e.values[2] * f.multipliers[1]};
  f.numerator = f.new_numerators[0] + f.new_numerators[1];
  f.denominator = f.lcm;
  e.steps.push_back({StepKind::kDenominatorLcm, 0, 0, {f.lcm}, 0});
  // The column k tells which fraction a step belongs to; both multipliers share group 1, as both
  // new numerators share group 2.
  for (std::size_t k = 0; k < 2; ++k) {
    e.steps.push_back({StepKind::kMultiplier, 0, k, {f.multipliers[k]}, 1});
  }
  for (std::size_t k = 0; k < 2; ++k) {
    e.steps.push_back({StepKind::kNewNumerator, 0, k, {f.new_numerators[k]}, 2});
  }
  e.steps.push_back({StepKind::kSumNumerator, 0, 0, {f.numerator}, 3});
  e.steps.push_back({StepKind::kSumDenominator, 0, 0, {f.lcm}, 3});
  AddLowestTermsSteps(e, 4);
}

Mistake FractionMistake(const PracticeExercise& e, const PracticeStep& step, int64_t typed) {
  const FractionWork& f = e.fraction;
  switch (step.kind) {
    case StepKind::kDenominatorLcm: {
      const int64_t first = e.values[1];
      const int64_t second = e.values[3];
      // Tested before the multiples, since the sum can itself be a common multiple: for
      // denominators 3 and 3 the LCM is 3, and a typed 6 is reported as added denominators.
      if (typed == first + second) return Mistake::kAddedDenominators;
      // For 12 and 18, 72 is a common multiple but not the least, while 24 fails on 18. Zero
      // leaves no remainder either, hence typed > 0.
      if (typed > 0 && typed % first == 0 && typed % second == 0) {
        return Mistake::kNotLeastCommonMultiple;
      }
      return Mistake::kNotCommonMultiple;
    }
    case StepKind::kMultiplier:
      return Mistake::kMultiplierNotLcm;
    case StepKind::kNewNumerator:
      return Mistake::kNumeratorNotMultiplied;
    case StepKind::kSumNumerator:
      return Mistake::kWrongSum;
    case StepKind::kSumDenominator:
      // For 5/12 + 7/18 this catches 30, the sum of the original denominators, and 72, the common
      // denominator added to itself.
      if (typed == e.values[1] + e.values[3] || typed == 2 * f.lcm) {
        return Mistake::kAddedDenominators;
      }
      return Mistake::kSumOverLcm;
    case StepKind::kFractionGcd:
      if (typed == 1) return Mistake::kNotLowestTerms;
      // For 84/360, 6 divides both terms but is less than 12, while 5 does not divide 84. Asking
      // for typed > 1 also keeps a zero from reaching the % operators.
      if (typed > 1 && f.numerator % typed == 0 && f.denominator % typed == 0) {
        return Mistake::kNotGreatestCommonDivisor;
      }
      return Mistake::kNotCommonDivisor;
    case StepKind::kLowestNumerator:
    case StepKind::kLowestDenominator: {
      const int64_t number = step.kind == StepKind::kLowestNumerator ? f.numerator : f.denominator;
      // An unchanged number means nothing was divided. With a GCD of 1 it would be the right
      // answer, so there a wrong number falls through to kNotDividedByGcd.
      if (typed == number) return Mistake::kNotLowestTerms;
      if (DividedByLesserCommonFactor(f, number, typed)) return Mistake::kNotGreatestCommonDivisor;
      return Mistake::kNotDividedByGcd;
    }
    default:
      return Mistake::kNotDividedByGcd;
  }
}

PracticeLayout LayOutSimplify(const PracticeExercise& e, const LayoutContext& context) {
  PracticeLayout layout;
  layout.grid.push_back(Line(0, GcdLine(e, simplify::kGcd, context, true)));
  layout.stretch_column = 1;
  layout.result = LowestTermsLine(e, simplify::kGcd, context);
  return layout;
}

// "l.c.m.(12, 18) = [36]", "12 × [3] = 36" for each fraction, "5 × 3 = [15]" for each,
// "15/36 + 14/36 = [29]/[36]", "g.c.d.(29, 36) = [1]", then ":. 5/12 + 7/18 = [29]/[36]".
PracticeLayout LayOutFractionSum(const PracticeExercise& e, const LayoutContext& context) {
  const FractionWork& f = e.fraction;
  const std::string_view settings = context.settings_line;
  PracticeLayout layout;
  int row = 0;
  layout.grid.push_back(Line(row++, {Caption(context.texts.Msg_MMC + Format(settings, e.values[1]) +
                                             ", " + Format(settings, e.values[3]) + ") ="),
                                     Entry(sum::kLcm)}));
  // The "= 36" at the end of the line is the answer to the first step, so it is tied to the
  // multiplier's own step rather than shown at once.
  for (std::size_t k = 0; k < 2; ++k) {
    const std::size_t step = sum::kMultiplier + k;
    layout.grid.push_back(
        Line(row++, {Caption(Format(settings, e.values[2 * k + 1]) + " \xD7", step), Entry(step),
                     Caption("= " + Format(settings, f.lcm), step)}));
  }
  for (std::size_t k = 0; k < 2; ++k) {
    const std::size_t step = sum::kNewNumerator + k;
    layout.grid.push_back(Line(row++, {Caption(Format(settings, e.values[2 * k]) + " \xD7 " +
                                                   Format(settings, f.multipliers[k]) + " =",
                                               step),
                                       Entry(step)}));
  }
  // Both new numerators are answers to earlier steps, so this caption waits for the sum's
  // numerator.
  layout.grid.push_back(
      Line(row++, {Caption(FractionText(settings, f.new_numerators[0], f.lcm) + " + " +
                               FractionText(settings, f.new_numerators[1], f.lcm) + " =",
                           sum::kSumNumerator),
                   Entry(sum::kSumNumerator), Caption("/", sum::kSumNumerator),
                   Entry(sum::kSumNumerator + 1)}));
  layout.grid.push_back(Line(row++, GcdLine(e, sum::kGcd, context, false)));
  layout.stretch_column = 1;
  layout.result = LowestTermsLine(e, sum::kGcd, context);
  return layout;
}

std::vector<WorkLine> WriteSimplifyWork(const WorkContext& context) {
  const PracticeExercise& e = context.checker.Exercise();
  const WorkCells cells(context.checker, context.settings_line);
  return {GcdWorkLine(e, simplify::kGcd, context, cells),
          {},
          ResultWorkLine(e, simplify::kGcd, context, cells)};
}

std::vector<WorkLine> WriteFractionSumWork(const WorkContext& context) {
  const PracticeExercise& e = context.checker.Exercise();
  const FractionWork& f = e.fraction;
  const std::string_view settings = context.settings_line;
  const WorkCells cells(context.checker, settings);
  std::vector<WorkLine> lines;
  lines.push_back({context.texts.Msg_MMC + Format(settings, e.values[1]) + ", " +
                       Format(settings, e.values[3]) + ") = " + cells.Text(sum::kLcm),
                   cells.Shown(sum::kLcm)});
  // A block is written once the pupil reaches it.
  if (cells.Reached(sum::kMultiplier)) {
    lines.emplace_back();
    for (std::size_t k = 0; k < 2; ++k) {
      const std::size_t step = sum::kMultiplier + k;
      lines.push_back({Format(settings, e.values[2 * k + 1]) + " \xD7 " + cells.Text(step) + " = " +
                           Format(settings, f.lcm),
                       cells.Shown(step)});
    }
  }
  // These lines hold the multipliers as numbers; written before the pupil gets here, they would
  // give away steps 1 and 2.
  if (cells.Reached(sum::kNewNumerator)) {
    lines.emplace_back();
    for (std::size_t k = 0; k < 2; ++k) {
      const std::size_t step = sum::kNewNumerator + k;
      lines.push_back({Format(settings, e.values[2 * k]) + " \xD7 " +
                           Format(settings, f.multipliers[k]) + " = " + cells.Text(step),
                       cells.Shown(step)});
    }
  }
  if (cells.Reached(sum::kSumNumerator)) {
    lines.emplace_back();
    lines.push_back({FractionText(settings, f.new_numerators[0], f.lcm) + " + " +
                         FractionText(settings, f.new_numerators[1], f.lcm) + " = " +
                         cells.Text(sum::kSumNumerator) + "/" + cells.Text(sum::kSumNumerator + 1),
                     cells.Shown(sum::kSumNumerator) || cells.Shown(sum::kSumNumerator + 1)});
  }
  if (cells.Reached(sum::kGcd)) {
    lines.emplace_back();
    lines.push_back(GcdWorkLine(e, sum::kGcd, context, cells));
  }
  // The result line is written at any stage, with a slash between two blanks until its entries are
  // done.
  lines.emplace_back();
  lines.push_back(ResultWorkLine(e, sum::kGcd, context, cells));
  return lines;
}

FractionExercise EngineExercise(const PracticeExercise& exercise) {
  FractionExercise engine;
  engine.task = exercise.kind == PracticeKind::kAddFractions ? FractionTask::kAddSubtract
                                                             : FractionTask::kSimplify;
  engine.method = GcdMethod::kPrimeFactors;
  // {5, 12, 7, 18} becomes two fractions and a single '+', as a sign goes in with the second
  // fraction but not with the first.
  for (std::size_t i = 0; i + 1 < exercise.values.size(); i += 2) {
    engine.fractions.push_back(
        {static_cast<uint32_t>(exercise.values[i]), static_cast<uint32_t>(exercise.values[i + 1])});
    if (i > 0) engine.signs.push_back('+');
  }
  return engine;
}

}  // namespace orvanta
