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
#include "shell/ui/path_conversion.hpp"
#include "shell/ui/dialogs.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/text_conversion.hpp"
#include "shell/ui/tform1.hpp"

// The File menu: New, Open, Save and Save As of the document file.
namespace orvanta::ui {

namespace {

const QString kFiltroDocumento = QStringLiteral("Orvanta (*.orvanta_lcm_gcd)|*.orvanta_lcm_gcd");

QString ExtensaoDocumento() {
  return QString::fromLatin1(kExtensaoDocumento.data(),
                             static_cast<qsizetype>(kExtensaoDocumento.size()));
}

// Why a file that exists (or not) could not be read, in the system's words.
QString MotivoLeitura(const std::filesystem::path& caminho) {
  std::error_code erro;
  if (std::filesystem::is_directory(caminho, erro)) {
    return QString::fromStdString(std::make_error_code(std::errc::is_a_directory).message());
  }
  if (std::FILE* arquivo = std::fopen(caminho.c_str(), "rb")) {
    std::fclose(arquivo);
    return QString::fromStdString(std::make_error_code(std::errc::io_error).message());
  }
  return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

void TForm1::LigarComandosArquivo() {}

void TForm1::MostrarErroArquivo(const std::string& modelo, const QString& nome,
                                const QString& motivo) {
  dialogos_.Mensagem(this, windowTitle(), ParaQString(modelo).arg(nome, motivo),
                     Dialogos::Icone::Erro);
}

bool TForm1::GravarDocumentoEm(const QString& nome) {
  const std::filesystem::path caminho = CaminhoDe(nome);
  const std::string erro =
      GravarArquivoAtomico(caminho, Gravar_Documento(Buffer_Calculos_.Linhas()));
  if (erro.empty()) return true;
  MostrarErroArquivo(Mensagens_.Msg_ErroGravar, nome, MotivoDoErro(erro, caminho));
  return false;
}

TForm1::Gravacao TForm1::Salvar() {
  if (Arquivo_Atual_.isEmpty()) return SalvarComo();
  return GravarDocumentoEm(Arquivo_Atual_) ? Gravacao::Gravado : Gravacao::Falhou;
}

// The document takes the new name only once it has been written there, so a failed write
// leaves it as it was.
TForm1::Gravacao TForm1::SalvarComo() {
  const std::optional<QString> nome = dialogos_.SalvarArquivo(this, windowTitle(), kFiltroDocumento,
                                                              ExtensaoDocumento(), Arquivo_Atual_);
  if (!nome) return Gravacao::Cancelado;
  if (!GravarDocumentoEm(*nome)) return Gravacao::Falhou;
  Arquivo_Atual_ = *nome;
  return Gravacao::Gravado;
}

void TForm1::MI_SalvarClick() {
  Salvar();
}

void TForm1::MI_SalvarComoClick() {
  SalvarComo();
}

bool TForm1::PerguntaSalvarAntes() {
  if (!Buffer_Calculos_.Documento_Alterado()) return true;
  switch (dialogos_.PerguntaSimNaoCancelar(this, ParaQString(Mensagens_.Msg_TituloSistema),
                                           ParaQString(Mensagens_.Msg_SalvarAtual))) {
    case Dialogos::Resposta::Sim:
      // Declining to name the file goes on; a save that failed keeps the document.
      return Salvar() != Gravacao::Falhou;
    case Dialogos::Resposta::Nao:
      return true;
    case Dialogos::Resposta::Cancelar:
      break;
  }
  return false;
}

void TForm1::LimparCamposECaixas() {
  for (int i = 0; i < kQtdCampos; ++i) {
    Edit_Valor[i]->setText(QStringLiteral("0"));
    Edit_ValorExit(i);
  }
  MostrarFlags({false, false, false, false});
}

void TForm1::MI_NovoClick() {
  if (!PerguntaSalvarAntes()) return;
  Buffer_Calculos_.Reiniciar_Buffer();
  LimparCamposECaixas();
  ComboBox_Calculo->clear();
  ComboBox_Calculo->addItem(QStringLiteral("(---------)"));
  ComboBox_Calculo->addItem(QStringLiteral("1"));
  ComboBox_Calculo->setCurrentIndex(1);
  MostrarCalculoAtual();
  SynEdit_Resultado->DefinirTexto({});
  Arquivo_Atual_.clear();
  // Before the Save As, so that the flag follows the emptied view even if that write fails.
  Explicacao_Exibida_ = false;
  SalvarComo();
}

void TForm1::MI_AbrirClick() {
  if (!PerguntaSalvarAntes()) return;
  const std::optional<QString> nome =
      dialogos_.AbrirArquivo(this, windowTitle(), kFiltroDocumento, ExtensaoDocumento(), {});
  if (!nome) return;

  // The whole file is read and checked before anything of the open document changes.
  const std::filesystem::path caminho = CaminhoDe(*nome);
  const std::optional<std::string> bytes = LerArquivo(caminho);
  if (!bytes) {
    MostrarErroArquivo(Mensagens_.Msg_ErroLer, *nome, MotivoLeitura(caminho));
    return;
  }
  LeituraDocumento leitura = Ler_Documento(*bytes);
  if (leitura.recusa) {
    const std::string* motivo = &Mensagens_.Msg_DocumentoVazio;
    if (*leitura.recusa == RecusaDocumento::kContagemInvalida) {
      motivo = &Mensagens_.Msg_DocumentoContagem;
    } else if (*leitura.recusa == RecusaDocumento::kLinhasInsuficientes) {
      motivo = &Mensagens_.Msg_DocumentoIncompleto;
    }
    MostrarErroArquivo(Mensagens_.Msg_DocumentoInvalido, *nome, ParaQString(*motivo));
    return;
  }

  Buffer_Calculos_.SubstituirLinhas(std::move(leitura.linhas));
  LimparCamposECaixas();
  ComboBox_Calculo->clear();
  ComboBox_Calculo->addItem(QStringLiteral("(---------)"));
  SynEdit_Resultado->DefinirTexto({});
  Explicacao_Exibida_ = false;
  Arquivo_Atual_ = *nome;

  // Each calculation is shown as "Go to..." shows it and calculated again; the blocks land in
  // order at the end of the emptied view.
  for (int i = 1; i <= leitura.quantidade; ++i) {
    ComboBox_Calculo->addItem(QString::number(i));
    ComboBox_Calculo->setCurrentIndex(i);
    Button_Calculo_IrClick();
    Button_CalcularClick();
  }
  // Calculation 1 when there is one; otherwise no entry is selected and the label still names 1.
  ComboBox_Calculo->setCurrentIndex(ComboBox_Calculo->findText(QStringLiteral("1")));
  Label_CalculoAtual->setText(ParaQString(Mensagens_.Msg_CalculoAtual) + QStringLiteral("1]"));
  Button_Calculo_IrClick();
}

}  // namespace orvanta::ui
