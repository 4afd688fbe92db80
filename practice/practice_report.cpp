/*
 * Writes an exercise and what the pupil did with it as lines of text and as a document to print.
 * The kind's row supplies the working through write_work; PupilWorkLines adds the marks of shown
 * steps, and PracticeDocument sets those lines between the heading and the tries, the summary and
 * the tally. The checker is read through const references, so writing the work leaves the exercise
 * as it was. The exercise's numbers are written with the settings line passed in, while seeds and
 * counts are plain digits.
 */
#include "practice/practice_report.hpp"

#include <algorithm>
#include <optional>

#include "calculation/number_format.hpp"
#include "localization/catalogue.hpp"
#include "practice/practice_feedback.hpp"
#include "practice/practice_fractions.hpp"
#include "practice/practice_kind.hpp"

namespace orvanta {
namespace {

// Room between the widest line of a block of the work and the marks of shown steps.
constexpr std::size_t kMarkGap = 3;

// The formatter takes a double, which holds whole numbers exactly up to 2^53; a larger value would
// be rounded before it is written.
std::string Format(std::string_view settings_line, int64_t n) {
  return PFormatNumInt(settings_line, static_cast<double>(n));
}

std::string ValuesText(const std::vector<int32_t>& values, std::string_view settings_line) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ", ";
    text += Format(settings_line, values[i]);
  }
  return text;
}

// Builds the start of the result line here, because fraction kinds open theirs in another way. For
// the others the result words already end in their opening parenthesis, so only the closing one is
// added after the values.
std::vector<WorkLine> WorkLines(const PracticeChecker& checker, const CalculationTexts& calculation,
                                std::string_view settings) {
  const PracticeExercise& e = checker.Exercise();
  const std::string start = IsFractionKind(e.kind) ? FractionResultStart(e, settings)
                                                   : ":. " + ResultWords(e.kind, calculation) +
                                                         ValuesText(e.values, settings) + ") = ";
  return KindRow(e.kind).write_work(WorkContext{checker, calculation, settings, start});
}

std::string TriesText(const std::vector<std::string>& tries) {
  std::string text;
  for (const std::string& typed : tries) {
    if (!text.empty()) text += "; ";
    text += typed;
  }
  return text;
}

}  // namespace

// The row holds a pointer to a member, so the words come from the language of the texts passed in.
// The reference points into `calculation` and must not outlive it.
const std::string& ResultWords(PracticeKind kind, const CalculationTexts& calculation) {
  return calculation.*KindRow(kind).result_words;
}

std::string_view KindName(PracticeKind kind) {
  return KindRow(kind).caption_name;
}

std::string PracticeHeading(const PracticeExercise& exercise, const PracticeTexts& texts,
                            std::string_view settings_line) {
  return texts[KindName(exercise.kind)] + ": " +
         PracticeValuesText(exercise.kind, exercise.values, settings_line);
}

