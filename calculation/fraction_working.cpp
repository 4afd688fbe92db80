/*
 * Writes the step-by-step working of a fraction exercise as lines of text, and its bare answer as
 * one string. Exact arithmetic sits in free functions that put the fractions over the LCM of their
 * denominators, combine, order or reduce them; both outputs draw on these. The writer holds the
 * growing list of lines, and every helper appends to it, so the order of calls is the order on the
 * page. Each working runs from title and statement through the steps to the result and a closing
 * sentence. The exercise must already be valid: fractions and signs are indexed without checks.
 */
#include "calculation/fraction_working.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <numeric>
#include <span>
#include <utility>

#include "calculation/calculation_block.hpp"
#include "calculation/inputs.hpp"
#include "calculation/layout.hpp"
#include "calculation/number_format.hpp"
#include "calculation/stacked_fractions.hpp"
#include "calculation/working_lines.hpp"

namespace orvanta {
namespace {

// The multiplication and division signs of code page 1252, one byte each, so a string's size is
// also its width in columns.
constexpr std::string_view kTimes = " \xD7 ";
constexpr std::string_view kDivided = " \xF7 ";

// `text` with "%1", "%2", ... replaced by the values, in one pass (a value holding "%2" stays
// as it is).
std::string Fill(std::string_view text, std::initializer_list<std::string> values) {
  // Copied into a vector because an initializer_list has no indexing.
  const std::vector<std::string> args(values);
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto k = static_cast<std::size_t>(text[i + 1] - '1');
      // A placeholder without a matching value stays in the text as written. One digit is read, so
      // "%10" is the first value followed by "0".
      if (k < args.size()) {
        filled += args[k];
        ++i;
        continue;
      }
    }
    filled += text[i];
  }
  return filled;
}

mpz_class Numerator(const Fraction& fraction) {
  return mpz_class(fraction.numerator);
}
mpz_class Denominator(const Fraction& fraction) {
  return mpz_class(fraction.denominator);
}

// Zero is excluded as well as anything beyond 2147483647, so a value that passes can be narrowed
// to 32 bits, signed or unsigned, without loss.
bool FitsTerm(const mpz_class& value) {
  return value >= 1 && value <= kLargestFractionTerm;
}

class Writer {
 public:
  // Both references are kept, so the context has to outlive the writer.
  explicit Writer(const FractionContext& context)
      : context_(context), texts_(context.fraction_texts) {}

  std::string Number(const mpz_class& value) const {
    return PFormatNumInt(context_.settings_line, value);
  }
  std::string Inline(const mpz_class& numerator, const mpz_class& denominator) const {
    return Number(numerator) + "/" + Number(denominator);
  }
  std::string Inline(const Fraction& fraction) const {
    return Inline(Numerator(fraction), Denominator(fraction));
  }
  // A value in lowest terms as the answer writes it: "7/30", or the whole number.
  std::string InlineValue(const ExactFraction& value) const {
    // Only a denominator of exactly 1 is dropped. The value has to be reduced first: 6/3 would
    // still be written as a fraction.
    return value.denominator == 1 ? Number(value.numerator)
                                  : Inline(value.numerator, value.denominator);
  }
  StackedItem Stacked(const mpz_class& numerator, const mpz_class& denominator) const {
    return StackedFraction(Number(numerator), Number(denominator));
  }
  StackedItem Stacked(const Fraction& fraction) const {
    return Stacked(Numerator(fraction), Denominator(fraction));
  }
  // A simplified value stacked, or a whole number on the middle line.
  StackedItem StackedValue(const ExactFraction& value) const {
    return value.denominator == 1 ? MiddleText(Number(value.numerator))
                                  : Stacked(value.numerator, value.denominator);
  }

