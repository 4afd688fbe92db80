/*
 * Builds the practice window and runs one exercise at a time in it. Start replaces checker_, which
 * is null until the first valid set of numbers, and BuildExercise then lays out an entry for the
 * steps; fields_, decorations_ and last_checked_ share the step's index. An answer or a help
 * button goes to the checker first, then Say reports the outcome, Refresh brings the widgets in
 * line with the checker's records, and FocusNextField moves on where that applies. Print and
 * SavePdf render the same document from the checker's current state.
 */
#include "practice/ui/practice_window.hpp"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>
#include <random>

#include "calculation/number_format.hpp"
#include "calculation/operations.hpp"
#include "export/practice_sheet.hpp"
#include "export/ui/page_painter.hpp"
#include "localization/catalogue.hpp"
#include "localization/print_texts.hpp"
#include "practice/practice_draw.hpp"
#include "practice/practice_feedback.hpp"
#include "practice/practice_report.hpp"
#include "text/text_lines.hpp"
#include "widgets/accessibility.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/file_error_message.hpp"
#include "widgets/leave_handler.hpp"
#include "widgets/named_components.hpp"
#include "widgets/path_conversion.hpp"
#include "widgets/program_fonts.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {
namespace {

// Marks of an entry: right (also a step shown), still wrong, or not checked.
const QString kRightStyle = QStringLiteral("QLineEdit { background: #dcf2dc; }");
const QString kShownStyle = QStringLiteral("QLineEdit { background: #dde7f7; }");
const QString kWrongStyle =
    QStringLiteral("QLineEdit { background: #fbe3e3; border: 2px solid #c03030; }");

// AddField multiplies these by the width of a "0" in the entry's font.
constexpr int kNumberWidth = 9;    // characters of a number entry
constexpr int kFactorsWidth = 26;  // characters of a factors entry

bool IsFactors(StepKind kind) {
  return kind == StepKind::kFactors || kind == StepKind::kNumberFactors;
}

// Picks the operation that writes the full working for a kind; ShowWorking runs it. The last
// return is reached only by a value outside the enumeration.
AppendOperation WorkingOf(PracticeKind kind) {
  switch (kind) {
    case PracticeKind::kTable:
      return AppendFactorization;
    case PracticeKind::kLcm:
      return AppendLcm;
    case PracticeKind::kGcdFromFactors:
      return AppendGcd;
    case PracticeKind::kSuccessiveDivision:
      return AppendSuccessiveDivision;
  }
  return AppendFactorization;
}

}  // namespace

