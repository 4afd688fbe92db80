/*
 * Shows a long text in a scroll area whose scroll bar counts text lines, laying out a line when it
 * has to be painted or measured. The lines come either from a Working, section by section, or from
 * own_lines_ as a single section, and index_ turns line numbers and character offsets into
 * sections. Places in the text are Spots, a line and a column, and the selection runs between
 * anchor_ and caret_ in either order. Keys, mouse and assistive technologies move these two, after
 * which the view scrolls and repaints. A change of index_ must be followed by TextChanged, which
 * drops stale lines, pulls the selection back inside the text and refreshes the margin and scroll
 * range.
 */
#include "shell/ui/result_view.hpp"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <climits>

#include "shell/ui/result_view_accessibility.hpp"
#include "text/text_lines.hpp"
#include "widgets/program_fonts.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

// The gutter beside the text that shows the line numbers.
class LineNumberMargin : public QWidget {
 public:
  explicit LineNumberMargin(ResultView* view) : QWidget(view), view_(view) {}
  QSize sizeHint() const override { return {view_->LineNumberMarginWidth(), 0}; }

 protected:
  // The view does the painting, because the numbers have to follow its top line and the heights of
  // its wrapped lines.
  void paintEvent(QPaintEvent* event) override { view_->PaintLineNumberMargin(event); }

 private:
  ResultView* view_;
};

namespace {

// Room between the view's edges and the text.
constexpr int kMargin = 4;
// Laid-out lines kept; far more than a screen holds.
constexpr std::size_t kKeptLayouts = 2048;

// Nine points, or the desktop's size when that is larger.
QFont ResultFont() {
  // A desktop font set in pixels reports a point size of -1, and the maximum then gives nine
  // points.
  QFont font = FixedPitchFont(QStringLiteral("Lucida Console"));
  font.setPointSizeF(std::max(9.0, QGuiApplication::font().pointSizeF()));
  return font;
}

// Keeps the view's type at ResultFont when the desktop's type changes while it runs (the
// application hears of it; the view, with a type of its own, does not).
class FollowsDesktopType : public QObject {
 public:
  // The view is the parent, so the filter is deleted with it and Qt then drops it from the
  // application.
  explicit FollowsDesktopType(QWidget* view) : QObject(view), view_(view) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  // A filter on the application object sees the events of other objects too, hence the test of the
  // receiver. Returning false lets the event go on to its receiver.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == QCoreApplication::instance() && event->type() == QEvent::ApplicationFontChange) {
      view_->setFont(ResultFont());
    }
    return false;
  }

 private:
  QWidget* view_;
};

}  // namespace

// The margin and the timer are children of the view and are deleted with it. They have to exist
// before setFont runs in the body, since a font change arrives in changeEvent, which already uses
// the margin.
ResultView::ResultView(QWidget* parent)
    : QAbstractScrollArea(parent),
      line_number_margin_(new LineNumberMargin(this)),
      drag_scroll_(new QTimer(this)) {
  InstallResultViewAccessibility();
  // A line wider than the view (a result line of many factors, a table row of ten large
  // numbers) goes on in the next screen line, marked in the margin, rather than off to the
  // side: the result of the exercise stays readable without scrolling sideways. The rows of a
  // division table have their spaces in the same places, so they break at the same column and
  // the table still lines up.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // With the vertical bar always present, the text width does not depend on the length of the
  // text, so a growing text does not wrap anew because a bar appeared.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  viewport()->setCursor(Qt::IBeamCursor);
  setFont(ResultFont());
  new FollowsDesktopType(this);
  verticalScrollBar()->setSingleStep(1);
  // While the mouse is held still outside the view, a tick of 40 ms scrolls one line, about 25
  // lines a second.
  drag_scroll_->setInterval(40);
  connect(drag_scroll_, &QTimer::timeout, this, &ResultView::DragScrollTimer);
  UpdateMarginWidth();
  UpdateScrollRange();
}

ResultView::~ResultView() = default;

// ---- What the view holds ----

void ResultView::ShowWorking(const Working& working) {
  // The working is kept by pointer, so it must live until another ShowWorking or SetText replaces
  // it. The index starts empty: no line shows until MeasureSome or a section call adds some.
  working_ = &working;
  own_lines_.reset();
  index_.Clear();
  reserved_lines_ = 0;
  anchor_ = caret_ = {};
  TextChanged();
  SetTopLine(0);
}

// Adds further sections of the working to the index, within a time limit, so that a long working
// can be taken in by repeated calls. The result is what MeasureSections reports, or false when no
// working is shown.
bool ResultView::MeasureSome(int least, int milliseconds) {
  if (working_ == nullptr) return false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  // An end of the selection at the end of the text (Select all, Ctrl+End) stays at the end as
  // the text grows.
  const Spot end{LineCount(), 0};
  // In an empty text the end is {0, 0}, which is also the start. Without the test of LineCount() a
  // caret at the start would be carried to the end as the first lines arrive.
  const bool anchor_at_end = LineCount() > 0 && anchor_ == end;
  const bool caret_at_end = LineCount() > 0 && caret_ == end;
  const bool more = MeasureSections(*working_, index_, static_cast<std::size_t>(least), until);
  if (anchor_at_end) anchor_ = {LineCount(), 0};
  if (caret_at_end) caret_ = {LineCount(), 0};
  // The lines held before keep their numbers and layouts; the empty line after them became a
  // line of text.
  layouts_.erase(end.line);
  // Passing false keeps the layouts already made. They are still dropped when the line numbers
  // need a further digit, as in going from 99 to 100 lines, because the text area gets narrower.
  TextChanged(false);
  return more;
}

