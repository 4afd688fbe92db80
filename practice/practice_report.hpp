#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation_texts.hpp"
#include "export/print_document.hpp"
#include "localization/practice_texts.hpp"
#include "localization/print_texts.hpp"
#include "practice/practice_checker.hpp"

// The pupil's work as text, for the teacher: the working laid out as the result view lays it
// out, with blanks for what is not done yet and "*" after a line that holds a shown step.
namespace orvanta {

// How the exercises finished since the practice window opened went, taken together.
struct PracticeTally {
  std::size_t exercises = 0;
  std::size_t right_first_try = 0;
  int hints = 0;
  std::size_t shown = 0;

  void Add(const PracticeSummary& summary);
};

// One exercise as the pupil worked it.
struct PracticeWork {
  const PracticeChecker& checker;
  // The notation the work is written in (the window's, which may differ from the checker's).
  std::string_view settings_line;
  // The seed the numbers were drawn with; nothing when they were typed.
  std::optional<uint32_t> seed;
  // Each step's counted wrong tries, as typed (code page 1252).
  std::vector<std::vector<std::string>> tries;
  PracticeTally tally;
};

std::vector<std::string> PupilWorkLines(const PracticeChecker& checker,
                                        const CalculationTexts& calculation,
                                        std::string_view settings_line);
// In the checker's own notation.
std::vector<std::string> PupilWorkLines(const PracticeChecker& checker,
                                        const CalculationTexts& calculation);

// The steps that had wrong tries, one line each: the step's name and the tries as typed.
std::vector<std::string> TryLines(const PracticeWork& work, const PracticeTexts& texts);

// The tally, one line each, under its title; nothing before any exercise is done.
std::vector<std::string> TallyLines(const PracticeTally& tally, const PracticeTexts& texts);

// Printed or saved as PDF: the title, lines for the pupil's name and the date, what was
// practised with which numbers (and seed), the pupil's work, the wrong tries, the summary and
// the tally.
PrintDocument PracticeDocument(const PracticeWork& work, const CalculationTexts& calculation,
                               const PracticeTexts& texts, const PrintTexts& print);

// "The LCM from the table: 12, 18".
std::string PracticeHeading(const PracticeExercise& exercise, const PracticeTexts& texts,
                            std::string_view settings_line);

// The words a kind's result line opens with, as the main working writes them: the
// decomposition's for the table ("d.p.f.("), the LCM's, or the GCD's.
const std::string& ResultWords(PracticeKind kind, const CalculationTexts& calculation);

// The catalogue name of a kind's caption ("Kind.Table").
std::string_view KindName(PracticeKind kind);

}  // namespace orvanta
