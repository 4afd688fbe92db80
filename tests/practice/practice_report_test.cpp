/*
 * Checks the text form of a pupil's work. PupilWorkLines gives the lines of the work alone, and
 * PracticeDocument sets them under a heading and adds groups for wrong tries, summary and tally.
 * Each printing test builds a checker, brings it to a chosen state by answering or showing steps
 * from the first on, and compares the lines exactly, padding included. Wrong tries and the tally
 * travel beside the checker in PracticeWork, so a test has to fill them to match what it did.
 */
#include "practice/practice_report.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calculation/number_format.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/practice_texts.hpp"
#include "localization/print_texts.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using test::Cp;
using K = PracticeKind;

// Serves both the checkers, which read entries by it, and StepText, which writes the answers; with
// two different notations the answers typed by WorkUpTo could be misread.
const std::string kSettings(kDefaultSettingsLine);

PracticeChecker Checker(PracticeKind kind, std::vector<int32_t> values) {
  return PracticeChecker(MakePracticeExercise(kind, values), kSettings);
}

// Fills every step before `step` rightly, as a pupil types the working's own text.
void WorkUpTo(PracticeChecker& checker, std::size_t step) {
  // Starts at step 0, so the checker passed in should have nothing done yet.
  for (std::size_t i = 0; i < step; ++i) {
    const PracticeStep& s = checker.Exercise().steps[i];
    // The step that ends the table gets a fixed entry here instead of StepText's result.
    const std::string answer = s.kind == StepKind::kTableEnd ? "" : StepText(s, kSettings);
    // A fatal assertion leaves only this helper, not the test that called it, so the caller goes
    // on with a checker that is not as far as it expects.
    ASSERT_TRUE(checker.Check(i, answer).right) << i << " " << answer;
  }
}

// What is not done yet prints as room to write in, and a shown step's mark stands in one
// column with the other marks of its block, right of the block's widest line.
TEST(PracticeReport, HalfDoneWorkPrintsBlanksAsBlanksAndMarksShownStepsInLine) {
  const CalculationTexts texts = *CalculationTextsFor("EN");
  PracticeChecker table = Checker(K::kTable, {12, 18});
  ASSERT_TRUE(table.Check(0, "2").right);
  // Shows 12 / 2 = 6. The second number of that row and its divisor stay blank, yet the mark lands
  // in the column it would have beside the wider first line. The dot in .6 pads the number to the
  // width of the 12 above it.
  ASSERT_TRUE(table.ShowNextStep());
  EXPECT_EQ(
      PupilWorkLines(table, texts),
      (std::vector<std::string>{" 12, 18 |2", " .6,    |    *", "", ":. d.p.f.(12, 18) =    "}));

  // Every step of the first two rows shown: both marks in the same column.
  PracticeChecker lcm = Checker(K::kLcm, {4096, 18});
  // The four steps are the divisor 2, then 2.048 and 9, then the next divisor 2. Three of them
  // fall in the second row, which still carries a single mark.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(lcm.ShowNextStep());
  const std::vector<std::string> lines = PupilWorkLines(lcm, texts);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], " 4.096, 18 |2   *");
  EXPECT_EQ(lines[1], " 2.048, .9 |2   *");
  EXPECT_EQ(lines[2], "      ,    |");
  // Two blanks, one for the factors and one for the value; the plain table's line has only the
  // first.
  EXPECT_EQ(lines.back(), ":. l.c.m.(4.096, 18) =     =    ");

  PracticeChecker divisions = Checker(K::kSuccessiveDivision, {12, 18});
  // The first dividend is the greater number, although the exercise lists 12 first. Divisor,
  // quotient and remainder stay blank. In the expected text, \xF7 is the single-byte division
  // sign.
  ASSERT_TRUE(divisions.Check(0, "18").right);
  EXPECT_EQ(
      PupilWorkLines(divisions, texts),
      (std::vector<std::string>{" 18 \xF7     =     Rest =    ", "", ":. g.c.d.(12, 18) =    "}));
}

