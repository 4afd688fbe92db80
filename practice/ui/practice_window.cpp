/*
 * Runs practice in a window: numbers are typed or drawn, laid out as entry fields, checked step by
 * step, then printed or saved. Start makes the checker and BuildExercise the widgets; fields_,
 * decorations_, entries_ and tries_ are indexed by step number. Enter or leaving a field leads to
 * CheckField, which asks the checker, marks the field and moves on. Refresh derives what is shown,
 * editable and enabled from the checker's records, so handlers change the checker first and
 * refresh afterwards. Messages appear through Say, and Announce hands them to screen readers.
 */
#include "practice/ui/practice_window.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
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
#include <QScrollBar>
#include <QShowEvent>
#include <QSpinBox>
#include <QSplitter>
#include <QStringList>
#include <QVBoxLayout>
#include <mutex>
#include <random>
#include <utility>

#include "calculation/number_format.hpp"
#include "calculation/operations.hpp"
#include "export/practice_sheet.hpp"
#include "export/ui/page_painter.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/catalogue.hpp"
#include "localization/fraction_texts.hpp"
#include "localization/languages.hpp"
#include "localization/print_texts.hpp"
#include "practice/practice_draw.hpp"
#include "practice/practice_entry.hpp"
#include "practice/practice_feedback.hpp"
#include "practice/practice_fractions.hpp"
#include "practice/practice_kind.hpp"
#include "text/text_lines.hpp"
#include "widgets/access_keys.hpp"
#include "widgets/accessibility.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/file_error_message.hpp"
#include "widgets/leave_handler.hpp"
#include "widgets/named_components.hpp"
#include "widgets/path_conversion.hpp"
#include "widgets/program_fonts.hpp"
#include "widgets/secondary_window.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {
namespace {

// Marks of an entry: right (also a step shown), still wrong, or not checked.
const QString kRightStyle = QStringLiteral("QLineEdit { background: #dcf2dc; }");
const QString kShownStyle = QStringLiteral("QLineEdit { background: #dde7f7; }");
const QString kWrongStyle =
    QStringLiteral("QLineEdit { background: #fbe3e3; border: 2px solid #c03030; }");

constexpr int kNumberWidth = 9;    // characters of a number entry
constexpr int kFactorsWidth = 26;  // characters of a factors entry
// The size the window opens at when the screen has room for it.
constexpr QSize kOpeningSize(760, 620);
// BuildExercise gives the panel this name and PracticeInterfaces looks for it; without the match a
// screen reader would meet the plain widget.
const QString kWorkPanelName = QStringLiteral("Panel_Work");
// Must equal the name the constructor gives Label_Feedback, which is written there as a literal of
// its own.
const QString kFeedbackName = QStringLiteral("Label_Feedback");

bool IsFactors(StepKind kind) {
  return kind == StepKind::kFactors || kind == StepKind::kNumberFactors;
}

// The pupil's working as a screen reader meets it: a group of the entries and labels shown so
// far; those of the rows still to come are not there yet.
class AccessibleWorkPanel : public QAccessibleWidget {
 public:
  explicit AccessibleWorkPanel(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

  // The list is gathered anew at each call, so the count and the indexes follow what Refresh has
  // just shown or hidden.
  int childCount() const override { return static_cast<int>(Shown().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = Shown();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
  }

  // An object that is no widget casts to null, which is not in the list, so the answer is -1 for
  // it too.
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  // Asks isHidden, the part's own state, rather than isVisible, so that entries are listed even
  // while the window itself is not on screen. Layouts are children of the panel as well; the cast
  // leaves them out.
  QList<QWidget*> Shown() const {
    QList<QWidget*> shown;
    for (QObject* part : widget()->children()) {
      auto* component = qobject_cast<QWidget*>(part);
      if (component != nullptr && !component->isWindow() && !component->isHidden()) {
        shown << component;
      }
    }
    return shown;
  }
};

// What Orvanta says, as a notification: a screen reader tells one when it shows. Named by its
// text.
class AccessibleFeedback : public QAccessibleWidget {
 public:
  explicit AccessibleFeedback(QLabel* label)
      : QAccessibleWidget(label, QAccessible::Notification) {}

  // The name is read from the label at each request, so it cannot lag behind what Say has set. The
  // description and the other texts come from the base class.
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(kind);
  }
};

// Returning null tells Qt that this factory has nothing for the object, and the search goes on to
// other factories. Both the class name and the object name must match, so other labels and widgets
// keep their usual interfaces.
QAccessibleInterface* PracticeInterfaces(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("QLabel") && object->objectName() == kFeedbackName) {
    return new AccessibleFeedback(static_cast<QLabel*>(object));
  }
  if (class_name != QLatin1String("QWidget") || object->objectName() != kWorkPanelName) {
    return nullptr;
  }
  auto* panel = qobject_cast<QWidget*>(object);
  return panel != nullptr && !panel->isWindow() ? new AccessibleWorkPanel(panel) : nullptr;
}

void InstallPracticeAccessibility() {
  // Factories belong to the whole process, not to a window, so one installation serves each
  // practice window opened later.
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(&PracticeInterfaces); });
}

}  // namespace

