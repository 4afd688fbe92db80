/*
 * Writes practice sheets as PDF files and opens the practice window. WriteSheet asks for the
 * options and a file name, checks the targets, and then takes one of two paths: a single sheet is
 * written at once, while a class set, one with pupils, goes to background work that stages its
 * files and commits them together. Options and file name are kept between calls, so that the next
 * dialog proposes them again. Refusals and file errors end in a message.
 */
#include "shell/ui/practice_commands.hpp"

#include <QAction>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "document/document_controller.hpp"
#include "document/document_file.hpp"
#include "export/result_export.hpp"
#include "export/ui/page_painter.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/practice_texts.hpp"
#include "localization/print_texts.hpp"
#include "practice/ui/practice_window.hpp"
#include "shell/ui/background_work.hpp"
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

  // The targets in the order they are written; an empty document path is left out, so that the
  // checks never meet it.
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
  // Checking all the targets first means that one which cannot be written stops the sheet before
  // another has been touched.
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
  // The files are not written as a group: if the answer key fails, the worksheet already written
  // stays. A class set is staged instead.
  if (error) return error;
  written.push_back(files.worksheet);
  error = WritePdf(AnswerKeyDocument(options, exercises, texts), files.key, paper);
  if (error) return error;
  written.push_back(files.key);
  if (files.document.empty()) return std::nullopt;
  error =
      WriteFileAtomically(files.document, Gravar_Documento(PracticeDocument(exercises, options)));
  if (!error) written.push_back(files.document);
  return error;
}

}  // namespace

PracticeCommands::PracticeCommands(QWidget* window, MainWindowDialogs& dialogs,
                                   const DocumentController& document, const MainWindowState& state,
                                   DocumentFiles& files)
    : window_(window), dialogs_(dialogs), document_(document), state_(state), files_(files) {}

// The background work is destroyed here, where its type is complete.
PracticeCommands::~PracticeCommands() = default;

bool PracticeCommands::ClassSetWorkRunning() const {
  // False too when no class set has been started yet.
  return class_set_work_ && class_set_work_->Running();
}

void PracticeCommands::ClassSetWorkTimer() {
  if (class_set_work_) class_set_work_->Poll();
}

