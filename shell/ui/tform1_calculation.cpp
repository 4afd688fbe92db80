#include <QComboBox>
#include <QLabel>
#include <optional>

#include "shell/ui/calculation_list.hpp"
#include "shell/ui/fraction_place.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "shell/ui/value_fields.hpp"
#include "shell/ui/working_display.hpp"
#include "widgets/access_keys.hpp"
#include "widgets/text_conversion.hpp"

// The calculation commands: Calculate, Add new, Go to, the value fields, the explanation and the
// calculator.
namespace orvanta::ui {

int TForm1::Calculo_Atual() const {
  return ui_.ComboBox_Calculo->currentIndex();
}

void TForm1::ShowCurrentCalculation() {
  ui_.Label_CalculoAtual->setText(ToQString(state_.messages.Msg_CalculoAtual) +
                                  ui_.ComboBox_Calculo->currentText() + QLatin1Char(']'));
  FollowCurrentCalculation();
}

void TForm1::Edit_ValorEnter(std::size_t field) {
  fields_->Enter(field);
}

void TForm1::Edit_ValorExit(std::size_t field) {
  fields_->Leave(field, state_.Linha_Config());
}

void TForm1::Button_CalcularClick() {
  document_.SelectCalculation(Calculo_Atual());
  const std::optional<FieldTexts> shown = document_.Calculate(fields_->Texts(), fields_->Flags());
  if (!shown) return;
  fields_->ShowChanged(*shown);
  // The calculation holds numbers now, no fraction exercise.
  fractions_->Clear();
  ShowCalculatedBlock();
}

void TForm1::ShowCalculatedBlock() {
  FollowCurrentCalculation();
  const int calculation = document_.Calculo_Atual();
  const auto section = static_cast<std::size_t>(document_.Result().SectionOf(calculation));
  // While an opened document is still being measured, a block the view has not reached yet is
  // shown from the inputs just stored when it gets there.
  ui_.SynEdit_Resultado->SectionChanged(section);
  if (!ui_.SynEdit_Resultado->Holds(section)) return;
  display_->SelectBlock(calculation);
}

void TForm1::Button_Calculo_NovoClick() {
  const int number = document_.AddNew();
  ui_.calculation_list->Append();
  ui_.ComboBox_Calculo->setCurrentIndex(number);
  ShowCurrentCalculation();
  fields_->Clear(state_.Linha_Config());
  fractions_->Clear();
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
  fields_->Show(shown.fields);
  fields_->ShowFlags(shown.flags);
  ShowFractionExercise(shown);
  display_->SelectWhenHeld(calculation);
}

// The brief explanation: put once per document at the top of the result view.
void TForm1::Button_ExplicacaoClick() {
  if (!document_.Explicacao_Exibida()) {
    document_.ShowExplanation();
    // Above whatever the view holds; an opened document still being measured goes on below.
    ui_.SynEdit_Resultado->SectionAddedOnTop();
  }
  ui_.SynEdit_Resultado->CursorAtStart();
}

// The calculator tool: works out a number for the value field that last had the focus.
void TForm1::MI_CalculadoraClick() {
  fields_->Calculate(this, dialogs_, MenuCaption(*this, "MI_Calculadora"), state_.Linha_Config());
}

}  // namespace orvanta::ui
