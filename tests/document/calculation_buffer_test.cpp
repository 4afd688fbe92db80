#include "document/calculation_buffer.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using teste::Cp;
using ::testing::ElementsAre;

TEST(BufferCalculosTest, StartsAsTheBlankDocument) {
  BufferCalculos buffer;
  EXPECT_EQ(buffer.Linhas().size(), 13u);
  EXPECT_EQ(buffer.Texto(), kTexto_Inicial);
  EXPECT_EQ(kTexto_Inicial.size(), 28u);
  EXPECT_FALSE(buffer.Documento_Alterado());
}

TEST(BufferCalculosTest, AddingACalculationAppendsTwelveLinesAndCounts) {
  BufferCalculos buffer;
  buffer.Acrescentar_Calculo(2);
  const auto& linhas = buffer.Linhas();
  ASSERT_EQ(linhas.size(), 25u);
  EXPECT_EQ(linhas[0], "2");
  EXPECT_EQ(linhas[13], "2");
  for (std::size_t i = 14; i <= 24; ++i) EXPECT_EQ(linhas[i], "") << i;
  EXPECT_TRUE(buffer.Documento_Alterado());
}

TEST(BufferCalculosTest, IndexOfAFieldFollowsTheCurrentCalculation) {
  BufferCalculos buffer;
  EXPECT_EQ(buffer.BuscaIndice(12, 3), 36);
  EXPECT_EQ(buffer.BuscaIndice(1, 1), 1);
  EXPECT_EQ(buffer.BuscaIndice(12, 0), 0);
}

TEST(BufferCalculosTest, StoresAndReadsACalculation) {
  BufferCalculos buffer;
  buffer.Acrescentar_Calculo(2);
  TextosCampos valores;
  valores.fill("0");
  valores[0] = "12";
  valores[4] = "2147483648";
  buffer.Gravar_Calculo(2, valores, "SNSN");
  EXPECT_EQ(buffer.Linhas()[14], "12");
  EXPECT_EQ(buffer.Linhas()[18], "2147483648");
  EXPECT_EQ(buffer.Linhas()[24], "SNSN");
  const auto lido = buffer.Ler_Calculo(2);
  EXPECT_EQ(lido.valores, valores);
  EXPECT_EQ(lido.flags, "SNSN");
  EXPECT_EQ(buffer.Ler_Calculo(1).flags, "");

  // No calculation selected: nothing is written.
  const std::string antes = buffer.Texto();
  buffer.Gravar_Calculo(0, valores, "SSSS");
  EXPECT_EQ(buffer.Texto(), antes);

  buffer.Reiniciar_Buffer();
  EXPECT_FALSE(buffer.Documento_Alterado());
}

TEST(FlagStringTest, EncodesAndDecodesTicks) {
  EXPECT_EQ(ChekBox_Gravar({true, false, true, false}), "SNSN");
  EXPECT_THAT(ChekBox_Mostrar("sNsN"), ElementsAre(true, false, true, false));
  EXPECT_THAT(ChekBox_Mostrar("SSSS"), ElementsAre(true, true, true, true));
  EXPECT_THAT(ChekBox_Mostrar("SS"), ElementsAre(false, false, false, false));
  EXPECT_THAT(ChekBox_Mostrar("SxYS"), ElementsAre(true, false, false, true));
  EXPECT_THAT(ChekBox_Mostrar(""), ElementsAre(false, false, false, false));
}

std::string Bloco(int numero) {
  return Marcador_Calculo(std::to_string(numero)) + " Calculation\r\n\r\n" +
         std::string(kLinhaSeparadora) + "\r\n";
}

TEST(LocalizarBlocoTest, FindsTheBlockOfItsOwnNumberOnly) {
  std::string texto;
  for (int n = 10; n >= 1; --n) texto += Bloco(n);
  const auto um = Localizar_Bloco(texto, "1");
  ASSERT_TRUE(um.has_value());
  EXPECT_EQ(texto.substr(um->inicio - 1, um->fim - um->inicio), Bloco(1));
  EXPECT_EQ(um->fim, texto.size() + 1);
  const auto dez = Localizar_Bloco(texto, "10");
  ASSERT_TRUE(dez.has_value());
  EXPECT_EQ(dez->inicio, 1u);
  EXPECT_EQ(texto.substr(dez->inicio - 1, dez->fim - dez->inicio), Bloco(10));
  EXPECT_FALSE(Localizar_Bloco(texto, "11").has_value());
  EXPECT_FALSE(Localizar_Bloco("", "1").has_value());
}

TEST(LocalizarBlocoTest, SkipsASeparatorThatStandsBeforeTheMarker) {
  const std::string explicacao = "Brief\r\n" + std::string(kLinhaSeparadora) + "\r\n\r\n";
  const std::string texto = explicacao + Bloco(1) + Bloco(2);
  const auto dois = Localizar_Bloco(texto, "2");
  ASSERT_TRUE(dois.has_value());
  EXPECT_EQ(texto.substr(dois->inicio - 1, dois->fim - dois->inicio), Bloco(2));
  EXPECT_EQ(Marcador_Calculo("7"), Cp("Nº[7]"));
}

}  // namespace
}  // namespace orvanta
