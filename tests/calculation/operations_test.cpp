#include "calculation/operations.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using teste::Cp;
using teste::LinhasCrLf;
using ::testing::Contains;
using ::testing::ElementsAre;

using Operacao = std::string (*)(const EstadoCalculo&, const ContextoCalculo&);

std::vector<std::string> Executar(Operacao operacao, std::vector<int32_t> valores,
                                  const char* linha_config = ",2N.10", const char* idioma = "EN") {
  EstadoCalculo estado;
  for (int32_t v : valores) estado.Valores[estado.Qtd_Valores++] = v;
  const TextosCalculo textos = *TextosCalculoDoIdioma(idioma);
  const std::string texto = operacao(estado, ContextoCalculo{linha_config, textos});
  EXPECT_TRUE(texto.ends_with("\r\n\r\n"));
  std::vector<std::string> linhas;
  for (const auto& linha : LinhasCrLf(texto)) linhas.push_back(cp1252::ToUtf8(linha));
  return linhas;
}

std::vector<std::string> Linhas(int32_t a) { return Tabela_Divisao(std::vector{a}, ",2N.10").linhas; }

TEST(TabelaDivisaoTest, RowsPadWithDotsAndEndWithTheDivisor) {
  EXPECT_THAT(Tabela_Divisao(std::vector{12, 18}, ",2N.10").linhas,
              ElementsAre(" 12, 18 |2", " .6, .9 |2", " .3, .9 |3", " .1, .3 |3", " .1, .1 |"));
  EXPECT_THAT(Linhas(12), ElementsAre("12 |2", ".6 |2", ".3 |3", ".1 |"));
  EXPECT_THAT(Linhas(13), ElementsAre("13 |13", ".1 |"));
  EXPECT_THAT(Linhas(1), ElementsAre("1 |"));
  EXPECT_THAT(Tabela_Divisao(std::vector{7, 1, 7}, ",2N.10").linhas,
              ElementsAre(" 7, 1, 7 |7", " 1, 1, 1 |"));
  const auto com_um = Tabela_Divisao(std::vector{4096, 1}, ",2N.10").linhas;
  EXPECT_EQ(com_um[0], " 4.096, 1 |2");
  EXPECT_EQ(com_um[1], " 2.048, 1 |2");
  const auto sem_grupos = Tabela_Divisao(std::vector{4096, 1296}, ",2N.00").linhas;
  EXPECT_EQ(sem_grupos[0], " 4096, 1296 |2");
  EXPECT_EQ(sem_grupos[1], " 2048, .648 |2");
}

TEST(TabelaDivisaoTest, LargePrimesAreFoundWithoutSteppingThroughEveryCandidate) {
  const auto tabela = Tabela_Divisao(std::vector{2147483647, 2147483629, 6}, ",2N.10");
  EXPECT_THAT(tabela.divisores, ElementsAre(2, 3, 2147483629, 2147483647));
  EXPECT_EQ(tabela.linhas.back(), " ............1, ............1, 1 |");
}

TEST(FatoracaoTest, TwelveAndEighteen) {
  EXPECT_THAT(Executar(Fatoracao, {12, 18}),
              ElementsAre("Decomposition in prime factors", std::string(30, '-'), "", " 12, 18 |2",
                          " .6, .9 |2", " .3, .9 |3", " .1, .3 |3", " .1, .1 |", "", "Result:", "",
                          ":. d.p.f.(12, 18) = 2 × 2 × 3 × 3", "",
                          "The decomposition in prime factors of the numbers 12, 18 is equal to 2 × ",
                          "2  ×  3  ×  3.", ""));
}

TEST(FatoracaoTest, SingleValuesAndDuplicates) {
  const auto doze = Executar(Fatoracao, {12});
  EXPECT_THAT(doze, Contains(":. d.p.f.(12) = 2 × 2 × 3"));
  EXPECT_THAT(doze, Contains("The decomposition in prime factors of the number 12 is equal to 2 × 2 ×  "));
  EXPECT_THAT(doze, Contains("3."));
  const auto um = Executar(Fatoracao, {1});
  EXPECT_THAT(um, Contains(":. d.p.f.(1) = "));
  EXPECT_THAT(um, Contains("The decomposition in  prime  factors  of  the  number  1  is  equal  to  "));
  EXPECT_THAT(Executar(Fatoracao, {7, 1, 7}), Contains(":. d.p.f.(7, 1, 7) = 7"));
}

