/*
 * Runs a pocket calculator from one small state: the display text, an accumulator, the pending
 * operation, a flag saying the next digit starts a new number, and an error flag. Button clicks
 * and typed keys meet in Key, which picks a handler and then calls Update to refresh the label and
 * the OK button. Operators and "=" go through Resolve, which combines the accumulator with the
 * number read back from the display. The display text is thus both what is shown and the current
 * operand. After an error, entry is ignored until Clear or SetValue resets the state.
 */
#include "export/ui/calculator_dialog.hpp"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "widgets/program_fonts.hpp"

namespace orvanta::ui {

namespace {

constexpr int kMaxDigits = 15;  // what a double holds exactly

// These strings are both button labels and key names that Key compares against, so label and
// comparison have to stay the same constant.
const QString kMinus = QStringLiteral("\u2212");
const QString kTimes = QStringLiteral("\u00D7");
const QString kDivide = QStringLiteral("\u00F7");
const QString kErase = QStringLiteral("\u2190");

// Counts digits alone, so the decimal symbol does not use up any of the kMaxDigits places.
int CountDigits(const QString& text) {
  int digits = 0;
  for (const QChar c : text) {
    if (c.isDigit()) ++digits;
  }
  return digits;
}

}  // namespace

CalculatorDialog::CalculatorDialog(QChar decimal_symbol, QWidget* parent)
    : QDialog(parent), decimal_symbol_(decimal_symbol) {
  setObjectName(QStringLiteral("CalculatorDialog"));
  setModal(true);
  // The buttons never take the focus, so every key reaches the dialog's own handling.
  setFocusPolicy(Qt::StrongFocus);

  Label_Visor = new QLabel(this);
  Label_Visor->setObjectName(QStringLiteral("Label_Visor"));
  Label_Visor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label_Visor->setFrameShape(QFrame::Panel);
  Label_Visor->setFrameShadow(QFrame::Sunken);
  Label_Visor->setTextFormat(Qt::PlainText);
  Label_Visor->setMinimumHeight(32);
  QFont font = FixedPitchFont();
  font.setPointSize(font.pointSize() + 4);
  Label_Visor->setFont(font);
  Label_Visor->setAutoFillBackground(true);
  QPalette display_palette = Label_Visor->palette();
  display_palette.setColor(QPalette::Window, palette().color(QPalette::Base));
  Label_Visor->setPalette(display_palette);

  auto* keyboard = new QGridLayout;
  keyboard->setSpacing(4);
  keyboard->addWidget(CreateButton(QStringLiteral("C"), "Button_Limpar"), 0, 0);
  keyboard->addWidget(CreateButton(kErase, "Button_Apagar"), 0, 1);
  keyboard->addWidget(CreateButton(kDivide, "Button_Dividir"), 0, 2);
  keyboard->addWidget(CreateButton(kTimes, "Button_Multiplicar"), 0, 3);
  static const char* const kDigitNames[] = {"Button_0", "Button_1", "Button_2", "Button_3",
                                            "Button_4", "Button_5", "Button_6", "Button_7",
                                            "Button_8", "Button_9"};
  for (int digit = 1; digit <= 9; ++digit) {
    const int line = 3 - (digit - 1) / 3;
    const int column = (digit - 1) % 3;
    keyboard->addWidget(CreateButton(QString::number(digit), kDigitNames[digit]), line, column);
  }
  keyboard->addWidget(CreateButton(kMinus, "Button_Subtrair"), 1, 3);
  keyboard->addWidget(CreateButton(QStringLiteral("+"), "Button_Somar"), 2, 3);
  keyboard->addWidget(CreateButton(QStringLiteral("="), "Button_Igual"), 3, 3, 2, 1);
  keyboard->addWidget(CreateButton(QStringLiteral("0"), kDigitNames[0]), 4, 0, 1, 2);
  keyboard->addWidget(CreateButton(QString(decimal_symbol_), "Button_Decimal"), 4, 2);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Button_OK = buttons->button(QDialogButtonBox::Ok);
  Button_OK->setObjectName(QStringLiteral("Button_OK"));
  QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
  cancel->setObjectName(QStringLiteral("Button_Cancelar"));
  for (QPushButton* button : {Button_OK, cancel}) {
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &CalculatorDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CalculatorDialog::reject);

  auto* column = new QVBoxLayout(this);
  column->addWidget(Label_Visor);
  column->addLayout(keyboard);
  column->addWidget(buttons);
  // The size hint is taken once the layout is filled, so the fixed size fits every widget.
  setFixedSize(sizeHint());
  // Needs Label_Visor and Button_OK, both of which Update dereferences.
  Update();
}

QPushButton* CalculatorDialog::CreateButton(const QString& text, const char* name) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(QString::fromLatin1(name));
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  button->setMinimumSize(40, 32);
  // The label itself is sent as the key name, so a new button does nothing until Key knows its
  // text.
  connect(button, &QPushButton::clicked, this, [this, text] { Key(text); });
  return button;
}

