/*
 * Drives the window's calculator command with scripted answers instead of a real dialog. A test
 * fills or types into a field, queues the answer, presses F4, then checks the starting value the
 * dialog was given and the text the field ends with. The answer must be queued before the key
 * press, since the command asks for it at once.
 */
#include <gtest/gtest.h>

#include "shell/ui/tform1_fixture.hpp"

namespace orvanta::ui::test {
namespace {

class CalculatorDialogTest : public TForm1Fixture {
 protected:
  void Calculator() { Press(Qt::Key_F4); }
};

// An answer of 5 is waiting, so unchanged fields show that the result is dropped when no field has
// had the focus, not that none was given.
TEST_F(CalculatorDialogTest, WithoutAFocusedFieldStartsAtZeroAndWritesNothing) {
  const QStringList fields = ShownFields();
  dialogs_.calculator_answers.push_back(5);
  Calculator();
  ASSERT_EQ(dialogs_.calculator_requests.size(), 1u);
  EXPECT_EQ(dialogs_.calculator_requests[0].title, QStringLiteral("Calculator"));
  EXPECT_EQ(dialogs_.calculator_requests[0].initial_value, 0);
  EXPECT_EQ(dialogs_.calculator_requests[0].decimal_symbol, QLatin1Char(','));
  EXPECT_EQ(ShownFields(), fields);
}

// The fraction is cut towards zero, not rounded down: 12.75 gives 12 and -7.9 gives -7, not -8. An
// empty answer stands for a cancelled dialog and leaves 1.234 as it was.
TEST_F(CalculatorDialogTest, WritesTheIntegralPartBackIntoTheFieldThatLastHadTheFocus) {
  const struct {
    std::optional<double> answer;
    const char* shown;
  } test_cases[] = {{2468, "2.468"},
                    {12.75, "12"},
                    {-7.9, "-7"},
                    {1e10, "10.000.000.000"},
                    {std::nullopt, "1.234"}};
  for (const auto& test_case : test_cases) {
    Fill(3, QStringLiteral("1234"));
    // Moves the focus out of the edit, so the command has to rely on the remembered field name
    // rather than on the focused widget.
    Focus(View());
    ASSERT_EQ(form_->Fields().Edit_Ativo(), "Edit_Valor03");
    dialogs_.calculator_answers.push_back(test_case.answer);
    Calculator();
    EXPECT_EQ(dialogs_.calculator_requests.back().initial_value, 1234);
    EXPECT_EQ(Field(3)->text(), QString::fromUtf8(test_case.shown)) << test_case.shown;
    EXPECT_EQ(form_->Fields().Edit_Ativo(), "Edit_Valor03");
    // A result must reach the remembered field alone; these others still hold their zero.
    for (int i : {1, 2, 4, 10}) EXPECT_EQ(Field(i)->text(), QStringLiteral("0")) << i;
  }
}

// The calculator holds about fifteen digits. Confirmed as it started, the field keeps its
// number; a result is written as the calculator shows it, not as the real's binary expansion.
TEST_F(CalculatorDialogTest, ALongNumberKeepsItsDigits) {
  // A double cannot hold this number: the nearest one is 12345678901234567168. Writing that back
  // would change the field's last digits, hence the case where the answer equals the start.
  // Doubled, it is 24691357802469134336, and the field shows 24.691.357.802.469.134.000 instead.
  const double start = 12345678901234567890.0;
  const struct {
    double answer;
    const char* shown;
  } test_cases[] = {
      {start, "12.345.678.901.234.567.890"},
      {1.23456789012346e19, "12.345.678.901.234.600.000"},
      {start * 2, "24.691.357.802.469.134.000"},
  };
  for (const auto& test_case : test_cases) {
    Fill(3, QStringLiteral("12345678901234567890"));
    ASSERT_EQ(Field(3)->text(), QStringLiteral("12.345.678.901.234.567.890"));
    dialogs_.calculator_answers.push_back(test_case.answer);
    Calculator();
    EXPECT_EQ(dialogs_.calculator_requests.back().initial_value, start);
    EXPECT_EQ(Field(3)->text(), QString::fromUtf8(test_case.shown)) << test_case.shown;
  }
}

TEST_F(CalculatorDialogTest, StartsFromTheTextAsTypedWithTheCurrentSettings) {
  // Still in the field, not yet normalized.
  Type(Field(5), QStringLiteral("12,7"));
  dialogs_.calculator_answers.push_back(100);
  Calculator();
  EXPECT_DOUBLE_EQ(dialogs_.calculator_requests.back().initial_value, 12.7);
  EXPECT_EQ(Field(5)->text(), QStringLiteral("100"));

  // Decimal point and comma grouping.
  form_->SetSettingsLine(".2N,10");
  // The same two characters have swapped roles, so this reads as 1234.5. The answer 2469.5 then
  // loses its fraction and comes back grouped with a comma.
  Type(Field(6), QStringLiteral("1,234.5"));
  dialogs_.calculator_answers.push_back(2469.5);
  Calculator();
  EXPECT_DOUBLE_EQ(dialogs_.calculator_requests.back().initial_value, 1234.5);
  EXPECT_EQ(dialogs_.calculator_requests.back().decimal_symbol, QLatin1Char('.'));
  EXPECT_EQ(Field(6)->text(), QStringLiteral("2,469"));
}

}  // namespace
}  // namespace orvanta::ui::test