TEST(MMCTest, TwelveAndEighteen) {
  EXPECT_THAT(Executar(MMC, {12, 18}),
              ElementsAre("Least Common Multiple - LCM", std::string(27, '-'), "", " 12, 18 |2",
                          " .6, .9 |2", " .3, .9 |3", " .1, .3 |3", " .1, .1 |", "", "Result:", "",
                          ":. l.c.m.(12, 18) = 2 × 2 × 3 × 3 = 36", "",
                          "The least common  multiple  of  the  numbers  12,  18  is  equal  to  36.",
                          ""));
}

TEST(MMCTest, EdgeCases) {
  const auto sete = Executar(MMC, {7});
  EXPECT_THAT(sete, Contains(":. l.c.m.(7) = 7 = 7"));
  EXPECT_THAT(sete, Contains("The  least  common  multiple  of  a  single  number  is  he."));
  EXPECT_THAT(Executar(MMC, {1}), Contains(":. l.c.m.(1) =  = 1"));
  EXPECT_THAT(Executar(MMC, {6, 10, 15}), Contains(":. l.c.m.(6, 10, 15) = 2 × 3 × 5 = 30"));
  EXPECT_THAT(Executar(MMC, {4, 4}), Contains(":. l.c.m.(4, 4) = 2 × 2 = 4"));
  const auto catalogo = Executar(MMC, {4096, 1296, 729});
  EXPECT_THAT(catalogo, Contains("The least common multiple of the numbers 4.096, 1.296, 729 is equal  to  "));
  EXPECT_THAT(catalogo, Contains("2.985.984."));
}

// The product of two primes near 2^31 exceeds 2^53 and of three exceeds 2^63: the result must
// still be exact.
TEST(MMCTest, ExactProductBeyondDoublePrecisionAnd64Bits) {
  EXPECT_THAT(Executar(MMC, {2147483647, 2147483629}),
              Contains(":. l.c.m.(2.147.483.647, 2.147.483.629) = 2.147.483.629 × 2.147.483.647 = "
                       "4.611.685.975.477.714.963"));
  const auto tres = Executar(MMC, {2147483647, 2147483629, 2147483587}, ",2N.00");
  EXPECT_THAT(tres, Contains(":. l.c.m.(2147483647, 2147483629, 2147483587) = 2147483587 × "
                             "2147483629 × 2147483647 = 9903519940736477367306812281"));
}

TEST(MDCTest, TwelveAndEighteen) {
  EXPECT_THAT(Executar(MDC, {12, 18}),
              ElementsAre("Greatest Common Divisor - GCD", std::string(29, '-'), "", "18 |2",
                          ".9 |3", ".3 |3", ".1 |", "", "12 |2", ".6 |2", ".3 |3", ".1 |", "", "",
                          "d.p.f.(18) = 2 × 3 × 3", "d.p.f.(12) = 2 × 2 × 3", "", "Result:", "",
                          ":. g.c.d.(12, 18) = 2 × 3 = 6", "",
                          "The greatest common divisor  of  the  numbers  12,  18  is  equal  to  6.",
                          ""));
}

struct CasoMDC {
  std::vector<int32_t> valores;
  const char* linha_resultado;
};

