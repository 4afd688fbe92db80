/*
 * Runs the language window, whose two editable boxes end up in LC.INI. Construction creates and
 * places the components, then reads the file, applies its language and presets the boxes. Picking
 * a language translates the whole window again, which refills the country box and empties its
 * text, so the language has to be settled before the country. Saving passes both texts through
 * LanguageSaveRules and sets an outcome only once the file is written. Box texts are turned into
 * code page 1252 before they are looked up or checked.
 */
#include "settings/ui/tform4.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include "localization/catalogue.hpp"
#include "localization/countries.hpp"
#include "localization/languages.hpp"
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

constexpr int kWidth = 238;
constexpr int kHeight = 118;
constexpr int kListHeight = 23;

// Shrinks the font of a widget of fixed width until its text fits (desktop fonts differ).
void FitsWidth(QWidget* component, const QFont& base_font) {
  // Restarting from the base font lets a shorter caption regain its full size after a change of
  // language. Each pass takes off half a point down to a floor of 6, so a 9 point font allows six
  // passes.
  QFont font = base_font;
  component->setFont(font);
  while (component->sizeHint().width() > component->width() && font.pointSizeF() > 6.0) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
    component->setFont(font);
  }
}

// The same for an editable box whose widest item must fit in its text field.
void FitItemsToWidth(QComboBox* list) {
  QFont font = list->font();
  // The style is asked for the edit field because the frame and the arrow button take a share of
  // the box that varies by style. An empty list always fits.
  const auto fits = [list](const QFont& f) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = true;
    option.rect = QRect(QPoint(0, 0), list->size());
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    const QFontMetrics measures(f);
    for (int i = 0; i < list->count(); ++i) {
      // A few pixels for the text field's own margins.
      if (measures.horizontalAdvance(list->itemText(i)) + 4 > field.width()) return false;
    }
    return true;
  };
  while (!fits(font) && font.pointSizeF() > 6.0) font.setPointSizeF(font.pointSizeF() - 0.5);
  list->setFont(font);
}

}  // namespace

