/*
 * Drives the window for number formats and checks how it turns the first line of CONFIG.INI into
 * controls, and the controls back into that line. A test writes its files first, opens the window
 * on the temporary folder, then types, sets values and moves the focus. Warnings about the symbols
 * come while they change, but repairs, new labels and the preview wait until a control is left, so
 * the order of focus moves is part of each scenario. Saving writes to the folder, and a single tag
 * tells how the window was left.
 */
#include "settings/ui/tform6.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <memory>

#include "support/language_codes.hpp"
#include "support/ui/clipped_texts.hpp"
#include "support/ui/events.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/temp_folder.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {
namespace {

using namespace orvanta::ui::test;

// Tag_Button6_Salvar holds the whole outcome here: 0 while undecided, 1 after a save, 2 after
// leaving without saving.
class TForm6Test : public ::testing::Test {
 protected:
  // The window is destroyed before the dialogs and the folder it was built with.
  void TearDown() override { form_.reset(); }

  // Creates the window after the test has put its files in place.
  void Open() {
    // Tests with several rows call this once per row; the previous window is destroyed only after
    // the new one has been built.
    form_ = std::make_unique<TForm6>(dialogs_, folder_.Folders());
    ActivateWindow(form_.get());
  }

  template <typename T>
  T* Child(const char* name) const {
    // Without the qualification the name would resolve to this member template.
    return test::Child<T>(form_.get(), name);
  }
  QComboBox* SimboloD() const { return Child<QComboBox>("ComboBox6_SimboloD"); }
  QComboBox* SimboloA() const { return Child<QComboBox>("ComboBox6_SimboloA"); }
  QComboBox* Agrupamento() const { return Child<QComboBox>("ComboBox6_Agrupamento"); }
  QComboBox* Zero() const { return Child<QComboBox>("ComboBox6_Zero"); }
  QSpinBox* CasasD() const { return Child<QSpinBox>("SpinEdit6_CasasD"); }
  QCheckBox* OcultarD() const { return Child<QCheckBox>("CheckBox6_OcultarD"); }
  QString Positive() const { return Child<QLineEdit>("Edit6_Positivo")->text(); }
  QString Negative() const { return Child<QLineEdit>("Edit6_Negativo")->text(); }
  static QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
  }
  // Types a symbol into a list as the user does (the list holds at most one character).
  static void TypeSymbol(QComboBox* list, const QString& symbol) {
    // Selecting the old symbol lets the insertion replace it; with one character already in place
    // and nothing selected, the limit would keep the new one out. The focus stays in the list, so
    // the repair on leaving is still to come.
    Focus(list);
    list->lineEdit()->selectAll();
    list->lineEdit()->insert(symbol);
  }

  TempFolder folder_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<TForm6> form_;
};

