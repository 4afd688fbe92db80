/*
 * Turns practice options into exercises drawn from a seed, then into worksheets, answer keys and a
 * calculation document. MakeExercises checks the options, draws candidates from one SheetRandom
 * and keeps those that pass IsWorthDoing and are new to the sheet; MakeClassSet does this once per
 * pupil with a seed derived from the name. The document builders draw nothing themselves: they lay
 * out the exercises they are given, so worksheet and key agree when both get the same list. A seed
 * gives the same sheet again only while the number and order of the random draws stay as they are.
 * Fraction sheets branch off to their own functions at each stage.
 */
#include "export/practice_sheet.hpp"

#include <gmpxx.h>

#include <algorithm>
#include <map>
#include <set>

#include "calculation/number_format.hpp"
#include "calculation/prime_factors.hpp"
#include "calculation/working_values.hpp"
#include "document/calculation_buffer.hpp"
#include "document/document_file.hpp"
#include "export/fraction_sheet.hpp"
#include "export/result_export.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/catalogue.hpp"
#include "text/cp1252.hpp"

namespace orvanta {
namespace {

// Attempts at drawing one exercise before the options are judged unable to give it.
constexpr int kAttemptsPerExercise = 5000;
// Statements wrap at this width; the worksheet's larger font still fits it on the page.
constexpr std::size_t kStatementWidth = 64;
constexpr std::size_t kAnswerKeyWidth = 73;
constexpr double kWorksheetFontSize = 12;
constexpr double kAnswerKeyFontSize = 10;

// The value passes through a double, which is exact for whole numbers up to 2^53; the 32-bit
// numbers of the exercises are far below that.
std::string Format(std::string_view settings_line, int64_t value) {
  return PFormatNumInt(settings_line, static_cast<double>(value));
}

// What the statement asks for the operation: "the LCM".
const std::string& TaskText(Operation operation, const SheetTexts& texts) {
  // The reference returned points into `texts`, which has to outlive its use.
  switch (operation) {
    case Operation::kFactorization:
      return texts.print.Msg_TarefaFatoracao;
    case Operation::kLcm:
      return texts.print.Msg_TarefaMMC;
    case Operation::kGcd:
      return texts.print.Msg_TarefaMDC;
    case Operation::kSuccessiveDivision:
      return texts.print.Msg_TarefaDS;
  }
  // Reached only by a value outside the four cases, so that every path returns a valid reference.
  return texts.print.Msg_TarefaFatoracao;
}

// "a", "a and b", "a, b and c".
std::string ListText(const std::vector<std::string>& items, std::string_view last_separator) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The last separator takes the comma's place and is inserted as it stands, so any spaces
    // around its word must be part of it. Two items get only the last separator, one item gets
    // none.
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

// Word wrap without justification; continuation lines start with `indent`.
std::vector<std::string> Wrap(std::string_view text, std::size_t width, std::string_view indent) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    // The 1 is the space that would join the word to the line. A word longer than the width is not
    // broken but runs over on a line of its own. With width 10 and an indent of 4, "12. find the
    // LCM" gives "12. find", "    the" and "    LCM", since 8 + 1 + 3 and 7 + 1 + 3 both exceed
    // 10.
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
    // The inner draw sets the upper end of the outer one, which favours small factors: with most =
    // 4, the factor is 2 in 11 cases of 18, 3 in 5 and 4 in 2. The floor of 2 in `most` keeps the
    // range from being empty when there are many numbers for a small `largest`.
    const int32_t factor = random.Between(2, random.Between(2, most));
    // With largest 100 and factor 12 there are 8 multiples, so the numbers run from 12 to 96 and
    // stay within `largest`. The same multiple may be drawn twice; IsWorthDoing turns such an
    // exercise down.
    const int32_t multiples = std::max(1, largest / factor);
    for (int i = 0; i < numbers; ++i) exercise.push_back(factor * random.Between(1, multiples));
    return exercise;
  }
  // Numbers without a planned common factor, no larger than twice the k-th root of the least
  // common multiple's limit, so that they often stay within it even when they share no factor.
  int64_t root = 1;
  while (Power(root + 1, numbers) <= LcmLimit(largest)) ++root;
  // With largest 100 the limit is 1000: three numbers give root 10 and go up to 20, two give root
  // 31 (32 squared is 1024) and go up to 62. `numbers` must be at least 1, as the search for the
  // root ends only when the power grows.
  const auto most = static_cast<int32_t>(std::min<int64_t>(largest, 2 * root));
  for (int i = 0; i < numbers; ++i) exercise.push_back(random.Between(2, most));
  return exercise;
}