// Replaces a section already indexed, or appends the one that comes next; a section further on is
// left out of the index. The lines are taken from the working itself, as last_lines_ may still
// hold the section's former lines until TextChanged drops them.
void ResultView::SectionChanged(std::size_t section) {
  if (working_ == nullptr) return;
  if (section < index_.Sections()) {
    index_.Replace(section, *working_->SectionLines(section));
  } else if (section == index_.Sections() && section < working_->Sections()) {
    index_.Append(*working_->SectionLines(section));
  }
  TextChanged();
}

// Expects the new section to be section 0 of the working already. The lines it brings are added to
// both ends of the selection, so that the same text stays selected.
void ResultView::SectionAddedOnTop() {
  if (working_ == nullptr || working_->Empty()) return;
  index_.Insert(0, *working_->SectionLines(0));
  // The first line of section 1 equals the number of lines in section 0, that is, the lines just
  // inserted.
  const std::uint64_t added = index_.FirstLine(1);
  anchor_.line += added;
  caret_.line += added;
  TextChanged();
}

void ResultView::SelectSection(std::size_t section) {
  if (section >= index_.Sections()) return;
  // The selection ends at the start of the line after the section, so the section's last line
  // break is part of it.
  SelectSpots({index_.FirstLine(section), 0}, {index_.FirstLine(section + 1), 0});
}

// Remembers the section read last, because callers mostly read neighbouring lines. The memory is
// keyed by the section number alone, so TextChanged has to clear it when the text changes. The
// shared pointer keeps the lines alive for a caller while another section takes their place.
std::shared_ptr<const WorkingIndex::Lines> ResultView::SectionLines(std::size_t section) const {
  if (last_lines_ && last_section_ == section) return last_lines_;
  last_lines_ = working_ != nullptr ? working_->SectionLines(section) : own_lines_;
  last_section_ = section;
  return last_lines_;
}

// The line number LineCount() is allowed and gives an empty string: it stands for the empty line
// after the last line break, where the caret can be.
std::string ResultView::LineAt(std::uint64_t line) const {
  if (line >= LineCount()) return {};
  const std::size_t section = index_.SectionOfLine(line);
  return (*SectionLines(section))[line - index_.FirstLine(section)];
}

// Columns are used both as byte positions in LineAt and as character positions in this string, so
// the conversion has to keep one character for one byte.
QString ResultView::LineText(std::uint64_t line) const {
  return ToQString(LineAt(line));
}

// Offsets count a line break as two characters, CR and LF, as Text() writes it. With the lines
// "ab" and "cde" at the start of the text, the spot {1, 1} is at 2 + 2 + 1 = 5.
std::uint64_t ResultView::OffsetOf(Spot spot) const {
  if (spot.line >= LineCount()) return index_.CharacterCount();
  const std::size_t section = index_.SectionOfLine(spot.line);
  const std::shared_ptr<const WorkingIndex::Lines> lines = SectionLines(section);
  std::uint64_t offset = index_.FirstCharacter(section);
  for (std::uint64_t line = index_.FirstLine(section); line < spot.line; ++line) {
    offset += (*lines)[line - index_.FirstLine(section)].size() + 2;
  }
  return offset + static_cast<std::uint64_t>(spot.column);
}

ResultView::Spot ResultView::SpotOf(std::uint64_t offset) const {
  if (offset >= index_.CharacterCount()) return {LineCount(), 0};
  const std::size_t section = index_.SectionOfCharacter(offset);
  std::uint64_t rest = offset - index_.FirstCharacter(section);
  std::uint64_t line = index_.FirstLine(section);
  const std::shared_ptr<const WorkingIndex::Lines> lines = SectionLines(section);
  // For a first line "ab", offset 2 is its end, offset 3 falls between CR and LF and also gives
  // {0, 2}, and offset 4 leaves a rest of 0 and gives {1, 0}.
  for (const std::string& text : *lines) {
    if (rest <= text.size()) return {line, static_cast<int>(rest)};
    // Between CR and LF, or before CR: the end of the line.
    if (rest < text.size() + 2) return {line, static_cast<int>(text.size())};
    rest -= text.size() + 2;
    ++line;
  }
  return {index_.FirstLine(section + 1), 0};
}

// Expects from to be no later than to; otherwise the result is empty. Lines before the last one
// get a CR LF, so an end at {LineCount(), 0} includes the break after the final line.
std::string ResultView::TextBetween(Spot from, Spot to) const {
  std::string text;
  for (std::uint64_t line = from.line; line <= to.line && line < LineCount(); ++line) {
    const std::string whole = LineAt(line);
    // The column is limited to the line's length because append throws when its start lies past
    // the end of the string.
    const std::size_t start =
        line == from.line ? std::min(static_cast<std::size_t>(from.column), whole.size()) : 0;
    if (line == to.line) {
      const auto end = std::min(static_cast<std::size_t>(to.column), whole.size());
      if (end > start) text.append(whole, start, end - start);
      break;
    }
    text.append(whole, start).append("\r\n");
  }
  return text;
}

// ---- What assistive technologies read ----

std::uint64_t ResultView::AccessibleOffsetOf(Spot spot) const {
  // Each line before the spot's has one character less for its line break.
  return OffsetOf(spot) - std::min(spot.line, LineCount());
}

