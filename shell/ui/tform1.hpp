#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "advertising/activation.hpp"
#include "calculation/calculation_block.hpp"
#include "calculation/inputs.hpp"
#include "calculation/number_format.hpp"
#include "document/calculation_buffer.hpp"
#include "document/document_controller.hpp"
#include "export/practice_sheet.hpp"
#include "export/print_document.hpp"
#include "export/result_export.hpp"
#include "export/ui/page_painter.hpp"
#include "files/program_folders.hpp"
#include "localization/main_window_messages.hpp"
#include "settings/settings_store.hpp"
#include "shell/ui/main_window_dialogs.hpp"
#include "widgets/qt_translations.hpp"

class QAction;
namespace orvanta::ui {
class PracticeWindow;
}
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpacerItem;
class QTimer;

namespace orvanta::ui {

class AdvertisingPanel;
class BackgroundWork;
class CalculationList;
class HtmlPanel;
class MenuWindows;
class ResultView;
class SplashSequence;

// The main window. Its components carry their names as objectName, so code and tests find
// them with findChild. It owns the state of the main window for the whole run; the commands of
// each area live in their own file (tform1_<area>.cpp). The windows of the menus, the splash and
// the advertising panel are run by classes of their own, which it holds.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  TForm1(MainWindowDialogs& dialogs, const ProgramFolders& folders, QWidget* parent = nullptr);
  ~TForm1() override;

  // Applies a language code ("EN", "ES", "PT", compared exactly) to the components and the
  // message store; any other code changes nothing.
  void PTraduzir(std::string_view language_code);

  // The start-up sequence; runs once, when the window is first shown.
  void FormShow();
  void Dimensoes_Iniciais();
  void FormResize();
  void FormClose();

  // State, read side.
  // The settings line every number shown or read goes by: the first line of Lista_Config.
  const std::string& Linha_Config() const { return Lista_Config_.Linha_Config(); }
  void SetSettingsLine(std::string settings_line);
  const CalculationBuffer& Buffer_Calculos() const { return document_.Buffer_Calculos(); }
  // The open document and its working, which the result view and the exports show.
  const DocumentController& Document() const { return document_; }
  const std::string& Edit_Ativo() const { return Edit_Ativo_; }
  bool Explicacao_Exibida() const { return document_.Explicacao_Exibida(); }
  const MainWindowMessages& Messages() const { return messages_; }
  const std::string& CodigoIdioma() const { return CodigoIdioma_; }
  // The selected entry of ComboBox_Calculo: 0 ("(---------)") or -1 mean no calculation.
  int Calculo_Atual() const;
  // The file the document was last opened from or saved to; empty for an untitled document.
  QString Arquivo_Atual() const;
  // The result view is still measuring an opened document's working: it holds its top, and
  // the rest as far as it has been measured.
  bool FillingResults() const;
  // The pace of that measuring, in milliseconds: how long each piece goes on (at least one
  // calculation), and how long opening may take before the status line shows how far it is.
  void SetOpeningPace(int piece, int quiet) {
    opening_piece_ms_ = piece;
    quiet_opening_ms_ = quiet;
  }
  // Copying or exporting a working of more sections than this runs in the background, with a
  // progress dialog that can cancel it; one such work at a time.
  void SetBackgroundFrom(std::size_t sections) { background_from_ = sections; }
  bool BackgroundWorkRunning() const;
  // The background work's timer: its progress, and its outcome once it has ended.
  void BackgroundWorkTimer();
  // The buffer holds calculations that the last Open or Save did not see (a blank document
  // and one just opened or saved have none).
  bool UnsavedChanges() const;
  // The caption of a menu or menu item as the user reads it, without its access-key mark.
  QString MenuCaption(const char* name) const;

 public slots:
  // Calculation (tform1_calculation.cpp).
  void Button_CalcularClick();
  void Button_Calculo_NovoClick();
  void Button_Calculo_IrClick();
  void Edit_ValorEnter(std::size_t field);  // field 0..9 is Edit_Valor01..Edit_Valor10
  void Edit_ValorExit(std::size_t field);

  // Result view and frame (tform1_menus.cpp, tform1.cpp).
  void MenuItem_SelecionarClick();
  void MenuItem_CopiarClick();
  void MM_fecharClick();
  void Image_logoClick();