void CalculatorDialog::SetValue(double value) {
  // Cleared before ShowNumber, which sets it again when the value is infinite or not a number.
  error_ = false;
  pending_ = Operation::None;
  accumulator_ = 0;
  ShowNumber(value);
  new_number_ = true;
  Update();
}

double CalculatorDialog::Value() const {
  return DisplayedNumber();
}

QString CalculatorDialog::DisplayText() const {
  return display_;
}

bool CalculatorDialog::Key(const QString& key) {
  if (key.size() == 1 && key[0].isDigit()) {
    Digit(key[0]);
  } else if (key == QString(decimal_symbol_) || key == QStringLiteral(".") ||
             key == QStringLiteral(",")) {
    Decimal();
  } else if (key == QStringLiteral("+")) {
    Operator(Operation::Add);
  } else if (key == kMinus || key == QStringLiteral("-")) {
    Operator(Operation::Subtract);
  } else if (key == kTimes || key == QStringLiteral("*") || key == QStringLiteral("x") ||
             key == QStringLiteral("X")) {
    Operator(Operation::Multiply);
  } else if (key == kDivide || key == QStringLiteral("/") || key == QStringLiteral(":")) {
    Operator(Operation::Divide);
  } else if (key == QStringLiteral("=")) {
    Equal();
  } else if (key == QStringLiteral("C") || key == QStringLiteral("c")) {
    Clear();
  } else if (key == kErase) {
    Erase();
  } else {
    return false;
  }
  Update();
  return true;
}

void CalculatorDialog::accept() {
  // Without a second number the displayed one serves as operand: 5, "+", OK gives 10. This may
  // itself raise the error tested below, as a division by zero does, and the dialog then stays
  // open.
  if (pending_ != Operation::None && !error_) Equal();
  Update();
  if (error_) return;
  QDialog::accept();
}

void CalculatorDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter finishes the sum first; once nothing is pending it confirms.
      if (pending_ != Operation::None) {
        Key(QStringLiteral("="));
      } else {
        accept();
      }
      return;
    case Qt::Key_Backspace:
      Key(kErase);
      return;
    case Qt::Key_Delete:
      Key(QStringLiteral("C"));
      return;
    default:
      break;
  }
  // Ctrl and Alt combinations are left to QDialog. Shift is let through, since many keyboard
  // layouts need it for "+" or "*". Key acts as it is tested here, and only text it does not know
  // goes on to the base class.
  if ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0 &&
      !event->text().isEmpty() && Key(event->text())) {
    return;
  }
  QDialog::keyPressEvent(event);  // Escape cancels
}

void CalculatorDialog::Digit(QChar digit) {
  if (error_) return;
  // A lone "0" is replaced, so no leading zeros build up, while "0" followed by the decimal symbol
  // is extended. Digits past kMaxDigits are dropped silently.
  if (new_number_ || display_ == QStringLiteral("0")) {
    display_ = QString(digit);
    new_number_ = false;
  } else if (CountDigits(display_) < kMaxDigits) {
    display_ += digit;
  }
}

