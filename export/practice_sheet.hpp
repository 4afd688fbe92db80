#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation_block.hpp"
#include "calculation/calculation_texts.hpp"
#include "document/calculation_buffer.hpp"
#include "export/exercise.hpp"
#include "export/print_document.hpp"
#include "export/pupil_names.hpp"
#include "localization/languages.hpp"
#include "localization/print_texts.hpp"

// Practice sheets: numbered exercises drawn from a seed, a worksheet with room to work them and
// an answer key with each exercise's working as the program prints it.
namespace orvanta {

inline constexpr int kMinExercises = 1;
inline constexpr int kMaxExercises = 40;
inline constexpr int kMinNumbersPerExercise = 2;
inline constexpr int kMaxNumbersPerExercise = 4;
inline constexpr int32_t kMinLargestNumber = 20;
inline constexpr int32_t kMaxLargestNumber = 100000;
inline constexpr uint32_t kMaxSeed = 999999999;
// No number of an exercise has a prime factor above this: below 100, a pupil recognises a prime
// by trying the four primes below 10.
inline constexpr int32_t kLargestPrimeFactor = 97;
// The fraction tasks a sheet asks for instead of the operations: simplify, add and subtract,
// compare and order (fraction_sheet.hpp).
using FractionTaskFlags = std::array<bool, 3>;

struct PracticeOptions {
  int exercises = 10;
  int numbers = 2;  // numbers per exercise
  int32_t largest = 100;
  OperationFlags operations = FlagsOf({Operation::kLcm, Operation::kGcd});
  // Any ticked makes a sheet of fractions: `numbers` fractions to add and subtract or to order,
  // and the operations and `largest` set aside.
  FractionTaskFlags fraction_tasks{};
  std::string language = std::string(kDefaultLanguage.code);
  uint32_t seed = 1;
  // Also save the exercises as an Orvanta document beside the worksheet (the window's choice;
  // the command line names the file itself).
  bool with_document = false;
  // A blank Venn diagram with each exercise of two or three numbers, to fill in (the numbers
  // given, the circles empty); the answer key shows it filled in.
  bool venn_diagrams = false;
  // A class set: one sheet for each of these pupils (code page 1252, as PupilNamesFromText gives
  // them), instead of one sheet. A class set is never saved as a document.
  std::vector<std::string> pupils;
};

enum class PracticeRefusal {
  kExercises,  // not from kMinExercises to kMaxExercises
  kNumbers,    // not from kMinNumbersPerExercise to kMaxNumbersPerExercise
  kLargest,    // not from kMinLargestNumber to kMaxLargestNumber
  kSeed,       // above kMaxSeed
  kLanguage,   // not a code of the language table
  kNoOperation,
  kSuccessiveDivisionNeedsTwo,  // successive division works on exactly two numbers
  kTooFewExercises,             // the options do not give that many different exercises
  kTooManyPupils,               // more than kMaxPupils names
  kPupilNameTooLong,            // a name longer than kMaxPupilNameLength
  kPupilNameUnprintable,        // a name with a control character
  kSamePupilTwice,              // two names with one PupilSortKey
};

bool IsFractionSheet(const PracticeOptions& options);

// The options' first fault, or nothing when they can make a sheet (which may still be refused
// with kTooFewExercises).
std::optional<PracticeRefusal> CheckPracticeOptions(const PracticeOptions& options);

// Why a sheet cannot be made, in the texts' language; a refusal of the names quotes the name.
std::string PracticeRefusalText(PracticeRefusal refusal, const PracticeOptions& options,
                                const PrintTexts& texts);

// Why the names cannot be a class set, in the texts' language: an unprintable name, or a list
// without names.
std::string UnprintableNameText(const std::string& name, const PrintTexts& texts);
std::string NoPupilsText(const PrintTexts& texts);

// A pupil's seed, from the set's seed and the pupil's name (its PupilSortKey): a pupil keeps the
// same sheet when names are added to the list, removed or put in another order. Making a single
// sheet with this seed and the same options gives the pupil's exercises.
uint32_t PupilSeed(uint32_t set_seed, std::string_view name);

// The drawing rule, fixed so that a seed gives the same numbers everywhere: the standard fixes
// every output of std::mt19937 for a seed, and a number below n is the remainder by n of the
// first output that falls below the largest multiple of n not above 2^32.
class SheetRandom {
 public:
  explicit SheetRandom(uint32_t seed) : engine_(seed) {}

  uint32_t Below(uint32_t n);                  // 0 to n-1; n at least 1
  int32_t Between(int32_t low, int32_t high);  // low to high, both included