  // File menu (tform1_file.cpp).
  void MI_NovoClick();
  void MI_AbrirClick();
  void MI_SalvarClick();
  void MI_SalvarComoClick();
  // Open's work once the file is chosen (also for a document named on the command line): a file
  // that cannot be read or is not a document gives Open's message and changes nothing.
  void OpenDocument(const QString& name);
  // Explanation (tform1_explanation.cpp); the menu item and the button run the same command.
  void Button_ExplicacaoClick();
  void MI_ExplicacaoClick() { Button_ExplicacaoClick(); }
  // Calculator (tform1_calculator.cpp).
  void MI_CalculadoraClick();
  // Exports (tform1_export.cpp); the main menu items run the pop-up menu's commands.
  void MenuItem_ConverterRTFClick();
  void MenuItem_ConverterHTMLClick();
  // Printing, the PDF export and the practice sheets (tform1_print.cpp).
  void MI_ImprimirClick();
  void MI_ExportarPDFClick();
  void MI_FolhaPraticaClick();
  // The practice window (tform1_practice.cpp), opened in the language and number format in
  // force; one at a time.
  void MI_PraticaClick();
  // Secondary windows (tform1_windows.cpp).
  void MI_IdiomaClick();
  void MI_ConfigClick();
  void MI_TopicosClick();
  void MI_sobreClick();
  // While the result view still measures an opened document's working: the next piece of it
  // (tform1_file.cpp).
  void Timer_PreencherTimer();