  void Title(const std::string& title) {
    lines_.push_back(title);
    // One dash for each byte of the title, which matches its width in a single-byte code page.
    lines_.push_back(RepetirCaract("-", static_cast<int>(title.size())));
    lines_.emplace_back();
  }
  void Line(std::string line) { lines_.push_back(std::move(line)); }
  void Empty() { lines_.emplace_back(); }
  void Row(const std::vector<StackedItem>& items) {
    for (std::string& line : StackedRow(items)) lines_.push_back(std::move(line));
  }
  // A line that introduces what follows, wrapped (not justified) when it is long.
  void Heading(const std::string& text) {
    // The width test comes first so that a short heading keeps its spacing untouched.
    if (text.size() <= static_cast<std::size_t>(kTextWidth)) {
      Line(text);
      return;
    }
    for (std::string& line : WrapIntoLines(text, kTextWidth)) {
      while (!line.empty() && line.back() == ' ') line.pop_back();
      std::string single;
      for (const char c : line) {
        // Reduces each run of spaces to one, which undoes the stretching of a justified line; an
        // indent shrinks to a single space.
        if (c != ' ' || single.empty() || single.back() != ' ') single += c;
      }
      Line(std::move(single));
    }
  }
  void Sentence(const std::string& sentence) {
    for (std::string& line : WrapIntoLines(sentence, kTextWidth)) lines_.push_back(std::move(line));
  }
  // One of the existing operations' lines, for values within the terms' range.
  void Append(AppendOperation append, std::span<const std::uint32_t> values) {
    // A fresh state for each call, so no values of an earlier step leak into this one. The writer
    // passes two terms for a GCD or at most ten denominators for an LCM.
    CalculationState state;
    for (const std::uint32_t value : values) {
      state.Valores[state.Qtd_Valores++] = static_cast<int32_t>(value);
    }
    append(lines_, state, CalculationContext{context_.settings_line, context_.texts});
  }
  // An empty line, unless the last one is.
  void Gap() {
    // Steps end with or without an empty line, depending on the branch taken; this leaves at least
    // one before what follows and adds none where one is present.
    if (lines_.empty() || !lines_.back().empty()) Empty();
  }
  void ResultHeading() {
    Gap();
    Line(context_.texts.Msg_Resultado);
    Empty();
  }

  // The exercise's fractions stacked, joined by their signs or listed.
  std::vector<StackedItem> ExerciseItems(const FractionExercise& exercise) const {
    std::vector<StackedItem> items;
    for (std::size_t i = 0; i < exercise.fractions.size(); ++i) {
      // The joiner goes before every item except the first, which also keeps i - 1 in range when
      // the signs are indexed.
      if (i > 0) items.push_back(MiddleText(Joiner(exercise, i)));
      items.push_back(Stacked(exercise.fractions[i]));
    }
    return items;
  }
  void Statement(const FractionExercise& exercise) {
    Row(ExerciseItems(exercise));
    Empty();
  }

  static std::string Joiner(const FractionExercise& exercise, std::size_t i) {
    if (exercise.task != FractionTask::kAddSubtract) return " ; ";
    // Needs i of at least 1: sign i - 1 stands before fraction i.
    return std::string(" ") + exercise.signs[i - 1] + " ";
  }

  std::string InlineExercise(const FractionExercise& exercise) const {
    std::string text;
    for (std::size_t i = 0; i < exercise.fractions.size(); ++i) {
      // In running text a list is joined with ", ", while the stacked row uses " ; ".
      if (i > 0) text += exercise.task == FractionTask::kAddSubtract ? Joiner(exercise, i) : ", ";
      text += Inline(exercise.fractions[i]);
    }
    return text;
  }