TEST_F(TForm6Test, WithoutConfigIniTheControlsStartAtTheDefaults) {
  // The controls match what the line ",2N.10" would give.
  Open();
  EXPECT_EQ(form_->size(), QSize(312, 365));
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  EXPECT_EQ(SimboloD()->currentText(), U(","));
  EXPECT_EQ(CasasD()->value(), 2);
  EXPECT_EQ(CasasD()->minimum(), 1);
  EXPECT_EQ(CasasD()->maximum(), 7);
  EXPECT_FALSE(OcultarD()->isChecked());
  EXPECT_EQ(SimboloA()->currentText(), U("."));
  EXPECT_EQ(Agrupamento()->currentIndex(), 1);
  EXPECT_EQ(Zero()->currentIndex(), 0);
  EXPECT_EQ(Items(SimboloD()), (QStringList{",", ";", ".", " "}));
  EXPECT_EQ(Items(Agrupamento()),
            (QStringList{"123456789", "123.456.789", "12.34.56.78", "12.34.56.789"}));
  EXPECT_EQ(Items(Zero()), (QStringList{"0,73", ",73"}));
  // The sample shows ,56734 at five places, so two places round it to ,57.
  EXPECT_EQ(Positive(), U("123.456.789,57"));
  EXPECT_EQ(Negative(), U("-123.456.789,57"));
  EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>("Edit6_Positivo"));
  EXPECT_EQ(form_->Tag_Button6_Salvar(), 0);
  EXPECT_FALSE(folder_.Read("CONFIG.INI").has_value()) << "opening creates no file";
  EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(TForm6Test, ControlsAreLoadedFromTheStoredLine) {
  // The expected values follow the line's six characters: decimal symbol, number of places, S to
  // tick the box for hiding, grouping symbol, grouping entry and leading-zero entry. So ".4S,31"
  // gives ".", 4 places, a ticked box, ",", entry 3 and entry 1, and the preview reads
  // 12,34,56,789.5673.
  struct Case {
    const char* content;
    const char* symbol_d;
    int places;
    bool hide;
    const char* symbol_a;
    int grouping;
    int zero;
    QStringList zero_items;
    const char* positive;
  };
  // Length matters as well as content. "72n,0" has five characters, so its grouping entry 0 is
  // ignored and the default 1 stays; with a sixth character, "72n,09" has its 0 used, while the 9,
  // which is no entry of a list of two, becomes 0. In both, the 7 turns into ",", which then
  // equals the symbol at 4, so grouping falls back to ".".
  const Case test_cases[] = {
      // Equal symbols at 1 and 4: the grouping symbol shows ".".
      {",2N,10\r\n", ",", 2, false, ".", 1, 0, {"0,73", ",73"}, "123.456.789,57"},
      // A digit at 2 leaves the places at 2.
      {",9N.10\r\n", ",", 2, false, ".", 1, 0, {"0,73", ",73"}, "123.456.789,57"},
      // ";" at 1 relabels the leading-zero entries.
      {";2N.10\r\n", ";", 2, false, ".", 1, 0, {"0;73", ";73"}, "123.456.789;57"},
      {".4S,31\r\nextra\r\n", ".", 4, true, ",", 3, 1, {"0.73", ".73"}, "12,34,56,789.5673"},
      // A digit at 1 becomes "," before position 4 is compared with it.
      {"7", ",", 2, false, ".", 1, 0, {"0,73", ",73"}, "123.456.789,57"},
      {"72n,0", ",", 2, false, ".", 1, 0, {"0,73", ",73"}, "123.456.789,57"},  // too short
      {"72n,09", ",", 2, false, ".", 0, 0, {"0,73", ",73"}, "123456789,57"},
      {"", ",", 2, false, ".", 1, 0, {"0,73", ",73"}, "123.456.789,57"},
  };
  for (const Case& test_case : test_cases) {
    SCOPED_TRACE(test_case.content);
    folder_.Write("CONFIG.INI", test_case.content);
    Open();
    EXPECT_EQ(SimboloD()->currentText(), U(test_case.symbol_d));
    EXPECT_EQ(CasasD()->value(), test_case.places);
    EXPECT_EQ(OcultarD()->isChecked(), test_case.hide);
    EXPECT_EQ(SimboloA()->currentText(), U(test_case.symbol_a));
    EXPECT_EQ(Agrupamento()->currentIndex(), test_case.grouping);
    EXPECT_EQ(Zero()->currentIndex(), test_case.zero);
    EXPECT_EQ(Items(Zero()), test_case.zero_items);
    // The grouping entries keep their "." pictures until the grouping list is left.
    EXPECT_EQ(Agrupamento()->itemText(1), U("123.456.789"));
    EXPECT_EQ(Positive(), U(test_case.positive));
    // The negative sample differs from the positive one only by its sign.
    EXPECT_EQ(Negative(), U("-") + U(test_case.positive));
  }
  EXPECT_TRUE(dialogs_.messages.empty()) << "filling the lists shows no message";
}

TEST_F(TForm6Test, LeavingTheSymbolListsRepairsAndRelabels) {
  Open();
  TypeSymbol(SimboloD(), U("5"));
  EXPECT_EQ(SimboloD()->currentText(), U("5")) << "repaired only on leaving";
  // Moving on to the number of places is what leaves the symbol list and sets off the repair of
  // the digit.
  Focus(CasasD());
  EXPECT_EQ(SimboloD()->currentText(), U(","));
  EXPECT_EQ(Items(Zero()), (QStringList{"0,73", ",73"}));

  // A space is a valid decimal symbol, unlike a digit, and it reaches both the leading-zero
  // entries and the preview.
  TypeSymbol(SimboloD(), U(" "));
  Focus(CasasD());
  EXPECT_EQ(Items(Zero()), (QStringList{"0 73", " 73"}));
  EXPECT_EQ(Positive(), U("123.456.789 57"));

  TypeSymbol(SimboloA(), U(";"));
  EXPECT_EQ(Items(Agrupamento()).at(1), U("123.456.789")) << "relabelled only on leaving";
  Focus(Agrupamento());
  EXPECT_EQ(Items(Agrupamento()),
            (QStringList{"123456789", "123;456;789", "12;34;56;78", "12;34;56;789"}));
  // Relabelling must not lose the entry chosen before.
  EXPECT_EQ(Agrupamento()->currentIndex(), 1);
  EXPECT_EQ(Positive(), U("123;456;789 57"));

  // "-" is refused as a grouping symbol. The repair to "." has to relabel the grouping entries
  // too, or they would go on showing ";".
  TypeSymbol(SimboloA(), U("-"));
  Focus(Zero());
  EXPECT_EQ(SimboloA()->currentText(), U("."));
  EXPECT_EQ(Items(Agrupamento()).at(3), U("12.34.56.789"));
  EXPECT_TRUE(dialogs_.messages.empty()) << "different, non-empty symbols need no warning";
}

