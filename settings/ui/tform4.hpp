#pragma once

#include <string>
#include <string_view>

#include "files/program_folders.hpp"
#include "localization/window_messages.hpp"
#include "widgets/secondary_window.hpp"

class QComboBox;
class QLabel;
class QPushButton;

namespace orvanta::ui {

class Dialogs;

// The language options window: the interface language and the country of residence, saved to
// LC.INI. Its components carry their names as objectName. While open it shows its own texts in
// the language picked in its language box. It does not close itself: it reports how it ended
// through its outcome (the tags of Button_Salvar and Button_N_Salvar), which the main window
// polls.
class TForm4 : public SecondaryWindow {
  Q_OBJECT

 public:
  // Runs FormCreate: reads LC.INI from the settings folder and presets the two boxes.
  TForm4(Dialogs& dialogs, const ProgramFolders& folders, QWidget* parent = nullptr);
  ~TForm4() override;

  // Applies a language code of the table (compared exactly): captions, title, message store,
  // and the country box refilled with that language's names, sorted, its text emptied. Any
  // other code changes nothing.
  void PTraduzir(std::string_view language_code);
  const LanguageMessages& Messages() const { return messages_; }

  // The outcome as tags: Button_Salvar 1 once LC.INI is saved; Button_N_Salvar 1 once left
  // without saving.
  int Tag_Button_Salvar() const { return Outcome() == WindowOutcome::kSaved ? 1 : 0; }
  int Tag_Button_N_Salvar() const { return Outcome() == WindowOutcome::kLeftWithoutSaving ? 1 : 0; }

 public slots:
  void ComboBox_IdiomaSelect();
  void ComboBox_IdiomaExit();
  void Button_SalvarClick();
  void Button_N_SalvarClick();

 private:
  void FormCreate();
  void CreateComponents();
  void PlaceComponents();
  // Keeps every caption whole inside the window's fixed places.
  void FitTexts();
  void Warn(const std::string& cp1252_text);

  Dialogs& dialogs_;
  const ProgramFolders folders_;
  LanguageMessages messages_;

  QLabel* Image_logo = nullptr;
  QLabel* Label_Idioma = nullptr;
  QComboBox* ComboBox_Idioma = nullptr;
  QLabel* Label_Pais = nullptr;
  QComboBox* ComboBox_Pais = nullptr;
  QPushButton* Button_Salvar = nullptr;
  QPushButton* Button_N_Salvar = nullptr;
};

}  // namespace orvanta::ui