  // The GCD of numerator and denominator worked (with the existing workings where the numbers
  // are terms, by successive division written here beyond), then both divided by it. Returns
  // the fraction in lowest terms. The numerator is above 0.
  ExactFraction Simplify(const mpz_class& numerator, const mpz_class& denominator,
                         GcdMethod method) {
    // Both numbers have to be terms to use the existing workings. A sum can go beyond them even
    // when its fractions do not, since the LCM of the denominators may be far larger than any of
    // them.
    if (FitsTerm(numerator) && FitsTerm(denominator)) {
      const std::array<std::uint32_t, 2> values{static_cast<std::uint32_t>(numerator.get_ui()),
                                                static_cast<std::uint32_t>(denominator.get_ui())};
      Append(method == GcdMethod::kPrimeFactors ? AppendGcd : AppendSuccessiveDivision, values);
    } else {
      // The notice explains why the chosen method changed; with successive division chosen there
      // is nothing to explain.
      if (method == GcdMethod::kPrimeFactors) {
        Heading(texts_.LargeForFactors);
        Empty();
      }
      LargeSuccessiveDivision(numerator, denominator);
    }
    // The global qualifier is needed: the variable being declared already hides the function's
    // name in its own initializer.
    const mpz_class gcd = ::gcd(numerator, denominator);
    const ExactFraction lowest{numerator / gcd, denominator / gcd};
    // With a GCD of 1 dividing would change nothing, so the step is left out. For 84/360 the GCD
    // is 12, and the row shows both terms divided by 12, then 7/30.
    if (gcd != 1) {
      Heading(Fill(texts_.DivideByGcd, {Number(gcd)}));
      Empty();
      const std::string divisor = std::string(kDivided) + Number(gcd);
      Row({StackedFraction(Number(numerator) + divisor, Number(denominator) + divisor),
           MiddleText(" = "), StackedValue(lowest)});
    }
    return lowest;
  }

  // The successive division as the existing working writes it, for numbers beyond the terms.
  void LargeSuccessiveDivision(const mpz_class& x, const mpz_class& y) {
    Title(context_.texts.Msg_DSTitulo);
    // The larger number is divided first, while x and y keep their given order for the result
    // lines.
    mpz_class a = x < y ? y : x;
    mpz_class b = x < y ? x : y;
    // Each round replaces the pair by divisor and remainder. With 360 and 84: remainder 24, then
    // 84 by 24 leaves 12, then 24 by 12 leaves 0. Both numbers must be above 0, or the first
    // division would be by zero; later remainders shrink, so the loop ends.
    for (;;) {
      const mpz_class quotient = a / b;
      const mpz_class remainder = a % b;
      Empty();
      Line(" " + Number(a) + std::string(kDivided) + Number(b) + " = " + Number(quotient) +
           context_.texts.Msg_Resto + Number(remainder));
      // Leaves before the shift, so b still holds the last divisor, which is the GCD: 12 in the
      // example.
      if (remainder == 0) break;
      a = b;
      b = remainder;
    }
    const std::string numbers = Number(x) + ", " + Number(y);
    Empty();
    Line(context_.texts.Msg_Resultado);
    Empty();
    Line(":. " + context_.texts.Msg_MDC + numbers + ") = " + Number(b));
    Empty();
    Sentence(context_.texts.Msg_MDCNumeros + numbers + context_.texts.Msg_IgualA + Number(b) + ".");
    Empty();
  }

  // The LCM of the denominators, the multipliers and the equivalent fractions.
  CommonDenominator CommonDenominatorSteps(const FractionExercise& exercise) {
    std::vector<std::uint32_t> denominators;
    for (const Fraction& fraction : exercise.fractions)
      denominators.push_back(fraction.denominator);
    // This shows how the LCM is worked; the numbers used in the later steps come from
    // CommonDenominatorOf, which must agree with it.
    Append(AppendLcm, denominators);
    // For 5/12 and 7/18 the LCM is 36, the multipliers are 3 and 2, and the new numerators are 15
    // and 14.
    const CommonDenominator common = CommonDenominatorOf(exercise.fractions);
    Heading(texts_.Multipliers);
    Empty();
    for (std::size_t i = 0; i < exercise.fractions.size(); ++i) {
      Line(" " + Number(common.lcm) + std::string(kDivided) +
           Number(Denominator(exercise.fractions[i])) + " = " + Number(common.multipliers[i]));
    }
    Empty();
    Heading(texts_.EquivalentFractions);
    Empty();
    for (std::size_t i = 0; i < exercise.fractions.size(); ++i) {
      const Fraction& fraction = exercise.fractions[i];
      // The same factor is written over and under the bar, which shows that the value does not
      // change: 5 × 3 over 12 × 3 is 15 over 36.
      const std::string times = std::string(kTimes) + Number(common.multipliers[i]);
      Row({Stacked(fraction), MiddleText(" = "),
           StackedFraction(Number(Numerator(fraction)) + times,
                           Number(Denominator(fraction)) + times),
           MiddleText(" = "), Stacked(common.numerators[i], common.lcm)});
      Empty();
    }
    // Handed back so the callers continue with the same LCM and numerators that were just shown.
    return common;
  }

