#pragma once

#include <QChar>
#include <QDialog>
#include <QString>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace orvanta::ui {

// A small modal pocket calculator: a display, the digits, the decimal symbol, the four
// operations, equals, clear and backspace, with OK and Cancel. It starts from a given value and
// gives back the value on its display when confirmed. Keys can be typed too: digits, "." or ","
// for the decimal symbol, + - * / (also x and :), = or Enter, Backspace, Delete or C to clear,
// Escape to cancel.
class CalculatorDialog : public QDialog {
  Q_OBJECT

 public:
  // `decimal_symbol` is the symbol the display uses and its key shows.
  explicit CalculatorDialog(QChar decimal_symbol, QWidget* parent = nullptr);

  // Shows `value` on the display and drops any pending operation; the next digit starts a new
  // number.
  void SetValue(double value);
  // The number on the display (0 after an error).
  double Value() const;
  QString DisplayText() const;
  bool InError() const { return error_; }

  // Presses one key, named by its button's text ("7", the decimal symbol, "+", "−", "×", "÷",
  // "=", "C", "←") or by its keyboard form ("-", "*", "x", "/", ":", ".", ","). Unknown names
  // do nothing; returns false for them.
  bool Key(const QString& key);

  // OK: finishes a pending operation as "=" would, then closes with the result. Refused while
  // the display shows an error.
  void accept() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum class Operation { None, Add, Subtract, Multiply, Divide };

  void Digit(QChar digit);
  void Decimal();
  void Operator(Operation operation);
  void Equal();
  void Clear();
  void Erase();
  // Applies the pending operation to the accumulator and the display's number.
  void Resolve();
  void ShowNumber(double value);
  void Update();
  double DisplayedNumber() const;
  QPushButton* CreateButton(const QString& text, const char* name);

  QChar decimal_symbol_;
  QString display_ = QStringLiteral("0");
  double accumulator_ = 0;
  Operation pending_ = Operation::None;
  // The next digit starts a new number (after an operator, "=" or a value set from outside).
  bool new_number_ = true;
  bool error_ = false;

  QLabel* Label_Visor = nullptr;
  QPushButton* Button_OK = nullptr;
};

}  // namespace orvanta::ui