// The language code is moved into its member before the texts are looked up by it, which relies on
// the order the members are declared in. The default language's texts are dereferenced even when
// the wanted language is found, because value_or evaluates its argument first; that language must
// therefore have all three sets of texts.
PracticeWindow::PracticeWindow(Dialogs& dialogs, std::string language_code,
                               std::string settings_line, QWidget* parent)
    : QWidget(parent, Qt::Window),
      dialogs_(dialogs),
      language_code_(std::move(language_code)),
      settings_line_(std::move(settings_line)),
      texts_(PracticeTextsFor(language_code_).value_or(*PracticeTextsFor(kDefaultLanguage.code))),
      calculation_(CalculationTextsFor(language_code_)
                       .value_or(*CalculationTextsFor(kDefaultLanguage.code))),
      fraction_texts_(
          FractionTextsFor(language_code_).value_or(*FractionTextsFor(kDefaultLanguage.code))) {
  InstallAccessibility();
  InstallPracticeAccessibility();
  setObjectName(QStringLiteral("PracticeWindow"));
  const auto text = [this](std::string_view name) { return ToQString(texts_[name]); };
  setWindowTitle(text("Title"));
  setAccessibleName(text("Title"));

  // Everything scrolls inside the window when the screen is too small for it (large type).
  ScrollArea_Window = Create<QScrollArea>(this, "ScrollArea_Window");
  ScrollArea_Window->setWidgetResizable(true);
  ScrollArea_Window->setFrameShape(QFrame::NoFrame);
  ScrollArea_Window->setFocusPolicy(Qt::NoFocus);
  auto* content = Create<QWidget>(ScrollArea_Window, "Panel_Window");

  // Needs its field to exist already, which is why the fields are made before the grid is filled.
  // The field takes the caption without its colon as its accessible name.
  const auto label = [&](const char* name, std::string_view caption, QWidget* buddy) {
    QLabel* created = CreateLabel(content, name);
    created->setText(text(caption));
    created->setBuddy(buddy);
    buddy->setAccessibleName(WithoutColon(text(caption)));
    return created;
  };
  const auto button = [&](const char* name, std::string_view caption) {
    auto* created = Create<QPushButton>(content, name);
    created->setText(text(caption));
    created->setAccessibleName(text(caption));
    created->setAutoDefault(false);
    return created;
  };

  ComboBox_Kind = Create<QComboBox>(content, "ComboBox_Kind");
  for (const PracticeKind kind : kPracticeKinds) ComboBox_Kind->addItem(text(KindName(kind)));
  Edit_Numbers = Create<QLineEdit>(content, "Edit_Numbers");
  SpinBox_Count = Create<QSpinBox>(content, "SpinBox_Count");
  SpinBox_Count->setRange(static_cast<int>(kMinPracticeNumbers),
                          static_cast<int>(kMaxPracticeNumbers));
  ComboBox_Level = Create<QComboBox>(content, "ComboBox_Level");
  // The level is kept as the item's data beside its written form. Draw reads the number from
  // there, and SetSettingsLine can rewrite the captions without parsing them.
  for (const int32_t level : kPracticeLevels)
    ComboBox_Level->addItem(ToQString(Format(level)), level);
  SpinBox_Seed = Create<QSpinBox>(content, "SpinBox_Seed");
  SpinBox_Seed->setRange(0, static_cast<int>(kMaxSeed));
  std::random_device device;
  // The remainder lies between 0 and kMaxSeed, the range just set, so the spin box does not have
  // to clamp it.
  SpinBox_Seed->setValue(static_cast<int>(device() % (kMaxSeed + 1)));
  Button_Draw = button("Button_Draw", "Draw");
  Button_Start = button("Button_Start", "Start");

  auto* exercise_box = Create<QGroupBox>(content, "GroupBox_Exercise");
  exercise_box->setTitle(text("ExerciseGroup"));
  auto* exercise_grid = new QGridLayout(exercise_box);
  exercise_grid->addWidget(label("Label_Kind", "KindLabel", ComboBox_Kind), 0, 0);
  exercise_grid->addWidget(ComboBox_Kind, 0, 1, 1, 5);
  exercise_grid->addWidget(label("Label_Numbers", "NumbersLabel", Edit_Numbers), 1, 0);
  exercise_grid->addWidget(Edit_Numbers, 1, 1, 1, 5);
  exercise_grid->addWidget(label("Label_Count", "CountLabel", SpinBox_Count), 2, 0);
  exercise_grid->addWidget(SpinBox_Count, 2, 1);
  exercise_grid->addWidget(label("Label_Level", "LevelLabel", ComboBox_Level), 2, 2);
  exercise_grid->addWidget(ComboBox_Level, 2, 3);
  exercise_grid->addWidget(label("Label_Seed", "SeedLabel", SpinBox_Seed), 2, 4);
  exercise_grid->addWidget(SpinBox_Seed, 2, 5);
  // Drawing comes before starting, on the screen as in the Tab order.
  auto* start_buttons = new QHBoxLayout;
  start_buttons->addStretch(1);
  start_buttons->addWidget(Button_Draw);
  start_buttons->addWidget(Button_Start);
  exercise_grid->addLayout(start_buttons, 3, 0, 1, 6);

  // The pupil's working, and beside it the summary and Orvanta's working once they are shown,
  // so that the finished working stays in sight.
  Splitter_Work = Create<QSplitter>(content, "Splitter_Work");
  Splitter_Work->setChildrenCollapsible(false);
  ScrollArea_Work = Create<QScrollArea>(Splitter_Work, "ScrollArea_Work");
  ScrollArea_Work->setWidgetResizable(true);
  ScrollArea_Work->setFocusPolicy(Qt::NoFocus);
  ScrollArea_Work->setAccessibleName(text("WorkArea"));
  Panel_Side = Create<QWidget>(Splitter_Work, "Panel_Side");
  Splitter_Work->addWidget(ScrollArea_Work);
  Splitter_Work->addWidget(Panel_Side);
  Splitter_Work->setStretchFactor(0, 1);
  Splitter_Work->setStretchFactor(1, 1);

  Label_Feedback = CreateLabel(content, "Label_Feedback");
  Label_Feedback->setTextFormat(Qt::PlainText);
  Label_Feedback->setWordWrap(true);
  // Its name is what it says; what it is, its description.
  Label_Feedback->setAccessibleDescription(text("FeedbackName"));
  // Holds room for several lines, so that the buttons below move less when a longer message
  // appears.
  Label_Feedback->setMinimumHeight(Label_Feedback->fontMetrics().lineSpacing() * 3);
  QFont feedback_font = Label_Feedback->font();
  feedback_font.setPointSizeF(feedback_font.pointSizeF() * 1.15);
  Label_Feedback->setFont(feedback_font);
  Label_Summary = CreateLabel(Panel_Side, "Label_Summary");
  Label_Summary->setAccessibleDescription(text("Summary.Title"));
  Label_Summary->setWordWrap(true);
  Label_Summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Button_ShowStep = button("Button_ShowStep", "ShowStep");
  Button_TableEnds = button("Button_TableEnds", "TableEnds");
  Button_ShowWorking = button("Button_ShowWorking", "ShowWorking");
  Button_Finish = button("Button_Finish", "Finish");
  Button_NewExercise = button("Button_NewExercise", "NewExercise");
  Button_Print = button("Button_Print", "Print");
  Button_SavePdf = button("Button_SavePdf", "SavePdf");
  auto* help_buttons = new QHBoxLayout;
  for (QPushButton* b : {Button_ShowStep, Button_TableEnds, Button_ShowWorking, Button_Finish}) {
    help_buttons->addWidget(b);
  }
  help_buttons->addStretch(1);
  auto* output_buttons = new QHBoxLayout;
  output_buttons->addWidget(Button_NewExercise);
  output_buttons->addStretch(1);
  output_buttons->addWidget(Button_Print);
  output_buttons->addWidget(Button_SavePdf);

  PlainTextEdit_Working = Create<QPlainTextEdit>(Panel_Side, "PlainTextEdit_Working");
  PlainTextEdit_Working->setReadOnly(true);
  PlainTextEdit_Working->setFont(FixedPitchFont());
  PlainTextEdit_Working->setLineWrapMode(QPlainTextEdit::NoWrap);
  PlainTextEdit_Working->setAccessibleName(text("WorkingName"));
  PlainTextEdit_Working->setVisible(false);
  // Beside the summary, it yields room before the window has to scroll.
  PlainTextEdit_Working->setMinimumHeight(PlainTextEdit_Working->fontMetrics().lineSpacing() * 4);
  auto* side = new QVBoxLayout(Panel_Side);
  side->setContentsMargins(0, 0, 0, 0);
  side->addWidget(Label_Summary);
  side->addWidget(PlainTextEdit_Working, 1);
  Panel_Side->setVisible(false);

  auto* column = new QVBoxLayout(content);
  column->addWidget(exercise_box);
  column->addWidget(Splitter_Work, 1);
  column->addWidget(Label_Feedback);
  column->addLayout(help_buttons);
  column->addLayout(output_buttons);
  ScrollArea_Window->setWidget(content);
  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(0, 0, 0, 0);
  whole->addWidget(ScrollArea_Window);

  connect(Button_Draw, &QPushButton::clicked, this, &PracticeWindow::Draw);
  connect(Button_Start, &QPushButton::clicked, this, &PracticeWindow::Start);
  connect(Edit_Numbers, &QLineEdit::returnPressed, this, &PracticeWindow::Start);
  // textEdited is sent for typing but not for setText. Numbers changed by hand thus lose their
  // seed, while those that Draw or SetSettingsLine write keep it.
  connect(Edit_Numbers, &QLineEdit::textEdited, this, [this] { drawn_seed_.reset(); });
  connect(Button_NewExercise, &QPushButton::clicked, this, &PracticeWindow::NewExercise);
  connect(Button_ShowStep, &QPushButton::clicked, this, &PracticeWindow::ShowNextStep);
  connect(Button_TableEnds, &QPushButton::clicked, this, &PracticeWindow::ClaimTableEnd);
  connect(Button_ShowWorking, &QPushButton::clicked, this, &PracticeWindow::ShowWorking);
  connect(Button_Finish, &QPushButton::clicked, this, &PracticeWindow::Finish);
  connect(Button_Print, &QPushButton::clicked, this, &PracticeWindow::Print);
  connect(Button_SavePdf, &QPushButton::clicked, this, &PracticeWindow::SavePdf);
  // Connected after the kinds were added, so filling the list does not call it; the constructor
  // calls ShowKindOptions itself at the end.
  connect(ComboBox_Kind, &QComboBox::currentIndexChanged, this, &PracticeWindow::ShowKindOptions);
  // The entry being typed into stays in sight, however long the working grows.
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { ShowInView(now); });

  setTabOrder(ComboBox_Kind, Edit_Numbers);
  setTabOrder(Edit_Numbers, SpinBox_Count);
  setTabOrder(SpinBox_Count, ComboBox_Level);
  setTabOrder(ComboBox_Level, SpinBox_Seed);
  setTabOrder(SpinBox_Seed, Button_Draw);
  setTabOrder(Button_Draw, Button_Start);

  // Comes after all labels and buttons are made, since it searches the window for them. The
  // accessible names set above were taken from the plain captions and stay free of access key
  // marks.
  ApplyAccessKeys();
  // The drop-downs and text parts of the lists and spin boxes carry their owners' names.
  NameFromCaptions(this);
  Say(texts_["Guide.Start"]);
  ShowKindOptions();
  Refresh();
  resize(FittedToScreen(this, kOpeningSize));
}

