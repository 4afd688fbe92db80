#include "calculation/calculation_block.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using teste::Cp;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

TextosCampos Campos(const std::vector<std::string>& valores) {
  TextosCampos textos;
  textos.fill("0");
  std::size_t i = 0;
  for (const auto& valor : valores) textos[i++] = Cp(valor);
  return textos;
}

BlocoCalculo Montar(const TextosCampos& textos, FlagsOperacoes flags = {true, true, true, true},
                    const char* idioma = "EN", const char* linha = ",2N.10",
                    const char* numero = "1") {
  const TextosCalculo textos_calculo = *TextosCalculoDoIdioma(idioma);
  return Montar_Bloco(numero, textos, flags, ContextoCalculo{linha, textos_calculo});
}

std::vector<std::string> Utf8(const std::vector<std::string>& linhas) {
  std::vector<std::string> resultado;
  for (const auto& linha : linhas) resultado.push_back(cp1252::ToUtf8(linha));
  return resultado;
}

const std::vector<std::string> kLinhasErroZero = {
    "Nº[1] Calculation", "", "",
    "The decomposition in prime factors can  not  be  performed  in  numbers  ",
    "smaller  or  equal  to  zero  (0).", "", "========================================="};

// Whole blocks compared with golden files of the exact bytes the result view holds.
struct CasoDourado {
  const char* arquivo;
  std::vector<std::string> valores;
  const char* idioma;
  const char* linha;
};

TEST(MontarBlocoTest, MatchesGoldenWorkings) {
  const CasoDourado casos[] = {
      {"12_18_en.txt", {"12", "18"}, "EN", ",2N.10"},
      {"4096_1296_729_en.txt", {"4.096", "1.296", "729"}, "EN", ",2N.10"},
      {"12_18_es.txt", {"12", "18"}, "ES", ",2N.10"},
      {"4096_1296_pt.txt", {"4.096", "1.296"}, "PT", ",2N.10"},
      {"1_en.txt", {"1"}, "EN", ",2N.10"},
      {"7_en.txt", {"7"}, "EN", ",2N.10"},
      {"12_en.txt", {"12"}, "EN", ",2N.10"},
  };
  for (const auto& caso : casos) {
    const BlocoCalculo bloco = Montar(Campos(caso.valores),
                                      {true, true, true, true}, caso.idioma, caso.linha);
    EXPECT_EQ(TextoDoBloco(bloco.linhas), teste::LerDadoDeTeste(std::string("workings/") + caso.arquivo))
        << caso.arquivo;
  }
}

TEST(MontarBlocoTest, GroupingStylesShapeEveryNumber) {
  const struct {
    const char* linha;
    const char* resultado_mmc;
  } casos[] = {
      {",2N.00", ":. l.c.m.(123456789, 1000) = 2 × 2 × 2 × 3 × 3 × 5 × 5 × 5 × 3607 × 3803 = 123456789000"},
      {",2N.10", ":. l.c.m.(123.456.789, 1.000) = 2 × 2 × 2 × 3 × 3 × 5 × 5 × 5 × 3.607 × 3.803 = 123.456.789.000"},
      {",2N.20", ":. l.c.m.(1.23.45.67.89, 10.00) = 2 × 2 × 2 × 3 × 3 × 5 × 5 × 5 × 36.07 × 38.03 = 12.34.56.78.90.00"},
      {",2N.30", ":. l.c.m.(12.34.56.789, 1.000) = 2 × 2 × 2 × 3 × 3 × 5 × 5 × 5 × 3.607 × 3.803 = 1.23.45.67.89.000"},
      {".2N 10", ":. l.c.m.(123 456 789, 1 000) = 2 × 2 × 2 × 3 × 3 × 5 × 5 × 5 × 3 607 × 3 803 = 123 456 789 000"},
  };
  for (const auto& caso : casos) {
    TextosCampos textos;
    textos.fill("0");
    textos[0] = "123456789";
    textos[1] = "1000";
    const auto linhas = Utf8(Montar(textos, {false, true, false, false}, "EN", caso.linha).linhas);
    EXPECT_THAT(linhas, Contains(caso.resultado_mmc)) << caso.linha;
  }
}

