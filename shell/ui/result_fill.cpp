#include "shell/ui/result_fill.hpp"

#include "shell/ui/result_view.hpp"

namespace orvanta::ui {

namespace {

// About a hundredth of a second of the view's work.
constexpr std::size_t kTextAtOnce = 16 * 1024;

}  // namespace

ResultFill::ResultFill(ResultView& view, const Working& working) : view_(view), working_(working) {
  started_.start();
}

bool ResultFill::Fill(int least, int milliseconds) {
  QElapsedTimer slice;
  slice.start();
  std::string text;
  int done = 0;
  // Putting lines into the view costs more than calculating them, and the piece's time counts
  // both: the blocks go into the view a few at a time, as they are made.
  while (!Done() && (done < least || slice.elapsed() < milliseconds)) {
    for (const std::string& line : *working_.SectionLines(filled_)) {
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
    // As many lines as the sections so far make, for every section.
    const double per_section =
        static_cast<double>(view_.blockCount()) / static_cast<double>(filled_);
    view_.ReserveLineNumbers(
        static_cast<int>(per_section * static_cast<double>(working_.Sections())));
  }
  return !Done();
}

}  // namespace orvanta::ui
