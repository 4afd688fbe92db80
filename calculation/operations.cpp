/*
 * Builds, as lines of text, the workings of a prime factorization, an LCM, a GCD and a GCD by
 * successive division. The calculations come first and return plain data (division rows, shared
 * primes, division steps); the append functions then turn that data into a title, the working, a
 * result line and a wrapped sentence. Factorization and LCM read the same division table, whereas
 * the GCD makes one table per value and intersects their divisors. Numbers are formatted with the
 * context's settings line on the way out, so the arithmetic never depends on notation. The string
 * functions at the end run one append function on an empty list and join its lines.
 */
#include "calculation/operations.hpp"

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <functional>

#include "calculation/layout.hpp"
#include "calculation/number_format.hpp"
#include "calculation/prime_factors.hpp"
#include "calculation/working_values.hpp"
#include "text/text_lines.hpp"

namespace orvanta {
namespace {

// The underline is as long as the title's byte count, which equals its character count because the
// texts are in code page 1252, one byte per character.
void AppendTitle(Lines& lines, const std::string& title) {
  lines.push_back(title);
  lines.push_back(RepetirCaract("-", static_cast<int>(title.size())));
  lines.emplace_back();
}

void AppendSentence(Lines& lines, const std::string& sentence) {
  for (auto& line : WrapIntoLines(sentence, kTextWidth)) lines.push_back(std::move(line));
}

void AppendResult(Lines& lines, const CalculationTexts& texts, std::string result_line) {
  lines.emplace_back();
  lines.push_back(texts.Msg_Resultado);
  lines.emplace_back();
  lines.push_back(std::move(result_line));
  lines.emplace_back();
}

// Only the first Qtd_Valores slots are viewed, which keeps the unused zero slots out of the
// divisions. The span points into the state, so the state must outlive it.
std::span<const int32_t> ValuesOf(const CalculationState& state) {
  return std::span<const int32_t>(state.Valores.data(), state.Qtd_Valores);
}

}  // namespace

// Divides all values side by side until none has a prime left. For 4 and 6 the rows are (4, 6) by
// 2, (2, 3) by 2, (1, 3) by 3 and (1, 1) with divisor 0, which marks the final row. Values must be
// at least 1: a zero is divisible by every prime and stays zero, so the inner loop would not end.
std::vector<DivisionRow> DivisionRows(std::span<const int32_t> values) {
  std::vector<DivisionRow> rows;
  rows.push_back({std::vector<int32_t>(values.begin(), values.end()), 0});
  // Each row's divisor is the least prime dividing a remaining value; the primes that can
  // ever divide are exactly the prime factors of the values, so only those are tried.
  std::vector<int32_t> primes;
  for (int32_t v : values) {
    for (int32_t factor : PrimeFactors(v)) primes.push_back(factor);
  }
  // Ascending order makes each divisor the least possible. One pass over the primes is enough,
  // because a quotient cannot become divisible by a prime that has already been divided out.
  std::sort(primes.begin(), primes.end());
  primes.erase(std::unique(primes.begin(), primes.end()), primes.end());
  for (int32_t prime : primes) {
    for (;;) {
      // This reference points into the last row and is taken anew on each pass, since the
      // push_back below may move the rows. The quotients are therefore built in a separate copy
      // first.
      const std::vector<int32_t>& current = rows.back().values;
      if (std::none_of(current.begin(), current.end(), [&](int32_t u) { return u % prime == 0; })) {
        break;
      }
      std::vector<int32_t> next = current;
      for (int32_t& u : next) {
        if (u % prime == 0) u /= prime;
      }
      rows.back().divisor = prime;
      rows.push_back({std::move(next), 0});
    }
  }
  return rows;
}

// Writes the rows as text and collects the divisors, repeated as often as they were used. For 12
// and 5 the first two lines are " 12, 5 |2" and " .6, 5 |2".
DivisionTable Tabela_Divisao(std::span<const int32_t> values, std::string_view settings_line) {
  DivisionTable table;
  const auto format = [&](int32_t v) {
    return PFormatNumInt(settings_line, static_cast<double>(v));
  };
  const std::vector<DivisionRow> rows = DivisionRows(values);
  // Each value's text, written again only when a division changes it.
  std::vector<std::string> shown;
  std::size_t row_size = 2;
  for (int32_t v : values) {
    shown.push_back(format(v));
    row_size += shown.back().size() + 2;
  }
  // Column widths are fixed by the starting values. Later quotients are never larger, so the
  // unsigned subtraction that gives the number of padding dots does not wrap below zero.
  std::vector<std::size_t> widths;
  for (const std::string& text : shown) widths.push_back(text.size());
  auto row_text = [&] {
    std::string line;
    line.reserve(row_size + 16);
    if (shown.size() > 1) line += ' ';
    for (std::size_t k = 0; k < shown.size(); ++k) {
      if (k > 0) line += ", ";
      line.append(widths[k] - shown[k].size(), '.');
      line += shown[k];
    }
    line += " |";
    return line;
  };

  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r > 0) {
      for (std::size_t k = 0; k < shown.size(); ++k) {
        if (rows[r].values[k] != rows[r - 1].values[k]) shown[k] = format(rows[r].values[k]);
      }
    }
    table.lines.push_back(row_text());
    // The final row has no divisor, so its line ends at the bar and nothing is added to the
    // divisors.
    if (rows[r].divisor == 0) continue;
    table.lines.back() += format(rows[r].divisor);
    table.divisors.push_back(rows[r].divisor);
  }
  return table;
}

