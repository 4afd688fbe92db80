// The splash window's and the About window's texts: the same presentation labels, and in the
// About window the licence agreement and its close button.

#include "build_config.hpp"
#include "calculation/cp1252.hpp"
#include "localization/catalogue_data.hpp"

namespace orvanta::catalogo {
namespace {

constexpr auto C = TipoEntrada::Componente;

constexpr Linha kAntesDoConvite[] = {
    {"Label_Versao", C, {"Release 1.0.0.2", "Liberar 1.0.0.2", "Versão 1.0.0.2"}},
    {"Label_Ano_Software",
     C,
     {"Year Development 2009", "Año de Desarrollo 2009", "Ano de Desenvolvimento 2009"}},
    {"Label_Software",
     C,
     {"Orvanta - LCM and GCD", "Orvanta - LCM and GCD (MCM y MCD)",
      "Orvanta - LCM and GCD (MMC e MDC)"}},
    {"Label_Idioma1", C, {"English", "Inglés", "Inglês"}},
    {"Label_Idioma2", C, {"Spanish", "Español", "Espanhol"}},
    {"Label_Idioma3", C, {"Portuguese", "Portugués", "Português"}},
    {"Label_Distribuicao",
     C,
     {"Free software - Not for Resale", "El software libre - Prohibido vender",
      "Software Gratuito - Venda Proibida"}},
};

constexpr std::string_view kConvite[3] = {
    "Visit our website: ", "Visite nuestro sitio web: ", "Visite nosso site: "};

constexpr Linha kDireito[] = {
    {"Label_Direito",
     C,
     {"All rights reserved to the developer.", "Todos los derechos reservados al desarrollador.",
      "Todos os direitos reservados ao desenvolvedor."}},
};

constexpr std::string_view kDesenvolvedor[3] = {
    "Developer: ", "Desarrollador: ", "Desenvolvedor: "};

constexpr Linha kDepoisDoDesenvolvedor[] = {
    {"Label_Documentacao",
     C,
     {"Full Identification of the developer license to use.",
      "Identificación completo del desarrollador de la licencia de uso.",
      "Identificação completa do desenvolvedor na licença de uso."}},
    {"Label_Pais", C, {"Produced in Brazil", "Producido en Brasil", "Produzido no Brasil"}},
    {"Label_Ano", C, {"2009", "2009", "2009"}},
};

constexpr Linha kLicenca[] = {
    {"Label_Licensa", C, {"License to Use", "Licencia de Uso", "Licença de Uso"}},
};

constexpr Linha kFechar[] = {
    {"Button_Fechar", C, {"Close", "Cerrar", "Fechar"}},
};

void EntradasDaApresentacao(Idioma idioma, std::vector<EntradaCatalogo>& saida) {
  Acrescentar(saida, kAntesDoConvite, idioma);
  saida.push_back({"Label_Convite",
                   C,
                   cp1252::FromUtf8(std::string(kConvite[idioma]) + build_config::kEnderecoSite),
                   {}});
  Acrescentar(saida, kDireito, idioma);
  saida.push_back(
      {"Label_Desenvolvedor",
       C,
       cp1252::FromUtf8(std::string(kDesenvolvedor[idioma]) + build_config::kDesenvolvedor),
       {}});
  Acrescentar(saida, kDepoisDoDesenvolvedor, idioma);
}

}  // namespace

void EntradasTForm2(Idioma idioma, std::vector<EntradaCatalogo>& saida) {
  EntradasDaApresentacao(idioma, saida);
}

void EntradasTForm3(Idioma idioma, std::vector<EntradaCatalogo>& saida) {
  EntradasDaApresentacao(idioma, saida);
  Acrescentar(saida, kLicenca, idioma);
  saida.push_back({"Memo_Licensa", C, TextoLicenca(), {}});
  Acrescentar(saida, kFechar, idioma);
}

}  // namespace orvanta::catalogo