// The work may be written in another notation than the one its entries were read by.
TEST(PracticeReport, TheWorkIsWrittenInTheNotationAskedFor) {
  const CalculationTexts texts = *CalculationTextsFor("EN");
  PracticeChecker table = Checker(K::kTable, {4096, 18});
  WorkUpTo(table, 3);
  // The third argument affects only the writing: 2048 was read in the default notation, which
  // prints it as 2.048, and comes out here as 2,048.
  EXPECT_EQ(PupilWorkLines(table, texts, ".2N,10"),
            (std::vector<std::string>{" 4,096, 18 |2", " 2,048, .9 |", "",
                                      ":. d.p.f.(4,096, 18) =    "}));
}

TEST(PracticeReport, ThePrintedWorkShowsTheNameDateSeedTriesSummaryAndTally) {
  const PracticeTexts texts = *PracticeTextsFor("PT");
  const CalculationTexts calculation = *CalculationTextsFor("PT");
  const PrintTexts print = *PrintTextsFor("PT");
  PracticeChecker checker = Checker(K::kLcm, {12, 18});
  // Does the divisor 2 and the numbers 6 and 9 rightly, which are the three first-try steps
  // counted further down. Step 3, the divisor of the second row, is the next one open.
  WorkUpTo(checker, 3);
  // Neither entry is the expected 2: 3 divides both 6 and 9 but is not the smallest prime that
  // fits, and 5 divides neither. The two wrong tries add up to one hint in the tally.
  ASSERT_FALSE(checker.Check(3, "3").right);
  ASSERT_FALSE(checker.Check(3, "5").right);
  ASSERT_TRUE(checker.ShowNextStep());
  checker.FinishEarly();
  std::vector<std::vector<std::string>> tries(checker.Exercise().steps.size());
  tries[3] = {"3", "5"};
  PracticeTally tally;
  tally.Add(checker.Summary());
  const PracticeWork work{checker, kSettings, 7, tries, tally};

  const PrintDocument document = PracticeDocument(work, calculation, texts, print);
  EXPECT_EQ(document.page_counter, print.Msg_Pagina);
  // The groups are, in order, the work, the wrong tries, the summary and the tally.
  ASSERT_EQ(document.groups.size(), 4u);
  const std::vector<PrintLine>& lines = document.groups[0].lines;
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[0].text, Cp("Prática: m.m.c. e m.d.c."));
  EXPECT_EQ(lines[2].text, "Nome: " + std::string(34, '_') + "   Data: " + std::string(14, '_'));
  EXPECT_EQ(lines[4].text, Cp("O m.m.c. a partir da tabela: 12, 18"));
  EXPECT_EQ(lines[5].text, "Semente: 7");
  // The heading takes up the lines before this one; from here on come the lines of the work
  // itself.
  EXPECT_EQ(lines[7].text, " 12, 18 |2");
  EXPECT_EQ(lines[8].text, " .6, .9 |2   *");
  EXPECT_EQ(lines[9].text, "   ,    |");
  EXPECT_EQ(lines[11].text, ":. m.m.c.(12, 18) =     =    ");

  const std::vector<PrintLine>& wrong = document.groups[1].lines;
  ASSERT_GE(wrong.size(), 2u);
  EXPECT_EQ(wrong[0].text, "Tentativas erradas, como foram digitadas");
  EXPECT_EQ(wrong[1].text, "Divisor da linha 2: 3; 5");

  const std::vector<PrintLine>& summary = document.groups[2].lines;
  EXPECT_EQ(summary[0].text, "Resumo");
  EXPECT_EQ(summary[1].text, Cp("Encerrado antes do último passo."));
  EXPECT_EQ(summary[3].text, Cp("Certos na primeira tentativa: 3"));

  const std::vector<PrintLine>& since = document.groups[3].lines;
  ASSERT_EQ(since.size(), 6u);
  EXPECT_EQ(since[1].text, "Desde que esta janela foi aberta");
  EXPECT_EQ(since[2].text, Cp("Exercícios feitos: 1"));
  EXPECT_EQ(since[3].text, Cp("Passos certos na primeira tentativa: 3"));
  EXPECT_EQ(since[4].text, "Dicas: 1");
  EXPECT_EQ(since[5].text, "Passos mostrados pelo Orvanta: 1");

  // Typed numbers have no seed, and work without wrong tries or tally has no such groups.
  PracticeChecker clean = Checker(K::kTable, {12, 18});
  const PracticeWork typed{clean, kSettings, std::nullopt, {}, {}};
  const PrintDocument plain = PracticeDocument(typed, calculation, texts, print);
  // With no wrong tries and an empty tally, only the work and the summary remain of the four
  // groups.
  ASSERT_EQ(plain.groups.size(), 2u);
  EXPECT_EQ(plain.groups[0].lines[5].text, "");
}