constexpr std::size_t kNameBlank = 34;
constexpr std::size_t kDateBlank = 14;
constexpr std::size_t kShortestDateBlank = 8;

// "Name: ____   Date: ____", or with the pupil's name in the name's blank; a long name takes
// room from the date's, so that the line is never wider than the blank one.
std::string NameAndDateLine(const std::string& name, const SheetTexts& texts) {
  std::string line = texts.print.Msg_FolhaNome + " ";
  std::size_t date_blank = kDateBlank;
  if (name.empty()) {
    line += std::string(kNameBlank, '_');
  } else {
    line += name;
    // A shorter name is padded to the blank's width, so that the date starts in the same column on
    // each such sheet.
    if (name.size() < kNameBlank) line += std::string(kNameBlank - name.size(), ' ');
    if (name.size() > kNameBlank) {
      // A name of 38 characters is 4 over the blank, so the date keeps 10 of its 14 underscores.
      date_blank = std::max(kShortestDateBlank, kDateBlank - (name.size() - kNameBlank));
    }
  }
  return line + "   " + texts.print.Msg_FolhaData + " " + std::string(date_blank, '_');
}

// Which name line the summary carries: none on the answer key, blank on the single worksheet, the
// pupil's name on the worksheets of a class.
enum class NameLine { kNone, kBlank, kPupil };

// `name` counts only with kPupil; the other kinds ignore it. The empty entries in the list are
// blank lines on the page.
std::vector<PrintLine> SummaryLines(const std::string& title, uint32_t seed, int exercises,
                                    const SheetTexts& texts, NameLine name_line,
                                    const std::string& name = {}) {
  std::vector<PrintLine> lines = {{title, LineStyle::kTitle}, {}};
  if (name_line != NameLine::kNone) {
    lines.push_back({NameAndDateLine(name_line == NameLine::kPupil ? name : std::string(), texts)});
    lines.emplace_back();
  }
  // The seed printed here is the one the exercises were drawn from; with the same options it gives
  // them again.
  lines.push_back({FillPlaceholders(texts.print.Msg_FolhaResumo, std::to_string(seed),
                                    std::to_string(exercises))});
  lines.emplace_back();
  return lines;
}

// "12. " before the statement, its continuation lines indented as far.
std::vector<PrintLine> NumberedStatement(int number, const Exercise& exercise,
                                         const PracticeOptions& options, const SheetTexts& texts,
                                         std::size_t width) {
  // The number takes its share of the width: exercise 12 has "12. " in front, which leaves 60 of
  // the worksheet's 64 columns for words.
  const std::string prefix = std::to_string(number) + ". ";
  const std::string statement = IsFractionSheet(options)
                                    ? FractionStatement(exercise, options, texts)
                                    : ExerciseStatement(exercise, options.operations, texts);
  std::vector<PrintLine> lines;
  for (const std::string& line : Wrap(prefix + statement, width, std::string(prefix.size(), ' '))) {
    lines.push_back({line});
  }
  return lines;
}

// Serves both documents: the key prints these lines, the worksheet only counts them to decide how
// much room to leave. A change in the working's length therefore also moves the worksheet's
// layout.
std::vector<std::string> SheetWorking(int number, const Exercise& exercise,
                                      const PracticeOptions& options, const SheetTexts& texts) {
  if (IsFractionSheet(options)) return FractionSheetWorking(number, exercise, options, texts);
  return ExerciseWorking(number, exercise, options.operations, texts);
}

PrintDocument SheetDocument(double font_size) {
  PrintDocument document;
  document.title = std::string(kProgramTitle);
  document.font_size = font_size;
  return document;
}

// The exercise's Venn diagram when the options ask for one and it has two or three numbers:
// blank for the worksheet, filled in for the key.
void AddVennDiagram(const PracticeOptions& options, const Exercise& exercise,
                    const SheetTexts& texts, bool blank, PrintGroup& group) {
  // BuildVennScene is for two or three numbers, so this test has to come before it; other
  // exercises simply get no picture, even with the option on.
  if (!options.venn_diagrams || exercise.size() < 2 || exercise.size() > 3) return;
  SceneOptions scene_options;
  scene_options.settings_line = texts.settings_line;
  group.pictures.push_back(std::make_shared<const Scene>(
      BuildVennScene(BuildFactorPictures(exercise),
                     PictureTextsFor(LanguageOrDefault(options.language)), scene_options, blank)));
}

