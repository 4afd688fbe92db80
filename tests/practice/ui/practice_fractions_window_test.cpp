// The fraction practice kinds in the practice window, worked by a pupil at the keyboard, in
// each language, as a screen reader meets them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <memory>
#include <string>

#include "localization/languages.hpp"
#include "localization/practice_texts.hpp"
#include "practice/practice_exercise.hpp"
#include "practice/practice_fractions.hpp"
#include "practice/ui/practice_window.hpp"
#include "support/language_codes.hpp"
#include "support/ui/events.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui::test {
namespace {

int KindIndex(PracticeKind kind) {
  for (std::size_t i = 0; i < std::size(kPracticeKinds); ++i) {
    if (kPracticeKinds[i] == kind) return static_cast<int>(i);
  }
  return -1;
}

class FractionPracticeWindowTest : public ::testing::TestWithParam<std::string_view> {
 protected:
  void SetUp() override {
    texts_ = *PracticeTextsFor(GetParam());
    window_ = std::make_unique<PracticeWindow>(dialogs_, std::string(GetParam()), ",2N.10");
    ActivateWindow(window_.get());
  }

  template <typename T>
  T* In(const char* name) const {
    return test::Child<T>(window_.get(), name);
  }
  QString Feedback() const { return In<QLabel>("Label_Feedback")->text(); }
  const PracticeChecker& Checker() const { return *window_->Checker(); }
  QString Text(std::string_view name) const { return ToQString(texts_[name]); }
  static QString Told(QWidget* component) {
    return QAccessible::queryAccessibleInterface(component)->text(QAccessible::Description);
  }

  void StartWith(PracticeKind kind, const QString& typed) {
    In<QComboBox>("ComboBox_Kind")->setCurrentIndex(KindIndex(kind));
    Type(In<QLineEdit>("Edit_Numbers"), typed);
    Press(Qt::Key_Return);
    ASSERT_NE(window_->Checker(), nullptr);
  }
  // Types into the step's field, which has the focus, and presses Enter.
  void Enter(std::size_t step, const QString& typed) {
    QLineEdit* field = window_->Field(step);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->isVisible()) << step;
    ASSERT_EQ(QApplication::focusWidget(), field) << step;
    Type(field, typed);
    Press(Qt::Key_Return);
  }
  void EnterRight(std::size_t step) {
    Enter(step, ToQString(StepText(Checker().Exercise().steps[step], ",2N.10")));
  }
  // The summary is told with the button that goes on.
  void ExpectFinished() {
    EXPECT_TRUE(Checker().Completed());
    auto* next = In<QPushButton>("Button_NewExercise");
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_TRUE(In<QLabel>("Label_Summary")->isVisible());
    EXPECT_TRUE(Told(next).contains(In<QLabel>("Label_Summary")->text()));
  }

  PracticeTexts texts_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<PracticeWindow> window_;
};

// 84/360: the GCD 12, then 7 and 30. A common factor that is not the greatest gets the nudge,
// then (another one) the hint that names it, both told on the field, where the focus stays.
TEST_P(FractionPracticeWindowTest, APupilSimplifiesAFractionToTheEnd) {
  StartWith(PracticeKind::kSimplifyFraction, QStringLiteral("84/360"));
  ASSERT_EQ(Checker().Exercise().steps.size(), 3u);
  EXPECT_EQ(Told(window_->Field(0)), Text("Guide.FractionGcd"));
  EXPECT_FALSE(window_->Field(1)->isVisible());
  Enter(0, QStringLiteral("6"));
  EXPECT_EQ(Feedback(), Text("Nudge.Number"));
  EXPECT_EQ(Told(window_->Field(0)), Feedback());
  Enter(0, QStringLiteral("4"));
  EXPECT_EQ(Feedback(), ToQString(texts_.Fill("Hint.NotGreatestCommonDivisor", "4")));
  EXPECT_EQ(Told(window_->Field(0)), Feedback());
  Enter(0, QStringLiteral("12"));
  // The next field is told what to do as the focus reaches it.
  EXPECT_EQ(Told(window_->Field(1)), Text("RightAfterTries") + ' ' + Text("Guide.LowestTerms"));
  // Divided by 6, then stopping before the fraction is in lowest terms.
  Enter(1, QStringLiteral("14"));
  Enter(1, QStringLiteral("84"));
  EXPECT_EQ(Feedback(), Text("Hint.NotLowestTerms"));
  Enter(1, QStringLiteral("7"));
  Enter(2, QStringLiteral("30"));
  ExpectFinished();
  EXPECT_EQ(Checker().Summary().hints, 2);
  EXPECT_EQ(window_->Field(2)->text(), QStringLiteral("30"));
}

