#include <QAction>
#include <filesystem>

#include "build_config.hpp"
#include "document/text_file.hpp"
#include "export/result_export.hpp"
#include "shell/ui/path_conversion.hpp"
#include "shell/ui/dialogs.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/text_conversion.hpp"
#include "shell/ui/tform1.hpp"

// The RTF and HTML exports of the whole result view, sharing one save dialog.
namespace orvanta::ui {

void TForm1::LigarComandosExportar() {}

std::vector<std::string> TForm1::LinhasResultado() const {
  return DividirLinhas(SynEdit_Resultado->Texto());
}

// The dialog is titled after the pop-up entry, whichever menu ran the command, and proposes
// the previous export's file.
std::optional<QString> TForm1::PerguntarArquivoResultado(const char* item_menu,
                                                         const char* extensao) {
  const QString formato = QString::fromLatin1(extensao).mid(1).toUpper();
  const QString filtro = ParaQString(Mensagens_.Msg_Formato) + QLatin1Char(' ') + formato +
                         QStringLiteral("|*") + QString::fromLatin1(extensao);
  std::optional<QString> nome = dialogos_.SalvarArquivo(
      this, Acao(item_menu)->text(), filtro, QString::fromLatin1(extensao), Arquivo_Resultado_);
  if (nome) Arquivo_Resultado_ = *nome;
  return nome;
}

void TForm1::MenuItem_ConverterHTMLClick() {
  const std::optional<QString> nome = PerguntarArquivoResultado("MenuItem_ConverterHTML", ".html");
  if (!nome) return;
  const std::filesystem::path pagina = CaminhoDe(*nome);
  const std::string erro =
      ExportarHTML(LinhasResultado(), ParaCp1252(windowTitle()), Mensagens_.Msg_IdiomaHTML,
                   build_config::kEnderecoSite, pagina);
  if (!erro.empty()) {
    // The picture is written first; name whichever of the two failed.
    const std::filesystem::path imagem = CaminhoImagemHTML(pagina);
    const bool falhou_imagem = erro.starts_with(imagem.string() + ": ");
    const std::filesystem::path& arquivo = falhou_imagem ? imagem : pagina;
    MostrarErroArquivo(Mensagens_.Msg_ErroGravar, falhou_imagem ? NomeDe(imagem) : *nome,
                       MotivoDoErro(erro, arquivo));
    return;
  }
  dialogos_.Mensagem(this, windowTitle(), ParaQString(Mensagens_.Msg_Convertido),
                     Dialogos::Icone::Informacao);
}

void TForm1::MenuItem_ConverterRTFClick() {
  const std::optional<QString> nome = PerguntarArquivoResultado("MenuItem_ConverterRTF", ".rtf");
  if (!nome) return;
  const std::filesystem::path caminho = CaminhoDe(*nome);
  const std::string erro = ExportarRTF(LinhasResultado(), ParaCp1252(windowTitle()), caminho);
  if (!erro.empty()) {
    MostrarErroArquivo(Mensagens_.Msg_ErroGravar, *nome, MotivoDoErro(erro, caminho));
    return;
  }
  dialogos_.Mensagem(this, windowTitle(), ParaQString(Mensagens_.Msg_Convertido),
                     Dialogos::Icone::Informacao);
}

}  // namespace orvanta::ui