// The inverse of AccessibleOffsetOf, where a line break counts as one character. Sections are
// found by halving over start, since the index looks up sections by offsets that count two.
ResultView::Spot ResultView::SpotOfAccessible(std::uint64_t offset) const {
  if (offset >= AccessibleLength()) return {LineCount(), 0};
  const auto start = [this](std::size_t section) {
    // Each line before the section has one character less than in the index, so the number of
    // those lines is taken off.
    return index_.FirstCharacter(section) - index_.FirstLine(section);
  };
  // The last section starting at or before the offset.
  std::size_t low = 0;
  std::size_t high = index_.Sections();
  // The section looked for stays in the range from low up to, but not including, high. The loop
  // ends when low is the one section left.
  while (high - low > 1) {
    const std::size_t middle = low + (high - low) / 2;
    (start(middle) <= offset ? low : high) = middle;
  }
  std::uint64_t rest = offset - start(low);
  std::uint64_t line = index_.FirstLine(low);
  for (const std::string& text : *SectionLines(low)) {
    // With a break of one character no offset falls inside it: after "ab", offset 2 is the end of
    // that line and offset 3 the start of the next.
    if (rest <= text.size()) return {line, static_cast<int>(rest)};
    rest -= text.size() + 1;
    ++line;
  }
  return {index_.FirstLine(low + 1), 0};
}

QString ResultView::AccessibleText(std::uint64_t from, std::uint64_t to) const {
  if (from >= to) return {};
  // The cap keeps a request for the whole text from building one huge string; a caller has to ask
  // again for what follows.
  to = std::min(to, from + kMostAccessibleText);
  QString text = ToQString(TextBetween(SpotOfAccessible(from), SpotOfAccessible(to)));
  // The offsets count one character for a break, so the text must hold one as well, or its length
  // would not match the range.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

std::pair<std::uint64_t, std::uint64_t> ResultView::AccessibleSelection() const {
  return {AccessibleOffsetOf(std::min(anchor_, caret_)),
          AccessibleOffsetOf(std::max(anchor_, caret_))};
}

void ResultView::AccessibleSelect(std::uint64_t from, std::uint64_t to) {
  // An end before the start gives an empty selection at the start rather than a reversed one.
  SelectSpots(SpotOfAccessible(from), SpotOfAccessible(std::max(from, to)));
}

// Gives the start and end of the screen line around the offset, and where the next one starts.
// Take a line of 10 characters at offset 100 that wraps after 6: offset 102 gives 100, 106, 106,
// and offset 108 gives 106, 110, 111. The last screen line adds one for the line break; a wrap has
// no character of its own.
ResultView::AccessibleLine ResultView::AccessibleLineAround(std::uint64_t offset) const {
  const Spot spot = SpotOfAccessible(offset);
  const std::uint64_t line_start = AccessibleOffsetOf({spot.line, 0});
  if (spot.line >= LineCount()) return {line_start, line_start, line_start};
  const QTextLayout& layout = Layout(spot.line);
  const QTextLine screen_line = layout.lineAt(ScreenLineOf(spot));
  const std::uint64_t size = LineAt(spot.line).size();
  if (!screen_line.isValid()) return {line_start, line_start + size, line_start + size + 1};
  const auto from = static_cast<std::uint64_t>(screen_line.textStart());
  const bool last = screen_line.lineNumber() + 1 >= layout.lineCount();
  const std::uint64_t to =
      last ? size : from + static_cast<std::uint64_t>(screen_line.textLength());
  return {line_start + from, line_start + to, line_start + to + (last ? 1 : 0)};
}

std::pair<QString, std::uint64_t> ResultView::AccessibleWholeLine(std::uint64_t offset) const {
  const Spot spot = SpotOfAccessible(offset);
  return {LineText(spot.line), AccessibleOffsetOf({spot.line, 0})};
}

// The rectangle is in viewport coordinates and found by adding up line heights from the top line.
// Characters in lines above the top line or starting below the viewport give an empty rectangle,
// and the walk stops at the lower edge, so a distant offset costs no more than a screen of
// layouts.
QRect ResultView::AccessibleCharacterRect(std::uint64_t offset) const {
  const Spot spot = SpotOfAccessible(offset);
  if (spot.line < TopLine()) return {};
  int y = kMargin;
  for (std::uint64_t line = TopLine(); line < spot.line; ++line) {
    y += LineHeight(line);
    if (y >= viewport()->height()) return {};
  }
  const QTextLayout& layout = Layout(spot.line);
  const QTextLine screen_line = layout.lineForTextPosition(spot.column);
  if (!screen_line.isValid()) {
    return {kMargin, y, QFontMetrics(font()).horizontalAdvance(QLatin1Char(' ')), RowHeight()};
  }
  const qreal left = screen_line.cursorToX(spot.column);
  // At the end of a line there is no next character to measure to, so the place gets the width of
  // a space.
  const qreal right = spot.column < layout.text().size()
                          ? screen_line.cursorToX(spot.column + 1)
                          : left + QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' '));
  return QRectF(kMargin + left, y + screen_line.y(), std::max<qreal>(1, right - left), RowHeight())
      .toAlignedRect();
}

std::string ResultView::Text() const {
  return TextBetween({}, {LineCount(), 0});
}

// The text becomes the single section 0 and the view lets go of any working. An empty text leaves
// the index without sections.
void ResultView::SetText(std::string_view cp1252) {
  working_ = nullptr;
  own_lines_ = std::make_shared<const WorkingIndex::Lines>(SplitLines(cp1252));
  index_.Clear();
  if (!own_lines_->empty()) index_.Append(*own_lines_);
  reserved_lines_ = 0;
  anchor_ = caret_ = {};
  TextChanged();
  SetTopLine(0);
}