// Intersects the lists counting repetitions. With {2, 2, 3} and {2, 3, 3}, the first 2 and the 3
// are counted twice, while the second 2 stays at 1 and the second 3 finds no entry; the result is
// {2, 3}, whose product 6 is the GCD of 12 and 18. The result keeps the first list's order.
std::vector<int32_t> SharedFactors(std::span<const std::vector<int32_t>> factor_lists) {
  if (factor_lists.empty()) return {};
  struct CommonFactor {
    int32_t prime;
    std::size_t counter;
  };
  std::vector<CommonFactor> common_entries;
  for (int32_t factor : factor_lists[0]) common_entries.push_back({factor, 1});
  for (std::size_t k = 1; k < factor_lists.size(); ++k) {
    const std::vector<int32_t>& factors = factor_lists[k];
    // The j-th occurrence of a prime matches the j-th common entry of that prime.
    for (std::size_t i = 0; i < factors.size(); ++i) {
      const int32_t prime = factors[i];
      const auto occurrence =
          std::count(factors.begin(), factors.begin() + static_cast<std::ptrdiff_t>(i), prime);
      std::ptrdiff_t seen = 0;
      for (CommonFactor& common_entry : common_entries) {
        if (common_entry.prime != prime) continue;
        if (seen++ == occurrence) {
          ++common_entry.counter;
          break;
        }
      }
    }
  }
  std::vector<int32_t> shared;
  for (const CommonFactor& common_entry : common_entries) {
    // An entry is shared only if every list matched it; each list can raise an entry's counter at
    // most once, because its occurrences of a prime go to different entries.
    if (common_entry.counter == factor_lists.size()) shared.push_back(common_entry.prime);
  }
  return shared;
}

// Euclid's algorithm, keeping every step. For 36 and 48 the steps are 48 = 36 × 1 + 12 and 36 = 12
// × 3 + 0, so the last step's divisor, 12, is the GCD. Both numbers must be at least 1, as the
// smaller is the first divisor. Putting the larger first avoids an opening step with quotient 0.
std::vector<DivisionStep> SuccessiveDivisions(int32_t x, int32_t y) {
  int32_t a = y < x ? x : y;
  int32_t b = y < x ? y : x;
  std::vector<DivisionStep> steps;
  for (;;) {
    steps.push_back({a, b, a / b, a % b});
    if (a % b == 0) return steps;
    const int32_t remainder = a % b;
    a = b;
    b = remainder;
  }
}

void AppendFactorization(Lines& lines, const CalculationState& state,
                         const CalculationContext& context) {
  AppendFactorization(lines, state, context,
                      Tabela_Divisao(ValuesOf(state), context.settings_line));
}

// The table must come from the same values and settings line as the state and context given here.
// Passing it in lets one table serve both this working and the LCM's.
void AppendFactorization(Lines& lines, const CalculationState& state,
                         const CalculationContext& context, const DivisionTable& table) {
  const auto values = ValuesOf(state);
  const auto& texts = context.texts;
  const std::string numbers = NumbersJoined(values, context.settings_line);
  const std::string factors = FactorsJoined(table.divisors, context.settings_line);

  AppendTitle(lines, texts.FactorizationTitle);
  lines.insert(lines.end(), table.lines.begin(), table.lines.end());
  AppendResult(lines, texts, ":. " + texts.Msg_DPF + numbers + ") = " + factors);
  const std::string& start = values.size() == 1 ? texts.Msg_DPFNumero : texts.Msg_DPFNumeros;
  // The full stop is left out when there are no divisors, as for the single value 1.
  AppendSentence(
      lines, start + numbers + texts.Msg_IgualA + factors + (table.divisors.empty() ? "" : "."));
  lines.emplace_back();
}

void AppendLcm(Lines& lines, const CalculationState& state, const CalculationContext& context) {
  AppendLcm(lines, state, context, Tabela_Divisao(ValuesOf(state), context.settings_line));
}

void AppendLcm(Lines& lines, const CalculationState& state, const CalculationContext& context,
               const DivisionTable& table) {
  const auto values = ValuesOf(state);
  const auto& texts = context.texts;
  const std::string numbers = NumbersJoined(values, context.settings_line);
  // The product of the table's divisors is the LCM, since each prime is used as many times as it
  // occurs in the value that holds it most often: 4 and 6 give 2 × 2 × 3 = 12.
  const std::string lcm = PFormatNumInt(context.settings_line, FactorProduct(table.divisors));

  AppendTitle(lines, texts.LcmTitle);
  lines.insert(lines.end(), table.lines.begin(), table.lines.end());
  AppendResult(lines, texts,
               ":. " + texts.Msg_MMC + numbers +
                   ") = " + FactorsJoined(table.divisors, context.settings_line) + " = " + lcm);
  AppendSentence(lines, values.size() == 1
                            ? texts.Msg_MMCUnico
                            : texts.Msg_MMCNumeros + numbers + texts.Msg_IgualA + lcm + ".");
  lines.emplace_back();
}

