// The main window's place for fraction exercises: what Calculate fractions puts in the result
// view and the document, what a refused exercise leaves alone, and what Go to brings back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <optional>
#include <string>

#include "calculation/fraction_input.hpp"
#include "calculation/fraction_working.hpp"
#include "localization/fraction_texts.hpp"
#include "settings/ui/tform6.hpp"
#include "shell/ui/menu_windows.hpp"
#include "shell/ui/tform1_fixture.hpp"
#include "widgets/access_keys.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui::test {
namespace {

using orvanta::test::Cp;

class FractionsTest : public TForm1Fixture {
 protected:
  QLineEdit* Exercise() const { return Child<QLineEdit>("Edit_Fractions"); }
  QComboBox* Tasks() const { return Child<QComboBox>("ComboBox_FractionTask"); }
  QPushButton* CalculateFractions() const {
    return Child<QPushButton>("Button_CalculateFractions");
  }

  // Types the exercise, picks the task and clicks Calculate fractions.
  void Work(const char* text, FractionTask task) {
    Type(Exercise(), U(text));
    Tasks()->setCurrentIndex(static_cast<int>(task));
    Click(CalculateFractions());
  }
  void Untick() { form_->Fields().ShowFlags(NoOperation()); }

  static FractionExercise Parsed(const char* text, FractionTask task,
                                 GcdMethod method = GcdMethod::kPrimeFactors) {
    FractionParse parse = ParseFractionExercise(text, task, kDefaultSettingsLine, method);
    EXPECT_TRUE(parse.ok()) << text;
    return parse.exercise.value_or(FractionExercise{});
  }
  // The block the working writes for the exercise, as calculation `number`, in English.
  static std::string Block(std::string_view number, const FractionExercise& exercise) {
    const CalculationTexts texts = *CalculationTextsFor("EN");
    const FractionTexts fraction_texts = *FractionTextsFor("EN");
    return BlockText(FractionBlock(number, exercise,
                                   FractionContext{kDefaultSettingsLine, texts, fraction_texts}));
  }
  const FractionExercise* Stored(int calculation) const {
    return form_->Document().Buffer_Calculos().FractionExerciseOf(calculation);
  }
};

TEST_F(FractionsTest, AnExerciseIsCalculatedAsACalculationOfTheDocument) {
  Fill(1, QStringLiteral("12"));
  Fill(2, QStringLiteral("18"));
  Tick({"CheckBox_MMC"});
  Calculate();
  AddNew();
  Work("5/12 + 7/18 - 1/4", FractionTask::kAddSubtract);

  const FractionExercise exercise = Parsed("5/12 + 7/18 - 1/4", FractionTask::kAddSubtract);
  const std::string numbers = ExpectedBlock(
      "1", {"12", "18", "0", "0", "0", "0", "0", "0", "0", "0"}, FlagsOf({Operation::kLcm}));
  EXPECT_EQ(ViewText(), numbers + Block("2", exercise));
  EXPECT_TRUE(View()->SelectedText().starts_with(Cp("Nº[2] Calculation")));
  EXPECT_EQ(Stored(1), nullptr);
  ASSERT_NE(Stored(2), nullptr);
  EXPECT_EQ(*Stored(2), exercise);
  EXPECT_EQ(ListItems(), (QStringList{U("(---------)"), U("1"), U("2")}));
  EXPECT_EQ(Label(), U("Current calculation [2]"));
  // The place keeps the exercise; the value fields hold no numbers of this calculation.
  EXPECT_EQ(Exercise()->text(), U("5/12 + 7/18 - 1/4"));
  EXPECT_EQ(ShownFields(), QStringList(10, U("0")));

  // Saved and opened again, the document shows the same working.
  const QString file = Path("fractions.orvanta_lcm_gcd");
  dialogs_.save_answers.push_back(file);
  Press(Qt::Key_S, Qt::ControlModifier);
  Fill(1, QStringLiteral("35"));
  Calculate();
  EXPECT_NE(ViewText(), numbers + Block("2", exercise));
  dialogs_.question_answers.push_back(Dialogs::Answer::No);
  dialogs_.open_answers.push_back(file);
  Press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(ViewText(), numbers + Block("2", exercise));
}

// Enter in the field calculates too; simplifying works the GCD by the method ticked.
TEST_F(FractionsTest, EnterCalculatesAndSimplifyingTakesTheGcdMethodTicked) {
  const struct {
    std::initializer_list<const char*> ticks;
    GcdMethod method;
  } cases[] = {
      {{}, GcdMethod::kPrimeFactors},
      {{"CheckBox_MDC"}, GcdMethod::kPrimeFactors},
      {{"CheckBox_DS"}, GcdMethod::kSuccessiveDivision},
      {{"CheckBox_Fatoracao", "CheckBox_MMC", "CheckBox_DS"}, GcdMethod::kSuccessiveDivision},
      {{"CheckBox_MDC", "CheckBox_DS"}, GcdMethod::kPrimeFactors},
  };
  Tasks()->setCurrentIndex(static_cast<int>(FractionTask::kSimplify));
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.method));
    Untick();
    Tick(c.ticks);
    Type(Exercise(), U("84/360"));
    Press(Qt::Key_Return, Qt::NoModifier, Exercise());
    const FractionExercise exercise = Parsed("84/360", FractionTask::kSimplify, c.method);
    EXPECT_EQ(ViewText(), Block("1", exercise));
    ASSERT_NE(Stored(1), nullptr);
    EXPECT_EQ(Stored(1)->method, c.method);
  }
  // The two methods write different workings.
  EXPECT_NE(Block("1", Parsed("84/360", FractionTask::kSimplify, GcdMethod::kPrimeFactors)),
            Block("1", Parsed("84/360", FractionTask::kSimplify, GcdMethod::kSuccessiveDivision)));
}