// Does nothing while a working is shown. The added text starts on a line of its own and is not
// joined to the last line. The held lines are constant and may be shared, so a new list is built
// and indexed again from the start.
void ResultView::AppendText(std::string_view cp1252) {
  if (working_ != nullptr) return;
  WorkingIndex::Lines lines = own_lines_ ? *own_lines_ : WorkingIndex::Lines{};
  for (std::string& line : SplitLines(cp1252)) lines.push_back(std::move(line));
  own_lines_ = std::make_shared<const WorkingIndex::Lines>(std::move(lines));
  index_.Clear();
  if (!own_lines_->empty()) index_.Append(*own_lines_);
  TextChanged();
}

std::size_t ResultView::Size() const {
  return static_cast<std::size_t>(index_.CharacterCount());
}

// ---- Selection ----

void ResultView::Select(std::size_t start, std::size_t end) {
  // Positions given from outside start at 1, and 0 is taken as 1: Select(1, 4) covers offsets 0 to
  // 3. An end before the start gives an empty selection at the start. SelectionStart and
  // SelectionEnd add the 1 back.
  const std::uint64_t from = start > 0 ? start - 1 : 0;
  const std::uint64_t to = std::max(start, end) > 0 ? std::max(start, end) - 1 : 0;
  SelectSpots(SpotOf(from), SpotOf(to));
}

// Selects from the first occurrence of start_text through the first line from there on that ends
// with last_line, its line break included. When either is not found it returns false and leaves
// the selection as it was.
bool ResultView::SelectSpan(std::string_view start_text, std::string_view last_line) {
  std::uint64_t line = 0;
  std::size_t column = std::string::npos;
  for (; line < LineCount(); ++line) {
    column = LineAt(line).find(start_text);
    if (column != std::string::npos) break;
  }
  if (column == std::string::npos) return false;
  const Spot start{line, static_cast<int>(column)};
  // The line break counts, so the end is searched from the character after the start.
  for (std::size_t earliest = column + 1; line < LineCount(); ++line, earliest = 0) {
    const std::string text = LineAt(line);
    // The length is compared first because the sizes are unsigned and the subtraction would wrap
    // around for a line shorter than last_line.
    if (text.size() >= last_line.size() && text.size() - last_line.size() >= earliest &&
        text.ends_with(last_line)) {
      SelectSpots(start, {line + 1, 0});
      return true;
    }
  }
  return false;
}

std::size_t ResultView::SelectionStart() const {
  return static_cast<std::size_t>(OffsetOf(std::min(anchor_, caret_))) + 1;
}

std::size_t ResultView::SelectionEnd() const {
  return static_cast<std::size_t>(OffsetOf(std::max(anchor_, caret_))) + 1;
}

std::string ResultView::SelectedText() const {
  return TextBetween(std::min(anchor_, caret_), std::max(anchor_, caret_));
}

// Does nothing while a working is shown. The offsets count breaks as two characters, as Text()
// does, so they can be used directly as positions in that string.
void ResultView::ReplaceSelection(std::string_view cp1252) {
  if (working_ != nullptr) return;
  const std::uint64_t start = OffsetOf(std::min(anchor_, caret_));
  const std::uint64_t end = OffsetOf(std::max(anchor_, caret_));
  std::string text = Text();
  text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), cp1252);
  own_lines_ = std::make_shared<const WorkingIndex::Lines>(SplitLines(text));
  index_.Clear();
  if (!own_lines_->empty()) index_.Append(*own_lines_);
  TextChanged();
  // This has to follow TextChanged, since SpotOf would otherwise read the former lines from
  // last_lines_. Putting 4 characters in place of offsets 5 to 8 leaves the caret at 9.
  anchor_ = caret_ = SpotOf(start + cp1252.size());
  EnsureVisible(caret_);
  viewport()->update();
}

// The view is not scrolled to the caret, so the reader keeps the place on screen.
void ResultView::SelectAll() {
  anchor_ = {};
  caret_ = {LineCount(), 0};
  viewport()->update();
  CaretMoved(true);
}

void ResultView::Copy() {
  // With nothing selected, the clipboard keeps what it holds.
  if (anchor_ == caret_) return;
  QString text = ToQString(SelectedText());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QGuiApplication::clipboard()->setText(text);
}

void ResultView::CursorAtStart() {
  const bool had_selection = anchor_ != caret_;
  anchor_ = caret_ = {};
  EnsureVisible(caret_);
  viewport()->update();
  CaretMoved(had_selection);
}

void ResultView::SelectSpots(Spot anchor, Spot caret) {
  const bool had_selection = anchor_ != caret_;
  // Show the start of the range first, so that a long block is seen from its header line.
  anchor_ = caret_ = anchor;
  EnsureVisible(anchor);
  caret_ = caret;
  EnsureVisible(caret);
  // Showing the caret may have scrolled the anchor off the top. Going back to it means that a
  // block taller than the view is seen from its start, with its end below the edge.
  if (anchor.line < TopLine()) SetTopLine(anchor.line);
  viewport()->update();
  CaretMoved(had_selection || anchor_ != caret_);
}

// Tells assistive technologies where the caret is and, when asked, what is selected. It is called
// after anchor_ and caret_ have their new values, as it reads them.
void ResultView::CaretMoved(bool selection_changed) {
  if (!QAccessible::isActive()) return;
  const auto capped = [](std::uint64_t offset) {
    // Qt's accessibility events take an int, while offsets have 64 bits; larger ones are reported
    // as INT_MAX.
    return static_cast<int>(std::min<std::uint64_t>(offset, INT_MAX));
  };
  if (selection_changed) {
    const auto [start, end] = AccessibleSelection();
    QAccessibleTextSelectionEvent selection(this, capped(start), capped(end));
    selection.setCursorPosition(capped(AccessibleCaret()));
    QAccessible::updateAccessibility(&selection);
  }
  QAccessibleTextCursorEvent event(this, capped(AccessibleCaret()));
  QAccessible::updateAccessibility(&event);
}

