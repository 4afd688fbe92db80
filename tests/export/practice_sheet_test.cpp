/*
 * Checks practice sheets from the seeded drawing of numbers to the printed worksheet, the answer
 * key and the class set. Options go to MakeExercises or MakeClassSet, which give either a refusal
 * or content; the content and a SheetTexts then go to the document builders, whose groups and
 * lines are read back. Expected values come from arithmetic done here, from the working printed
 * for the same exercise, or from fixed lists that pin what a seed yields. Changing how numbers or
 * seeds are drawn breaks those lists, and with them the sheets that users can make again from a
 * seed.
 */
#include "export/practice_sheet.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>

#include "calculation/factor_pictures.hpp"
#include "calculation/number_format.hpp"
#include "document/document_file.hpp"
#include "document/recalculation.hpp"
#include "export/print_layout.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/picture_texts.hpp"
#include "support/language_codes.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using test::Cp;

// Bundles the texts of one language for the builders. sheet is built from print and calculation
// and must stay declared after them, since members are initialised in the order of declaration.
// The code must be a known one, because both lookups are dereferenced at once.
struct Texts {
  explicit Texts(std::string_view code, std::string_view settings_line = kDefaultSettingsLine)
      : print(*PrintTextsFor(code)),
        calculation(*CalculationTextsFor(code)),
        sheet{print, calculation, settings_line} {}
  PrintTexts print;
  CalculationTexts calculation;
  SheetTexts sheet;
};

// The flags stand in this order: decomposition, LCM, GCD, GCD by successive division. The default
// therefore asks for the LCM and the GCD, which is what the titles and statements in later tests
// expect.
PracticeOptions Options(int exercises, int numbers, int32_t largest, uint32_t seed,
                        OperationFlags operations = {false, true, true, false}) {
  PracticeOptions options;
  options.exercises = exercises;
  options.numbers = numbers;
  options.largest = largest;
  options.seed = seed;
  options.operations = operations;
  return options;
}

TEST(SheetRandomTest, DrawsTheSameNumbersForASeedEverywhere) {
  // std::mt19937 is fixed by the standard and so is the drawing rule; these are its numbers.
  SheetRandom random(7);
  std::vector<uint32_t> below;
  for (int i = 0; i < 8; ++i) below.push_back(random.Below(100));
  EXPECT_EQ(below, (std::vector<uint32_t>{15, 92, 21, 86, 83, 47, 87, 79}));
  // These draws go on from the same generator, so they also depend on how many values the eight
  // calls above consumed.
  std::vector<int32_t> between;
  for (int i = 0; i < 5; ++i) between.push_back(random.Between(2, 9));
  // Both bounds can be drawn: 9 and 2 are in the list.
  EXPECT_EQ(between, (std::vector<int32_t>{6, 3, 8, 9, 2}));
  // Below(n) stays under n, so for 1 the only possible value is 0.
  EXPECT_EQ(SheetRandom(7).Below(1), 0u);
}

TEST(SheetRandomTest, DrawsEveryValueBelowNAboutEquallyOften) {
  SheetRandom random(2024);
  std::map<uint32_t, int> counts;
  for (int i = 0; i < 30000; ++i) ++counts[random.Below(3)];
  // Three different values, each below 3, can only be 0, 1 and 2, so none was left out.
  ASSERT_EQ(counts.size(), 3u);
  for (const auto& [value, count] : counts) {
    EXPECT_LT(value, 3u);
    // An even spread gives 10000 of each with a standard deviation of about 82, so 400 is nearly
    // five deviations. The seed is fixed, and the outcome is the same on each run.
    EXPECT_NEAR(count, 10000, 400);
  }
}

TEST(MakeExercisesTest, TheSameSeedAndOptionsGiveTheSameExercises) {
  const PracticeExercises sheet = MakeExercises(Options(10, 3, 100, 7));
  ASSERT_FALSE(sheet.refusal);
  // Pinned on purpose: a sheet is known by its seed and options, so another drawing rule would
  // change sheets that were already handed out.
  EXPECT_EQ(sheet.exercises, (std::vector<Exercise>{{25, 50, 75},
                                                    {80, 40, 20},
                                                    {3, 18, 11},
                                                    {11, 17, 3},
                                                    {33, 99, 44},
                                                    {12, 14, 20},
                                                    {7, 15, 20},
                                                    {49, 84, 98},
                                                    {48, 6, 36},
                                                    {18, 20, 2}}));
  EXPECT_EQ(MakeExercises(Options(10, 3, 100, 7)).exercises, sheet.exercises);
  // The language and the operations change the texts, not the numbers.
  PracticeOptions spanish = Options(10, 3, 100, 7, {true, false, false, false});
  spanish.language = "ES";
  EXPECT_EQ(MakeExercises(spanish).exercises, sheet.exercises);

  // The set drops equal sheets, so a size of 50 means that no two of these seeds gave the same
  // one.
  std::set<std::vector<Exercise>> sheets;
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    sheets.insert(MakeExercises(Options(10, 2, 100, seed)).exercises);
  }
  EXPECT_EQ(sheets.size(), 50u);
}

// An independent check of the rules, without the code under test.
int64_t Gcd(const Exercise& exercise) {
  // Starts at 0 because gcd(0, n) is n. For 12, 18 and 30 it goes 0, 12, 6, 6.
  int64_t gcd = 0;
  for (int32_t n : exercise) gcd = std::gcd(gcd, int64_t{n});
  return gcd;
}

