#include "shell/ui/document_files.hpp"

#include <QWidget>

#include "document/document_controller.hpp"
#include "document/document_file.hpp"
#include "shell/ui/main_window_state.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/file_error_message.hpp"
#include "widgets/path_conversion.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

namespace {

const QString kDocumentFilter = QStringLiteral("Orvanta (*.orvanta_lcm_gcd)|*.orvanta_lcm_gcd");

QString DocumentExtension() {
  return QString::fromLatin1(kDocumentExtension.data(),
                             static_cast<qsizetype>(kDocumentExtension.size()));
}

// Why an opened file is not a document, in the language in force.
const std::string& RefusalReason(DocumentRefusal refusal, const MainWindowMessages& messages) {
  switch (refusal) {
    case DocumentRefusal::kInvalidCount:
      return messages.Msg_DocumentoContagem;
    case DocumentRefusal::kInsufficientLines:
      return messages.Msg_DocumentoIncompleto;
    case DocumentRefusal::kNullCharacter:
      return messages.Msg_DocumentoDanificado;
    case DocumentRefusal::kWithoutFirstLine:
      break;
  }
  return messages.Msg_DocumentoVazio;
}

}  // namespace

DocumentFiles::DocumentFiles(QWidget* window, Dialogs& dialogs, DocumentController& document,
                             const MainWindowState& state)
    : window_(window), dialogs_(dialogs), document_(document), state_(state) {}

QString DocumentFiles::Arquivo_Atual() const {
  return document_.Arquivo_Atual().empty() ? QString() : NameOf(document_.Arquivo_Atual());
}

void DocumentFiles::ShowError(const std::string& template_text, const FileError& error) {
  dialogs_.Message(window_, window_->windowTitle(),
                   FileErrorMessage(template_text, error, state_.CodigoIdioma),
                   Dialogs::Icon::Error);
}

bool DocumentFiles::WriteTo(const QString& name) {
  const std::optional<FileError> error = document_.SaveTo(PathFrom(name));
  if (!error) return true;
  ShowError(state_.messages.Msg_ErroGravar, *error);
  return false;
}

DocumentFiles::SaveOutcome DocumentFiles::Save() {
  if (document_.Arquivo_Atual().empty()) return SaveAs();
  return WriteTo(Arquivo_Atual()) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

// A failed write leaves the document's name as it was.
DocumentFiles::SaveOutcome DocumentFiles::SaveAs() {
  const std::optional<QString> name = dialogs_.SaveFile(
      window_, window_->windowTitle(), kDocumentFilter, DocumentExtension(), Arquivo_Atual());
  if (!name) return SaveOutcome::Cancelled;
  return WriteTo(*name) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

bool DocumentFiles::AskToSaveFirst() {
  if (!document_.AskBeforeReplacing()) return true;
  switch (dialogs_.AskYesNoCancel(window_, ToQString(state_.messages.Msg_TituloSistema),
                                  ToQString(state_.messages.Msg_SalvarAtual))) {
    case Dialogs::Answer::Yes:
      // Declining to name the file goes on; a save that failed keeps the document.
      return Save() != SaveOutcome::Failed;
    case Dialogs::Answer::No:
      return true;
    case Dialogs::Answer::Cancel:
      break;
  }
  return false;
}

// Unlike New and Open, which ask whenever the document is not blank, closing asks only when
// something would be lost; and since the program then ends, a save that did not happen (no
// name given, or a failed write) keeps it open.
bool DocumentFiles::AskToSaveBeforeClosing() {
  if (!document_.UnsavedChanges()) return true;
  switch (dialogs_.AskYesNoCancel(window_, ToQString(state_.messages.Msg_TituloSistema),
                                  ToQString(state_.messages.Msg_SalvarFechar))) {
    case Dialogs::Answer::Yes:
      return Save() == SaveOutcome::Saved;
    case Dialogs::Answer::No:
      return true;
    case Dialogs::Answer::Cancel:
      break;
  }
  return false;
}

std::optional<QString> DocumentFiles::AskFileToOpen() {
  return dialogs_.OpenFile(window_, window_->windowTitle(), kDocumentFilter, DocumentExtension(),
                           {});
}

// The whole file is read and checked before anything of the open document changes.
bool DocumentFiles::Open(const QString& name) {
  const DocumentController::OpenOutcome outcome = document_.Open(PathFrom(name));
  if (outcome.error) {
    ShowError(state_.messages.Msg_ErroLer, *outcome.error);
    return false;
  }
  if (outcome.refusal) {
    dialogs_.Message(
        window_, window_->windowTitle(),
        ToQString(state_.messages.Msg_DocumentoInvalido)
            .arg(ShownName(name), ToQString(RefusalReason(*outcome.refusal, state_.messages))),
        Dialogs::Icon::Error);
    return false;
  }
  return true;
}

bool DocumentFiles::WouldReplaceOpenDocument(const std::vector<std::filesystem::path>& targets) {
  const std::filesystem::path& document = document_.Arquivo_Atual();
  if (document.empty()) return false;
  for (const std::filesystem::path& target : targets) {
    if (SameFile(target, document)) {
      ShowError(state_.messages.Msg_ErroGravar,
                FileError{target, make_error_code(FileProblem::kOpenDocument)});
      return true;
    }
  }
  return false;
}

}  // namespace orvanta::ui
