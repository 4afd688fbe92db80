#include <QAction>

#include "shell/ui/tform1.hpp"

// The File menu: not working yet, so its items stay disabled.
namespace orvanta::ui {

void TForm1::LigarComandosArquivo() {
  for (const char* nome : {"MI_Novo", "MI_Abrir", "MI_Salvar", "MI_SalvarComo"}) {
    Acao(nome)->setEnabled(false);
  }
}

void TForm1::MI_NovoClick() {}
void TForm1::MI_AbrirClick() {}
void TForm1::MI_SalvarClick() {}
void TForm1::MI_SalvarComoClick() {}

}  // namespace orvanta::ui