// Starts at 1, the neutral value for the LCM: 12, 18 and 30 take it through 12 and 36 to 180. The
// 64 bits are needed because two numbers near 100000 can have an LCM near 10000000000.
int64_t Lcm(const Exercise& exercise) {
  int64_t lcm = 1;
  for (int32_t n : exercise) lcm = std::lcm(lcm, int64_t{n});
  return lcm;
}

// Divides each factor out as it is found, so any d that still divides n is prime. What remains
// above 1 is a prime larger than those removed: 84 becomes 42, 21 and 7, and 7 is returned. For 8
// nothing remains and the recorded 2 is returned; 1 gives 1.
int32_t LargestPrimeFactor(int32_t n) {
  int32_t largest = 1;
  for (int32_t d = 2; d * d <= n; ++d) {
    while (n % d == 0) {
      largest = d;
      n /= d;
    }
  }
  return n > 1 ? n : largest;
}

TEST(MakeExercisesTest, EveryExerciseIsWorthDoingOverManySeeds) {
  for (const int numbers : {2, 3, 4}) {
    for (const int32_t largest : {20, 50, 100, 1000, 10000, 100000}) {
      SCOPED_TRACE(testing::Message() << numbers << " numbers up to " << largest);
      int exercises = 0;
      int with_common_factor = 0;
      for (uint32_t seed = 0; seed < 60; ++seed) {
        // Forty is the most exercises a sheet may have, which makes it hardest to keep them all
        // different, above all with numbers up to 20.
        const PracticeExercises sheet = MakeExercises(Options(40, numbers, largest, seed));
        ASSERT_FALSE(sheet.refusal) << "seed " << seed;
        ASSERT_EQ(sheet.exercises.size(), 40u);
        std::set<Exercise> seen;
        for (const Exercise& exercise : sheet.exercises) {
          ASSERT_EQ(exercise.size(), static_cast<std::size_t>(numbers));
          // Sorting a copy makes the same numbers in another order count as a repeat. It also puts
          // the smallest at the front, the largest at the back and equal numbers next to each
          // other for the checks below.
          Exercise sorted = exercise;
          std::sort(sorted.begin(), sorted.end());
          EXPECT_TRUE(seen.insert(sorted).second) << "repeated exercise, seed " << seed;
          EXPECT_GE(sorted.front(), 2);
          EXPECT_LE(sorted.back(), largest);
          EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end())
              << "equal numbers, seed " << seed;
          // Keeps the answers within reach of hand calculation: with numbers up to 100 the LCM is
          // at most 1000.
          EXPECT_LE(Lcm(exercise), 10 * int64_t{largest});
          for (int32_t n : exercise) EXPECT_LE(LargestPrimeFactor(n), 97);
          ++exercises;
          if (Gcd(exercise) > 1) ++with_common_factor;
        }
      }
      // Most exercises share a factor, but not all: the GCD is neither always 1 nor never.
      EXPECT_GT(with_common_factor, exercises * 6 / 10);
      EXPECT_LT(with_common_factor, exercises);
    }
  }
}

TEST(MakeExercisesTest, RefusesOptionsThatCannotMakeASheet) {
  struct Case {
    PracticeOptions options;
    PracticeRefusal refusal;
  };
  // Language codes are matched exactly, capitals included, so "en" is refused where "EN" is
  // accepted.
  PracticeOptions english = Options(10, 2, 100, 1);
  english.language = "en";
  // Each case departs from a valid set of options in one respect, so the refusal can only come
  // from that one. The counts and the largest number lie one step outside what is accepted, such
  // as 0 and 41 for 1 to 40 exercises.
  const Case test_cases[] = {
      {Options(0, 2, 100, 1), PracticeRefusal::kExercises},
      {Options(41, 2, 100, 1), PracticeRefusal::kExercises},
      {Options(10, 1, 100, 1), PracticeRefusal::kNumbers},
      {Options(10, 5, 100, 1), PracticeRefusal::kNumbers},
      {Options(10, 2, 19, 1), PracticeRefusal::kLargest},
      {Options(10, 2, 100001, 1), PracticeRefusal::kLargest},
      {Options(10, 2, 100, 1000000000), PracticeRefusal::kSeed},
      {english, PracticeRefusal::kLanguage},
      {Options(10, 2, 100, 1, {false, false, false, false}), PracticeRefusal::kNoOperation},
      {Options(10, 3, 100, 1, {false, false, false, true}),
       PracticeRefusal::kSuccessiveDivisionNeedsTwo},
  };
  for (const Case& c : test_cases) {
    const PracticeExercises sheet = MakeExercises(c.options);
    // Must stop the test when no refusal is set, because the next line dereferences it.
    ASSERT_TRUE(sheet.refusal) << static_cast<int>(c.refusal);
    EXPECT_EQ(*sheet.refusal, c.refusal);
    EXPECT_TRUE(sheet.exercises.empty());
  }
  // The smallest largest number still gives forty different exercises (149 pairs from 2 to 20
  // have an LCM up to 200), so kTooFewExercises only guards the search.
  EXPECT_FALSE(MakeExercises(Options(40, 2, 20, 0, {false, false, false, true})).refusal);
  EXPECT_FALSE(MakeExercises(Options(40, 4, 100000, kMaxSeed, {true, true, true, false})).refusal);
}

