#pragma once

#include <string>
#include <string_view>

#include "files/program_folders.hpp"
#include "localization/languages.hpp"
#include "localization/window_messages.hpp"
#include "settings/settings_controls.hpp"
#include "settings/settings_store.hpp"
#include "widgets/secondary_window.hpp"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace orvanta::ui {

class Dialogs;

// The settings window: the six number-format settings with a live preview of two example
// numbers, saved to CONFIG.INI. Its components carry their names as objectName. It does not
// close itself: it reports how it ended through its outcome (the tag of Button6_Salvar), which
// the main window polls.
class TForm6 : public SecondaryWindow {
  Q_OBJECT

 public:
  // Runs FormCreate: reads LC.INI and CONFIG.INI from the settings folder.
  TForm6(Dialogs& dialogs, const ProgramFolders& folders, QWidget* parent = nullptr);
  ~TForm6() override;

  // Applies a language code of the table (compared exactly) to the captions and the message
  // store; any other code changes nothing.
  void PTraduzir(std::string_view language_code);
  const SettingsMessages& Messages() const { return messages_; }

  // The outcome, the tag of Button6_Salvar: 0 while undecided, 1 after a successful save,
  // 2 after "Exit, Not Save".
  int Tag_Button6_Salvar() const {
    switch (Outcome()) {
      case WindowOutcome::kSaved:
        return 1;
      case WindowOutcome::kLeftWithoutSaving:
        return 2;
      default:
        return 0;
    }
  }

  // The values the controls hold now, as "Save and Exit" would write them.
  SettingsChoice Choice() const;

 public slots:
  void ComboBox6_SimboloDChange();
  void ComboBox6_SimboloAChange();
  void ComboBox6_SimboloDExit();
  void ComboBox6_SimboloAExit();
  void ComboBox6_AgrupamentoExit();
  void SpinEdit6_CasasDExit();
  void Button6_SalvarClick();
  void Button6_NSalvarClick();
  // The two previews from the controls (never from the stored line).
  void Atualizar_Exemplo();

 protected:
 private:
  void FormCreate();
  void CreateComponents();
  void ShowControls(const SettingsControls& controls);
  void SymbolMessages(const QComboBox* changed);
  void Warn(const QString& text);
  void NameSpaceEntries();
  void FitToContents();

  Dialogs& dialogs_;
  SettingsMessages messages_;
  const ProgramFolders folders_;
  std::string language_code_ = std::string(kDefaultLanguage.code);
  QString space_name_;

  QTabWidget* PageControl6_Configuracoes = nullptr;
  QWidget* TabSheet6_Numerica = nullptr;
  QGroupBox* GroupBox6_Exemplo = nullptr;
  QLabel* Label6_Positivo = nullptr;
  QLineEdit* Edit6_Positivo = nullptr;
  QLabel* Label6_Negativo = nullptr;
  QLineEdit* Edit6_Negativo = nullptr;
  QLabel* Label6_SimboloD = nullptr;
  QComboBox* ComboBox6_SimboloD = nullptr;
  QLabel* Label6_CasasD = nullptr;
  QSpinBox* SpinEdit6_CasasD = nullptr;
  QCheckBox* CheckBox6_OcultarD = nullptr;
  QLabel* Label6_SimboloA = nullptr;
  QComboBox* ComboBox6_SimboloA = nullptr;
  QLabel* Label6_Agrupamento = nullptr;
  QComboBox* ComboBox6_Agrupamento = nullptr;
  QLabel* Label6_Zero = nullptr;
  QComboBox* ComboBox6_Zero = nullptr;
  QPushButton* Button6_Salvar = nullptr;
  QPushButton* Button6_NSalvar = nullptr;
};

}  // namespace orvanta::ui