// The tables appear from the largest value to the smallest, but the result line and sentence name
// the values in input order. The factorization lines are held back in a separate list so that they
// follow all the tables as one group.
void AppendGcd(Lines& lines, const CalculationState& state, const CalculationContext& context) {
  const auto values = ValuesOf(state);
  const auto& texts = context.texts;
  std::vector<int32_t> sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end(), std::greater<>());

  AppendTitle(lines, texts.GcdTitle);
  Lines dpf_lines;
  std::vector<std::vector<int32_t>> factor_lists;
  for (const int32_t value : sorted) {
    DivisionTable table =
        Tabela_Divisao(std::span<const int32_t>(&value, 1), context.settings_line);
    lines.insert(lines.end(), table.lines.begin(), table.lines.end());
    lines.emplace_back();
    dpf_lines.push_back(texts.Msg_DPF +
                        PFormatNumInt(context.settings_line, static_cast<double>(value)) +
                        ") = " + FactorsJoined(table.divisors, context.settings_line));
    // The divisors are moved out last, after the factorization line has read them.
    factor_lists.push_back(std::move(table.divisors));
  }
  lines.emplace_back();
  lines.insert(lines.end(), dpf_lines.begin(), dpf_lines.end());

  const std::vector<int32_t> shared = SharedFactors(factor_lists);
  const std::string numbers = NumbersJoined(values, context.settings_line);
  const std::string gcd_text = PFormatNumInt(context.settings_line, FactorProduct(shared));
  std::string result = ":. " + texts.Msg_MDC + numbers + ") = ";
  // When no prime is shared, as with 8 and 9, the factor part is skipped and the GCD follows the
  // first equals sign directly.
  if (!shared.empty()) {
    result += FactorsJoined(shared, context.settings_line) + " = ";
  }
  AppendResult(lines, texts, result + gcd_text);
  AppendSentence(lines, values.size() == 1
                            ? texts.Msg_MDCUnico
                            : texts.Msg_MDCNumeros + numbers + texts.Msg_IgualA + gcd_text + ".");
  lines.emplace_back();
}

void AppendSuccessiveDivision(Lines& lines, const CalculationState& state,
                              const CalculationContext& context) {
  const auto& texts = context.texts;
  const auto fmt = [&](int32_t n) {
    return PFormatNumInt(context.settings_line, static_cast<double>(n));
  };
  AppendTitle(lines, texts.Msg_DSTitulo);
  // The method works on exactly two values; any other count gets the title and an explanatory
  // sentence instead of a result.
  if (state.Qtd_Valores != 2) {
    lines.emplace_back();
    AppendSentence(lines, texts.Msg_DSDoisNumeros);
    lines.emplace_back();
    return;
  }
  const int32_t x = state.Valores[0];
  const int32_t y = state.Valores[1];
  const std::vector<DivisionStep> steps = SuccessiveDivisions(x, y);
  for (const DivisionStep& step : steps) {
    lines.emplace_back();
    // The division sign is written as its code page 1252 byte. The space after the escape also
    // ends it; a hexadecimal digit there would be read as part of the escape.
    lines.push_back(" " + fmt(step.dividend) + " \xF7 " + fmt(step.divisor) + " = " +
                    fmt(step.quotient) + texts.Msg_Resto + fmt(step.remainder));
  }
  const int32_t b = steps.back().divisor;
  const std::string numbers = NumbersJoined(std::array{x, y}, context.settings_line);
  AppendResult(lines, texts, ":. " + texts.Msg_MDC + numbers + ") = " + fmt(b));
  AppendSentence(lines, texts.Msg_MDCNumeros + numbers + texts.Msg_IgualA + fmt(b) + ".");
  lines.emplace_back();
}

namespace {

// The parameter's function type selects the overload without a table when a caller passes an
// overloaded append function by name.
std::string Joined(AppendOperation append, const CalculationState& state,
                   const CalculationContext& context) {
  Lines lines;
  append(lines, state, context);
  return JoinLines(lines);
}

}  // namespace

std::string Fatoracao(const CalculationState& state, const CalculationContext& context) {
  return Joined(AppendFactorization, state, context);
}

// Nothing is kept between calls, so this builds its own division table even if Fatoracao has just
// built the same one.
std::string MMC(const CalculationState& state, const CalculationContext& context) {
  return Joined(AppendLcm, state, context);
}

std::string MDC(const CalculationState& state, const CalculationContext& context) {
  return Joined(AppendGcd, state, context);
}

std::string DS(const CalculationState& state, const CalculationContext& context) {
  return Joined(AppendSuccessiveDivision, state, context);
}

}  // namespace orvanta
