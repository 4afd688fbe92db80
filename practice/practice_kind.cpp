/*
 * Holds one table row for each practice kind and most of the functions those rows point to, which
 * build the steps, lay out the window and write the printed work. KindRow finds the row, and the
 * work is then called through its pointers. The steps must be added first: the layouts refer to
 * them by index, partly by arithmetic on the order of pushing, while the printed work here finds
 * them by kind, row and column. The joint table, used by two kinds, is built, laid out and written
 * by common helpers.
 */
#include "practice/practice_kind.hpp"

#include <iterator>

#include "calculation/fraction_working.hpp"
#include "calculation/number_format.hpp"
#include "practice/practice_fractions.hpp"

namespace orvanta {
namespace {

// Steps keep their expected numbers as int64_t, while the exercise's lists hold int32_t.
std::vector<int64_t> Wide(const std::vector<int32_t>& numbers) {
  return std::vector<int64_t>(numbers.begin(), numbers.end());
}

std::string Format(std::string_view settings_line, int64_t n) {
  return PFormatNumInt(settings_line, static_cast<double>(n));
}

std::string Format(const LayoutContext& context, int64_t n) {
  return Format(context.settings_line, n);
}

LayoutCell Caption(std::string text, std::optional<std::size_t> shown_with = std::nullopt) {
  return {std::move(text), std::nullopt, shown_with};
}

LayoutCell Entry(std::size_t step) {
  return {{}, step, std::nullopt};
}

LayoutItem Single(int row, int column, LayoutCell cell, bool align_left = false) {
  return {row, column, 1, false, align_left, {std::move(cell)}};
}

// The result line: the opening words with the numbers, then the result's entries (factors,
// value, or both with "=" between them); the opening shows with the first of them.
std::vector<LayoutCell> ResultLine(const PracticeExercise& e, const PracticeKindRow& kind,
                                   const LayoutContext& context) {
  const std::string numbers = [&] {
    std::string text;
    for (std::size_t k = 0; k < e.values.size(); ++k)
      text += (k > 0 ? ", " : "") + Format(context, e.values[k]);
    return text;
  }();
  // result_words is a pointer to a member of CalculationTexts, so the kind's row picks which
  // opening is read from the texts passed in.
  std::vector<LayoutCell> line{Caption(":. " + context.texts.*kind.result_words + numbers + ") =")};
  std::optional<std::size_t> factors;
  // For an LCM this gives the opening, the factors entry, "=" and the value entry. The "=" is
  // added where a factors entry came before, so successive division, which has a value alone, gets
  // none.
  for (std::size_t i = 0; i < e.steps.size(); ++i) {
    const StepKind step = e.steps[i].kind;
    if (step == StepKind::kFactors && !factors) factors = i;
    if (step == StepKind::kValue && factors) line.push_back(Caption("=", i));
    if (step == StepKind::kFactors || step == StepKind::kValue) {
      if (!line.front().shown_with) line.front().shown_with = i;
      line.push_back(Entry(i));
    }
  }
  return line;
}

// Each row but the last gives a divisor step and then the next row's numbers, which share a group:
// with two numbers the steps run divisor 0, numbers 1 and 2, divisor 3. The group goes up by two
// for each such row and is left at the next free one for the caller. There must be at least one
// row, or the subtraction for the last index would wrap round.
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
  // The last row has no divisor, so its step carries an empty list of expected numbers.
  exercise.steps.push_back({StepKind::kTableEnd, last, 0, {}, group++});
}

// The table's divisors as its result line writes them, after the table is done.
void AddTableFactorsStep(PracticeExercise& exercise, std::size_t group) {
  exercise.steps.push_back({StepKind::kFactors, 0, 0, Wide(exercise.lcm_factors), group});
}

void AddFactorizationSteps(PracticeExercise& exercise) {
  std::size_t group = 0;
  AddTableSteps(exercise, group);
  AddTableFactorsStep(exercise, group);
}

// The value takes the same group as the factors, since group is not moved on between them.
void AddLcmSteps(PracticeExercise& exercise) {
  std::size_t group = 0;
  AddTableSteps(exercise, group);
  AddTableFactorsStep(exercise, group);
  exercise.steps.push_back({StepKind::kValue, 0, 0, {exercise.lcm}, group});
}

// The factor steps come first and in the order of sorted, so step k belongs to sorted[k];
// LayOutGcd counts on this. They share group 0, and the shared factors and the GCD share group 1.
void AddGcdSteps(PracticeExercise& exercise) {
  for (std::size_t k = 0; k < exercise.sorted.size(); ++k) {
    exercise.steps.push_back({StepKind::kNumberFactors, k, 0, Wide(exercise.factor_lists[k]), 0});
  }
  exercise.steps.push_back({StepKind::kFactors, 0, 0, Wide(exercise.shared_factors), 1});
  exercise.steps.push_back({StepKind::kValue, 0, 0, {exercise.gcd}, 1});
}

// Each division adds four steps in a fixed order, which lets the layout find division i at step 4
// * i. Needs two values and at least one division, as back() is taken after the loop.
void AddSuccessiveDivisionSteps(PracticeExercise& exercise) {
  exercise.divisions = SuccessiveDivisions(exercise.values[0], exercise.values[1]);
  std::size_t group = 0;
  for (std::size_t i = 0; i < exercise.divisions.size(); ++i, ++group) {
    const DivisionStep& division = exercise.divisions[i];
    exercise.steps.push_back({StepKind::kDividend, i, 0, {division.dividend}, group});
    exercise.steps.push_back({StepKind::kDivisionDivisor, i, 0, {division.divisor}, group});
    exercise.steps.push_back({StepKind::kQuotient, i, 0, {division.quotient}, group});
    exercise.steps.push_back({StepKind::kRemainder, i, 0, {division.remainder}, group});
  }
  // With 18 ÷ 12 = 1 rest 6 and then 12 ÷ 6 = 2 rest 0, the last divisor, 6, is the GCD.
  exercise.gcd = exercise.divisions.back().divisor;
  exercise.steps.push_back({StepKind::kValue, 0, 0, {exercise.gcd}, group});
}

// The table as the working writes it: the numbers in even columns with commas between them,
// then the bar and the divisor. A row's commas and bar show with its first number (the first
// row's at once).
PracticeLayout LayOutTable(const PracticeExercise& e, const LayoutContext& context) {
  // Number k goes to column 2k and the comma after it to 2k + 1; with two numbers the bar is in
  // column 3, the divisor in 4 and the stretch in 5.
  PracticeLayout layout;
  const int columns = static_cast<int>(e.values.size());
  for (int k = 0; k < columns; ++k) {
    layout.grid.push_back(
        Single(0, 2 * k, Caption(Format(context, e.values[static_cast<std::size_t>(k)]))));
  }
  for (std::size_t i = 0; i < e.steps.size(); ++i) {
    const PracticeStep& s = e.steps[i];
    const int row = static_cast<int>(s.row);
    if (s.kind == StepKind::kRowNumber) {
      layout.grid.push_back(Single(row, 2 * static_cast<int>(s.column), Entry(i)));
    } else if (s.kind == StepKind::kDivisor || s.kind == StepKind::kTableEnd) {
      // A row's numbers are the steps just before its divisor or end step, so with two numbers the
      // divisor at step 3 points back to step 1. Row 0 has no number steps before it, and the
      // subtraction would wrap there.
      const std::optional<std::size_t> first_number =
          s.row > 0 ? std::optional(i - e.values.size()) : std::nullopt;
      for (int k = 0; k + 1 < columns; ++k) {
        layout.grid.push_back(Single(row, 2 * k + 1, Caption(",", first_number)));
      }
      layout.grid.push_back(Single(row, 2 * columns - 1, Caption("|", first_number)));
      layout.grid.push_back(Single(row, 2 * columns, Entry(i)));
    }
  }
  layout.stretch_column = 2 * columns + 1;
  return layout;
}

PracticeLayout LayOutFactorization(const PracticeExercise& e, const LayoutContext& context) {
  PracticeLayout layout = LayOutTable(e, context);
  layout.result = ResultLine(e, KindRow(PracticeKind::kTable), context);
  return layout;
}

PracticeLayout LayOutLcm(const PracticeExercise& e, const LayoutContext& context) {
  PracticeLayout layout = LayOutTable(e, context);
  layout.result = ResultLine(e, KindRow(PracticeKind::kLcm), context);
  return layout;
}

// "d.p.f.(18) = [factors]", a line for each number, largest first.
PracticeLayout LayOutGcd(const PracticeExercise& e, const LayoutContext& context) {
  PracticeLayout layout;
  for (std::size_t k = 0; k < e.sorted.size(); ++k) {
    const int row = static_cast<int>(k);
    layout.grid.push_back(
        Single(row, 0, Caption(context.texts.Msg_DPF + Format(context, e.sorted[k]) + ") =")));
    // The number's index doubles as the step index, which holds while the factor steps are the
    // first ones pushed.
    layout.grid.push_back(Single(row, 1, Entry(k), true));
  }
  layout.stretch_column = 2 * static_cast<int>(e.values.size()) + 1;
  layout.result = ResultLine(e, KindRow(PracticeKind::kGcdFromFactors), context);
  return layout;
}

// "[dividend] ÷ [divisor] = [quotient] Rest [remainder]", a line for each division; its signs
// show with its dividend.
PracticeLayout LayOutSuccessiveDivision(const PracticeExercise& e, const LayoutContext& context) {
  PracticeLayout layout;
  const int columns = static_cast<int>(e.values.size());
  // " Rest = " without its outer spaces.
  const std::string& rest_words = context.texts.Msg_Resto;
  // Cutting by position needs a text of at least two characters with a space at each end.
  // WriteDivisionWork uses the same text uncut, as the spacing between its numbers.
  const std::string rest = rest_words.substr(1, rest_words.size() - 2);
  for (std::size_t i = 0; i < e.divisions.size(); ++i) {
    const std::size_t dividend = 4 * i;
    layout.grid.push_back(
        {static_cast<int>(i),
         0,
         2 * columns + 1,
         true,
         false,
         {Entry(dividend), Caption("\xF7", dividend), Entry(dividend + 1), Caption("=", dividend),
          Entry(dividend + 2), Caption(rest, dividend), Entry(dividend + 3)}});
  }
  layout.stretch_column = 2 * columns + 1;
  layout.result = ResultLine(e, KindRow(PracticeKind::kSuccessiveDivision), context);
  return layout;
}

// What the printed work writes for an entry not done: nothing, in the room the entry takes.
constexpr std::string_view kInlineBlank = "   ";

struct Cell {
  std::string text;  // empty when not done
  bool done = false;
  bool shown = false;
};

class WorkCells {
 public:
  WorkCells(const PracticeChecker& checker, std::string_view settings_line)
      : checker_(checker), settings_line_(settings_line) {}