// The texts are looked up with the member language_code_, not the parameter, which has been moved
// from by then; the member must therefore stay declared before texts_ and calculation_. The "EN"
// texts are evaluated even when the language is found, so they have to exist.
PracticeWindow::PracticeWindow(Dialogs& dialogs, std::string language_code,
                               std::string settings_line, QWidget* parent)
    : QWidget(parent, Qt::Window),
      dialogs_(dialogs),
      language_code_(std::move(language_code)),
      settings_line_(std::move(settings_line)),
      texts_(PracticeTextsFor(language_code_).value_or(*PracticeTextsFor("EN"))),
      calculation_(CalculationTextsFor(language_code_).value_or(*CalculationTextsFor("EN"))) {
  setObjectName(QStringLiteral("PracticeWindow"));
  const auto text = [this](std::string_view name) { return ToQString(texts_[name]); };
  setWindowTitle(text("Title"));
  setAccessibleName(text("Title"));

  // Ties a caption to its input: the buddy link lets the caption's shortcut reach the widget, and
  // the same caption without its colon becomes the accessible name. The input must be created
  // before this is called.
  const auto label = [&](const char* name, std::string_view caption, QWidget* buddy) {
    QLabel* created = CreateLabel(this, name);
    created->setText(text(caption));
    created->setBuddy(buddy);
    buddy->setAccessibleName(WithoutColon(text(caption)));
    return created;
  };
  const auto button = [&](const char* name, std::string_view caption) {
    auto* created = Create<QPushButton>(this, name);
    created->setText(text(caption));
    created->setAccessibleName(text(caption));
    created->setAutoDefault(false);
    return created;
  };

  ComboBox_Kind = Create<QComboBox>(this, "ComboBox_Kind");
  // The items stand in the order of kPracticeKinds, because Draw and Start use the current index
  // directly as an index into it.
  for (const PracticeKind kind : kPracticeKinds) ComboBox_Kind->addItem(text(KindName(kind)));
  Edit_Numbers = Create<QLineEdit>(this, "Edit_Numbers");
  SpinBox_Count = Create<QSpinBox>(this, "SpinBox_Count");
  SpinBox_Count->setRange(static_cast<int>(kMinPracticeNumbers),
                          static_cast<int>(kMaxPracticeNumbers));
  ComboBox_Level = Create<QComboBox>(this, "ComboBox_Level");
  for (const int32_t level : kPracticeLevels) {
    // The level itself travels as item data, so Draw does not have to parse the formatted caption.
    ComboBox_Level->addItem(ToQString(PFormatNumInt(settings_line_, static_cast<double>(level))),
                            level);
  }
  SpinBox_Seed = Create<QSpinBox>(this, "SpinBox_Seed");
  SpinBox_Seed->setRange(0, static_cast<int>(kMaxSeed));
  std::random_device device;
  // The remainder keeps the random start value within 0 to kMaxSeed, the range set just above.
  SpinBox_Seed->setValue(static_cast<int>(device() % (kMaxSeed + 1)));
  Button_Draw = button("Button_Draw", "Draw");
  Button_Start = button("Button_Start", "Start");

  auto* exercise_box = Create<QGroupBox>(this, "GroupBox_Exercise");
  exercise_box->setTitle(text("ExerciseGroup"));
  auto* exercise_grid = new QGridLayout(exercise_box);
  exercise_grid->addWidget(label("Label_Kind", "KindLabel", ComboBox_Kind), 0, 0);
  exercise_grid->addWidget(ComboBox_Kind, 0, 1, 1, 5);
  exercise_grid->addWidget(label("Label_Numbers", "NumbersLabel", Edit_Numbers), 1, 0);
  exercise_grid->addWidget(Edit_Numbers, 1, 1, 1, 4);
  exercise_grid->addWidget(Button_Start, 1, 5);
  exercise_grid->addWidget(label("Label_Count", "CountLabel", SpinBox_Count), 2, 0);
  exercise_grid->addWidget(SpinBox_Count, 2, 1);
  exercise_grid->addWidget(label("Label_Level", "LevelLabel", ComboBox_Level), 2, 2);
  exercise_grid->addWidget(ComboBox_Level, 2, 3);
  exercise_grid->addWidget(label("Label_Seed", "SeedLabel", SpinBox_Seed), 2, 4);
  exercise_grid->addWidget(SpinBox_Seed, 2, 5);
  exercise_grid->addWidget(Button_Draw, 3, 5);

  ScrollArea_Work = Create<QScrollArea>(this, "ScrollArea_Work");
  ScrollArea_Work->setWidgetResizable(true);
  ScrollArea_Work->setAccessibleName(text("WorkArea"));

  Label_Feedback = CreateLabel(this, "Label_Feedback");
  Label_Feedback->setWordWrap(true);
  Label_Feedback->setAccessibleName(text("FeedbackName"));
  // Height for several lines is reserved, so the rows around the label move less when a short
  // message follows a long one.
  Label_Feedback->setMinimumHeight(Label_Feedback->fontMetrics().lineSpacing() * 3);
  QFont feedback_font = Label_Feedback->font();
  feedback_font.setPointSizeF(feedback_font.pointSizeF() * 1.15);
  Label_Feedback->setFont(feedback_font);
  Label_Summary = CreateLabel(this, "Label_Summary");
  Label_Summary->setAccessibleName(text("Summary.Title"));
  // Refresh shows it once the exercise is finished.
  Label_Summary->setVisible(false);

  Button_ShowStep = button("Button_ShowStep", "ShowStep");
  Button_TableEnds = button("Button_TableEnds", "TableEnds");
  Button_ShowWorking = button("Button_ShowWorking", "ShowWorking");
  Button_Finish = button("Button_Finish", "Finish");
  Button_Print = button("Button_Print", "Print");
  Button_SavePdf = button("Button_SavePdf", "SavePdf");
  auto* help_buttons = new QHBoxLayout;
  for (QPushButton* b : {Button_ShowStep, Button_TableEnds, Button_ShowWorking, Button_Finish}) {
    help_buttons->addWidget(b);
  }
  help_buttons->addStretch(1);
  auto* output_buttons = new QHBoxLayout;
  output_buttons->addStretch(1);
  output_buttons->addWidget(Button_Print);
  output_buttons->addWidget(Button_SavePdf);

  PlainTextEdit_Working = Create<QPlainTextEdit>(this, "PlainTextEdit_Working");
  PlainTextEdit_Working->setReadOnly(true);
  PlainTextEdit_Working->setFont(FixedPitchFont());
  PlainTextEdit_Working->setAccessibleName(text("WorkingName"));
  PlainTextEdit_Working->setVisible(false);

  auto* column = new QVBoxLayout(this);
  column->addWidget(exercise_box);
  // With the working visible, the entries take three parts of the spare height to its two.
  column->addWidget(ScrollArea_Work, 3);
  column->addWidget(Label_Feedback);
  column->addLayout(help_buttons);
  column->addWidget(Label_Summary);
  column->addWidget(PlainTextEdit_Working, 2);
  column->addLayout(output_buttons);

  connect(Button_Draw, &QPushButton::clicked, this, &PracticeWindow::Draw);
  connect(Button_Start, &QPushButton::clicked, this, &PracticeWindow::Start);
  connect(Edit_Numbers, &QLineEdit::returnPressed, this, &PracticeWindow::Start);
  connect(Button_ShowStep, &QPushButton::clicked, this, &PracticeWindow::ShowNextStep);
  connect(Button_TableEnds, &QPushButton::clicked, this, &PracticeWindow::ClaimTableEnd);
  connect(Button_ShowWorking, &QPushButton::clicked, this, &PracticeWindow::ShowWorking);
  connect(Button_Finish, &QPushButton::clicked, this, &PracticeWindow::Finish);
  connect(Button_Print, &QPushButton::clicked, this, &PracticeWindow::Print);
  connect(Button_SavePdf, &QPushButton::clicked, this, &PracticeWindow::SavePdf);
  // The test is on the position in the list, so reordering kPracticeKinds changes which kind
  // switches the count off.
  connect(ComboBox_Kind, &QComboBox::currentIndexChanged, this,
          [this] { SpinBox_Count->setEnabled(ComboBox_Kind->currentIndex() != 3); });

  // The drop-downs and text parts of the lists and spin boxes carry their owners' names.
  NameFromCaptions(this);
  Say(texts_["Guide.Start"]);
  // There is no checker yet, so this disables the buttons that need an exercise.
  Refresh();
  resize(760, 620);
}