TEST_F(FractionsTest, ARefusedExerciseIsNamedInTheLanguageInForceAndChangesNothing) {
  Work("84/360", FractionTask::kSimplify);
  Fill(1, QStringLiteral("7"));
  const struct {
    const char* language;
    const char* text;
    FractionTask task;
  } cases[] = {
      {"EN", "5/0", FractionTask::kSimplify},
      {"EN", "", FractionTask::kSimplify},
      {"EN", "3/4 - 7/8", FractionTask::kAddSubtract},
      {"EN", "1,5/2", FractionTask::kSimplify},
      {"EN", "-1/2", FractionTask::kSimplify},
      {"EN", "5/12 + 7/18", FractionTask::kSimplify},
      {"EN", "2/3; 5/8", FractionTask::kAddSubtract},
      {"EN", "2/3 + 5/8", FractionTask::kOrder},
      {"ES", "5/", FractionTask::kCommonDenominator},
      {"PT", "3/4 - 7/8", FractionTask::kAddSubtract},
  };
  const std::vector<std::string> buffer = BufferLines();
  const FractionExercise kept = *Stored(1);
  const QStringList items = ListItems();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.text);
    form_->PTraduzir(c.language);
    const std::string view = ViewText();
    const std::size_t before = dialogs_.messages.size();
    ++dialogs_.expected_messages;
    Work(c.text, c.task);
    ASSERT_EQ(dialogs_.messages.size(), before + 1);
    const FractionParse parse = ParseFractionExercise(c.text, c.task, kDefaultSettingsLine);
    ASSERT_FALSE(parse.ok());
    EXPECT_EQ(dialogs_.messages.back().text,
              ToQString(FractionRefusalMessage(parse.refusal, c.language)));
    EXPECT_EQ(dialogs_.messages.back().title, form_->windowTitle());
    EXPECT_EQ(dialogs_.messages.back().icon, Dialogs::Icon::Plain);
    // Nothing changed: the working, the document, the list and the fields, which keep what was
    // typed for the pupil to mend.
    EXPECT_EQ(ViewText(), view);
    EXPECT_EQ(BufferLines(), buffer);
    ASSERT_NE(Stored(1), nullptr);
    EXPECT_EQ(*Stored(1), kept);
    EXPECT_EQ(ListItems(), items);
    EXPECT_EQ(Field(1)->text(), U("7"));
    EXPECT_EQ(Exercise()->text(), U(c.text));
  }
  // The messages differ by language.
  EXPECT_NE(dialogs_.messages[2].text, dialogs_.messages.back().text);
}

