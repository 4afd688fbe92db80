#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation_texts.hpp"
#include "calculation/fraction_texts.hpp"
#include "calculation/operations.hpp"
#include "practice/practice_checker.hpp"
#include "practice/practice_exercise.hpp"

// Each practice kind in one place: its caption, the working it practises, its count of numbers,
// its guides and mistakes, its steps, how the practice window lays them out and how the printed
// work writes them. A new kind is a value of PracticeKind (export/exercise.hpp), a row of
// kKindRows (practice_kind.cpp) with its functions, and its texts.
namespace orvanta {

// A part of the pupil's working on screen: a caption, or the entry of a step.
struct LayoutCell {
  std::string caption;
  std::optional<std::size_t> step;  // set for an entry
  // A caption that appears together with this step's entry; none: shown from the start.
  std::optional<std::size_t> shown_with;
};

// Cells placed on the working's grid: one cell, or a line of cells side by side spanning
// `column_span` columns.
struct LayoutItem {
  int row = 0;
  int column = 0;
  int column_span = 1;
  bool line = false;
  bool align_left = false;  // a single cell kept to the left of its grid cell
  std::vector<LayoutCell> cells;
};

// How the window lays out an exercise: grid items in the order they are made (which is the order
// a screen reader meets them), the grid column that takes the spare width, and the result line
// (":. l.c.m.(12, 18) = [factors] = [value]") on a line of its own below the grid.
struct PracticeLayout {
  std::vector<LayoutItem> grid;
  int stretch_column = 0;
  std::vector<LayoutCell> result;
};

struct LayoutContext {
  const CalculationTexts& texts;
  std::string_view settings_line;
};

// A line of the pupil's work as the printed work writes it, and whether it holds a shown step.
struct WorkLine {
  std::string text;
  bool shown = false;
};

struct WorkContext {
  const PracticeChecker& checker;
  const CalculationTexts& texts;
  std::string_view settings_line;
  std::string result_start;  // ":. l.c.m.(12, 18) = "
};

struct PracticeKindRow {
  PracticeKind kind;
  std::string_view caption_name;  // the catalogue name of the kind's caption ("Kind.Table")
  // The catalogue text the kind's result line opens with, as the main working writes it.
  std::string CalculationTexts::*result_words;
  // The working the program shows for the exercise; none for the fraction kinds, whose working
  // is the fraction engine's (PracticeWorking).
  AppendOperation working;
  std::size_t most_numbers;
  // Worked as the joint division table, whose end the pupil may claim.
  bool joint_table;
  // The result may be typed at any time: typing it too early is a mistake to point out.
  bool result_open_early;
  // What to do at the result's factors and at its value, and the hint when the factors lack one
  // (catalogue names).
  std::string_view factors_guide;
  std::string_view value_guide;
  std::string_view factor_missing_hint;
  // Whether the result's factors typed as the GCD's shared factors are named as that mistake.
  bool names_gcd_factors;
  // The mistake a wrong result value shows.
  Mistake (*wrong_value)(const PracticeExercise& exercise, int64_t typed);
  // Appends the kind's steps to an exercise whose numbers and derived values are set, in working
  // order, which each kind promises (its layout and its printed work rely on it):
  // - table: for each row but the last, its kDivisor, then the next row's kRowNumber column by
  //   column; then the last row's kTableEnd; then kFactors.
  // - LCM: the table's steps, then kValue.
  // - GCD from factors: kNumberFactors for each sorted value (steps 0 to n-1), then kFactors,
  //   then kValue.
  // - successive division: for each division i, its kDividend, kDivisionDivisor, kQuotient and
  //   kRemainder (steps 4i to 4i+3), then kValue.
  void (*add_steps)(PracticeExercise& exercise);
  // Lays out the steps add_steps made.
  PracticeLayout (*lay_out)(const PracticeExercise& exercise, const LayoutContext& context);
  // The pupil's work as the working writes it, with blanks for the steps not done; blocks of
  // lines separated by an empty line.
  std::vector<WorkLine> (*write_work)(const WorkContext& context);
};

const PracticeKindRow& KindRow(PracticeKind kind);

// The working the program shows for the exercise, as the main working writes it.
Lines PracticeWorking(const PracticeExercise& exercise, const CalculationTexts& texts,
                      const FractionTexts& fraction_texts, std::string_view settings_line);

// The window's layout of the exercise's steps.
PracticeLayout LayOutExercise(const PracticeExercise& exercise, const CalculationTexts& texts,
                              std::string_view settings_line);

}  // namespace orvanta
