#include <QComboBox>
#include <QLabel>

#include "shell/ui/calculation_list.hpp"
#include "shell/ui/document_files.hpp"
#include "shell/ui/fraction_place.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "shell/ui/value_fields.hpp"
#include "shell/ui/working_display.hpp"
#include "widgets/text_conversion.hpp"

// The File menu: New, Open, Save and Save As of the document file.
namespace orvanta::ui {

QString TForm1::Arquivo_Atual() const {
  return files_->Arquivo_Atual();
}

void TForm1::MI_SalvarClick() {
  files_->Save();
}

void TForm1::MI_SalvarComoClick() {
  files_->SaveAs();
}

void TForm1::MI_NovoClick() {
  if (!files_->AskToSaveFirst()) return;
  display_->Stop();
  document_.New();
  fields_->Clear(state_.Linha_Config());
  fractions_->Clear();
  ui_.calculation_list->SetCount(1);
  ui_.ComboBox_Calculo->setCurrentIndex(1);
  ShowCurrentCalculation();
  ui_.SynEdit_Resultado->ShowWorking(document_.Result());
  files_->SaveAs();
}

void TForm1::MI_AbrirClick() {
  if (!files_->AskToSaveFirst()) return;
  if (const std::optional<QString> name = files_->AskFileToOpen()) OpenDocument(*name);
}

void TForm1::OpenDocument(const QString& name) {
  if (!files_->Open(name)) return;
  // Every calculation calculated again, as the command-line companion does.
  fields_->Clear(state_.Linha_Config());
  fractions_->Clear();
  ui_.calculation_list->SetCount(document_.Buffer_Calculos().Count());
  display_->ShowWhole();
  // Calculation 1 when there is one; otherwise no entry is selected and the label still names 1.
  ui_.ComboBox_Calculo->setCurrentIndex(ui_.ComboBox_Calculo->findText(QStringLiteral("1")));
  ui_.Label_CalculoAtual->setText(ToQString(state_.messages.Msg_CalculoAtual) +
                                  QStringLiteral("1]"));
  GoToCurrentCalculation();
}

}  // namespace orvanta::ui