// Each exercise with room to work it.
void AppendWorksheetExercises(const PracticeOptions& options,
                              const std::vector<Exercise>& exercises, const SheetTexts& texts,
                              PrintDocument& document) {
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    PrintGroup group{NumberedStatement(number, exercises[i], options, texts, kStatementWidth),
                     true};
    // Room for about half the lines the working takes, in the worksheet's larger font.
    const std::size_t working = SheetWorking(number, exercises[i], options, texts).size();
    // The added lines are empty. A working of 30 lines leaves 15, one of 8 is raised to 6 and one
    // of 60 is held to 20.
    group.lines.resize(group.lines.size() + std::clamp<std::size_t>(working / 2, 6, 20));
    AddVennDiagram(options, exercises[i], texts, true, group);
    document.groups.push_back(std::move(group));
  }
}

// Each exercise's statement, its working and its answers.
void AppendAnswerKeyExercises(const PracticeOptions& options,
                              const std::vector<Exercise>& exercises, const SheetTexts& texts,
                              PrintDocument& document) {
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    PrintGroup group{NumberedStatement(number, exercises[i], options, texts, kAnswerKeyWidth),
                     true};
    group.lines.emplace_back();
    for (std::string& line : SheetWorking(number, exercises[i], options, texts)) {
      // The style has to be settled before the next statement moves the text out of `line`.
      const LineStyle style = IsCalculationHeader(line) ? LineStyle::kBold : LineStyle::kNormal;
      group.lines.push_back({std::move(line), style});
    }
    group.lines.push_back({texts.print.Msg_Respostas, LineStyle::kBold});
    for (const std::string& answer :
         IsFractionSheet(options) ? FractionSheetAnswers(exercises[i], texts)
                                  : ExerciseAnswers(exercises[i], options.operations, texts)) {
      group.lines.push_back({"  " + answer});
    }
    group.lines.emplace_back();
    AddVennDiagram(options, exercises[i], texts, false, group);
    document.groups.push_back(std::move(group));
  }
}

// Used both for the list of seeds and for the heading over each pupil's answers, so that the two
// read alike.
std::string PupilHeading(const PupilSheet& sheet, const SheetTexts& texts) {
  return FillPlaceholders(texts.print.Msg_TurmaAluno, sheet.name, std::to_string(sheet.seed));
}

// With kTooManyPupils no single name is at fault: the index is then 0 and the message, which gives
// only the counts, does not use it.
struct PupilFault {
  PracticeRefusal refusal;
  std::size_t name;  // its index in the list
};

// Finds the first fault in the order of the list, looking at the length of the list before any
// name. CheckPracticeOptions uses the kind of fault and PracticeRefusalText the index, both
// through this function, so the refusal and the name in its message match.
std::optional<PupilFault> FindPupilFault(const std::vector<std::string>& pupils) {
  if (pupils.size() > kMaxPupils) return PupilFault{PracticeRefusal::kTooManyPupils, 0};
  std::map<std::string, std::size_t> keys;
  for (std::size_t i = 0; i < pupils.size(); ++i) {
    if (cp1252::HoldsControl(pupils[i]))
      return PupilFault{PracticeRefusal::kPupilNameUnprintable, i};
    if (pupils[i].size() > kMaxPupilNameLength) {
      return PupilFault{PracticeRefusal::kPupilNameTooLong, i};
    }
    // Names are compared by their sort key, not byte by byte, because PupilSeed hashes that key:
    // two names with one key would get the same hash. The index reported is that of the later one,
    // 2 when the first and third names are the same.
    if (!keys.emplace(PupilSortKey(pupils[i]), i).second) {
      return PupilFault{PracticeRefusal::kSamePupilTwice, i};
    }
  }
  return std::nullopt;
}

// 64-bit FNV-1a, then the SplitMix64 finaliser to spread it: written out, so that a name gives
// the same seed on every machine.
class NameHash {
 public:
  // The order of the bytes matters, as each is mixed in before the multiplication. The product
  // wraps modulo 2^64, which unsigned arithmetic defines and the hash relies on. Changing a
  // constant here or in Value changes the seeds of pupils, and with them the sheets.
  void Add(unsigned char byte) { hash_ = (hash_ ^ byte) * 0x100000001B3u; }
  uint64_t Value() const {
    uint64_t z = hash_ + 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

 private:
  uint64_t hash_ = 0xCBF29CE484222325u;
};

}  // namespace

