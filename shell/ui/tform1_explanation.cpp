#include <QPushButton>

#include "calculation/calculation_block.hpp"
#include "document/explanation.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "widgets/text_conversion.hpp"

// The brief explanation: put once per document at the top of the result view.
namespace orvanta::ui {

void TForm1::ConnectExplanationCommands() {}

void TForm1::Button_ExplicacaoClick() {
  FinishFillingResults();
  if (!document_.Explicacao_Exibida()) {
    document_.ShowExplanation();
    const std::string block = BlockText(*document_.Result().SectionLines(0));
    SynEdit_Resultado->SetText(WithExplanation(block, SynEdit_Resultado->Text()));
  }
  SynEdit_Resultado->CursorAtStart();
}

}  // namespace orvanta::ui