  void SimplifyWorking(const FractionExercise& exercise) {
    const Fraction& fraction = exercise.fractions.front();
    Title(texts_.SimplifyTitle);
    Statement(exercise);
    // Simplify requires a numerator above 0, so zero gets its own short working with no GCD step.
    if (fraction.numerator == 0) {
      ResultHeading();
      Row({Stacked(fraction), MiddleText(" = "), MiddleText("0")});
      Empty();
      Sentence(Fill(texts_.ZeroNumerator, {Inline(fraction)}));
      Empty();
      return;
    }
    const ExactFraction lowest =
        Simplify(Numerator(fraction), Denominator(fraction), exercise.method);
    ResultHeading();
    Row({Stacked(fraction), MiddleText(" = "), StackedValue(lowest)});
    Empty();
    // An unchanged denominator means the GCD was 1. Testing for a result of 1 would be wrong, as
    // 5/1 is already in lowest terms and 6/3 is not.
    if (lowest.denominator == Denominator(fraction)) {
      Sentence(Fill(texts_.AlreadySimplest, {Inline(fraction)}));
    } else {
      Sentence(Fill(texts_.SimplifiedSentence,
                    {Inline(fraction), Number(Denominator(fraction) / lowest.denominator),
                     InlineValue(lowest)}));
    }
    Empty();
  }

  void CommonDenominatorWorking(const FractionExercise& exercise) {
    Title(texts_.CommonDenominatorTitle);
    Statement(exercise);
    const CommonDenominator common = CommonDenominatorSteps(exercise);
    ResultHeading();
    std::vector<StackedItem> items;
    std::string equivalent;
    // The row and the sentence are built in one pass, so both list the fractions in the order
    // given. They stay unreduced, since the shared denominator is the answer.
    for (std::size_t i = 0; i < common.numerators.size(); ++i) {
      if (i > 0) {
        items.push_back(MiddleText(" ; "));
        equivalent += ", ";
      }
      items.push_back(Stacked(common.numerators[i], common.lcm));
      equivalent += Inline(common.numerators[i], common.lcm);
    }
    Row(items);
    Empty();
    Sentence(Fill(texts_.CommonDenominatorSentence,
                  {Number(common.lcm), InlineExercise(exercise), equivalent}));
    Empty();
  }