// The table's factorisation line prints below the table with the decomposition's words, as
// the window shows it, marked when it was shown.
TEST(PracticeReport, TheTablesFactorisationLinePrintsBelowTheTable) {
  struct Case {
    const char* language;
    std::string words;
  };
  for (const Case& c : {Case{"EN", "d.p.f.("}, Case{"ES", "d.f.p.("}, Case{"PT", "d.f.p.("}}) {
    SCOPED_TRACE(c.language);
    const CalculationTexts calculation = *CalculationTextsFor(c.language);
    PracticeChecker checker = Checker(K::kTable, {12, 18});
    // The factorisation is the last step of a table exercise, so working up to this index leaves
    // just that one to be shown.
    const std::size_t factors = checker.Exercise().steps.size() - 1;
    WorkUpTo(checker, factors);
    ASSERT_TRUE(checker.ShowNextStep());
    // The divisors read down the table: 12, 18 by 2, 6, 9 by 2, 3, 9 by 3 and 1, 3 by 3. The space
    // after \xD7 matters, as a digit directly behind it would be taken into the hex escape.
    const std::string line = ":. " + c.words + "12, 18) = 2 \xD7 2 \xD7 3 \xD7 3";
    EXPECT_EQ(PupilWorkLines(checker, calculation),
              (std::vector<std::string>{" 12, 18 |2", " .6, .9 |2", " .3, .9 |3", " .1, .3 |3",
                                        " .1, .1 |", "", line + "   *"}));
    const PracticeWork work{checker, kSettings, std::nullopt, {}, {}};
    const PrintDocument document = PracticeDocument(
        work, calculation, *PracticeTextsFor(c.language), *PrintTextsFor(c.language));
    const std::vector<PrintLine>& lines = document.groups[0].lines;
    // Searches for the line instead of indexing it, so the test does not depend on how many lines
    // stand above it.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const PrintLine& printed) {
      return printed.text == line + "   *";
    }));
  }
}

TEST(PracticeReport, TheTallyAddsUpFinishedExercises) {
  // The summaries are filled in by hand, so no exercise has to be worked. Each Add counts one
  // exercise and sums the rest: 10 + 4 = 14 right at first try, 3 + 0 = 3 hints, 1 + 2 = 3 shown.
  PracticeTally tally;
  PracticeSummary first;
  first.right_first_try = 10;
  first.hints = 3;
  first.shown = 1;
  PracticeSummary second;
  second.right_first_try = 4;
  second.hints = 0;
  second.shown = 2;
  tally.Add(first);
  tally.Add(second);
  EXPECT_EQ(tally.exercises, 2u);
  EXPECT_EQ(tally.right_first_try, 14u);
  EXPECT_EQ(tally.hints, 3);
  EXPECT_EQ(tally.shown, 3u);
  // A tally with nothing added yields no lines at all, not a list of zeros.
  EXPECT_TRUE(TallyLines(PracticeTally{}, *PracticeTextsFor("EN")).empty());
}

}  // namespace
}  // namespace orvanta