TEST(MontarBlocoTest, NothingTickedGivesHeaderEmptyLineAndSeparator) {
  EXPECT_THAT(Utf8(Montar(Campos({"4.096", "1.296", "729"}), {false, false, false, false}).linhas),
              ElementsAre("Nº[1] Calculation", "", "========================================="));
  EXPECT_EQ(Montar(Campos({"5"}), {false, false, false, false}, "PT", ",2N.10", "10").linhas[0],
            Cp("Nº[10] Cálculo"));
}

TEST(MontarBlocoTest, InvalidInputsGiveTheZeroMessage) {
  const std::vector<std::vector<std::string>> casos = {
      {},                       // all ten zero
      {"-3", "8"},              // a negative value
      {"5000000000"},           // reset to zero by the range pass, nothing left
      {"-5000000000", "8"},     // below the 32-bit range still counts as negative
      {"abc", "-"},
  };
  for (const auto& valores : casos) {
    EXPECT_EQ(Utf8(Montar(Campos(valores)).linhas), kLinhasErroZero);
  }
}

TEST(MontarBlocoTest, DecimalAndOutOfRangeTextsNeverStopTheCalculation) {
  const auto bloco = Montar(Campos({"12,7", "18"}), {false, true, false, false});
  EXPECT_THAT(Utf8(bloco.linhas), Contains(":. l.c.m.(12, 18) = 2 × 2 × 3 × 3 = 36"));
  EXPECT_EQ(bloco.textos[0], "12,7");  // a text is only rewritten when it is reset

  const auto grande = Montar(Campos({"10", "0", "0", "0", "2147483648"}), {false, true, false, false});
  EXPECT_EQ(grande.textos[4], "0");
  EXPECT_THAT(Utf8(grande.linhas), Contains(":. l.c.m.(10) = 2 × 5 = 10"));

  const auto enorme = Montar(Campos({std::string(400, '9'), "6"}), {false, true, false, false});
  EXPECT_THAT(Utf8(enorme.linhas), Contains(":. l.c.m.(6) = 2 × 3 = 6"));
}

TEST(MontarBlocoTest, OrganizesInputsLikeThePupilTypedThem) {
  const auto zero_no_meio = Montar(Campos({"12", "0", "18"}), {true, false, false, false});
  EXPECT_THAT(Utf8(zero_no_meio.linhas), Contains(":. d.p.f.(12, 18) = 2 × 2 × 3 × 3"));

  const auto uns = Montar(Campos({"1", "7", "1", "1,5"}), {true, false, false, false});
  EXPECT_THAT(Utf8(uns.linhas), Contains(":. d.p.f.(1, 7) = 7"));
  EXPECT_EQ(uns.textos[2], "0");
  EXPECT_EQ(uns.textos[3], "0");
}

TEST(OrganizarValoresTest, FillsSlotsInFieldOrder) {
  TextosCampos textos;
  textos.fill("0");
  textos[1] = "30";
  textos[4] = "20";
  textos[8] = "10";
  const auto organizados = OrganizarValores(textos, ",2N.10");
  EXPECT_EQ(organizados.estado.Qtd_Valores, 3);
  EXPECT_THAT(organizados.estado.Valores, ElementsAre(30, 20, 10, 0, 0, 0, 0, 0, 0, 0));
  const auto limite = OrganizarValores(Campos({"2147483647", "2147483647,9"}), ",2N.10");
  EXPECT_EQ(limite.estado.Qtd_Valores, 2);
  EXPECT_EQ(limite.estado.Valores[1], 2147483647);
}

struct CasoCampo {
  const char* digitado;
  const char* mostrado;
};

TEST(NormalizarCampoTest, LeavingAFieldShowsTheGroupedIntegerPart) {
  const CasoCampo casos[] = {
      {"4096", "4.096"}, {"12,7", "12"},   {"abc", "0"}, {"", "0"}, {"-15", "-15"},
      {"1-5", "15"},     {"5000000000", "5.000.000.000"}, {"1.234,9", "1.234"},
      {"99999999999999999999999", "99.999.999.999.999.991.611.392"},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(NormalizarCampo(caso.digitado, ",2N.10"), caso.mostrado) << caso.digitado;
  }
  EXPECT_EQ(NormalizarCampo(std::string(400, '9'), ",2N.10"), "0");
}

}  // namespace
}  // namespace orvanta