  // No value means the exercise has no such step; an empty Cell means it has one that is not done.
  // Callers that dereference the result without a test rely on the step functions having pushed
  // that step.
  std::optional<Cell> Find(StepKind kind, std::size_t row, std::size_t column = 0) const {
    const std::vector<PracticeStep>& steps = checker_.Exercise().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (steps[i].kind != kind || steps[i].row != row || steps[i].column != column) continue;
      const StepRecord& record = checker_.Records()[i];
      if (!record.done) return Cell{};
      return Cell{StepText(steps[i], settings_line_), true, record.shown};
    }
    return std::nullopt;
  }

 private:
  const PracticeChecker& checker_;
  std::string_view settings_line_;
};

std::string Inline(const Cell& cell) {
  return cell.done ? cell.text : std::string(kInlineBlank);
}

// Writes rows down to the first one without a finished divisor, that row included. With 12 and 18
// divided by 2, the lines are " 12, 18 |2" and " .6, .9 |".
void AppendTable(std::vector<WorkLine>& lines, const WorkContext& context) {
  const PracticeExercise& e = context.checker.Exercise();
  const WorkCells cells(context.checker, context.settings_line);
  const std::string_view settings = context.settings_line;
  std::vector<std::size_t> widths;
  // The starting numbers set the widths, since the divisions below do not make them longer.
  for (int32_t v : e.values) widths.push_back(Format(settings, v).size());
  for (std::size_t r = 0; r < e.rows.size(); ++r) {
    std::string line = e.values.size() > 1 ? " " : "";
    bool shown = false;
    for (std::size_t k = 0; k < e.values.size(); ++k) {
      // Row 0 is the exercise itself and has no number steps, so it is taken as done. From row 1
      // on AddTableSteps pushed a step for each number, so the lookup finds one.
      Cell cell{Format(settings, e.rows[0].values[k]), true, false};
      if (r > 0) cell = *cells.Find(StepKind::kRowNumber, r, k);
      shown = shown || cell.shown;
      if (k > 0) line += ", ";
      // The working pads a number with dots to its column's width; a blank is all blank.
      if (cell.text.size() < widths[k]) {
        line.append(widths[k] - cell.text.size(), cell.done ? '.' : ' ');
      }
      line += cell.text;
    }
    line += " |";
    // Absent in the last row, which has an end step instead; the loop then stops there, as it does
    // at a divisor not done.
    const std::optional<Cell> divisor = cells.Find(StepKind::kDivisor, r);
    if (divisor && divisor->done) {
      line += divisor->text;
      shown = shown || divisor->shown;
    }
    lines.push_back({line, shown});
    // The rows below one without its divisor are not reached yet.
    if (!divisor || !divisor->done) break;
  }
}

