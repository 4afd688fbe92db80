#include <QAction>
#include <QPushButton>

#include "shell/ui/tform1.hpp"

// The brief explanation: not working yet, so its button and menu item stay
// disabled.
namespace orvanta::ui {

void TForm1::LigarComandosExplicacao() {
  Acao("MI_Explicacao")->setEnabled(false);
  Button_Explicacao->setEnabled(false);
}

void TForm1::Button_ExplicacaoClick() {}

}  // namespace orvanta::ui
