#include "shell/ui/result_view.hpp"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "widgets/program_fonts.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

// The gutter beside the text that shows the line numbers.
class LineNumberMargin : public QWidget {
 public:
  explicit LineNumberMargin(ResultView* editor) : QWidget(editor), editor_(editor) {}
  QSize sizeHint() const override { return {editor_->LineNumberMarginWidth(), 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override { editor_->PaintLineNumberMargin(event); }

 private:
  ResultView* editor_;
};

namespace {

// Nine points, or the desktop's size when that is larger.
QFont ResultFont() {
  QFont font = FixedPitchFont(QStringLiteral("Lucida Console"));
  font.setPointSizeF(std::max(9.0, QGuiApplication::font().pointSizeF()));
  return font;
}

// Keeps the view's type at ResultFont when the desktop's type changes while it runs (the
// application hears of it; the view, with a type of its own, does not).
class FollowsDesktopType : public QObject {
 public:
  explicit FollowsDesktopType(QWidget* view) : QObject(view), view_(view) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == QCoreApplication::instance() && event->type() == QEvent::ApplicationFontChange) {
      view_->setFont(ResultFont());
    }
    return false;
  }

 private:
  QWidget* view_;
};

// The view's own text: lines separated by paragraph separators; the core form uses CR LF.
QString ToViewText(std::string_view cp1252) {
  QString text = ToQString(cp1252);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

std::string ToCoreText(QString text) {
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  return ToCp1252(text);
}

// The view holds its last line break as a final empty block: a view that is not empty always
// ends with one, so the end of the text is the start of that empty block.
bool EmptyFinalBlock(const QTextDocument* document) {
  const QTextBlock last = document->lastBlock();
  return last.blockNumber() > 0 && last.length() == 1;
}

}  // namespace

ResultView::ResultView(QWidget* parent)
    : QPlainTextEdit(parent), line_number_margin_(new LineNumberMargin(this)) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
  // A line wider than the view (a result line of many factors, a table row of ten large
  // numbers) goes on in the next screen line, marked in the margin, rather than off to the
  // side: the result of the exercise stays readable without scrolling sideways. The rows of a
  // division table have their spaces in the same places, so they break at the same column and
  // the table still lines up.
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFont(ResultFont());
  new FollowsDesktopType(this);

  connect(this, &QPlainTextEdit::blockCountChanged, this, [this](int) { UpdateMarginWidth(); });
  connect(this, &QPlainTextEdit::updateRequest, this, &ResultView::UpdateMarginArea);
  UpdateMarginWidth();
}

std::string ResultView::Text() const {
  QString text = document()->toRawText();
  if (text.isEmpty()) return {};
  if (EmptyFinalBlock(document())) {
    text.chop(1);  // the final empty block's separator stands for the last line break
  }
  std::string result = ToCoreText(text);
  result += "\r\n";
  return result;
}

void ResultView::SetText(std::string_view cp1252) {
  QString text = ToViewText(cp1252);
  if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
  reserved_lines_ = 0;
  setPlainText(text);
  CursorAtStart();
}

void ResultView::AppendText(std::string_view cp1252) {
  QString text = ToViewText(cp1252);
  if (text.isEmpty()) return;
  if (!text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  if (!document()->isEmpty() && !EmptyFinalBlock(document())) cursor.insertBlock();
  cursor.insertText(text);
}

std::size_t ResultView::Size() const {
  const QTextDocument* text_document = document();
  const std::size_t characters = static_cast<std::size_t>(text_document->characterCount());
  const std::size_t blocks = static_cast<std::size_t>(text_document->blockCount());
  if (characters <= 1) return 0;
  // characterCount counts one separator per block; the text counts two per line break.
  return EmptyFinalBlock(text_document) ? characters + blocks - 2 : characters + blocks;
}

int ResultView::PositionInDocument(std::size_t position) const {
  const std::size_t offset = position > 0 ? position - 1 : 0;
  std::size_t line_start = 0;  // offset of the block's first character in the core text
  for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
    const std::size_t length = static_cast<std::size_t>(block.length() - 1);
    if (offset <= line_start + length) {
      return block.position() + static_cast<int>(offset - line_start);
    }
    if (offset < line_start + length + 2) {
      return block.position() + static_cast<int>(length);
    }
    line_start += length + 2;
  }
  return document()->characterCount() - 1;
}

std::size_t ResultView::PositionInText(int document_position) const {
  const QTextBlock block = document()->findBlock(document_position);
  return static_cast<std::size_t>(document_position) +
         static_cast<std::size_t>(std::max(block.blockNumber(), 0)) + 1;
}

void ResultView::Select(std::size_t start, std::size_t end) {
  SelectInDocument(PositionInDocument(start), PositionInDocument(std::max(start, end)));
}

