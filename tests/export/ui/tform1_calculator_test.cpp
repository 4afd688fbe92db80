#include <gtest/gtest.h>

#include "shell/ui/tform1_fixture.hpp"

namespace orvanta::ui::teste {
namespace {

class CalculadoraTeste : public TForm1EmPasta {
 protected:
  void Calculadora() { Pressionar(Qt::Key_F4); }
};

TEST_F(CalculadoraTeste, WithoutAFocusedFieldStartsAtZeroAndWritesNothing) {
  const QStringList campos = CamposMostrados();
  dialogos_.respostas_calculadora.push_back(5);
  Calculadora();
  ASSERT_EQ(dialogos_.pedidos_calculadora.size(), 1u);
  EXPECT_EQ(dialogos_.pedidos_calculadora[0].titulo, QStringLiteral("Calculator"));
  EXPECT_EQ(dialogos_.pedidos_calculadora[0].valor_inicial, 0);
  EXPECT_EQ(dialogos_.pedidos_calculadora[0].simbolo_decimal, QLatin1Char(','));
  EXPECT_EQ(CamposMostrados(), campos);
}

TEST_F(CalculadoraTeste, WritesTheIntegralPartBackIntoTheFieldThatLastHadTheFocus) {
  const struct {
    std::optional<double> resposta;
    const char* mostrado;
  } casos[] = {{2468, "2.468"},
               {12.75, "12"},
               {-7.9, "-7"},
               {1e10, "10.000.000.000"},
               {std::nullopt, "1.234"}};
  for (const auto& caso : casos) {
    Preencher(3, QStringLiteral("1234"));
    Focar(Vista());
    ASSERT_EQ(form_->Edit_Ativo(), "Edit_Valor03");
    dialogos_.respostas_calculadora.push_back(caso.resposta);
    Calculadora();
    EXPECT_EQ(dialogos_.pedidos_calculadora.back().valor_inicial, 1234);
    EXPECT_EQ(Campo(3)->text(), QString::fromUtf8(caso.mostrado)) << caso.mostrado;
    EXPECT_EQ(form_->Edit_Ativo(), "Edit_Valor03");
    for (int i : {1, 2, 4, 10}) EXPECT_EQ(Campo(i)->text(), QStringLiteral("0")) << i;
  }
}

TEST_F(CalculadoraTeste, StartsFromTheTextAsTypedWithTheCurrentSettings) {
  // Still in the field, not yet normalized.
  Digitar(Campo(5), QStringLiteral("12,7"));
  dialogos_.respostas_calculadora.push_back(100);
  Calculadora();
  EXPECT_DOUBLE_EQ(dialogos_.pedidos_calculadora.back().valor_inicial, 12.7);
  EXPECT_EQ(Campo(5)->text(), QStringLiteral("100"));

  // Decimal point and comma grouping.
  form_->DefinirLinhaConfig(".2N,10");
  Digitar(Campo(6), QStringLiteral("1,234.5"));
  dialogos_.respostas_calculadora.push_back(2469.5);
  Calculadora();
  EXPECT_DOUBLE_EQ(dialogos_.pedidos_calculadora.back().valor_inicial, 1234.5);
  EXPECT_EQ(dialogos_.pedidos_calculadora.back().simbolo_decimal, QLatin1Char('.'));
  EXPECT_EQ(Campo(6)->text(), QStringLiteral("2,469"));
}

}  // namespace
}  // namespace orvanta::ui::teste
