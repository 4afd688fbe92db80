/*
 * Draws arithmetic exercises from a seed and turns them into a worksheet, an answer key and a
 * calculation document. MakeExercises checks the options, then draws candidates until one passes
 * IsWorthDoing and repeats no earlier set of numbers. One generator, seeded from the options,
 * serves the whole run, so changing the order or number of draws changes the exercises a seed
 * gives. The worksheet and the answer key share the numbered statements, and both compute the full
 * working: the key prints it, the worksheet only uses its length to leave room for writing.
 */
#include "export/practice_sheet.hpp"

#include <gmpxx.h>

#include <algorithm>
#include <set>

#include "calculation/number_format.hpp"
#include "calculation/prime_factors.hpp"
#include "document/calculation_buffer.hpp"
#include "document/document_file.hpp"
#include "export/result_export.hpp"
#include "localization/catalogue.hpp"

namespace orvanta {
namespace {

constexpr std::string_view kTimes = " \xD7 ";
// Attempts at drawing one exercise before the options are judged unable to give it.
constexpr int kAttemptsPerExercise = 5000;
// Statements wrap at this width; the worksheet's larger font still fits it on the page.
constexpr std::size_t kStatementWidth = 64;
constexpr std::size_t kAnswerKeyWidth = 73;
constexpr double kWorksheetFontSize = 12;
constexpr double kAnswerKeyFontSize = 10;

// The callers pass 32-bit numbers, which a double holds exactly.
std::string Format(std::string_view settings_line, int64_t value) {
  return PFormatNumInt(settings_line, static_cast<double>(value));
}

// "a", "a and b", "a, b and c".
std::string ListText(const std::vector<std::string>& items, std::string_view last_separator) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // No spaces are added around the last separator, so the text passed in must bring its own.
    if (i > 0) text += i + 1 == items.size() ? std::string(last_separator) : std::string(", ");
    text += items[i];
  }
  return text;
}

std::string NumbersText(const Exercise& exercise, const SheetTexts& texts) {
  std::vector<std::string> numbers;
  for (int32_t n : exercise) numbers.push_back(Format(texts.settings_line, n));
  return ListText(numbers, texts.print.Msg_FolhaE);
}

// The numbers as the working lists them: "12, 18, 30".
std::string WorkingNumbers(const Exercise& exercise, std::string_view settings_line) {
  std::string text;
  for (std::size_t i = 0; i < exercise.size(); ++i) {
    if (i > 0) text += ", ";
    text += Format(settings_line, exercise[i]);
  }
  return text;
}

