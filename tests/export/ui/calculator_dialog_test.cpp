/*
 * Drives the calculator dialog without showing it, by key names, button clicks and keyboard
 * events. The outcome is read back from the display text, the value, the error flag and the dialog
 * result. Clicks and events are handled before the call returns, so a test can check the state on
 * the next line. The decimal symbol is fixed by the constructor, and operations run from left to
 * right.
 */
#include "export/ui/calculator_dialog.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "support/ui/qt_gtest.hpp"

namespace orvanta::ui {
namespace {

// Keys named as on the buttons; "×", "÷" and "−" are the button texts of the operations.
void PressKeys(CalculatorDialog& dialog, const QStringList& keys) {
  // Key is expected to return true even for a key that has no effect, as "5+" in the error state
  // below shows. A failed assertion ends only this helper, not the test that called it.
  for (const QString& key : keys) ASSERT_TRUE(dialog.Key(key)) << key.toStdString();
}

QStringList Keys(const char* utf8) {
  QStringList keys;
  // One key per QChar works because ×, ÷, − and ← each take a single UTF-16 unit. The minus key is
  // −, not the hyphen that the display shows in -3.
  for (const QChar c : QString::fromUtf8(utf8)) keys << QString(c);
  return keys;
}

// sendEvent handles the event before it returns and does not take ownership, so the event can live
// on the stack. Keys that type no character leave the text empty.
void Type(CalculatorDialog& dialog, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&dialog, &press);
}

// Finds a button by its object name, so renaming one in the dialog breaks these tests.
QPushButton* Button(const CalculatorDialog& dialog, const char* name) {
  auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
  EXPECT_NE(button, nullptr) << name;
  return button;
}

// Each row runs in a new dialog. 2+3×4= works out 5 first and then 5 × 4 = 20, where precedence
// would give 14. As doubles, 0.1 + 0.2 is 0.30000000000000004, which 15 digits show as 0,3. Of the
// 19 digits in the last row the first 15 stay and the others are dropped.
TEST(CalculatorDialog, WorksOutSequencesOfKeysLikeAPocketCalculator) {
  const struct {
    const char* keys;
    const char* display;
    double value;
  } test_cases[] = {
      {"1234×2=", "2468", 2468},
      {"7÷2=", "3,5", 3.5},
      {"1,5+1,25=", "2,75", 2.75},
      {"5−8=", "-3", -3},
      {"2+3×4=", "20", 20},      // from left to right, as on a pocket calculator
      {"6+×2=", "12", 12},       // a second operator replaces the first
      {"12+3+", "15", 15},       // the next operator shows the running result
      {"0,1+0,2=", "0,3", 0.3},  // shown to 15 significant digits
      {"123←", "12", 12},        // backspace
      {"1,,5", "1,5", 1.5},      // one decimal symbol per number
      {"007", "7", 7},
      {"99×9=C", "0", 0},
      {"1234567890123456789", "123456789012345", 123456789012345.0},  // 15 digits at most
  };
  for (const auto& test_case : test_cases) {
    CalculatorDialog dialog(QLatin1Char(','));
    PressKeys(dialog, Keys(test_case.keys));
    EXPECT_EQ(dialog.DisplayText(), QString::fromUtf8(test_case.display)) << test_case.keys;
    // The label is compared as well as DisplayText, so a label that was not refreshed would be
    // noticed.
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label_Visor"))->text(),
              QString::fromUtf8(test_case.display))
        << test_case.keys;
    EXPECT_DOUBLE_EQ(dialog.Value(), test_case.value) << test_case.keys;
  }
}

TEST(CalculatorDialog, StartsFromTheGivenValueInTheCurrentDecimalSymbol) {
  CalculatorDialog comma(QLatin1Char(','));
  comma.SetValue(1234);
  EXPECT_EQ(comma.DisplayText(), QStringLiteral("1234"));
  PressKeys(comma, Keys("×2="));
  EXPECT_EQ(comma.Value(), 2468);

  // SetValue also replaces the result of a finished operation, here 2468.
  comma.SetValue(12.75);
  EXPECT_EQ(comma.DisplayText(), QStringLiteral("12,75"));
  // A digit after a value set from outside starts a new number.
  PressKeys(comma, Keys("3"));
  EXPECT_EQ(comma.Value(), 3);

  CalculatorDialog point(QLatin1Char('.'));
  EXPECT_EQ(Button(point, "Button_Decimal")->text(), QStringLiteral("."));
  point.SetValue(-0.5);
  EXPECT_EQ(point.DisplayText(), QStringLiteral("-0.5"));
  PressKeys(point, Keys("+2.25="));
  EXPECT_EQ(point.DisplayText(), QStringLiteral("1.75"));
}

