/*
 * Builds the number-format settings window and previews how one positive and one negative number
 * look with the values in its controls. Construction creates and lays out the widgets first, then
 * translates them, fills them from the configuration file and draws the preview, because the later
 * steps work on what the earlier ones made. Symbol edits raise messages while typing; corrected
 * symbols, renamed list entries and a new preview wait until focus leaves the field. Choice() is
 * the one reading of the controls that both preview and saving use. The window ends by setting an
 * outcome, which a failed save does not do.
 */
#include "settings/ui/tform6.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "calculation/number_format.hpp"
#include "files/text_file.hpp"
#include "localization/catalogue.hpp"
#include "localization/lc_ini.hpp"
#include "widgets/accessibility.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/file_error_message.hpp"
#include "widgets/leave_handler.hpp"
#include "widgets/named_components.hpp"
#include "widgets/text_conversion.hpp"
#include "widgets/type_growth.hpp"
#include "widgets/window_texts.hpp"

namespace orvanta::ui {

namespace {

constexpr int kWidth = 312;
constexpr int kHeight = 365;
// Nine integer digits leave room for the grouping to show, and six decimals give the
// decimal-places setting digits to work on.
constexpr double kExampleValue = 123456789.567345;

QComboBox* CreateSymbolList(QWidget* parent, const char* name) {
  QComboBox* list = CreateEditableList(parent, name);
  // The order matters: CreateComponents selects the "." of the second symbol list by its index, 2.
  list->addItems(
      {QStringLiteral(","), QStringLiteral(";"), QStringLiteral("."), QStringLiteral(" ")});
  // A symbol is one character at most. An emptied field is still possible, which is why
  // SymbolMessages tests for it.
  list->lineEdit()->setMaxLength(1);
  return list;
}

// Shows a text in a symbol list, selecting the entry that holds it when there is one.
void SetText(QComboBox* list, const std::string& cp1252_text) {
  const QString text = ToQString(cp1252_text);
  const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // Selecting the entry keeps the current index in step with the text. A symbol that is not in the
  // list leaves the index alone and only fills the edit field.
  if (index >= 0) list->setCurrentIndex(index);
  list->setEditText(text);
}

// Renames the entries in place, so the selected position survives a change of texts. No rows are
// added: the list must already hold an entry for each item.
void SetItems(QComboBox* list, const auto& items) {
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    list->setItemText(i, ToQString(items[static_cast<std::size_t>(i)]));
  }
}

}  // namespace

