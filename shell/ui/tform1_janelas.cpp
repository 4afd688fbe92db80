#include <QAction>

#include "shell/ui/tform1.hpp"

// The secondary windows opened from the menu: not working yet, so their items stay disabled.
namespace orvanta::ui {

void TForm1::LigarComandosJanelas() {
  for (const char* nome : {"MI_Idioma", "MI_Config", "MI_Topicos", "MI_sobre"}) {
    Acao(nome)->setEnabled(false);
  }
}

void TForm1::MI_IdiomaClick() {}
void TForm1::MI_ConfigClick() {}
void TForm1::MI_TopicosClick() {}
void TForm1::MI_sobreClick() {}

}  // namespace orvanta::ui
