/*
 * Runs the dialog that sets up a practice sheet, turning a PracticeOptions into fields and the
 * fields back into a PracticeOptions. The constructor builds the fields, fills them with
 * ShowOptions, and then connects the signals. Changes that can alter what is allowed run Update,
 * which asks Problem for a text to show; Problem judges what Options reads from the fields, and
 * the create button works only while that text is empty. Names read from a file go into the same
 * box as typed ones, so both take the same path.
 */
#include "export/ui/practice_sheet_dialog.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <random>

#include "export/fraction_sheet.hpp"
#include "files/text_file.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/catalogue.hpp"
#include "localization/fraction_sheet_texts.hpp"
#include "localization/fraction_texts.hpp"
#include "localization/languages.hpp"
#include "localization/picture_sheet_texts.hpp"
#include "localization/print_texts.hpp"
#include "widgets/accessibility.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/file_error_message.hpp"
#include "widgets/named_components.hpp"
#include "widgets/path_conversion.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {
namespace {

// Suggestions only: the box is editable and takes other numbers too.
constexpr int kLargestPresets[] = {50, 100, 1000, 10000};
// The names box shows at least this many names before it scrolls.
constexpr int kNamesShown = 6;

// The typed names, read as a names file is (UTF-8 is what the box holds).
PupilNames TypedNames(const QPlainTextEdit& box) {
  // Parsed anew at each call, so the box's text is the one record of the names and nothing has to
  // be kept in step with it.
  return PupilNamesFromText(box.toPlainText().toStdString());
}

}  // namespace