std::vector<std::string> PupilWorkLines(const PracticeChecker& checker,
                                        const CalculationTexts& calculation,
                                        std::string_view settings_line) {
  const std::vector<WorkLine> work = WorkLines(checker, calculation, settings_line);
  // The marks of a block of lines (the table, the result) stand in one column, right of its
  // widest line.
  std::vector<std::string> lines;
  // Each round handles one block: `end` runs to the next empty line or to the end of the work, and
  // `start` then jumps past that empty line.
  for (std::size_t start = 0; start < work.size();) {
    std::size_t end = start;
    std::size_t widest = 0;
    for (; end < work.size() && !work[end].text.empty(); ++end) {
      widest = std::max(widest, work[end].text.size());
    }
    for (std::size_t i = start; i < end; ++i) {
      std::string text = work[i].text;
      // With a widest line of 10 and a line of 7, 10 + 3 - 7 = 6 blanks go before the star.
      // `widest` is at least the size of each line in the block, so the unsigned subtraction
      // cannot wrap.
      if (work[i].shown) text += std::string(widest + kMarkGap - text.size(), ' ') + "*";
      lines.push_back(std::move(text));
    }
    // Stopping before the end means an empty line ended the block, and it is written again as the
    // separator. Two empty lines in a row give an empty block and so stay two.
    if (end < work.size()) lines.emplace_back();
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> PupilWorkLines(const PracticeChecker& checker,
                                        const CalculationTexts& calculation) {
  return PupilWorkLines(checker, calculation, checker.SettingsLine());
}

// Adds without knowing which exercise the summary belongs to; the caller must add each finished
// exercise once.
void PracticeTally::Add(const PracticeSummary& summary) {
  ++exercises;
  right_first_try += summary.right_first_try;
  hints += summary.hints;
  shown += summary.shown;
}

std::vector<std::string> TryLines(const PracticeWork& work, const PracticeTexts& texts) {
  const PracticeExercise& e = work.checker.Exercise();
  std::vector<std::string> lines;
  // Bounded by both lists, so a list of tries shorter or longer than the steps does no harm.
  for (std::size_t i = 0; i < work.tries.size() && i < e.steps.size(); ++i) {
    if (work.tries[i].empty()) continue;
    lines.push_back(StepName(e.steps[i], e, texts, work.settings_line) + ": " +
                    TriesText(work.tries[i]));
  }
  return lines;
}

std::vector<std::string> TallyLines(const PracticeTally& tally, const PracticeTexts& texts) {
  // An empty result, not a title over zeros, is the sign callers test before they write a heading
  // or a separating line.
  if (tally.exercises == 0) return {};
  return {texts["Tally.Title"], texts.Fill("Tally.Exercises", std::to_string(tally.exercises)),
          texts.Fill("Tally.FirstTry", std::to_string(tally.right_first_try)),
          texts.Fill("Tally.Hints", std::to_string(tally.hints)),
          texts.Fill("Tally.Shown", std::to_string(tally.shown))};
}

PrintDocument PracticeDocument(const PracticeWork& work, const CalculationTexts& calculation,
                               const PracticeTexts& texts, const PrintTexts& print) {
  const PracticeChecker& checker = work.checker;
  PrintDocument document;
  document.title = std::string(kProgramTitle);
  document.page_counter = print.Msg_Pagina;
  PrintGroup work_group{{{texts["Title"], LineStyle::kTitle}, {}}, false};
  // Room for the pupil's name and the date, as on the practice sheets.
  work_group.lines.push_back({print.Msg_FolhaNome + " " + std::string(34, '_') + "   " +
                              print.Msg_FolhaData + " " + std::string(14, '_')});
  work_group.lines.emplace_back();
  work_group.lines.push_back(
      {PracticeHeading(checker.Exercise(), texts, work.settings_line), LineStyle::kBold});
  if (work.seed)
    work_group.lines.push_back({texts.Fill("Report.Seed", std::to_string(*work.seed))});
  work_group.lines.emplace_back();
  for (std::string& line : PupilWorkLines(checker, calculation, work.settings_line)) {
    work_group.lines.push_back({std::move(line)});
  }
  work_group.lines.emplace_back();
  // Taken once, so that the note explaining the star and the summary group further down speak of
  // the same state.
  const PracticeSummary summary = checker.Summary();
  if (summary.shown > 0) {
    work_group.lines.push_back({texts["Summary.ShownMark"]});
    work_group.lines.emplace_back();
  }
  document.groups.push_back(std::move(work_group));
  // The group is made only when some step had wrong tries, since its heading would otherwise stand
  // over nothing.
  if (std::vector<std::string> tries = TryLines(work, texts); !tries.empty()) {
    PrintGroup tries_group{{{texts["Report.Tries"], LineStyle::kBold}}, true};
    for (std::string& line : tries) tries_group.lines.push_back({std::move(line)});
    tries_group.lines.emplace_back();
    document.groups.push_back(std::move(tries_group));
  }
  PrintGroup summary_group{{{texts["Summary.Title"], LineStyle::kBold}}, true};
  for (std::string& line : SummaryLines(summary, texts)) {
    summary_group.lines.push_back({std::move(line)});
  }
  document.groups.push_back(std::move(summary_group));
  if (std::vector<std::string> tally = TallyLines(work.tally, texts); !tally.empty()) {
    // Opens with an empty line to part it from the summary. The first tally line is the title and
    // is set bold here, which is why the loop starts at 1.
    PrintGroup tally_group{{{}, {tally.front(), LineStyle::kBold}}, true};
    for (std::size_t i = 1; i < tally.size(); ++i) tally_group.lines.push_back({tally[i]});
    document.groups.push_back(std::move(tally_group));
  }
  return document;
}

}  // namespace orvanta