TEST(CalculatorDialog, DivisionByZeroShowsAnErrorUntilCleared) {
  CalculatorDialog dialog(QLatin1Char(','));
  PressKeys(dialog, Keys("9÷0="));
  EXPECT_TRUE(dialog.InError());
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label_Visor"))->text(), QStringLiteral("E"));
  EXPECT_FALSE(Button(dialog, "Button_OK")->isEnabled());
  // A direct call does not go through the disabled button, so accept itself must refuse while the
  // error stands.
  dialog.accept();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  // Only clear is taken now.
  PressKeys(dialog, Keys("5+"));
  EXPECT_TRUE(dialog.InError());
  PressKeys(dialog, Keys("C12"));
  EXPECT_FALSE(dialog.InError());
  EXPECT_TRUE(Button(dialog, "Button_OK")->isEnabled());
  EXPECT_EQ(dialog.Value(), 12);
}

TEST(CalculatorDialog, ButtonsPressTheirKeysAndOkFinishesThePendingOperation) {
  CalculatorDialog dialog(QLatin1Char(','));
  for (const char* name :
       {"Button_1", "Button_2", "Button_3", "Button_4", "Button_Multiplicar", "Button_2"}) {
    Button(dialog, name)->click();
  }
  // The 2 after the operator starts the second number instead of extending 1234.
  EXPECT_EQ(dialog.DisplayText(), QStringLiteral("2"));
  Button(dialog, "Button_OK")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Value(), 2468);

  CalculatorDialog cancelled(QLatin1Char(','));
  Button(cancelled, "Button_Cancelar")->click();
  EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

TEST(CalculatorDialog, TakesTheKeyboard) {
  CalculatorDialog dialog(QLatin1Char(','));
  Type(dialog, Qt::Key_1, QStringLiteral("1"));
  Type(dialog, Qt::Key_2, QStringLiteral("2"));
  Type(dialog, Qt::Key_Period, QStringLiteral("."));  // either separator key gives the symbol
  Type(dialog, Qt::Key_5, QStringLiteral("5"));
  Type(dialog, Qt::Key_Asterisk, QStringLiteral("*"));
  Type(dialog, Qt::Key_4, QStringLiteral("4"));
  // Enter finishes the operation first and confirms only once nothing is pending.
  Type(dialog, Qt::Key_Return);
  EXPECT_EQ(dialog.DisplayText(), QStringLiteral("50"));
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  // The typed hyphen acts as the − button. Backspace takes the 7 away, so the result is 50 - 8 =
  // 42.
  Type(dialog, Qt::Key_Minus, QStringLiteral("-"));
  Type(dialog, Qt::Key_7, QStringLiteral("7"));
  Type(dialog, Qt::Key_Backspace);
  Type(dialog, Qt::Key_8, QStringLiteral("8"));
  Type(dialog, Qt::Key_Equal, QStringLiteral("="));
  EXPECT_EQ(dialog.DisplayText(), QStringLiteral("42"));
  Type(dialog, Qt::Key_Slash, QStringLiteral("/"));
  Type(dialog, Qt::Key_4, QStringLiteral("4"));
  // The keypad's Enter finishes a pending operation as Return does: 42 / 4 = 10,5.
  Type(dialog, Qt::Key_Enter);
  EXPECT_EQ(dialog.DisplayText(), QStringLiteral("10,5"));
  Type(dialog, Qt::Key_Delete);
  EXPECT_EQ(dialog.DisplayText(), QStringLiteral("0"));
  Type(dialog, Qt::Key_9, QStringLiteral("9"));
  // With one number and no operation pending, a single Return confirms.
  Type(dialog, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Value(), 9);

  CalculatorDialog escape(QLatin1Char(','));
  escape.SetValue(3);
  Type(escape, Qt::Key_Escape);
  EXPECT_EQ(escape.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace orvanta::ui