PracticeWindow::~PracticeWindow() = default;

// Takes off one colon at the very end and then trims: "Level:" becomes "Level". A caption with a
// space after the colon keeps the colon, as the test comes before the trimming.
QString PracticeWindow::WithoutColon(QString caption) {
  if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
  return caption.trimmed();
}

// Null for a step out of range, which includes any step before the first exercise is built.
QLineEdit* PracticeWindow::Field(std::size_t step) const {
  return step < fields_.size() ? fields_[step] : nullptr;
}

void PracticeWindow::Say(const std::string& text) {
  Label_Feedback->setText(ToQString(text));
}

// Fills in the numbers but starts nothing: an exercise in progress stays as it is until Start
// reads the line back. The numbers are formatted with the same settings line that Start passes to
// ReadPracticeNumbers.
void PracticeWindow::Draw() {
  const auto kind = kPracticeKinds[static_cast<std::size_t>(ComboBox_Kind->currentIndex())];
  const std::vector<int32_t> numbers =
      DrawPracticeNumbers(kind, SpinBox_Count->value(), ComboBox_Level->currentData().toInt(),
                          static_cast<uint32_t>(SpinBox_Seed->value()));
  QStringList shown;
  for (const int32_t n : numbers) {
    shown << ToQString(PFormatNumInt(settings_line_, static_cast<double>(n)));
  }
  Edit_Numbers->setText(shown.join(QStringLiteral(", ")));
}