// Draws again when a value falls in the incomplete last stretch of the range, since a plain
// remainder would favour small results. For n = 10, 2^32 leaves 6 over, so the top 6 values are
// thrown back. More than half of the range is always accepted, so repeats are few. `n` must not be
// 0.
uint32_t SheetRandom::Below(uint32_t n) {
  constexpr uint64_t kRange = uint64_t{1} << 32;
  const uint64_t limit = kRange - kRange % n;
  for (;;) {
    // The cast keeps the low 32 bits even where the engine's result type is wider, so x stays
    // below kRange.
    const uint64_t x = static_cast<uint32_t>(engine_());
    if (x < limit) return static_cast<uint32_t>(x % n);
  }
}

// Both ends are included: Between(2, 5) adds 0 to 3 from Below(4) to 2. `low` must not exceed
// `high`. When they are equal the result is certain, but a number is still taken from the engine,
// so leaving out such a call would change what follows.
int32_t SheetRandom::Between(int32_t low, int32_t high) {
  return low + static_cast<int32_t>(Below(static_cast<uint32_t>(high - low) + 1));
}

// The first failing test decides the refusal, so the order of the tests decides which message the
// user sees when several things are wrong. Fraction sheets pass over the tests on `largest` and
// the operations, but not those on the seed, the language, the counts and the pupils.
std::optional<PracticeRefusal> CheckPracticeOptions(const PracticeOptions& options) {
  if (options.exercises < kMinExercises || options.exercises > kMaxExercises) {
    return PracticeRefusal::kExercises;
  }
  if (options.numbers < kMinNumbersPerExercise || options.numbers > kMaxNumbersPerExercise) {
    return PracticeRefusal::kNumbers;
  }
  if (!IsFractionSheet(options) &&
      (options.largest < kMinLargestNumber || options.largest > kMaxLargestNumber)) {
    return PracticeRefusal::kLargest;
  }
  if (options.seed > kMaxSeed) return PracticeRefusal::kSeed;
  if (!CalculationTextsFor(options.language)) return PracticeRefusal::kLanguage;
  if (!IsFractionSheet(options) &&
      std::none_of(options.operations.begin(), options.operations.end(),
                   [](bool ticked) { return ticked; })) {
    return PracticeRefusal::kNoOperation;
  }
  // Successive division is worked on a pair, so ticking it along with other operations also holds
  // those to two numbers.
  if (!IsFractionSheet(options) && Asks(options.operations, PracticeKind::kSuccessiveDivision) &&
      options.numbers != 2) {
    return PracticeRefusal::kSuccessiveDivisionNeedsTwo;
  }
  if (const std::optional<PupilFault> fault = FindPupilFault(options.pupils)) {
    return fault->refusal;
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
    case PracticeRefusal::kTooManyPupils:
      return FillPlaceholders(texts.Msg_TurmaMuitos, std::to_string(options.pupils.size()),
                              std::to_string(kMaxPupils));
    case PracticeRefusal::kPupilNameTooLong:
    case PracticeRefusal::kPupilNameUnprintable:
    case PracticeRefusal::kSamePupilTwice: {
      // The refusal carries no name, so the list is searched again; `options` must be the ones
      // that were refused. If no fault turns up, the name in the message stays empty.
      const std::optional<PupilFault> fault = FindPupilFault(options.pupils);
      const std::string name = fault ? QuotedPupilName(options.pupils[fault->name]) : std::string();
      if (refusal == PracticeRefusal::kPupilNameTooLong) {
        return FillPlaceholders(texts.Msg_TurmaLongo, name, std::to_string(kMaxPupilNameLength));
      }
      if (refusal == PracticeRefusal::kSamePupilTwice) {
        return FillPlaceholders(texts.Msg_TurmaRepetido, name, "");
      }
      return UnprintableNameText(name, texts);
    }
    // Refusals without a case above, kTooFewExercises among them, share this text, which is given
    // the number of exercises asked for.
    default:
      return FillPlaceholders(texts.Msg_FolhaPoucas, std::to_string(options.exercises), "");
  }
}

