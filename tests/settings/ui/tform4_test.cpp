/*
 * Drives the window for language and country with focus moves, key presses and clicks, then checks
 * its texts, its messages and the LC.INI it leaves in a temporary folder. A test puts LC.INI in
 * place first, because the window takes its preset from it as it opens. Input then goes through
 * the two boxes, where leaving a box matters as much as typing into it, and a button decides the
 * outcome, which the tests read from two tags. Messages land in the scripted dialogs, so no real
 * box has to be answered.
 */
#include "settings/ui/tform4.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "support/language_codes.hpp"
#include "support/ui/clipped_texts.hpp"
#include "support/ui/events.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/temp_folder.hpp"

namespace orvanta::ui {
namespace {

using namespace orvanta::ui::test;

// Members are destroyed in reverse order of declaration, so form_ stands last, after the folder
// and the dialogs it is built with.
class TForm4Test : public ::testing::Test {
 protected:
  // Destroys the window while the dialogs and the folder still exist.
  void TearDown() override { form_.reset(); }

  // Needs LC.INI in place beforehand. It may be called again within a test: the new window is
  // built first, and the assignment then destroys the previous one.
  void Open() {
    form_ = std::make_unique<TForm4>(dialogs_, folder_.Folders());
    ActivateWindow(form_.get());
  }

  template <typename T>
  T* Child(const char* name) const {
    // The qualification is needed: a plain Child would find this member itself, not the helper.
    return test::Child<T>(form_.get(), name);
  }
  QComboBox* Language() const { return Child<QComboBox>("ComboBox_Idioma"); }
  QComboBox* Country() const { return Child<QComboBox>("ComboBox_Pais"); }
  // Looks for a push button first and falls back to a label, so one call serves both kinds of
  // component.
  QString Text(const char* name) const {
    if (auto* button = form_->findChild<QPushButton*>(QString::fromLatin1(name))) {
      return button->text();
    }
    return Child<QLabel>(name)->text();
  }
  static QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
  }
  // Picks an entry of the language box as the user does: arrow keys in the box.
  void ChooseLanguage(int entry) {
    // The arrow keys must go to the language box, and they move one entry at a time. The entry has
    // to exist (0 to 3), since a key press at either end of the list changes nothing and the loop
    // would not finish. If the entry is already current, no key is pressed.
    Focus(Language());
    while (Language()->currentIndex() < entry) Press(Qt::Key_Down, Qt::NoModifier, Language());
    while (Language()->currentIndex() > entry) Press(Qt::Key_Up, Qt::NoModifier, Language());
    // Leaving the box completes the choice: a language entry is checked when the focus goes, as
    // the test with a typed language shows.
    Focus(Country());
  }
  void Save() { Click(Child<QPushButton>("Button_Salvar")); }