 private:
  std::mt19937 engine_;
};

// The least common multiple a pupil is asked to reach by hand: ten times the largest number.
int64_t LcmLimit(int32_t largest);

// An exercise is worth doing when its numbers (at least two) are different, from 2 to
// `largest`, without a prime factor above kLargestPrimeFactor, and their least common multiple
// is at most LcmLimit(largest).
bool IsWorthDoing(const Exercise& exercise, int32_t largest);

struct PracticeExercises {
  std::optional<PracticeRefusal> refusal;  // set when the options cannot make the sheet
  std::vector<Exercise> exercises;
};

// The sheet's exercises, all worth doing and no two with the same numbers. Three in four are
// drawn as multiples of a common factor, so most have a greatest common divisor above 1; the
// others are drawn small enough that their least common multiple often stays within reach even
// when they share no factor. A sheet of fractions is drawn as fraction_sheet.hpp says.
PracticeExercises MakeExercises(const PracticeOptions& options);

// One pupil's sheet of a class set.
struct PupilSheet {
  std::string name;
  uint32_t seed = 0;
  std::vector<Exercise> exercises;
};

struct ClassSet {
  std::optional<PracticeRefusal> refusal;  // set when the options cannot make every sheet
  std::vector<PupilSheet> sheets;          // in PupilNameBefore's order
};

// A sheet for each of the options' pupils, with the pupil's seed (PupilSeed; should two names
// meet on one seed, the one later in order takes the next free one, so no two sheets share a
// seed) and the options' other choices.
ClassSet MakeClassSet(const PracticeOptions& options);

// The language's texts a sheet is written with, and the number format of its numbers.
struct SheetTexts {
  const PrintTexts& print;
  const CalculationTexts& calculation;
  std::string_view settings_line;
};

// "Find the LCM and the GCD of 12, 18 and 30."
std::string ExerciseStatement(const Exercise& exercise, const OperationFlags& operations,
                              const SheetTexts& texts);

// The exercise's working exactly as the Calculate command writes it, as calculation `number`.
std::vector<std::string> ExerciseWorking(int number, const Exercise& exercise,
                                         const OperationFlags& operations, const SheetTexts& texts);

// The results: one line each for the decomposition, the LCM and the GCD that the operations ask
// for, written as the working writes them (":. l.c.m.(12, 18) = 36" without the ":. ").
std::vector<std::string> ExerciseAnswers(const Exercise& exercise, const OperationFlags& operations,
                                         const SheetTexts& texts);

// The worksheet: title, lines for name and date, the number of exercises and the seed, then
// each exercise with room to work it (and, with venn_diagrams, its blank diagram after it).
PrintDocument WorksheetDocument(const PracticeOptions& options,
                                const std::vector<Exercise>& exercises, const SheetTexts& texts);

// The answer key: title and the same summary, then each exercise's statement, its working and
// its answers (and, with venn_diagrams, its diagram filled in).
PrintDocument AnswerKeyDocument(const PracticeOptions& options,
                                const std::vector<Exercise>& exercises, const SheetTexts& texts);

// A class set's worksheets, each pupil's on new pages with the pupil's name on the name line and
// the pupil's seed in the summary; in the set's order.
PrintDocument ClassWorksheetDocument(const PracticeOptions& options, const ClassSet& set,
                                     const SheetTexts& texts);

// A class set's answer key: title, the set's summary and the list of its pupils with their
// seeds, then each pupil's answers on new pages under the pupil's name and seed.
PrintDocument ClassAnswerKeyDocument(const PracticeOptions& options, const ClassSet& set,
                                     const SheetTexts& texts);

// The exercises as an Orvanta document, each a calculation with the practised operations
// ticked, stored as the Calculate command stores them; and that document as its file's lines.
CalculationBuffer PracticeDocument(const std::vector<Exercise>& exercises,
                                   const OperationFlags& operations);
// The same for a sheet made with the options, fractions included.
CalculationBuffer PracticeDocument(const std::vector<Exercise>& exercises,
                                   const PracticeOptions& options);
std::vector<std::string> PracticeDocumentLines(const std::vector<Exercise>& exercises,
                                               const OperationFlags& operations);

// Files written beside the worksheet: "sheet.pdf" gives "sheet-answers.pdf" for the answer key
// (the suffix is Msg_SufixoGabarito) and "sheet.orvanta_lcm_gcd" for the document.
std::filesystem::path AnswerKeyPath(const std::filesystem::path& worksheet,
                                    std::string_view suffix);
std::filesystem::path PracticeDocumentPath(const std::filesystem::path& worksheet);

}  // namespace orvanta