PracticeWindow::~PracticeWindow() {
  // The focus moves while the widgets go, after this window's own part is gone.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// Takes off one colon at the very end and then the outer blanks: "Numbers:" becomes "Numbers". A
// colon followed by a blank would stay.
QString PracticeWindow::WithoutColon(QString caption) {
  if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
  return caption.trimmed();
}

std::string PracticeWindow::Format(int64_t n) const {
  return PFormatNumInt(settings_line_, static_cast<double>(n));
}

// Access keys for the labels (which lead to their fields) and the buttons, none shared, in each
// language: the letters are chosen as a menu's are.
void PracticeWindow::ApplyAccessKeys() {
  // AssignAccessKeys works on actions, so each caption gets a temporary one that carries its text
  // there and back. The pointers end with this vector, after the captions have been copied back.
  std::vector<std::pair<QWidget*, std::unique_ptr<QAction>>> captions;
  for (QWidget* component : findChildren<QWidget*>()) {
    auto* label = qobject_cast<QLabel*>(component);
    auto* push = qobject_cast<QPushButton*>(component);
    // A label without a buddy, such as the feedback, is passed over: its key would lead to no
    // field.
    if ((label == nullptr || label->buddy() == nullptr) && push == nullptr) continue;
    const QString caption = label != nullptr ? label->text() : push->text();
    captions.emplace_back(component, std::make_unique<QAction>(caption));
  }
  QList<QAction*> actions;
  for (const auto& caption : captions) actions << caption.second.get();
  AssignAccessKeys(actions);
  for (const auto& [component, action] : captions) {
    if (auto* label = qobject_cast<QLabel*>(component)) {
      label->setText(action->text());
    } else {
      static_cast<QPushButton*>(component)->setText(action->text());
    }
  }
}

void PracticeWindow::showEvent(QShowEvent* event) {
  if (!fitted_) {
    // Shown on another screen than the one it was made for, or with other type: still whole.
    fitted_ = true;
    resize(FittedToScreen(this, size()));
  }
  QWidget::showEvent(event);
}

// Gives null for a step that has no field, and so for any step before the first exercise.
QLineEdit* PracticeWindow::Field(std::size_t step) const {
  return step < fields_.size() ? fields_[step] : nullptr;
}

void PracticeWindow::Say(const std::string& text) {
  Label_Feedback->setText(ToQString(text));
}

// Makes `target` the one component that carries the current message as its description. The
// component that carried the last one gets back its lasting text: a wrong entry its note, the
// numbers field its hint, others nothing. A null target only does this giving back.
void PracticeWindow::Announce(QWidget* target, const QString& message) {
  if (announced_ != nullptr && announced_ != target) {
    // What the component said before goes back to its own note.
    QString note = announced_ == Edit_Numbers ? NumbersHint() : QString();
    // Fields and entries are parallel lists, so the index of the field finds its note.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (fields_[i] == announced_) note = entries_[i].note;
    }
    announced_->setAccessibleDescription(note);
  }
  announced_ = target;
  if (target == nullptr) return;
  // Told with the component when the focus moves there.
  if (target->accessibleDescription() == message) target->setAccessibleDescription(QString());
  // A description equal to the message was emptied just before, so this is a change even when the
  // same message is told twice.
  target->setAccessibleDescription(message);
  if (target->hasFocus()) {
    // The focus stays: a screen reader does not tell a changed description, but it tells a
    // notification that shows.
    Label_Feedback->hide();
    Label_Feedback->show();
  }
}

