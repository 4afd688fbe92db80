#include "shell/ui/result_fill.hpp"

#include <utility>

#include "document/recalculation.hpp"
#include "shell/ui/result_view.hpp"

namespace orvanta::ui {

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
  while (filled_ < count_ && (done < least || slice.elapsed() < milliseconds)) {
    for (const std::string& line : RecalculateBlock(document_, filled_ + 1, context)) {
      text += line;
      text += "\r\n";
    }
    ++filled_;
    ++done;
  }
  view_.AppendText(text);
  return !Done();
}

}  // namespace orvanta::ui
