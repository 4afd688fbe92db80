#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "calculation/number_format.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/text_conversion.hpp"
#include "shell/ui/tform1.hpp"

namespace orvanta::ui {

int TForm1::Calculo_Atual() const {
  return ComboBox_Calculo->currentIndex();
}

TextosCampos TForm1::TextosDosCampos() const {
  TextosCampos textos;
  for (int i = 0; i < kQtdCampos; ++i) textos[i] = ParaCp1252(Edit_Valor[i]->text());
  return textos;
}

void TForm1::MostrarTextosNosCampos(const TextosCampos& textos) {
  for (int i = 0; i < kQtdCampos; ++i) Edit_Valor[i]->setText(ParaQString(textos[i]));
}

FlagsOperacoes TForm1::FlagsDasCaixas() const {
  return {CheckBox_Fatoracao->isChecked(), CheckBox_MMC->isChecked(), CheckBox_MDC->isChecked(),
          CheckBox_DS->isChecked()};
}

void TForm1::MostrarFlags(const FlagsOperacoes& flags) {
  CheckBox_Fatoracao->setChecked(flags[0]);
  CheckBox_MMC->setChecked(flags[1]);
  CheckBox_MDC->setChecked(flags[2]);
  CheckBox_DS->setChecked(flags[3]);
}

void TForm1::MostrarCalculoAtual() {
  Label_CalculoAtual->setText(ParaQString(Mensagens_.Msg_CalculoAtual) +
                              ComboBox_Calculo->currentText() + QLatin1Char(']'));
}

void TForm1::Edit_ValorEnter(int campo) {
  Edit_Ativo_ = ParaCp1252(Edit_Valor[campo]->objectName());
}

void TForm1::Edit_ValorExit(int campo) {
  QLineEdit* edit = Edit_Valor[campo];
  edit->setText(ParaQString(NormalizarCampo(ParaCp1252(edit->text()), Linha_Config())));
}

void TForm1::Button_CalcularClick() {
  const int calculo = Calculo_Atual();
  if (calculo <= 0) return;

  // The buffer gets the inputs as typed, before they are organized.
  const TextosCampos textos = TextosDosCampos();
  TextosCampos gravados;
  for (int i = 0; i < kQtdCampos; ++i) {
    gravados[i] = TextoNumeroSimples(Linha_Config(), PCFormatNum(Linha_Config(), textos[i]));
  }
  const FlagsOperacoes flags = FlagsDasCaixas();
  Buffer_Calculos_.Gravar_Calculo(calculo, gravados, ChekBox_Gravar(flags));

  const std::string numero = ParaCp1252(ComboBox_Calculo->currentText());
  const BlocoCalculo bloco =
      Montar_Bloco(numero, textos, flags, ContextoCalculo{Linha_Config(), Mensagens_.calculo});
  for (int i = 0; i < kQtdCampos; ++i) {
    if (bloco.textos[i] != textos[i]) Edit_Valor[i]->setText(ParaQString(bloco.textos[i]));
  }
  SelecionarBloco(numero);
  SynEdit_Resultado->SubstituirSelecao(TextoDoBloco(bloco.linhas));
}

void TForm1::SelecionarBloco(std::string_view numero) {
  if (const auto posicao = Localizar_Bloco(SynEdit_Resultado->Texto(), numero)) {
    SynEdit_Resultado->Selecionar(posicao->inicio, posicao->fim);
  } else {
    const std::size_t fim = SynEdit_Resultado->Tamanho() + 1;
    SynEdit_Resultado->Selecionar(fim, fim);
  }
}

void TForm1::Button_Calculo_NovoClick() {
  const int numero = ComboBox_Calculo->count();
  ComboBox_Calculo->addItem(QString::number(numero));
  Buffer_Calculos_.Acrescentar_Calculo(numero);
  ComboBox_Calculo->setCurrentIndex(numero);
  MostrarCalculoAtual();
  for (int i = 0; i < kQtdCampos; ++i) {
    Edit_Valor[i]->setText(QStringLiteral("0"));
    Edit_ValorExit(i);
  }
  MostrarFlags({false, false, false, false});
}

void TForm1::Button_Calculo_IrClick() {
  const int calculo = Calculo_Atual();
  if (calculo <= 0) return;
  MostrarCalculoAtual();

  const BufferCalculos::Calculo guardado = Buffer_Calculos_.Ler_Calculo(calculo);
  for (int i = 0; i < kQtdCampos; ++i) {
    const double valor = PCFormatNum(Linha_Config(), guardado.valores[i]);
    Edit_Valor[i]->setText(ParaQString(PFormatNumInt(Linha_Config(), valor)));
  }
  MostrarFlags(ChekBox_Mostrar(guardado.flags));

  SelecionarBloco(ParaCp1252(ComboBox_Calculo->currentText()));
}

}  // namespace orvanta::ui