// Also called for each change of focus in the program, where the widget is null when the focus
// leaves it or may belong to another window; both are dropped at once.
void PracticeWindow::ShowInView(QWidget* widget) {
  if (widget == nullptr || !isAncestorOf(widget)) return;
  // The layouts first place what has just been shown.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  // Two scroll areas are nested: the working is scrolled first, then the window around it. The
  // inner one is moved only for widgets inside its panel, and before the first exercise there is
  // no panel.
  if (Panel_Work != nullptr && Panel_Work->isAncestorOf(widget)) {
    const int margin = widget->height() / 2;
    ScrollArea_Work->ensureWidgetVisible(widget, margin, margin);
  }
  ScrollArea_Window->ensureWidgetVisible(widget, 8, 8);
}

PracticeKind PracticeWindow::SelectedKind() const {
  // The constructor fills the list in the order of kPracticeKinds, so an index names the same kind
  // in both. No selection, -1, is read as the first kind.
  return kPracticeKinds[static_cast<std::size_t>(std::max(ComboBox_Kind->currentIndex(), 0))];
}

// How many numbers and up to which only ask about the kinds of numbers; for fractions, the
// numbers field says what to type.
void PracticeWindow::ShowKindOptions() {
  const PracticeKind kind = SelectedKind();
  // A kind that takes at most two numbers leaves no choice of count, so the box is disabled like
  // it is for fractions.
  SpinBox_Count->setEnabled(!IsFractionKind(kind) && KindRow(kind).most_numbers > 2);
  ComboBox_Level->setEnabled(!IsFractionKind(kind));
  Edit_Numbers->setAccessibleDescription(NumbersHint());
  Edit_Numbers->setPlaceholderText(NumbersHint());
}

// Empty for the kinds of whole numbers, which also clears a hint left by a fraction kind chosen
// before.
QString PracticeWindow::NumbersHint() const {
  const PracticeKind kind = SelectedKind();
  if (kind == PracticeKind::kSimplifyFraction) return ToQString(texts_["Fractions.Simplify"]);
  if (kind == PracticeKind::kAddFractions) return ToQString(texts_["Fractions.Add"]);
  return {};
}

// Fills the numbers field and remembers the seed, but does not touch the running exercise. The
// seed passes to exercise_seed_ in Start, so drawing new numbers in the middle of an exercise does
// not change the seed printed with it.
void PracticeWindow::Draw() {
  const PracticeKind kind = SelectedKind();
  const auto seed = static_cast<uint32_t>(SpinBox_Seed->value());
  const std::vector<int32_t> numbers = DrawPracticeNumbers(
      kind, SpinBox_Count->value(), ComboBox_Level->currentData().toInt(), seed);
  // Written in the window's notation because Start reads the numbers back from this text with the
  // same settings line.
  Edit_Numbers->setText(ToQString(PracticeValuesText(kind, numbers, settings_line_)));
  drawn_seed_ = seed;
}

// Steps the seed by one so that a fresh draw follows, going from kMaxSeed back to 0 to stay in the
// spin box's range.
void PracticeWindow::NewExercise() {
  SpinBox_Seed->setValue(
      SpinBox_Seed->value() >= static_cast<int>(kMaxSeed) ? 0 : SpinBox_Seed->value() + 1);
  Draw();
  Start();
}

// Also serves as the time stamp of a verdict: CheckField compares it with checked_with, so the
// same text is judged again once further steps have been done.
std::size_t PracticeWindow::DoneCount() const {
  std::size_t done = 0;
  if (checker_) {
    for (const StepRecord& record : checker_->Records()) done += record.done ? 1 : 0;
  }
  return done;
}

// Decides whether a new exercise would throw away work: a step done, a counted wrong try or the
// working having been shown. Text typed but not yet checked does not count.
bool PracticeWindow::HalfDone() const {
  if (!InProgress()) return false;
  for (const StepRecord& record : checker_->Records()) {
    if (record.done || record.wrong_tries > 0) return true;
  }
  return checker_->Summary().working_shown;
}

// Replaces the exercise only after the pupil agrees and the new numbers fit. Either refusal
// returns false before checker_ is touched, so the running exercise goes on unchanged.
bool PracticeWindow::Start() {
  if (HalfDone() &&
      dialogs_.AskYesNoCancel(this, windowTitle(), ToQString(texts_["Ask.Replace"])) !=
          Dialogs::Answer::Yes) {
    // The pupil goes back to the entry that is next, with the message that was already standing.
    FocusNextField(Label_Feedback->text());
    return false;
  }
  const PracticeKind kind = SelectedKind();
  const std::vector<int32_t> numbers =
      ReadPracticeValues(kind, ToCp1252(Edit_Numbers->text()), settings_line_);
  if (!PracticeNumbersFit(kind, numbers)) {
    if (IsFractionKind(kind)) {
      Say(texts_.Fill(
          kind == PracticeKind::kAddFractions ? "FractionsWrong.Add" : "FractionsWrong.Simplify",
          Format(kMaxFractionTerm)));
    } else {
      // The message depends on whether the kind takes just two numbers; both texts are filled with
      // the smallest and the largest number allowed.
      Say(texts_.Fill(KindRow(kind).most_numbers == 2 ? "NumbersTwo" : "NumbersWrong",
                      Format(kMinPracticeNumber), Format(kMaxPracticeNumber)));
    }
    Announce(Edit_Numbers, Label_Feedback->text());
    Edit_Numbers->setFocus();
    return false;
  }
  // From here until BuildExercise the fields on screen still belong to the previous exercise, so
  // code that pairs fields with records by step, such as Refresh, must wait until the fields are
  // rebuilt.
  checker_ = std::make_unique<PracticeChecker>(MakePracticeExercise(kind, numbers), settings_line_);
  exercise_seed_ = drawn_seed_;
  // Lets Refresh add this exercise to the tally when it is finished.
  tallied_ = false;
  tries_.assign(checker_->Exercise().steps.size(), {});
  // The old working belongs to the old numbers. Its text must go as well as its view, because
  // SetSettingsLine takes any text here as a sign that the working is to be written again.
  PlainTextEdit_Working->clear();
  PlainTextEdit_Working->setVisible(false);
  BuildExercise();
  Say(GuidanceText(*checker_, texts_));
  // Must come before the focus is moved: Refresh shows the open entries and makes them able to
  // take the focus.
  Refresh();
  FocusNextField(Label_Feedback->text());
  return true;
}