// Returns false and leaves the current exercise untouched when the numbers do not suit the kind.
// Otherwise the order matters: BuildExercise reads the new checker, Refresh needs the entries it
// creates, and the focus goes to an entry that Refresh has made visible.
bool PracticeWindow::Start() {
  const auto kind = kPracticeKinds[static_cast<std::size_t>(ComboBox_Kind->currentIndex())];
  const std::vector<int32_t> numbers =
      ReadPracticeNumbers(ToCp1252(Edit_Numbers->text()), settings_line_);
  if (!PracticeNumbersFit(kind, numbers)) {
    const auto format = [this](int32_t n) {
      return PFormatNumInt(settings_line_, static_cast<double>(n));
    };
    Say(texts_.Fill(kind == PracticeKind::kSuccessiveDivision ? "NumbersTwo" : "NumbersWrong",
                    format(kMinPracticeNumber), format(kMaxPracticeNumber)));
    Edit_Numbers->setFocus();
    return false;
  }
  checker_ = std::make_unique<PracticeChecker>(MakePracticeExercise(kind, numbers), settings_line_);
  // The working on display belongs to the previous exercise.
  PlainTextEdit_Working->clear();
  PlainTextEdit_Working->setVisible(false);
  BuildExercise();
  Say(GuidanceText(*checker_, texts_));
  Refresh();
  FocusNextField();
  return true;
}

// Panel_Work becomes the owner, so BuildExercise must have created it first. Plain text keeps Qt
// from reading a caption as markup.
QLabel* PracticeWindow::WorkLabel(const std::string& caption) {
  auto* created = new QLabel(ToQString(caption), Panel_Work);
  created->setTextFormat(Qt::PlainText);
  created->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return created;
}

// Creates the entry for a step and files it under the step's index, so fields_ must already have
// its full size. The handlers capture the index rather than the widget, and CheckField looks the
// entry up again.
QLineEdit* PracticeWindow::AddField(std::size_t step) {
  const PracticeStep& s = checker_->Exercise().steps[step];
  auto* field = new QLineEdit(Panel_Work);
  field->setObjectName(QStringLiteral("Edit_Step%1").arg(step));
  field->setAccessibleName(ToQString(StepName(s, checker_->Exercise(), texts_, settings_line_)));
  const int characters = IsFactors(s.kind) ? kFactorsWidth : kNumberWidth;
  // With a "0" 8 pixels wide, a number entry gets 8 * 9 + 12 = 84 pixels and a factors entry 8 *
  // 26 + 12 = 220.
  field->setFixedWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * characters + 12);
  field->setAlignment(IsFactors(s.kind) ? Qt::AlignLeft : Qt::AlignRight);
  // Enter and leaving the entry both check it, but the flag makes them differ: Enter also submits
  // an empty entry and selects a wrong one for retyping.
  connect(field, &QLineEdit::returnPressed, this, [this, step] { CheckField(step, true); });
  CallOnLeave(field, [this, step] { CheckField(step, false); });
  fields_[step] = field;
  return field;
}

