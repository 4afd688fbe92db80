#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "document/document_file.hpp"
#include "document/text_file.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/path_conversion.hpp"
#include "shell/ui/result_view.hpp"
#include "widgets/text_conversion.hpp"
#include "shell/ui/tform1.hpp"

// The File menu: New, Open, Save and Save As of the document file.
namespace orvanta::ui {

namespace {

const QString kDocumentFilter = QStringLiteral("Orvanta (*.orvanta_lcm_gcd)|*.orvanta_lcm_gcd");

QString DocumentExtension() {
  return QString::fromLatin1(kDocumentExtension.data(),
                             static_cast<qsizetype>(kDocumentExtension.size()));
}

// Why a file that exists (or not) could not be read, in the system's words.
QString ReadingReason(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    return QString::fromStdString(std::make_error_code(std::errc::is_a_directory).message());
  }
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    std::fclose(file);
    return QString::fromStdString(std::make_error_code(std::errc::io_error).message());
  }
  return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

void TForm1::ConnectFileCommands() {}

void TForm1::ShowFileError(const std::string& template_text, const QString& name,
                           const QString& reason) {
  dialogs_.Message(this, windowTitle(), ToQString(template_text).arg(name, reason),
                   Dialogs::Icon::Error);
}

bool TForm1::WriteDocumentTo(const QString& name) {
  const std::filesystem::path path = PathFrom(name);
  const std::string error = WriteFileAtomically(path, Gravar_Documento(Buffer_Calculos_.Lines()));
  if (error.empty()) return true;
  ShowFileError(messages_.Msg_ErroGravar, name, ErrorReason(error, path));
  return false;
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

void TForm1::ClearFieldsAndBoxes() {
  for (int i = 0; i < kFieldCount; ++i) {
    Edit_Valor[i]->setText(QStringLiteral("0"));
    Edit_ValorExit(i);
  }
  ShowFlags({false, false, false, false});
}

void TForm1::MI_NovoClick() {
  if (!AskToSaveFirst()) return;
  Buffer_Calculos_.Reiniciar_Buffer();
  ClearFieldsAndBoxes();
  ComboBox_Calculo->clear();
  ComboBox_Calculo->addItem(QStringLiteral("(---------)"));
  ComboBox_Calculo->addItem(QStringLiteral("1"));
  ComboBox_Calculo->setCurrentIndex(1);
  ShowCurrentCalculation();
  SynEdit_Resultado->SetText({});
  Arquivo_Atual_.clear();
  // Before the Save As, so that the flag follows the emptied view even if that write fails.
  Explicacao_Exibida_ = false;
  SaveAs();
}

void TForm1::MI_AbrirClick() {
  if (!AskToSaveFirst()) return;
  const std::optional<QString> name =
      dialogs_.OpenFile(this, windowTitle(), kDocumentFilter, DocumentExtension(), {});
  if (!name) return;

  // The whole file is read and checked before anything of the open document changes.
  const std::filesystem::path path = PathFrom(*name);
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) {
    ShowFileError(messages_.Msg_ErroLer, *name, ReadingReason(path));
    return;
  }
  DocumentReading reading = Ler_Documento(*bytes);
  if (reading.refusal) {
    const std::string* reason = &messages_.Msg_DocumentoVazio;
    if (*reading.refusal == DocumentRefusal::kInvalidCount) {
      reason = &messages_.Msg_DocumentoContagem;
    } else if (*reading.refusal == DocumentRefusal::kInsufficientLines) {
      reason = &messages_.Msg_DocumentoIncompleto;
    }
    ShowFileError(messages_.Msg_DocumentoInvalido, *name, ToQString(*reason));
    return;
  }

  Buffer_Calculos_.ReplaceLines(std::move(reading.lines));
  ClearFieldsAndBoxes();
  ComboBox_Calculo->clear();
  ComboBox_Calculo->addItem(QStringLiteral("(---------)"));
  SynEdit_Resultado->SetText({});
  Explicacao_Exibida_ = false;
  Arquivo_Atual_ = *name;

  // Each calculation is shown as "Go to..." shows it and calculated again; the blocks land in
  // order at the end of the emptied view.
  for (int i = 1; i <= reading.count; ++i) {
    ComboBox_Calculo->addItem(QString::number(i));
    ComboBox_Calculo->setCurrentIndex(i);
    Button_Calculo_IrClick();
    Button_CalcularClick();
  }
  // Calculation 1 when there is one; otherwise no entry is selected and the label still names 1.
  ComboBox_Calculo->setCurrentIndex(ComboBox_Calculo->findText(QStringLiteral("1")));
  Label_CalculoAtual->setText(ToQString(messages_.Msg_CalculoAtual) + QStringLiteral("1]"));
  Button_Calculo_IrClick();
}

}  // namespace orvanta::ui
