#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation_texts.hpp"
#include "export/print_document.hpp"
#include "localization/practice_texts.hpp"
#include "practice/practice_checker.hpp"

// The pupil's work as text, for the teacher: the working laid out as the result view lays it
// out, with "_" for what is not done yet and "*" after a line that holds a shown step.
namespace orvanta {

std::vector<std::string> PupilWorkLines(const PracticeChecker& checker,
                                        const CalculationTexts& calculation);

// Printed or saved as PDF: the title, what was practised and with which numbers, the pupil's
// work and the summary.
PrintDocument PracticeDocument(const PracticeChecker& checker, const CalculationTexts& calculation,
                               const PracticeTexts& texts, std::string_view page_counter);

// "The LCM from the table: 12, 18".
std::string PracticeHeading(const PracticeExercise& exercise, const PracticeTexts& texts,
                            std::string_view settings_line);

// The catalogue name of a kind's caption ("Kind.Table").
std::string_view KindName(PracticeKind kind);

}  // namespace orvanta