TEST(ExerciseTextsTest, StatementsNameTheOperationsAndTheNumbersInEachLanguage) {
  const Exercise three = {12, 18, 30};
  const Exercise two = {1200, 45};
  EXPECT_EQ(ExerciseStatement(three, {false, true, true, false}, Texts("EN").sheet),
            "Find the LCM and the GCD of 12, 18 and 30.");
  EXPECT_EQ(ExerciseStatement(two, {true, true, true, true}, Texts("EN").sheet),
            "Find the decomposition into prime factors, the LCM, the GCD and the GCD by "
            "successive division of 1.200 and 45.");
  EXPECT_EQ(ExerciseStatement(three, {false, true, false, false}, Texts("ES").sheet),
            "Calcula el MCM de 12, 18 y 30.");
  // Grouping follows the settings line, not the language: this one prints 1,200 where the default
  // line prints 1.200.
  EXPECT_EQ(ExerciseStatement(two, {true, false, false, true}, Texts("PT", ".2N,10").sheet),
            Cp("Calcule a decomposição em fatores primos e o MDC por divisões sucessivas de "
               "1,200 e 45."));
}

// The answers agree with the results the working prints for the same exercise.
TEST(ExerciseTextsTest, AnswersAreTheResultsOfTheWorking) {
  // A result is compared in two parts: value takes what follows the last " = " and function what
  // precedes the first ") = ". For "g.c.d.(12, 18) = 6" these are "6" and "g.c.d.(12, 18".
  // Anything a working line writes between the two equals signs is left out.
  const auto value = [](const std::string& line) { return line.substr(line.rfind(" = ") + 3); };
  const auto function = [](const std::string& line) { return line.substr(0, line.find(") = ")); };
  for (const std::string_view code : orvanta::test::kLanguageCodes) {
    const Texts texts(code);
    for (const int numbers : {2, 3, 4}) {
      // Successive division is switched on for two numbers only, since MakeExercises refuses it
      // for more.
      const OperationFlags operations = {true, true, true, numbers == 2};
      for (uint32_t seed = 0; seed < 5; ++seed) {
        const PracticeExercises sheet = MakeExercises(Options(40, numbers, 1000, seed, operations));
        ASSERT_FALSE(sheet.refusal);
        for (const Exercise& exercise : sheet.exercises) {
          std::vector<std::string> printed;
          for (const std::string& line : ExerciseWorking(1, exercise, operations, texts.sheet)) {
            // The working marks its result lines with ":. "; the three characters are cut off so
            // that the rest can be compared with an answer.
            if (line.starts_with(":. ")) printed.push_back(line.substr(3));
          }
          // Decomposition, LCM, GCD and, for two numbers, GCD by successive division.
          ASSERT_EQ(printed.size(), numbers == 2 ? 4u : 3u);
          const std::vector<std::string> answers =
              ExerciseAnswers(exercise, operations, texts.sheet);
          // Still three answers when the working prints four results, because the GCD is answered
          // once even if two methods were asked for.
          ASSERT_EQ(answers.size(), 3u);
          EXPECT_EQ(answers[0], printed[0]);
          EXPECT_EQ(function(answers[1]), function(printed[1]));
          EXPECT_EQ(value(answers[1]), value(printed[1]));
          // Agreement between answer and working could hide an error they share, so the value is
          // also checked against the LCM computed in this test.
          EXPECT_EQ(value(answers[1]),
                    PFormatNumInt(kDefaultSettingsLine, static_cast<double>(Lcm(exercise))));
          // With two numbers this runs twice, and both GCD methods must match the single GCD
          // answer.
          for (std::size_t i = 2; i < printed.size(); ++i) {
            EXPECT_EQ(function(answers[2]), function(printed[i]));
            EXPECT_EQ(value(answers[2]), value(printed[i]));
          }
          EXPECT_EQ(value(answers[2]),
                    PFormatNumInt(kDefaultSettingsLine, static_cast<double>(Gcd(exercise))));
        }
      }
    }
  }
  // Successive division on its own still asks for the GCD, so that answer must be there although
  // the GCD flag is off.
  EXPECT_EQ(ExerciseAnswers({12, 18}, {false, false, false, true}, Texts("EN").sheet),
            std::vector<std::string>{"g.c.d.(12, 18) = 6"});
}

// Keeps one entry for each line, empty ones included, so an index into the result is also an index
// into group.lines.
std::vector<std::string> GroupTexts(const PrintGroup& group) {
  std::vector<std::string> texts;
  for (const PrintLine& line : group.lines) texts.push_back(line.text);
  return texts;
}

TEST(PracticeDocumentsTest, WorksheetHasNameAndDateAndRoomAfterEachExercise) {
  const PracticeOptions options = Options(3, 2, 100, 11);
  const auto exercises = MakeExercises(options).exercises;
  const Texts texts("EN");
  const PrintDocument worksheet = WorksheetDocument(options, exercises, texts.sheet);
  // One group for the heading and one for each exercise, so exercise i is in groups[i + 1]. The
  // tests below count in the same way.
  ASSERT_EQ(worksheet.groups.size(), 4u);
  EXPECT_EQ(worksheet.page_counter, "Page %1 of %2");
  const PrintGroup& top = worksheet.groups[0];
  EXPECT_EQ(top.lines[0].text, "Practice sheet: LCM and GCD");
  EXPECT_EQ(top.lines[0].style, LineStyle::kTitle);
  EXPECT_THAT(GroupTexts(top), testing::Contains(testing::MatchesRegex("Name: _+   Date: _+")));
  EXPECT_THAT(GroupTexts(top), testing::Contains("Exercises: 3   Seed: 11"));
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    const PrintGroup& group = worksheet.groups[i + 1];
    EXPECT_TRUE(group.keep_together);
    EXPECT_EQ(group.lines[0].text,
              std::to_string(i + 1) + ". " +
                  ExerciseStatement(exercises[i], options.operations, texts.sheet));
    // Lines without text are the room for writing. As the group is kept together, that room stays
    // on the page of its statement.
    const auto room = std::count_if(group.lines.begin(), group.lines.end(),
                                    [](const PrintLine& line) { return line.text.empty(); });
    EXPECT_GE(room, 6);
  }
}

