#include "shell/ui/practice_commands.hpp"

#include <QAction>
#include <filesystem>
#include <random>
#include <vector>

#include "calculation/calculation_texts.hpp"
#include "document/document_controller.hpp"
#include "document/document_file.hpp"
#include "export/ui/page_painter.hpp"
#include "localization/practice_texts.hpp"
#include "localization/print_texts.hpp"
#include "practice/ui/practice_window.hpp"
#include "shell/ui/document_files.hpp"
#include "shell/ui/main_window_dialogs.hpp"
#include "shell/ui/main_window_state.hpp"
#include "widgets/file_error_message.hpp"
#include "widgets/named_components.hpp"
#include "widgets/path_conversion.hpp"
#include "widgets/secondary_window.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

namespace {

// The files of a practice sheet: the worksheet, its answer key and, when asked for, the
// document (empty otherwise).
struct SheetFiles {
  std::filesystem::path worksheet;
  std::filesystem::path key;
  std::filesystem::path document;

  std::vector<std::filesystem::path> All() const {
    std::vector<std::filesystem::path> all = {worksheet, key};
    if (!document.empty()) all.push_back(document);
    return all;
  }
};

// Why the sheet's files cannot be written, before any is.
std::optional<FileError> CheckSheetFiles(const SheetFiles& files) {
  // A worksheet named with the document's extension: the document would replace it.
  if (!files.document.empty() && SameFile(files.worksheet, files.document)) {
    return FileError{files.document, make_error_code(FileProblem::kWrittenTwice)};
  }
  for (const std::filesystem::path& path : files.All()) {
    if (std::optional<FileError> error = CheckWritableTarget(path)) return error;
  }
  return std::nullopt;
}

// Writes the sheet's files in order, up to the first that fails; `written` gets the others.
std::optional<FileError> WriteSheetFiles(const PracticeOptions& options,
                                         const std::vector<Exercise>& exercises,
                                         const SheetTexts& texts, const SheetFiles& files,
                                         std::vector<std::filesystem::path>& written) {
  const QPageSize paper = LocalePaper();
  std::optional<FileError> error =
      WritePdf(WorksheetDocument(options, exercises, texts), files.worksheet, paper);
  if (error) return error;
  written.push_back(files.worksheet);
  error = WritePdf(AnswerKeyDocument(options, exercises, texts), files.key, paper);
  if (error) return error;
  written.push_back(files.key);
  if (files.document.empty()) return std::nullopt;
  error = WriteFileAtomically(files.document,
                              Gravar_Documento(PracticeDocument(exercises, options.operations)));
  if (!error) written.push_back(files.document);
  return error;
}

}  // namespace

PracticeCommands::PracticeCommands(QWidget* window, MainWindowDialogs& dialogs,
                                   const DocumentController& document, const MainWindowState& state,
                                   DocumentFiles& files)
    : window_(window), dialogs_(dialogs), document_(document), state_(state), files_(files) {}

void PracticeCommands::WriteSheet() {
  if (!options_) {
    options_.emplace();
    options_->language = state_.Language();
    std::random_device device;
    options_->seed = device() % (kMaxSeed + 1);
  }
  const std::optional<PracticeOptions> options =
      dialogs_.PracticeSheet(window_, state_.Language(), *options_);
  if (!options) return;
  options_ = *options;

  const PracticeExercises sheet = MakeExercises(*options);
  const MainWindowMessages& messages = state_.messages;
  if (sheet.refusal) {
    dialogs_.Message(window_, window_->windowTitle(),
                     ToQString(PracticeRefusalText(*sheet.refusal, *options, messages.print)),
                     Dialogs::Icon::Error);
    return;
  }
  const std::optional<QString> name =
      dialogs_.SaveFile(window_, ToQString(messages.print.Msg_FolhaDialogo),
                        ToQString(messages.Msg_Formato) + QStringLiteral(" PDF|*.pdf"),
                        QStringLiteral(".pdf"), sheet_file_);
  if (!name) return;
  sheet_file_ = *name;

  const PrintTexts print = *PrintTextsFor(options->language);
  const CalculationTexts calculation = *CalculationTextsFor(options->language);
  const SheetTexts texts{print, calculation, state_.Linha_Config()};
  const std::filesystem::path worksheet = PathFrom(*name);
  const SheetFiles files{
      worksheet, AnswerKeyPath(worksheet, print.Msg_SufixoGabarito),
      options->with_document ? PracticeDocumentPath(worksheet) : std::filesystem::path()};
  // Every target is checked before anything is written.
  if (files_.WouldReplaceOpenDocument(files.All())) return;
  std::vector<std::filesystem::path> written;
  std::optional<FileError> error = CheckSheetFiles(files);
  if (!error) error = WriteSheetFiles(*options, sheet.exercises, texts, files, written);
  if (error) {
    files_.ShowError(messages.Msg_ErroGravar, *error);
    return;
  }
  QString names;
  for (const std::filesystem::path& path : written)
    names += QLatin1Char('\n') + ShownName(NameOf(path));
  dialogs_.Message(window_, window_->windowTitle(),
                   ToQString(messages.print.Msg_FolhaGravada) + names, Dialogs::Icon::Information);
}

// A window left from before a change of language is opened anew in the new one, unless the
// pupil is in the middle of an exercise there.
void PracticeCommands::OpenWindow() {
  const std::string language = state_.Language();
  if (practice_window_ != nullptr && practice_window_->LanguageCode() != language &&
      !practice_window_->InProgress()) {
    delete practice_window_;
  }
  if (practice_window_ == nullptr) {
    practice_window_ = new PracticeWindow(dialogs_, language, state_.Linha_Config(), window_);
    practice_window_->SetProtectedFile([this] { return document_.Arquivo_Atual(); });
    practice_window_->setAttribute(Qt::WA_DeleteOnClose);
    // Centred on the main window, and whole on its screen.
    practice_window_->move(CentredOn(window_, practice_window_->size()));
  }
  practice_window_->show();
  practice_window_->raise();
  practice_window_->activateWindow();
}

void PracticeCommands::ApplySettings() {
  if (practice_window_ != nullptr) practice_window_->SetSettingsLine(state_.Linha_Config());
}

void PracticeCommands::ApplyCaption(std::string_view language_code) {
  if (const std::optional<PracticeTexts> texts = PracticeTextsFor(language_code)) {
    SetCaption(window_->findChild<QAction*>(QStringLiteral("MI_Pratica")),
               ToQString((*texts)["MenuItem"]));
  }
}

}  // namespace orvanta::ui