  void AddSubtractWorking(const FractionExercise& exercise) {
    Title(texts_.AddSubtractTitle);
    Statement(exercise);
    const CommonDenominator common = CommonDenominatorSteps(exercise);
    // Still over the LCM and not reduced: 5/12 + 7/18 gives 29/36, and 3/4 + 5/12 gives 14/12.
    const ExactFraction combined = CombinedValue(exercise);
    Heading(Fill(texts_.CombineNumerators, {Number(common.lcm)}));
    Empty();
    // The numerators combined, each sign with the numerator after it.
    std::vector<std::string> terms = {Number(common.numerators[0])};
    // The sign is part of its term, so a line break between terms never parts a sign from its
    // number.
    for (std::size_t i = 1; i < common.numerators.size(); ++i) {
      terms.push_back(std::string(" ") + exercise.signs[i - 1] + " " +
                      Number(common.numerators[i]));
    }
    std::string numerators;
    for (const std::string& term : terms) numerators += term;
    std::vector<StackedItem> row = ExerciseItems(exercise);
    row.push_back(MiddleText(" = "));
    // Up to half the text width the numerators stand over the bar inside the row, as in "15 + 14"
    // over 36. Beyond that the row goes straight from the exercise to the combined fraction.
    if (numerators.size() <= static_cast<std::size_t>(kTextWidth) / 2) {
      row.push_back(StackedFraction(numerators, Number(common.lcm)));
      row.push_back(MiddleText(" = "));
    } else {
      // Too wide to stand over a bar: the numerators are added on lines of their own, broken
      // before a sign.
      std::string line = " ";
      for (const std::string& term : terms) {
        // The size test keeps at least one term on each line: a line holding only its indent is
        // not flushed, even if the next term is too wide.
        if (line.size() > 1 && line.size() + term.size() > static_cast<std::size_t>(kTextWidth)) {
          Line(std::move(line));
          line = " ";
        }
        line += term;
      }
      const std::string total = " = " + Number(combined.numerator);
      // The total moves to a line of its own when it would pass the text width.
      if (line.size() + total.size() > static_cast<std::size_t>(kTextWidth)) {
        Line(std::move(line));
        line = " ";
      }
      Line(line + total);
      Empty();
    }
    row.push_back(Stacked(combined.numerator, combined.denominator));
    Row(row);
    Empty();

    // Stands as the result when the numerators cancel, as in 1/2 - 1/2, because Simplify needs a
    // numerator above 0.
    ExactFraction lowest{0, 1};
    if (combined.numerator != 0) {
      Heading(texts_.SimplifyResult);
      Empty();
      lowest = Simplify(combined.numerator, combined.denominator, exercise.method);
    }
    ResultHeading();
    // The exercise is stacked again so that the result can be read without the steps above it.
    std::vector<StackedItem> result = ExerciseItems(exercise);
    result.push_back(MiddleText(" = "));
    result.push_back(StackedValue(lowest));
    Row(result);
    Empty();
    // A whole number has denominator 1 and is no mixed number. In lowest terms numerator and
    // denominator are equal only for 1/1, so the strict comparison loses nothing.
    const bool mixed = lowest.denominator != 1 && lowest.numerator > lowest.denominator;
    std::string mixed_text;
    if (mixed) {
      // For 7/6 the quotient is 1 and the remainder 1, shown as 1 1/6. The remainder is never 0
      // here, since the fraction is reduced and its denominator is not 1.
      const mpz_class whole = lowest.numerator / lowest.denominator;
      const mpz_class rest = lowest.numerator % lowest.denominator;
      Heading(texts_.MixedNumber);
      Empty();
      Row({Stacked(lowest.numerator, lowest.denominator), MiddleText(" = "),
           MiddleText(Number(whole) + " "), Stacked(rest, lowest.denominator)});
      Empty();
      // A no-break space keeps the mixed number on one line of the sentence.
      mixed_text = Number(whole) + "\xA0" + Inline(rest, lowest.denominator);
    }
    // True when reducing changed nothing, as with 29/36. A sum of 0 over 2 becomes 0/1, so it
    // takes the sentence that also gives the combined fraction.
    const bool already_lowest = lowest.denominator == combined.denominator;
    // Both sentences get the same four values; Fill ignores a value whose placeholder does not
    // occur.
    std::string sentence = Fill(already_lowest ? texts_.SumLowestSentence : texts_.SumSentence,
                                {InlineExercise(exercise), InlineValue(lowest), Number(common.lcm),
                                 Inline(combined.numerator, combined.denominator)});
    if (mixed) sentence += " " + Fill(texts_.MixedSentence, {InlineValue(lowest), mixed_text});
    Sentence(sentence);
    Empty();
  }

