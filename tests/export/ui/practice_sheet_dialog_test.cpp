/*
 * Checks the practice sheet dialog through its widgets and through Options(). Each test builds a
 * dialog from the same Sample() options, changes widgets found by object name, then reads back the
 * options, the texts or the state of the create button. Expected texts are literals in the
 * language given to the constructor, which is separate from the language chosen for the sheet
 * itself.
 */
#include "export/ui/practice_sheet_dialog.hpp"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "support/ui/qt_gtest.hpp"

namespace orvanta::ui::test {
namespace {

// Exactly one operation is off, the one behind CheckBox_MMC. The test of the create button relies
// on that: clearing the other three boxes leaves none chosen.
PracticeOptions Sample() {
  PracticeOptions options;
  options.exercises = 12;
  options.numbers = 2;
  options.largest = 1000;
  options.operations = {true, false, true, true};
  options.language = "PT";
  options.seed = 123456789;
  options.with_document = true;
  return options;
}

// Compares field by field, so a failure names the option that differs. A field added to
// PracticeOptions goes unchecked until it is added here.
void ExpectSameOptions(const PracticeOptions& a, const PracticeOptions& b) {
  EXPECT_EQ(a.exercises, b.exercises);
  EXPECT_EQ(a.numbers, b.numbers);
  EXPECT_EQ(a.largest, b.largest);
  EXPECT_EQ(a.operations, b.operations);
  EXPECT_EQ(a.language, b.language);
  EXPECT_EQ(a.seed, b.seed);
  EXPECT_EQ(a.with_document, b.with_document);
}

TEST(PracticeSheetDialogTest, ShowsTheOptionsItIsGivenAndGivesThemBack) {
  PracticeSheetDialog dialog("EN", Sample());
  ExpectSameOptions(dialog.Options(), Sample());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Practice sheet"));
  EXPECT_EQ(Child<QComboBox>(&dialog, "ComboBox_Idioma")->currentText(), U("Portuguese"));
  EXPECT_TRUE(Child<QPushButton>(&dialog, "Button_Criar")->isEnabled());

  // Options() must read the widgets at each call: 40 and 250 replace the 12 and 1000 given at
  // construction. The largest number is typed as free text, not picked from the list.
  Child<QSpinBox>(&dialog, "SpinBox_Exercicios")->setValue(40);
  Child<QComboBox>(&dialog, "ComboBox_Maior")->setEditText(QStringLiteral("250"));
  Child<QComboBox>(&dialog, "ComboBox_Idioma")->setCurrentIndex(1);
  EXPECT_EQ(dialog.Options().exercises, 40);
  EXPECT_EQ(dialog.Options().largest, 250);
  EXPECT_EQ(dialog.Options().language, "ES");
}

TEST(PracticeSheetDialogTest, TextsFollowTheInterfaceLanguage) {
  PracticeSheetDialog dialog("ES", Sample());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hoja de ejercicios"));
  EXPECT_EQ(Child<QPushButton>(&dialog, "Button_Criar")->text(), U("Crear…"));
  EXPECT_EQ(Child<QComboBox>(&dialog, "ComboBox_Idioma")->currentText(), U("Portugués"));
  EXPECT_EQ(Child<QCheckBox>(&dialog, "CheckBox_MMC")->text(), U("Mínimo Común Múltiplo - MCM"));
}

// One dialog goes through valid and invalid states in turn, so each step builds on the widgets as
// the step before left them.
TEST(PracticeSheetDialogTest, CreateWaitsForOptionsThatCanMakeASheet) {
  PracticeSheetDialog dialog("EN", Sample());
  auto* create = Child<QPushButton>(&dialog, "Button_Criar");
  auto* problem = Child<QLabel>(&dialog, "Label_Problema");

  // Successive division needs two numbers.
  Child<QSpinBox>(&dialog, "SpinBox_Numeros")->setValue(3);
  EXPECT_FALSE(create->isEnabled());
  EXPECT_EQ(problem->text(),
            QStringLiteral("The GCD by successive division is practised with two numbers per "
                           "exercise."));
  // Three numbers stay set; dropping successive division alone lifts the objection and empties the
  // label.
  Child<QCheckBox>(&dialog, "CheckBox_DS")->setChecked(false);
  EXPECT_TRUE(create->isEnabled());
  EXPECT_TRUE(problem->text().isEmpty());

  for (const char* box : {"CheckBox_Fatoracao", "CheckBox_MDC"}) {
    Child<QCheckBox>(&dialog, box)->setChecked(false);
  }
  EXPECT_FALSE(create->isEnabled());
  EXPECT_EQ(problem->text(), QStringLiteral("Choose at least one operation to practise."));
  Child<QCheckBox>(&dialog, "CheckBox_MMC")->setChecked(true);
  EXPECT_TRUE(create->isEnabled());

  // An operation is ticked again by now, so the typed limit of 5 is the only change that can
  // disable the button.
  Child<QComboBox>(&dialog, "ComboBox_Maior")->setEditText(QStringLiteral("5"));
  EXPECT_FALSE(create->isEnabled());
}

// Each click is compared with the seed just before it, so a draw equal to the current seed fails
// even if it is in range.
TEST(PracticeSheetDialogTest, NewSeedDrawsAnotherSeed) {
  PracticeSheetDialog dialog("EN", Sample());
  for (int i = 0; i < 5; ++i) {
    const uint32_t before = dialog.Options().seed;
    Child<QPushButton>(&dialog, "Button_NovaSemente")->click();
    EXPECT_NE(dialog.Options().seed, before);
    EXPECT_LE(dialog.Options().seed, kMaxSeed);
  }
}

}  // namespace
}  // namespace orvanta::ui::test