TForm4::TForm4(Dialogs& dialogs, const ProgramFolders& folders, QWidget* parent)
    : SecondaryWindow(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      dialogs_(dialogs),
      folders_(folders) {
  setObjectName(QStringLiteral("TForm4"));
  setWindowTitle(QStringLiteral("TForm4"));
  CreateComponents();
  FormCreate();
}

TForm4::~TForm4() = default;

void TForm4::CreateComponents() {
  Image_logo = Create<QLabel>(this, "Image_logo");
  Image_logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image_logo->setPixmap(QPixmap(QStringLiteral(":/logo_orvanta.bmp")));

  Label_Idioma = Create<QLabel>(this, "Label_Idioma");
  Label_Idioma->setTextFormat(Qt::PlainText);
  Label_Idioma->setText(QStringLiteral("Label_Idioma"));

  ComboBox_Idioma = CreateEditableList(this, "ComboBox_Idioma");
  for (const std::string& entry : LanguageEntries()) ComboBox_Idioma->addItem(ToQString(entry));
  ComboBox_Idioma->setCurrentIndex(static_cast<int>(kDefaultLanguage.index));

  Label_Pais = Create<QLabel>(this, "Label_Pais");
  Label_Pais->setTextFormat(Qt::PlainText);
  Label_Pais->setText(QStringLiteral("Label_Pais"));

  ComboBox_Pais = CreateEditableList(this, "ComboBox_Pais");
  ComboBox_Pais->setMaxVisibleItems(16);

  Button_Salvar = Create<QPushButton>(this, "Button_Salvar");
  Button_Salvar->setText(QStringLiteral("Button_Salvar"));
  Button_N_Salvar = Create<QPushButton>(this, "Button_N_Salvar");
  Button_N_Salvar->setText(QStringLiteral("Button_N_Salvar"));

  LinkLabel(Label_Idioma, ComboBox_Idioma);
  LinkLabel(Label_Pais, ComboBox_Pais);
  // The geometry has to be set before the fitting below, which measures the items against the
  // box's actual size.
  PlaceComponents();
  FitItemsToWidth(ComboBox_Idioma);  // its items are never translated

  setTabOrder(ComboBox_Pais, Button_Salvar);
  setTabOrder(Button_Salvar, Button_N_Salvar);
  setTabOrder(Button_N_Salvar, ComboBox_Idioma);

  // The activated signal comes only from the user's choice, so the setCurrentIndex calls in this
  // class do not start another translation.
  connect(ComboBox_Idioma, &QComboBox::activated, this, &TForm4::ComboBox_IdiomaSelect);
  connect(Button_Salvar, &QPushButton::clicked, this, &TForm4::Button_SalvarClick);
  connect(Button_N_Salvar, &QPushButton::clicked, this, &TForm4::Button_N_SalvarClick);
  CallOnLeave(ComboBox_Idioma, [this] { ComboBox_IdiomaExit(); });
}

// The places of the design, for type of the design's size; larger type moves and widens
// everything but the logo by as much, so that nothing is cut.
void TForm4::PlaceComponents() {
  // The right edges line up: 148 + 88 and 3 + 233 both give 236 in a window 238 wide, so a wider
  // column needs a larger kWidth too.
  const double g = TypeGrowth(this);
  setFixedSize(Grown(kWidth, g), Grown(kHeight, g));
  Image_logo->setGeometry(3, 3, 136, 40);
  Label_Idioma->setGeometry(Grown(148, g), Grown(8, g), Grown(88, g), Grown(16, g));
  ComboBox_Idioma->setGeometry(Grown(148, g), Grown(24, g), Grown(88, g), Grown(kListHeight, g));
  Label_Pais->setGeometry(3, Grown(48, g), Grown(233, g), Grown(16, g));
  ComboBox_Pais->setGeometry(3, Grown(64, g), Grown(233, g), Grown(kListHeight, g));
  Button_Salvar->setGeometry(3, Grown(88, g), Grown(114, g), Grown(28, g));
  Button_N_Salvar->setGeometry(Grown(121, g), Grown(88, g), Grown(114, g), Grown(28, g));
}

void TForm4::FormCreate() {
  const LanguageWindowLcReading reading = ReadLcForLanguageWindow(LerLC(folders_.LcFile()));
  // The language goes first because PTraduzir clears the country box: a country preset earlier
  // would be lost, and its name is looked up among that language's items.
  PTraduzir(reading.CodigoIdioma);
  if (reading.preset) {
    const QString entry = ToQString(reading.language_entry);
    ComboBox_Idioma->setCurrentIndex(ComboBox_Idioma->findText(entry, Qt::MatchExactly));
    // findText gives -1 for a text that is not in the list, which leaves no row selected; setting
    // the text afterwards shows it all the same.
    ComboBox_Idioma->setEditText(entry);
    const QString country = ToQString(reading.country_name);
    ComboBox_Pais->setCurrentIndex(
        ComboBox_Pais->findText(country, Qt::MatchExactly | Qt::MatchCaseSensitive));
    ComboBox_Pais->setEditText(country);
  }
  ComboBox_Pais->setFocus(Qt::OtherFocusReason);
}

void TForm4::PTraduzir(std::string_view language_code) {
  const auto countries = [this](const std::string& name, const std::string& text,
                                const std::vector<std::string>& items) {
    if (name != "ComboBox_Pais") return false;
    // The box shows the names in the desktop's alphabetical order; a country picked before is
    // lost.
    ComboBox_Pais->clear();
    for (const std::string& country : SortCountryNames(items)) {
      ComboBox_Pais->addItem(ToQString(country));
    }
    // Adding the first item to an empty box selects it, so the selection is taken back. The text
    // is set after that, since dropping the selection also clears the edit field.
    ComboBox_Pais->setCurrentIndex(-1);
    ComboBox_Pais->setEditText(ToQString(text));
    return true;
  };
  const WindowTexts texts(
      this, [this](const std::string& name, const std::string& text) { messages_.Set(name, text); },
      {}, countries);
  // An unknown code stops here, and fonts and accessible texts stay as they were. Otherwise the
  // fitting follows the new captions, whose widths it measures.
  if (!ApplyEntries(Window::TForm4, language_code, texts)) return;
  FitTexts();
  ApplyAccessibleTexts(this, Window::TForm4, language_code);
}

void TForm4::FitTexts() {
  const QFont window_font = font();
  for (QWidget* component :
       std::initializer_list<QWidget*>{Label_Idioma, Label_Pais, Button_Salvar, Button_N_Salvar}) {
    FitsWidth(component, window_font);
  }
}

void TForm4::Warn(const std::string& cp1252_text) {
  dialogs_.Message(this, ToQString(kProgramTitle), ToQString(cp1252_text), Dialogs::Icon::Plain);
}

void TForm4::ComboBox_IdiomaSelect() {
  const std::string code = CodeOfLanguageEntry(ToCp1252(ComboBox_Idioma->currentText()));
  if (!code.empty()) PTraduzir(code);
}

void TForm4::ComboBox_IdiomaExit() {
  if (!CodeOfLanguageEntry(ToCp1252(ComboBox_Idioma->currentText())).empty()) return;
  // Falling back to the default language also refills the country box and empties its text. The
  // entry is restored before the warning, so the box already holds a valid language when the
  // dialog opens.
  PTraduzir(kDefaultLanguage.code);
  ComboBox_Idioma->setCurrentIndex(static_cast<int>(kDefaultLanguage.index));
  ComboBox_Idioma->setEditText(ToQString(LanguageEntries()[kDefaultLanguage.index]));
  Warn(Msg_EscolhaIdioma());
}

void TForm4::Button_SalvarClick() {
  const std::string entry = ToCp1252(ComboBox_Idioma->currentText());
  const LanguageSaveResult rules = LanguageSaveRules(entry, ToCp1252(ComboBox_Pais->currentText()));
  // Any result other than Write ends the click without an outcome; an empty message means that
  // nothing is shown.
  if (rules.action != LanguageSaveAction::Write) {
    if (!rules.message.empty()) Warn(rules.message);
    return;
  }
  // An empty result means the file was written. On failure the message is looked up by the entry's
  // own code, because messages_ follows the last PTraduzir call and a typed entry may not have
  // gone through it; messages_ is only the fallback.
  if (const std::optional<FileError> error =
          GravarLC(rules.language_code, rules.country_code, folders_.LcFile())) {
    // Shown in the language of the box's entry, like the window's other messages; the window
    // stays open and reports nothing.
    const std::string template_text =
        BuscarTexto(Window::TForm4, "Msg_ErroGravar", rules.language_code)
            .value_or(messages_.Msg_ErroGravar);
    dialogs_.Message(this, ToQString(kProgramTitle),
                     FileErrorMessage(template_text, *error, rules.language_code),
                     Dialogs::Icon::Error);
    return;
  }
  SetOutcome(WindowOutcome::kSaved);
}

void TForm4::Button_N_SalvarClick() {
  SetOutcome(WindowOutcome::kLeftWithoutSaving);
}

}  // namespace orvanta::ui