void ResultView::MoveCaret(Spot caret, bool keep_anchor) {
  // Noted before the change, so that dropping a selection is reported as well as making one.
  const bool had_selection = anchor_ != caret_;
  caret_ = caret;
  if (!keep_anchor) anchor_ = caret;
  EnsureVisible(caret_);
  viewport()->update();
  CaretMoved(had_selection || anchor_ != caret_);
}

// Must run after index_ has changed. Pass false for lines_moved when the lines held before keep
// both their numbers and their text, as their layouts are then kept.
void ResultView::TextChanged(bool lines_moved) {
  if (lines_moved) layouts_.clear();
  // Dropped before the spots are limited, because that reads line lengths and must see the new
  // text.
  last_lines_.reset();
  const Spot end{LineCount(), 0};
  const auto within = [&](Spot spot) {
    if (spot >= end) return end;
    spot.column = std::min(spot.column, static_cast<int>(LineAt(spot.line).size()));
    return spot;
  };
  anchor_ = within(anchor_);
  caret_ = within(caret_);
  // The margin comes before the scroll range: a wider margin narrows the text, which can change
  // how many of the last lines fit.
  UpdateMarginWidth();
  UpdateScrollRange();
  viewport()->update();
  line_number_margin_->update();
}

// ---- Layout and scrolling ----

int ResultView::RowHeight() const {
  return QFontMetrics(font()).lineSpacing();
}

// Gives the line's wrapped layout, made on first use. The reference holds until Layout is asked
// for a line not yet kept, as a full store is emptied as a whole, or until the text, width or font
// changes. Do not keep it across a call for another line.
const QTextLayout& ResultView::Layout(std::uint64_t line) const {
  if (const auto found = layouts_.find(line); found != layouts_.end()) return *found->second;
  if (layouts_.size() >= kKeptLayouts) layouts_.clear();
  auto layout = std::make_unique<QTextLayout>(LineText(line), font());
  QTextOption option;
  // Breaks at a word boundary where there is one, and anywhere inside a run of characters too long
  // for the width, such as a very large number.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  // A view not shown yet has not placed its viewport: its width follows from the view's.
  const int text_area = isVisible() ? viewport()->width()
                                    : contentsRect().width() - viewportMargins().left() -
                                          verticalScrollBar()->sizeHint().width();
  // The floor of 8 keeps the width positive while the view is tiny or not yet sized.
  const qreal width = std::max(8, text_area - 2 * kMargin);
  const int row = RowHeight();
  layout->beginLayout();
  for (int y = 0;; y += row) {
    QTextLine screen_line = layout->createLine();
    if (!screen_line.isValid()) break;
    screen_line.setLineWidth(width);
    screen_line.setPosition(QPointF(0, y));
  }
  layout->endLayout();
  return *layouts_.emplace(line, std::move(layout)).first->second;
}

int ResultView::LineHeight(std::uint64_t line) const {
  // A layout without screen lines still takes one row, so that a line has a height and the loops
  // that add up heights move on.
  return std::max(1, Layout(line).lineCount()) * RowHeight();
}

int ResultView::ScreenLineOf(Spot spot) const {
  const QTextLayout& layout = Layout(spot.line);
  const QTextLine screen_line = layout.lineForTextPosition(spot.column);
  return screen_line.isValid() ? screen_line.lineNumber() : std::max(0, layout.lineCount() - 1);
}

// The scroll bar's value is the number of the text line at the top, so scrolling goes by whole
// text lines, however many screen lines they wrap into.
std::uint64_t ResultView::TopLine() const {
  return static_cast<std::uint64_t>(verticalScrollBar()->value());
}

void ResultView::SetTopLine(std::uint64_t line) {
  // The bar limits the value to its range as well, so the range must be brought up to date before
  // the view is scrolled into new text.
  verticalScrollBar()->setValue(static_cast<int>(std::min<std::uint64_t>(line, INT32_MAX)));
}

// Finds the first line from which the rest of the text fits the view, by walking back from the
// end, so just about a screen of lines is laid out. With 100 lines of 15 pixels and a room of 300,
// 20 lines fit and the bar ends at 80.
void ResultView::UpdateScrollRange() {
  // The last lines fill the view when it is scrolled to the end.
  const int room = viewport()->height() - kMargin;
  std::uint64_t top = DisplayLines();
  for (int used = 0; top > 0; --top) {
    const int height = LineHeight(top - 1);
    if (used + height > room) break;
    used += height;
  }
  // Not even the last line fits, so that line itself becomes the last top line. This relies on
  // DisplayLines() being at least 1.
  if (top == DisplayLines()) --top;
  QScrollBar* bar = verticalScrollBar();
  bar->setRange(0, static_cast<int>(std::min<std::uint64_t>(top, INT32_MAX)));
  // The page step is the number of rows that fit; the page keys use it as a count of screen lines.
  bar->setPageStep(std::max(1, room / std::max(1, RowHeight())));
}

// Scrolls as little as needed: a spot above the view goes to the top, one below it to the bottom,
// and a visible one leaves the view alone.
void ResultView::EnsureVisible(Spot spot) {
  const std::uint64_t top = TopLine();
  if (spot.line < top) {
    SetTopLine(spot.line);
    return;
  }
  const int room = viewport()->height();
  const int row = RowHeight();
  const int below = (ScreenLineOf(spot) + 1) * row;  // the spot's screen line and those above
  int y = kMargin;
  // Stops as soon as the spot is known to be below the view, so a jump far down does not lay out
  // the lines in between.
  for (std::uint64_t line = top; line < spot.line && y + below <= room; ++line) {
    y += LineHeight(line);
  }
  if (y + below <= room) return;
  // The spot's screen line at the bottom.
  int left = room - kMargin - below;
  std::uint64_t line = spot.line;
  // Whole lines are put above the spot while they fit. In a viewport of 300 with rows of 15, the
  // first screen line of a text line leaves 300 - 4 - 15 = 281, room for 18 single rows. When
  // nothing is left, the spot's own line goes to the top.
  while (line > 0 && LineHeight(line - 1) <= left) {
    left -= LineHeight(line - 1);
    --line;
  }
  SetTopLine(line);
}

