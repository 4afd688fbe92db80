#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

#include "document/document_controller.hpp"
#include "files/program_folders.hpp"
#include "shell/ui/main_window_dialogs.hpp"
#include "shell/ui/main_window_state.hpp"
#include "shell/ui/tform1_components.hpp"
#include "widgets/qt_translations.hpp"

namespace orvanta::ui {

class AdvertisingPanel;
class DocumentFiles;
class FractionPlace;
class MenuWindows;
class PracticeCommands;
class ResultOutput;
class SplashSequence;
class ValueFields;
class WorkingDisplay;

// The main window: its components (TForm1Components), its menus and the handlers of its
// commands, each of which asks the part of the window that does the work. Those parts are
// classes of their own, which it holds for the whole run: the value fields, the working's
// display, the document's file, what leaves the result view, the practice commands, the windows
// of the menus, the splash and the advertising panel.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  TForm1(MainWindowDialogs& dialogs, const ProgramFolders& folders, QWidget* parent = nullptr);
  ~TForm1() override;

  // Applies a language code of the table (compared exactly) to the components and the
  // message store; any other code changes nothing.
  void PTraduzir(std::string_view language_code);
  // Reads LC.INI into ListaLC and LC_Invalido and applies its language, or "EN".
  void PTraduz_LC_INI();

  // The start-up sequence; runs once, when the window is first shown.
  void FormShow();
  void Dimensoes_Iniciais();
  void FormResize();
  void FormClose();

  const MainWindowState& State() const { return state_; }
  // A settings line put in force without the settings file (for tests and tools).
  void SetSettingsLine(std::string settings_line);
  // The open document and its working, which the result view and the exports show.
  const DocumentController& Document() const { return document_; }
  // The selected entry of ComboBox_Calculo: 0 ("(---------)") or -1 mean no calculation.
  int Calculo_Atual() const;
  // The file the document was last opened from or saved to; empty for an untitled document.
  QString Arquivo_Atual() const;
  const ProgramFolders& Folders() const { return folders_; }

  // The parts of the window.
  ValueFields& Fields() const { return *fields_; }
  WorkingDisplay& Display() const { return *display_; }
  ResultOutput& Output() const { return *output_; }
  MenuWindows& Windows() const { return *windows_; }
  SplashSequence& Splash() const { return *splash_; }
  AdvertisingPanel& Advertising() const { return *advertising_; }
  PracticeCommands& Practice() const { return *practice_; }
  FractionPlace& Fractions() const { return *fractions_; }

  // Whether the pane with the pictures of the factors is shown beside the result view; the
  // exports add the pictures only then.
  bool PicturesShown() const { return pictures_shown_; }

 public slots:
  // Calculation (tform1_calculation.cpp).
  void Button_CalcularClick();
  void Button_Calculo_NovoClick();
  void Button_Calculo_IrClick();
  void Edit_ValorEnter(std::size_t field);  // field 0..9 is Edit_Valor01..Edit_Valor10
  void Edit_ValorExit(std::size_t field);
  void Button_ExplicacaoClick();
  void MI_ExplicacaoClick() { Button_ExplicacaoClick(); }
  void MI_CalculadoraClick();
  // The fraction exercise (tform1_fractions.cpp): calculated in the current calculation, or
  // refused with a message that changes nothing.
  void Button_CalculateFractionsClick();

  // File menu (tform1_file.cpp).
  void MI_NovoClick();
  void MI_AbrirClick();
  void MI_SalvarClick();
  void MI_SalvarComoClick();
  // Open's work once the file is chosen (also for a document named on the command line): a file
  // that cannot be read or is not a document gives Open's message and changes nothing.
  void OpenDocument(const QString& name);

  // The result view, its exports, printing and practice (tform1_output.cpp); the main menu
  // items run the pop-up menu's commands.
  void MenuItem_SelecionarClick();
  void MenuItem_CopiarClick();
  void MenuItem_ConverterRTFClick();
  void MenuItem_ConverterHTMLClick();
  void MI_ImprimirClick();
  void MI_ExportarPDFClick();
  void MI_FolhaPraticaClick();
  void MI_PraticaClick();
  // Shows or hides the pictures' pane and remembers it in PICTURES.INI (tform1_pictures.cpp).
  void MI_PicturesClick();

  // The frame and the secondary windows (tform1.cpp, tform1_windows.cpp).
  void MM_fecharClick();
  void Image_logoClick();
  void MI_IdiomaClick();
  void MI_ConfigClick();
  void MI_TopicosClick();
  void MI_sobreClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  // Construction: the menus (tform1_menus.cpp), the components' events (tform1.cpp), and the
  // windows of the menus, the splash and the advertising panel (tform1_windows.cpp).
  void CreateMenus();
  void ConnectComponents();
  void CreateSecondaryParts();
  // The document's working follows the settings line and the language in force: when either
  // changed, the result view shows it rendered anew.
  void ApplyWorkingSettings();
  // Label_CalculoAtual = Msg_CalculoAtual + text of ComboBox_Calculo + "]".
  void ShowCurrentCalculation();
  // After Calculate or Calculate fractions: the pane follows, and the view shows and selects the
  // current calculation's new block.
  void ShowCalculatedBlock();
  // Go to's work (Button_Calculo_IrClick), also done by Open.
  void GoToCurrentCalculation();
  // The pictures' pane (tform1_pictures.cpp): shown or hidden as PICTURES.INI says, and
  // following the current calculation (what it shows is rebuilt only while it is shown).
  void ReadPicturesState();
  void ShowPicturesPane(bool shown);
  // The window widened by the pane (as far as the screen allows), the result view keeping its
  // width.
  void GrowForPicturesPane();
  void FollowCurrentCalculation();
  // Go to's part for the fraction place: the exercise the calculation holds, with the GCD
  // method it was simplified by ticked, or an empty place.
  void ShowFractionExercise(const DocumentController::Shown& shown);

  MainWindowDialogs& dialogs_;
  const ProgramFolders folders_;
  MainWindowState state_;
  QtTranslations qt_translations_;
  DocumentController document_;
  // The settings line and language the working was last rendered with.
  std::string working_key_;
  bool shown_ = false;
  bool pictures_shown_ = false;
  // From the first show until its first frame: the window does not grow for the pane yet.
  bool growth_waits_for_first_frame_ = false;
  TForm1Components ui_;

  // Declared after the state above, which they use.
  std::unique_ptr<ValueFields> fields_;
  std::unique_ptr<FractionPlace> fractions_;
  std::unique_ptr<WorkingDisplay> display_;
  std::unique_ptr<DocumentFiles> files_;
  std::unique_ptr<ResultOutput> output_;
  std::unique_ptr<PracticeCommands> practice_;
  std::unique_ptr<MenuWindows> windows_;
  std::unique_ptr<SplashSequence> splash_;
  std::unique_ptr<AdvertisingPanel> advertising_;
};

}  // namespace orvanta::ui
