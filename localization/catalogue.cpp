#include "localization/catalogue.hpp"

#include "calculation/cp1252.hpp"
#include "localization/catalogue_data.hpp"

namespace orvanta {
namespace catalogo {

void Acrescentar(std::vector<EntradaCatalogo>& saida, const Linha* linhas, std::size_t quantas,
                 Idioma idioma) {
  for (std::size_t i = 0; i < quantas; ++i) {
    const Linha& linha = linhas[i];
    saida.push_back({std::string(linha.nome),
                     linha.tipo,
                     cp1252::FromUtf8(linha.textos[static_cast<std::size_t>(idioma)]),
                     {}});
  }
}

}  // namespace catalogo

namespace {

int IndiceIdioma(std::string_view codigo_idioma) {
  if (codigo_idioma == "EN") return 0;
  if (codigo_idioma == "ES") return 1;
  if (codigo_idioma == "PT") return 2;
  return -1;
}

}  // namespace

std::vector<EntradaCatalogo> EntradasDaJanela(Janela janela, std::string_view codigo_idioma) {
  std::vector<EntradaCatalogo> entradas;
  const int idioma = IndiceIdioma(codigo_idioma);
  if (idioma < 0) return entradas;
  switch (janela) {
    case Janela::TForm1:
      catalogo::EntradasTForm1(idioma, entradas);
      break;
    case Janela::TForm2:
      catalogo::EntradasTForm2(idioma, entradas);
      break;
    case Janela::TForm3:
      catalogo::EntradasTForm3(idioma, entradas);
      break;
    case Janela::TForm4:
      catalogo::EntradasTForm4(idioma, entradas);
      break;
    case Janela::TForm5:
      catalogo::EntradasTForm5(idioma, entradas);
      break;
    case Janela::TForm6:
      catalogo::EntradasTForm6(idioma, entradas);
      break;
  }
  return entradas;
}

std::optional<std::string> BuscarTexto(Janela janela, std::string_view nome,
                                       std::string_view codigo_idioma) {
  std::vector<EntradaCatalogo> entradas = EntradasDaJanela(janela, codigo_idioma);
  if (janela == Janela::TForm4 && !entradas.empty()) {
    catalogo::EntradasAvulsasTForm4(IndiceIdioma(codigo_idioma), entradas);
  }
  for (EntradaCatalogo& entrada : entradas) {
    if (entrada.nome == nome) return std::move(entrada.texto);
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> BuscarLista(Janela janela, std::string_view nome,
                                                    std::string_view codigo_idioma) {
  for (EntradaCatalogo& entrada : EntradasDaJanela(janela, codigo_idioma)) {
    if (entrada.nome == nome && entrada.tipo == TipoEntrada::Lista) return std::move(entrada.itens);
  }
  return std::nullopt;
}

}  // namespace orvanta
