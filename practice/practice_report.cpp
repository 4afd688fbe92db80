/*
 * Turns the state of a PracticeChecker into lines of text and into a document for printing.
 * WorkCells looks a step up by kind, row and column and gives its text, or "_" while it is not
 * done; AppendTable and ResultLine build lines from such cells, and Marked adds the star.
 * PupilWorkLines picks the layout for the exercise's kind, and PracticeDocument puts a heading
 * before those lines and the summary after them.
 */
#include "practice/practice_report.hpp"

#include <optional>

#include "calculation/number_format.hpp"
#include "localization/catalogue.hpp"
#include "practice/practice_feedback.hpp"

namespace orvanta {
namespace {

// Also the test for a step not done: callers compare a cell's text with it, so no finished step
// may have "_" as its own text.
constexpr std::string_view kBlank = "_";

struct Cell {
  std::string text;  // kBlank when not done
  bool shown = false;
};

// Keeps a reference, so the checker has to outlive it.
class WorkCells {
 public:
  explicit WorkCells(const PracticeChecker& checker) : checker_(checker) {}

  // The records run parallel to the steps, so the index of the matching step also finds its
  // record. No value means the exercise has no such step, which is different from a blank cell;
  // callers that dereference the result at once rely on the step existing.
  std::optional<Cell> Find(StepKind kind, std::size_t row, std::size_t column = 0) const {
    const std::vector<PracticeStep>& steps = checker_.Exercise().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (steps[i].kind != kind || steps[i].row != row || steps[i].column != column) continue;
      const StepRecord& record = checker_.Records()[i];
      if (!record.done) return Cell{std::string(kBlank), false};
      return Cell{StepText(steps[i], checker_.SettingsLine()), record.shown};
    }
    return std::nullopt;
  }

 private:
  const PracticeChecker& checker_;
};

// The number passes through a double, which is exact up to 2 to the power of 53.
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

std::string Marked(std::string line, bool shown) {
  if (shown) line += "   *";
  return line;
}

void AppendTable(std::vector<std::string>& lines, const PracticeChecker& checker) {
  const PracticeExercise& e = checker.Exercise();
  const std::string_view settings = checker.SettingsLine();
  const WorkCells cells(checker);
  std::vector<std::size_t> widths;
  // Column widths come from the starting numbers: for 12 and 6 they are 2 and 1.
  for (int32_t v : e.values) widths.push_back(Format(settings, v).size());
  for (std::size_t r = 0; r < e.rows.size(); ++r) {
    std::string line = e.values.size() > 1 ? " " : "";
    bool shown = false;
    for (std::size_t k = 0; k < e.values.size(); ++k) {
      Cell cell{Format(settings, e.rows[0].values[k]), false};
      // The first row is given, not worked out, so it is never looked up as a step.
      if (r > 0) cell = *cells.Find(StepKind::kRowNumber, r, k);
      shown = shown || cell.shown;
      if (k > 0) line += ", ";
      // Dots fill a short cell on the left: at width 2, "6" becomes ".6" and a blank becomes "._".
      // The test also keeps the unsigned subtraction from wrapping when a cell is wider than its
      // column.
      if (cell.text.size() < widths[k]) line.append(widths[k] - cell.text.size(), '.');
      line += cell.text;
    }
    line += " |";
    // A row without a divisor step ends after its bar, and so does one whose divisor is not done;
    // either is the last row written.
    const std::optional<Cell> divisor = cells.Find(StepKind::kDivisor, r);
    if (divisor && divisor->text != kBlank) {
      line += divisor->text;
      shown = shown || divisor->shown;
    }
    lines.push_back(Marked(line, shown));
    // The rows below one without its divisor are not reached yet.
    if (!divisor || divisor->text == kBlank) break;
  }
}

// The exercise needs a kValue step at row 0, and a kFactors step as well when with_factors is set.
// One star covers the line if either was shown.
std::string ResultLine(const std::string& start, const WorkCells& cells, bool with_factors) {
  std::string line = start;
  bool shown = false;
  if (with_factors) {
    const Cell factors = *cells.Find(StepKind::kFactors, 0);
    line += factors.text + " = ";
    shown = factors.shown;
  }
  const Cell value = *cells.Find(StepKind::kValue, 0);
  return Marked(line + value.text, shown || value.shown);
}

}  // namespace

