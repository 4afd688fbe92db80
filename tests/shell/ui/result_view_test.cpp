#include "shell/ui/result_view.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <string>

#include "calculation/calculation_block.hpp"
#include "document/calculation_buffer.hpp"
#include "support/text_and_data.hpp"
#include "support/ui/qt_gtest.hpp"

namespace orvanta::ui {
namespace {

using orvanta::test::Cp;

TEST(ResultView, WholeTextComesBackWithCrLfAfterEveryLine) {
  const struct {
    const char* defined;
    const char* read;
  } test_cases[] = {
      {"", ""},
      {"A\r\nB\r\n", "A\r\nB\r\n"},
      {"A\r\nB", "A\r\nB\r\n"},
      {"A\nB\rC", "A\r\nB\r\nC\r\n"},
      {"\r\n", "\r\n"},
      {"\r\n\r\nX\r\n\r\n", "\r\n\r\nX\r\n\r\n"},
  };
  ResultView view;
  for (const auto& test_case : test_cases) {
    view.SetText(test_case.defined);
    EXPECT_EQ(view.Text(), test_case.read) << test_case.defined;
    EXPECT_EQ(view.Size(), std::string(test_case.read).size()) << test_case.defined;
  }
  // Code page 1252 characters cross the boundary both ways.
  const std::string special = Cp("Nº[1] 2 × 3 ÷ 1 – fim\r\n");
  view.SetText(special);
  EXPECT_EQ(view.Text(), special);
  EXPECT_EQ(view.LineText(0), QStringLiteral("Nº[1] 2 × 3 ÷ 1 – fim"));
}

TEST(ResultView, PositionsCountEachLineBreakAsTwoCharacters) {
  ResultView view;
  // Positions: a=1 b=2 CR=3 LF=4 c=5 d=6 CR=7 LF=8, the end is 9.
  view.SetText("ab\r\ncd\r\n");
  const struct {
    std::size_t start, end;
    const char* selected;
    std::size_t read_start, read_end;
  } test_cases[] = {
      {1, 5, "ab\r\n", 1, 5}, {5, 9, "cd\r\n", 5, 9}, {2, 6, "b\r\nc", 2, 6},
      {4, 6, "\r\nc", 3, 6},   // between CR and LF counts as the end of the line
      {9, 9, "", 9, 9},        // the empty last line
      {7, 100, "\r\n", 7, 9},  // beyond the end goes to the end
  };
  for (const auto& test_case : test_cases) {
    view.Select(test_case.start, test_case.end);
    EXPECT_EQ(view.SelectedText(), test_case.selected) << test_case.start << "-" << test_case.end;
    EXPECT_EQ(view.SelectionStart(), test_case.read_start) << test_case.start;
    EXPECT_EQ(view.SelectionEnd(), test_case.read_end) << test_case.end;
  }
}

// The view's own search selects what finding the block in its text selects.
TEST(ResultView, SelectsABlockAsFindingItInTheTextDoes) {
  const std::string separator(kSeparatorLine);
  const struct {
    std::string text;
    const char* number;
  } test_cases[] = {
      {Cp("Nº[1] A\r\nx\r\n") + separator + "\r\nNº[2] B\r\n" + separator + "\r\n", "2"},
      {Cp("Nº[1] A\r\n") + separator + "\r\n", "1"},
      // A line that only ends with the separator ends the block too.
      {Cp("Nº[1] A\r\nxx") + separator + "\r\n" + separator + "\r\n", "1"},
      // A longer run of the same character, and a separator not at a line's end, do not.
      {Cp("Nº[1] A\r\n") + separator + "=\r\n" + separator + "x\r\n" + separator + "\r\n", "1"},
      // The last line without a line break still counts as ending with one.
      {Cp("Nº[3] C\r\n") + separator, "3"},
      // No block, or no separator after it.
      {Cp("Nº[1] A\r\n") + separator + "\r\n", "2"},
      {Cp("Nº[1] A\r\nB\r\n"), "1"},
      {"", "1"},
  };
  ResultView view;
  for (const auto& test_case : test_cases) {
    SCOPED_TRACE(test_case.text);
    const std::string marker = Marcador_Calculo(test_case.number);
    if (test_case.text.find('\n', test_case.text.size() - 1) == std::string::npos &&
        !test_case.text.empty()) {
      // A view whose last line has no line break: only text added after a selection makes one.
      view.SetText(test_case.text + "\r\n");
      view.Select(view.Size() - 1, view.Size() + 1);
      view.ReplaceSelection("");
      ASSERT_EQ(view.Text(), test_case.text + "\r\n");
    } else {
      view.SetText(test_case.text);
    }
    const auto expected = Localizar_Bloco(view.Text(), test_case.number);
    if (expected) view.Select(expected->start, expected->end);
    const std::size_t start = expected ? view.SelectionStart() : 1;
    const std::size_t end = expected ? view.SelectionEnd() : 1;
    view.Select(1, 1);
    EXPECT_EQ(view.SelectSpan(marker, kSeparatorLine), expected.has_value());
    EXPECT_EQ(view.SelectionStart(), start);
    EXPECT_EQ(view.SelectionEnd(), end);
  }
}

TEST(ResultView, ReplacesTheSelectionOrInsertsAtTheEnd) {
  ResultView view;
  view.SetText("ab\r\ncd\r\nef\r\n");
  view.Select(5, 9);
  view.ReplaceSelection("xy\r\nzw\r\n");
  EXPECT_EQ(view.Text(), "ab\r\nxy\r\nzw\r\nef\r\n");

  const std::size_t end = view.Size() + 1;
  view.Select(end, end);
  view.ReplaceSelection("q\r\n");
  EXPECT_EQ(view.Text(), "ab\r\nxy\r\nzw\r\nef\r\nq\r\n");

  ResultView empty;
  empty.Select(1, 1);
  empty.ReplaceSelection("linha\r\n");
  EXPECT_EQ(empty.Text(), "linha\r\n");
}

TEST(ResultView, IsReadOnlyForTheUser) {
  ResultView view;
  view.SetText("12\r\n");
  QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
  QApplication::sendEvent(&view, &key);
  QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(&view, &erase);
  EXPECT_EQ(view.Text(), "12\r\n");
  EXPECT_TRUE(view.isReadOnly());
}

TEST(ResultView, ALineWiderThanTheViewGoesOnInTheNextScreenLineMarkedInTheMargin) {
  ResultView view;
  view.resize(300, 200);
  view.show();
  const std::string row = " 2.147.483.647, 2.147.483.630, 2.147.483.613, 2.147.483.596 |7";
  view.SetText("Result:\r\n" + row + "\r\n" + row + "\r\n");
  QApplication::processEvents();
  EXPECT_EQ(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(view.Text(), "Result:\r\n" + row + "\r\n" + row + "\r\n") << "only shown wrapped";

  const std::vector<int> first_row = view.ScreenLineStarts(1);
  const std::vector<int> second_row = view.ScreenLineStarts(2);
  ASSERT_GT(first_row.size(), 1u);
  // Equal rows break at the same column, so a table's columns still line up.
  EXPECT_EQ(second_row, first_row);

  QStringList margin;
  for (const auto& label : view.MarginLabels(0, view.height())) margin << label.text;
  const QString mark = view.ContinuationMark();
  QStringList expected{QStringLiteral("0"), QStringLiteral("1")};
  for (std::size_t i = 1; i < first_row.size(); ++i) expected << mark;
  expected << QStringLiteral("2");
  for (std::size_t i = 1; i < second_row.size(); ++i) expected << mark;
  expected << QStringLiteral("3");  // the empty last line
  EXPECT_EQ(margin, expected);
}

// Every line has its number in the margin, the empty one after the last line break too, where
// the caret goes with Ctrl+End.
TEST(ResultView, TheMarginNumbersEveryLineTheLastEmptyOneToo) {
  const struct {
    const char* text;
    QStringList numbers;
  } test_cases[] = {
      {"", {"0"}},
      {"a\r\n", {"0", "1"}},
      {"a\r\n\r\n", {"0", "1", "2"}},
      {"a\r\nb", {"0", "1", "2"}},
  };
  ResultView view;
  view.resize(300, 200);
  view.show();
  for (const auto& test_case : test_cases) {
    view.SetText(test_case.text);
    QStringList numbers;
    for (const auto& label : view.MarginLabels(0, view.height())) numbers << label.text;
    EXPECT_EQ(numbers, test_case.numbers) << test_case.text;
  }
}

// Lines still to come can have their numbers' room in the margin beforehand; new text gives
// the room back.
TEST(ResultView, TheMarginCanMakeRoomForLinesStillToCome) {
  ResultView view;
  view.SetText("a\r\nb\r\n");
  const int small = view.LineNumberMarginWidth();
  const int digit = view.fontMetrics().horizontalAdvance(QLatin1Char('9'));
  view.ReserveLineNumbers(123456);
  EXPECT_EQ(view.LineNumberMarginWidth(), small + 4 * digit);  // six digits instead of two
  view.AppendText("c\r\n");
  EXPECT_EQ(view.LineNumberMarginWidth(), small + 4 * digit);
  view.SetText("a\r\n");
  EXPECT_EQ(view.LineNumberMarginWidth(), small);
}

TEST(ResultView, CopiesTheSelectionAsUnicode) {
  ResultView view;
  view.SetText(Cp("2 × 3\r\n= 6\r\n"));
  QApplication::clipboard()->setText(QStringLiteral("before"));
  view.Copy();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
  view.SelectAll();
  view.Copy();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2 × 3\n= 6\n"));
}

TEST(ResultView, MonospacedWithTheRightEdgeAfterColumn87) {
  ResultView view;
  view.resize(900, 200);
  const QFontMetricsF measures(view.font());
  EXPECT_EQ(measures.horizontalAdvance(QLatin1Char('i')),
            measures.horizontalAdvance(QLatin1Char('M')))
      << QFontInfo(view.font()).family().toStdString();
  view.SetText(std::string(100, 'x') + "\r\n");
  EXPECT_NEAR(view.CharacterLeft(0, ResultView::kRightEdgeColumn), view.RightEdgePosition(), 1);
  EXPECT_GT(view.LineNumberMarginWidth(), 0);
  EXPECT_EQ(view.viewport()->x(), view.LineNumberMarginWidth() + view.frameWidth());
}

// Assistive technologies read the view as Qt's own text views give their text: one line feed
// after each line, and a line without its line feed, so that a screen reader speaks each line
// whole.
TEST(ResultView, ReadsToAssistiveTechnologiesAsQtsTextViewsDo) {
  ResultView view;
  view.resize(600, 300);
  // Offsets: "Nº[1] A" 0..6, LF 7, the empty line's LF 8, "2 × 3 = 6" 9..17, LF 18,
  // " 24, 64 |2" 19..28, LF 29; the empty last line at 30.
  view.SetText(Cp("Nº[1] A\r\n\r\n2 × 3 = 6\r\n 24, 64 |2\r\n"));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::EditableText);
  EXPECT_TRUE(accessible->state().readOnly);
  QAccessibleTextInterface* text = accessible->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->characterCount(), 30);
  EXPECT_EQ(text->text(0, 30), QStringLiteral("Nº[1] A\n\n2 × 3 = 6\n 24, 64 |2\n"));
  EXPECT_EQ(text->text(5, 10), QStringLiteral(" A\n\n2"));
  EXPECT_EQ(view.Text(), Cp("Nº[1] A\r\n\r\n2 × 3 = 6\r\n 24, 64 |2\r\n")) << "kept for copy";