// Plain text keeps Qt from reading a caption as markup. The parent is Panel_Work, so the panel
// must exist, and it deletes the label with itself.
QLabel* PracticeWindow::WorkLabel(const std::string& caption) {
  auto* created = new QLabel(ToQString(caption), Panel_Work);
  created->setTextFormat(Qt::PlainText);
  created->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return created;
}

// The handlers keep the step number instead of the field and look the field up when they run.
// fields_ must already have a place for the step, which BuildExercise sees to.
QLineEdit* PracticeWindow::AddField(std::size_t step) {
  const PracticeStep& s = checker_->Exercise().steps[step];
  auto* field = new QLineEdit(Panel_Work);
  field->setObjectName(QStringLiteral("Edit_Step%1").arg(step));
  field->setAccessibleName(ToQString(StepName(s, checker_->Exercise(), texts_, settings_line_)));
  const int characters = IsFactors(s.kind) ? kFactorsWidth : kNumberWidth;
  // Measured in zeros of the panel's font plus 12 pixels: with digits 8 pixels wide a number entry
  // gets 9 * 8 + 12 = 84 and a factors entry 26 * 8 + 12 = 220.
  field->setFixedWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * characters + 12);
  field->setAlignment(IsFactors(s.kind) ? Qt::AlignLeft : Qt::AlignRight);
  // Enter and leaving share one check, and the flag tells them apart: only Enter confirms an empty
  // entry or an unchanged wrong one.
  connect(field, &QLineEdit::returnPressed, this, [this, step] { CheckField(step, true); });
  CallOnLeave(field, [this, step] { CheckField(step, false); });
  fields_[step] = field;
  return field;
}

// A cell with a step becomes an entry, and its caption is not used. A label tied to a step is
// noted in decorations_, through which Refresh shows and hides it with that step's entry.
QWidget* PracticeWindow::AddCell(const LayoutCell& cell) {
  if (cell.step) return AddField(*cell.step);
  QLabel* label = WorkLabel(cell.caption);
  if (cell.shown_with) decorations_[*cell.shown_with].push_back(label);
  return label;
}

// Builds the widgets for the checker's steps and forgets all marks, so a caller that wants to keep
// entries must save them first, as SetSettingsLine does. announced_ is cleared because it may
// point at a field of the panel about to be deleted. Refresh has to follow, since it decides which
// of the new entries are shown.
void PracticeWindow::BuildExercise() {
  // A new panel for each exercise; the scroll area deletes the previous one. Made inside the
  // window, so that it is never taken for a window of its own.
  announced_ = nullptr;
  Panel_Work = new QWidget(ScrollArea_Work);
  Panel_Work->setObjectName(kWorkPanelName);
  Panel_Work->setAccessibleName(ToQString(texts_["WorkArea"]));
  // Set before the entries and labels are made: they inherit it, and AddField measures its widths
  // with it.
  Panel_Work->setFont(FixedPitchFont());
  const PracticeExercise& e = checker_->Exercise();
  // The three lists get their full size before the first cell is added, because AddField and
  // AddCell write into them by step number.
  fields_.assign(e.steps.size(), nullptr);
  decorations_.assign(e.steps.size(), {});
  entries_.assign(e.steps.size(), Entry{});
  // The result line stands below the grid, not across its columns: its width would spread the
  // table's columns apart.
  auto* work_rows = new QVBoxLayout(Panel_Work);
  work_grid_ = new QGridLayout;
  work_grid_->setHorizontalSpacing(6);
  work_rows->addLayout(work_grid_);
  const PracticeLayout layout = LayOutExercise(e, calculation_, settings_line_);
  for (const LayoutItem& item : layout.grid) {
    if (item.line) {
      auto* line = new QHBoxLayout;
      for (const LayoutCell& cell : item.cells) line->addWidget(AddCell(cell));
      line->addStretch(1);
      work_grid_->addLayout(line, item.row, item.column, 1, item.column_span);
    } else {
      // An item that is not a line must hold at least one cell, and further cells would be passed
      // over.
      work_grid_->addWidget(AddCell(item.cells.front()), item.row, item.column,
                            item.align_left ? Qt::AlignLeft : Qt::Alignment());
    }
  }
  work_grid_->setColumnStretch(layout.stretch_column, 1);
  auto* result = new QHBoxLayout;
  for (const LayoutCell& cell : layout.result) result->addWidget(AddCell(cell));
  result->addStretch(1);
  work_rows->addLayout(result);
  work_rows->addStretch(1);
  // This deletes the previous panel with its fields. By now fields_ and decorations_ point at the
  // new widgets, so no old pointer is left in them.
  ScrollArea_Work->setWidget(Panel_Work);

  // Tab and Enter go through the entries in working order, then to the buttons.
  QWidget* previous = Button_Start;
  // Relies on the layout having made an entry for each step. Refresh also uses the fields without
  // asking for null, so a kind whose layout leaves out a step would break both.
  for (QLineEdit* field : fields_) {
    setTabOrder(previous, field);
    previous = field;
  }
  for (QWidget* next : std::initializer_list<QWidget*>{
           Button_ShowStep, Button_TableEnds, Button_ShowWorking, Button_Finish, Button_NewExercise,
           PlainTextEdit_Working, Button_Print, Button_SavePdf}) {
    setTabOrder(previous, next);
    previous = next;
  }
}

// Needs an exercise. Refresh adds a finished exercise to the tally before it asks for this text,
// so the totals already include the one just done.
QString PracticeWindow::SummaryText() const {
  QStringList lines{ToQString(texts_["Summary.Title"])};
  for (const std::string& line : SummaryLines(checker_->Summary(), texts_)) {
    lines << ToQString(line);
  }
  const std::vector<std::string> tally = TallyLines(tally_, texts_);
  if (!tally.empty()) lines << QString();
  for (const std::string& line : tally) lines << ToQString(line);
  return lines.join(QLatin1Char('\n'));
}