// With the Venn diagrams, each worksheet exercise of two or three numbers ends in its blank
// diagram (the numbers, no factors) and the key's in the same diagram filled in; each stays on
// its exercise's page. Four numbers get none.
TEST(PracticeDocumentsTest, VennDiagramsAreBlankOnTheWorksheetAndFilledInOnTheKey) {
  for (const int numbers : {2, 3, 4}) {
    SCOPED_TRACE(numbers);
    // Numbers up to 100 print without a thousands separator, so std::to_string gives the very text
    // that the diagram shows.
    PracticeOptions options = Options(6, numbers, 100, 5);
    options.venn_diagrams = true;
    options.language = "ES";
    const auto exercises = MakeExercises(options).exercises;
    const Texts texts("ES");
    const PrintDocument worksheet = WorksheetDocument(options, exercises, texts.sheet);
    const PrintDocument key = AnswerKeyDocument(options, exercises, texts.sheet);
    const PictureTexts& spanish = PictureTextsFor(LanguageOrDefault("ES"));
    for (std::size_t i = 0; i < exercises.size(); ++i) {
      const PrintGroup& sheet_group = worksheet.groups[i + 1];
      const PrintGroup& key_group = key.groups[i + 1];
      if (numbers == 4) {
        EXPECT_TRUE(sheet_group.pictures.empty());
        EXPECT_TRUE(key_group.pictures.empty());
        continue;
      }
      ASSERT_EQ(sheet_group.pictures.size(), 1u);
      ASSERT_EQ(key_group.pictures.size(), 1u);
      const FactorPictures content = BuildFactorPictures(exercises[i]);
      SceneOptions scene_options;
      // The alternative describes the whole diagram, numbers and, when filled in, factors and
      // results. Comparing it tells the blank form from the filled one without measuring shapes.
      EXPECT_EQ(sheet_group.pictures[0]->alternative,
                BuildVennScene(content, spanish, scene_options, true).alternative);
      EXPECT_EQ(key_group.pictures[0]->alternative,
                BuildVennScene(content, spanish, scene_options, false).alternative);
      // The blank one shows each number and no factor: none of its texts is a product.
      std::vector<std::string> blank_texts;
      for (const SceneShape& shape : sheet_group.pictures[0]->shapes) {
        if (const auto* text = std::get_if<SceneText>(&shape)) blank_texts.push_back(text->text);
      }
      for (const int32_t number : exercises[i]) {
        EXPECT_THAT(blank_texts, testing::Contains(std::to_string(number)));
      }
      // 0xD7 is the multiplication sign in code page 1252.
      EXPECT_THAT(blank_texts, testing::Each(testing::Not(testing::HasSubstr("\xD7"))));
    }
    // On pages of 50 rows, each diagram is on the page of its exercise's statement.
    const PrintLayout layout = LayOutPages(worksheet, {450, 600}, {0.6, 1.2});
    // Counts the diagrams met so far, which makes it the index of the exercise whose statement and
    // diagram come next.
    std::size_t exercise = 0;
    bool statement_on_page = false;
    for (const PrintPage& page : layout.pages) {
      // Cleared for each page, so a diagram pushed onto the page after its statement finds the
      // flag unset and fails.
      statement_on_page = false;
      for (const PlacedLine& row : page) {
        if (row.text.starts_with(std::to_string(exercise + 1) + ". ")) statement_on_page = true;
        if (row.picture) {
          EXPECT_TRUE(statement_on_page) << "the diagram of exercise " << exercise + 1;
          ++exercise;
        }
      }
    }
    // Without this count a layout that dropped the diagrams would pass, as the check inside the
    // loop would not run.
    EXPECT_EQ(exercise, numbers == 4 ? 0u : exercises.size());
  }
}

TEST(PracticeDocumentsTest, AnswerKeyHoldsEachWorkingThenItsAnswers) {
  const PracticeOptions options = Options(4, 2, 1000, 3, {true, true, true, true});
  const auto exercises = MakeExercises(options).exercises;
  const Texts texts("PT");
  const PrintDocument key = AnswerKeyDocument(options, exercises, texts.sheet);
  ASSERT_EQ(key.groups.size(), 5u);
  EXPECT_EQ(key.groups[0].lines[0].text, "Gabarito: MMC e MDC");
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const std::vector<std::string> lines = GroupTexts(key.groups[i + 1]);
    const std::vector<std::string> working =
        ExerciseWorking(number, exercises[i], options.operations, texts.sheet);
    // Looks for the working as one unbroken run of lines, so a missing, added or reordered line
    // makes the search fail.
    const auto start = std::search(lines.begin(), lines.end(), working.begin(), working.end());
    ASSERT_NE(start, lines.end()) << "working of exercise " << number;
    // The offset of the match serves as an index into the group because GroupTexts gives one text
    // for each line. The first line of the working has to be bold.
    EXPECT_EQ(key.groups[i + 1].lines[static_cast<std::size_t>(start - lines.begin())].style,
              LineStyle::kBold);
    // The search starts at the working, so a heading placed before it is not found. The check on
    // the distance below then demands that the heading follows the whole working: after 12 lines
    // of it, offset 12 is the earliest allowed.
    const auto answers_at = std::find(start, lines.end(), "Respostas:");
    ASSERT_NE(answers_at, lines.end());
    EXPECT_GT(answers_at - start, static_cast<std::ptrdiff_t>(working.size()) - 1);
    for (const std::string& answer :
         ExerciseAnswers(exercises[i], options.operations, texts.sheet)) {
      // Only the lines from the heading onwards are searched, so a result inside the working
      // cannot pass for an answer.
      EXPECT_THAT(std::vector<std::string>(answers_at, lines.end()),
                  testing::Contains("  " + answer));
    }
  }
}