  enum Read { kAt, kBefore, kAfter };
  const struct {
    Read read;
    QAccessible::TextBoundaryType boundary;
    int offset;
    const char* text;
    int start, end;
  } test_cases[] = {
      {kAt, QAccessible::LineBoundary, 0, "Nº[1] A", 0, 7},
      {kAt, QAccessible::LineBoundary, 7, "Nº[1] A", 0, 7},  // its line feed
      {kAt, QAccessible::LineBoundary, 8, "", 8, 8},         // the empty line
      {kAt, QAccessible::LineBoundary, 21, " 24, 64 |2", 19, 29},
      {kAt, QAccessible::LineBoundary, 30, "", 30, 30},  // the empty last line
      {kAt, QAccessible::LineBoundary, 99, "", 30, 30},
      {kAfter, QAccessible::LineBoundary, 0, "", 8, 8},
      {kAfter, QAccessible::LineBoundary, 8, "2 × 3 = 6", 9, 18},
      {kAfter, QAccessible::LineBoundary, 20, "", 30, 30},
      {kBefore, QAccessible::LineBoundary, 9, "", 8, 8},
      {kBefore, QAccessible::LineBoundary, 8, "Nº[1] A", 0, 7},
      {kBefore, QAccessible::LineBoundary, 30, " 24, 64 |2", 19, 29},
      {kBefore, QAccessible::LineBoundary, 3, "", 0, 0},
      {kAt, QAccessible::ParagraphBoundary, 12, "2 × 3 = 6", 9, 18},
      {kAt, QAccessible::CharBoundary, 6, "A", 6, 7},
      {kAt, QAccessible::CharBoundary, 7, "\n", 7, 8},
      {kAt, QAccessible::CharBoundary, 28, "2", 28, 29},  // the divisor
      {kAfter, QAccessible::CharBoundary, 7, "\n", 8, 9},
      {kBefore, QAccessible::CharBoundary, 9, "\n", 8, 9},
      {kAt, QAccessible::CharBoundary, 30, "", 30, 30},
      {kAt, QAccessible::WordBoundary, 3, "1", 3, 4},
      {kAt, QAccessible::WordBoundary, 4, "]", 4, 5},
      {kAt, QAccessible::WordBoundary, 7, "A", 6, 7},  // a word at the end of its line
      {kAt, QAccessible::WordBoundary, 8, "", 8, 8},
      {kAt, QAccessible::WordBoundary, 20, "24", 20, 22},
      {kAfter, QAccessible::WordBoundary, 20, ",", 22, 23},
      {kBefore, QAccessible::WordBoundary, 9, "", 8, 8},
      {kAt, QAccessible::NoBoundary, 3, "Nº[1] A\n\n2 × 3 = 6\n 24, 64 |2\n", 0, 30},
  };
  // The text has one look: every offset lies in one run of no attributes, the whole text, so
  // that a reader that splits a line by its runs reads it whole.
  for (const int offset : {0, 6, 7, 8, 28, 29}) {
    int start = -1;
    int end = -1;
    EXPECT_EQ(text->attributes(offset, &start, &end), QString()) << offset;
    EXPECT_EQ(std::pair(start, end), std::pair(0, 30)) << offset;
  }
  for (const auto& test_case : test_cases) {
    SCOPED_TRACE(testing::Message()
                 << test_case.read << " " << test_case.boundary << " " << test_case.offset);
    int start = -1;
    int end = -1;
    const QString read =
        test_case.read == kAt
            ? text->textAtOffset(test_case.offset, test_case.boundary, &start, &end)
        : test_case.read == kBefore
            ? text->textBeforeOffset(test_case.offset, test_case.boundary, &start, &end)
            : text->textAfterOffset(test_case.offset, test_case.boundary, &start, &end);
    EXPECT_EQ(read, QString::fromUtf8(test_case.text));
    EXPECT_EQ(start, test_case.start);
    EXPECT_EQ(end, test_case.end);
  }
}

// The caret and the selection are where they are drawn, in the same offsets.
// A screen reader asks for the whole selection after Select All: a large document's is given
// only in part, from its start, so that answering never holds the window.
TEST(ResultView, GivesAssistiveTechnologiesABoundedPartOfALongRange) {
  ResultView view;
  view.resize(600, 300);
  const std::uint64_t most = ResultView::kMostAccessibleText;
  std::string text;
  while (text.size() < 3 * most) text += " 24, 64 |2\r\n";
  view.SetText(text);
  QAccessibleTextInterface* accessible =
      QAccessible::queryAccessibleInterface(&view)->textInterface();
  const int count = accessible->characterCount();
  ASSERT_GT(static_cast<std::uint64_t>(count), 2 * most);
  const QString start = accessible->text(0, count);
  EXPECT_EQ(static_cast<std::uint64_t>(start.size()), most);
  EXPECT_TRUE(start.startsWith(QStringLiteral(" 24, 64 |2\n 24, 64 |2\n")));
  EXPECT_EQ(accessible->text(11, 21), QStringLiteral(" 24, 64 |2")) << "a short range whole";
}

TEST(ResultView, TellsAssistiveTechnologiesOfTheCaretAndTheSelection) {
  ResultView view;
  view.resize(600, 200);
  view.show();
  view.SetText(Cp("Nº[1] A\r\n\r\n2 × 3 = 6\r\n"));
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&view)->textInterface();
  view.Select(12, 12);  // core positions: the "2" of the third line
  EXPECT_EQ(text->cursorPosition(), 9);
  text->setSelection(0, 9, 14);
  EXPECT_EQ(view.SelectedText(), Cp("2 × 3"));
  int start = 0;
  int end = 0;
  text->selection(0, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(9, 14));
  text->setSelection(0, 3, 9);
  EXPECT_EQ(view.SelectedText(), Cp("1] A\r\n\r\n")) << "line breaks copied as they are";
  text->setCursorPosition(8);
  EXPECT_EQ(view.SelectionStart(), 10u);
  EXPECT_EQ(text->selectionCount(), 0);

