#include <QApplication>
#include <QDir>

#include "shell/ui/dialogs.hpp"
#include "localization/catalogue.hpp"
#include "shell/ui/resources.hpp"
#include "shell/ui/text_conversion.hpp"
#include "shell/ui/tform1.hpp"

int main(int argc, char* argv[]) {
  QApplication aplicacao(argc, argv);
  const QString titulo = orvanta::ui::ParaQString(orvanta::kTituloPrograma);
  QApplication::setApplicationName(titulo);
  QApplication::setApplicationDisplayName(titulo);
  orvanta::ui::IniciarRecursos();
  // The program's files (CONFIG.INI, LC.INI, help, Publ) live beside it.
  QDir::setCurrent(QCoreApplication::applicationDirPath());

  orvanta::ui::DialogosQt dialogos;
  orvanta::ui::TForm1 form1(dialogos);
  form1.show();
  return QApplication::exec();
}