bool ResultView::SelectSpan(std::string_view start_text, std::string_view last_line) {
  const QTextDocument* text_document = document();
  const QTextCursor start =
      text_document->find(ToQString(start_text), 0, QTextDocument::FindCaseSensitively);
  if (start.isNull()) return false;
  // In Text() every line but the final empty block's ends with a line break; the line break
  // counts, so the search goes on from the character after the start.
  const QString last = ToQString(last_line);
  const QTextBlock final_block = text_document->lastBlock();
  const bool skip_final = EmptyFinalBlock(text_document);
  for (QTextCursor found = text_document->find(last, start.selectionStart() + 1,
                                               QTextDocument::FindCaseSensitively);
       !found.isNull(); found = text_document->find(last, found.selectionStart() + 1,
                                                    QTextDocument::FindCaseSensitively)) {
    const QTextBlock block = found.block();
    if (found.selectionEnd() != block.position() + block.length() - 1) continue;
    if (skip_final && block == final_block) break;
    const int end =
        block == final_block ? block.position() + block.length() - 1 : block.next().position();
    SelectInDocument(start.selectionStart(), end);
    return true;
  }
  return false;
}

void ResultView::SelectInDocument(int anchor, int position) {
  QTextCursor cursor(document());
  // Show the start of the range first, so that a long block is seen from its header line.
  cursor.setPosition(anchor);
  setTextCursor(cursor);
  ensureCursorVisible();
  cursor.setPosition(position, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  ensureCursorVisible();
  const QTextBlock first = document()->findBlock(anchor);
  if (first.isValid() && blockBoundingGeometry(first).translated(contentOffset()).top() < 0) {
    verticalScrollBar()->setValue(first.firstLineNumber());  // the bar counts screen lines
  }
}

std::size_t ResultView::SelectionStart() const {
  return PositionInText(textCursor().selectionStart());
}

std::size_t ResultView::SelectionEnd() const {
  return PositionInText(textCursor().selectionEnd());
}

std::string ResultView::SelectedText() const {
  return ToCoreText(textCursor().selectedText());
}

void ResultView::ReplaceSelection(std::string_view cp1252) {
  QTextCursor cursor = textCursor();
  cursor.insertText(ToViewText(cp1252));
  setTextCursor(cursor);
  ensureCursorVisible();
}

void ResultView::SelectAll() {
  selectAll();
}

void ResultView::Copy() {
  const QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return;
  QString text = cursor.selectedText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  QGuiApplication::clipboard()->setText(text);
}

void ResultView::CursorAtStart() {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::Start);
  setTextCursor(cursor);
}

int ResultView::LineNumberMarginWidth() const {
  int digits = 1;
  for (int largest = std::max({1, blockCount() - 1, reserved_lines_}); largest >= 10;
       largest /= 10) {
    ++digits;
  }
  digits = std::max(digits, 2);
  return 10 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

int ResultView::RightEdgePosition() const {
  const QFontMetricsF measures(font());
  const qreal x = contentOffset().x() + document()->documentMargin() +
                  measures.horizontalAdvance(QLatin1Char('M')) * kRightEdgeColumn;
  return static_cast<int>(x + 0.5);
}

void ResultView::ReserveLineNumbers(int lines) {
  reserved_lines_ = lines;
  UpdateMarginWidth();
}

void ResultView::UpdateMarginWidth() {
  setViewportMargins(LineNumberMarginWidth(), 0, 0, 0);
}

void ResultView::UpdateMarginArea(const QRect& area, int vertical_offset) {
  if (vertical_offset != 0) {
    line_number_margin_->scroll(0, vertical_offset);
  } else {
    line_number_margin_->update(0, area.y(), line_number_margin_->width(), area.height());
  }
  if (area.contains(viewport()->rect())) UpdateMarginWidth();
}

void ResultView::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect area = contentsRect();
  line_number_margin_->setGeometry(
      QRect(area.left(), area.top(), LineNumberMarginWidth(), area.height()));
}

void ResultView::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  QPainter painter(viewport());
  painter.setPen(QColor(192, 192, 192));
  const int x = RightEdgePosition();
  painter.drawLine(x, 0, x, viewport()->height());
}

QString ResultView::ContinuationMark() const {
  const QChar arrow(0x21AA);  // ↪
  return QFontMetrics(font()).inFontUcs4(arrow.unicode()) ? QString(arrow)
                                                          : QString(QChar(0x00BB));  // »
}

std::vector<ResultView::MarginLabel> ResultView::MarginLabels(int top_limit,
                                                              int bottom_limit) const {
  std::vector<MarginLabel> labels;
  const QTextBlock last = document()->lastBlock();
  const bool hide_last = EmptyFinalBlock(document());
  const QString mark = ContinuationMark();
  QTextBlock block = firstVisibleBlock();
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  while (block.isValid() && top <= bottom_limit) {
    const int bottom = top + qRound(blockBoundingRect(block).height());
    if (block.isVisible() && bottom >= top_limit && !(hide_last && block == last)) {
      labels.push_back({top, QString::number(block.blockNumber())});
      const QTextLayout* layout = block.layout();
      for (int i = 1; layout != nullptr && i < layout->lineCount(); ++i) {
        labels.push_back({top + qRound(layout->lineAt(i).y()), mark});
      }
    }
    block = block.next();
    top = bottom;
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

void ResultView::contextMenuEvent(QContextMenuEvent* event) {
  if (context_menu_ == nullptr) {
    QPlainTextEdit::contextMenuEvent(event);
    return;
  }
  context_menu_->popup(event->globalPos());
}

}  // namespace orvanta::ui