// Opened in the program, the saved exercises show the very workings of the answer key.
TEST(PracticeDocumentsTest, SavedExercisesReopenAsTheKeysWorkings) {
  const PracticeOptions options = Options(6, 3, 10000, 5, {true, true, false, false});
  const auto exercises = MakeExercises(options).exercises;
  const Texts texts("ES");
  const std::vector<std::string> lines = PracticeDocumentLines(exercises, options.operations);
  // Twelve lines for each exercise and one in front with their number: 6 exercises make 73 lines.
  EXPECT_EQ(lines.size(), 12 * exercises.size() + 1);
  EXPECT_EQ(lines[0], "6");

  // The lines pass through the program's own writer and reader, so what is compared below is what
  // a saved document gives when it is opened.
  const DocumentReading reading = Ler_Documento(Gravar_Documento(lines));
  ASSERT_FALSE(reading.refusal);
  const RecalculatedDocument opened =
      RecalculateDocument(reading, CalculationContext{kDefaultSettingsLine, texts.calculation});
  std::vector<std::string> workings;
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    const auto working =
        ExerciseWorking(static_cast<int>(i) + 1, exercises[i], options.operations, texts.sheet);
    workings.insert(workings.end(), working.begin(), working.end());
  }
  // The workings are joined in order and numbered from 1, with nothing between them, so the opened
  // document must neither add separators nor number differently.
  EXPECT_EQ(opened.result_lines, workings);
  // Stored as the Calculate command stores them, so opening changes nothing.
  EXPECT_EQ(DocumentLines(opened.buffer), lines);
}

TEST(PracticeDocumentsTest, FilesBesideTheWorksheet) {
  // The suffix goes before the extension, or at the end of a name that has none. The document
  // path, in contrast, replaces the extension.
  EXPECT_EQ(AnswerKeyPath("/tmp/folha/sheet.pdf", "answers"),
            std::filesystem::path("/tmp/folha/sheet-answers.pdf"));
  EXPECT_EQ(AnswerKeyPath("sheet", "respostas"), std::filesystem::path("sheet-respostas"));
  EXPECT_EQ(PracticeDocumentPath("/tmp/folha/sheet.pdf"),
            std::filesystem::path("/tmp/folha/sheet.orvanta_lcm_gcd"));
}

TEST(PracticeDocumentsTest, RefusalsAreToldInTheSheetsLanguage) {
  const PracticeOptions options = Options(40, 2, 20, 1);
  // The 40 in the message is taken from options.exercises, so the options passed here must be the
  // ones that were refused.
  EXPECT_EQ(PracticeRefusalText(PracticeRefusal::kTooFewExercises, options, Texts("EN").print),
            "These options do not give 40 different exercises: choose a larger number or fewer "
            "exercises.");
  EXPECT_EQ(PracticeRefusalText(PracticeRefusal::kNoOperation, options, Texts("ES").print),
            Cp("Elija al menos una operación para practicar."));
}

// ---- Class sets: a worksheet for each pupil on a list, one answer key for them all ----

PracticeOptions ClassOptions(std::vector<std::string> pupils, uint32_t seed = 2027) {
  // pupils is taken by value, so rewriting the names in place leaves the caller's list alone
  // before it is moved into the options.
  PracticeOptions options = Options(5, 2, 100, seed);
  for (std::string& name : pupils) name = Cp(name);
  options.pupils = std::move(pupils);
  return options;
}

// Every line of a document, groups one after another, and the groups that start a page.
std::vector<std::string> DocumentTexts(const PrintDocument& document) {
  std::vector<std::string> texts;
  for (const PrintGroup& group : document.groups) {
    for (const PrintLine& line : group.lines) texts.push_back(line.text);
  }
  return texts;
}

// The pointers lead into document.groups, so the document must outlive them and its groups must
// not change meanwhile. Do not pass a temporary.
std::vector<const PrintGroup*> PageStarts(const PrintDocument& document) {
  std::vector<const PrintGroup*> starts;
  for (const PrintGroup& group : document.groups) {
    if (group.starts_page) starts.push_back(&group);
  }
  return starts;
}

