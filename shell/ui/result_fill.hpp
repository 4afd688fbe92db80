#pragma once

#include <QElapsedTimer>
#include <cstddef>

#include "document/working.hpp"

namespace orvanta::ui {

class ResultView;

// Writes the document's working into the result view a piece at a time, so that the window
// keeps taking input while a large document opens: each section (the explanation, the blocks)
// rendered in turn and appended after the view's last line.
class ResultFill {
 public:
  ResultFill(ResultView& view, const Working& working);

  // Appends at least `least` sections (as many as remain when fewer), then goes on while less
  // than `milliseconds` have passed since the call; false once every section is in.
  bool Fill(int least, int milliseconds);
  void FillAll() { Fill(Count(), 0); }

  int Filled() const { return static_cast<int>(filled_); }
  int Count() const { return static_cast<int>(working_.Sections()); }
  bool Done() const { return filled_ >= working_.Sections(); }
  // Whether the view holds the section already; a later section (a block calculated anew, one
  // added at the end) is written when the fill reaches it.
  bool InView(std::size_t section) const { return section < filled_; }
  // The explanation went in above everything the view holds.
  void SectionAddedOnTop() { ++filled_; }
  // Milliseconds since the fill began.
  qint64 Elapsed() const { return started_.elapsed(); }

 private:
  ResultView& view_;
  const Working& working_;
  std::size_t filled_ = 0;
  QElapsedTimer started_;
};

}  // namespace orvanta::ui