// The height of the caret's screen line in the viewport, limited to what is visible when the caret
// is scrolled out of sight. PlaceAt takes this height to put the caret back there after a page
// key.
int ResultView::CaretTop() const {
  const int room = viewport()->height();
  int y = kMargin;
  if (caret_.line < TopLine()) return y;
  for (std::uint64_t line = TopLine(); line < caret_.line && y < room; ++line) {
    y += LineHeight(line);
  }
  return std::clamp(y + ScreenLineOf(caret_) * RowHeight(), kMargin,
                    std::max(kMargin, room - RowHeight()));
}

// Scrolls so that the spot's screen line stands at y, or higher when whole lines do not fill the
// space. With y = 154 and rows of 15, a first screen line has 154 - 4 = 150 above it, which is ten
// single rows.
void ResultView::PlaceAt(Spot spot, int y) {
  int left = y - kMargin - ScreenLineOf(spot) * RowHeight();
  std::uint64_t line = spot.line;
  while (line > 0 && LineHeight(line - 1) <= left) {
    left -= LineHeight(line - 1);
    --line;
  }
  SetTopLine(line);
}

ResultView::Spot ResultView::MovedByScreenLines(Spot spot, int screen_lines) const {
  const QTextLayout* layout = &Layout(spot.line);
  int screen_line = ScreenLineOf(spot);
  // The horizontal place is taken once and kept over the whole move, so passing through short
  // lines in one call does not pull the caret to the left.
  const qreal x = layout->lineAt(screen_line).cursorToX(spot.column);
  for (; screen_lines < 0; ++screen_lines) {
    if (screen_line > 0) {
      --screen_line;
    } else if (spot.line > 0) {
      --spot.line;
      layout = &Layout(spot.line);
      screen_line = layout->lineCount() - 1;
    } else {
      // Moving up past the first screen line goes to the start of the text, and moving down past
      // the last one to its end.
      return {0, 0};
    }
  }
  for (; screen_lines > 0; --screen_lines) {
    if (screen_line + 1 < layout->lineCount()) {
      ++screen_line;
    } else if (spot.line + 1 < DisplayLines()) {
      ++spot.line;
      layout = &Layout(spot.line);
      screen_line = 0;
    } else {
      return {LineCount(), 0};
    }
  }
  spot.column = layout->lineAt(std::max(0, screen_line)).xToCursor(x);
  return spot;
}

// A point outside the viewport is brought to its nearest edge, and below the last line that line
// is taken, so a drag beyond the text still gives a valid spot.
ResultView::Spot ResultView::SpotAt(QPoint point) const {
  const int y_wanted = std::clamp(point.y(), 0, std::max(0, viewport()->height() - 1));
  std::uint64_t line = TopLine();
  int y = kMargin;
  for (; line + 1 < DisplayLines(); ++line) {
    const int height = LineHeight(line);
    if (y_wanted < y + height) break;
    y += height;
  }
  const QTextLayout& layout = Layout(line);
  const int screen_line =
      std::clamp((y_wanted - y) / std::max(1, RowHeight()), 0, std::max(0, layout.lineCount() - 1));
  return {line, layout.lineAt(screen_line).xToCursor(point.x() - kMargin)};
}

std::vector<int> ResultView::ScreenLineStarts(std::uint64_t line) const {
  std::vector<int> starts;
  const QTextLayout& layout = Layout(line);
  for (int i = 0; i < layout.lineCount(); ++i) starts.push_back(layout.lineAt(i).textStart());
  return starts;
}

int ResultView::CharacterLeft(std::uint64_t line, int column) const {
  const QTextLayout& layout = Layout(line);
  const QTextLine screen_line = layout.lineForTextPosition(column);
  return kMargin + qRound(screen_line.cursorToX(column));
}

int ResultView::RightEdgePosition() const {
  const QFontMetricsF measures(font());
  // Adding 0.5 before the conversion rounds to the nearest pixel.
  return static_cast<int>(kMargin +
                          measures.horizontalAdvance(QLatin1Char('M')) * kRightEdgeColumn + 0.5);
}

// ---- Painting ----

void ResultView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const Spot start = std::min(anchor_, caret_);
  const Spot end = std::max(anchor_, caret_);
  // Without the focus the selection is shown in the palette's inactive colours, which is why the
  // focus events repaint the view.
  const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
  QTextCharFormat selected;
  selected.setBackground(palette().brush(group, QPalette::Highlight));
  selected.setForeground(palette().brush(group, QPalette::HighlightedText));
  const int row = RowHeight();
  const int break_width = QFontMetrics(font()).horizontalAdvance(QLatin1Char(' '));
  painter.setPen(palette().color(QPalette::Text));
  int y = kMargin;
  for (std::uint64_t line = TopLine(); line < DisplayLines() && y < viewport()->height(); ++line) {
    const QTextLayout& layout = Layout(line);
    QList<QTextLayout::FormatRange> selections;
    if (start != end && line >= start.line && line <= end.line) {
      const int from = line == start.line ? start.column : 0;
      const int to = line == end.line ? end.column : static_cast<int>(layout.text().size());
      if (to > from) selections.append({from, to - from, selected});
      if (line < end.line && layout.lineCount() > 0) {
        // The selected line break, as a space after the line.
        const QTextLine last = layout.lineAt(layout.lineCount() - 1);
        painter.fillRect(QRectF(kMargin + last.naturalTextWidth(), y + last.y(), break_width, row),
                         selected.background());
      }
    }
    layout.draw(&painter, QPointF(kMargin, y), selections);
    if (line == caret_.line && hasFocus()) {
      layout.drawCursor(&painter, QPointF(kMargin, y), caret_.column);
    }
    y += LineHeight(line);
  }
  painter.setPen(QColor(192, 192, 192));
  const int x = RightEdgePosition();
  painter.drawLine(x, 0, x, viewport()->height());
}

