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
#include "document/recalculation.hpp"
#include "document/text_file.hpp"
#include "shell/ui/result_fill.hpp"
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

// An opened document's first calculations are written at once, so that the view shows its top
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

void TForm1::Timer_PreencherTimer() {
  if (!result_fill_) {
    Timer_Preencher->stop();
    return;
  }
  result_fill_->Fill(1, opening_piece_ms_);
  if (result_fill_->Done()) {
    StopFillingResults();
    return;
  }
  if (result_fill_->Elapsed() >= quiet_opening_ms_) {
    statusBar()->show();
    statusBar()->showMessage(ToQString(messages_.Msg_AbrindoDocumento)
                                 .arg(result_fill_->Filled())
                                 .arg(result_fill_->Count()));
  }
}

void TForm1::FinishFillingResults() {
  if (!result_fill_) return;
  result_fill_->FillAll();
  StopFillingResults();
}

void TForm1::StopFillingResults() {
  Timer_Preencher->stop();
  result_fill_.reset();
  statusBar()->clearMessage();
  statusBar()->hide();
}

void TForm1::ShowFileError(const std::string& template_text, const FileError& error) {
  dialogs_.Message(this, windowTitle(), FileErrorMessage(template_text, error, CodigoIdioma_),
                   Dialogs::Icon::Error);
}

bool TForm1::WriteDocumentTo(const QString& name) {
  const std::optional<FileError> error =
      WriteFileAtomically(PathFrom(name), Gravar_Documento(Buffer_Calculos_.Lines()));
  if (!error) {
    DocumentSaved();
    return true;
  }
  ShowFileError(messages_.Msg_ErroGravar, *error);
  return false;
}

void TForm1::DocumentSaved() {
  saved_lines_ = Buffer_Calculos_.Lines();
}

bool TForm1::UnsavedChanges() const {
  return Buffer_Calculos_.Lines() != saved_lines_;
}

TForm1::SaveOutcome TForm1::Save() {
  if (Arquivo_Atual_.isEmpty()) return SaveAs();
  return WriteDocumentTo(Arquivo_Atual_) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

// The document takes the new name only once it has been written there, so a failed write
// leaves it as it was.
TForm1::SaveOutcome TForm1::SaveAs() {
  const std::optional<QString> name =
      dialogs_.SaveFile(this, windowTitle(), kDocumentFilter, DocumentExtension(), Arquivo_Atual_);
  if (!name) return SaveOutcome::Cancelled;
  if (!WriteDocumentTo(*name)) return SaveOutcome::Failed;
  Arquivo_Atual_ = *name;
  return SaveOutcome::Saved;
}

void TForm1::MI_SalvarClick() {
  Save();
}

void TForm1::MI_SalvarComoClick() {
  SaveAs();
}

bool TForm1::AskToSaveFirst() {
  if (!Buffer_Calculos_.Documento_Alterado()) return true;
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
  Buffer_Calculos_.Reiniciar_Buffer();
  ClearFieldsAndBoxes();
  ComboBox_Calculo->clear();
  ComboBox_Calculo->addItem(QStringLiteral("(---------)"));
  ComboBox_Calculo->addItem(QStringLiteral("1"));
  ComboBox_Calculo->setCurrentIndex(1);
  ShowCurrentCalculation();
  SynEdit_Resultado->SetText({});
  Arquivo_Atual_.clear();
  // A blank document loses nothing when the program closes.
  DocumentSaved();
  // Before the Save As, so that the flag follows the emptied view even if that write fails.
  Explicacao_Exibida_ = false;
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
  const FileRead read = ReadFile(PathFrom(name), kDocumentFileLimit);
  if (!read.ok()) {
    ShowFileError(messages_.Msg_ErroLer, *read.error);
    return;
  }
  const DocumentReading reading = Ler_Documento(read.bytes);
  if (reading.refusal) {
    const std::string* reason = &messages_.Msg_DocumentoVazio;
    if (*reading.refusal == DocumentRefusal::kInvalidCount) {
      reason = &messages_.Msg_DocumentoContagem;
    } else if (*reading.refusal == DocumentRefusal::kInsufficientLines) {
      reason = &messages_.Msg_DocumentoIncompleto;
    }
    dialogs_.Message(this, windowTitle(),
                     ToQString(messages_.Msg_DocumentoInvalido).arg(name, ToQString(*reason)),
                     Dialogs::Icon::Error);
    return;
  }

  // Every calculation calculated again, as the command-line companion does; the buffer holds
  // the inputs as Calculate stores them.
  StopFillingResults();
  Buffer_Calculos_ = StoredDocument(reading, Linha_Config());
  ClearFieldsAndBoxes();
  ComboBox_Calculo->clear();
  ComboBox_Calculo->addItem(QStringLiteral("(---------)"));
  for (int i = 1; i <= reading.count; ++i) ComboBox_Calculo->addItem(QString::number(i));
  SynEdit_Resultado->SetText({});
  CalculationBuffer opened;
  opened.ReplaceLines(reading.lines);
  result_fill_ = std::make_unique<ResultFill>(*SynEdit_Resultado, std::move(opened), reading.count,
                                              Linha_Config(), messages_.calculation);
  result_fill_->Fill(kCalculationsAtOnce, 0);
  Explicacao_Exibida_ = false;
  Arquivo_Atual_ = name;
  DocumentSaved();

  // Calculation 1 when there is one; otherwise no entry is selected and the label still names 1.
  ComboBox_Calculo->setCurrentIndex(ComboBox_Calculo->findText(QStringLiteral("1")));
  Label_CalculoAtual->setText(ToQString(messages_.Msg_CalculoAtual) + QStringLiteral("1]"));
  GoToCurrentCalculation();
  if (result_fill_->Done()) {
    StopFillingResults();
  } else {
    Timer_Preencher->start();
  }
}

}  // namespace orvanta::ui
