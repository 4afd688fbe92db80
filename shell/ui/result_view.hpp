#pragma once

#include <QPlainTextEdit>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class QMenu;

namespace orvanta::ui {

// The read-only result view. Its text crosses to the core as code page 1252 with CR LF after
// every line; inside it holds lines. Positions given to and taken from it are 1-based
// character positions in that core form, where each line break counts as two characters.
class ResultView : public QPlainTextEdit {
  Q_OBJECT

 public:
  static constexpr int kRightEdgeColumn = 87;

  explicit ResultView(QWidget* parent = nullptr);

  // The whole text: every line followed by CR LF; empty when the view holds no line.
  std::string Text() const;
  // Replaces the whole text. CR LF, LF and CR all end a line; a last line without a line
  // break is kept as a line. The caret goes to the start.
  void SetText(std::string_view cp1252);
  // Adds lines in the core form after the last line, leaving the caret, the selection and the
  // scrolling as they are.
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
  std::string SelectedText() const;
  // Replaces the selection (or inserts at the caret) with a text in the core form.
  void ReplaceSelection(std::string_view cp1252);

  void SelectAll();
  // Puts the selected text on the clipboard as Unicode; without a selection nothing happens.
  void Copy();
  void CursorAtStart();

  void SetContextMenu(QMenu* menu) { context_menu_ = menu; }

  int LineNumberMarginWidth() const;
  // Makes the margin wide enough for line numbers up to `lines` already, so that it need not
  // widen while lines are being added: a wider margin narrows the text, and the whole text is
  // then laid out again. SetText drops the reservation.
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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  friend class LineNumberMargin;

  int PositionInDocument(std::size_t position) const;
  void SelectInDocument(int anchor, int position);
  std::size_t PositionInText(int document_position) const;
  void PaintLineNumberMargin(QPaintEvent* event);
  void UpdateMarginWidth();
  void UpdateMarginArea(const QRect& area, int vertical_offset);

  QWidget* line_number_margin_;
  QMenu* context_menu_ = nullptr;
  int reserved_lines_ = 0;
};

}  // namespace orvanta::ui
