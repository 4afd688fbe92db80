#include "export/ui/calculator_dialog.hpp"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace orvanta::ui {

namespace {

constexpr int kDigitosMaximos = 15;  // what a double holds exactly

const QString kMenos = QStringLiteral("\u2212");
const QString kVezes = QStringLiteral("\u00D7");
const QString kDividir = QStringLiteral("\u00F7");
const QString kApagar = QStringLiteral("\u2190");

int ContarDigitos(const QString& texto) {
  int digitos = 0;
  for (const QChar c : texto) {
    if (c.isDigit()) ++digitos;
  }
  return digitos;
}

}  // namespace

CalculadoraDialog::CalculadoraDialog(QChar simbolo_decimal, QWidget* parent)
    : QDialog(parent), simbolo_decimal_(simbolo_decimal) {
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
  QFont fonte = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fonte.setPointSize(fonte.pointSize() + 4);
  Label_Visor->setFont(fonte);
  Label_Visor->setAutoFillBackground(true);
  QPalette paleta = Label_Visor->palette();
  paleta.setColor(QPalette::Window, palette().color(QPalette::Base));
  Label_Visor->setPalette(paleta);

  auto* teclado = new QGridLayout;
  teclado->setSpacing(4);
  teclado->addWidget(CriarBotao(QStringLiteral("C"), "Button_Limpar"), 0, 0);
  teclado->addWidget(CriarBotao(kApagar, "Button_Apagar"), 0, 1);
  teclado->addWidget(CriarBotao(kDividir, "Button_Dividir"), 0, 2);
  teclado->addWidget(CriarBotao(kVezes, "Button_Multiplicar"), 0, 3);
  static const char* const kNomesDigitos[] = {"Button_0", "Button_1", "Button_2", "Button_3",
                                              "Button_4", "Button_5", "Button_6", "Button_7",
                                              "Button_8", "Button_9"};
  for (int digito = 1; digito <= 9; ++digito) {
    const int linha = 3 - (digito - 1) / 3;
    const int coluna = (digito - 1) % 3;
    teclado->addWidget(CriarBotao(QString::number(digito), kNomesDigitos[digito]), linha, coluna);
  }
  teclado->addWidget(CriarBotao(kMenos, "Button_Subtrair"), 1, 3);
  teclado->addWidget(CriarBotao(QStringLiteral("+"), "Button_Somar"), 2, 3);
  teclado->addWidget(CriarBotao(QStringLiteral("="), "Button_Igual"), 3, 3, 2, 1);
  teclado->addWidget(CriarBotao(QStringLiteral("0"), kNomesDigitos[0]), 4, 0, 1, 2);
  teclado->addWidget(CriarBotao(QString(simbolo_decimal_), "Button_Decimal"), 4, 2);

  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Button_OK = botoes->button(QDialogButtonBox::Ok);
  Button_OK->setObjectName(QStringLiteral("Button_OK"));
  QPushButton* cancelar = botoes->button(QDialogButtonBox::Cancel);
  cancelar->setObjectName(QStringLiteral("Button_Cancelar"));
  for (QPushButton* botao : {Button_OK, cancelar}) {
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setAutoDefault(false);
  }
  connect(botoes, &QDialogButtonBox::accepted, this, &CalculadoraDialog::accept);
  connect(botoes, &QDialogButtonBox::rejected, this, &CalculadoraDialog::reject);

  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(Label_Visor);
  coluna->addLayout(teclado);
  coluna->addWidget(botoes);
  setFixedSize(sizeHint());
  Atualizar();
}

QPushButton* CalculadoraDialog::CriarBotao(const QString& texto, const char* nome) {
  auto* botao = new QPushButton(texto, this);
  botao->setObjectName(QString::fromLatin1(nome));
  botao->setFocusPolicy(Qt::NoFocus);
  botao->setAutoDefault(false);
  botao->setMinimumSize(40, 32);
  connect(botao, &QPushButton::clicked, this, [this, texto] { Tecla(texto); });
  return botao;
}

void CalculadoraDialog::DefinirValor(double valor) {
  erro_ = false;
  pendente_ = Operacao::Nenhuma;
  acumulador_ = 0;
  MostrarNumero(valor);
  novo_numero_ = true;
  Atualizar();
}

double CalculadoraDialog::Valor() const {
  return NumeroDoVisor();
}

QString CalculadoraDialog::TextoVisor() const {
  return visor_;
}