TEST_F(TForm6Test, OnlyTheLeaveHandlersRefreshThePreview) {
  Open();
  // Puts the focus in a known control; the changes below are made from code and do not move it.
  Focus(CasasD());
  OcultarD()->setChecked(true);
  CasasD()->setValue(5);
  Agrupamento()->setCurrentIndex(0);  // the list is still not left
  Zero()->setCurrentIndex(1);
  EXPECT_EQ(Positive(), U("123.456.789,57"));
  // Leaving the number of places refreshes the preview from the current state of the other
  // controls too: grouping entry 0 shows, although its list has not had the focus.
  Focus(OcultarD());
  EXPECT_EQ(Positive(), U("123456789,56734"));
  EXPECT_EQ(Negative(), U("-123456789,56734"));

  Focus(Agrupamento());
  Agrupamento()->setCurrentIndex(3);
  // The new grouping is pending until its own list is left, two lines further on.
  EXPECT_EQ(Positive(), U("123456789,56734"));
  Focus(Zero());
  EXPECT_EQ(Positive(), U("12.34.56.789,56734"));
}

TEST_F(TForm6Test, SymbolMessagesWarnWithoutChangingAnything) {
  Open();
  dialogs_.expected_messages = 3;
  // The decimal symbol is "," by default, so this makes the two equal. The warning comes at once,
  // before the list is left.
  TypeSymbol(SimboloA(), U(","));
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].text,
            U("The decimal symbol should not be equal to the symbol grouping of digits."));
  EXPECT_EQ(dialogs_.messages[0].title, U("Orvanta - LCM and GCD"));
  EXPECT_EQ(dialogs_.messages[0].icon, Dialogs::Icon::Plain);
  EXPECT_EQ(SimboloA()->currentText(), U(","));

  // Leaving the list neither repairs the equal symbol nor warns again: the count below rises only
  // by the message for the emptied field.
  Focus(SimboloD());
  SimboloD()->lineEdit()->clear();
  ASSERT_EQ(dialogs_.messages.size(), 2u);
  EXPECT_EQ(dialogs_.messages[1].text, U("This field can not be empty."));
  EXPECT_EQ(dialogs_.messages[1].icon, Dialogs::Icon::Plain);

  // Picking the same entry in both lists warns too.
  SimboloD()->setCurrentIndex(0);
  // Entry 0 is ",", which the grouping list still holds.
  ASSERT_EQ(dialogs_.messages.size(), 3u);
  EXPECT_EQ(dialogs_.messages[2].text, dialogs_.messages[0].text);

  // Saving resolves the equal symbols.
  Click(Child<QPushButton>("Button6_Salvar"));
  // The decimal symbol is kept and the grouping symbol gives way, changing from "," to ".".
  EXPECT_EQ(folder_.Read("CONFIG.INI"), std::string(",2N.10\r\n"));
  EXPECT_EQ(form_->Tag_Button6_Salvar(), 1);
}