  TempFolder folder_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<TForm4> form_;
};

// With a valid pair, PT and BR, the window opens in Portuguese with both boxes filled and the
// focus already in the country box.
TEST_F(TForm4Test, OpensPresetFromAValidLcIni) {
  folder_.Write("LC.INI", "PT\r\nBR\r\n");
  Open();
  EXPECT_EQ(form_->size(), QSize(238, 118));
  // Equal limits mean that the user cannot resize the window, so the fixed positions below hold.
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  EXPECT_EQ(form_->windowTitle(), U("Opções de Idioma"));
  EXPECT_EQ(Language()->currentText(), U("Português"));
  EXPECT_EQ(Country()->currentText(), U("Brasil"));
  EXPECT_EQ(Text("Label_Idioma"), U("Idioma:"));
  EXPECT_EQ(Text("Label_Pais"), U("País:"));
  EXPECT_EQ(Text("Button_Salvar"), U("Salvar e Sair"));
  EXPECT_EQ(Text("Button_N_Salvar"), U("Sair, Não Salvar"));
  EXPECT_EQ(QApplication::focusWidget(), Country());
  EXPECT_EQ(Items(Language()),
            (QStringList{U("English"), U("Español"), U("Português"), U("Français")}));
  EXPECT_TRUE(Language()->isEditable());
  EXPECT_TRUE(Country()->isEditable());
  EXPECT_EQ(Child<QLabel>("Image_logo")->geometry(), QRect(3, 3, 136, 40));
  EXPECT_FALSE(Child<QLabel>("Image_logo")->pixmap().isNull());
  EXPECT_EQ(Country()->geometry().topLeft(), QPoint(3, 64));
  // The two buttons fill the width of 238: 3 + 114, a gap of 4, 114 and again 3.
  EXPECT_EQ(Child<QPushButton>("Button_Salvar")->geometry(), QRect(3, 88, 114, 28));
  EXPECT_EQ(Child<QPushButton>("Button_N_Salvar")->geometry(), QRect(121, 88, 114, 28));
  // Both tags at 0 mean that no button has decided yet; saving sets the first to 1, leaving
  // without saving the second.
  EXPECT_EQ(form_->Tag_Button_Salvar(), 0);
  EXPECT_EQ(form_->Tag_Button_N_Salvar(), 0);
}

TEST_F(TForm4Test, WithoutAValidLanguageAndCountryNothingIsPreset) {
  // The pair counts only as a whole: a valid PT with the unknown XX, or with no second line, still
  // opens in English. Codes are compared with their case, so "br" and "es" fail too.
  for (const char* content : {"", "PT\r\nXX\r\n", "EN\r\nbr\r\n", "es\r\nAR\r\n", "PT"}) {
    SCOPED_TRACE(content);
    folder_.Write("LC.INI", content);
    Open();
    EXPECT_EQ(form_->windowTitle(), U("Language Options"));
    EXPECT_EQ(Text("Label_Idioma"), U("Language:"));
    EXPECT_EQ(Language()->currentText(), U("English"));
    EXPECT_EQ(Country()->currentText(), QString());
    // The country's text is empty, but its list is filled.
    EXPECT_EQ(Country()->count(), 117);
  }
}

TEST_F(TForm4Test, PickingALanguageRetranslatesAndEmptiesTheCountry) {
  folder_.Write("LC.INI", "EN\r\nBR\r\n");
  Open();
  ASSERT_EQ(Country()->currentText(), U("Brazil"));
  // Entry 1 is Español. The country picked under English is not carried over into the Spanish
  // list.
  ChooseLanguage(1);
  EXPECT_EQ(Language()->currentText(), U("Español"));
  EXPECT_EQ(form_->windowTitle(), U("Opciones de idioma"));
  EXPECT_EQ(Text("Label_Idioma"), U("Idioma:"));
  EXPECT_EQ(Text("Label_Pais"), U("País:"));
  EXPECT_EQ(Text("Button_Salvar"), U("Guardar y salir"));
  EXPECT_EQ(Text("Button_N_Salvar"), U("Salir, no guardar"));
  EXPECT_EQ(Country()->currentText(), QString());
  EXPECT_EQ(Country()->count(), 117);
  // The last of 117 entries has index 116.
  EXPECT_EQ(Country()->itemText(116), U("ZZ (Otros Países)"));
  EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(TForm4Test, ATypedLanguageIsRepairedToEnglishOnLeaving) {
  folder_.Write("LC.INI", "ES\r\nAR\r\n");
  Open();
  dialogs_.expected_messages = 1;
  Focus(Language());
  // Selecting everything first makes the insertion replace "Español" instead of adding to it.
  Language()->lineEdit()->selectAll();
  Language()->lineEdit()->insert(U("Deutsch"));
  EXPECT_TRUE(dialogs_.messages.empty());
  Press(Qt::Key_Tab, Qt::NoModifier, Language());
  EXPECT_NE(QApplication::focusWidget(), Language());
  // The repair goes to English, not back to the Spanish that LC.INI had preset, and the country is
  // emptied with it.
  EXPECT_EQ(Language()->currentText(), U("English"));
  EXPECT_EQ(Text("Label_Pais"), U("Country:"));
  EXPECT_EQ(form_->windowTitle(), U("Language Options"));
  EXPECT_EQ(Country()->currentText(), QString());
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  // A warning about what the user did: a plain box, no icon.
  EXPECT_EQ(dialogs_.messages[0].icon, Dialogs::Icon::Plain);
  // One box carries the request in four languages, so it can be read whatever was typed.
  EXPECT_EQ(dialogs_.messages[0].text,
            U("(English)Please choose an option of language.\r\n"
              "(Español)Por favor, elija una opción de idioma.\r\n"
              "(Português)Por favor, escolha uma opção válida de idioma.\r\n"
              "(Français)Veuillez choisir une option de langue."));
}

TEST_F(TForm4Test, SaveWritesOnlyACountryOfTheEntrysList) {
  struct Case {
    int language;
    const char* country;
    const char* file;     // nullptr: nothing written
    const char* message;  // nullptr: none
  };
  // The text must match an entry of the current language's list, down to accents and spaces.
  // English lists "Mexico " with a trailing space, so "Mexico" is refused there, while Spanish
  // lists "Mexico" and refuses "México". The code written need not resemble the name: ZZ is stored
  // as OU.
  const Case test_cases[] = {
      {0, "Mexico ", "EN\r\nMX\r\n", nullptr},
      {0, "ZZ (Other Countries)", "EN\r\nOU\r\n", nullptr},
      {0, "Mexico", nullptr, "Choose your country of residence, the list or ZZ(Other Countries)"},
      // Leaving the box completes a name typed in another case to the listed one.
      {0, "brazil", "EN\r\nBR\r\n", nullptr},
      {1, "Mexico", "ES\r\nMX\r\n", nullptr},
      {1, "México", nullptr, "Elige tu país de residencia, la lista o ZZ(Otros Países)"},
      {2, "", nullptr, "Escolha o país de sua residência, ou ZZ(Outros Países)."},
      {2, "Áustria", "PT\r\nAU\r\n", nullptr},
  };
  for (const Case& test_case : test_cases) {
    SCOPED_TRACE(test_case.country);
    // A file left by the previous row would preset the window and would also defeat the check that
    // nothing was written.
    QFile::remove(folder_.Path() + U("/LC.INI"));
    dialogs_.messages.clear();
    dialogs_.expected_messages = test_case.message != nullptr ? 1 : 0;
    Open();
    ChooseLanguage(test_case.language);
    // This changes the text without selecting an entry, as typing does.
    Country()->setEditText(U(test_case.country));
    Save();
    if (test_case.file != nullptr) {
      EXPECT_EQ(folder_.Read("LC.INI"), std::string(test_case.file));
      EXPECT_EQ(form_->Tag_Button_Salvar(), 1);
      EXPECT_TRUE(dialogs_.messages.empty());
    } else {
      EXPECT_FALSE(folder_.Read("LC.INI").has_value());
      // A refused save leaves the outcome open, so the user can correct the country and try again.
      EXPECT_EQ(form_->Tag_Button_Salvar(), 0);
      ASSERT_EQ(dialogs_.messages.size(), 1u);
      EXPECT_EQ(dialogs_.messages[0].text, U(test_case.message));
      EXPECT_EQ(dialogs_.messages[0].icon, Dialogs::Icon::Plain);
    }
    EXPECT_EQ(form_->Tag_Button_N_Salvar(), 0);
  }
}

TEST_F(TForm4Test, AFailedWriteIsShownInTheEntrysLanguageAndTheWindowStays) {
  // A folder with the file's name makes the write fail. It gives no preset either, so the window
  // opens in English and Spanish has to be chosen.
  folder_.CreateFolder("LC.INI");
  Open();
  ChooseLanguage(1);
  Country()->setEditText(U("Argentina"));
  dialogs_.expected_messages = 1;
  Save();
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].icon, Dialogs::Icon::Error);
  EXPECT_EQ(dialogs_.messages[0].text,
            U("No se pudo guardar el archivo %1: es una carpeta")
                .arg(QDir(folder_.Path()).filePath(QStringLiteral("LC.INI"))));
  EXPECT_EQ(form_->Tag_Button_Salvar(), 0);
  EXPECT_TRUE(form_->isVisible());
}

