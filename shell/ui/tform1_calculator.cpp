#include <QAction>
#include <QLineEdit>

#include "calculation/number_format.hpp"
#include "shell/ui/dialogs.hpp"
#include "shell/ui/text_conversion.hpp"
#include "shell/ui/tform1.hpp"

// The calculator tool: works out a number for the value field that last had the focus.
namespace orvanta::ui {

void TForm1::LigarComandosCalculadora() {}

void TForm1::MI_CalculadoraClick() {
  QLineEdit* campo = nullptr;
  for (QLineEdit* edit : Edit_Valor) {
    if (ParaCp1252(edit->objectName()) == Edit_Ativo_) campo = edit;
  }
  if (Edit_Ativo_.empty()) {
    Valor_Calculadora_ = 0;
  } else if (campo != nullptr) {
    Valor_Calculadora_ = PCFormatNum(Linha_Config(), ParaCp1252(campo->text()));
  }
  // Any other name leaves the value of the previous use.

  const char simbolo = Ler_Config(Linha_Config()).SimboloD;
  const std::optional<double> resultado =
      dialogos_.Calculadora(this, Acao("MI_Calculadora")->text(), Valor_Calculadora_,
                            ParaQString(std::string_view(&simbolo, 1)).at(0));
  if (!resultado) return;
  Valor_Calculadora_ = *resultado;
  if (campo != nullptr) campo->setText(ParaQString(PFormatNumInt(Linha_Config(), *resultado)));
}

}  // namespace orvanta::ui