PracticeSheetDialog::PracticeSheetDialog(std::string_view language_code,
                                         const PracticeOptions& initial, Dialogs& dialogs,
                                         QWidget* parent)
    : QDialog(parent), language_code_(language_code), dialogs_(dialogs) {
  setObjectName(QStringLiteral("PracticeSheetDialog"));
  // value_or's argument is worked out even when the language is found, so the default language
  // must have these texts whichever one is asked for.
  const PrintTexts texts =
      PrintTextsFor(language_code).value_or(*PrintTextsFor(kDefaultLanguage.code));
  const CalculationTexts operations =
      CalculationTextsFor(language_code).value_or(*CalculationTextsFor(kDefaultLanguage.code));
  const auto text = [](const std::string& cp1252) { return ToQString(cp1252); };
  setWindowTitle(text(texts.Msg_FolhaDialogo));

  SpinBox_Exercicios = Create<QSpinBox>(this, "SpinBox_Exercicios");
  SpinBox_Exercicios->setRange(kMinExercises, kMaxExercises);
  SpinBox_Numeros = Create<QSpinBox>(this, "SpinBox_Numeros");
  SpinBox_Numeros->setRange(kMinNumbersPerExercise, kMaxNumbersPerExercise);
  ComboBox_Maior = Create<QComboBox>(this, "ComboBox_Maior");
  ComboBox_Maior->setEditable(true);
  for (int largest : kLargestPresets) ComboBox_Maior->addItem(QString::number(largest));
  // The validator lets unfinished typing stand, such as an empty box, so Options can still read a
  // number out of range; CheckPracticeOptions is given it to judge.
  ComboBox_Maior->setValidator(new QIntValidator(kMinLargestNumber, kMaxLargestNumber, this));

  auto* operations_box = Create<QGroupBox>(this, "GroupBox_Operacoes");
  operations_box->setTitle(text(texts.Msg_FolhaOperacoes));
  // One box an operation, named as the main window's, captioned with the operation's title, two
  // a row.
  auto* operations_grid = new QGridLayout(operations_box);
  // Index i ties together the table's entry, operation_boxes[i] and the operations[i] of
  // PracticeOptions, so the order must stay the same in all three. Entry 3 goes to row 1, column
  // 1.
  for (std::size_t i = 0; i < kOperationCount; ++i) {
    const OperationEntry& entry = kOperationList[i];
    QCheckBox* box = Create<QCheckBox>(operations_box, std::string(entry.check_box).c_str());
    // The title is a pointer to a member of CalculationTexts, so the one table picks the caption
    // out of any language's texts.
    box->setText(text(operations.*entry.title));
    operations_grid->addWidget(box, static_cast<int>(i / 2), static_cast<int>(i % 2));
    operation_boxes[i] = box;
  }

  // Below them, the fraction tasks, one line, which take the operations' place when ticked.
  const FractionSheetTexts fraction_texts =
      FractionSheetTextsFor(language_code).value_or(*FractionSheetTextsFor(kDefaultLanguage.code));
  QLabel* fractions_label = CreateLabel(operations_box, "Label_Fractions");
  fractions_label->setText(text(fraction_texts.Tasks));
  auto* fractions_line = new QHBoxLayout;
  // Name i goes to the box of kSheetFractionTasks[i], so this list must follow that one's order
  // and be as long as fraction_boxes.
  constexpr const char* kFractionBoxNames[] = {"CheckBox_SimplifyFractions",
                                               "CheckBox_AddFractions", "CheckBox_OrderFractions"};
  for (std::size_t i = 0; i < fraction_boxes.size(); ++i) {
    QCheckBox* box = Create<QCheckBox>(operations_box, kFractionBoxNames[i]);
    box->setText(text(FractionTaskName(kSheetFractionTasks[i], language_code)));
    // The label above is no box's buddy, so each box carries its text as a description for screen
    // readers.
    box->setAccessibleDescription(text(fraction_texts.Tasks));
    fractions_line->addWidget(box);
    fraction_boxes[i] = box;
  }
  fractions_line->addStretch(1);
  // The operation rows, rounded up: seven operations would fill rows 0 to 3, putting the label in
  // row 4 and the boxes in row 5.
  const int fractions_row = static_cast<int>((kOperationCount + 1) / 2);
  operations_grid->addWidget(fractions_label, fractions_row, 0, 1, 2);
  operations_grid->addLayout(fractions_line, fractions_row + 1, 0, 1, 2);

  ComboBox_Idioma = Create<QComboBox>(this, "ComboBox_Idioma");
  for (const InterfaceLanguage& language : kLanguages) {
    // The splash window's labels name the languages in the table's order.
    const std::string label = "Label_Idioma" + std::to_string(language.index + 1);
    const std::optional<std::string> name = BuscarTexto(Window::TForm2, label, language_code);
    // The code is kept as the item's data, which ShowOptions searches and Options reads back, so
    // neither depends on the row or the shown name. The code is also the caption when no name is
    // found.
    ComboBox_Idioma->addItem(name ? text(*name) : ToQString(language.code),
                             ToQString(language.code));
  }

  SpinBox_Semente = Create<QSpinBox>(this, "SpinBox_Semente");
  // A spin box holds an int, so kMaxSeed has to fit in one.
  SpinBox_Semente->setRange(0, static_cast<int>(kMaxSeed));
  Button_NovaSemente = Create<QPushButton>(this, "Button_NovaSemente");
  Button_NovaSemente->setText(text(texts.Msg_FolhaNovaSemente));
  // A dialog's push button otherwise becomes the default while it has the focus; with this off,
  // here and on the other side buttons, Enter still goes to Button_Criar.
  Button_NovaSemente->setAutoDefault(false);
  auto* seed_line = new QHBoxLayout;
  seed_line->addWidget(SpinBox_Semente, 1);
  seed_line->addWidget(Button_NovaSemente);

  CheckBox_Documento = Create<QCheckBox>(this, "CheckBox_Documento");
  CheckBox_Documento->setText(text(texts.Msg_FolhaDocumento));
  CheckBox_Venn = Create<QCheckBox>(this, "CheckBox_Venn");
  CheckBox_Venn->setText(text(PictureSheetTextsFor(LanguageOrDefault(language_code)).venn_option));
  Memo_Alunos = Create<QPlainTextEdit>(this, "Memo_Alunos");
  Memo_Alunos->setTabChangesFocus(true);
  // Names stand one to a line, so a long one scrolls sideways instead of looking like two.
  Memo_Alunos->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Room for a few names at least; any height the dialog gains goes to the names.
  Memo_Alunos->setMinimumHeight(Memo_Alunos->fontMetrics().lineSpacing() * kNamesShown +
                                2 * Memo_Alunos->frameWidth() +
                                static_cast<int>(2 * Memo_Alunos->document()->documentMargin()));
  Button_LerAlunos = Create<QPushButton>(this, "Button_LerAlunos");
  Button_LerAlunos->setText(text(texts.Msg_TurmaArquivo));
  Button_LerAlunos->setAutoDefault(false);
  Label_Turma = Create<QLabel>(this, "Label_Turma");
  Label_Turma->setWordWrap(true);
  auto* names_line = new QHBoxLayout;
  names_line->addWidget(Label_Turma, 1);
  names_line->addWidget(Button_LerAlunos, 0, Qt::AlignTop | Qt::AlignRight);

  Label_Problema = Create<QLabel>(this, "Label_Problema");
  Label_Problema->setWordWrap(true);
  QPalette problem_palette = Label_Problema->palette();
  problem_palette.setColor(QPalette::WindowText, QColor(170, 0, 0));
  Label_Problema->setPalette(problem_palette);

  Button_Criar = Create<QPushButton>(this, "Button_Criar");
  Button_Criar->setText(text(texts.Msg_FolhaCriar));
  Button_Criar->setDefault(true);
  Button_Cancelar = Create<QPushButton>(this, "Button_Cancelar");
  Button_Cancelar->setText(text(texts.Msg_Cancelar));
  Button_Cancelar->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Button_Criar);
  buttons->addWidget(Button_Cancelar);

  auto* form = new QFormLayout;
  // Each label names its field, also for screen readers.
  const auto label = [&](const char* name, const std::string& caption, QWidget* field) {
    QLabel* created = CreateLabel(this, name);
    created->setText(text(caption));
    created->setBuddy(field);
    return created;
  };
  form->addRow(label("Label_Exercicios", texts.Msg_FolhaQuantidade, SpinBox_Exercicios),
               SpinBox_Exercicios);
  form->addRow(label("Label_Numeros", texts.Msg_FolhaNumeros, SpinBox_Numeros), SpinBox_Numeros);
  form->addRow(label("Label_Maior", texts.Msg_FolhaMaior, ComboBox_Maior), ComboBox_Maior);
  form->addRow(operations_box);
  form->addRow(label("Label_Idioma", texts.Msg_FolhaIdioma, ComboBox_Idioma), ComboBox_Idioma);
  // The row holds a layout of two widgets, so the buddy is given as the spin box itself.
  form->addRow(label("Label_Semente", texts.Msg_FolhaSemente, SpinBox_Semente), seed_line);
  form->addRow(CheckBox_Documento);
  form->addRow(CheckBox_Venn);
  QLabel* names_label = label("Label_Alunos", texts.Msg_TurmaNomes, Memo_Alunos);
  names_label->setWordWrap(true);
  form->addRow(names_label);
  form->addRow(Memo_Alunos);
  form->addRow(names_line);

  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(Label_Problema);
  column->addLayout(buttons);

  NameFromCaptions(this);

  // Filled before the signals are connected, so that Update does not run on half-filled fields;
  // the call at the end of the constructor judges them all at once.
  ShowOptions(initial);
  connect(Button_NovaSemente, &QPushButton::clicked, this, &PracticeSheetDialog::NewSeed);
  connect(Button_LerAlunos, &QPushButton::clicked, this, &PracticeSheetDialog::ReadNamesFile);
  connect(Memo_Alunos, &QPlainTextEdit::textChanged, this, &PracticeSheetDialog::Update);
  // Accepting only closes the dialog; the choices are still in the fields for Options to read.
  connect(Button_Criar, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
  // The exercises, the language, the seed and the last two check boxes do not run Update. If a
  // rule in Problem or Update comes to depend on one of them, its signal must be connected here
  // too, or the message and the create button will lag behind the fields.
  connect(SpinBox_Numeros, &QSpinBox::valueChanged, this, &PracticeSheetDialog::Update);
  connect(ComboBox_Maior, &QComboBox::editTextChanged, this, &PracticeSheetDialog::Update);
  for (QCheckBox* box : operation_boxes) {
    connect(box, &QCheckBox::toggled, this, &PracticeSheetDialog::Update);
  }
  for (QCheckBox* box : fraction_boxes) {
    connect(box, &QCheckBox::toggled, this, &PracticeSheetDialog::Update);
  }
  Update();
}

