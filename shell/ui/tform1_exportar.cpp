#include <QAction>

#include "shell/ui/tform1.hpp"

// The RTF and HTML exports: not working yet, so their menu items stay disabled.
namespace orvanta::ui {

void TForm1::LigarComandosExportar() {
  for (const char* nome :
       {"MI_ConverterRTF", "MI_ConverterHTML", "MenuItem_ConverterRTF", "MenuItem_ConverterHTML"}) {
    Acao(nome)->setEnabled(false);
  }
}

void TForm1::MenuItem_ConverterRTFClick() {}
void TForm1::MenuItem_ConverterHTMLClick() {}

}  // namespace orvanta::ui
