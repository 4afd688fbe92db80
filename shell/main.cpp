#include <QApplication>
#include <QDir>

#include "localization/catalogue.hpp"
#include "shell/ui/qt_dialogs.hpp"
#include "shell/ui/tform1.hpp"
#include "widgets/resources.hpp"
#include "widgets/text_conversion.hpp"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QString title = orvanta::ui::ToQString(orvanta::kProgramTitle);
  QApplication::setApplicationName(title);
  QApplication::setApplicationDisplayName(title);
  orvanta::ui::InitResources();
  // The program's files (CONFIG.INI, LC.INI, help, Publ) live beside it.
  QDir::setCurrent(QCoreApplication::applicationDirPath());

  orvanta::ui::QtDialogs dialogs;
  orvanta::ui::TForm1 form1(dialogs);
  form1.show();
  return QApplication::exec();
}