TEST_F(TForm4Test, ExitNotSaveWritesNothing) {
  Open();
  // A listed country, so nothing but the button pressed keeps the file from being written.
  Country()->setEditText(U("Brazil"));
  Click(Child<QPushButton>("Button_N_Salvar"));
  EXPECT_EQ(form_->Tag_Button_N_Salvar(), 1);
  EXPECT_EQ(form_->Tag_Button_Salvar(), 0);
  EXPECT_FALSE(folder_.Read("LC.INI").has_value());

  int closed = 0;
  // Connected after the click, so the count covers only the call to close().
  QObject::connect(form_.get(), &TForm4::Closed, [&closed] { ++closed; });
  form_->close();
  EXPECT_EQ(closed, 1);
}

TEST_F(TForm4Test, CountriesAreSortedWithAccentedLettersBesideThePlainOnes) {
  struct Case {
    const char* lc;
    const char* first;
    const char* last;
    std::vector<const char*> consecutive;  // names that must stand next to each other, in order
  };
  // Plain order by character code would put "Á" and "Í" after "Z". Here they sort as "A" and "I":
  // "Austrália" comes before "Áustria" because "a" precedes "i" after "Austr", and "Índia" before
  // "Indonésia" because "i" precedes "o" after "Ind".
  const Case test_cases[] = {
      {"EN\r\nBR\r\n", "Algeria", "ZZ (Other Countries)", {"Mauritius", "Mexico "}},
      {"ES\r\nBR\r\n", "Alemania", "ZZ (Otros Países)", {"Suiza", "Sur África"}},
      {"PT\r\nBR\r\n", "África do Sul", "ZZ(Outros Países)", {"Austrália", "Áustria", "Bahamas"}},
      {"PT\r\nBR\r\n", "África do Sul", "ZZ(Outros Países)", {"Hungria", "Índia", "Indonésia"}},
      {"ES\r\nBR\r\n", "Alemania", "ZZ (Otros Países)", {"Irán", "Irlanda", "Israel"}},
  };
  for (const Case& test_case : test_cases) {
    SCOPED_TRACE(test_case.lc);
    folder_.Write("LC.INI", test_case.lc);
    Open();
    const QStringList items = Items(Country());
    ASSERT_EQ(items.size(), 117);
    EXPECT_EQ(items.first(), U(test_case.first));
    EXPECT_EQ(items.last(), U(test_case.last));
    const qsizetype start = items.indexOf(U(test_case.consecutive[0]));
    // A missing name gives -1, which would shift the comparisons below to the wrong entries.
    ASSERT_GE(start, 0);
    for (std::size_t i = 1; i < test_case.consecutive.size(); ++i) {
      // Past the end, value() returns an empty string, so a short list fails the check instead of
      // reading out of range.
      EXPECT_EQ(items.value(start + static_cast<qsizetype>(i)), U(test_case.consecutive[i]));
    }
  }
}

TEST_F(TForm4Test, EveryTextIsWholeInEachLanguage) {
  for (const std::string_view language : orvanta::test::kLanguageCodes) {
    SCOPED_TRACE(language);
    // The country is needed as well, since a language without a valid one would open in English.
    folder_.Write("LC.INI", std::string(language) + "\r\nBR\r\n");
    Open();
    EXPECT_EQ(ClippedTexts(*form_), QStringList{});
  }
}

}  // namespace
}  // namespace orvanta::ui