TEST(ClassSetTest, EachSheetCarriesItsPupilsNameAndADistinctReproducibleSeed) {
  const PracticeOptions options = ClassOptions({"Zoë Lima", "bruno", "Álvaro Núñez", "Carla"});
  const ClassSet set = MakeClassSet(options);
  ASSERT_FALSE(set.refusal);
  ASSERT_EQ(set.sheets.size(), 4u);
  std::set<uint32_t> seeds;
  for (const PupilSheet& sheet : set.sheets) {
    SCOPED_TRACE(sheet.name);
    seeds.insert(sheet.seed);
    // The seed printed on a sheet is the one derived from the set's seed and the name, and it is
    // enough to make that sheet again.
    EXPECT_EQ(sheet.seed, PupilSeed(options.seed, sheet.name));
    EXPECT_LE(sheet.seed, kMaxSeed);
    // The pupil's sheet made again as a single sheet with the pupil's seed.
    PracticeOptions single = options;
    single.pupils.clear();
    single.seed = sheet.seed;
    EXPECT_EQ(sheet.exercises, MakeExercises(single).exercises);
  }
  EXPECT_EQ(seeds.size(), 4u);

  const Texts texts("EN");
  const PrintDocument worksheets = ClassWorksheetDocument(options, set, texts.sheet);
  const std::vector<const PrintGroup*> starts = PageStarts(worksheets);
  // One page start for each sheet, in the order of set.sheets, is what lets starts[i] be matched
  // with sheets[i] below.
  ASSERT_EQ(starts.size(), set.sheets.size());
  for (std::size_t i = 0; i < set.sheets.size(); ++i) {
    const std::vector<std::string> lines = GroupTexts(*starts[i]);
    EXPECT_EQ(lines[0], "Practice sheet: LCM and GCD");
    EXPECT_THAT(lines, testing::Contains(
                           testing::MatchesRegex("Name: " + set.sheets[i].name + " +   Date: _+")));
    EXPECT_THAT(lines,
                testing::Contains("Exercises: 5   Seed: " + std::to_string(set.sheets[i].seed)));
  }
  // Each sheet is followed by its own exercises, with the room a single sheet leaves.
  PracticeOptions single = options;
  single.seed = set.sheets[0].seed;
  const PrintDocument first = WorksheetDocument(single, set.sheets[0].exercises, texts.sheet);
  // Begins at 1 because group 0 is the heading, which carries a name only in the class set. Equal
  // indices fit here only because the first pupil's sheet opens the document.
  for (std::size_t g = 1; g < first.groups.size(); ++g) {
    EXPECT_EQ(GroupTexts(worksheets.groups[g]), GroupTexts(first.groups[g]));
  }
}

// A pupil's seed depends on the set's seed and the name alone, so the same inputs make the same
// sheets however the list is ordered or grows, and on every machine.
TEST(ClassSetTest, TheSameInputsGiveTheSameContent) {
  const Texts texts("PT");
  const PracticeOptions options = ClassOptions({"Ana", "Bruno", "Carla"}, 7);
  const ClassSet set = MakeClassSet(options);
  const PracticeOptions reordered = ClassOptions({"Carla", "Ana", "Bruno"}, 7);
  // Equal texts for both lists show that the sheets come in name order and not in list order.
  EXPECT_EQ(DocumentTexts(ClassWorksheetDocument(reordered, MakeClassSet(reordered), texts.sheet)),
            DocumentTexts(ClassWorksheetDocument(options, set, texts.sheet)));
  EXPECT_EQ(DocumentTexts(ClassAnswerKeyDocument(reordered, MakeClassSet(reordered), texts.sheet)),
            DocumentTexts(ClassAnswerKeyDocument(options, set, texts.sheet)));

  // One added name sorts before the three and one after them, so positions shift while the seeds
  // and exercises of the three must stay.
  const ClassSet grown = MakeClassSet(ClassOptions({"Ana", "Bruno", "Carla", "Aaron", "Zeca"}, 7));
  for (const PupilSheet& sheet : set.sheets) {
    const auto same =
        std::find_if(grown.sheets.begin(), grown.sheets.end(),
                     [&](const PupilSheet& other) { return other.name == sheet.name; });
    ASSERT_NE(same, grown.sheets.end());
    EXPECT_EQ(same->seed, sheet.seed);
    EXPECT_EQ(same->exercises, sheet.exercises);
  }
  // Fixed numbers: a change of the derivation would give every pupil another sheet.
  EXPECT_EQ(PupilSeed(7, "Ana"), PupilSeed(7, "ANA"));
  EXPECT_EQ(PupilSeed(7, Cp("José")), PupilSeed(7, "jose"));
  EXPECT_NE(PupilSeed(7, "Ana"), PupilSeed(8, "Ana"));
  EXPECT_EQ(
      (std::vector<uint32_t>{PupilSeed(0, "Ana"), PupilSeed(7, "Ana"), PupilSeed(7, "Bruno")}),
      (std::vector<uint32_t>{884529480, 521606642, 529959962}));
}

// Two names that the derivation sends to one seed still get sheets of their own.
TEST(ClassSetTest, NamesThatMeetOnOneSeedGetDifferentSeeds) {
  std::map<uint32_t, std::string> seen;
  std::vector<std::string> pair;
  // Tries names until two share a seed. Seeds stay below 1000000000, so with an even spread a
  // meeting is likely after some 40000 names; the limit of a million only keeps the loop from
  // running on.
  for (int i = 0; pair.empty() && i < 1000000; ++i) {
    const std::string name = "p" + std::to_string(i);
    // emplace does not replace an entry, so when the seed is already there, at points to the
    // earlier name and the two form the pair.
    const auto [at, added] = seen.emplace(PupilSeed(1, name), name);
    if (!added) pair = {at->second, name};
  }
  ASSERT_EQ(pair.size(), 2u);
  PracticeOptions options = ClassOptions({}, 1);
  options.pupils = pair;
  const ClassSet set = MakeClassSet(options);
  ASSERT_EQ(set.sheets.size(), 2u);
  const uint32_t shared = PupilSeed(1, pair[0]);
  EXPECT_EQ(set.sheets[0].seed, shared);
  // The second sheet takes the next seed, and after kMaxSeed the count starts again at 0, so the
  // result is still an accepted seed.
  EXPECT_EQ(set.sheets[1].seed, shared == kMaxSeed ? 0 : shared + 1);
  EXPECT_NE(set.sheets[0].exercises, set.sheets[1].exercises);
}

