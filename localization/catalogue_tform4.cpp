// The language options window's texts.

#include "localization/catalogue_data.hpp"
#include "localization/countries.hpp"

namespace orvanta::catalogo {
namespace {

constexpr auto C = TipoEntrada::Componente;
constexpr auto M = TipoEntrada::Mensagem;

constexpr Linha kTitulo[] = {
    {"Caption",
     TipoEntrada::Titulo,
     {"Language Options", "Opciones de idioma", "Opções de Idioma"}},
};

constexpr Linha kComponentes[] = {
    {"Label_Idioma", C, {"Language:", "Idioma:", "Idioma:"}},
    {"Label_Pais", C, {"Country:", "País:", "País:"}},
    {"Button_Salvar", C, {"Save and Exit", "Guardar y salir", "Salvar e Sair"}},
    {"Button_N_Salvar", C, {"Exit, Not Save", "Salir, no guardar", "Sair, Não Salvar"}},
};

constexpr Linha kMensagens[] = {
    kMsgErroGravar,
};

// Chosen by the language box's entry, not by the language applied.
constexpr Linha kPelaEntradaIdioma[] = {
    {"Msg_EscolhaPais",
     M,
     {"Choose your country of residence or ZZ(Other Countries)",
      "Elige tu país de residencia o ZZ(Otros Países)",
      "Escolha o país de sua residência, ou ZZ(Outros Países)."}},
    {"Msg_EscolhaPaisLista",
     M,
     {"Choose your country of residence, the list or ZZ(Other Countries)",
      "Elige tu país de residencia, la lista o ZZ(Otros Países)",
      "Escolha o país de sua residência existente na lista, ou ZZ(Outros Países)."}},
};

// One text in the three languages at once.
constexpr std::string_view kEscolhaIdioma =
    "(English)Please choose an option of language.\r\n"
    "(Español)Por favor, elija una opción de idioma.\r\n"
    "(Português)Por favor, escolha uma opção válida de idioma.";

constexpr std::string_view kCodigos[3] = {"EN", "ES", "PT"};

}  // namespace

void EntradasTForm4(Idioma idioma, std::vector<EntradaCatalogo>& saida) {
  Acrescentar(saida, kTitulo, idioma);
  Acrescentar(saida, kComponentes, idioma);
  saida.push_back({"ComboBox_Pais", TipoEntrada::Lista, "", NomesPaises(kCodigos[idioma])});
  Acrescentar(saida, kMensagens, idioma);
}

void EntradasAvulsasTForm4(Idioma idioma, std::vector<EntradaCatalogo>& saida) {
  Acrescentar(saida, kPelaEntradaIdioma, idioma);
  const Linha escolha_idioma = {
      "Msg_EscolhaIdioma", M, {kEscolhaIdioma, kEscolhaIdioma, kEscolhaIdioma}};
  Acrescentar(saida, &escolha_idioma, 1, idioma);
}

}  // namespace orvanta::catalogo