std::string UnprintableNameText(const std::string& name, const PrintTexts& texts) {
  return FillPlaceholders(texts.Msg_TurmaCaractere, QuotedPupilName(name), "");
}

std::string NoPupilsText(const PrintTexts& texts) {
  return texts.Msg_TurmaVazia;
}

// Hashes the set's seed and then the name's sort key, so a pupil's seed depends on these two and
// not on who else is in the list. The result lies in 0..kMaxSeed, as CheckPracticeOptions
// requires.
uint32_t PupilSeed(uint32_t set_seed, std::string_view name) {
  NameHash hash;
  for (int shift = 0; shift < 32; shift += 8) {
    // The seed goes in byte by byte, lowest first, so the machine's byte order plays no part: 258
    // gives 2, 1, 0, 0.
    hash.Add(static_cast<unsigned char>(set_seed >> shift));
  }
  for (char c : PupilSortKey(name)) hash.Add(static_cast<unsigned char>(c));
  return static_cast<uint32_t>(hash.Value() % (uint64_t{kMaxSeed} + 1));
}

// The factor is 64-bit so that the product is worked out in 64 bits, whatever `largest` is. For
// largest 100 the limit is 1000.
int64_t LcmLimit(int32_t largest) {
  return int64_t{10} * largest;
}

// Accepts an exercise of two or more different numbers in 2..largest, with no prime factor above
// kLargestPrimeFactor and an LCM within the limit. For largest 100, 48, 60 and 72 pass with an LCM
// of 720, while 64 and 81 fail with 5184.
bool IsWorthDoing(const Exercise& exercise, int32_t largest) {
  if (exercise.size() < 2) return false;
  Exercise sorted = exercise;
  std::sort(sorted.begin(), sorted.end());
  if (sorted.front() < 2 || sorted.back() > largest) return false;
  // Equal numbers stand next to each other only because of the sort above.
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return false;
  for (int32_t n : sorted) {
    // The last factor is taken as the largest. A number below 2 has no prime factors to take it
    // from, which is why the range is tested first.
    if (PrimeFactors(n).back() > kLargestPrimeFactor) return false;
  }
  return LcmValue(exercise) <= LcmLimit(largest);
}

// One ticked fraction task is enough; statements, workings and answers then come from the fraction
// functions, whatever is ticked among the operations.
bool IsFractionSheet(const PracticeOptions& options) {
  return std::any_of(options.fraction_tasks.begin(), options.fraction_tasks.end(),
                     [](bool ticked) { return ticked; });
}

// The same options always go through the same draws and rejections, so the result depends on the
// options alone. It holds either all the exercises asked for or a refusal and none.
PracticeExercises MakeExercises(const PracticeOptions& options) {
  if (IsFractionSheet(options)) return MakeFractionExercises(options);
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
      // Attempts 0 to 2499 use the kind drawn for this exercise, 2500 to 4999 the other one. A
      // rejected or repeated candidate uses up an attempt.
      const bool kind =
          attempt < kAttemptsPerExercise / 2 ? with_common_factor : !with_common_factor;
      Exercise exercise = Draw(random, kind, options.numbers, options.largest);
      if (!IsWorthDoing(exercise, options.largest)) continue;
      // The sorted copy makes 12, 18 and 18, 12 count as the same exercise; the sheet keeps the
      // numbers in the order they were drawn.
      Exercise key = exercise;
      std::sort(key.begin(), key.end());
      if (!seen.insert(key).second) continue;
      sheet.exercises.push_back(std::move(exercise));
      found = true;
    }
    if (!found) {
      sheet.refusal = PracticeRefusal::kTooFewExercises;
      sheet.exercises.clear();
      return sheet;
    }
  }
  return sheet;
}