// Brings the whole window in line with the checker and may be called as often as wanted. The order
// inside matters: the tally is updated first, because the summary text quotes it, and the summary
// is set before ShowSidePanel measures its width.
void PracticeWindow::Refresh() {
  const bool active = checker_ && !checker_->Finished();
  const bool finished = checker_ && checker_->Finished();
  // Refresh runs many times after the end, and the flag keeps the exercise from being added again
  // each time.
  if (finished && !tallied_) {
    tallied_ = true;
    tally_.Add(checker_->Summary());
  }
  if (checker_) {
    const PracticeExercise& e = checker_->Exercise();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      const StepRecord& record = checker_->Records()[i];
      // The GCD by successive division may be read at any time: stopping early is a mistake to
      // point out, not a field to hide.
      const bool visible =
          record.done || checker_->IsOpen(i) ||
          (KindRow(e.kind).result_open_early && e.steps[i].kind == StepKind::kValue);
      QLineEdit* field = fields_[i];
      field->setVisible(visible);
      // Signs and captions of a row to come stay hidden with their entry, so they do not give away
      // how many steps are left.
      for (QWidget* decoration : decorations_[i]) decoration->setVisible(visible);
      const bool editable = active && !record.done;
      field->setReadOnly(!editable);
      // An entry that is done or belongs to a finished exercise is left out of the Tab order, so
      // Tab leads straight to what can still be filled in.
      field->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
      // Only done steps are coloured here. An entry still wrong keeps the style MarkWrong gave it,
      // and a step that was wrong before has that style replaced.
      if (record.done) field->setStyleSheet(record.shown ? kShownStyle : kRightStyle);
    }
  }
  const bool table = checker_ && KindRow(checker_->Exercise().kind).joint_table;
  Button_ShowStep->setEnabled(active);
  // Shown while there is no exercise yet, then only for the kinds worked as a joint table; it can
  // be pressed only while such an exercise is under way.
  Button_TableEnds->setVisible(!checker_ || table);
  Button_TableEnds->setEnabled(active && table);
  Button_ShowWorking->setEnabled(checker_ != nullptr);
  Button_Finish->setEnabled(active);
  Button_NewExercise->setEnabled(finished);
  Button_Print->setEnabled(checker_ != nullptr);
  Button_SavePdf->setEnabled(checker_ != nullptr);
  Label_Summary->setVisible(finished);
  if (finished) Label_Summary->setText(SummaryText());
  // isVisibleTo asks whether the working would show if its panel did. That holds after ShowWorking
  // even while the panel is still closed, which is how the panel comes to be opened.
  if (finished || PlainTextEdit_Working->isVisibleTo(Panel_Side)) {
    ShowSidePanel();
  } else {
    HideSidePanel();
  }
}

// The summary and Orvanta's working open beside the pupil's; the window widens for them as far
// as the screen allows.
void PracticeWindow::ShowSidePanel() {
  // An open panel is left alone: widening again would make the window grow at each Refresh and
  // overwrite the width to give back.
  if (Panel_Side->isVisibleTo(this)) return;
  // Measured before the panel appears, since the splitter then takes room from the working.
  const int before = ScrollArea_Work->width();
  Panel_Side->setVisible(true);
  int wanted =
      std::max(Panel_Side->sizeHint().width(),
               PlainTextEdit_Working->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 40);
  if (Label_Summary->isVisibleTo(Panel_Side)) {
    // Room for the summary's longest line, measured unwrapped.
    Label_Summary->setWordWrap(false);
    wanted = std::max(wanted, Label_Summary->sizeHint().width());
    Label_Summary->setWordWrap(true);
  }
  const int handle = Splitter_Work->handleWidth();
  const int old_width = width();
  resize(FittedToScreen(this, QSize(width() + wanted + handle, height())));
  // The screen may allow less than was asked for, so the real growth is kept, and HideSidePanel
  // gives back just that.
  side_panel_room_ = width() - old_width;
  // Shared out as the splitter will be once the window has grown (its width may not follow
  // at once): the working keeps its room, the panel takes what the window grew by.
  const int room = before + side_panel_room_ - handle;
  // With a working of 400, a wish of 300, a handle of 5 and a growth of 305, the room is 700 and
  // is shared 400 and 300. If the window could grow by only 105, the room is 500 and the panel
  // gets 100, while the working keeps its 400.
  Splitter_Work->setSizes(
      {std::max(before, room - wanted), std::min(wanted, std::max(room - before, 0))});
}

// The window gives back the width it took for the side panel, so that it does not grow with
// every exercise.
void PracticeWindow::HideSidePanel() {
  if (!Panel_Side->isVisibleTo(this)) return;
  Panel_Side->setVisible(false);
  // Takes off the growth instead of restoring an old width, so a change of size the user made
  // meanwhile is kept.
  if (side_panel_room_ > 0) resize(width() - side_panel_room_, height());
  side_panel_room_ = 0;
}

// Sends the pupil to what comes next and has `message` told there. Without an exercise that is the
// numbers field, after the end the button for a new exercise, and otherwise the first step in
// working order that is open and not done. If no step is open, neither the focus nor the announced
// text changes.
void PracticeWindow::FocusNextField(const QString& message) {
  QWidget* target = nullptr;
  if (!checker_) {
    target = Edit_Numbers;
  } else if (checker_->Finished()) {
    // The summary is told with the button that goes on.
    target = Button_NewExercise;
  } else {
    for (std::size_t i = 0; i < fields_.size() && target == nullptr; ++i) {
      if (!checker_->Records()[i].done && checker_->IsOpen(i)) target = fields_[i];
    }
  }
  if (target == nullptr) return;
  QString told = message;
  if (checker_ && checker_->Finished()) {
    told = message.isEmpty() ? SummaryText() : message + QLatin1Char('\n') + SummaryText();
  }
  // The description is set before the focus moves, so a screen reader finds it on arrival. Where
  // the target already has the focus, Announce makes the feedback label show again instead.
  Announce(target, told);
  target->setFocus(Qt::OtherFocusReason);
  ShowInView(target);
}

// Bridges two notations: the checker keeps the settings line it was made with, while the window's
// may have changed since. With equal lines the text goes through as typed; so does an empty entry,
// which the checker has to see as empty.
std::string PracticeWindow::CheckerText(std::size_t step, const QString& typed) const {
  const std::string text = ToCp1252(typed);
  const std::string_view checker_line = checker_->SettingsLine();
  if (checker_line == settings_line_ || typed.trimmed().isEmpty()) return text;
  // Read in the window's notation, handed on in the checker's; what is no number stays none.
  const std::string kNotANumber = "?";
  if (IsFactors(checker_->Exercise().steps[step].kind)) {
    const std::optional<std::vector<int64_t>> factors = ReadEntryFactors(text, settings_line_);
    if (!factors) return kNotANumber;
    std::string product;
    for (const int64_t factor : *factors) {
      // Joined with the multiplication sign of code page 1252, so the factors 2, 3 and 3 go to the
      // checker as "2 × 3 × 3", each number written in its notation.
      if (!product.empty()) product += " \xD7 ";
      product += PFormatNumInt(checker_line, static_cast<double>(factor));
    }
    return product;
  }
  const std::optional<int64_t> number = ReadEntryNumber(text, settings_line_);
  if (!number) return kNotANumber;
  return PFormatNumInt(checker_line, static_cast<double>(*number));
}

