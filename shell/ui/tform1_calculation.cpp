#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "calculation/number_format.hpp"
#include "shell/ui/calculation_list.hpp"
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
}

void TForm1::Button_CalcularClick() {
  document_.SelectCalculation(Calculo_Atual());
  const std::optional<FieldTexts> shown = document_.Calculate(CurrentFieldTexts(), FlagsOfBoxes());
  if (!shown) return;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    if (ToCp1252(Edit_Valor[i]->text()) != (*shown)[i])
      Edit_Valor[i]->setText(ToQString((*shown)[i]));
  }
  const int calculation = document_.Calculo_Atual();
  const Working& working = document_.Result();
  const auto section = static_cast<std::size_t>(working.SectionOf(calculation));
  // While an opened document is still being measured, a block the view has not reached yet is
  // shown from the inputs just stored when it gets there.
  SynEdit_Resultado->SectionChanged(section);
  if (!SynEdit_Resultado->Holds(section)) return;
  SelectBlock(calculation);
}

void TForm1::SelectBlock(int calculation) {
  const std::ptrdiff_t section = document_.Result().SectionOf(calculation);
  if (section >= 0 && SynEdit_Resultado->Holds(static_cast<std::size_t>(section))) {
    SynEdit_Resultado->SelectSection(static_cast<std::size_t>(section));
    return;
  }
  const std::size_t end = SynEdit_Resultado->Size() + 1;
  SynEdit_Resultado->Select(end, end);
}

void TForm1::Button_Calculo_NovoClick() {
  const int number = document_.AddNew();
  calculation_list_->Append();
  ComboBox_Calculo->setCurrentIndex(number);
  ShowCurrentCalculation();
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    Edit_Valor[i]->setText(QStringLiteral("0"));
    Edit_ValorExit(i);
  }
  ShowFlags({false, false, false, false});
}

void TForm1::Button_Calculo_IrClick() {
  GoToCurrentCalculation();
}

void TForm1::GoToCurrentCalculation() {
  const int calculation = Calculo_Atual();
  if (calculation <= 0) return;
  document_.SelectCalculation(calculation);
  ShowCurrentCalculation();

  const DocumentController::Shown shown = document_.GoTo();
  ShowTextsInFields(shown.fields);
  ShowFlags(shown.flags);

  // A block the view does not hold yet is selected once it is written.
  const std::ptrdiff_t section = document_.Result().SectionOf(calculation);
  if (section >= 0 && !SynEdit_Resultado->Holds(static_cast<std::size_t>(section))) {
    pending_block_ = calculation;
    return;
  }
  pending_block_ = 0;
  SelectBlock(calculation);
}

}  // namespace orvanta::ui