// "%1" and "%2" replaced.
std::string Fill(std::string_view pattern, std::string_view first, std::string_view second) {
  // The pattern is scanned once and inserted text is not scanned again: "%1 of %2" with "3" and
  // "%1" gives "3 of %1". A percent sign before anything but 1 or 2 is copied as it stands.
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() &&
        (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
      text += pattern[i + 1] == '1' ? first : second;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

// Word wrap without justification; continuation lines start with `indent`.
std::vector<std::string> Wrap(std::string_view text, std::size_t width, std::string_view indent) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    // The 1 counts the joining space: at width 10, "1. Find" and "the" would need 11, so "the"
    // starts a new line. Words are not split, so one longer than the width makes its line exceed
    // it.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line = std::string(indent);
    } else if (!line.empty() && line != indent) {
      line += ' ';
    }
    line += word;
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// GMP integers, because the multiple of unsuitable candidates is computed too, before it is
// compared with the limit. Starting from 1 leaves the first number unchanged. The leading ::
// reaches GMP's function, which the local variable of the same name would otherwise hide.
mpz_class Lcm(const Exercise& exercise) {
  mpz_class lcm = 1;
  for (int32_t n : exercise) lcm = ::lcm(lcm, mpz_class(n));
  return lcm;
}

mpz_class Gcd(const Exercise& exercise) {
  // Zero is the neutral start, since the greatest common divisor of 0 and n is n; starting from 1
  // would make every result 1.
  mpz_class gcd = 0;
  for (int32_t n : exercise) gcd = ::gcd(gcd, mpz_class(n));
  return gcd;
}

// base^exponent, for the small values of the drawing (no overflow below 2^63).
int64_t Power(int64_t base, int exponent) {
  int64_t result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

Exercise Draw(SheetRandom& random, bool with_common_factor, int numbers, int32_t largest) {
  Exercise exercise;
  if (with_common_factor) {
    // A common factor that leaves room for different multiples, small ones more often.
    const int32_t most = std::max(2, largest / numbers);
    // The inner draw sets the upper bound for the outer one, which tilts the choice to small
    // factors. With largest 100 and 4 numbers, most is 25; an inner draw of 10 then gives a factor
    // from 2 to 10.
    const int32_t factor = random.Between(2, random.Between(2, most));
    // Rounding down keeps each product within largest: a factor of 7 with largest 100 allows
    // multiples 1 to 14, so at most 98.
    const int32_t multiples = std::max(1, largest / factor);
    for (int i = 0; i < numbers; ++i) exercise.push_back(factor * random.Between(1, multiples));
    return exercise;
  }
  // Numbers without a planned common factor, no larger than twice the k-th root of the least
  // common multiple's limit, so that they often stay within it even when they share no factor.
  int64_t root = 1;
  while (Power(root + 1, numbers) <= LcmLimit(largest)) ++root;
  // With largest 100 and 3 numbers the limit is 1000 and the root 10, so numbers are drawn from 2
  // to 20. As the root is at least 1, the upper end does not fall below 2 unless largest does.
  const auto most = static_cast<int32_t>(std::min<int64_t>(largest, 2 * root));
  for (int i = 0; i < numbers; ++i) exercise.push_back(random.Between(2, most));
  return exercise;
}

std::vector<PrintLine> SummaryLines(const std::string& title, const PracticeOptions& options,
                                    const SheetTexts& texts, bool with_name_and_date) {
  std::vector<PrintLine> lines = {{title, LineStyle::kTitle}, {}};
  if (with_name_and_date) {
    lines.push_back({texts.print.Msg_FolhaNome + " " + std::string(34, '_') + "   " +
                     texts.print.Msg_FolhaData + " " + std::string(14, '_')});
    lines.emplace_back();
  }
  // The seed fills %1 and the number of exercises %2, so a translation may put them in either
  // order.
  lines.push_back({Fill(texts.print.Msg_FolhaResumo, std::to_string(options.seed),
                        std::to_string(options.exercises))});
  lines.emplace_back();
  return lines;
}

// "12. " before the statement, its continuation lines indented as far.
std::vector<PrintLine> NumberedStatement(int number, const Exercise& exercise,
                                         const PracticeOptions& options, const SheetTexts& texts,
                                         std::size_t width) {
  // The prefix is wrapped together with the statement and so counts towards the width.
  const std::string prefix = std::to_string(number) + ". ";
  std::vector<PrintLine> lines;
  for (const std::string& line :
       Wrap(prefix + ExerciseStatement(exercise, options.operations, texts), width,
            std::string(prefix.size(), ' '))) {
    lines.push_back({line});
  }
  return lines;
}

PrintDocument SheetDocument(double font_size) {
  PrintDocument document;
  document.title = std::string(kProgramTitle);
  document.font_size = font_size;
  return document;
}

}  // namespace

uint32_t SheetRandom::Below(uint32_t n) {
  constexpr uint64_t kRange = uint64_t{1} << 32;
  // Values from the largest multiple of n upwards are drawn again, as keeping them would favour
  // the small remainders. For n = 10 the limit is 4294967290, so the last 6 of the 2^32 values are
  // rejected. The sum needs 64 bits: when n is a power of two the limit is 2^32 itself. n must not
  // be 0.
  const uint64_t limit = kRange - kRange % n;
  for (;;) {
    const uint64_t x = static_cast<uint32_t>(engine_());
    if (x < limit) return static_cast<uint32_t>(x % n);
  }
}

int32_t SheetRandom::Between(int32_t low, int32_t high) {
  // Both ends are included, hence the 1: Between(2, 5) adds Below(4), which is 0 to 3, to 2. low
  // must not exceed high.
  return low + static_cast<int32_t>(Below(static_cast<uint32_t>(high - low) + 1));
}

// Reports the first rule broken, in the order tested, or nullopt when the options can be used.
// MakeExercises relies on these ranges and does not test them again.
std::optional<PracticeRefusal> CheckPracticeOptions(const PracticeOptions& options) {
  if (options.exercises < kMinExercises || options.exercises > kMaxExercises) {
    return PracticeRefusal::kExercises;
  }
  if (options.numbers < kMinNumbersPerExercise || options.numbers > kMaxNumbersPerExercise) {
    return PracticeRefusal::kNumbers;
  }
  if (options.largest < kMinLargestNumber || options.largest > kMaxLargestNumber) {
    return PracticeRefusal::kLargest;
  }
  if (options.seed > kMaxSeed) return PracticeRefusal::kSeed;
  if (!CalculationTextsFor(options.language)) return PracticeRefusal::kLanguage;
  if (std::none_of(options.operations.begin(), options.operations.end(),
                   [](bool ticked) { return ticked; })) {
    return PracticeRefusal::kNoOperation;
  }
  // The fourth flag is the successive division, accepted only for exercises of exactly two
  // numbers, whatever else is ticked.
  if (options.operations[3] && options.numbers != 2) {
    return PracticeRefusal::kSuccessiveDivisionNeedsTwo;
  }
  return std::nullopt;
}

std::string PracticeRefusalText(PracticeRefusal refusal, const PracticeOptions& options,
                                const PrintTexts& texts) {
  switch (refusal) {
    case PracticeRefusal::kNoOperation:
      return texts.Msg_FolhaSemOperacao;
    case PracticeRefusal::kSuccessiveDivisionNeedsTwo:
      return texts.Msg_FolhaDSDois;
    case PracticeRefusal::kLargest:
      return texts.Msg_FolhaMaior + " " + std::to_string(kMinLargestNumber) + " - " +
             std::to_string(kMaxLargestNumber);
    default:
      // Also reached by the refusals without a case of their own. Only %1 has a value here; a %2
      // in the text would vanish.
      return Fill(texts.Msg_FolhaPoucas, std::to_string(options.exercises), "");
  }
}

int64_t LcmLimit(int32_t largest) {
  // Widened before multiplying, so that the product is not computed in 32 bits. For largest 100
  // the limit is 1000.
  return int64_t{10} * largest;
}

bool IsWorthDoing(const Exercise& exercise, int32_t largest) {
  if (exercise.size() < 2) return false;
  // A sorted copy puts the smallest and largest at the ends and equal numbers side by side, while
  // the caller's order stays as drawn.
  Exercise sorted = exercise;
  std::sort(sorted.begin(), sorted.end());
  if (sorted.front() < 2 || sorted.back() > largest) return false;
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return false;
  for (int32_t n : sorted) {
    // back() needs at least one factor, so this must come after the test that turns away numbers
    // below 2.
    if (PrimeFactors(n).back() > kLargestPrimeFactor) return false;
  }
  // For largest 100 the limit is 1000: 12, 18 and 30 have 180 and stay within it, while 64 and 81
  // have 5184 and are refused.
  return Lcm(exercise) <= LcmLimit(largest);
}

PracticeExercises MakeExercises(const PracticeOptions& options) {
  PracticeExercises sheet;
  sheet.refusal = CheckPracticeOptions(options);
  if (sheet.refusal) return sheet;
  SheetRandom random(options.seed);
  std::set<Exercise> seen;
  for (int i = 0; i < options.exercises; ++i) {
    bool found = false;
    // Three in four exercises have a common factor; when the options leave no more of the kind
    // drawn, the other kind is tried.
    const bool with_common_factor = random.Below(4) != 0;
    for (int attempt = 0; attempt < kAttemptsPerExercise && !found; ++attempt) {
      // Attempts 0 to 2499 use the kind drawn for this exercise, 2500 to 4999 the other one.
      const bool kind =
          attempt < kAttemptsPerExercise / 2 ? with_common_factor : !with_common_factor;
      Exercise exercise = Draw(random, kind, options.numbers, options.largest);
      if (!IsWorthDoing(exercise, options.largest)) continue;
      // The sorted key makes 12, 18 and 18, 12 count as the same exercise, while the sheet keeps
      // the numbers in the order drawn.
      Exercise key = exercise;
      std::sort(key.begin(), key.end());
      if (!seen.insert(key).second) continue;
      sheet.exercises.push_back(std::move(exercise));
      found = true;
    }
    if (!found) {
      sheet.refusal = PracticeRefusal::kTooFewExercises;
      // A sheet is complete or empty: the exercises already found are dropped, so a refusal does
      // not come with a partial list.
      sheet.exercises.clear();
      return sheet;
    }
  }
  return sheet;
}

std::string ExerciseStatement(const Exercise& exercise, const OperationFlags& operations,
                              const SheetTexts& texts) {
  // The order must match the operation flags, because the loop below pairs text and flag by index.
  const std::string* tasks[] = {&texts.print.Msg_TarefaFatoracao, &texts.print.Msg_TarefaMMC,
                                &texts.print.Msg_TarefaMDC, &texts.print.Msg_TarefaDS};
  std::vector<std::string> asked;
  for (std::size_t i = 0; i < operations.size(); ++i) {
    if (operations[i]) asked.push_back(*tasks[i]);
  }
  return Fill(texts.print.Msg_FolhaEnunciado, ListText(asked, texts.print.Msg_FolhaE),
              NumbersText(exercise, texts));
}

std::vector<std::string> ExerciseWorking(int number, const Exercise& exercise,
                                         const OperationFlags& operations,
                                         const SheetTexts& texts) {
  FieldTexts fields;
  // Fields the exercise does not fill hold a formatted zero. Numbers beyond the last field are
  // left out by the loop.
  fields.fill(Format(texts.settings_line, 0));
  for (std::size_t i = 0; i < exercise.size() && i < fields.size(); ++i) {
    fields[i] = Format(texts.settings_line, exercise[i]);
  }
  return Montar_Bloco(std::to_string(number), fields, operations,
                      CalculationContext{texts.settings_line, texts.calculation})
      .lines;
}

std::vector<std::string> ExerciseAnswers(const Exercise& exercise, const OperationFlags& operations,
                                         const SheetTexts& texts) {
  // The bracket closed here has to be opened by the label put in front of it.
  const std::string numbers = WorkingNumbers(exercise, texts.settings_line) + ") = ";
  const mpz_class lcm = Lcm(exercise);
  std::vector<std::string> answers;
  if (operations[0]) {
    // The joint decomposition, as the working writes it: the prime factors of the LCM.
    std::string factors;
    // The LCM must fit in 32 bits here. For exercises that passed IsWorthDoing it is at most ten
    // times the largest number allowed.
    for (const int32_t prime : PrimeFactors(static_cast<int32_t>(lcm.get_si()))) {
      if (!factors.empty()) factors += kTimes;
      factors += Format(texts.settings_line, prime);
    }
    answers.push_back(texts.calculation.Msg_DPF + numbers + factors);
  }
  if (operations[1]) {
    answers.push_back(texts.calculation.Msg_MMC + numbers +
                      PFormatNumInt(texts.settings_line, lcm));
  }
  // Both operations end in the greatest common divisor, so ticking the two together still gives a
  // single answer.
  if (operations[2] || operations[3]) {
    answers.push_back(texts.calculation.Msg_MDC + numbers +
                      PFormatNumInt(texts.settings_line, Gcd(exercise)));
  }
  return answers;
}

PrintDocument WorksheetDocument(const PracticeOptions& options,
                                const std::vector<Exercise>& exercises, const SheetTexts& texts) {
  PrintDocument document = SheetDocument(kWorksheetFontSize);
  document.page_counter = texts.print.Msg_Pagina;
  document.groups.push_back({SummaryLines(texts.print.Msg_FolhaTitulo, options, texts, true)});
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    // Kept together, so that a statement is not parted from the writing room below it.
    PrintGroup group{NumberedStatement(number, exercises[i], options, texts, kStatementWidth),
                     true};
    // Room for about half the lines the working takes, in the worksheet's larger font.
    const std::size_t working =
        ExerciseWorking(number, exercises[i], options.operations, texts).size();
    // The added lines are blank. A working of 30 lines leaves 15, one of 8 still leaves 6, and one
    // of 60 stops at 20.
    group.lines.resize(group.lines.size() + std::clamp<std::size_t>(working / 2, 6, 20));
    document.groups.push_back(std::move(group));
  }
  return document;
}