// Values outside a spin box's range are brought to its nearest end by setValue, so what Options
// reads back may differ from what was given.
void PracticeSheetDialog::ShowOptions(const PracticeOptions& options) {
  SpinBox_Exercicios->setValue(options.exercises);
  SpinBox_Numeros->setValue(options.numbers);
  // Set as text rather than by choosing an item, so a number that is not among the presets shows
  // as well.
  ComboBox_Maior->setEditText(QString::number(options.largest));
  for (std::size_t i = 0; i < kOperationCount; ++i) {
    operation_boxes[i]->setChecked(options.operations[i]);
  }
  for (std::size_t i = 0; i < fraction_boxes.size(); ++i) {
    fraction_boxes[i]->setChecked(options.fraction_tasks[i]);
  }
  const int language = ComboBox_Idioma->findData(ToQString(options.language));
  // findData gives -1 for a language not in the list, and the first one is then chosen.
  ComboBox_Idioma->setCurrentIndex(std::max(language, 0));
  // Capped while still unsigned: a larger seed could turn negative in the cast to int.
  SpinBox_Semente->setValue(static_cast<int>(std::min(options.seed, kMaxSeed)));
  CheckBox_Documento->setChecked(options.with_document);
  CheckBox_Venn->setChecked(options.venn_diagrams);
  QStringList names;
  for (const std::string& name : options.pupils) names.push_back(ToQString(name));
  Memo_Alunos->setPlainText(names.join(QLatin1Char('\n')));
}