// ":. l.c.m.(12, 18) = [factors] = [value]", each part there when the exercise has it.
WorkLine WrittenResult(const std::string& start, const WorkCells& cells, bool with_factors) {
  // with_factors may be true just for an exercise that has a factors step, as the lookup is
  // dereferenced. The value may be missing, as in the plain table, and the line then ends with the
  // factors.
  std::string line = start;
  bool shown = false;
  if (with_factors) {
    const Cell factors = *cells.Find(StepKind::kFactors, 0);
    line += Inline(factors);
    shown = factors.shown;
  }
  const std::optional<Cell> value = cells.Find(StepKind::kValue, 0);
  if (!value) return {line, shown};
  if (with_factors) line += " = ";
  return {line + Inline(*value), shown || value->shown};
}

std::vector<WorkLine> WriteTableWork(const WorkContext& context) {
  std::vector<WorkLine> lines;
  AppendTable(lines, context);
  lines.emplace_back();
  lines.push_back(
      WrittenResult(context.result_start, WorkCells(context.checker, context.settings_line), true));
  return lines;
}

// The factors are dropped from the result once that step is done and there are none: for 8 and 9
// the line ends in the GCD alone. Until then blank room is written, which does not give away that
// the list is empty.
std::vector<WorkLine> WriteGcdWork(const WorkContext& context) {
  const PracticeExercise& e = context.checker.Exercise();
  const WorkCells cells(context.checker, context.settings_line);
  std::vector<WorkLine> lines;
  for (std::size_t k = 0; k < e.sorted.size(); ++k) {
    const Cell factors = *cells.Find(StepKind::kNumberFactors, k);
    lines.push_back({context.texts.Msg_DPF + Format(context.settings_line, e.sorted[k]) +
                         ") = " + Inline(factors),
                     factors.shown});
  }
  lines.emplace_back();
  // Without shared factors the working writes the GCD alone.
  lines.push_back(
      WrittenResult(context.result_start, cells,
                    !e.shared_factors.empty() || !cells.Find(StepKind::kFactors, 0)->done));
  return lines;
}