// Walks the steps once and places their entries in a grid. Number k of a table stands in column
// 2k, a comma in 2k + 1, the bar in 2n - 1 and the divisor in 2n; with two numbers that is 0 and
// 2, 1, 3 and 4. Some steps are laid out together with the ones after them, so the loop index is
// moved on inside the cases.
void PracticeWindow::BuildExercise() {
  // A new panel for each exercise; the scroll area deletes the previous one.
  Panel_Work = new QWidget;
  Panel_Work->setObjectName(QStringLiteral("Panel_Work"));
  Panel_Work->setAccessibleName(ToQString(texts_["WorkArea"]));
  // Set before any entry is added, because AddField measures its width with the font inherited
  // from the panel.
  Panel_Work->setFont(FixedPitchFont());
  const PracticeExercise& e = checker_->Exercise();
  // Three lists with one place per step; the pointers to the previous exercise's widgets are
  // dropped here. An empty string in last_checked_ means nothing has been checked yet.
  fields_.assign(e.steps.size(), nullptr);
  decorations_.assign(e.steps.size(), {});
  last_checked_.assign(e.steps.size(), QString());
  work_grid_ = new QGridLayout(Panel_Work);
  work_grid_->setHorizontalSpacing(6);
  const auto format = [this](int64_t n) {
    return PFormatNumInt(settings_line_, static_cast<double>(n));
  };
  const std::string numbers = [&] {
    std::string text;
    for (std::size_t k = 0; k < e.values.size(); ++k)
      text += (k > 0 ? ", " : "") + format(e.values[k]);
    return text;
  }();
  // After a table this is the last row in use; after a list of factors or divisions it is the next
  // free one. As the result line goes one row further, it follows a table directly but leaves an
  // empty grid row below a list.
  int grid_row = 0;
  const int columns = static_cast<int>(e.values.size());
  // The result line, ":. l.c.m.(12, 18) = [factors] = [value]", on a line of its own.
  const auto result_line = [&](const std::string& start) {
    auto* line = new QHBoxLayout;
    QLabel* opening = WorkLabel(":. " + start + numbers + ") =");
    line->addWidget(opening);
    // The step count stands for "none found yet". The lambda is called from a kFactors or kValue
    // step, so the search finds at least that one and decorations_[first] is valid below.
    std::size_t first = e.steps.size();
    for (std::size_t i = 0; i < e.steps.size(); ++i) {
      const StepKind kind = e.steps[i].kind;
      if (kind != StepKind::kFactors && kind != StepKind::kValue) continue;
      if (kind == StepKind::kValue && first != e.steps.size() &&
          e.steps[first].kind == StepKind::kFactors) {
        QLabel* equals = WorkLabel("=");
        line->addWidget(equals);
        // The sign belongs to the value's step and stays hidden until that entry shows, while the
        // opening text shows with the first entry of the line.
        decorations_[i].push_back(equals);
      }
      if (first == e.steps.size()) first = i;
      line->addWidget(AddField(i));
    }
    line->addStretch(1);
    decorations_[first].push_back(opening);
    work_grid_->addLayout(line, ++grid_row, 0, 1, 2 * columns + 1);
  };

  for (std::size_t i = 0; i < e.steps.size(); ++i) {
    const PracticeStep& s = e.steps[i];
    switch (s.kind) {
      case StepKind::kDivisor:
      case StepKind::kTableEnd: {
        // A row as the working writes it: the numbers in even columns, commas between them,
        // then the bar and the divisor.
        const int row = static_cast<int>(s.row);
        // The starting numbers are given, so they are labels; the numbers of later rows are
        // entries placed by the kRowNumber case.
        if (s.row == 0) {
          for (int k = 0; k < columns; ++k) {
            work_grid_->addWidget(WorkLabel(format(e.values[static_cast<std::size_t>(k)])), 0,
                                  2 * k);
          }
        }
        std::vector<QWidget*> between;
        for (int k = 0; k + 1 < columns; ++k) {
          QLabel* comma = WorkLabel(",");
          work_grid_->addWidget(comma, row, 2 * k + 1);
          between.push_back(comma);
        }
        QLabel* bar = WorkLabel("|");
        between.push_back(bar);
        work_grid_->addWidget(bar, row, 2 * columns - 1);
        work_grid_->addWidget(AddField(i), row, 2 * columns);
        // The commas and the bar show with their row: the first row's at once, the others'
        // with their numbers.
        if (s.row > 0) {
          // Relies on the numbers of a row standing directly before its divisor in the step list.
          // With two numbers and the divisor at step 3, the numbers are steps 1 and 2, and the
          // marks go to step 1.
          auto& shown_with = decorations_[i - e.values.size()];
          shown_with.insert(shown_with.end(), between.begin(), between.end());
        }
        grid_row = row;
        break;
      }
      case StepKind::kRowNumber:
        work_grid_->addWidget(AddField(i), static_cast<int>(s.row), 2 * static_cast<int>(s.column));
        break;
      case StepKind::kNumberFactors: {
        // The text from the catalogue opens the parenthesis that is closed here.
        QLabel* start = WorkLabel(calculation_.Msg_DPF + format(e.sorted[s.row]) + ") =");
        work_grid_->addWidget(start, grid_row, 0);
        work_grid_->addWidget(AddField(i), grid_row++, 1, Qt::AlignLeft);
        break;
      }
      // A division is four steps in a row: dividend, divisor, quotient and remainder. They are
      // laid out on one line here, and the signs between them show and hide with the dividend.
      case StepKind::kDividend: {
        auto* line = new QHBoxLayout;
        line->addWidget(AddField(i));
        // " Rest = " without its outer spaces.
        const std::string rest =
            calculation_.Msg_Resto.substr(1, calculation_.Msg_Resto.size() - 2);
        for (const auto& [caption, step] :
             std::initializer_list<std::pair<std::string, std::size_t>>{
                 {"\xF7", i + 1}, {"=", i + 2}, {rest, i + 3}}) {
          QLabel* between = WorkLabel(caption);
          line->addWidget(between);
          decorations_[i].push_back(between);
          line->addWidget(AddField(step));
        }
        line->addStretch(1);
        work_grid_->addLayout(line, grid_row++, 0, 1, 2 * columns + 1);
        // Together with the loop's own increment this lands on the step after the remainder.
        i += 3;
        break;
      }
      case StepKind::kFactors:
        result_line(e.kind == PracticeKind::kLcm ? calculation_.Msg_MMC : calculation_.Msg_MDC);
        // result_line has placed the value's entry too, so the walk ends here; going on would add
        // that entry twice.
        i = e.steps.size();
        break;
      // Reached when no factors step came first, so the line holds the value alone.
      case StepKind::kValue:
        result_line(calculation_.Msg_MDC);
        i = e.steps.size();
        break;
      default:
        break;
    }
  }
  // Spare width goes to the column after the divisor and spare height below the last line, which
  // keeps the working together at the top left.
  work_grid_->setColumnStretch(2 * columns + 1, 1);
  work_grid_->setRowStretch(grid_row + 1, 1);
  ScrollArea_Work->setWidget(Panel_Work);

  // Tab and Enter go through the entries in working order, then to the buttons.
  QWidget* previous = nullptr;
  // Needs an entry for each step by now; Refresh dereferences them as well.
  for (QLineEdit* field : fields_) {
    if (previous != nullptr) setTabOrder(previous, field);
    previous = field;
  }
  for (QWidget* next :
       std::initializer_list<QWidget*>{Button_ShowStep, Button_TableEnds, Button_ShowWorking,
                                       Button_Finish, Button_Print, Button_SavePdf}) {
    setTabOrder(previous, next);
    previous = next;
  }
}