// Gives each pupil a sheet of their own, in the order of PupilNameBefore. If one sheet cannot be
// filled, the whole set is refused and emptied.
ClassSet MakeClassSet(const PracticeOptions& options) {
  ClassSet set;
  set.refusal = CheckPracticeOptions(options);
  if (set.refusal) return set;
  std::vector<std::string> names = options.pupils;
  // The sort comes before the seeds are given out, because a clash between two seeds is settled in
  // favour of the name that comes first.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return PupilNameBefore(a, b); });
  PracticeOptions pupil_options = options;
  // MakeExercises may check the options again for each pupil; without the list, that check has no
  // names to go through.
  pupil_options.pupils.clear();
  std::set<uint32_t> seeds;
  for (std::string& name : names) {
    // A seed already taken moves up to the next free one, from kMaxSeed round to 0: if two names
    // both give 500, the second gets 501. Different seeds are what keeps two pupils from sharing
    // one sequence of draws.
    uint32_t seed = PupilSeed(options.seed, name);
    while (!seeds.insert(seed).second) seed = seed == kMaxSeed ? 0 : seed + 1;
    pupil_options.seed = seed;
    PracticeExercises sheet = MakeExercises(pupil_options);
    if (sheet.refusal) {
      set.refusal = sheet.refusal;
      set.sheets.clear();
      return set;
    }
    // The seed kept is the one really used, after any move, so the printed sheets must take it
    // from here and not work it out again from the name.
    set.sheets.push_back({std::move(name), seed, std::move(sheet.exercises)});
  }
  return set;
}

// The tasks are named in the order of kOperationList, and the same "and" joins both the tasks and
// the numbers.
std::string ExerciseStatement(const Exercise& exercise, const OperationFlags& operations,
                              const SheetTexts& texts) {
  std::vector<std::string> asked;
  for (const OperationEntry& entry : kOperationList) {
    if (Ticked(operations, entry.operation)) asked.push_back(TaskText(entry.operation, texts));
  }
  return FillPlaceholders(texts.print.Msg_FolhaEnunciado, ListText(asked, texts.print.Msg_FolhaE),
                          NumbersText(exercise, texts));
}

std::vector<std::string> ExerciseWorking(int number, const Exercise& exercise,
                                         const OperationFlags& operations,
                                         const SheetTexts& texts) {
  FieldTexts fields;
  // Fields beyond the exercise's numbers stay at a formatted 0. The loop below is bounded by both
  // sizes, so it never writes past the fixed set of fields.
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
  // The closing parenthesis is written here, while the labels go in front unchanged. For 12 and 18
  // the answers are the factors 2, 2, 3, 3, the LCM 36 and the GCD 6, each only if asked for.
  const std::string numbers = NumbersJoined(exercise, texts.settings_line) + ") = ";
  std::vector<std::string> answers;
  if (Asks(operations, PracticeKind::kTable)) {
    // The joint decomposition, as the working writes it: the prime factors of the LCM.
    answers.push_back(texts.calculation.Msg_DPF + numbers +
                      FactorsJoined(LcmFactors(exercise), texts.settings_line));
  }
  if (Asks(operations, PracticeKind::kLcm)) {
    answers.push_back(texts.calculation.Msg_MMC + numbers +
                      PFormatNumInt(texts.settings_line, LcmValue(exercise)));
  }
  // Two ways of working lead to the same GCD, so asking for both still gives one answer line.
  if (Asks(operations, PracticeKind::kGcdFromFactors) ||
      Asks(operations, PracticeKind::kSuccessiveDivision)) {
    answers.push_back(texts.calculation.Msg_MDC + numbers +
                      PFormatNumInt(texts.settings_line, GcdValue(exercise)));
  }
  return answers;
}

// `exercises` must come from these same `options`: the summary prints the seed and the count from
// the options, not from the list.
PrintDocument WorksheetDocument(const PracticeOptions& options,
                                const std::vector<Exercise>& exercises, const SheetTexts& texts) {
  PrintDocument document = SheetDocument(kWorksheetFontSize);
  document.page_counter = texts.print.Msg_Pagina;
  document.groups.push_back({SummaryLines(texts.print.Msg_FolhaTitulo, options.seed,
                                          options.exercises, texts, NameLine::kBlank)});
  AppendWorksheetExercises(options, exercises, texts, document);
  return document;
}

// Exercises are numbered by their place in the list, as on the worksheet, so both documents must
// get the list in the same order.
PrintDocument AnswerKeyDocument(const PracticeOptions& options,
                                const std::vector<Exercise>& exercises, const SheetTexts& texts) {
  PrintDocument document = SheetDocument(kAnswerKeyFontSize);
  document.page_counter = texts.print.Msg_Pagina;
  document.groups.push_back({SummaryLines(texts.print.Msg_GabaritoTitulo, options.seed,
                                          options.exercises, texts, NameLine::kNone)});
  AppendAnswerKeyExercises(options, exercises, texts, document);
  return document;
}

