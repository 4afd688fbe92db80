#include <QPushButton>

#include "document/explanation.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "widgets/text_conversion.hpp"

// The brief explanation: put once per document at the top of the result view.
namespace orvanta::ui {

void TForm1::ConnectExplanationCommands() {}

void TForm1::Button_ExplicacaoClick() {
  FinishFillingResults();
  if (!Explicacao_Exibida_) {
    const std::string block = ExplanationBlock(ToCp1252(Button_Explicacao->text()), messages_.Txt);
    SynEdit_Resultado->SetText(WithExplanation(block, SynEdit_Resultado->Text()));
    Explicacao_Exibida_ = true;
  }
  SynEdit_Resultado->CursorAtStart();
}

}  // namespace orvanta::ui