// Derives visibility, editing, colours and buttons from the checker, so it can be called again at
// any time and must be called after the checker changes. Without a checker it only sets the
// buttons and hides the summary.
void PracticeWindow::Refresh() {
  const bool active = checker_ && !checker_->Finished();
  if (checker_) {
    const PracticeExercise& e = checker_->Exercise();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      const StepRecord& record = checker_->Records()[i];
      // The GCD by successive division may be read at any time: stopping early is a mistake to
      // point out, not a field to hide.
      const bool visible =
          record.done || checker_->IsOpen(i) ||
          (e.kind == PracticeKind::kSuccessiveDivision && e.steps[i].kind == StepKind::kValue);
      QLineEdit* field = fields_[i];
      field->setVisible(visible);
      for (QWidget* decoration : decorations_[i]) decoration->setVisible(visible);
      const bool editable = active && !record.done;
      field->setReadOnly(!editable);
      // Without a focus policy, Tab passes over entries that are done.
      field->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
      // Replaces a red mark left by an earlier try. An entry not done keeps its style, so a wrong
      // mark survives this call.
      if (record.done) field->setStyleSheet(record.shown ? kShownStyle : kRightStyle);
    }
  }
  const bool table = checker_ && (checker_->Exercise().kind == PracticeKind::kTable ||
                                  checker_->Exercise().kind == PracticeKind::kLcm);
  Button_ShowStep->setEnabled(active);
  // Also visible before the first exercise, though disabled; it disappears for the two GCD kinds.
  Button_TableEnds->setVisible(!checker_ || table);
  Button_TableEnds->setEnabled(active && table);
  Button_ShowWorking->setEnabled(checker_ != nullptr);
  Button_Finish->setEnabled(active);
  Button_Print->setEnabled(checker_ != nullptr);
  Button_SavePdf->setEnabled(checker_ != nullptr);
  const bool finished = checker_ && checker_->Finished();
  Label_Summary->setVisible(finished);
  // Rebuilt on each call, so looking at the working after the end still updates the summary.
  if (finished) {
    QStringList lines{ToQString(texts_["Summary.Title"])};
    for (const std::string& line : SummaryLines(checker_->Summary(), texts_)) {
      lines << ToQString(line);
    }
    Label_Summary->setText(lines.join(QLatin1Char('\n')));
  }
}