TEST_F(TForm6Test, SaveWritesTheLineAndKeepsTheOtherLines) {
  folder_.Write("CONFIG.INI", ",2N.10\r\nsegunda linha\r\n");
  Open();
  // The grouping symbol has to change first. It starts as ".", so typing "." as the decimal symbol
  // before this would make the two equal and bring up a warning, which the last check rules out.
  TypeSymbol(SimboloA(), U(" "));
  TypeSymbol(SimboloD(), U("."));
  Focus(CasasD());
  CasasD()->setValue(3);
  OcultarD()->setChecked(true);
  Focus(Agrupamento());
  Agrupamento()->setCurrentIndex(2);
  Zero()->setCurrentIndex(1);
  Click(Child<QPushButton>("Button6_Salvar"));
  // The controls in order give ".", 3, S, a space, 2 and 1. Only the first line is replaced; the
  // second is kept as it was.
  EXPECT_EQ(folder_.Read("CONFIG.INI"), std::string(".3S 21\r\nsegunda linha\r\n"));
  EXPECT_EQ(form_->Tag_Button6_Salvar(), 1);
  EXPECT_TRUE(form_->isVisible()) << "the main window closes it";
  EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(TForm6Test, AFailedSaveShowsTheErrorAndKeepsTheWindowUndecided) {
  // Sets the language, so the error is expected in Spanish.
  folder_.Write("LC.INI", "ES\r\nAR\r\n");
  // A folder in the file's place makes the save fail.
  folder_.CreateFolder("CONFIG.INI");
  Open();
  dialogs_.expected_messages = 1;
  Click(Child<QPushButton>("Button6_Salvar"));
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].icon, Dialogs::Icon::Error);
  EXPECT_EQ(dialogs_.messages[0].text,
            U("No se pudo guardar el archivo %1: es una carpeta")
                .arg(QDir(folder_.Path()).filePath(QStringLiteral("CONFIG.INI"))));
  // Neither 1 nor 2: after a failed save the user can still try again or leave without saving.
  EXPECT_EQ(form_->Tag_Button6_Salvar(), 0);
  EXPECT_TRUE(form_->isVisible());
}

TEST_F(TForm6Test, ExitNotSaveWritesNothing) {
  Open();
  TypeSymbol(SimboloD(), U(";"));
  Click(Child<QPushButton>("Button6_NSalvar"));
  // The value 2 sets a deliberate exit apart from a window that was merely closed, which leaves 0.
  EXPECT_EQ(form_->Tag_Button6_Salvar(), 2);
  EXPECT_FALSE(folder_.Read("CONFIG.INI").has_value());
}

TEST_F(TForm6Test, ClosingReportsItAndSetsNoOutcome) {
  Open();
  int closed = 0;
  QObject::connect(form_.get(), &TForm6::Closed, [&closed] { ++closed; });
  form_->close();
  // Closing is reported once, by the signal; the tag stays at 0 because no button was pressed.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(form_->Tag_Button6_Salvar(), 0);
}

TEST_F(TForm6Test, LanguageComesFromTheFirstLineOfLcIniOnly) {
  // The row with nullptr has to come first, while the folder has no LC.INI; the rows after it
  // overwrite the file. An invalid country does not matter here, so PT with XX still gives
  // Portuguese, but the code's case does: "pt" falls back to English.
  const struct {
    const char* content;
    const char* save;
    const char* tab;
    const char* empty;
  } test_cases[] = {
      {nullptr, "Save and Exit", "Formatting numbers", "This field can not be empty."},
      {"PT\r\nXX\r\n", "Salvar e Sair", "Formatação numérica",
       "Este campo não pode ser igual a vazio."},
      {"x=ES", "Guardar y salir", "Formateo de números", "Este campo no puede estar vacío."},
      {"pt\r\nBR\r\n", "Save and Exit", "Formatting numbers", "This field can not be empty."},
  };
  for (const auto& test_case : test_cases) {
    SCOPED_TRACE(test_case.save);
    if (test_case.content != nullptr) folder_.Write("LC.INI", test_case.content);
    Open();
    EXPECT_EQ(Child<QPushButton>("Button6_Salvar")->text(), U(test_case.save));
    auto* pages = Child<QTabWidget>("PageControl6_Configuracoes");
    ASSERT_EQ(pages->count(), 1);
    EXPECT_EQ(pages->tabText(0), U(test_case.tab));
    // Reads the message directly, so no warning has to be provoked.
    EXPECT_EQ(ToQString(form_->Messages().Msg_CampoVazio), U(test_case.empty));
  }
}

TEST_F(TForm6Test, EveryTextIsWholeInEachLanguage) {
  for (const std::string_view language : orvanta::test::kLanguageCodes) {
    SCOPED_TRACE(language);
    folder_.Write("LC.INI", std::string(language) + "\r\nBR\r\n");
    // Seven is the highest number of places, and grouping entry 3 adds three separators to the
    // nine digits.
    folder_.Write("CONFIG.INI", ",7N.30\r\n");  // the widest preview
    Open();
    // The size is the same in every language, so longer translations have to fit into it.
    EXPECT_EQ(form_->size(), QSize(312, 365));
    EXPECT_EQ(ClippedTexts(*form_), QStringList{});
  }
}

}  // namespace
}  // namespace orvanta::ui
