#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>
#include <filesystem>

#include "calculation/calculation_block.hpp"
#include "document/document_file.hpp"
#include "files/text_file.hpp"
#include "shell/ui/calculation_list.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/file_error_message.hpp"
#include "widgets/path_conversion.hpp"
#include "widgets/text_conversion.hpp"

// The File menu: New, Open, Save and Save As of the document file.
namespace orvanta::ui {

namespace {

const QString kDocumentFilter = QStringLiteral("Orvanta (*.orvanta_lcm_gcd)|*.orvanta_lcm_gcd");

QString DocumentExtension() {
  return QString::fromLatin1(kDocumentExtension.data(),
                             static_cast<qsizetype>(kDocumentExtension.size()));
}

// An opened document's first calculations are measured at once, so that the view shows its top
// and Open's Go to finds calculation 1; a small document is then whole. The rest follows a piece
// at a time from the event loop, which takes input in between.
constexpr int kCalculationsAtOnce = 40;

}  // namespace

void TForm1::ConnectFileCommands() {
  // Shown only while a large document opens.
  auto* status = new QStatusBar(this);
  status->setObjectName(QStringLiteral("StatusBar_Progresso"));
  setStatusBar(status);
  status->hide();
  Timer_Preencher = new QTimer(this);
  Timer_Preencher->setObjectName(QStringLiteral("Timer_Preencher"));
  Timer_Preencher->setInterval(0);
  connect(Timer_Preencher, &QTimer::timeout, this, &TForm1::Timer_PreencherTimer);
}

bool TForm1::FillingResults() const {
  return SynEdit_Resultado->Measuring();
}

void TForm1::Timer_PreencherTimer() {
  if (!FillingResults()) {
    StopFillingResults();
    return;
  }
  SynEdit_Resultado->MeasureSome(1, opening_piece_ms_);
  SelectPendingBlock();
  if (!FillingResults()) {
    StopFillingResults();
    return;
  }
  if (opening_clock_.elapsed() >= quiet_opening_ms_) {
    statusBar()->show();
    statusBar()->showMessage(ToQString(messages_.Msg_AbrindoDocumento)
                                 .arg(SynEdit_Resultado->HeldSections())
                                 .arg(document_.Result().Sections()));
  }
}

void TForm1::SelectPendingBlock() {
  if (pending_block_ == 0) return;
  const std::ptrdiff_t section = document_.Result().SectionOf(pending_block_);
  if (section >= 0 && !SynEdit_Resultado->Holds(static_cast<std::size_t>(section))) return;
  SelectBlock(pending_block_);
  pending_block_ = 0;
}

void TForm1::StopFillingResults() {
  pending_block_ = 0;
  Timer_Preencher->stop();
  statusBar()->clearMessage();
  statusBar()->hide();
}

void TForm1::ShowFileError(const std::string& template_text, const FileError& error) {
  dialogs_.Message(this, windowTitle(), FileErrorMessage(template_text, error, CodigoIdioma_),
                   Dialogs::Icon::Error);
}

bool TForm1::WriteDocumentTo(const QString& name) {
  const std::optional<FileError> error = document_.SaveTo(PathFrom(name));
  if (!error) return true;
  ShowFileError(messages_.Msg_ErroGravar, *error);
  return false;
}

QString TForm1::Arquivo_Atual() const {
  return document_.Arquivo_Atual().empty() ? QString() : NameOf(document_.Arquivo_Atual());
}

bool TForm1::UnsavedChanges() const {
  return document_.UnsavedChanges();
}

TForm1::SaveOutcome TForm1::Save() {
  if (document_.Arquivo_Atual().empty()) return SaveAs();
  return WriteDocumentTo(Arquivo_Atual()) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

// The document takes the new name only once it has been written there, so a failed write
// leaves it as it was.
TForm1::SaveOutcome TForm1::SaveAs() {
  const std::optional<QString> name =
      dialogs_.SaveFile(this, windowTitle(), kDocumentFilter, DocumentExtension(), Arquivo_Atual());
  if (!name) return SaveOutcome::Cancelled;
  return WriteDocumentTo(*name) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

void TForm1::MI_SalvarClick() {
  Save();
}

void TForm1::MI_SalvarComoClick() {
  SaveAs();
}

bool TForm1::AskToSaveFirst() {
  if (!document_.AskBeforeReplacing()) return true;
  switch (dialogs_.AskYesNoCancel(this, ToQString(messages_.Msg_TituloSistema),
                                  ToQString(messages_.Msg_SalvarAtual))) {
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
bool TForm1::AskToSaveBeforeClosing() {
  if (!UnsavedChanges()) return true;
  switch (dialogs_.AskYesNoCancel(this, ToQString(messages_.Msg_TituloSistema),
                                  ToQString(messages_.Msg_SalvarFechar))) {
    case Dialogs::Answer::Yes:
      return Save() == SaveOutcome::Saved;
    case Dialogs::Answer::No:
      return true;
    case Dialogs::Answer::Cancel:
      break;
  }
  return false;
}

void TForm1::ClearFieldsAndBoxes() {
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    Edit_Valor[i]->setText(QStringLiteral("0"));
    Edit_ValorExit(i);
  }
  ShowFlags({false, false, false, false});
}

void TForm1::MI_NovoClick() {
  if (!AskToSaveFirst()) return;
  StopFillingResults();
  document_.New();
  ClearFieldsAndBoxes();
  calculation_list_->SetCount(1);
  ComboBox_Calculo->setCurrentIndex(1);
  ShowCurrentCalculation();
  SynEdit_Resultado->ShowWorking(document_.Result());
  SaveAs();
}

void TForm1::MI_AbrirClick() {
  if (!AskToSaveFirst()) return;
  const std::optional<QString> name =
      dialogs_.OpenFile(this, windowTitle(), kDocumentFilter, DocumentExtension(), {});
  if (!name) return;
  OpenDocument(*name);
}

void TForm1::OpenDocument(const QString& name) {
  // The whole file is read and checked before anything of the open document changes.
  const DocumentController::OpenOutcome outcome = document_.Open(PathFrom(name));
  if (outcome.error) {
    ShowFileError(messages_.Msg_ErroLer, *outcome.error);
    return;
  }
  if (outcome.refusal) {
    const std::string* reason = &messages_.Msg_DocumentoVazio;
    if (*outcome.refusal == DocumentRefusal::kInvalidCount) {
      reason = &messages_.Msg_DocumentoContagem;
    } else if (*outcome.refusal == DocumentRefusal::kInsufficientLines) {
      reason = &messages_.Msg_DocumentoIncompleto;
    } else if (*outcome.refusal == DocumentRefusal::kNullCharacter) {
      reason = &messages_.Msg_DocumentoDanificado;
    }
    dialogs_.Message(
        this, windowTitle(),
        ToQString(messages_.Msg_DocumentoInvalido).arg(ShownName(name), ToQString(*reason)),
        Dialogs::Icon::Error);
    return;
  }

  // Every calculation calculated again, as the command-line companion does.
  ClearFieldsAndBoxes();
  const int count = document_.Buffer_Calculos().Count();
  calculation_list_->SetCount(count);
  ShowWholeWorking();

  // Calculation 1 when there is one; otherwise no entry is selected and the label still names 1.
  ComboBox_Calculo->setCurrentIndex(ComboBox_Calculo->findText(QStringLiteral("1")));
  Label_CalculoAtual->setText(ToQString(messages_.Msg_CalculoAtual) + QStringLiteral("1]"));
  GoToCurrentCalculation();
}

void TForm1::ShowWholeWorking() {
  StopFillingResults();
  SynEdit_Resultado->ShowWorking(document_.Result());
  if (!SynEdit_Resultado->MeasureSome(kCalculationsAtOnce, 0)) return;
  // As many lines as the sections so far make, for every section.
  const double per_section = static_cast<double>(SynEdit_Resultado->LineCount()) /
                             static_cast<double>(SynEdit_Resultado->HeldSections());
  SynEdit_Resultado->ReserveLineNumbers(
      static_cast<int>(per_section * static_cast<double>(document_.Result().Sections())));
  opening_clock_.start();
  Timer_Preencher->start();
}

}  // namespace orvanta::ui