TEST(ClassSetTest, TheAnswerKeyIsOrderedByNameAndEachSectionNamesItsPupilAndSeed) {
  const PracticeOptions options =
      ClassOptions({"zoë", "Émile", "bruno", "Álvaro", "alice", "Øyvind", "Ana Maria", "Anabela"});
  const ClassSet set = MakeClassSet(options);
  std::vector<std::string> order;
  for (const PupilSheet& sheet : set.sheets) order.push_back(sheet.name);
  // Accents and capitals do not affect the order, and a blank sorts before a letter, which puts
  // the name of two words ahead of the longer single word.
  const std::vector<std::string> expected = {Cp("alice"),   Cp("Álvaro"), Cp("Ana Maria"),
                                             Cp("Anabela"), Cp("bruno"),  Cp("Émile"),
                                             Cp("Øyvind"),  Cp("zoë")};
  EXPECT_EQ(order, expected);

  const Texts texts("ES");
  const PrintDocument key = ClassAnswerKeyDocument(options, set, texts.sheet);
  const std::vector<std::string> contents = GroupTexts(key.groups[0]);
  EXPECT_EQ(contents[0], "Solucionario: MCM y MCD");
  EXPECT_THAT(contents, testing::Contains("Alumnos: 8   Ejercicios por alumno: 5"));
  EXPECT_THAT(contents, testing::Contains("Semilla del juego: 2027"));
  const std::vector<const PrintGroup*> sections = PageStarts(key);
  // The contents list does not count as a page start, so sections[i] belongs to sheets[i] without
  // an offset.
  ASSERT_EQ(sections.size(), set.sheets.size());
  for (std::size_t i = 0; i < set.sheets.size(); ++i) {
    const std::string heading =
        "Alumno: " + set.sheets[i].name + "   Semilla: " + std::to_string(set.sheets[i].seed);
    // The list of the set's pupils has their seeds in a column.
    EXPECT_EQ(contents[5 + i], "Alumno: " + set.sheets[i].name +
                                   std::string(9 - set.sheets[i].name.size(), ' ') +
                                   "   Semilla: " + std::to_string(set.sheets[i].seed));
    EXPECT_EQ(sections[i]->lines[0].text, heading);
    EXPECT_EQ(sections[i]->lines[0].style, LineStyle::kBold);
  }
  // Each section holds its pupil's answer key, exercise by exercise.
  PracticeOptions single = options;
  single.pupils.clear();
  single.seed = set.sheets[3].seed;
  const PrintDocument alone = AnswerKeyDocument(single, set.sheets[3].exercises, texts.sheet);
  // Turns the pointer back into a position in key.groups by comparing addresses, so that the
  // groups after the section heading can be reached by offset.
  const auto section = std::find_if(key.groups.begin(), key.groups.end(),
                                    [&](const PrintGroup& group) { return &group == sections[3]; });
  for (std::size_t g = 1; g < alone.groups.size(); ++g) {
    EXPECT_EQ(GroupTexts(section[static_cast<std::ptrdiff_t>(g)]), GroupTexts(alone.groups[g]));
  }
}

struct SortKeyCase {
  const char* name;  // UTF-8
  const char* key;
};

TEST(ClassSetTest, NamesCompareWithoutCapitalsAndAccents) {
  // A key can be longer than its name, since ligatures and the sharp s become two letters.
  // Apostrophes and hyphens are kept, so they still tell names apart.
  const SortKeyCase cases[] = {
      {"ÁLVARO", "alvaro"},
      {"João", "joao"},
      {"Çelik", "celik"},
      {"Núñez", "nunez"},
      {"Æsa Strauß", "aesa strauss"},
      {"Œdipe", "oedipe"},
      {"Šimon Žák", "simon zak"},
      {"Ÿves", "yves"},
      {"O'Brien-Smith", "o'brien-smith"},
  };
  for (const SortKeyCase& c : cases) EXPECT_EQ(PupilSortKey(Cp(c.name)), c.key) << c.name;
  EXPECT_TRUE(PupilNameBefore("ana", "Ana Maria"));
  // The capital A is byte 0x41 and the small one 0x61, so the capitalised form comes first. This
  // second step gives names with equal keys a fixed order.
  EXPECT_TRUE(PupilNameBefore("Ana", "ana"));  // one key: their bytes decide
  EXPECT_TRUE(PupilNameBefore(Cp("Élodie"), "Emma"));
}

// unprintable is the name to report when a character cannot be printed, with "?" in that
// character's place; it is empty when all names are usable.
struct NamesTextCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> names;  // UTF-8
  std::optional<std::string> unprintable;
};

