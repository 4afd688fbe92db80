#pragma once

#include <QWidget>
#include <string_view>

#include "files/program_folders.hpp"
#include "help/ui/presentation.hpp"

class QProgressBar;

namespace orvanta::ui {

class Dialogs;

// The splash: a borderless window on top of the others, centred on the screen, presenting the
// program and its maker while the program starts. It never takes the keyboard from the main
// window. The main window fills its progress bar and closes it; of its parts only the invitation
// and the maker's logo answer a click (they open the maker's site).
class TForm2 : public QWidget {
  Q_OBJECT

 public:
  // Runs FormCreate: reads the language line of LC.INI from the settings folder.
  TForm2(Dialogs& dialogs, const ProgramFolders& folders, QWidget* parent = nullptr);
  ~TForm2() override;

  // Applies a language code of the table (compared exactly); any other code changes nothing.
  void PTraduzir(std::string_view language_code);

  // Range 0 to 100, starting at 0.
  QProgressBar* ProgressBar_Carregar() const { return ProgressBar_Carregar_; }

 public slots:
  void Label_ConviteClick();
  void Image_logoClick();

 signals:
  // Sent however the splash is closed.
  void Closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate(const ProgramFolders& folders);
  void CreateComponents();
  // Keeps the texts whole in the fixed size on desktops whose type runs wide.
  void FitTexts();

  Dialogs& dialogs_;
  PresentationComponents presentation_;
  QProgressBar* ProgressBar_Carregar_ = nullptr;
  bool centred_ = false;
};

}  // namespace orvanta::ui