std::string_view KindName(PracticeKind kind) {
  switch (kind) {
    case PracticeKind::kTable:
      return "Kind.Table";
    case PracticeKind::kLcm:
      return "Kind.Lcm";
    case PracticeKind::kGcdFromFactors:
      return "Kind.Gcd";
    case PracticeKind::kSuccessiveDivision:
      return "Kind.Successive";
  }
  return {};
}

std::string PracticeHeading(const PracticeExercise& exercise, const PracticeTexts& texts,
                            std::string_view settings_line) {
  return texts[KindName(exercise.kind)] + ": " + ValuesText(exercise.values, settings_line);
}

std::vector<std::string> PupilWorkLines(const PracticeChecker& checker,
                                        const CalculationTexts& calculation) {
  const PracticeExercise& e = checker.Exercise();
  const std::string_view settings = checker.SettingsLine();
  const WorkCells cells(checker);
  const std::string numbers = ValuesText(e.values, settings);
  std::vector<std::string> lines;
  switch (e.kind) {
    case PracticeKind::kTable:
      AppendTable(lines, checker);
      break;
    case PracticeKind::kLcm:
      AppendTable(lines, checker);
      lines.emplace_back();
      lines.push_back(ResultLine(":. " + calculation.Msg_MMC + numbers + ") = ", cells, true));
      break;
    case PracticeKind::kGcdFromFactors:
      for (std::size_t k = 0; k < e.sorted.size(); ++k) {
        const Cell factors = *cells.Find(StepKind::kNumberFactors, k);
        lines.push_back(
            Marked(calculation.Msg_DPF + Format(settings, e.sorted[k]) + ") = " + factors.text,
                   factors.shown));
      }
      lines.emplace_back();
      // Without shared factors the working writes the GCD alone.
      lines.push_back(ResultLine(
          ":. " + calculation.Msg_MDC + numbers + ") = ", cells,
          !e.shared_factors.empty() || cells.Find(StepKind::kFactors, 0)->text == kBlank));
      break;
    case PracticeKind::kSuccessiveDivision:
      for (std::size_t i = 0; i < e.divisions.size(); ++i) {
        const Cell dividend = *cells.Find(StepKind::kDividend, i);
        const Cell divisor = *cells.Find(StepKind::kDivisionDivisor, i);
        const Cell quotient = *cells.Find(StepKind::kQuotient, i);
        const Cell remainder = *cells.Find(StepKind::kRemainder, i);
        // The first division is written even when blank; a later one needs at least one entry
        // done, and the first untouched one ends the list.
        if (i > 0 && dividend.text == kBlank && divisor.text == kBlank && quotient.text == kBlank &&
            remainder.text == kBlank) {
          break;
        }
        lines.push_back(
            Marked(" " + dividend.text + " \xF7 " + divisor.text + " = " + quotient.text +
                       calculation.Msg_Resto + remainder.text,
                   dividend.shown || divisor.shown || quotient.shown || remainder.shown));
      }
      lines.emplace_back();
      lines.push_back(ResultLine(":. " + calculation.Msg_MDC + numbers + ") = ", cells, false));
      break;
  }
  return lines;
}

PrintDocument PracticeDocument(const PracticeChecker& checker, const CalculationTexts& calculation,
                               const PracticeTexts& texts, std::string_view page_counter) {
  PrintDocument document;
  document.title = std::string(kProgramTitle);
  document.page_counter = std::string(page_counter);
  PrintGroup work{{{texts["Title"], LineStyle::kTitle}, {}}, false};
  work.lines.push_back(
      {PracticeHeading(checker.Exercise(), texts, checker.SettingsLine()), LineStyle::kBold});
  work.lines.emplace_back();
  for (std::string& line : PupilWorkLines(checker, calculation)) {
    work.lines.push_back({std::move(line)});
  }
  work.lines.emplace_back();
  const PracticeSummary summary = checker.Summary();
  // The star is explained only when the summary counts a shown step.
  if (summary.shown > 0) {
    work.lines.push_back({texts["Summary.ShownMark"]});
    work.lines.emplace_back();
  }
  PrintGroup summary_group{{{texts["Summary.Title"], LineStyle::kBold}}, true};
  for (std::string& line : SummaryLines(summary, texts)) {
    summary_group.lines.push_back({std::move(line)});
  }
  document.groups.push_back(std::move(work));
  document.groups.push_back(std::move(summary_group));
  return document;
}

}  // namespace orvanta
