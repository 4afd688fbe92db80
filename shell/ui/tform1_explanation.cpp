#include <QPushButton>

#include "document/explanation.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/text_conversion.hpp"
#include "shell/ui/tform1.hpp"

// The brief explanation: put once per document at the top of the result view.
namespace orvanta::ui {

void TForm1::LigarComandosExplicacao() {}

void TForm1::Button_ExplicacaoClick() {
  if (!Explicacao_Exibida_) {
    const std::string bloco =
        Bloco_Explicacao(ParaCp1252(Button_Explicacao->text()), Mensagens_.Txt);
    SynEdit_Resultado->DefinirTexto(ComExplicacao(bloco, SynEdit_Resultado->Texto()));
    Explicacao_Exibida_ = true;
  }
  SynEdit_Resultado->CursorNoInicio();
}

}  // namespace orvanta::ui
