/*
 * Lets screen readers read the result view through Qt's accessibility framework. Once the factory
 * is installed, Qt calls it with a class name and an object, and it wraps a result view in an
 * adapter that keeps no text or position of its own, so each answer comes from the view at that
 * moment. Qt counts offsets as int from 0, while the view uses 64-bit offsets and selection
 * positions that start at 1, so calls convert on the way in and out. Reading by unit goes through
 * Around, which finds the unit's limits and text together.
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

// Positions beyond INT_MAX are reported as INT_MAX instead of wrapping to negative numbers.
int Capped(std::uint64_t offset) {
  return static_cast<int>(std::min<std::uint64_t>(offset, INT_MAX));
}

// A negative offset becomes 0; cast directly, it would turn into a huge unsigned position.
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
    // The cast to the interface comes before the conversion to void*, because with two base
    // classes the interface's address can differ from the object's.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    // Equal ends mean no selection, reported as the empty range 0 to 0. Otherwise both ends move
    // down by one: 5 and 8 in the view become 4 and 7 here.
    if (index != 0 || view_->SelectionStart() == view_->SelectionEnd()) return;
    *start = Capped(view_->SelectionStart() - 1);
    *end = Capped(view_->SelectionEnd() - 1);
  }
  int selectionCount() const override {
    return view_->SelectionStart() == view_->SelectionEnd() ? 0 : 1;
  }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  // Collapses the selection onto the caret, as both ends are set to the same position.
  void removeSelection(int) override { setCursorPosition(cursorPosition()); }
  void setSelection(int, int start, int end) override {
    view_->Select(Offset(start) + 1, Offset(end) + 1);
  }
  int cursorPosition() const override { return Capped(view_->CaretOffset()); }
  void setCursorPosition(int position) override {
    view_->Select(Offset(position) + 1, Offset(position) + 1);
  }
  QString text(int start, int end) const override {
    return ToQString(view_->TextRange(Offset(start), Offset(end)));
  }
  int characterCount() const override { return Capped(view_->Size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint& point) const override {
    return Capped(view_->OffsetAt(view_->viewport()->mapFromGlobal(point)));
  }
  void scrollToSubstring(int start, int end) override { setSelection(0, start, end); }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    return Around(Offset(offset), boundary, start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    int at_start = 0;
    int at_end = 0;
    Around(Offset(offset), boundary, &at_start, &at_end);
    // Nothing precedes the first unit; stopping here also keeps at_start - 1 from going below 0.
    if (at_start == 0) {
      *start = *end = 0;
      return {};
    }
    // The character just before the current unit belongs to the previous one. By word in "ab +
    // 12", offset 3 is "+", so offset 2 is looked up and gives "ab".
    return Around(Offset(at_start - 1), boundary, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    int at_start = 0;
    int at_end = 0;
    Around(Offset(offset), boundary, &at_start, &at_end);
    if (at_end >= characterCount()) {
      *start = *end = characterCount();
      return {};
    }
    return Around(Offset(at_end), boundary, start, end);
  }

 private:
  // The unit holding `offset`: the character, the word within its line, or its line.
  QString Around(std::uint64_t offset, QAccessible::TextBoundaryType boundary, int* start,
                 int* end) const {
    if (boundary == QAccessible::NoBoundary) {
      *start = 0;
      *end = characterCount();
      return text(0, *end);
    }
    // At the very end of the text both limits equal the size, so the result is empty.
    if (boundary == QAccessible::CharBoundary) {
      *start = Capped(offset);
      *end = Capped(std::min<std::uint64_t>(offset + 1, view_->Size()));
      return text(*start, *end);
    }
    // Sentence and paragraph boundaries have no branch of their own and are answered with the
    // line.
    const auto [line_start, line_end] = view_->LineAround(offset);
    if (boundary == QAccessible::WordBoundary) {
      const QString line = ToQString(view_->TextRange(line_start, line_end));
      // Used as an index into the converted line, so the conversion must yield one QChar per
      // offset.
      const auto column = static_cast<qsizetype>(offset - line_start);
      qsizetype from = column;
      qsizetype to = column;
      while (from > 0 && IsWordCharacter(line[from - 1])) --from;
      while (to < line.size() && IsWordCharacter(line[to])) ++to;
      // Neither neighbour is a word character, so the unit is the single character here: in "a +
      // b", column 2 gives "+".
      if (from == to && to < line.size()) ++to;
      *start = Capped(line_start + static_cast<std::uint64_t>(from));
      *end = Capped(line_start + static_cast<std::uint64_t>(to));
      return line.mid(from, to - from);
    }
    *start = Capped(line_start);
    *end = Capped(line_end);
    return text(*start, *end);
  }

  ResultView* view_;
};

QAccessibleInterface* AccessibleFor(const QString& class_name, QObject* object) {
  // The name must match the class's full name, namespace included, since the cast below relies on
  // it alone. Null leaves other classes to Qt's other factories.
  if (class_name == QLatin1String("orvanta::ui::ResultView")) {
    return new AccessibleResultView(static_cast<ResultView*>(object));
  }
  return nullptr;
}

}  // namespace

// Punctuation ends a word, so in "3,14" offset 0 reads "3" and offset 2 reads "14".
bool IsWordCharacter(QChar character) {
  return character.isLetterOrNumber() || character == QLatin1Char('_');
}

void InstallResultViewAccessibility() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(AccessibleFor); });
}

}  // namespace orvanta::ui