QString ResultView::ContinuationMark() const {
  // A font without the arrow would show a box or a glyph of another font, so the mark falls back
  // to a sign that common Western fonts have.
  const QChar arrow(0x21AA);  // ↪
  return QFontMetrics(font()).inFontUcs4(arrow.unicode()) ? QString(arrow)
                                                          : QString(QChar(0x00BB));  // »
}

std::vector<ResultView::MarginLabel> ResultView::MarginLabels(int top_limit,
                                                              int bottom_limit) const {
  std::vector<MarginLabel> labels;
  const QString mark = ContinuationMark();
  const int row = RowHeight();
  int top = kMargin;
  // The empty line after the last line break is numbered too: the caret can stand there.
  for (std::uint64_t line = TopLine(); line < DisplayLines() && top <= bottom_limit; ++line) {
    const int height = LineHeight(line);
    // A line above the area to be painted gets no label, but its height still counts, or the
    // labels below it would slip upwards.
    if (top + height >= top_limit) {
      // Numbering starts at 0. A line at 4 that wraps into three rows of 15 has its number at 4
      // and marks at 19 and 34.
      labels.push_back({top, QString::number(line)});
      for (int i = 1; i < Layout(line).lineCount(); ++i) labels.push_back({top + i * row, mark});
    }
    top += height;
  }
  return labels;
}

void ResultView::PaintLineNumberMargin(QPaintEvent* event) {
  QPainter painter(line_number_margin_);
  painter.fillRect(event->rect(), palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawLine(line_number_margin_->width() - 1, event->rect().top(),
                   line_number_margin_->width() - 1, event->rect().bottom());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setFont(font());
  const int width = line_number_margin_->width() - 5;
  for (const MarginLabel& label : MarginLabels(event->rect().top(), event->rect().bottom())) {
    painter.drawText(0, label.top, width, fontMetrics().height(), Qt::AlignRight, label.text);
  }
}

// Counts the digits of the largest number to be shown or reserved: 1234 is divided down to 123, 12
// and 1, which makes 4. With at least two digits, the margin keeps its width for short texts.
int ResultView::LineNumberMarginWidth() const {
  int digits = 1;
  for (std::uint64_t largest = std::max<std::uint64_t>(
           {1, LineCount(), static_cast<std::uint64_t>(std::max(reserved_lines_, 0))});
       largest >= 10; largest /= 10) {
    ++digits;
  }
  digits = std::max(digits, 2);
  return 10 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

// Widens the margin ahead for a text still being measured, so that its growth does not wrap the
// lines anew at each further digit. ShowWorking and SetText reset the reserve, so call this after
// them.
void ResultView::ReserveLineNumbers(int lines) {
  reserved_lines_ = lines;
  UpdateMarginWidth();
}

void ResultView::UpdateMarginWidth() {
  const int width = LineNumberMarginWidth();
  // Setting the margins resizes the viewport, which can come back here through resizeEvent. The
  // comparison ends that round and keeps the layouts when the width is the same.
  if (viewportMargins().left() != width) {
    setViewportMargins(width, 0, 0, 0);
    layouts_.clear();
  }
  const QRect area = contentsRect();
  line_number_margin_->setGeometry(QRect(area.left(), area.top(), width, area.height()));
}

// ---- Events ----

void ResultView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Lines wrap at the viewport's width, so the layouts made for the former size no longer hold.
  layouts_.clear();
  UpdateMarginWidth();
  UpdateScrollRange();
}

void ResultView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    layouts_.clear();
    UpdateMarginWidth();
    UpdateScrollRange();
    line_number_margin_->update();
  }
}

// The distances given are in text lines and not pixels, so the picture cannot simply be shifted;
// text and margin are both painted again.
void ResultView::scrollContentsBy(int, int) {
  viewport()->update();
  line_number_margin_->update();
}

void ResultView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void ResultView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