void CalculatorDialog::Decimal() {
  if (error_) return;
  if (new_number_) {
    display_ = QStringLiteral("0") + decimal_symbol_;
    new_number_ = false;
  } else if (!display_.contains(decimal_symbol_) && !display_.contains(QLatin1Char('e'))) {
    display_ += decimal_symbol_;
  }
}

// Operations run strictly left to right, without precedence: 2 + 3 × 4 = resolves 2 + 3 to 5 when
// "×" is pressed and ends at 20.
void CalculatorDialog::Operator(Operation operation) {
  if (error_) return;
  if (pending_ != Operation::None && !new_number_) {
    Resolve();
    if (error_) return;
  } else if (pending_ == Operation::None) {
    accumulator_ = DisplayedNumber();
  }
  // A second operator in a row only replaces the first.
  pending_ = operation;
  new_number_ = true;
}

// With nothing pending this only ends the entry, so a repeated "=" does not repeat the last
// operation.
void CalculatorDialog::Equal() {
  if (error_) return;
  if (pending_ != Operation::None) Resolve();
  pending_ = Operation::None;
  new_number_ = true;
}

void CalculatorDialog::Clear() {
  error_ = false;
  pending_ = Operation::None;
  accumulator_ = 0;
  display_ = QStringLiteral("0");
  new_number_ = true;
}

void CalculatorDialog::Erase() {
  // Only a number being typed can be shortened; a result or a value set from outside is left
  // whole.
  if (error_ || new_number_) return;
  display_.chop(1);
  // An emptied display falls back to "0", which the next digit replaces.
  if (display_.isEmpty() || display_ == QStringLiteral("-")) display_ = QStringLiteral("0");
}

// Leaves pending_ for the caller to change. On an error it returns before touching the accumulator
// or the display text.
void CalculatorDialog::Resolve() {
  const double operand = DisplayedNumber();
  double result = accumulator_;
  switch (pending_) {
    case Operation::Add:
      result = accumulator_ + operand;
      break;
    case Operation::Subtract:
      result = accumulator_ - operand;
      break;
    case Operation::Multiply:
      result = accumulator_ * operand;
      break;
    case Operation::Divide:
      if (operand == 0) {
        error_ = true;
        return;
      }
      result = accumulator_ / operand;
      break;
    case Operation::None:
      break;
  }
  // Catches overflow, such as 1e308 × 10, which gives infinity.
  if (!std::isfinite(result)) {
    error_ = true;
    return;
  }
  // The accumulator keeps the full double while the display is rounded. A chain 1 ÷ 3 × 3
  // therefore gives 1, but pressing "=" after 1 ÷ 3 makes the next operator start from the
  // displayed 0.333333333333333, and × 3 then gives 0.999999999999999.
  accumulator_ = result;
  ShowNumber(result);
}

void CalculatorDialog::ShowNumber(double value) {
  if (!std::isfinite(value)) {
    error_ = true;
    return;
  }
  if (value == 0) value = 0;  // no "-0"
  // Fifteen significant digits hide binary residue, so 0.1 + 0.2 shows 0.3. Values from 1e15 up
  // switch to exponent form. QString::number writes "." in any locale, hence the replacement that
  // follows.
  display_ = QString::number(value, 'g', kMaxDigits);
  display_.replace(QLatin1Char('.'), decimal_symbol_);
}

void CalculatorDialog::Update() {
  // "E" exists only on the label; display_ keeps its earlier text.
  Label_Visor->setText(error_ ? QStringLiteral("E") : display_);
  Button_OK->setEnabled(!error_);
}

// Undoes ShowNumber's symbol replacement, because the C locale expects ".". The result carries the
// display's rounding, and Value returns it as is.
double CalculatorDialog::DisplayedNumber() const {
  if (error_) return 0;
  QString text = display_;
  text.replace(decimal_symbol_, QLatin1Char('.'));
  bool ok = false;
  const double value = QLocale::c().toDouble(text, &ok);
  return ok ? value : 0;
}

}  // namespace orvanta::ui