std::vector<WorkLine> WriteDivisionWork(const WorkContext& context) {
  const PracticeExercise& e = context.checker.Exercise();
  const WorkCells cells(context.checker, context.settings_line);
  std::vector<WorkLine> lines;
  for (std::size_t i = 0; i < e.divisions.size(); ++i) {
    const Cell dividend = *cells.Find(StepKind::kDividend, i);
    const Cell divisor = *cells.Find(StepKind::kDivisionDivisor, i);
    const Cell quotient = *cells.Find(StepKind::kQuotient, i);
    const Cell remainder = *cells.Find(StepKind::kRemainder, i);
    // The first division is written even when blank; a later line appears once one of its four
    // entries is done.
    if (i > 0 && !dividend.done && !divisor.done && !quotient.done && !remainder.done) break;
    lines.push_back({" " + Inline(dividend) + " \xF7 " + Inline(divisor) + " = " +
                         Inline(quotient) + context.texts.Msg_Resto + Inline(remainder),
                     dividend.shown || divisor.shown || quotient.shown || remainder.shown});
  }
  lines.emplace_back();
  lines.push_back(WrittenResult(context.result_start, cells, false));
  return lines;
}

// For 12 and 18 a typed 6 is the GCD and gives kTookGcd, while 30 gives kProductSlip. It expects a
// wrong number: for equal numbers the GCD and the LCM coincide, and the right answer would be
// named a mistake.
Mistake WrongLcm(const PracticeExercise& e, int64_t typed) {
  return typed == e.gcd ? Mistake::kTookGcd : Mistake::kProductSlip;
}