bool CalculadoraDialog::Tecla(const QString& tecla) {
  if (tecla.size() == 1 && tecla[0].isDigit()) {
    Digito(tecla[0]);
  } else if (tecla == QString(simbolo_decimal_) || tecla == QStringLiteral(".") ||
             tecla == QStringLiteral(",")) {
    Decimal();
  } else if (tecla == QStringLiteral("+")) {
    Operador(Operacao::Somar);
  } else if (tecla == kMenos || tecla == QStringLiteral("-")) {
    Operador(Operacao::Subtrair);
  } else if (tecla == kVezes || tecla == QStringLiteral("*") || tecla == QStringLiteral("x") ||
             tecla == QStringLiteral("X")) {
    Operador(Operacao::Multiplicar);
  } else if (tecla == kDividir || tecla == QStringLiteral("/") || tecla == QStringLiteral(":")) {
    Operador(Operacao::Dividir);
  } else if (tecla == QStringLiteral("=")) {
    Igual();
  } else if (tecla == QStringLiteral("C") || tecla == QStringLiteral("c")) {
    Limpar();
  } else if (tecla == kApagar) {
    Apagar();
  } else {
    return false;
  }
  Atualizar();
  return true;
}

void CalculadoraDialog::accept() {
  if (pendente_ != Operacao::Nenhuma && !erro_) Igual();
  Atualizar();
  if (erro_) return;
  QDialog::accept();
}

void CalculadoraDialog::keyPressEvent(QKeyEvent* evento) {
  switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter finishes the sum first; once nothing is pending it confirms.
      if (pendente_ != Operacao::Nenhuma) {
        Tecla(QStringLiteral("="));
      } else {
        accept();
      }
      return;
    case Qt::Key_Backspace:
      Tecla(kApagar);
      return;
    case Qt::Key_Delete:
      Tecla(QStringLiteral("C"));
      return;
    default:
      break;
  }
  if ((evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0 &&
      !evento->text().isEmpty() && Tecla(evento->text())) {
    return;
  }
  QDialog::keyPressEvent(evento);  // Escape cancels
}

void CalculadoraDialog::Digito(QChar digito) {
  if (erro_) return;
  if (novo_numero_ || visor_ == QStringLiteral("0")) {
    visor_ = QString(digito);
    novo_numero_ = false;
  } else if (ContarDigitos(visor_) < kDigitosMaximos) {
    visor_ += digito;
  }
}

void CalculadoraDialog::Decimal() {
  if (erro_) return;
  if (novo_numero_) {
    visor_ = QStringLiteral("0") + simbolo_decimal_;
    novo_numero_ = false;
  } else if (!visor_.contains(simbolo_decimal_) && !visor_.contains(QLatin1Char('e'))) {
    visor_ += simbolo_decimal_;
  }
}

void CalculadoraDialog::Operador(Operacao operacao) {
  if (erro_) return;
  if (pendente_ != Operacao::Nenhuma && !novo_numero_) {
    Resolver();
    if (erro_) return;
  } else if (pendente_ == Operacao::Nenhuma) {
    acumulador_ = NumeroDoVisor();
  }
  // A second operator in a row only replaces the first.
  pendente_ = operacao;
  novo_numero_ = true;
}

void CalculadoraDialog::Igual() {
  if (erro_) return;
  if (pendente_ != Operacao::Nenhuma) Resolver();
  pendente_ = Operacao::Nenhuma;
  novo_numero_ = true;
}

void CalculadoraDialog::Limpar() {
  erro_ = false;
  pendente_ = Operacao::Nenhuma;
  acumulador_ = 0;
  visor_ = QStringLiteral("0");
  novo_numero_ = true;
}

void CalculadoraDialog::Apagar() {
  if (erro_ || novo_numero_) return;
  visor_.chop(1);
  if (visor_.isEmpty() || visor_ == QStringLiteral("-")) visor_ = QStringLiteral("0");
}

void CalculadoraDialog::Resolver() {
  const double operando = NumeroDoVisor();
  double resultado = acumulador_;
  switch (pendente_) {
    case Operacao::Somar:
      resultado = acumulador_ + operando;
      break;
    case Operacao::Subtrair:
      resultado = acumulador_ - operando;
      break;
    case Operacao::Multiplicar:
      resultado = acumulador_ * operando;
      break;
    case Operacao::Dividir:
      if (operando == 0) {
        erro_ = true;
        return;
      }
      resultado = acumulador_ / operando;
      break;
    case Operacao::Nenhuma:
      break;
  }
  if (!std::isfinite(resultado)) {
    erro_ = true;
    return;
  }
  acumulador_ = resultado;
  MostrarNumero(resultado);
}

void CalculadoraDialog::MostrarNumero(double valor) {
  if (!std::isfinite(valor)) {
    erro_ = true;
    return;
  }
  if (valor == 0) valor = 0;  // no "-0"
  visor_ = QString::number(valor, 'g', kDigitosMaximos);
  visor_.replace(QLatin1Char('.'), simbolo_decimal_);
}

void CalculadoraDialog::Atualizar() {
  Label_Visor->setText(erro_ ? QStringLiteral("E") : visor_);
  Button_OK->setEnabled(!erro_);
}

double CalculadoraDialog::NumeroDoVisor() const {
  if (erro_) return 0;
  QString texto = visor_;
  texto.replace(simbolo_decimal_, QLatin1Char('.'));
  bool ok = false;
  const double valor = QLocale::c().toDouble(texto, &ok);
  return ok ? valor : 0;
}

}  // namespace orvanta::ui