  void OrderWorking(const FractionExercise& exercise) {
    Title(texts_.OrderTitle);
    Statement(exercise);
    const CommonDenominator common = CommonDenominatorSteps(exercise);
    const FractionOrder order = OrderOf(exercise.fractions);
    Heading(Fill(texts_.CompareNumerators, {Number(common.lcm)}));
    Empty();
    std::string numerators;
    std::string fractions;
    std::vector<StackedItem> row;
    for (std::size_t k = 0; k < order.order.size(); ++k) {
      // order.order maps a place in the ranking to the fraction's index in the exercise, and the
      // numerators are indexed by the latter.
      const std::size_t i = order.order[k];
      if (k > 0) {
        // The numerators and the fractions share each relation, so the comparison shown first
        // carries over directly. For 2/3, 5/8 and 7/12 over 24 it is 14 < 15 < 16, hence 7/12 <
        // 5/8 < 2/3.
        const std::string relation = order.equal_to_next[k - 1] ? " = " : " < ";
        numerators += relation;
        fractions += relation;
        row.push_back(MiddleText(relation));
      }
      numerators += Number(common.numerators[i]);
      fractions += Inline(exercise.fractions[i]);
      row.push_back(Stacked(exercise.fractions[i]));
    }
    Line(" " + numerators);
    ResultHeading();
    Row(row);
    Empty();
    Sentence(Fill(texts_.OrderSentence, {Number(common.lcm), numerators, fractions}));
    Empty();
  }

  // Public so that FractionWorkingLines can move the finished lines out.
  std::vector<std::string> lines_;

 private:
  const FractionContext& context_;
  const FractionTexts& texts_;
};

}  // namespace

// Divides both terms by their GCD. Zero comes back as 0/1 whatever its denominator, so callers
// that test for denominator 1 write it as a whole number.
ExactFraction Simplified(const ExactFraction& fraction) {
  if (fraction.numerator == 0) return {0, 1};
  const mpz_class gcd = ::gcd(fraction.numerator, fraction.denominator);
  return {fraction.numerator / gcd, fraction.denominator / gcd};
}

CommonDenominator CommonDenominatorOf(std::span<const Fraction> fractions) {
  CommonDenominator common;
  // Starting from 1 leaves the first denominator unchanged. Big integers are needed, as the LCM of
  // ten denominators can run to about 310 bits.
  common.lcm = 1;
  for (const Fraction& fraction : fractions) common.lcm = ::lcm(common.lcm, Denominator(fraction));
  for (const Fraction& fraction : fractions) {
    // The LCM is a multiple of each denominator, so this division is exact. Multipliers and
    // numerators keep the order of the fractions, which lets callers use one index for all three.
    common.multipliers.push_back(common.lcm / Denominator(fraction));
    common.numerators.push_back(Numerator(fraction) * common.multipliers.back());
  }
  return common;
}

// Works from left to right over the LCM and leaves the result unreduced: 3/4 - 1/6 becomes (9 -
// 2)/12. It needs at least one fraction and a sign for each one after the first.
ExactFraction CombinedValue(const FractionExercise& exercise) {
  const CommonDenominator common = CommonDenominatorOf(exercise.fractions);
  ExactFraction combined{common.numerators.front(), common.lcm};
  for (std::size_t i = 1; i < common.numerators.size(); ++i) {
    if (exercise.signs[i - 1] == '-') {
      combined.numerator -= common.numerators[i];
    } else {
      combined.numerator += common.numerators[i];
    }
  }
  return combined;
}