TForm6::TForm6(Dialogs& dialogs, const ProgramFolders& folders, QWidget* parent)
    : SecondaryWindow(parent,
                      Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      folders_(folders) {
  setObjectName(QStringLiteral("TForm6"));
  setWindowTitle(QStringLiteral("TForm6"));
  // The component pointers are null until this call, and FormCreate uses them, so the two cannot
  // change places.
  CreateComponents();
  FormCreate();
}

TForm6::~TForm6() = default;

void TForm6::CreateComponents() {
  PageControl6_Configuracoes = Create<QTabWidget>(this, "PageControl6_Configuracoes");
  TabSheet6_Numerica = Create<QWidget>(PageControl6_Configuracoes, "TabSheet6_Numerica");
  PageControl6_Configuracoes->addTab(TabSheet6_Numerica, QStringLiteral("TabSheet6_Numerica"));

  GroupBox6_Exemplo = Create<QGroupBox>(TabSheet6_Numerica, "GroupBox6_Exemplo");
  GroupBox6_Exemplo->setTitle(QStringLiteral("GroupBox6_Exemplo"));
  Label6_Positivo = CreateLabel(GroupBox6_Exemplo, "Label6_Positivo");
  Edit6_Positivo = Create<QLineEdit>(GroupBox6_Exemplo, "Edit6_Positivo");
  Label6_Negativo = CreateLabel(GroupBox6_Exemplo, "Label6_Negativo");
  Edit6_Negativo = Create<QLineEdit>(GroupBox6_Exemplo, "Edit6_Negativo");
  for (QLineEdit* example : {Edit6_Positivo, Edit6_Negativo}) {
    // Read-only rather than disabled, so the user can still select and copy the example.
    example->setReadOnly(true);
    example->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  }

  Label6_SimboloD = CreateLabel(TabSheet6_Numerica, "Label6_SimboloD");
  ComboBox6_SimboloD = CreateSymbolList(TabSheet6_Numerica, "ComboBox6_SimboloD");
  Label6_CasasD = CreateLabel(TabSheet6_Numerica, "Label6_CasasD");
  SpinEdit6_CasasD = Create<QSpinBox>(TabSheet6_Numerica, "SpinEdit6_CasasD");
  // The spin box also clamps values set by code: a 9 would be shown, and then saved, as 7.
  SpinEdit6_CasasD->setRange(1, 7);
  SpinEdit6_CasasD->setValue(2);
  CheckBox6_OcultarD = Create<QCheckBox>(TabSheet6_Numerica, "CheckBox6_OcultarD");
  CheckBox6_OcultarD->setText(QStringLiteral("CheckBox6_OcultarD"));
  Label6_SimboloA = CreateLabel(TabSheet6_Numerica, "Label6_SimboloA");
  ComboBox6_SimboloA = CreateSymbolList(TabSheet6_Numerica, "ComboBox6_SimboloA");
  // Entry 2 is ".", while the other symbol list starts on its first entry, ",", so the two symbols
  // differ from the beginning.
  ComboBox6_SimboloA->setCurrentIndex(2);
  Label6_Agrupamento = CreateLabel(TabSheet6_Numerica, "Label6_Agrupamento");
  // The grouping and leading-zero lists only offer their entries: the settings line holds one
  // digit for each, so a typed text could not be stored.
  ComboBox6_Agrupamento = Create<QComboBox>(TabSheet6_Numerica, "ComboBox6_Agrupamento");
  // A default-constructed SettingsControls supplies the first entries. Their number is what later
  // SetItems calls depend on, since those only rename.
  const SettingsControls initial;
  for (const std::string& item : initial.GroupingItems) {
    ComboBox6_Agrupamento->addItem(ToQString(item));
  }
  ComboBox6_Agrupamento->setCurrentIndex(1);
  Label6_Zero = CreateLabel(TabSheet6_Numerica, "Label6_Zero");
  ComboBox6_Zero = Create<QComboBox>(TabSheet6_Numerica, "ComboBox6_Zero");
  for (const std::string& item : initial.ZeroItems) ComboBox6_Zero->addItem(ToQString(item));
  ComboBox6_Zero->setCurrentIndex(0);

  Button6_Salvar = Create<QPushButton>(this, "Button6_Salvar");
  Button6_Salvar->setText(QStringLiteral("Button6_Salvar"));
  Button6_NSalvar = Create<QPushButton>(this, "Button6_NSalvar");
  Button6_NSalvar->setText(QStringLiteral("Button6_NSalvar"));

  // Labels may be long in some languages: they wrap rather than push the fields out.
  for (QLabel* label :
       {Label6_SimboloD, Label6_CasasD, Label6_SimboloA, Label6_Agrupamento, Label6_Zero}) {
    label->setWordWrap(true);
  }
  // A fixed width does not follow the font by itself, so each one is scaled for larger type.
  const double growth = TypeGrowth(this);
  ComboBox6_SimboloD->setFixedWidth(Grown(56, growth));
  SpinEdit6_CasasD->setFixedWidth(Grown(56, growth));
  ComboBox6_SimboloA->setFixedWidth(Grown(56, growth));
  ComboBox6_Agrupamento->setFixedWidth(Grown(112, growth));
  ComboBox6_Zero->setFixedWidth(Grown(72, growth));
  LinkLabel(Label6_Positivo, Edit6_Positivo);
  LinkLabel(Label6_Negativo, Edit6_Negativo);
  LinkLabel(Label6_SimboloD, ComboBox6_SimboloD);
  LinkLabel(Label6_CasasD, SpinEdit6_CasasD);
  LinkLabel(Label6_SimboloA, ComboBox6_SimboloA);
  LinkLabel(Label6_Agrupamento, ComboBox6_Agrupamento);
  LinkLabel(Label6_Zero, ComboBox6_Zero);

  auto* example_grid = new QGridLayout(GroupBox6_Exemplo);
  example_grid->setContentsMargins(8, 4, 8, 8);
  example_grid->setVerticalSpacing(4);
  example_grid->addWidget(Label6_Positivo, 0, 0);
  example_grid->addWidget(Edit6_Positivo, 0, 1);
  example_grid->addWidget(Label6_Negativo, 1, 0);
  example_grid->addWidget(Edit6_Negativo, 1, 1);
  example_grid->setColumnStretch(1, 1);

  auto* page = new QVBoxLayout(TabSheet6_Numerica);
  page->setContentsMargins(8, 8, 8, 8);
  page->setSpacing(6);
  page->addWidget(GroupBox6_Exemplo);
  // One settings row: the label takes all the spare width and the field stays at the right, so the
  // right edges of the fields line up whatever the captions' length.
  const auto line = [page](QLabel* label, QWidget* field) {
    auto* box = new QHBoxLayout;
    box->setSpacing(6);
    box->addWidget(label, 1);
    box->addWidget(field, 0, Qt::AlignRight | Qt::AlignVCenter);
    page->addLayout(box);
  };
  line(Label6_SimboloD, ComboBox6_SimboloD);
  line(Label6_CasasD, SpinEdit6_CasasD);
  page->addWidget(CheckBox6_OcultarD);
  line(Label6_SimboloA, ComboBox6_SimboloA);
  line(Label6_Agrupamento, ComboBox6_Agrupamento);
  line(Label6_Zero, ComboBox6_Zero);
  // Takes up the spare height, so the rows stay together at the top of the page.
  page->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(6);
  buttons->addWidget(Button6_Salvar, 1);
  buttons->addWidget(Button6_NSalvar, 1);

  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(6, 6, 6, 6);
  window->setSpacing(6);
  window->addWidget(PageControl6_Configuracoes, 1);
  window->addLayout(buttons);

  // Keyboard order, from top to bottom. setTabOrder links neighbours, so these eight widgets take
  // seven calls; a control added to the page needs its place here too.
  QWidget* order[] = {ComboBox6_SimboloD, SpinEdit6_CasasD,      CheckBox6_OcultarD,
                      ComboBox6_SimboloA, ComboBox6_Agrupamento, ComboBox6_Zero,
                      Button6_Salvar,     Button6_NSalvar};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  // editTextChanged also fires when code changes the text. Connecting only after the lists have
  // been filled keeps SymbolMessages quiet while the window is being built.
  connect(ComboBox6_SimboloD, &QComboBox::editTextChanged, this, &TForm6::ComboBox6_SimboloDChange);
  connect(ComboBox6_SimboloA, &QComboBox::editTextChanged, this, &TForm6::ComboBox6_SimboloAChange);
  connect(Button6_Salvar, &QPushButton::clicked, this, &TForm6::Button6_SalvarClick);
  connect(Button6_NSalvar, &QPushButton::clicked, this, &TForm6::Button6_NSalvarClick);
  // Corrections wait for the user to leave the field; made on each keystroke, they would interfere
  // with clearing a symbol to type another.
  CallOnLeave(ComboBox6_SimboloD, [this] { ComboBox6_SimboloDExit(); });
  CallOnLeave(ComboBox6_SimboloA, [this] { ComboBox6_SimboloAExit(); });
  CallOnLeave(ComboBox6_Agrupamento, [this] { ComboBox6_AgrupamentoExit(); });
  CallOnLeave(SpinEdit6_CasasD, [this] { SpinEdit6_CasasDExit(); });
}

void TForm6::FormCreate() {
  PTraduzir(SecondaryWindowLanguage(LerLC(folders_.LcFile())));
  ShowControls(ControlsFromSettings(ReadFileIfPresent(folders_.ConfigFile(), kSmallFileLimit)));
  // Has to follow ShowControls, because the preview reads the widgets and not the file.
  Atualizar_Exemplo();
  Edit6_Positivo->setFocus(Qt::OtherFocusReason);
}

// Filling the lists from the stored line is not the user's change: no symbol messages.
void TForm6::ShowControls(const SettingsControls& controls) {
  // Both blockers last until the function returns. Without them, going from "," and "." to "." and
  // "," would set the first list to "." while the second still held it, and the message about
  // equal symbols would appear.
  const QSignalBlocker blocker_d(ComboBox6_SimboloD);
  const QSignalBlocker blocker_a(ComboBox6_SimboloA);
  SetText(ComboBox6_SimboloD, controls.SimboloD);
  SpinEdit6_CasasD->setValue(controls.CasasD);
  CheckBox6_OcultarD->setChecked(controls.OcultarD);
  SetText(ComboBox6_SimboloA, controls.SimboloA);
  SetItems(ComboBox6_Agrupamento, controls.GroupingItems);
  ComboBox6_Agrupamento->setCurrentIndex(controls.Agrupamento);
  SetItems(ComboBox6_Zero, controls.ZeroItems);
  ComboBox6_Zero->setCurrentIndex(controls.Zero);
}

void TForm6::PTraduzir(std::string_view language_code) {
  // The first callback stores message texts in messages_. The second takes the entry named after
  // the tab page, whose caption belongs to the tab widget and not to the page, and returns false
  // for other names.
  const WindowTexts texts(
      this, [this](const std::string& name, const std::string& text) { messages_.Set(name, text); },
      [this](const std::string& name, const std::string& text) {
        if (name != TabSheet6_Numerica->objectName().toStdString()) return false;
        PageControl6_Configuracoes->setTabText(
            PageControl6_Configuracoes->indexOf(TabSheet6_Numerica), ToQString(text));
        return true;
      });
  // Button6_SalvarClick words its file errors in language_code_, so the code is kept only when the
  // entries were applied.
  if (ApplyEntries(Window::TForm6, language_code, texts)) {
    language_code_ = std::string(language_code);
  }
  for (const AccessibleText& text : ApplyAccessibleTexts(this, Window::TForm6, language_code)) {
    // This entry is kept as a word for NameSpaceEntries.
    if (text.name == "Espaco") space_name_ = ToQString(text.text);
  }
  // Needs the space_name_ set just above. The sizing comes last, because the new captions decide
  // how much room is needed.
  NameSpaceEntries();
  FitToContents();
}

// A lone space says nothing to a screen reader: the entry is spoken as the word.
void TForm6::NameSpaceEntries() {
  for (QComboBox* list : {ComboBox6_SimboloD, ComboBox6_SimboloA}) {
    const int space = list->findText(QStringLiteral(" "), Qt::MatchExactly);
    // Only the accessible text changes; the entry still shows and yields a single space.
    if (space >= 0) list->setItemData(space, space_name_, Qt::AccessibleTextRole);
  }
}

// The window keeps its design size unless larger type or longer captions need more room.
void TForm6::FitToContents() {
  // The width is settled first because wrapped labels need a height that depends on it. A minimum
  // width of 290 gives 312, one of 340 gives 340, and the height is then computed for that result.
  const int width = std::max(kWidth, minimumSizeHint().width());
  const int height =
      std::max(kHeight, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                      : minimumSizeHint().height());
  // A fixed size also keeps the user from resizing the window; a later change of language sets a
  // new one.
  setFixedSize(width, height);
}

SettingsChoice TForm6::Choice() const {
  SettingsChoice choice;
  choice.SimboloD = ToCp1252(ComboBox6_SimboloD->currentText());
  choice.CasasD = SpinEdit6_CasasD->value();
  choice.OcultarD = CheckBox6_OcultarD->isChecked();
  choice.SimboloA = ToCp1252(ComboBox6_SimboloA->currentText());
  // Grouping and zero style travel as list positions, so reordering the entries would change the
  // meaning of settings already saved.
  choice.Agrupamento = ComboBox6_Agrupamento->currentIndex();
  choice.Zero = ComboBox6_Zero->currentIndex();
  return choice;
}

void TForm6::Atualizar_Exemplo() {
  const SettingsChoice choice = Choice();
  // One snapshot of the controls serves both numbers, so the two calls differ only in sign.
  // FormatNum takes SimboloA before SimboloD, the reverse of their order in the window.
  const auto write = [&choice](double value) {
    return ToQString(FormatNum(value, choice.SimboloA, choice.SimboloD, choice.Agrupamento,
                               choice.CasasD, choice.Zero, choice.OcultarD));
  };
  Edit6_Positivo->setText(write(kExampleValue));
  Edit6_Negativo->setText(write(-kExampleValue));
}

void TForm6::Warn(const QString& text) {
  dialogs_.Message(this, ToQString(kProgramTitle), text, Dialogs::Icon::Plain);
}

// Runs on each change of a symbol's text and only informs: the text stays as typed until the field
// is left. The two tests are independent, so clearing one field while the other is empty too shows
// both messages.
void TForm6::SymbolMessages(const QComboBox* changed) {
  if (ComboBox6_SimboloD->currentText() == ComboBox6_SimboloA->currentText()) {
    Warn(ToQString(messages_.Msg_SimbolosIguais));
  }
  if (changed->currentText().isEmpty()) Warn(ToQString(messages_.Msg_CampoVazio));
}

void TForm6::ComboBox6_SimboloDChange() {
  SymbolMessages(ComboBox6_SimboloD);
}

void TForm6::ComboBox6_SimboloAChange() {
  SymbolMessages(ComboBox6_SimboloA);
}

void TForm6::ComboBox6_SimboloDExit() {
  const std::string symbol = SimboloDOnLeave(ToCp1252(ComboBox6_SimboloD->currentText()));
  // Rewrites the field only when SimboloDOnLeave returned another symbol. Signals are live here,
  // so the replacement passes through SymbolMessages as well.
  if (ToQString(symbol) != ComboBox6_SimboloD->currentText()) {
    SetText(ComboBox6_SimboloD, symbol);
  }
  // The texts of the zero entries depend on this symbol; the chosen position stays the same.
  SetItems(ComboBox6_Zero, ZeroItems(symbol));
  Atualizar_Exemplo();
}

void TForm6::ComboBox6_SimboloAExit() {
  const std::string symbol = SimboloAOnLeave(ToCp1252(ComboBox6_SimboloA->currentText()));
  if (ToQString(symbol) != ComboBox6_SimboloA->currentText()) {
    SetText(ComboBox6_SimboloA, symbol);
  }
  // The counterpart of the zero list in ComboBox6_SimboloDExit: here the grouping entries are the
  // ones that depend on the symbol.
  SetItems(ComboBox6_Agrupamento, GroupingItems(symbol));
  Atualizar_Exemplo();
}

void TForm6::ComboBox6_AgrupamentoExit() {
  Atualizar_Exemplo();
}

void TForm6::SpinEdit6_CasasDExit() {
  Atualizar_Exemplo();
}

void TForm6::Button6_SalvarClick() {
  // An empty optional means the file was written. On an error the user is told and the function
  // returns before SetOutcome, so the tag stays 0 and the choices remain in the controls for
  // another try.
  if (const std::optional<FileError> error = Gravar_Config(Choice(), folders_.ConfigFile())) {
    dialogs_.Message(this, ToQString(kProgramTitle),
                     FileErrorMessage(messages_.Msg_ErroGravar, *error, language_code_),
                     Dialogs::Icon::Error);
    return;
  }
  SetOutcome(WindowOutcome::kSaved);
}

void TForm6::Button6_NSalvarClick() {
  // Nothing is written; the configuration file keeps its former line.
  SetOutcome(WindowOutcome::kLeftWithoutSaving);
}

}  // namespace orvanta::ui
