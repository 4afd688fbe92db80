#include <QAction>

#include "shell/ui/tform1.hpp"

// The calculator tool: not working yet, so its menu item stays disabled.
namespace orvanta::ui {

void TForm1::LigarComandosCalculadora() {
  Acao("MI_Calculadora")->setEnabled(false);
}

void TForm1::MI_CalculadoraClick() {}

}  // namespace orvanta::ui
