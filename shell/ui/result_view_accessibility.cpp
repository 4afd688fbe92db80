/*
 * Presents the result view to screen readers through Qt's accessibility text interface. A factory
 * hands Qt an adapter for the view, and the adapter keeps no text or caret of its own: each
 * request is answered from the view at that moment. Qt's int offsets are converted to the view's
 * 64-bit ones on the way in and capped on the way out. Reading by character, word or line goes
 * through one function that finds the unit around an offset, and the texts before and after are
 * found by asking it again from that unit's edge.
 */
#include "shell/ui/result_view_accessibility.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <mutex>

#include "shell/ui/result_view.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

namespace {

// Qt's interface counts in int, so an offset above 2147483647 is reported as 2147483647 instead of
// wrapping to a negative number.
int Capped(std::uint64_t offset) {
  return static_cast<int>(std::min<std::uint64_t>(offset, INT_MAX));
}

// A negative offset becomes 0; cast directly, -1 would turn into a huge position at the far end of
// the text.
std::uint64_t Offset(int offset) {
  return static_cast<std::uint64_t>(std::max(offset, 0));
}

// To assistive technologies the view is a read-only text, read a line, a word or a character
// at a time around the caret without building the whole text.
class AccessibleResultView : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleResultView(ResultView* view)
      : QAccessibleWidget(view, QAccessible::EditableText), view_(view) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast to the text base matters: with two base classes its address can differ from that of
    // the object, and a void pointer carries no type to correct it later.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    // There is at most one selection, so only index 0 can name it; anything else leaves both ends
    // at 0.
    if (index != 0 || selectionCount() == 0) return;
    const auto [from, to] = view_->AccessibleSelection();
    *start = Capped(from);
    *end = Capped(to);
  }
  int selectionCount() const override {
    const auto [from, to] = view_->AccessibleSelection();
    return from == to ? 0 : 1;
  }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  // Selecting from the caret to the caret leaves an empty range, which selectionCount reports as
  // no selection.
  void removeSelection(int) override { setCursorPosition(cursorPosition()); }
  void setSelection(int, int start, int end) override {
    view_->AccessibleSelect(Offset(start), Offset(end));
  }
  int cursorPosition() const override { return Capped(view_->AccessibleCaret()); }
  void setCursorPosition(int position) override {
    view_->AccessibleSelect(Offset(position), Offset(position));
  }
  QString text(int start, int end) const override {
    return view_->AccessibleText(Offset(start), Offset(end));
  }
  int characterCount() const override { return Capped(view_->AccessibleLength()); }
  QRect characterRect(int offset) const override {
    const QRect rect = view_->AccessibleCharacterRect(Offset(offset));
    if (rect.isNull()) return {};
    return {view_->viewport()->mapToGlobal(rect.topLeft()), rect.size()};
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Capped(view_->AccessibleOffsetAt(view_->viewport()->mapFromGlobal(point)));
  }
  // Done by selecting the range, so this replaces the user's selection.
  void scrollToSubstring(int start, int end) override { setSelection(0, start, end); }
  // The text looks the same throughout: one run without attributes. (A run that ended where it
  // starts, at each offset, made screen readers that split a line by its runs leave out the
  // line's last character.)
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    const Unit unit = Around(Offset(offset), boundary);
    *start = Capped(unit.start);
    *end = Capped(unit.end);
    return unit.text;
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    const Unit at = Around(Offset(offset), boundary);
    // Also guards the subtraction below: the offsets are unsigned, and 0 - 1 would wrap.
    if (at.start == 0) {
      *start = *end = 0;
      return {};
    }
    const Unit before = Around(at.start - 1, boundary);
    *start = Capped(before.start);
    *end = Capped(before.end);
    return before.text;
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    const Unit at = Around(Offset(offset), boundary);
    // A unit that ends the text has nothing after it. For lines, a next start equal to the length
    // is still valid, as it names the empty line after the last line feed.
    if (at.next > view_->AccessibleLength() ||
        (at.next == view_->AccessibleLength() && boundary != QAccessible::LineBoundary)) {
      *start = *end = characterCount();
      return {};
    }
    const Unit after = Around(at.next, boundary);
    *start = Capped(after.start);
    *end = Capped(after.end);
    return after.text;
  }

 private:
  struct Unit {
    std::uint64_t start;
    std::uint64_t end;
    // Where the unit after it starts.
    std::uint64_t next;
    QString text;
  };

  // The unit holding `offset`: the character, the word (or the other character) within its
  // line, the line, or the screen line, each without its line feed. The line feed ending a
  // line counts as the end of that line.
  Unit Around(std::uint64_t offset, QAccessible::TextBoundaryType boundary) const {
    const std::uint64_t length = view_->AccessibleLength();
    offset = std::min(offset, length);
    switch (boundary) {
      case QAccessible::NoBoundary:
        // The range covers the whole text, but the view returns at most kMostAccessibleText
        // characters of it, so the text can be shorter than the range.
        return {0, length, length, view_->AccessibleText(0, length)};
      case QAccessible::CharBoundary: {
        const std::uint64_t end = std::min(offset + 1, length);
        return {offset, end, end, view_->AccessibleText(offset, end)};
      }
      case QAccessible::WordBoundary: {
        const auto [line, line_start] = view_->AccessibleWholeLine(offset);
        const auto column = static_cast<qsizetype>(offset - line_start);
        qsizetype from = column;
        qsizetype to = column;
        if (column < line.size() && IsWordCharacter(line[column])) {
          while (from > 0 && IsWordCharacter(line[from - 1])) --from;
          while (to < line.size() && IsWordCharacter(line[to])) ++to;
        } else if (column < line.size()) {
          ++to;
        } else {
          // At the end of a line, the word it ends with.
          while (from > 0 && IsWordCharacter(line[from - 1])) --from;
        }
        const std::uint64_t start = line_start + static_cast<std::uint64_t>(from);
        const std::uint64_t end = line_start + static_cast<std::uint64_t>(to);
        // With "ab cd" starting at 10, offset 13 gives 13 to 15 and next 15. Offset 15, the line's
        // end, gives the same word, but nothing lies beyond the column, so next is 16, past the
        // line feed.
        return {start, end, to > column ? end : offset + 1, line.mid(from, to - from)};
      }
      case QAccessible::ParagraphBoundary: {
        const auto [line, start] = view_->AccessibleWholeLine(offset);
        const std::uint64_t end = start + static_cast<std::uint64_t>(line.size());
        // Steps over the line feed; the cap serves the empty last line, which has none.
        return {start, end, std::min(end + 1, length), line};
      }
      // Sentences are not told apart: a request for one gets the screen line, as a line request
      // does.
      default: {
        const ResultView::AccessibleLine line = view_->AccessibleLineAround(offset);
        return {line.start, line.end, line.next, view_->AccessibleText(line.start, line.end)};
      }
    }
  }

  ResultView* view_;
};

QAccessibleInterface* AccessibleFor(const QString& class_name, QObject* object) {
  // Qt asks with class names, so this must match the class's full name, namespace included; for
  // other names, null lets Qt look further.
  if (class_name == QLatin1String("orvanta::ui::ResultView")) {
    return new AccessibleResultView(static_cast<ResultView*>(object));
  }
  return nullptr;
}

}  // namespace

// An underscore joins and punctuation splits: "x_1" is one word, while "3.5" is read as "3", "."
// and "5".
bool IsWordCharacter(QChar character) {
  return character.isLetterOrNumber() || character == QLatin1Char('_');
}

void InstallResultViewAccessibility() {
  static std::once_flag installed;
  // Must run before Qt is first asked for a view's interface, because Qt keeps the one it made for
  // an object.
  std::call_once(installed, [] { QAccessible::installFactory(AccessibleFor); });
}

}  // namespace orvanta::ui