// Goes to the first entry that is both open and not done, or to the print button at the end. Call
// it after Refresh, which makes that entry visible and enables the button.
void PracticeWindow::FocusNextField() {
  if (!checker_ || checker_->Finished()) {
    Button_Print->setFocus();
    return;
  }
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (!checker_->Records()[i].done && checker_->IsOpen(i)) {
      fields_[i]->setFocus();
      return;
    }
  }
}

void PracticeWindow::CheckField(std::size_t step, bool by_enter) {
  // A right answer by Enter moves the focus, which makes the leave handler call this again for the
  // same step; the done record stops that second call.
  if (!checker_ || step >= fields_.size() || fields_[step] == nullptr ||
      checker_->Records()[step].done) {
    return;
  }
  QLineEdit* field = fields_[step];
  const QString typed = field->text();
  // Passing through an empty entry is no try. Enter on an empty one goes on to the checker, which
  // can answer with kNothingTyped.
  if (!by_enter && typed.trimmed().isEmpty()) return;
  // An entry already answered is not counted again when the pupil passes through it.
  if (!typed.trimmed().isEmpty() && typed == last_checked_[step]) {
    if (by_enter) field->selectAll();
    return;
  }
  const Verdict verdict = checker_->Check(step, ToCp1252(typed));
  Say(FeedbackText(verdict, *checker_, texts_));
  // These verdicts do not count as an answer. The text is not remembered, so the same entry can be
  // checked again, for instance once its step has opened.
  if (verdict.mistake == Mistake::kNothingTyped || verdict.mistake == Mistake::kNotOpenYet) {
    return;
  }
  last_checked_[step] = typed;
  if (verdict.right) {
    const PracticeStep& s = checker_->Exercise().steps[step];
    // The pupil's text gives way to the step's own formatting; an entry that ends the table keeps
    // what was typed.
    if (s.kind != StepKind::kTableEnd) field->setText(ToQString(StepText(s, settings_line_)));
    // Removes the hint that an earlier wrong try left on the entry.
    field->setToolTip({});
    field->setAccessibleDescription({});
    Refresh();
    FocusNextField();
    return;
  }
  field->setStyleSheet(kWrongStyle);
  // Say has just put the feedback in the label. Copying it to the entry keeps the hint available
  // there, for screen readers too, after the label moves on to other text.
  field->setToolTip(Label_Feedback->text());
  field->setAccessibleDescription(Label_Feedback->text());
  Refresh();
  // Typing then replaces the wrong answer. On leaving, the focus is already elsewhere and the
  // entry is left alone.
  if (by_enter) field->selectAll();
}

// The checker decides which step the claim concerns. Only a wrong claim marks that entry, not one
// made too early, and the focus moves on only after a right one.
void PracticeWindow::ClaimTableEnd() {
  if (!checker_) return;
  const Verdict verdict = checker_->ClaimEnd();
  Say(FeedbackText(verdict, *checker_, texts_));
  if (verdict.mistake != Mistake::kNotOpenYet && verdict.step < fields_.size() && !verdict.right) {
    fields_[verdict.step]->setStyleSheet(kWrongStyle);
  }
  Refresh();
  if (verdict.right) FocusNextField();
}

void PracticeWindow::ShowNextStep() {
  if (!checker_) return;
  const std::optional<std::size_t> step = checker_->ShowNextStep();
  // No step left to show, so nothing changes on screen.
  if (!step) return;
  const PracticeStep& s = checker_->Exercise().steps[*step];
  // The end of a table has no text of its own, so its entry is emptied. The colour for a shown
  // step comes from Refresh through the record.
  fields_[*step]->setText(s.kind == StepKind::kTableEnd ? QString()
                                                        : ToQString(StepText(s, settings_line_)));
  const std::string guidance = GuidanceText(*checker_, texts_);
  // Guidance is empty once the exercise is finished; the space is then left out as well.
  Say(guidance.empty() ? texts_["Shown"] : texts_["Shown"] + " " + guidance);
  Refresh();
  FocusNextField();
}