void ResultView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    Copy();
    return;
  }
  const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    // The caret moves a screen's height and stays where it was on the screen.
    const int page = std::max(1, verticalScrollBar()->pageStep() - 1);
    // Taken before MoveCaret, which may scroll the view and so change the caret's height on the
    // screen.
    const int y = CaretTop();
    MoveCaret(MovedByScreenLines(caret_, event->key() == Qt::Key_PageUp ? -page : page), extend);
    PlaceAt(caret_, y);
    viewport()->update();
    return;
  }
  const bool whole = (event->modifiers() & Qt::ControlModifier) != 0;
  if (const std::optional<Spot> to = KeyTarget(caret_, event->key(), whole)) {
    MoveCaret(*to, extend);
    return;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

// Gives where a key takes the caret, or nothing for a key that is not for moving. At either end of
// the text the result is the spot itself, so the key still counts as handled.
std::optional<ResultView::Spot> ResultView::KeyTarget(Spot from, int key, bool whole) const {
  Spot to = from;
  const auto line_size = [this](std::uint64_t line) {
    return static_cast<int>(LineAt(line).size());
  };
  switch (key) {
    case Qt::Key_Left:
      if (whole && to.column > 0) {
        to.column = WordStartBefore(to);
      } else if (to.column > 0) {
        --to.column;
      } else if (to.line > 0) {
        --to.line;
        to.column = line_size(to.line);
      }
      return to;
    case Qt::Key_Right:
      if (to.line < LineCount() && to.column < line_size(to.line)) {
        to.column = whole ? NextWordStart(to) : to.column + 1;
      } else if (to.line < LineCount()) {
        // From the end of the last line this leads to {LineCount(), 0}, the empty line after the
        // text, and no further.
        to = {to.line + 1, 0};
      }
      return to;
    case Qt::Key_Up:
      return MovedByScreenLines(to, -1);
    case Qt::Key_Down:
      return MovedByScreenLines(to, 1);
    case Qt::Key_Home:
      if (whole) return Spot{};
      to.column = Layout(to.line).lineAt(ScreenLineOf(to)).textStart();
      return to;
    case Qt::Key_End: {
      if (whole) return Spot{LineCount(), 0};
      const QTextLine screen_line = Layout(to.line).lineAt(ScreenLineOf(to));
      const bool last = screen_line.lineNumber() + 1 >= Layout(to.line).lineCount();
      // On a wrapped screen line the column after its last character belongs to the next screen
      // line. With characters 0 to 5 on the first, End goes to 5, since 6 would show the caret one
      // row down.
      to.column = screen_line.textStart() + screen_line.textLength() - (last ? 0 : 1);
      return to;
    }
    default:
      return std::nullopt;
  }
}

// Skips back over what is not part of a word, then over the word. In "ab cd" column 4 gives 3, and
// column 3 gives 0.
int ResultView::WordStartBefore(Spot spot) const {
  const QString text = LineText(spot.line);
  int column = std::min(spot.column, static_cast<int>(text.size()));
  while (column > 0 && !IsWordCharacter(text[column - 1])) --column;
  while (column > 0 && IsWordCharacter(text[column - 1])) --column;
  return column;
}

// Skips the rest of the word and what follows it: in "ab cd" column 0 gives 3. With no further
// word it gives the end of the line.
int ResultView::NextWordStart(Spot spot) const {
  const QString text = LineText(spot.line);
  int column = spot.column;
  while (column < text.size() && IsWordCharacter(text[column])) ++column;
  while (column < text.size() && !IsWordCharacter(text[column])) ++column;
  return column;
}

void ResultView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  // A third click soon after a double click selects the whole line.
  if (double_clicked_.isValid() &&
      double_clicked_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
    // Cleared so that a fourth quick click counts as a plain one.
    double_clicked_.invalidate();
    const Spot spot = SpotAt(event->position().toPoint());
    // The end is limited to LineCount(), so on the empty line after the text the selection is
    // empty.
    SelectSpots({spot.line, 0}, {std::min(spot.line + 1, LineCount()), 0});
    return;
  }
  dragging_ = true;
  MoveCaret(SpotAt(event->position().toPoint()), (event->modifiers() & Qt::ShiftModifier) != 0);
}

void ResultView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  drag_point_ = event->position().toPoint();
  // Held above or below the view, the drag scrolls it on until the mouse comes back.
  const bool outside = drag_point_.y() < 0 || drag_point_.y() >= viewport()->height();
  // Starting a running timer would begin its interval again, and a mouse kept moving outside the
  // view would hold back the ticks.
  if (outside && !drag_scroll_->isActive()) drag_scroll_->start();
  if (!outside) drag_scroll_->stop();
  // Called directly too, so that the selection follows the mouse at once and does not wait for the
  // timer.
  DragScrollTimer();
}

// Scrolls by one line when the mouse is outside the view and moves the caret to the mouse, leaving
// anchor_ where the drag began. Assistive technologies are not told here; the release of the
// button does that once.
void ResultView::DragScrollTimer() {
  if (!dragging_) {
    drag_scroll_->stop();
    return;
  }
  if (drag_point_.y() < 0 && TopLine() > 0) SetTopLine(TopLine() - 1);
  if (drag_point_.y() >= viewport()->height()) {
    SetTopLine(TopLine() + 1);
    // Past the last screen the end of the text is reached.
    if (TopLine() == static_cast<std::uint64_t>(verticalScrollBar()->maximum())) {
      caret_ = {LineCount(), 0};
      viewport()->update();
      return;
    }
  }
  caret_ = SpotAt(drag_point_);
  viewport()->update();
}

void ResultView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = false;
  drag_scroll_->stop();
  CaretMoved(true);
}

void ResultView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const Spot spot = SpotAt(event->position().toPoint());
  const QString text = LineText(spot.line);
  // Both ends start at the click and spread while word characters adjoin. A click just after a
  // word still selects it, and one with no word on either side leaves an empty selection.
  int from = std::min(spot.column, static_cast<int>(text.size()));
  int to = from;
  while (from > 0 && IsWordCharacter(text[from - 1])) --from;
  while (to < text.size() && IsWordCharacter(text[to])) ++to;
  anchor_ = {spot.line, from};
  caret_ = {spot.line, to};
  // Ends the drag, so that a small movement before the button is released does not change the
  // selected word.
  dragging_ = false;
  // Starts the time within which another press counts as the third click.
  double_clicked_.start();
  viewport()->update();
  CaretMoved(true);
}

void ResultView::contextMenuEvent(QContextMenuEvent* event) {
  if (context_menu_ != nullptr) context_menu_->popup(event->globalPos());
}

}  // namespace orvanta::ui