void PracticeWindow::NoteTry(std::size_t step, const QString& typed) {
  if (step >= tries_.size()) return;
  // An empty try means that the pupil claimed the end of the table, so the words of that button
  // are kept in its place; the printed tries would otherwise show nothing.
  tries_[step].push_back(typed.trimmed().isEmpty() ? texts_["TableEnds"] : ToCp1252(typed));
}

// Writes the step's value over what was typed, so an answer given in another form ends up in the
// window's notation. The colour comes from Refresh, which the caller has to run afterwards.
void PracticeWindow::MarkRight(std::size_t step) {
  QLineEdit* field = fields_[step];
  const PracticeStep& s = checker_->Exercise().steps[step];
  if (s.kind != StepKind::kTableEnd) field->setText(ToQString(StepText(s, settings_line_)));
  Entry& entry = entries_[step];
  // RecheckWaiting looks only at entries marked wrong, so clearing this also takes the step out of
  // later rechecks.
  entry.wrong = false;
  entry.note.clear();
  field->setToolTip({});
  field->setAccessibleDescription({});
}

// Keeps the message as the entry's note, from which Announce restores the description later and
// CheckField repeats the verdict. Callers run Say first and pass the label's text.
void PracticeWindow::MarkWrong(std::size_t step, const QString& message) {
  QLineEdit* field = fields_[step];
  Entry& entry = entries_[step];
  entry.wrong = true;
  entry.note = message;
  field->setStyleSheet(kWrongStyle);
  field->setToolTip(message);
}

// Judges one entry, called on Enter and when the field is left. A right answer moves on to the
// next step; a wrong one is noted, marked and leaves the pupil where they are. Fields already done
// are passed over, so leaving one after it was accepted does not check it twice.
void PracticeWindow::CheckField(std::size_t step, bool by_enter) {
  if (!checker_ || step >= fields_.size() || fields_[step] == nullptr ||
      checker_->Records()[step].done) {
    return;
  }
  QLineEdit* field = fields_[step];
  const QString typed = field->text();
  // Walking through an empty entry is not a try; confirming it with Enter is passed on to the
  // checker.
  if (!by_enter && typed.trimmed().isEmpty()) return;
  Entry& entry = entries_[step];
  // The same entry against the same steps has the same verdict: it is told again when
  // confirmed, but not counted again.
  if (entry.wrong && typed == entry.checked_text && entry.checked_with == DoneCount()) {
    // Merely leaving the field again stays silent, so the message on screen is not replaced by an
    // old one.
    if (by_enter) {
      Say(ToCp1252(entry.note));
      Announce(field, entry.note);
      field->selectAll();
    }
    return;
  }
  const Verdict verdict = checker_->Check(step, CheckerText(step, typed));
  // Neither case is a wrong answer: the entry is not marked, its text is not remembered and no try
  // is noted, so the same text is checked afresh later.
  if (verdict.mistake == Mistake::kNothingTyped || verdict.mistake == Mistake::kNotOpenYet) {
    Say(FeedbackText(verdict, *checker_, texts_));
    Announce(field, Label_Feedback->text());
    return;
  }
  entry.checked_text = typed;
  // Taken after the check, so the count belongs to the state the verdict leaves behind.
  entry.checked_with = DoneCount();
  if (verdict.right) {
    MarkRight(step);
    RecheckWaiting(step);
    // Said once every entry it made right is done, so that the guidance is for what is next.
    Say(FeedbackText(verdict, *checker_, texts_));
    Refresh();
    FocusNextField(Label_Feedback->text());
    return;
  }
  // Notes the text as the pupil typed it, not the form CheckerText made for the checker.
  NoteTry(step, typed);
  Say(FeedbackText(verdict, *checker_, texts_));
  MarkWrong(step, Label_Feedback->text());
  Refresh();
  Announce(field, Label_Feedback->text());
  // Selected so that the next typing replaces the wrong answer; on leaving, the pupil is already
  // elsewhere.
  if (by_enter) field->selectAll();
}

// A correct step can make an entry right that was wrong before, and that one can do the same for
// others. The list holds the steps whose followers are still to be looked at: if step 2 makes step
// 5 right, 5 is added and its followers are tried next. It ends because an entry is added only
// when it stops being wrong, which happens once for each.
void PracticeWindow::RecheckWaiting(std::size_t done_step) {
  std::vector<std::size_t> changed = {done_step};
  while (!changed.empty()) {
    const std::size_t step = changed.back();
    changed.pop_back();
    for (const std::size_t i : checker_->StepsToRecheck(step)) {
      Entry& entry = entries_[i];
      if (!entry.wrong || i >= fields_.size() || fields_[i] == nullptr) continue;
      // Not counted when still wrong: a wrong try counts only when the pupil confirms it.
      if (!checker_->Recheck(i, CheckerText(i, fields_[i]->text())).right) continue;
      // Stamped like an entry the pupil confirmed, with the text as it stood before MarkRight
      // writes the value over it.
      entry.checked_text = fields_[i]->text();
      entry.checked_with = DoneCount();
      MarkRight(i);
      changed.push_back(i);
    }
  }
}

void PracticeWindow::ClaimTableEnd() {
  if (!checker_) return;
  const Verdict verdict = checker_->ClaimEnd();
  Say(FeedbackText(verdict, *checker_, texts_));
  // A claim made before the table can end is answered but leaves no mark and no try. The bound
  // also guards the lists below against a step without a field.
  const bool counted = verdict.mistake != Mistake::kNotOpenYet && verdict.step < fields_.size();
  if (counted && !verdict.right) {
    // The empty text is stored as the button's words, since nothing was typed for this try.
    NoteTry(verdict.step, QString());
    MarkWrong(verdict.step, Label_Feedback->text());
  }
  if (counted && verdict.right) RecheckWaiting(verdict.step);
  Refresh();
  // A right claim leads on to the next entry; after a wrong one the focus is not moved, and the
  // message is attached to the button.
  if (verdict.right) {
    FocusNextField(Label_Feedback->text());
  } else {
    Announce(Button_TableEnds, Label_Feedback->text());
  }
}

// The checker picks the step and records it as shown, from which Refresh takes its colour. Entries
// waiting on that step are then rechecked just as after a right answer, before the guidance for
// the next step is asked for.
void PracticeWindow::ShowNextStep() {
  if (!checker_) return;
  const std::optional<std::size_t> step = checker_->ShowNextStep();
  if (!step) return;
  MarkRight(*step);
  RecheckWaiting(*step);
  const std::string guidance = GuidanceText(*checker_, texts_);
  // Guidance can be empty, in which case the message ends without a trailing blank.
  Say(guidance.empty() ? texts_["Shown"] : texts_["Shown"] + " " + guidance);
  Refresh();
  FocusNextField(Label_Feedback->text());
}