// Runs the operation on the exercise's starting numbers, not on the pupil's entries. The checker
// is told first, so that the summary Refresh may rebuild already counts it.
void PracticeWindow::ShowWorking() {
  if (!checker_) return;
  checker_->NoteWorkingShown();
  const PracticeExercise& e = checker_->Exercise();
  CalculationState state;
  for (std::size_t i = 0; i < e.values.size(); ++i) state.Valores[i] = e.values[i];
  // The count is narrowed to 8 bits and must match the number of values copied above.
  state.Qtd_Valores = static_cast<uint8_t>(e.values.size());
  Lines lines;
  WorkingOf(e.kind)(lines, state, CalculationContext{settings_line_, calculation_});
  PlainTextEdit_Working->setPlainText(ToQString(JoinLines(lines)));
  PlainTextEdit_Working->setVisible(true);
  Refresh();
}

void PracticeWindow::Finish() {
  if (!checker_) return;
  checker_->FinishEarly();
  // GuidanceText gives nothing for a finished exercise, which clears the last message.
  Say(GuidanceText(*checker_, texts_));
  Refresh();
  FocusNextField();
}

void PracticeWindow::Print() {
  if (!checker_) return;
  const PrintDocument document =
      PracticeDocument(*checker_, calculation_, texts_,
                       PrintTextsFor(language_code_).value_or(PrintTexts{}).Msg_Pagina);
  QString title = ToQString(texts_["Print"]);
  // The button's caption serves as the title without its closing ellipsis: "Print…" becomes
  // "Print".
  if (title.endsWith(QChar(0x2026))) title.chop(1);
  // The callback refers to the local document, so it must not be called after this function
  // returns.
  dialogs_.PrintPreview(
      this, title, [&document](QPagedPaintDevice& printer) { PaintDocument(printer, document); });
}

// The function is asked at each save, so it can name a different file each time. With no function
// set, or an empty path returned, no file is protected.
void PracticeWindow::SetProtectedFile(std::function<std::filesystem::path()> protected_file) {
  protected_file_ = std::move(protected_file);
}

// Asks for a name, refuses the protected file, then writes and reports. Each failure shows its
// message and returns, so "Saved" appears only after WritePdf reports no error.
void PracticeWindow::SavePdf() {
  if (!checker_) return;
  QString title = ToQString(texts_["SavePdf"]);
  if (title.endsWith(QChar(0x2026))) title.chop(1);
  const std::string format =
      BuscarTexto(Window::TForm1, "Msg_Formato", language_code_).value_or("Format");
  const std::optional<QString> name =
      dialogs_.SaveFile(this, title, ToQString(format) + QStringLiteral(" PDF|*.pdf"),
                        QStringLiteral(".pdf"), pdf_file_);
  if (!name) return;
  // Remembered before anything is written, so the next dialog starts from this name even if the
  // save fails. A cancelled dialog leaves the earlier name in place.
  pdf_file_ = *name;
  const std::string message =
      BuscarTexto(Window::TForm1, "Msg_ErroGravar", language_code_).value_or("%1: %2");
  // The path is tested for being empty before SameFile compares it with the chosen one.
  if (const std::filesystem::path kept =
          protected_file_ ? protected_file_() : std::filesystem::path();
      !kept.empty() && SameFile(PathFrom(*name), kept)) {
    const FileError error{PathFrom(*name), make_error_code(FileProblem::kOpenDocument)};
    dialogs_.Message(this, windowTitle(), FileErrorMessage(message, error, language_code_),
                     Dialogs::Icon::Error);
    return;
  }
  const PrintDocument document =
      PracticeDocument(*checker_, calculation_, texts_,
                       PrintTextsFor(language_code_).value_or(PrintTexts{}).Msg_Pagina);
  if (const std::optional<FileError> error = WritePdf(document, PathFrom(*name), LocalePaper())) {
    dialogs_.Message(this, windowTitle(), FileErrorMessage(message, *error, language_code_),
                     Dialogs::Icon::Error);
    return;
  }
  // Names the file without its folder.
  Say(texts_.Fill("Saved", ToCp1252(QFileInfo(*name).fileName())));
}

}  // namespace orvanta::ui