TEST(MDCTest, SharedFactorsCountMultiplicity) {
  const CasoMDC casos[] = {
      {{8, 12, 20}, ":. g.c.d.(8, 12, 20) = 2 × 2 = 4"},
      {{12, 1}, ":. g.c.d.(12, 1) = 1"},
      {{4, 9}, ":. g.c.d.(4, 9) = 1"},
      {{7}, ":. g.c.d.(7) = 7 = 7"},
      {{1}, ":. g.c.d.(1) = 1"},
      {{18, 12}, ":. g.c.d.(18, 12) = 2 × 3 = 6"},
      {{8, 24}, ":. g.c.d.(8, 24) = 2 × 2 × 2 = 8"},
      {{24, 36}, ":. g.c.d.(24, 36) = 2 × 2 × 3 = 12"},
      {{4096, 1296}, ":. g.c.d.(4.096, 1.296) = 2 × 2 × 2 × 2 = 16"},
      {{2147483647, 2147483647}, ":. g.c.d.(2.147.483.647, 2.147.483.647) = 2.147.483.647 = 2.147.483.647"},
  };
  for (const auto& caso : casos) {
    EXPECT_THAT(Executar(MDC, caso.valores), Contains(caso.linha_resultado)) << caso.linha_resultado;
  }
  const auto oito = Executar(MDC, {8, 12, 20});
  EXPECT_THAT(oito, Contains("d.p.f.(20) = 2 × 2 × 5"));
  EXPECT_THAT(oito, Contains("d.p.f.(8) = 2 × 2 × 2"));
  EXPECT_THAT(Executar(MDC, {12, 1}), Contains("d.p.f.(1) = "));
  EXPECT_THAT(Executar(MDC, {7}),
              Contains("The  greatest  common  divisor  of  a  single  number  is  he."));
}

TEST(DSTest, FourThousandAndNinetySixAndOneThousandTwoHundredNinetySix) {
  EXPECT_THAT(Executar(DS, {4096, 1296}),
              ElementsAre("GCD - By Successive Division", std::string(28, '-'), "", "",
                          " 4.096 ÷ 1.296 = 3 Rest = 208", "", " 1.296 ÷ 208 = 6 Rest = 48", "",
                          " 208 ÷ 48 = 4 Rest = 16", "", " 48 ÷ 16 = 3 Rest = 0", "", "Result:", "",
                          ":. g.c.d.(4.096, 1.296) = 16", "",
                          "The greatest common divisor of the numbers 4.096, 1.296 is equal  to  16.",
                          ""));
}

TEST(DSTest, EdgeCases) {
  const auto doze = Executar(DS, {12, 18});
  EXPECT_THAT(doze, Contains(" 18 ÷ 12 = 1 Rest = 6"));
  EXPECT_THAT(doze, Contains(":. g.c.d.(12, 18) = 6"));
  EXPECT_THAT(Executar(DS, {5, 5}), Contains(" 5 ÷ 5 = 1 Rest = 0"));
  EXPECT_THAT(Executar(DS, {7, 1}), Contains(" 7 ÷ 1 = 7 Rest = 0"));
  EXPECT_THAT(Executar(DS, {12, 18}, ",2N.10", "ES"), Contains(" 18 ÷ 12 = 1 Resto = 6"));
  for (const auto& valores : {std::vector<int32_t>{7}, std::vector<int32_t>{2, 3, 4}}) {
    EXPECT_THAT(Executar(DS, valores),
                ElementsAre("GCD - By Successive Division", std::string(28, '-'), "", "",
                            "The calculation by successive division can only be used to identify the  ",
                            "greatest  common  divisor  of  two  numbers.", ""));
  }
}

TEST(LanguagesTest, SpanishGcdTitleKeepsItsTrailingSpaceInTheUnderline) {
  const auto linhas = Executar(MDC, {12, 18}, ",2N.10", "ES");
  EXPECT_EQ(linhas[0], "Máximo Común Divisor - MCD ");
  EXPECT_EQ(linhas[1], std::string(27, '-'));
  EXPECT_THAT(linhas, Contains(":. m.c.d.(12, 18) = 2 × 3 = 6"));
  EXPECT_THAT(linhas, Contains("Resultados:"));
  const auto pt = Executar(MMC, {12, 18}, ",2N.10", "PT");
  EXPECT_EQ(pt[0], "Mínimo Múltiplo Comum - MMC");
  EXPECT_THAT(pt, Contains(":. m.m.c.(12, 18) = 2 × 2 × 3 × 3 = 36"));
}

}  // namespace
}  // namespace orvanta