TEST_F(FractionsTest, GoToBringsTheExerciseBackAndCalculatingAgainWritesTheSameWorking) {
  Work("2/3; 5/8; 7/12", FractionTask::kOrder);
  AddNew();
  EXPECT_EQ(Exercise()->text(), QString()) << "a new calculation has an empty place";
  Fill(1, QStringLiteral("12"));
  Fill(2, QStringLiteral("18"));
  Tick({"CheckBox_MMC"});
  Calculate();
  AddNew();
  Untick();
  Tick({"CheckBox_DS"});
  Work("84/360", FractionTask::kSimplify);
  Untick();
  const std::string view = ViewText();

  const auto go_to = [this](int calculation) {
    List()->setCurrentIndex(calculation);
    Click(Child<QPushButton>("Button_Calculo_Ir"));
  };
  go_to(1);
  EXPECT_EQ(Exercise()->text(), U("2/3; 5/8; 7/12"));
  EXPECT_EQ(Tasks()->currentIndex(), static_cast<int>(FractionTask::kOrder));
  EXPECT_EQ(ShownFields(), QStringList(10, U("0")));
  go_to(2);
  EXPECT_EQ(Exercise()->text(), QString());
  EXPECT_EQ(Field(1)->text(), U("12"));
  EXPECT_EQ(Ticks(), FlagsOf({Operation::kLcm}));
  go_to(3);
  EXPECT_EQ(Exercise()->text(), U("84/360"));
  EXPECT_EQ(Tasks()->currentIndex(), static_cast<int>(FractionTask::kSimplify));
  // The method it was simplified by is ticked, so that calculating again works it the same.
  EXPECT_EQ(Ticks(), FlagsOf({Operation::kSuccessiveDivision}));
  Click(CalculateFractions());
  EXPECT_EQ(ViewText(), view);
  go_to(1);
  Click(CalculateFractions());
  EXPECT_EQ(ViewText(), view);

  // Numbers calculated in its place make it a calculation of numbers: the place empties.
  Fill(1, QStringLiteral("35"));
  Calculate();
  EXPECT_EQ(Stored(1), nullptr);
  EXPECT_EQ(Exercise()->text(), QString());
  EXPECT_NE(ViewText(), view);
}

// A new document, or one opened, holds no exercise of the place's: the place empties.
TEST_F(FractionsTest, NewAndOpenEmptyThePlace) {
  const QString file = Path("empty.orvanta_lcm_gcd");
  WriteBytes(file, "0\r\n");
  Work("84/360", FractionTask::kSimplify);
  dialogs_.question_answers.push_back(Dialogs::Answer::No);
  dialogs_.save_answers.push_back(std::nullopt);
  Press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Exercise()->text(), QString());

  Type(Exercise(), U("5/12 + 7/18"));
  dialogs_.open_answers.push_back(file);
  Press(Qt::Key_A, Qt::ControlModifier);
  ASSERT_EQ(form_->Document().Buffer_Calculos().Count(), 0);
  EXPECT_EQ(Exercise()->text(), QString());
}

// Ctrl+A is "select all" in the field and "Open" in the menu: as in the value fields, the menu
// wins.
TEST_F(FractionsTest, TheMainMenusShortcutsWinInTheField) {
  QAction* open = Child<QAction>("MI_Abrir");
  QObject::disconnect(open, &QAction::triggered, nullptr, nullptr);
  int openings = 0;
  QObject::connect(open, &QAction::triggered, [&openings] { ++openings; });
  Type(Exercise(), U("5/12 + 7/18"));
  Press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(openings, 1);
  EXPECT_FALSE(Exercise()->hasSelectedText());
}

