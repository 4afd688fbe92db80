#include "cli/cli.hpp"

#include <optional>
#include <sstream>

#include "calculation/cp1252.hpp"
#include "calculation/montar_bloco.hpp"
#include "calculation/number_format.hpp"
#include "calculation/textos_calculo.hpp"
#include "document/buffer_calculos.hpp"

namespace orvanta::cli {
namespace {

constexpr const char* kUso =
    "Usage: orvanta-cli [--lang EN|ES|PT] [--config LINE] [--ops FLAGS] [--number N] [--cp1252]\n"
    "                   [--] [TEXT ...]\n"
    "\n"
    "Prints the working of one calculation, as the Orvanta window writes it.\n"
    "\n"
    "  TEXT           up to ten numbers exactly as typed into the value fields (missing ones\n"
    "                 are \"0\"); put -- before a text that starts with \"-\"\n"
    "  --lang CODE    language of the working: EN, ES or PT (default EN)\n"
    "  --config LINE  number-format settings line (default \",2N.10\")\n"
    "  --ops FLAGS    four letters S or N: decomposition, LCM, GCD, successive division\n"
    "                 (default SSSS)\n"
    "  --number N     the calculation number (default 1)\n"
    "  --cp1252       write the code page 1252 bytes with CR LF line ends\n"
    "  --help         show this text\n";

struct Opcoes {
  std::string idioma = "EN";
  std::string linha_config = std::string(kLinhaConfigPadrao);
  FlagsOperacoes flags{true, true, true, true};
  std::string numero = "1";
  bool cp1252 = false;
  std::vector<std::string> textos;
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
                           argumento == "--ops" || argumento == "--number";
    if (!com_valor) throw ErroUso{"unknown option '" + argumento + "'"};
    if (i + 1 >= argumentos.size()) throw ErroUso{"option " + argumento + " needs a value"};
    const std::string& valor = argumentos[++i];
    if (argumento == "--lang") {
      if (!TextosCalculoDoIdioma(valor)) {
        throw ErroUso{"--lang must be EN, ES or PT, not '" + valor + "'"};
      }
      opcoes.idioma = valor;
    } else if (argumento == "--config") {
      opcoes.linha_config = cp1252::FromUtf8(valor);
    } else if (argumento == "--ops") {
      if (!FlagsValidas(valor)) {
        throw ErroUso{"--ops must be four letters S or N, not '" + valor + "'"};
      }
      opcoes.flags = ChekBox_Mostrar(valor);
    } else {
      if (!NumeroValido(valor)) {
        throw ErroUso{"--number must be a whole number from 1 to 999999999, not '" + valor + "'"};
      }
      opcoes.numero = valor;
    }
  }
  if (opcoes.textos.size() > kQtdCampos) {
    throw ErroUso{"at most 10 texts, got " + std::to_string(opcoes.textos.size())};
  }
  return opcoes;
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
  const BlocoCalculo bloco = Montar_Bloco(opcoes.numero, textos, opcoes.flags, contexto);
  EscreverLinhas(bloco.linhas, opcoes.cp1252, saida);
  return 0;
}

}  // namespace orvanta::cli