FractionOrder OrderOf(std::span<const Fraction> fractions) {
  const CommonDenominator common = CommonDenominatorOf(fractions);
  FractionOrder order;
  order.order.resize(fractions.size());
  std::iota(order.order.begin(), order.order.end(), std::size_t{0});
  // Over one positive denominator, comparing numerators compares the fractions exactly, with no
  // rounding. The stable sort keeps equal fractions in the order typed.
  std::stable_sort(order.order.begin(), order.order.end(), [&](std::size_t a, std::size_t b) {
    return common.numerators[a] < common.numerators[b];
  });
  // Entry k - 1 relates places k - 1 and k of the ranking, so there is one entry fewer than
  // fractions. For 1/2 and 2/4 the numerators over 4 are both 2, and the entry is true.
  for (std::size_t k = 1; k < order.order.size(); ++k) {
    order.equal_to_next.push_back(common.numerators[order.order[k - 1]] ==
                                  common.numerators[order.order[k]]);
  }
  return order;
}

// Gives the answer without grouping symbols or settings, from the same functions the working uses,
// so the two agree in value.
std::string FractionAnswer(const FractionExercise& exercise) {
  const auto plain = [](const mpz_class& numerator, const mpz_class& denominator) {
    return denominator == 1 ? numerator.get_str()
                            : numerator.get_str() + "/" + denominator.get_str();
  };
  // Ordering keeps each fraction in the form it was given: 2/4 is not turned into 1/2.
  const auto as_typed = [](const Fraction& fraction) {
    return std::to_string(fraction.numerator) + "/" + std::to_string(fraction.denominator);
  };
  switch (exercise.task) {
    case FractionTask::kSimplify: {
      const Fraction& fraction = exercise.fractions.front();
      const ExactFraction lowest = Simplified({Numerator(fraction), Denominator(fraction)});
      return plain(lowest.numerator, lowest.denominator);
    }
    case FractionTask::kAddSubtract: {
      const ExactFraction lowest = Simplified(CombinedValue(exercise));
      return plain(lowest.numerator, lowest.denominator);
    }
    case FractionTask::kCommonDenominator: {
      const CommonDenominator common = CommonDenominatorOf(exercise.fractions);
      std::string answer;
      for (std::size_t i = 0; i < common.numerators.size(); ++i) {
        if (i > 0) answer += ", ";
        // Every fraction is written over the full LCM, even where it could be reduced: 5/12 and
        // 7/18 give "15/36, 14/36".
        answer += common.numerators[i].get_str() + "/" + common.lcm.get_str();
      }
      return answer;
    }
    case FractionTask::kOrder: {
      const FractionOrder order = OrderOf(exercise.fractions);
      std::string answer;
      for (std::size_t k = 0; k < order.order.size(); ++k) {
        if (k > 0) answer += order.equal_to_next[k - 1] ? " = " : " < ";
        answer += as_typed(exercise.fractions[order.order[k]]);
      }
      return answer;
    }
  }
  // Reached only by a value outside the enumeration, since each task returns in its own case.
  return {};
}

std::vector<std::string> FractionWorkingLines(const FractionExercise& exercise,
                                              const FractionContext& context) {
  Writer writer(context);
  switch (exercise.task) {
    case FractionTask::kSimplify:
      writer.SimplifyWorking(exercise);
      break;
    case FractionTask::kCommonDenominator:
      writer.CommonDenominatorWorking(exercise);
      break;
    case FractionTask::kAddSubtract:
      writer.AddSubtractWorking(exercise);
      break;
    case FractionTask::kOrder:
      writer.OrderWorking(exercise);
      break;
  }
  // The move has to be explicit: a member of a local object is not moved automatically on return,
  // and the lines would be copied.
  return std::move(writer.lines_);
}

// Frames the working as a block: a heading line with the marker for the number, two empty lines,
// the working itself, and the separator line as the end.
std::vector<std::string> FractionBlock(std::string_view number, const FractionExercise& exercise,
                                       const FractionContext& context) {
  std::vector<std::string> lines;
  lines.push_back(Marcador_Calculo(number) + " " + context.texts.Msg_Calculo);
  lines.emplace_back();
  lines.emplace_back();
  for (std::string& line : FractionWorkingLines(exercise, context))
    lines.push_back(std::move(line));
  lines.emplace_back(kSeparatorLine);
  return lines;
}

}  // namespace orvanta