// Saved settings with other symbols rewrite the exercise typed, each number keeping its value;
// Go to brings a calculated one back in the new notation.
TEST_F(FractionsTest, ANewNotationRewritesTheExerciseInThePlace) {
  Work("1.000/2.500", FractionTask::kSimplify);
  AddNew();
  Type(Exercise(), U("1.000/2.000 + 5/12"));
  Tasks()->setCurrentIndex(static_cast<int>(FractionTask::kAddSubtract));

  Child<QAction>("MI_Config")->trigger();
  TForm6* window = form_->Windows().Form_Config();
  ASSERT_NE(window, nullptr);
  test::Child<QComboBox>(window, "ComboBox6_SimboloA")->setCurrentText(U(";"));
  test::Child<QComboBox>(window, "ComboBox6_SimboloD")->setCurrentText(U("."));
  test::Child<QComboBox>(window, "ComboBox6_SimboloA")->setCurrentText(U(","));
  Click(test::Child<QPushButton>(window, "Button6_Salvar"));
  form_->Windows().Timer_Fechar_Form6Timer();
  ASSERT_EQ(form_->State().Linha_Config(), ".2N,10");

  EXPECT_EQ(Exercise()->text(), U("1,000/2,000 + 5/12"));
  Click(CalculateFractions());
  ASSERT_NE(Stored(2), nullptr);
  EXPECT_EQ(FractionAnswer(*Stored(2)), "11/12");
  List()->setCurrentIndex(1);
  Click(Child<QPushButton>("Button_Calculo_Ir"));
  EXPECT_EQ(Exercise()->text(), U("1,000/2,500"));
}

// The label and the button are reached by keys that no entry of the menu bar takes, in every
// language; the field and the list say what they are for.
TEST_F(FractionsTest, AccessKeysNamesAndTasksFollowTheLanguage) {
  Tasks()->setCurrentIndex(static_cast<int>(FractionTask::kOrder));
  for (const char* language : {"ES", "PT", "EN"}) {
    SCOPED_TRACE(language);
    form_->PTraduzir(language);
    QSet<QChar> keys;
    for (const QAction* entry : form_->menuBar()->actions())
      keys.insert(AccessKeyOf(entry->text()));
    const QChar label_key = AccessKeyOf(Child<QLabel>("Label_Fractions")->text());
    const QChar button_key = AccessKeyOf(CalculateFractions()->text());
    ASSERT_FALSE(label_key.isNull());
    ASSERT_FALSE(button_key.isNull());
    EXPECT_FALSE(keys.contains(label_key));
    EXPECT_FALSE(keys.contains(button_key));
    EXPECT_NE(label_key, button_key);

    Focus(View());
    Press(static_cast<Qt::Key>(label_key.unicode()), Qt::AltModifier);
    EXPECT_TRUE(Exercise()->hasFocus());

    EXPECT_EQ(Exercise()->accessibleDescription().contains(U("5/12 + 7/18")), true);
    EXPECT_FALSE(Exercise()->accessibleName().isEmpty());
    EXPECT_FALSE(Tasks()->accessibleName().isEmpty());
    ASSERT_EQ(Tasks()->count(), 4);
    for (int task = 0; task < 4; ++task) {
      EXPECT_EQ(Tasks()->itemText(task),
                ToQString(FractionTaskName(static_cast<FractionTask>(task), language)));
    }
    // The task picked stays picked.
    EXPECT_EQ(Tasks()->currentIndex(), static_cast<int>(FractionTask::kOrder));
  }
  EXPECT_EQ(Exercise()->accessibleName(), U("Fraction exercise"));
  // The button's key presses it (the click follows once the button has shown itself down).
  Focus(Exercise());
  Press(static_cast<Qt::Key>(AccessKeyOf(CalculateFractions()->text()).unicode()), Qt::AltModifier);
  EXPECT_TRUE(CalculateFractions()->isDown());
}

}  // namespace
}  // namespace orvanta::ui::test
