#include "document/recalculation.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using ::testing::Contains;

DocumentoRecalculado Abrir(const std::string& arquivo, const char* linha = ",2N.10") {
  static const TextosCalculo ingles = *TextosCalculoDoIdioma("EN");
  const LeituraDocumento leitura = Ler_Documento(teste::LerDadoDeTeste("documents/" + arquivo));
  EXPECT_FALSE(leitura.recusa.has_value());
  return RecalcularDocumento(leitura, ContextoCalculo{linha, ingles});
}

TEST(RecalcularDocumentoTest, BlocksFollowEachOtherInOrder) {
  const auto documento = Abrir("two_calculations.orvanta_lcm_gcd");
  const std::string texto = TextoDoBloco(documento.linhas_resultado);
  const auto um = Localizar_Bloco(texto, "1");
  const auto dois = Localizar_Bloco(texto, "2");
  ASSERT_TRUE(um && dois);
  EXPECT_EQ(um->inicio, 1u);
  EXPECT_EQ(dois->inicio, um->fim);
  EXPECT_EQ(dois->fim, texto.size() + 1);
  EXPECT_THAT(documento.linhas_resultado, Contains(":. l.c.m.(12, 18) = 2 \xD7 2 \xD7 3 \xD7 3 = 36"));
  EXPECT_THAT(documento.linhas_resultado, Contains(":. g.c.d.(30, 45) = 3 \xD7 5 = 15"));
  EXPECT_EQ(documento.buffer.Texto(),
            teste::LerDadoDeTeste("documents/two_calculations.orvanta_lcm_gcd"));
}

TEST(RecalcularDocumentoTest, ANeverCalculatedCalculationIsStoredBackAsZeros) {
  const auto documento = Abrir("calculation2_empty.orvanta_lcm_gcd");
  const auto calculo = documento.buffer.Ler_Calculo(2);
  for (const auto& valor : calculo.valores) EXPECT_EQ(valor, "0");
  EXPECT_EQ(calculo.flags, "NNNN");
  const std::string texto = TextoDoBloco(documento.linhas_resultado);
  const auto dois = Localizar_Bloco(texto, "2");
  ASSERT_TRUE(dois);
  EXPECT_THAT(texto.substr(dois->inicio - 1), ::testing::HasSubstr("can  not  be  performed"));
}

}  // namespace
}  // namespace orvanta
