#pragma once

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "document/working.hpp"
#include "document/working_index.hpp"

class QMenu;
class QTextLayout;
class QTimer;

namespace orvanta::ui {

// The read-only result view. It shows either a working, section by section as far as the
// sections are measured, or a text of its own; it keeps no copy of a working's text, and lays
// out only the lines on screen. Its text crosses to the core as code page 1252 with CR LF after
// every line. Positions given to and taken from it are 1-based character positions in that
// core form, where each line break counts as two characters.
class ResultView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  static constexpr int kRightEdgeColumn = 87;

  explicit ResultView(QWidget* parent = nullptr);
  ~ResultView() override;

  // Shows `working` (which outlives its use here), measuring nothing yet: the view then holds
  // the sections MeasureSome has measured. The caret goes to the start.
  void ShowWorking(const Working& working);
  // Measures at least `least` more sections of the working, then more while less than
  // `milliseconds` have passed; false once every section is measured.
  bool MeasureSome(int least, int milliseconds);
  bool Measuring() const { return working_ != nullptr && index_.Sections() < working_->Sections(); }
  // Whether the view holds a section of the working already.
  bool Holds(std::size_t section) const { return section < index_.Sections(); }
  std::size_t HeldSections() const { return index_.Sections(); }
  const WorkingIndex& Index() const { return index_; }
  // A section of the working was rendered anew (Calculate): the view shows its new lines. A
  // section added after the last measured one is measured at once.
  void SectionChanged(std::size_t section);
  // The working put a section on top of the others (the explanation).
  void SectionAddedOnTop();
  // Selects a held section, its line breaks included, scrolled to show its start.
  void SelectSection(std::size_t section);

  // The whole text held: every line followed by CR LF; empty when the view holds no line.
  std::string Text() const;
  // Shows a text of its own instead of a working. CR LF, LF and CR all end a line; a last line
  // without a line break is kept as a line. The caret goes to the start.
  void SetText(std::string_view cp1252);
  // Adds lines to the view's own text, leaving the caret, the selection and the scrolling.
  void AppendText(std::string_view cp1252);
  // Length of Text(), without building it.
  std::size_t Size() const;

  // Selects the characters from `start` up to, not including, `end` (1-based; `end` equal to
  // `start` leaves an empty selection there). Positions beyond the end go to the end; a
  // position between CR and LF counts as the end of its line. The view scrolls to it.
  void Select(std::size_t start, std::size_t end);
  // Selects, as Select does, from the first occurrence of `start_text` to the end of the first
  // line after it that ends with `last_line`, its line break included: the range that
  // finding both in Text() gives, without building Text(). False, changing nothing, when
  // either is missing.
  bool SelectSpan(std::string_view start_text, std::string_view last_line);
  std::size_t SelectionStart() const;
  std::size_t SelectionEnd() const;
  // The selected text, built when asked for.
  std::string SelectedText() const;
  // For assistive technologies the text is given as Qt's own text views give theirs: 0-based
  // offsets over the lines each followed by one line feed, and a line as drawn, each screen
  // line of a line wider than the view being a line of its own. The length of that text, the
  // text between two offsets, the caret and the selection, the screen line holding an offset
  // (its line feed left out), and how an offset is drawn.
  std::uint64_t AccessibleLength() const { return index_.CharacterCount() - LineCount(); }
  // The text between two offsets, at most its first kMostAccessibleText characters: a screen
  // reader asks for the whole selection after Select All, and a large document's would hold
  // the window for seconds and make the reader give the program up.
  static constexpr std::uint64_t kMostAccessibleText = std::uint64_t{1} << 16;
  QString AccessibleText(std::uint64_t from, std::uint64_t to) const;
  std::uint64_t AccessibleCaret() const { return AccessibleOffsetOf(caret_); }
  std::pair<std::uint64_t, std::uint64_t> AccessibleSelection() const;
  void AccessibleSelect(std::uint64_t from, std::uint64_t to);
  struct AccessibleLine {
    std::uint64_t start;
    std::uint64_t end;
    // Where the next screen line starts: after the line feed at the end of a line.
    std::uint64_t next;
  };
  AccessibleLine AccessibleLineAround(std::uint64_t offset) const;
  // The line holding an offset, whole, and where it starts.
  std::pair<QString, std::uint64_t> AccessibleWholeLine(std::uint64_t offset) const;
  std::uint64_t AccessibleOffsetAt(QPoint point) const { return AccessibleOffsetOf(SpotAt(point)); }
  // In viewport pixels; empty when the character is not on screen.
  QRect AccessibleCharacterRect(std::uint64_t offset) const;
  // Replaces the selection of the view's own text (or inserts at the caret) with a text in the
  // core form; the caret goes after it.
  void ReplaceSelection(std::string_view cp1252);

