#pragma once

#include <QElapsedTimer>
#include <string>

#include "calculation/calculation_texts.hpp"
#include "document/calculation_buffer.hpp"

namespace orvanta::ui {

class ResultView;

// Writes an opened document's working into the result view a piece at a time, so that the
// window keeps taking input while a large document opens. It calculates again, in order, the
// calculations of the document as read and appends each block after the view's last line.
class ResultFill {
 public:
  ResultFill(ResultView& view, CalculationBuffer document, int count, std::string settings_line,
             CalculationTexts texts);

  // Appends at least `least` calculations (as many as remain when fewer), then goes on while
  // less than `milliseconds` have passed since the call; false once every calculation is in.
  bool Fill(int least, int milliseconds);
  void FillAll() { Fill(count_, 0); }

  int Filled() const { return filled_; }
  int Count() const { return count_; }
  bool Done() const { return filled_ >= count_; }
  // Milliseconds since the fill began.
  qint64 Elapsed() const { return started_.elapsed(); }

 private:
  ResultView& view_;
  const CalculationBuffer document_;
  const int count_;
  const std::string settings_line_;
  const CalculationTexts texts_;
  int filled_ = 0;
  QElapsedTimer started_;
};

}  // namespace orvanta::ui
