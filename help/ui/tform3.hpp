#pragma once

#include <string_view>

#include "files/program_folders.hpp"
#include "help/ui/presentation.hpp"
#include "widgets/secondary_window.hpp"

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace orvanta::ui {

class Dialogs;

// The About window: the presentation of the program and its maker, and the licence agreement.
// Its close button does not close it: it reports the outcome (the tag of Button_Fechar), which
// the main window polls and then closes and releases the window.
class TForm3 : public SecondaryWindow {
  Q_OBJECT

 public:
  // Runs FormCreate: reads the language line of LC.INI from the settings folder.
  TForm3(Dialogs& dialogs, const ProgramFolders& folders, QWidget* parent = nullptr);
  ~TForm3() override;

  // Applies a language code of the table (compared exactly), the licence included; any other
  // code changes nothing.
  void PTraduzir(std::string_view language_code);

  // The outcome as the tag of Button_Fechar: 1 once the button was pressed.
  int Tag_Button_Fechar() const { return Outcome() == WindowOutcome::kClosedByButton ? 1 : 0; }

 public slots:
  void Label_ConviteClick();
  void Image_logoClick();
  void Button_FecharClick();

 private:
  void FormCreate(const ProgramFolders& folders);
  void CreateComponents();

  Dialogs& dialogs_;
  PresentationComponents presentation_;
  QFrame* Panel1 = nullptr;
  QLabel* Label_Licensa = nullptr;
  QPlainTextEdit* Memo_Licensa = nullptr;
  QPushButton* Button_Fechar = nullptr;
};

// The licence box's type: "Lucida Console" of 14 pixels where the desktop has it, else the
// fixed-pitch type of FixedPitchFont at that size.
QFont LicenceFont();

}  // namespace orvanta::ui