// 5/12 + 7/18: the LCM 36, multipliers 3 and 2, numerators 15 and 14, the sum 29/36, its GCD 1
// and 29/36 again. Adding the denominators is named as that mistake.
TEST_P(FractionPracticeWindowTest, APupilAddsTwoFractionsToTheEnd) {
  StartWith(PracticeKind::kAddFractions, QStringLiteral("5/12 + 7/18"));
  ASSERT_EQ(Checker().Exercise().steps.size(), 10u);
  EXPECT_EQ(Told(window_->Field(0)), Text("Guide.DenominatorLcm"));
  Enter(0, QStringLiteral("216"));
  EXPECT_EQ(Feedback(), Text("Nudge.Number"));
  Enter(0, QStringLiteral("30"));
  EXPECT_EQ(Feedback(), Text("Hint.AddedDenominators"));
  Enter(0, QStringLiteral("24"));
  EXPECT_EQ(Feedback(),
            ToQString(texts_.Fill("Hint.NotCommonMultiple", "24")) + ' ' + Text("Offer"));
  Enter(0, QStringLiteral("36"));
  // A multiplier that does not give the LCM.
  Enter(1, QStringLiteral("2"));
  Enter(1, QStringLiteral("4"));
  EXPECT_EQ(Feedback(), ToQString(texts_.Fill("Hint.MultiplierNotLcm", "4")));
  for (std::size_t step = 1; step < 10; ++step) EnterRight(step);
  ExpectFinished();
  EXPECT_EQ(window_->Field(8)->text() + '/' + window_->Field(9)->text(), QStringLiteral("29/36"));

  // Orvanta's working is the fraction engine's, in the window's language.
  Click(In<QPushButton>("Button_ShowWorking"));
  EXPECT_TRUE(In<QPlainTextEdit>("PlainTextEdit_Working")->isVisible());
  EXPECT_TRUE(
      In<QPlainTextEdit>("PlainTextEdit_Working")->toPlainText().contains(QStringLiteral("29")));
}

// Fractions are drawn, whatever the count and level, and the numbers field tells what to type;
// what is not such an exercise is refused with a message that says how to write it.
TEST_P(FractionPracticeWindowTest, TheNumbersFieldTakesTheKindsFractions) {
  auto* kind = In<QComboBox>("ComboBox_Kind");
  auto* numbers = In<QLineEdit>("Edit_Numbers");
  kind->setCurrentIndex(KindIndex(PracticeKind::kAddFractions));
  EXPECT_FALSE(In<QSpinBox>("SpinBox_Count")->isEnabled());
  EXPECT_FALSE(In<QComboBox>("ComboBox_Level")->isEnabled());
  EXPECT_EQ(Told(numbers), Text("Fractions.Add"));
  Click(In<QPushButton>("Button_Draw"));
  const std::vector<int32_t> drawn = ReadPracticeValues(
      PracticeKind::kAddFractions, ToCp1252(numbers->text()), window_->SettingsLine());
  EXPECT_EQ(drawn.size(), 4u) << numbers->text().toStdString();

  kind->setCurrentIndex(KindIndex(PracticeKind::kSimplifyFraction));
  EXPECT_EQ(Told(numbers), Text("Fractions.Simplify"));
  numbers->clear();
  Type(numbers, QStringLiteral("5/0"));
  Press(Qt::Key_Return);
  EXPECT_EQ(window_->Checker(), nullptr);
  EXPECT_EQ(Feedback(), ToQString(texts_.Fill("FractionsWrong.Simplify", "9.999")));
  EXPECT_EQ(QApplication::focusWidget(), numbers);

  kind->setCurrentIndex(KindIndex(PracticeKind::kLcm));
  EXPECT_TRUE(In<QSpinBox>("SpinBox_Count")->isEnabled());
  EXPECT_EQ(Told(numbers), QString());
}

INSTANTIATE_TEST_SUITE_P(Languages, FractionPracticeWindowTest,
                         ::testing::ValuesIn(orvanta::test::kLanguageCodes),
                         [](const ::testing::TestParamInfo<std::string_view>& param) {
                           return std::string(param.param);
                         });

}  // namespace
}  // namespace orvanta::ui::test