void PracticeCommands::WriteSheet() {
  // Only the first call fills in the options; later ones start from those last confirmed, the
  // language included, even if the window's language has changed since.
  if (!options_) {
    options_.emplace();
    options_->language = state_.Language();
    std::random_device device;
    // The remainder keeps the seed from 0 to kMaxSeed: were kMaxSeed 99, a draw of 1234 would give
    // 34.
    options_->seed = device() % (kMaxSeed + 1);
  }
  const std::optional<PracticeOptions> options =
      dialogs_.PracticeSheet(window_, state_.Language(), *options_);
  // Cancelling leaves the kept options alone, so the seed drawn above is proposed again next time.
  if (!options) return;
  options_ = *options;

  const bool class_set = !options->pupils.empty();
  // Starting another set would replace the work object while it is still running, so the command
  // ends here, with the new options already kept.
  if (class_set && ClassSetWorkRunning()) return;
  // A class set's sheets are drawn with its files; until then, its options are checked.
  const PracticeExercises sheet =
      class_set ? PracticeExercises{CheckPracticeOptions(*options), {}} : MakeExercises(*options);
  const MainWindowMessages& messages = state_.messages;
  // For a class set this covers only what the options alone can show; a refusal met while drawing
  // its exercises is reported when the work ends.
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
  // Remembered before writing, so a name whose write fails is still proposed next time.
  sheet_file_ = *name;

  // The sheet is worded in the language of its options, which can differ from that of the
  // messages. Both text tables must know that language, since the results are used directly.
  const PrintTexts print = *PrintTextsFor(options->language);
  const CalculationTexts calculation = *CalculationTextsFor(options->language);
  const SheetTexts texts{print, calculation, state_.Linha_Config()};
  const std::filesystem::path worksheet = PathFrom(*name);
  // The document path is filled in only for a single sheet; a class set writes just the worksheet
  // and the key.
  const SheetFiles files{worksheet, AnswerKeyPath(worksheet, print.Msg_SufixoGabarito),
                         options->with_document && !class_set ? PracticeDocumentPath(worksheet)
                                                              : std::filesystem::path()};
  // Every target is checked before anything is written.
  if (files_.WouldReplaceOpenDocument(files.All())) return;
  std::vector<std::filesystem::path> written;
  std::optional<FileError> error = CheckSheetFiles(files);
  // A class set whose check failed does not return here: it skips the writing below as well and
  // reaches the shared error message.
  if (!error && class_set) {
    WriteClassSet(*options, files.worksheet, files.key);
    return;
  }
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

// Returns while the work may still be running, so the functions handed to it hold copies of the
// options, paths and texts instead of references to locals. The first does the work and leaves its
// result in a shared Outcome; the second reads that when the work has ended.
void PracticeCommands::WriteClassSet(const PracticeOptions& options,
                                     std::filesystem::path worksheet, std::filesystem::path key) {
  // Dropped uncommitted when the work is cancelled, the staged files leave nothing behind.
  struct Outcome {
    StagedExport staged;
    std::optional<PracticeRefusal> refusal;
    std::optional<FileError> error;
  };
  auto outcome = std::make_shared<Outcome>();
  constexpr std::size_t kStepsPerFile = 1000;
  const QPageSize paper = LocalePaper();
  // The total is 2000 steps, 1000 for each of the two files, whatever their page counts.
  class_set_work_ = std::make_unique<BackgroundWork>(
      window_, ToQString(state_.messages.print.Msg_FolhaDialogo), 2 * kStepsPerFile,
      [options, worksheet, key, paper, outcome, print = *PrintTextsFor(options.language),
       calculation = *CalculationTextsFor(options.language),
       settings_line = state_.Linha_Config()](BackgroundWork::Progress& progress) {
        const ClassSet set = MakeClassSet(options);
        if (set.refusal) {
          outcome->refusal = set.refusal;
          return;
        }
        const SheetTexts texts{print, calculation, settings_line};
        const auto pages_done = [&progress](std::size_t file) {
          return [&progress, file](int painted, int pages) {
            // Multiplying before dividing keeps the whole-number fraction from falling to 0. For
            // the key, file 1, with 5 of 20 pages painted: 1000 + 1000 * 5 / 20 = 1250. Taking at
            // least one page avoids a division by zero.
            progress.done = file * kStepsPerFile + kStepsPerFile *
                                                       static_cast<std::size_t>(painted) /
                                                       static_cast<std::size_t>(std::max(pages, 1));
            return !progress.cancelled;
          };
        };
        const PrintDocument worksheets = ClassWorksheetDocument(options, set, texts);
        outcome->error =
            StagePdf(SourceOf(worksheets), worksheet, paper, outcome->staged, pages_done(0));
        // The key is not staged after a failed or cancelled worksheet, as the pair is committed
        // together or not at all.
        if (!outcome->error && !progress.cancelled) {
          const PrintDocument answers = ClassAnswerKeyDocument(options, set, texts);
          outcome->error = StagePdf(SourceOf(answers), key, paper, outcome->staged, pages_done(1));
        }
      },
      [this, options, worksheet, key, outcome](bool cancelled) {
        // Messages are shown here and not by the work itself, because Qt's widgets may be used
        // only in the GUI thread.
        if (cancelled) return;
        const MainWindowMessages& messages = state_.messages;
        if (outcome->refusal) {
          dialogs_.Message(
              window_, window_->windowTitle(),
              ToQString(PracticeRefusalText(*outcome->refusal, options, messages.print)),
              Dialogs::Icon::Error);
          return;
        }
        std::optional<FileError> error = outcome->error;
        // Commit runs only when both files were staged without error; its own failure is reported
        // the same way.
        if (!error) error = outcome->staged.Commit();
        if (error) {
          files_.ShowError(messages.Msg_ErroGravar, *error);
          return;
        }
        dialogs_.Message(window_, window_->windowTitle(),
                         ToQString(messages.print.Msg_FolhaGravada) + QLatin1Char('\n') +
                             ShownName(NameOf(worksheet)) + QLatin1Char('\n') +
                             ShownName(NameOf(key)),
                         Dialogs::Icon::Information);
      });
}

// A window left from before a change of language is opened anew in the new one, unless the
// pupil is in the middle of an exercise there.
void PracticeCommands::OpenWindow() {
  const std::string language = state_.Language();
  if (practice_window_ != nullptr && practice_window_->LanguageCode() != language &&
      !practice_window_->InProgress()) {
    // The check below relies on the pointer becoming null once the window is deleted, here or by
    // closing it.
    delete practice_window_;
  }
  if (practice_window_ == nullptr) {
    practice_window_ = new PracticeWindow(dialogs_, language, state_.Linha_Config(), window_);
    // A function is passed instead of a path, so the window gets the document's file as it is when
    // asked, even after a later Open or Save As.
    practice_window_->SetProtectedFile([this] { return document_.Arquivo_Atual(); });
    practice_window_->setAttribute(Qt::WA_DeleteOnClose);
    // Centred on the main window, and whole on its screen.
    practice_window_->move(CentredOn(window_, practice_window_->size()));
  }
  // For a window already open, show changes nothing; the two calls after it bring it to the front
  // and give it the focus.
  practice_window_->show();
  practice_window_->raise();
  practice_window_->activateWindow();
}

void PracticeCommands::ApplySettings() {
  // An open window takes the new settings line in place; with none open nothing is needed, since
  // OpenWindow passes the current line to a new one.
  if (practice_window_ != nullptr) practice_window_->SetSettingsLine(state_.Linha_Config());
}

void PracticeCommands::ApplyCaption(std::string_view language_code) {
  // A language without practice texts leaves the menu caption as it was.
  if (const std::optional<PracticeTexts> texts = PracticeTextsFor(language_code)) {
    SetCaption(window_->findChild<QAction*>(QStringLiteral("MI_Pratica")),
               ToQString((*texts)["MenuItem"]));
  }
}

}  // namespace orvanta::ui