  // Down, Shift+Down, Right, as the view draws them.
  const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&view, &event);
    text->selection(0, &start, &end);
    return std::tuple(text->cursorPosition(), text->selectionCount(), start, end);
  };
  text->setCursorPosition(0);
  EXPECT_EQ(press(Qt::Key_Down, Qt::NoModifier), std::tuple(8, 0, 0, 0));
  EXPECT_EQ(press(Qt::Key_Down, Qt::ShiftModifier), std::tuple(9, 1, 8, 9));
  EXPECT_EQ(view.SelectedText(), "\r\n");
  EXPECT_EQ(press(Qt::Key_Right, Qt::NoModifier), std::tuple(10, 0, 0, 0));
}

// A line wider than the view is read a screen line at a time, as it is drawn and as the caret
// goes down it.
TEST(ResultView, ReadsALineWiderThanTheViewByItsScreenLines) {
  ResultView view;
  view.resize(300, 200);
  view.show();
  const std::string row = " 2.147.483.647, 2.147.483.630, 2.147.483.613, 2.147.483.596 |7";
  view.SetText("Result:\r\n" + row + "\r\nend\r\n");
  QApplication::processEvents();
  const std::vector<int> starts = view.ScreenLineStarts(1);
  ASSERT_GT(starts.size(), 1u);
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&view)->textInterface();
  const int row_start = 8;
  text->setCursorPosition(row_start);
  QStringList read;
  QStringList expected;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const int from = starts[i];
    const int to = i + 1 < starts.size() ? starts[i + 1] : static_cast<int>(row.size());
    expected << QString::fromStdString(
        row.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
    int start = 0;
    int end = 0;
    read << text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, row_start + from);
    EXPECT_EQ(end, row_start + to);
    // Where the screen line is drawn.
    const QRect first = text->characterRect(start);
    EXPECT_EQ(view.viewport()->mapFromGlobal(first.topLeft()).x(), view.CharacterLeft(1, from));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&view, &down);
  }
  EXPECT_EQ(read, expected);
  int start = 0;
  int end = 0;
  EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
            QStringLiteral("end"));
  EXPECT_EQ(text->textAtOffset(row_start + 3, QAccessible::ParagraphBoundary, &start, &end),
            QString::fromStdString(row));
}

