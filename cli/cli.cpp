#include "cli/cli.hpp"

#include <optional>
#include <sstream>

#include "calculation/cp1252.hpp"
#include "calculation/calculation_block.hpp"
#include "calculation/number_format.hpp"
#include "calculation/calculation_texts.hpp"
#include "document/calculation_buffer.hpp"
#include "document/document_file.hpp"
#include "document/recalculation.hpp"
#include "document/text_file.hpp"
#include "export/result_export.hpp"
#include "localization/catalogue.hpp"
#include "build_config.hpp"

namespace orvanta::cli {
namespace {

constexpr const char* kUso =
    "Usage: orvanta-cli [--lang EN|ES|PT] [--config LINE] [--ops FLAGS] [--number N] [--cp1252]\n"
    "                   [--html OUT] [--rtf OUT] [--] [TEXT ...]\n"
    "       orvanta-cli --open FILE [--lang EN|ES|PT] [--config LINE] [--cp1252]\n"
    "                   [--html OUT] [--rtf OUT]\n"
    "\n"
    "Prints the working of one calculation, as the Orvanta window writes it, or the whole\n"
    "result view that opening a document would show.\n"
    "\n"
    "  TEXT           up to ten numbers exactly as typed into the value fields (missing ones\n"
    "                 are \"0\"); put -- before a text that starts with \"-\"\n"
    "  --lang CODE    language of the working: EN, ES or PT (default EN)\n"
    "  --config LINE  number-format settings line (default \",2N.10\")\n"
    "  --ops FLAGS    four letters S or N: decomposition, LCM, GCD, successive division\n"
    "                 (default SSSS)\n"
    "  --number N     the calculation number (default 1)\n"
    "  --cp1252       write the code page 1252 bytes with CR LF line ends\n"
    "  --open FILE    recalculate every calculation of the document FILE\n"
    "  --html OUT     write the working as an HTML page to OUT (its logo beside it, .bmp)\n"
    "                 instead of printing it\n"
    "  --rtf OUT      write the working as an RTF document to OUT instead of printing it\n"
    "  --help         show this text\n";

struct Opcoes {
  std::string idioma = "EN";
  std::string linha_config = std::string(kLinhaConfigPadrao);
  FlagsOperacoes flags{true, true, true, true};
  std::string numero = "1";
  bool cp1252 = false;
  std::vector<std::string> textos;
  std::string documento;
  std::string html;
  std::string rtf;
  bool com_ops_ou_numero = false;
};

struct ErroUso {
  std::string mensagem;
};

bool FlagsValidas(const std::string& flags) {
  if (flags.size() != 4) return false;
  for (char c : flags) {
    if (c != 'S' && c != 'N' && c != 's' && c != 'n') return false;
  }
  return true;
}

bool NumeroValido(const std::string& numero) {
  if (numero.empty() || numero.size() > 9 || numero[0] == '0') return false;
  for (char c : numero) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

Opcoes LerOpcoes(const std::vector<std::string>& argumentos) {
  Opcoes opcoes;
  bool fim_das_opcoes = false;
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& argumento = argumentos[i];
    if (fim_das_opcoes || argumento.empty() || argumento[0] != '-') {
      opcoes.textos.push_back(cp1252::FromUtf8(argumento));
      continue;
    }
    if (argumento == "--") {
      fim_das_opcoes = true;
      continue;
    }
    if (argumento == "--cp1252") {
      opcoes.cp1252 = true;
      continue;
    }
    const bool com_valor = argumento == "--lang" || argumento == "--config" ||
                           argumento == "--ops" || argumento == "--number" ||
                           argumento == "--open" || argumento == "--html" || argumento == "--rtf";
    if (!com_valor) throw ErroUso{"unknown option '" + argumento + "'"};
    if (i + 1 >= argumentos.size()) throw ErroUso{"option " + argumento + " needs a value"};
    const std::string& valor = argumentos[++i];
    if (argumento == "--lang") {
      if (!TextosCalculoDoIdioma(valor)) {
        throw ErroUso{"--lang must be EN, ES or PT, not '" + valor + "'"};
      }
      opcoes.idioma = valor;
    } else if (argumento == "--open" || argumento == "--html" || argumento == "--rtf") {
      if (valor.empty()) throw ErroUso{"option " + argumento + " needs a file name"};
      (argumento == "--open" ? opcoes.documento : argumento == "--html" ? opcoes.html : opcoes.rtf) =
          valor;
    } else if (argumento == "--config") {
      opcoes.linha_config = cp1252::FromUtf8(valor);
    } else if (argumento == "--ops") {
      if (!FlagsValidas(valor)) {
        throw ErroUso{"--ops must be four letters S or N, not '" + valor + "'"};
      }
      opcoes.flags = ChekBox_Mostrar(valor);
      opcoes.com_ops_ou_numero = true;
    } else {
      if (!NumeroValido(valor)) {
        throw ErroUso{"--number must be a whole number from 1 to 999999999, not '" + valor + "'"};
      }
      opcoes.numero = valor;
      opcoes.com_ops_ou_numero = true;
    }
  }
  if (opcoes.textos.size() > kQtdCampos) {
    throw ErroUso{"at most 10 texts, got " + std::to_string(opcoes.textos.size())};
  }
  if (!opcoes.documento.empty() && !opcoes.textos.empty()) {
    throw ErroUso{"no TEXT can be given with --open"};
  }
  if (!opcoes.documento.empty() && opcoes.com_ops_ou_numero) {
    throw ErroUso{"--ops and --number come from the document with --open"};
  }
  return opcoes;
}

struct ErroArquivo {
  std::string mensagem;
};

const char* MotivoRecusa(RecusaDocumento recusa) {
  switch (recusa) {
    case RecusaDocumento::kSemPrimeiraLinha:
      return "the file is empty";
    case RecusaDocumento::kContagemInvalida:
      return "its first line is not a whole number of calculations";
    case RecusaDocumento::kLinhasInsuficientes:
      return "it holds fewer lines than its number of calculations needs";
  }
  return "it is not an Orvanta document";
}

std::vector<std::string> LinhasDoDocumento(const std::string& nome,
                                           const ContextoCalculo& contexto) {
  const std::optional<std::string> bytes = LerArquivo(nome);
  if (!bytes) throw ErroArquivo{nome + ": the file cannot be read"};
  const LeituraDocumento leitura = Ler_Documento(*bytes);
  if (leitura.recusa) {
    throw ErroArquivo{nome + ": not an Orvanta document: " + MotivoRecusa(*leitura.recusa)};
  }
  return RecalcularDocumento(leitura, contexto).linhas_resultado;
}

void EscreverLinhas(const std::vector<std::string>& linhas, bool cp1252, std::ostream& saida) {
  std::string texto;
  for (const auto& linha : linhas) {
    texto += cp1252 ? linha : cp1252::ToUtf8(linha);
    texto += cp1252 ? "\r\n" : "\n";
  }
  saida.write(texto.data(), static_cast<std::streamsize>(texto.size()));
}

}  // namespace

int Executar(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erro) {
  for (const auto& argumento : argumentos) {
    if (argumento == "--") break;
    if (argumento == "--help" || argumento == "-h") {
      saida << kUso;
      return 0;
    }
  }
  Opcoes opcoes;
  try {
    opcoes = LerOpcoes(argumentos);
  } catch (const ErroUso& e) {
    erro << "orvanta-cli: " << e.mensagem << " (see --help)\n";
    return 2;
  }

  TextosCampos textos;
  textos.fill("0");
  for (std::size_t i = 0; i < opcoes.textos.size(); ++i) textos[i] = opcoes.textos[i];
  const TextosCalculo textos_calculo = *TextosCalculoDoIdioma(opcoes.idioma);
  const ContextoCalculo contexto{opcoes.linha_config, textos_calculo};
  std::vector<std::string> linhas;
  try {
    linhas = opcoes.documento.empty()
                 ? Montar_Bloco(opcoes.numero, textos, opcoes.flags, contexto).linhas
                 : LinhasDoDocumento(opcoes.documento, contexto);
    const std::string titulo(kTituloPrograma);
    if (!opcoes.html.empty()) {
      const std::string idioma_html = *BuscarTexto(Janela::TForm1, "Msg_IdiomaHTML", opcoes.idioma);
      const std::string falha = ExportarHTML(linhas, titulo, idioma_html,
                                             build_config::kEnderecoSite, opcoes.html);
      if (!falha.empty()) throw ErroArquivo{falha};
    }
    if (!opcoes.rtf.empty()) {
      const std::string falha = ExportarRTF(linhas, titulo, opcoes.rtf);
      if (!falha.empty()) throw ErroArquivo{falha};
    }
  } catch (const ErroArquivo& e) {
    erro << "orvanta-cli: " << e.mensagem << "\n";
    return 1;
  }
  if (opcoes.html.empty() && opcoes.rtf.empty()) EscreverLinhas(linhas, opcoes.cp1252, saida);
  return 0;
}

}  // namespace orvanta::cli
