#include "localization/countries.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "calculation/cp1252.hpp"

namespace orvanta {
namespace {

std::string U(std::string_view utf8) {
  return cp1252::FromUtf8(utf8);
}

TEST(Paises, TableHas117RowsInCodeOrderWithUniqueCodesAndNames) {
  const auto& tabela = TabelaPaises();
  ASSERT_EQ(tabela.size(), 117u);
  std::set<std::string> pt, es, en;
  for (std::size_t i = 0; i < tabela.size(); ++i) {
    const Pais& p = tabela[i];
    EXPECT_EQ(p.codigo.size(), 2u);
    if (i > 0) EXPECT_LT(tabela[i - 1].codigo, p.codigo);
    EXPECT_TRUE(pt.insert(p.nome_pt).second) << p.nome_pt;
    EXPECT_TRUE(es.insert(p.nome_es).second) << p.nome_es;
    EXPECT_TRUE(en.insert(p.nome_en).second) << p.nome_en;
  }
  std::vector<std::string> codigos;
  for (const Pais& p : tabela) codigos.push_back(p.codigo);
  EXPECT_EQ(CodigosPaises(), codigos);

  EXPECT_EQ(tabela[0].codigo, "AA");
  EXPECT_EQ(tabela[15].nome_pt, "Brasil");
  EXPECT_EQ(tabela[15].nome_en, "Brazil");
  EXPECT_EQ(tabela[79].codigo, "OU");
  EXPECT_EQ(tabela[79].nome_pt, U("ZZ(Outros Países)"));
  EXPECT_EQ(tabela[79].nome_es, U("ZZ (Otros Países)"));
  EXPECT_EQ(tabela[116].nome_pt, U("Zimbabué"));
  EXPECT_EQ(tabela[101].nome_es, U("Santo Tomé y Príncipe"));
}

TEST(Paises, EightEnglishNamesKeepTheirFinalSpace) {
  std::vector<std::string> com_espaco;
  for (const Pais& p : TabelaPaises()) {
    if (p.nome_en.ends_with(' ')) com_espaco.push_back(p.nome_en);
    EXPECT_FALSE(p.nome_pt.ends_with(' '));
    EXPECT_FALSE(p.nome_es.ends_with(' '));
  }
  EXPECT_EQ(com_espaco,
            (std::vector<std::string>{"Barbados ", "Colombia ", "Ecuador ", "Honduras ", "Jamaica ",
                                      "Mexico ", "Uruguay ", "Venezuela "}));
}

TEST(Paises, NamesOfALanguageColumn) {
  EXPECT_EQ(NomesPaises("ES")[35], U("España"));
  EXPECT_EQ(NomesPaises("PT").size(), 117u);
  EXPECT_TRUE(NomesPaises("pt").empty());
  EXPECT_EQ(NomePais(TabelaPaises()[73], "EN"), "Mexico ");
  EXPECT_EQ(NomePais(TabelaPaises()[73], "XX"), "");
}

std::size_t Posicao(const std::vector<std::string>& lista, std::string_view utf8) {
  return static_cast<std::size_t>(std::find(lista.begin(), lista.end(), U(utf8)) - lista.begin());
}

TEST(Paises, SortedListPutsAccentedNamesBesideTheirPlainLettersAndOthersLast) {
  const auto pt = OrdenarNomesPaises(NomesPaises("PT"));
  ASSERT_EQ(pt.size(), 117u);
  const std::vector<std::string> inicio = {U("África do Sul"),  "Alemanha",   "Angola",
                                           U("Arábia Saudita"), U("Argélia"), "Argentina",
                                           U("Austrália"),      U("Áustria"), "Bahamas"};
  EXPECT_EQ(std::vector<std::string>(pt.begin(), pt.begin() + 9), inicio);
  // "Índia" among the I names, before "Indonésia".
  EXPECT_EQ(Posicao(pt, "Índia") + 1, Posicao(pt, "Indonésia"));
  EXPECT_LT(Posicao(pt, "Hungria"), Posicao(pt, "Índia"));
  EXPECT_EQ(pt.back(), U("ZZ(Outros Países)"));
  EXPECT_EQ(pt[pt.size() - 2], U("Zimbabué"));

  const auto es = OrdenarNomesPaises(NomesPaises("ES"));
  EXPECT_EQ(es.back(), U("ZZ (Otros Países)"));
  EXPECT_LT(Posicao(es, "Perú"), Posicao(es, "Polonia"));
  EXPECT_LT(Posicao(es, "Sudán"), Posicao(es, "Sur África"));
  EXPECT_LT(Posicao(es, "Guinea"), Posicao(es, "Guinea-Bissau"));

  const auto en = OrdenarNomesPaises(NomesPaises("EN"));
  EXPECT_EQ(en.front(), "Algeria");
  EXPECT_EQ(en.back(), "ZZ (Other Countries)");
  EXPECT_LT(Posicao(en, "Mauritius"), Posicao(en, "Mexico "));
  // Letter case does not decide the order.
  EXPECT_TRUE(NomePaisAntes("alemanha", "Angola"));
  EXPECT_TRUE(NomePaisAntes(U("Éden"), "Egito"));
}

}  // namespace
}  // namespace orvanta