// The keys move the caret over the text and, with Shift, select, as a text field's do.
TEST(ResultView, KeysMoveTheCaretAndShiftSelects) {
  ResultView view;
  view.resize(600, 200);
  view.show();
  // Positions: "ab cd" 1..5, CR LF 6..7, "efg" 8..10, CR LF 11..12, the end is 13.
  view.SetText("ab cd\r\nefg\r\n");
  const struct {
    std::size_t from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::size_t start, end;
  } test_cases[] = {
      {1, Qt::Key_Right, Qt::NoModifier, 2, 2},
      {6, Qt::Key_Right, Qt::NoModifier, 8, 8},  // over the line break
      {8, Qt::Key_Left, Qt::NoModifier, 6, 6},
      {2, Qt::Key_Down, Qt::NoModifier, 9, 9},
      {9, Qt::Key_Up, Qt::ShiftModifier, 2, 9},
      {3, Qt::Key_End, Qt::ShiftModifier, 3, 6},
      {4, Qt::Key_Home, Qt::NoModifier, 1, 1},
      {1, Qt::Key_Right, Qt::ControlModifier, 4, 4},  // the next word
      {5, Qt::Key_Left, Qt::ControlModifier, 4, 4},   // the start of the word
      {2, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, 2, 13},
      {9, Qt::Key_Home, Qt::ControlModifier, 1, 1},
  };
  for (const auto& test_case : test_cases) {
    view.Select(test_case.from, test_case.from);
    QKeyEvent key(QEvent::KeyPress, test_case.key, test_case.modifiers);
    QApplication::sendEvent(&view, &key);
    EXPECT_EQ(view.SelectionStart(), test_case.start) << test_case.from << " " << test_case.key;
    EXPECT_EQ(view.SelectionEnd(), test_case.end) << test_case.from << " " << test_case.key;
  }
}

// A drag held below the view scrolls it a line at a time and selects on.
TEST(ResultView, ADragHeldBelowTheViewScrollsAndSelects) {
  ResultView view;
  view.resize(400, 200);
  view.show();
  std::string text;
  for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\r\n";
  view.SetText(text);
  QWidget* area = view.viewport();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 5), area->mapToGlobal(QPointF(1, 5)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(area, &press);
  const QPointF below(10, area->height() + 20);
  QMouseEvent move(QEvent::MouseMove, below, area->mapToGlobal(below), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(area, &move);
  const std::uint64_t top = view.TopLine();
  EXPECT_EQ(top, 1u);
  for (int i = 0; i < 5; ++i) view.DragScrollTimer();
  EXPECT_EQ(view.TopLine(), top + 5);
  EXPECT_EQ(view.SelectionStart(), 1u);
  EXPECT_EQ(view.SelectedText().substr(0, 7), "line 0\r");
  EXPECT_GT(view.SelectedText().size(), 6 * 10u);
  QMouseEvent release(QEvent::MouseButtonRelease, below, area->mapToGlobal(below), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(area, &release);
  view.DragScrollTimer();
  EXPECT_EQ(view.TopLine(), top + 5);
}

}  // namespace
}  // namespace orvanta::ui