void PracticeWindow::FillWorking() {
  const Lines lines =
      PracticeWorking(checker_->Exercise(), calculation_, fraction_texts_, settings_line_);
  PlainTextEdit_Working->setPlainText(ToQString(JoinLines(lines)));
}

void PracticeWindow::ShowWorking() {
  if (!checker_) return;
  // Recorded in the checker because the summary reports it and HalfDone counts it as work begun.
  checker_->NoteWorkingShown();
  FillWorking();
  // Must come before Refresh, which opens the side panel because this view is set to show.
  PlainTextEdit_Working->setVisible(true);
  Refresh();
}

void PracticeWindow::Finish() {
  if (!checker_) return;
  checker_->FinishEarly();
  Say(GuidanceText(*checker_, texts_));
  Refresh();
  // The empty message leaves the summary alone to be told with the button for a new exercise; the
  // guidance has already been shown in the feedback.
  FocusNextField(QString());
}

// The result refers to the checker and to settings_line_ instead of copying them, so it must be
// used up before either changes. Both callers pass it straight to PracticeDocument. An exercise
// must exist.
PracticeWork PracticeWindow::Work() const {
  return PracticeWork{*checker_, settings_line_, exercise_seed_, tries_, tally_};
}

void PracticeWindow::Print() {
  if (!checker_) return;
  const PrintDocument document = PracticeDocument(
      Work(), calculation_, texts_, PrintTextsFor(language_code_).value_or(PrintTexts{}));
  QString title = ToQString(texts_["Print"]);
  // The button's caption ends in an ellipsis in some texts, which has no place in a window title.
  if (title.endsWith(QChar(0x2026))) title.chop(1);
  // The painter refers to the local document, so the preview has to be done with it before this
  // method returns.
  dialogs_.PrintPreview(
      this, title, [&document](QPagedPaintDevice& printer) { PaintDocument(printer, document); });
}

// A function instead of a path, so that SavePdf asks for the protected file at the moment of
// saving and not when the window was set up.
void PracticeWindow::SetProtectedFile(std::function<std::filesystem::path()> protected_file) {
  protected_file_ = std::move(protected_file);
}

// Changes the notation in the middle of an exercise. The checker keeps its own settings line, and
// from here on CheckerText translates entries for it; records, tries and tally are untouched.
void PracticeWindow::SetSettingsLine(std::string settings_line) {
  if (settings_line == settings_line_) return;
  // The old line is kept because the numbers field is still written in it, while Format must
  // already use the new one.
  const std::string old_line = std::exchange(settings_line_, std::move(settings_line));
  for (int i = 0; i < ComboBox_Level->count(); ++i) {
    ComboBox_Level->setItemText(i, ToQString(Format(ComboBox_Level->itemData(i).toInt())));
  }
  // The numbers typed keep their values in the new notation.
  const PracticeKind kind = SelectedKind();
  const std::vector<int32_t> numbers =
      ReadPracticeValues(kind, ToCp1252(Edit_Numbers->text()), old_line);
  // Text that gives no values is left as it stands, so a half-typed entry is not wiped out.
  if (!numbers.empty()) {
    Edit_Numbers->setText(ToQString(PracticeValuesText(kind, numbers, settings_line_)));
  }
  if (!checker_) return;
  // The working is laid out anew; the pupil's entries and their marks stay.
  std::vector<QString> typed;
  // One past the last step stands for no entry having the focus; the test at the end relies on it.
  std::size_t focused = fields_.size();
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    typed.push_back(fields_[i]->text());
    if (fields_[i]->hasFocus()) focused = i;
  }
  // Copied before BuildExercise, which resets entries_ and deletes the fields holding the typed
  // text.
  const std::vector<Entry> entries = entries_;
  BuildExercise();
  entries_ = entries;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    // A done step is written anew from its value and so appears in the new notation; the others
    // get their text back exactly as typed.
    if (checker_->Records()[i].done) {
      MarkRight(i);
      continue;
    }
    fields_[i]->setText(typed[i]);
    if (entries_[i].wrong) {
      // Checked again under the new notation when next confirmed or left.
      entries_[i].checked_text.clear();
      MarkWrong(i, entries_[i].note);
      fields_[i]->setAccessibleDescription(entries_[i].note);
    }
  }
  // The working is rewritten whenever it has text, since its numbers are in the old notation.
  if (!PlainTextEdit_Working->toPlainText().isEmpty()) FillWorking();
  Refresh();
  // Restored last, because the rebuilt entry can take the focus only after Refresh has shown it.
  if (focused < fields_.size()) fields_[focused]->setFocus();
}

void PracticeWindow::SavePdf() {
  if (!checker_) return;
  QString title = ToQString(texts_["SavePdf"]);
  if (title.endsWith(QChar(0x2026))) title.chop(1);
  const std::optional<QString> name =
      dialogs_.SaveFile(this, title, ToQString(texts_["PdfFilter"]) + QStringLiteral("|*.pdf"),
                        QStringLiteral(".pdf"), pdf_file_);
  if (!name) return;
  // Remembered as soon as it is chosen, so the next dialog proposes it even if writing fails.
  pdf_file_ = *name;
  const std::string message =
      BuscarTexto(Window::TForm1, "Msg_ErroGravar", language_code_).value_or("%1: %2");
  // Refuses to write over the protected file, before anything is written. Without a function, or
  // when it gives an empty path, there is nothing to protect.
  if (const std::filesystem::path kept =
          protected_file_ ? protected_file_() : std::filesystem::path();
      !kept.empty() && SameFile(PathFrom(*name), kept)) {
    const FileError error{PathFrom(*name), make_error_code(FileProblem::kOpenDocument)};
    dialogs_.Message(this, windowTitle(), FileErrorMessage(message, error, language_code_),
                     Dialogs::Icon::Error);
    return;
  }
  const PrintDocument document = PracticeDocument(
      Work(), calculation_, texts_, PrintTextsFor(language_code_).value_or(PrintTexts{}));
  // WritePdf gives back an error or nothing, so the message of success below is reached only when
  // no error came back.
  if (const std::optional<FileError> error = WritePdf(document, PathFrom(*name), LocalePaper())) {
    dialogs_.Message(this, windowTitle(), FileErrorMessage(message, *error, language_code_),
                     Dialogs::Icon::Error);
    return;
  }
  Say(texts_.Fill("Saved", ToCp1252(QFileInfo(*name).fileName())));
  // The focus stays where it is, so the message goes to whichever component has it; if none has,
  // Announce takes the null and the feedback label still shows it.
  Announce(QApplication::focusWidget(), Label_Feedback->text());
}

}  // namespace orvanta::ui