// The mirror of WrongLcm: for 12 and 18 a typed 36 gives kTookLcm.
Mistake WrongGcdFromFactors(const PracticeExercise& e, int64_t typed) {
  return typed == e.lcm ? Mistake::kTookLcm : Mistake::kProductSlip;
}

// Leaves both parameters unused to fit the wrong_value pointer. It also fills that field for the
// kinds without a kValue step.
Mistake WrongGcd(const PracticeExercise&, int64_t) {
  return Mistake::kWrongGcd;
}

// Designated initializers must follow the order in which the struct declares its members. The two
// fraction kinds have a null working pointer, so PracticeWorking has to branch off before calling
// it. KindRow goes by the kind field, which leaves the order of the rows free except for the
// first, its fallback.
constexpr PracticeKindRow kKindRows[] = {
    {.kind = PracticeKind::kTable,
     .caption_name = "Kind.Table",
     .result_words = &CalculationTexts::Msg_DPF,
     .working = AppendFactorization,
     .most_numbers = kMaxPracticeNumbers,
     .joint_table = true,
     .result_open_early = false,
     .factors_guide = "Guide.TableResult",
     .value_guide = "Guide.TableResult",
     .factor_missing_hint = "Hint.FactorMissing.Lcm",
     .names_gcd_factors = false,
     .wrong_value = WrongGcd,
     .add_steps = AddFactorizationSteps,
     .lay_out = LayOutFactorization,
     .write_work = WriteTableWork},
    {.kind = PracticeKind::kLcm,
     .caption_name = "Kind.Lcm",
     .result_words = &CalculationTexts::Msg_MMC,
     .working = AppendLcm,
     .most_numbers = kMaxPracticeNumbers,
     .joint_table = true,
     .result_open_early = false,
     .factors_guide = "Guide.LcmResult",
     .value_guide = "Guide.LcmResult",
     .factor_missing_hint = "Hint.FactorMissing.Lcm",
     .names_gcd_factors = true,
     .wrong_value = WrongLcm,
     .add_steps = AddLcmSteps,
     .lay_out = LayOutLcm,
     .write_work = WriteTableWork},
    {.kind = PracticeKind::kGcdFromFactors,
     .caption_name = "Kind.Gcd",
     .result_words = &CalculationTexts::Msg_MDC,
     .working = AppendGcd,
     .most_numbers = kMaxPracticeNumbers,
     .joint_table = false,
     .result_open_early = false,
     .factors_guide = "Guide.GcdResult",
     .value_guide = "Guide.GcdResult",
     .factor_missing_hint = "Hint.FactorMissing.Gcd",
     .names_gcd_factors = false,
     .wrong_value = WrongGcdFromFactors,
     .add_steps = AddGcdSteps,
     .lay_out = LayOutGcd,
     .write_work = WriteGcdWork},
    {.kind = PracticeKind::kSuccessiveDivision,
     .caption_name = "Kind.Successive",
     .result_words = &CalculationTexts::Msg_MDC,
     .working = AppendSuccessiveDivision,
     .most_numbers = 2,
     .joint_table = false,
     .result_open_early = true,
     // No factors step: the GCD is the last division's divisor.
     .factors_guide = "Guide.GcdResult",
     .value_guide = "Guide.GcdValue",
     .factor_missing_hint = "Hint.FactorMissing.Lcm",
     .names_gcd_factors = false,
     .wrong_value = WrongGcd,
     .add_steps = AddSuccessiveDivisionSteps,
     .lay_out = LayOutSuccessiveDivision,
     .write_work = WriteDivisionWork},
    {.kind = PracticeKind::kSimplifyFraction,
     .caption_name = "Kind.SimplifyFraction",
     .result_words = &CalculationTexts::Msg_MDC,
     .working = nullptr,
     .most_numbers = 2,
     .joint_table = false,
     .result_open_early = false,
     // No factors or value steps: the fraction's steps have guides of their own.
     .factors_guide = "Guide.FractionGcd",
     .value_guide = "Guide.LowestTerms",
     .factor_missing_hint = "Hint.NotGreatestCommonDivisor",
     .names_gcd_factors = false,
     .wrong_value = WrongGcd,
     .add_steps = AddSimplifySteps,
     .lay_out = LayOutSimplify,
     .write_work = WriteSimplifyWork},
    {.kind = PracticeKind::kAddFractions,
     .caption_name = "Kind.AddFractions",
     .result_words = &CalculationTexts::Msg_MMC,
     .working = nullptr,
     .most_numbers = 4,
     .joint_table = false,
     .result_open_early = false,
     .factors_guide = "Guide.DenominatorLcm",
     .value_guide = "Guide.LowestTerms",
     .factor_missing_hint = "Hint.NotCommonMultiple",
     .names_gcd_factors = false,
     .wrong_value = WrongGcd,
     .add_steps = AddFractionSumSteps,
     .lay_out = LayOutFractionSum,
     .write_work = WriteFractionSumWork},
};
// Adding a kind to kPracticeKinds without a row here stops the build; the check compares counts,
// not which kinds are present.
static_assert(std::size(kKindRows) == std::size(kPracticeKinds));

}  // namespace