 public:
  // Language and settings (tform1_windows.cpp).
  // Reads LC.INI into ListaLC and LC_Invalido and applies its language, or "EN".
  void PTraduz_LC_INI();
  const orvanta::Lista_Config& Lista_Config() const { return Lista_Config_; }
  const std::vector<std::string>& ListaLC() const { return ListaLC_; }
  bool LC_Invalido() const { return LC_Invalido_; }
  const ProgramFolders& Folders() const { return folders_; }
  // The windows of the menus with their closing timers (tform1_windows.cpp), the splash and the
  // advertising panel (tform1_presentation.cpp).
  MenuWindows& Windows() const { return *windows_; }
  SplashSequence& Splash() const { return *splash_; }
  AdvertisingPanel& Advertising() const { return *advertising_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  // Construction (tform1_components.cpp, tform1_menus.cpp, tform1.cpp).
  void CreateComponents();
  void PlaceComponents(QWidget* central);
  void CreateMenus();
  void ConnectButtons();
  // Each area enables its own commands once they work (its tform1_<area>.cpp).
  void ConnectFileCommands();
  void ConnectExplanationCommands();
  void ConnectExportCommands();
  void ConnectWindowCommands();
  void ConnectPresentation();
  // The activation's actions that concern the splash and the language window.
  void Activated(const ActivationAction& action);
  void ConnectPrintCommands();
  void ConnectPracticeCommands();
  void ApplyPracticeCaption(std::string_view language_code);

  QAction* Action(const char* name) const;

  // Value fields and check boxes, in the core's form.
  FieldTexts CurrentFieldTexts() const;
  void ShowTextsInFields(const FieldTexts& texts);
  OperationFlags FlagsOfBoxes() const;
  void ShowFlags(const OperationFlags& flags);
  // Once a new settings line has taken effect: the numbers in the value fields and the inputs
  // stored in the buffer, written with `old_settings_line`, are rewritten in the new notation,
  // so each keeps its value.
  void RewriteNumbersInNewNotation(const std::string& old_settings_line);
  // The document's working follows the settings line and the language in force: when either
  // changed, the result view shows it rendered anew.
  void ApplyWorkingSettings();
  void ShowWholeWorking();
  // Label_CalculoAtual = Msg_CalculoAtual + text of ComboBox_Calculo + "]".
  void ShowCurrentCalculation();
  // Selects the block of a calculation in the result view, or leaves an empty selection at the
  // end of the text when there is none.
  void SelectBlock(int calculation);

  // File menu and exports (tform1_file.cpp, tform1_export.cpp).
  enum class SaveOutcome { Saved, Cancelled, Failed };
  SaveOutcome Save();
  SaveOutcome SaveAs();
  bool WriteDocumentTo(const QString& name);
  // The save-first question of New and Open; false when the command is to be abandoned.
  bool AskToSaveFirst();
  // The same question when the program is closed with unsaved changes; false when the
  // program is to stay open (Cancel, a failed save, or a save whose name was not given).
  bool AskToSaveBeforeClosing();
  // New and Open drop what is left of an opened document's measuring.
  void StopFillingResults();
  // Selects the block Go to asked for once the view holds it.
  void SelectPendingBlock();
  // Go to's work (Button_Calculo_IrClick), also done by Open while the view is still filling.
  void GoToCurrentCalculation();
  void ClearFieldsAndBoxes();
  // The one place where the main window shows a file error: the message template ("%1" the
  // file, "%2" the reason) in the language in force.
  void ShowFileError(const std::string& template_text, const FileError& error);
  // The lines of the result view, without their line breaks.
  std::vector<std::string> ResultLines() const;
  std::optional<QString> AskResultFile(const char* item_menu, const char* extension);
  // An export or worksheet never replaces the open document: true, with the error shown, when
  // one of the files it would write is that document.
  bool WouldReplaceOpenDocument(const std::vector<std::filesystem::path>& targets);
  // The result view as printed pages (tform1_print.cpp), made for given lines, with what else the
  // pages show read now: callable on any thread.
  std::function<PrintDocument(const std::vector<std::string>& lines)> ResultPrintMaker() const;
  // Runs `use` with the working's lines: at once for a small working; for a large one, the lines
  // rendered from a copy of the document on another thread under a progress dialog titled
  // `label`, and `use` then run there too. `done` follows on the window's thread unless the work
  // was cancelled; the export commands show their outcome with it. A `use` that `paints_pages`
  // tells `page_done` (empty when run at once) of each page it paints, and the progress gives
  // the pages as much room as the lines; it stops painting when `page_done` says so.
  using LinesUse = std::function<std::optional<FileError>(const std::vector<std::string>& lines,
                                                          const PageDone& page_done)>;
  void WithResultLines(const QString& label, LinesUse use,
                       std::function<void(std::optional<FileError>)> done,
                       bool paints_pages = false);
  // An export's files staged by `stage` and put in place unless cancelled; then its message.
  void ExportResult(
      const char* item_menu,
      std::function<std::optional<FileError>(const std::vector<std::string>& lines,
                                             StagedExport& staged, const PageDone& page_done)>
          stage,
      bool paints_pages = false);

  MainWindowDialogs& dialogs_;
  const ProgramFolders folders_;

  // State of the main window.
  orvanta::Lista_Config Lista_Config_;
  std::vector<std::string> ListaLC_;
  bool LC_Invalido_ = true;
  QTimer* Timer_Preencher = nullptr;
  QElapsedTimer opening_clock_;
  std::unique_ptr<BackgroundWork> background_work_;
  std::size_t background_from_ = 200;
  // The calculation whose block Go to selects once the view holds it; 0 for none.
  int pending_block_ = 0;
  int opening_piece_ms_ = 15;
  int quiet_opening_ms_ = 300;
  DocumentController document_;
  // The settings line and language the working was last rendered with.
  std::string working_key_;
  std::string Edit_Ativo_;
  // SaveDialog_Resultado's file name, shared by the two exports.
  QString result_file_;
  // The calculator dialog's value, kept between uses.
  double calculator_value_ = 0;
  // The practice sheet dialog's options and the worksheet's file, kept between uses; the seed
  // is drawn when the dialog is first opened.
  std::optional<PracticeOptions> practice_options_;
  QString practice_file_;
  QPointer<PracticeWindow> practice_window_;
  MainWindowMessages messages_;
  std::string CodigoIdioma_;
  QtTranslations qt_translations_;
  bool shown_ = false;

  // Components.
  QLabel* Image_logo = nullptr;
  QLabel* Label_Calculo = nullptr;
  QComboBox* ComboBox_Calculo = nullptr;
  CalculationList* calculation_list_ = nullptr;  // ComboBox_Calculo's entries
  QPushButton* Button_Calculo_Ir = nullptr;
  QPushButton* Button_Calculo_Novo = nullptr;
  QLabel* Label_CalculoAtual = nullptr;
  QFrame* Panel_Divisoria = nullptr;
  QLabel* Label_Valor01 = nullptr;
  QLabel* Label_Valor02 = nullptr;
  std::array<QLineEdit*, kFieldCount> Edit_Valor{};
  QPushButton* Button_Calcular = nullptr;
  QPushButton* Button_Explicacao = nullptr;
  QGroupBox* GroupBox_Operacao = nullptr;
  QCheckBox* CheckBox_Fatoracao = nullptr;
  QCheckBox* CheckBox_MMC = nullptr;
  QCheckBox* CheckBox_MDC = nullptr;
  QCheckBox* CheckBox_DS = nullptr;
  QLabel* Label_Resultado = nullptr;
  ResultView* SynEdit_Resultado = nullptr;
  QLabel* Label_Publicidade = nullptr;
  HtmlPanel* IpHtmlPanel_Publicidade = nullptr;
  QMenu* PopupMenu_Resultado = nullptr;
  QSpacerItem* result_gap_ = nullptr;  // above Label_Resultado; see Dimensoes_Iniciais

  // Declared last, so that they go first: they use the state above.
  std::unique_ptr<MenuWindows> windows_;
  std::unique_ptr<SplashSequence> splash_;
  std::unique_ptr<AdvertisingPanel> advertising_;
};

}  // namespace orvanta::ui