PrintDocument ClassWorksheetDocument(const PracticeOptions& options, const ClassSet& set,
                                     const SheetTexts& texts) {
  PrintDocument document = SheetDocument(kWorksheetFontSize);
  document.page_counter = texts.print.Msg_Pagina;
  for (const PupilSheet& sheet : set.sheets) {
    PrintGroup summary{SummaryLines(texts.print.Msg_FolhaTitulo, sheet.seed, options.exercises,
                                    texts, NameLine::kPupil, sheet.name)};
    // Each pupil's sheet begins on a new page, and its exercises are numbered from 1 again.
    summary.starts_page = true;
    document.groups.push_back(std::move(summary));
    AppendWorksheetExercises(options, sheet.exercises, texts, document);
  }
  return document;
}

PrintDocument ClassAnswerKeyDocument(const PracticeOptions& options, const ClassSet& set,
                                     const SheetTexts& texts) {
  PrintDocument document = SheetDocument(kAnswerKeyFontSize);
  document.page_counter = texts.print.Msg_Pagina;
  PrintGroup contents{
      {{texts.print.Msg_GabaritoTitulo, LineStyle::kTitle},
       {},
       {FillPlaceholders(texts.print.Msg_TurmaResumo, std::to_string(set.sheets.size()),
                         std::to_string(options.exercises))},
       {FillPlaceholders(texts.print.Msg_TurmaSemente, std::to_string(options.seed), "")},
       {}}};
  // The seeds in a column, after the longest name.
  std::size_t longest = 0;
  // Lengths are in bytes, which code page 1252 makes the same as characters. With names of 3 and 7
  // characters, the first gets 4 spaces, and both seeds start in the same column.
  for (const PupilSheet& sheet : set.sheets) longest = std::max(longest, sheet.name.size());
  for (const PupilSheet& sheet : set.sheets) {
    PupilSheet padded{sheet.name + std::string(longest - sheet.name.size(), ' '), sheet.seed, {}};
    contents.lines.push_back({PupilHeading(padded, texts)});
  }
  document.groups.push_back(std::move(contents));
  for (const PupilSheet& sheet : set.sheets) {
    PrintGroup heading{{{PupilHeading(sheet, texts), LineStyle::kBold}, {}}};
    // The list of seeds comes first in the document, and each pupil's answers then start on a page
    // of their own.
    heading.starts_page = true;
    document.groups.push_back(std::move(heading));
    AppendAnswerKeyExercises(options, sheet.exercises, texts, document);
  }
  return document;
}

CalculationBuffer PracticeDocument(const std::vector<Exercise>& exercises,
                                   const OperationFlags& operations) {
  CalculationBuffer buffer;
  const std::string flags = ChekBox_Gravar(operations);
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    // Only the second and later calculations are added, since the first is written straight into
    // the new buffer.
    if (number > 1) buffer.Acrescentar_Calculo(number);
    FieldTexts values;
    // Unused fields hold "0". The numbers are written as plain digits, without the format of the
    // settings line that the printed sheets use.
    values.fill("0");
    for (std::size_t k = 0; k < exercises[i].size() && k < values.size(); ++k) {
      values[k] = std::to_string(exercises[i][k]);
    }
    buffer.Gravar_Calculo(number, values, flags);
  }
  return buffer;
}

CalculationBuffer PracticeDocument(const std::vector<Exercise>& exercises,
                                   const PracticeOptions& options) {
  if (IsFractionSheet(options)) return FractionSheetDocument(exercises);
  return PracticeDocument(exercises, options.operations);
}

std::vector<std::string> PracticeDocumentLines(const std::vector<Exercise>& exercises,
                                               const OperationFlags& operations) {
  return DocumentLines(PracticeDocument(exercises, operations));
}

std::filesystem::path AnswerKeyPath(const std::filesystem::path& worksheet,
                                    std::string_view suffix) {
  // The key goes into the worksheet's folder with the suffix before the extension: "sheet.txt"
  // with "key" becomes "sheet-key.txt". Only the last extension is split off, so "a.b.txt" gives
  // "a.b-key.txt".
  std::filesystem::path key = worksheet;
  key.replace_filename(worksheet.stem().string() + "-" + std::string(suffix) +
                       worksheet.extension().string());
  return key;
}

std::filesystem::path PracticeDocumentPath(const std::filesystem::path& worksheet) {
  std::filesystem::path document = worksheet;
  // Replaces the last extension, or adds one when the worksheet's name has none; the folder and
  // the stem stay the same.
  return document.replace_extension(std::string(kDocumentExtension));
}

}  // namespace orvanta
