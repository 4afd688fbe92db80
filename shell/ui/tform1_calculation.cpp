#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "calculation/number_format.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

int TForm1::Calculo_Atual() const {
  return ComboBox_Calculo->currentIndex();
}

FieldTexts TForm1::CurrentFieldTexts() const {
  FieldTexts texts;
  for (std::size_t i = 0; i < kFieldCount; ++i) texts[i] = ToCp1252(Edit_Valor[i]->text());
  return texts;
}

void TForm1::ShowTextsInFields(const FieldTexts& texts) {
  for (std::size_t i = 0; i < kFieldCount; ++i) Edit_Valor[i]->setText(ToQString(texts[i]));
}

OperationFlags TForm1::FlagsOfBoxes() const {
  return {CheckBox_Fatoracao->isChecked(), CheckBox_MMC->isChecked(), CheckBox_MDC->isChecked(),
          CheckBox_DS->isChecked()};
}

void TForm1::ShowFlags(const OperationFlags& flags) {
  CheckBox_Fatoracao->setChecked(flags[0]);
  CheckBox_MMC->setChecked(flags[1]);
  CheckBox_MDC->setChecked(flags[2]);
  CheckBox_DS->setChecked(flags[3]);
}

void TForm1::ShowCurrentCalculation() {
  Label_CalculoAtual->setText(ToQString(messages_.Msg_CalculoAtual) +
                              ComboBox_Calculo->currentText() + QLatin1Char(']'));
}

void TForm1::Edit_ValorEnter(std::size_t field) {
  Edit_Ativo_ = ToCp1252(Edit_Valor[field]->objectName());
}

void TForm1::Edit_ValorExit(std::size_t field) {
  QLineEdit* edit = Edit_Valor[field];
  edit->setText(ToQString(NormalizeField(ToCp1252(edit->text()), Linha_Config())));
}

void TForm1::RewriteNumbersInNewNotation(const std::string& old_settings_line) {
  const std::string& new_settings_line = Linha_Config();
  // Decimal places, hidden decimals and the leading zero change nothing in the main window.
  if (SameNotation(old_settings_line, new_settings_line)) return;
  for (QLineEdit* edit : Edit_Valor) {
    edit->setText(ToQString(
        RewriteInNewNotation(ToCp1252(edit->text()), old_settings_line, new_settings_line)));
  }
  // Stored inputs carry the decimal symbol when they kept a fraction; a calculation never
  // calculated keeps its empty lines.
  for (int calculation = 1; calculation < ComboBox_Calculo->count(); ++calculation) {
    CalculationBuffer::Calculation kept = Buffer_Calculos_.Ler_Calculo(calculation);
    for (std::string& value : kept.values) {
      if (!value.empty()) {
        value = PlainNumberText(new_settings_line, ReadTypedNumber(old_settings_line, value));
      }
    }
    Buffer_Calculos_.Gravar_Calculo(calculation, kept.values, kept.flags);
  }
}

void TForm1::Button_CalcularClick() {
  FinishFillingResults();
  const int calculation = Calculo_Atual();
  if (calculation <= 0) return;

  // The buffer gets the inputs as typed, before they are organized.
  const FieldTexts texts = CurrentFieldTexts();
  FieldTexts saved;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    saved[i] = PlainNumberText(Linha_Config(), texts[i]);
  }
  const OperationFlags flags = FlagsOfBoxes();
  Buffer_Calculos_.Gravar_Calculo(calculation, saved, ChekBox_Gravar(flags));

  const std::string number = ToCp1252(ComboBox_Calculo->currentText());
  const CalculationBlock block =
      Montar_Bloco(number, texts, flags, CalculationContext{Linha_Config(), messages_.calculation});
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    if (block.texts[i] != texts[i]) Edit_Valor[i]->setText(ToQString(block.texts[i]));
  }
  SelectBlock(number);
  SynEdit_Resultado->ReplaceSelection(BlockText(block.lines));
}

void TForm1::SelectBlock(std::string_view number) {
  // The view finds the block itself, as Localizar_Bloco finds it in the view's text: a large
  // document's text is not built for it.
  if (!SynEdit_Resultado->SelectSpan(Marcador_Calculo(number), kSeparatorLine)) {
    const std::size_t end = SynEdit_Resultado->Size() + 1;
    SynEdit_Resultado->Select(end, end);
  }
}

void TForm1::Button_Calculo_NovoClick() {
  const int number = ComboBox_Calculo->count();
  ComboBox_Calculo->addItem(QString::number(number));
  Buffer_Calculos_.Acrescentar_Calculo(number);
  ComboBox_Calculo->setCurrentIndex(number);
  ShowCurrentCalculation();
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    Edit_Valor[i]->setText(QStringLiteral("0"));
    Edit_ValorExit(i);
  }
  ShowFlags({false, false, false, false});
}

void TForm1::Button_Calculo_IrClick() {
  FinishFillingResults();
  GoToCurrentCalculation();
}

void TForm1::GoToCurrentCalculation() {
  const int calculation = Calculo_Atual();
  if (calculation <= 0) return;
  ShowCurrentCalculation();

  const CalculationBuffer::Calculation kept = Buffer_Calculos_.Ler_Calculo(calculation);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    Edit_Valor[i]->setText(ToQString(NormalizeField(kept.values[i], Linha_Config())));
  }
  ShowFlags(ChekBox_Mostrar(kept.flags));

  SelectBlock(ToCp1252(ComboBox_Calculo->currentText()));
}

}  // namespace orvanta::ui