// Reads the fields as they stand, whether or not they make a sheet that can be created; Problem
// decides that. The order matters towards the end, where the last two options depend on fields
// filled before them.
PracticeOptions PracticeSheetDialog::Options() const {
  PracticeOptions options;
  options.exercises = SpinBox_Exercicios->value();
  options.numbers = SpinBox_Numeros->value();
  // An empty or unreadable text gives 0.
  options.largest = ComboBox_Maior->currentText().toInt();
  for (std::size_t i = 0; i < kOperationCount; ++i) {
    options.operations[i] = operation_boxes[i]->isChecked();
  }
  for (std::size_t i = 0; i < fraction_boxes.size(); ++i) {
    options.fraction_tasks[i] = fraction_boxes[i]->isChecked();
  }
  options.language = ToCp1252(ComboBox_Idioma->currentData().toString());
  options.seed = static_cast<uint32_t>(SpinBox_Semente->value());
  options.pupils = TypedNames(*Memo_Alunos).names;
  // A disabled box keeps its tick, so the rule is applied here as well as in Update. With three
  // names typed a ticked box counts as off, and it counts again once the names are cleared.
  options.with_document = CheckBox_Documento->isChecked() && options.pupils.empty();
  // Needs the numbers and the fraction tasks already read. A ticked box counts with 3 numbers an
  // exercise and not with 4.
  options.venn_diagrams =
      CheckBox_Venn->isChecked() && options.numbers <= 3 && !IsFractionSheet(options);
  return options;
}

// Draws until the seed differs from the one shown, so each press visibly changes it. The remainder
// by kMaxSeed + 1 runs from 0 to kMaxSeed, the spin box's own range.
void PracticeSheetDialog::NewSeed() {
  std::random_device device;
  const int shown = SpinBox_Semente->value();
  int seed = shown;
  while (seed == shown) seed = static_cast<int>(device() % (kMaxSeed + 1));
  SpinBox_Semente->setValue(seed);
}

// The text of what stands in the way of creating the sheet, or an empty string when nothing does.
QString PracticeSheetDialog::Problem() const {
  const PrintTexts texts =
      PrintTextsFor(language_code_).value_or(*PrintTextsFor(kDefaultLanguage.code));
  // Asked before the options, which carry just the names that were read and not the one that
  // cannot be printed.
  if (const std::optional<std::string> name = TypedNames(*Memo_Alunos).unprintable) {
    return ToQString(UnprintableNameText(*name, texts));
  }
  const PracticeOptions options = Options();
  const std::optional<PracticeRefusal> refusal = CheckPracticeOptions(options);
  if (!refusal) return {};
  return ToQString(PracticeRefusalText(*refusal, options, texts));
}

