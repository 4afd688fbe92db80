#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// LC.INI, the language and country file: line 1 the language code ("EN", "ES" or "PT"), line 2
// the country code of TabelaPaises. Its readers work on the file's bytes (nothing when the file
// is missing); only the language window writes it, through GravarLC. Texts are code page 1252.
namespace orvanta {

inline constexpr std::string_view kArquivoLC = "LC.INI";

// True for "EN", "ES" and "PT" exactly ("en", "EN " and the like are not codes).
bool IdiomaValido(std::string_view codigo_idioma);

// The value of a line: the text after its first "=" when it holds one, otherwise the whole
// line; not trimmed.
std::string ValorLinha(std::string_view linha);
// The value of line `numero` (1-based) of a list; empty when the list has no such line.
std::string ValorLinha(const std::vector<std::string>& linhas, std::size_t numero);

// The file's contents, or nothing when it is missing or unreadable.
std::optional<std::string> LerLC(const std::filesystem::path& arquivo = kArquivoLC);

// The main window's reading (PTraduz_LC_INI without the window): what it keeps and which
// language it applies.
struct LeituraLC {
  std::vector<std::string> ListaLC;  // the raw lines, kept until the next reading
  bool LC_Invalido = true;           // missing, empty, or an invalid language or country
  std::string CodigoIdioma = "EN";   // the language to apply: line 1's value, or "EN"
};
LeituraLC PTraduz_LC_INI(const std::optional<std::string>& conteudo);

// The advertising suffix from the raw lines of ListaLC: "-ou-en" without lines; "-" + line 2
// unless line 2 is "OU"; otherwise "-ou-" + line 1. A list with text but no line 2 is taken as
// "other countries": "-ou-" + line 1. Lower case applies to A-Z only.
std::string CalcularSufixo(const std::vector<std::string>& lista_lc);

// The splash, About, help and settings windows: the language of line 1 when it is valid,
// "EN" otherwise. The country is not looked at.
std::string IdiomaJanelaSecundaria(const std::optional<std::string>& conteudo);

// The language window's reading at creation. Only when the language is valid and line 2 is the
// code of a row (the last matching row counts) is that language applied and the two boxes
// preset; otherwise "EN" is applied and nothing is preset.
struct LeituraLCJanelaIdioma {
  std::string CodigoIdioma = "EN";
  bool predefinido = false;
  std::string entrada_idioma;  // "English", "Español" or "Português" when predefinido
  std::string nome_pais;       // the row's name in that language's column when predefinido
};
LeituraLCJanelaIdioma LerLCJanelaIdioma(const std::optional<std::string>& conteudo);

// The language box's three items, never translated: "English", "Español", "Português".
const std::array<std::string, 3>& EntradasIdioma();
// "EN", "ES", "PT" for those three items; empty for any other text.
std::string CodigoDaEntradaIdioma(std::string_view entrada);
// The item of a language code; empty for any other code.
std::string EntradaDoCodigoIdioma(std::string_view codigo_idioma);

// The whole content of LC.INI for two codes: each line followed by CR LF.
std::string ConteudoLC(std::string_view codigo_idioma, std::string_view codigo_pais);
// Replaces LC.INI atomically. Returns an error text naming the file and the reason (empty on
// success); the old file is left untouched on failure.
std::string GravarLC(std::string_view codigo_idioma, std::string_view codigo_pais,
                     const std::filesystem::path& arquivo = kArquivoLC);

// The language window's "Save and Exit" rules on the two boxes' texts.
enum class AcaoSalvarLC {
  Gravar,                    // write codigo_idioma and codigo_pais, then report the outcome
  MensagemEscolhaPais,       // the country box is empty
  MensagemEscolhaPaisLista,  // the country text names no row of the entry's column
  MensagemEscolhaIdioma,     // the language box holds none of its three items
};
struct ResultadoSalvarLC {
  AcaoSalvarLC acao = AcaoSalvarLC::Gravar;
  std::string codigo_idioma;  // Gravar only
  std::string codigo_pais;    // Gravar only
  std::string mensagem;       // the message to show, in the language of the box's entry
};
ResultadoSalvarLC RegrasSalvarLC(std::string_view entrada_idioma, std::string_view texto_pais);

}  // namespace orvanta
