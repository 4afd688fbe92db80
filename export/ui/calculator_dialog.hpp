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
class CalculadoraDialog : public QDialog {
  Q_OBJECT

 public:
  // `simbolo_decimal` is the symbol the display uses and its key shows.
  explicit CalculadoraDialog(QChar simbolo_decimal, QWidget* parent = nullptr);

  // Shows `valor` on the display and drops any pending operation; the next digit starts a new
  // number.
  void DefinirValor(double valor);
  // The number on the display (0 after an error).
  double Valor() const;
  QString TextoVisor() const;
  bool EmErro() const { return erro_; }

  // Presses one key, named by its button's text ("7", the decimal symbol, "+", "−", "×", "÷",
  // "=", "C", "←") or by its keyboard form ("-", "*", "x", "/", ":", ".", ","). Unknown names
  // do nothing; returns false for them.
  bool Tecla(const QString& tecla);

  // OK: finishes a pending operation as "=" would, then closes with the result. Refused while
  // the display shows an error.
  void accept() override;

 protected:
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  enum class Operacao { Nenhuma, Somar, Subtrair, Multiplicar, Dividir };

  void Digito(QChar digito);
  void Decimal();
  void Operador(Operacao operacao);
  void Igual();
  void Limpar();
  void Apagar();
  // Applies the pending operation to the accumulator and the display's number.
  void Resolver();
  void MostrarNumero(double valor);
  void Atualizar();
  double NumeroDoVisor() const;
  QPushButton* CriarBotao(const QString& texto, const char* nome);

  QChar simbolo_decimal_;
  QString visor_ = QStringLiteral("0");
  double acumulador_ = 0;
  Operacao pendente_ = Operacao::Nenhuma;
  // The next digit starts a new number (after an operator, "=" or a value set from outside).
  bool novo_numero_ = true;
  bool erro_ = false;

  QLabel* Label_Visor = nullptr;
  QPushButton* Button_OK = nullptr;
};

}  // namespace orvanta::ui