// Gives a reference into the constant table, so callers may keep it. A kind without a row gets the
// first one, the plain table's.
const PracticeKindRow& KindRow(PracticeKind kind) {
  for (const PracticeKindRow& row : kKindRows) {
    if (row.kind == kind) return row;
  }
  return kKindRows[0];
}

// Fraction kinds go to the fraction engine as an exercise of its own type. The numbers of the
// others are copied into a CalculationState, to which the working function of their row is
// applied.
Lines PracticeWorking(const PracticeExercise& exercise, const CalculationTexts& texts,
                      const FractionTexts& fraction_texts, std::string_view settings_line) {
  if (IsFractionKind(exercise.kind)) {
    return FractionWorkingLines(EngineExercise(exercise),
                                FractionContext{settings_line, texts, fraction_texts});
  }
  CalculationState state;
  // The second bound keeps the copy inside Valores; places past the exercise's numbers keep their
  // starting values.
  for (std::size_t i = 0; i < exercise.values.size() && i < state.Valores.size(); ++i) {
    state.Valores[i] = exercise.values[i];
  }
  state.Qtd_Valores = static_cast<uint8_t>(exercise.values.size());
  Lines lines;
  KindRow(exercise.kind).working(lines, state, CalculationContext{settings_line, texts});
  return lines;
}

// The exercise must already have its steps, since the layout functions place entries by step
// index.
PracticeLayout LayOutExercise(const PracticeExercise& exercise, const CalculationTexts& texts,
                              std::string_view settings_line) {
  return KindRow(exercise.kind).lay_out(exercise, LayoutContext{texts, settings_line});
}

}  // namespace orvanta