// Replaces the names in the box by those of a chosen file. Whether the choice is cancelled, the
// file cannot be read or its names are refused, the box keeps what it had.
void PracticeSheetDialog::ReadNamesFile() {
  const PrintTexts texts =
      PrintTextsFor(language_code_).value_or(*PrintTextsFor(kDefaultLanguage.code));
  const QString title = ToQString(texts.Msg_TurmaArquivoTitulo);
  const std::optional<QString> name = dialogs_.OpenFile(
      this, title, ToQString(texts.Msg_TurmaFiltro), QStringLiteral(".txt"), names_file_);
  if (!name) return;
  // Remembered even if the reading fails, so the next file dialog is given this path.
  names_file_ = *name;
  // A names file is small (kSmallFileLimit bounds it), so it is read here.
  const FileRead read = ReadFile(PathFrom(*name), kSmallFileLimit);
  if (!read.ok()) {
    dialogs_.Message(this, title,
                     FileErrorMessage(texts.Msg_TurmaErroLer, *read.error, language_code_),
                     Dialogs::Icon::Error);
    return;
  }
  const PupilNames names = PupilNamesFromText(read.bytes);
  // A name that cannot be printed is reported first, then a file without names; an empty text
  // means the names can be taken.
  const QString problem = names.unprintable
                              ? ToQString(UnprintableNameText(*names.unprintable, texts))
                          : names.names.empty() ? ToQString(NoPupilsText(texts))
                                                : QString();
  if (!problem.isEmpty()) {
    dialogs_.Message(this, title, ShownName(*name) + QStringLiteral(": ") + problem,
                     Dialogs::Icon::Plain);
    return;
  }
  QStringList lines;
  for (const std::string& pupil : names.names) lines.push_back(ToQString(pupil));
  // Takes the place of all that was typed. The change of text runs Update, which shows the new
  // count and checks the options again.
  Memo_Alunos->setPlainText(lines.join(QLatin1Char('\n')));
}

// Brings the message, the create button and the enabled boxes into line with the fields. It
// changes no tick or value, so it sets off none of the signals that call it, and a choice disabled
// for now returns as it was.
void PracticeSheetDialog::Update() {
  const QString problem = Problem();
  Label_Problema->setText(problem);
  Label_Problema->setVisible(!problem.isEmpty());
  Button_Criar->setEnabled(problem.isEmpty());
  const bool fractions = std::any_of(fraction_boxes.begin(), fraction_boxes.end(),
                                     [](const QCheckBox* box) { return box->isChecked(); });
  // Unticking the last fraction task makes the operations available again with their old ticks.
  for (QCheckBox* box : operation_boxes) box->setEnabled(!fractions);
  ComboBox_Maior->setEnabled(!fractions);
  // A class set is never saved as a document.
  const std::size_t pupils = TypedNames(*Memo_Alunos).names.size();
  CheckBox_Documento->setEnabled(pupils == 0);
  // Circles work for two or three numbers, and hold no fractions.
  CheckBox_Venn->setEnabled(!fractions && SpinBox_Numeros->value() <= 3);
  Label_Turma->setVisible(pupils > 0);
  if (pupils > 0) {
    const PrintTexts texts =
        PrintTextsFor(language_code_).value_or(*PrintTextsFor(kDefaultLanguage.code));
    Label_Turma->setText(
        ToQString(FillPlaceholders(texts.Msg_TurmaContagem, std::to_string(pupils), "")));
  }
  // The wrapped texts that came or went may need more height than the dialog has: it grows to
  // fit them, at its width, rather than letting them overlap. Before it is shown, showing sizes
  // it.
  if (QLayout* column = layout(); column != nullptr && isVisible()) {
    // Takes in the labels just shown, hidden or given new text; without it the height below could
    // be that of the former layout.
    column->activate();
    // Wrapped labels need more height the narrower they are, so the height is asked for at the
    // present width.
    const int needed = column->hasHeightForWidth() ? column->totalHeightForWidth(width())
                                                   : column->totalMinimumSize().height();
    // Grows and never shrinks: at 600 pixels high, a need of 632 makes it 632, and a need of 560
    // leaves it alone, so a message going away does not make the dialog jump.
    if (needed > height()) resize(width(), needed);
  }
}

}  // namespace orvanta::ui
