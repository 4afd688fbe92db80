#pragma once

#include <string>
#include <vector>

#include "localization/practice_texts.hpp"
#include "practice/practice_checker.hpp"

// What the practice window says (code page 1252): the answer to an entry, what to do next, the
// entries' accessible names and the summary.
namespace orvanta {

// A right entry: praise and what to do next. A slip of form: how to write the entry. A wrong
// one: the nudge at the first try, the hint naming the mistake at the second, the hint and the
// offer to show the step from the third on.
std::string FeedbackText(const Verdict& verdict, const PracticeChecker& checker,
                         const PracticeTexts& texts);

// What to do at the next step; nothing once the exercise is finished.
std::string GuidanceText(const PracticeChecker& checker, const PracticeTexts& texts);

// The hint that names the mistake (empty for kNone).
std::string HintText(Mistake mistake, const PracticeStep& step, const PracticeExercise& exercise,
                     int64_t typed_number, const PracticeTexts& texts,
                     std::string_view settings_line);

// The accessible name of a step's entry ("Divisor of row 2").
std::string StepName(const PracticeStep& step, const PracticeExercise& exercise,
                     const PracticeTexts& texts, std::string_view settings_line);

// The summary, one line each: whether the exercise is finished, ended early or still in
// progress, then steps, right at the first try, right after the nudge, right after a hint,
// shown, typed after the working was shown (when any), not done (when any), wrong tries, hints,
// and whether the working was shown.
std::vector<std::string> SummaryLines(const PracticeSummary& summary, const PracticeTexts& texts);

}  // namespace orvanta