PrintDocument AnswerKeyDocument(const PracticeOptions& options,
                                const std::vector<Exercise>& exercises, const SheetTexts& texts) {
  PrintDocument document = SheetDocument(kAnswerKeyFontSize);
  document.page_counter = texts.print.Msg_Pagina;
  document.groups.push_back({SummaryLines(texts.print.Msg_GabaritoTitulo, options, texts, false)});
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    PrintGroup group{NumberedStatement(number, exercises[i], options, texts, kAnswerKeyWidth),
                     true};
    group.lines.emplace_back();
    for (std::string& line : ExerciseWorking(number, exercises[i], options.operations, texts)) {
      // The style is found before the next statement moves the text out of the line.
      const LineStyle style = IsCalculationHeader(line) ? LineStyle::kBold : LineStyle::kNormal;
      group.lines.push_back({std::move(line), style});
    }
    group.lines.push_back({texts.print.Msg_Respostas, LineStyle::kBold});
    for (const std::string& answer : ExerciseAnswers(exercises[i], options.operations, texts)) {
      group.lines.push_back({"  " + answer});
    }
    group.lines.emplace_back();
    document.groups.push_back(std::move(group));
  }
  return document;
}

CalculationBuffer PracticeDocument(const std::vector<Exercise>& exercises,
                                   const OperationFlags& operations) {
  CalculationBuffer buffer;
  const std::string flags = ChekBox_Gravar(operations);
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    // Calculation 1 is written without being added first; each later one must be added before it
    // is written.
    if (number > 1) buffer.Acrescentar_Calculo(number);
    FieldTexts values;
    // Plain digits, unlike the fields of ExerciseWorking, which follow the settings line. Unused
    // fields stay "0".
    values.fill("0");
    for (std::size_t k = 0; k < exercises[i].size() && k < values.size(); ++k) {
      values[k] = std::to_string(exercises[i][k]);
    }
    buffer.Gravar_Calculo(number, values, flags);
  }
  return buffer;
}

std::vector<std::string> PracticeDocumentLines(const std::vector<Exercise>& exercises,
                                               const OperationFlags& operations) {
  return DocumentLines(PracticeDocument(exercises, operations));
}

std::filesystem::path AnswerKeyPath(const std::filesystem::path& worksheet,
                                    std::string_view suffix) {
  std::filesystem::path key = worksheet;
  // The folder and extension stay the same: "sheet.pdf" with the suffix "key" becomes
  // "sheet-key.pdf".
  key.replace_filename(worksheet.stem().string() + "-" + std::string(suffix) +
                       worksheet.extension().string());
  return key;
}

std::filesystem::path PracticeDocumentPath(const std::filesystem::path& worksheet) {
  std::filesystem::path document = worksheet;
  // Only the last extension is replaced, so "sheet.v2.pdf" keeps "sheet.v2"; a name without one
  // gets the extension added.
  return document.replace_extension(std::string(kDocumentExtension));
}

}  // namespace orvanta