  // Positions only: instant on any document.
  void SelectAll();
  // Puts the selected text on the clipboard as Unicode; without a selection nothing happens.
  void Copy();
  void CursorAtStart();
  bool isReadOnly() const { return true; }

  void SetContextMenu(QMenu* menu) { context_menu_ = menu; }

  int LineNumberMarginWidth() const;
  // Makes the margin wide enough for line numbers up to `lines` already, so that it need not
  // widen while sections are being measured. ShowWorking and SetText drop the reservation.
  void ReserveLineNumbers(int lines);
  // What the margin beside the text shows, top to bottom, between two heights of the view:
  // each line's number on its first screen line, and a continuation mark on each further
  // screen line of a line wider than the view.
  struct MarginLabel {
    int top;
    QString text;
  };
  std::vector<MarginLabel> MarginLabels(int top_limit, int bottom_limit) const;
  QString ContinuationMark() const;
  // Horizontal position, in viewport pixels, of the right-edge marker.
  int RightEdgePosition() const;

  // The lines held (0-based numbers, as the margin shows them) and how one is shown: its text,
  // where each of its screen lines starts, and the left edge of one of its characters in
  // viewport pixels.
  std::uint64_t LineCount() const { return index_.LineCount(); }
  QString LineText(std::uint64_t line) const;
  std::vector<int> ScreenLineStarts(std::uint64_t line) const;
  int CharacterLeft(std::uint64_t line, int column) const;
  // The line at the top of the view.
  std::uint64_t TopLine() const;
  // While a drag is held above or below the view: one more line scrolled and selected.
  void DragScrollTimer();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  friend class LineNumberMargin;

  // A place in the text: a line (LineCount() is the empty line after the last line break,
  // where the end of the text is) and a character of it.
  struct Spot {
    std::uint64_t line = 0;
    int column = 0;
    auto operator<=>(const Spot&) const = default;
  };

  std::shared_ptr<const WorkingIndex::Lines> SectionLines(std::size_t section) const;
  std::string LineAt(std::uint64_t line) const;
  std::uint64_t OffsetOf(Spot spot) const;
  Spot SpotOf(std::uint64_t offset) const;
  Spot SpotAt(QPoint point) const;
  std::string TextBetween(Spot from, Spot to) const;
  std::uint64_t AccessibleOffsetOf(Spot spot) const;
  Spot SpotOfAccessible(std::uint64_t offset) const;

  // The lines laid out: the held ones and the empty one after them.
  std::uint64_t DisplayLines() const { return LineCount() + 1; }
  const QTextLayout& Layout(std::uint64_t line) const;
  int RowHeight() const;
  int LineHeight(std::uint64_t line) const;
  int ScreenLineOf(Spot spot) const;
  Spot MovedByScreenLines(Spot spot, int screen_lines) const;
  // Ctrl+Left and Ctrl+Right within a line: the start of the word before, of the next word.
  int WordStartBefore(Spot spot) const;
  int NextWordStart(Spot spot) const;
  // Where an arrow, Home or End key (with Ctrl when `whole`) takes the caret from `from`;
  // nothing for any other key.
  std::optional<Spot> KeyTarget(Spot from, int key, bool whole) const;

  void SetTopLine(std::uint64_t line);
  // How far below the view's top the caret's screen line is; a spot's screen line put there.
  int CaretTop() const;
  void PlaceAt(Spot spot, int y);
  void EnsureVisible(Spot spot);
  void SelectSpots(Spot anchor, Spot caret);
  void MoveCaret(Spot caret, bool keep_anchor);
  // Tells assistive technologies where the caret went, and of a selection made or dropped.
  void CaretMoved(bool selection_changed);
  // The held text changed: layouts (unless only lines were added at the end), scroll range and
  // margin follow; the selection stays within the text.
  void TextChanged(bool lines_moved = true);
  void UpdateScrollRange();
  void PaintLineNumberMargin(QPaintEvent* event);
  void UpdateMarginWidth();

  QWidget* line_number_margin_;
  QTimer* drag_scroll_;
  QPoint drag_point_;
  QMenu* context_menu_ = nullptr;
  int reserved_lines_ = 0;

  const Working* working_ = nullptr;
  std::shared_ptr<const WorkingIndex::Lines> own_lines_;
  WorkingIndex index_;
  Spot anchor_;
  Spot caret_;
  bool dragging_ = false;
  QElapsedTimer double_clicked_;

  mutable std::unordered_map<std::uint64_t, std::unique_ptr<QTextLayout>> layouts_;
  mutable std::size_t last_section_ = 0;
  mutable std::shared_ptr<const WorkingIndex::Lines> last_lines_;
};

}  // namespace orvanta::ui
