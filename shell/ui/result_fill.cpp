#include "shell/ui/result_fill.hpp"

#include <utility>

#include "document/recalculation.hpp"
#include "shell/ui/result_view.hpp"

namespace orvanta::ui {

namespace {

// About a hundredth of a second of the view's work.
constexpr std::size_t kTextAtOnce = 16 * 1024;

}  // namespace

ResultFill::ResultFill(ResultView& view, CalculationBuffer document, int count,
                       std::string settings_line, CalculationTexts texts)
    : view_(view),
      document_(std::move(document)),
      count_(count),
      settings_line_(std::move(settings_line)),
      texts_(std::move(texts)) {
  started_.start();
}

bool ResultFill::Fill(int least, int milliseconds) {
  QElapsedTimer slice;
  slice.start();
  const CalculationContext context{settings_line_, texts_};
  std::string text;
  int done = 0;
  // Putting lines into the view costs more than calculating them, and the piece's time counts
  // both: the blocks go into the view a few at a time, as they are made.
  while (filled_ < count_ && (done < least || slice.elapsed() < milliseconds)) {
    for (const std::string& line : RecalculateBlock(document_, filled_ + 1, context)) {
      text += line;
      text += "\r\n";
    }
    ++filled_;
    ++done;
    if (text.size() >= kTextAtOnce) {
      view_.AppendText(text);
      text.clear();
    }
  }
  view_.AppendText(text);
  if (!Done()) {
    // As many lines as the calculations so far make, for every calculation.
    const double per_calculation = static_cast<double>(view_.blockCount()) / filled_;
    view_.ReserveLineNumbers(static_cast<int>(per_calculation * count_));
  }
  return !Done();
}

}  // namespace orvanta::ui