TEST(ClassSetTest, NamesAreReadFromUtf8OrCodePage1252Text) {
  // Line ends may be CR LF, LF or CR alone. Empty lines are dropped, and runs of blanks and tabs
  // shrink to one blank inside a name and to nothing at its ends. Bytes that are not valid UTF-8,
  // such as 0xE9 before a line break, are read as code page 1252.
  const NamesTextCase cases[] = {
      {"Utf8WithByteOrderMarkAndCrLf",
       "\xEF\xBB\xBFJos\xC3\xA9\r\n\r\n  Ana   Maria\t Souza  \r\nZo\xC3\xAB\r\n",
       {"José", "Ana Maria Souza", "Zoë"},
       std::nullopt},
      {"CodePage1252", "Jos\xE9\nZo\xEB\n\n", {"José", "Zoë"}, std::nullopt},
      {"PlainAsciiWithoutALastLineBreak", "Ana\rBruno", {"Ana", "Bruno"}, std::nullopt},
      {"OnlyEmptyLines", "\n  \n\t\n", {}, std::nullopt},
      {"Utf8OutsideTheCodePage",
       "Ana\nZh\xC4\x81ng Wei\nLi\n",
       {"Ana", "Zh?ng Wei", "Li"},
       "Zh?ng Wei"},
      {"AControlCharacter", std::string("Ana\nBr\0uno\n", 11), {"Ana", "Br?uno"}, "Br?uno"},
  };
  for (const NamesTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PupilNames read = PupilNamesFromText(c.bytes);
    std::vector<std::string> names;
    for (const std::string& name : read.names) {
      std::string shown = name;
      // A NUL left in a name is shown as "?", so names and unprintable can be written alike in the
      // table.
      std::replace(shown.begin(), shown.end(), '\0', '?');
      names.push_back(cp1252::ToUtf8(shown));
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(read.unprintable, c.unprintable);
  }
}

struct NamesRefusalCase {
  const char* name;
  std::vector<std::string> pupils;  // UTF-8
  PracticeRefusal refusal;
  const char* english;
};

TEST(ClassSetTest, NamesThatCannotMakeAClassSetAreRefusedWithTheName) {
  std::vector<std::string> many;
  // The condition is <=, which makes one name more than the limit: 61 for a limit of 60.
  for (std::size_t i = 0; i <= kMaxPupils; ++i) many.push_back("Pupil " + std::to_string(i));
  // The long name has 42 characters, and the message shows 40 of them before the ellipsis. For a
  // repeated name the later entry is quoted, in the spelling of the list. A tab inside a name is
  // refused here, although reading names from text would turn it into a blank.
  const NamesRefusalCase cases[] = {
      {"TooMany", many, PracticeRefusal::kTooManyPupils,
       "The list has 61 names; a class set takes at most 60."},
      {"TooLong",
       {"Ana", "Maria Eduarda dos Santos Oliveira Carvalho"},
       PracticeRefusal::kPupilNameTooLong,
       "The name “Maria Eduarda dos Santos Oliveira Carval…” is longer than 40 characters."},
      {"SameNameTwice",
       {"Ana", "Bruno", "ANA"},
       PracticeRefusal::kSamePupilTwice,
       "The name “ANA” is on the list twice (capitals and accents aside): tell the two pupils "
       "apart, for example with an initial."},
      {"SameNameWithAndWithoutAccents",
       {"José", "Jose"},
       PracticeRefusal::kSamePupilTwice,
       "The name “Jose” is on the list twice (capitals and accents aside): tell the two pupils "
       "apart, for example with an initial."},
      {"AControlCharacter",
       {"Ana\tSouza"},
       PracticeRefusal::kPupilNameUnprintable,
       "The name “Ana?Souza” holds a character that the sheets cannot print."},
  };
  for (const NamesRefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeOptions options = ClassOptions(c.pupils);
    // The check on its own and the making of the set must give the same refusal, and a refused set
    // has no sheets.
    EXPECT_EQ(CheckPracticeOptions(options), c.refusal);
    EXPECT_EQ(MakeClassSet(options).refusal, c.refusal);
    EXPECT_TRUE(MakeClassSet(options).sheets.empty());
    EXPECT_EQ(cp1252::ToUtf8(PracticeRefusalText(c.refusal, options, Texts("EN").print)),
              c.english);
  }
  // Forty characters is still a name, and the messages speak the sheet's language.
  EXPECT_FALSE(CheckPracticeOptions(ClassOptions({std::string(kMaxPupilNameLength, 'a')})));
  EXPECT_EQ(cp1252::ToUtf8(PracticeRefusalText(PracticeRefusal::kSamePupilTwice,
                                               ClassOptions({"Ana", "ana"}), Texts("PT").print)),
            "O nome “ana” está duas vezes na lista (sem contar maiúsculas nem acentos): diferencie "
            "os dois alunos, por exemplo com uma inicial.");
  // Takes the name with "?" already in place, the form that PupilNames::unprintable has.
  EXPECT_EQ(cp1252::ToUtf8(UnprintableNameText(Cp("Zh?ng"), Texts("ES").print)),
            "El nombre «Zh?ng» contiene un carácter que las hojas no pueden imprimir.");
}

TEST(ClassSetTest, ALongNameTakesRoomFromTheDateNotFromThePage) {
  const PracticeOptions options = ClassOptions({"Ana", std::string(kMaxPupilNameLength, 'x')});
  const PrintDocument worksheets =
      ClassWorksheetDocument(options, MakeClassSet(options), Texts("EN").sheet);
  // No exercises are passed because only the heading is needed: the length of its line for name
  // and date is the limit for the class sheets.
  const PrintDocument single = WorksheetDocument(Options(5, 2, 100, 1), {}, Texts("EN").sheet);
  const std::size_t blank_width = GroupTexts(single.groups[0])[2].size();
  for (const PrintGroup* start : PageStarts(worksheets)) {
    const std::string line = GroupTexts(*start)[2];
    EXPECT_THAT(line, testing::StartsWith("Name: "));
    EXPECT_LE(line.size(), blank_width) << line;
    // However long the name, at least eight underscores must remain for the date.
    EXPECT_THAT(line, testing::MatchesRegex(".*Date: ________+"));
  }
}

}  // namespace
}  // namespace orvanta
