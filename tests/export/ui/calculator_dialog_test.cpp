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
void Teclar(CalculadoraDialog& dialogo, const QStringList& teclas) {
  for (const QString& tecla : teclas) ASSERT_TRUE(dialogo.Tecla(tecla)) << tecla.toStdString();
}

QStringList Teclas(const char* utf8) {
  QStringList teclas;
  for (const QChar c : QString::fromUtf8(utf8)) teclas << QString(c);
  return teclas;
}

void Digitar(CalculadoraDialog& dialogo, int tecla, const QString& texto = {}) {
  QKeyEvent pressao(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(&dialogo, &pressao);
}

QPushButton* Botao(const CalculadoraDialog& dialogo, const char* nome) {
  auto* botao = dialogo.findChild<QPushButton*>(QString::fromLatin1(nome));
  EXPECT_NE(botao, nullptr) << nome;
  return botao;
}

TEST(CalculadoraDialog, WorksOutSequencesOfKeysLikeAPocketCalculator) {
  const struct {
    const char* teclas;
    const char* visor;
    double valor;
  } casos[] = {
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
  for (const auto& caso : casos) {
    CalculadoraDialog dialogo(QLatin1Char(','));
    Teclar(dialogo, Teclas(caso.teclas));
    EXPECT_EQ(dialogo.TextoVisor(), QString::fromUtf8(caso.visor)) << caso.teclas;
    EXPECT_EQ(dialogo.findChild<QLabel*>(QStringLiteral("Label_Visor"))->text(),
              QString::fromUtf8(caso.visor))
        << caso.teclas;
    EXPECT_DOUBLE_EQ(dialogo.Valor(), caso.valor) << caso.teclas;
  }
}

TEST(CalculadoraDialog, StartsFromTheGivenValueInTheCurrentDecimalSymbol) {
  CalculadoraDialog virgula(QLatin1Char(','));
  virgula.DefinirValor(1234);
  EXPECT_EQ(virgula.TextoVisor(), QStringLiteral("1234"));
  Teclar(virgula, Teclas("×2="));
  EXPECT_EQ(virgula.Valor(), 2468);

  virgula.DefinirValor(12.75);
  EXPECT_EQ(virgula.TextoVisor(), QStringLiteral("12,75"));
  // A digit after a value set from outside starts a new number.
  Teclar(virgula, Teclas("3"));
  EXPECT_EQ(virgula.Valor(), 3);

  CalculadoraDialog ponto(QLatin1Char('.'));
  EXPECT_EQ(Botao(ponto, "Button_Decimal")->text(), QStringLiteral("."));
  ponto.DefinirValor(-0.5);
  EXPECT_EQ(ponto.TextoVisor(), QStringLiteral("-0.5"));
  Teclar(ponto, Teclas("+2.25="));
  EXPECT_EQ(ponto.TextoVisor(), QStringLiteral("1.75"));
}

TEST(CalculadoraDialog, DivisionByZeroShowsAnErrorUntilCleared) {
  CalculadoraDialog dialogo(QLatin1Char(','));
  Teclar(dialogo, Teclas("9÷0="));
  EXPECT_TRUE(dialogo.EmErro());
  EXPECT_EQ(dialogo.findChild<QLabel*>(QStringLiteral("Label_Visor"))->text(), QStringLiteral("E"));
  EXPECT_FALSE(Botao(dialogo, "Button_OK")->isEnabled());
  dialogo.accept();
  EXPECT_NE(dialogo.result(), QDialog::Accepted);
  // Only clear is taken now.
  Teclar(dialogo, Teclas("5+"));
  EXPECT_TRUE(dialogo.EmErro());
  Teclar(dialogo, Teclas("C12"));
  EXPECT_FALSE(dialogo.EmErro());
  EXPECT_TRUE(Botao(dialogo, "Button_OK")->isEnabled());
  EXPECT_EQ(dialogo.Valor(), 12);
}

TEST(CalculadoraDialog, ButtonsPressTheirKeysAndOkFinishesThePendingOperation) {
  CalculadoraDialog dialogo(QLatin1Char(','));
  for (const char* nome :
       {"Button_1", "Button_2", "Button_3", "Button_4", "Button_Multiplicar", "Button_2"}) {
    Botao(dialogo, nome)->click();
  }
  EXPECT_EQ(dialogo.TextoVisor(), QStringLiteral("2"));
  Botao(dialogo, "Button_OK")->click();
  EXPECT_EQ(dialogo.result(), QDialog::Accepted);
  EXPECT_EQ(dialogo.Valor(), 2468);

  CalculadoraDialog cancelado(QLatin1Char(','));
  Botao(cancelado, "Button_Cancelar")->click();
  EXPECT_EQ(cancelado.result(), QDialog::Rejected);
}

TEST(CalculadoraDialog, TakesTheKeyboard) {
  CalculadoraDialog dialogo(QLatin1Char(','));
  Digitar(dialogo, Qt::Key_1, QStringLiteral("1"));
  Digitar(dialogo, Qt::Key_2, QStringLiteral("2"));
  Digitar(dialogo, Qt::Key_Period, QStringLiteral("."));  // either separator key gives the symbol
  Digitar(dialogo, Qt::Key_5, QStringLiteral("5"));
  Digitar(dialogo, Qt::Key_Asterisk, QStringLiteral("*"));
  Digitar(dialogo, Qt::Key_4, QStringLiteral("4"));
  // Enter finishes the operation first and confirms only once nothing is pending.
  Digitar(dialogo, Qt::Key_Return);
  EXPECT_EQ(dialogo.TextoVisor(), QStringLiteral("50"));
  EXPECT_NE(dialogo.result(), QDialog::Accepted);
  Digitar(dialogo, Qt::Key_Minus, QStringLiteral("-"));
  Digitar(dialogo, Qt::Key_7, QStringLiteral("7"));
  Digitar(dialogo, Qt::Key_Backspace);
  Digitar(dialogo, Qt::Key_8, QStringLiteral("8"));
  Digitar(dialogo, Qt::Key_Equal, QStringLiteral("="));
  EXPECT_EQ(dialogo.TextoVisor(), QStringLiteral("42"));
  Digitar(dialogo, Qt::Key_Slash, QStringLiteral("/"));
  Digitar(dialogo, Qt::Key_4, QStringLiteral("4"));
  Digitar(dialogo, Qt::Key_Enter);
  EXPECT_EQ(dialogo.TextoVisor(), QStringLiteral("10,5"));
  Digitar(dialogo, Qt::Key_Delete);
  EXPECT_EQ(dialogo.TextoVisor(), QStringLiteral("0"));
  Digitar(dialogo, Qt::Key_9, QStringLiteral("9"));
  Digitar(dialogo, Qt::Key_Return);
  EXPECT_EQ(dialogo.result(), QDialog::Accepted);
  EXPECT_EQ(dialogo.Valor(), 9);

  CalculadoraDialog escape(QLatin1Char(','));
  escape.DefinirValor(3);
  Digitar(escape, Qt::Key_Escape);
  EXPECT_EQ(escape.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace orvanta::ui
