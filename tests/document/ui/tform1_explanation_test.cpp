#include <gtest/gtest.h>

#include "document/explanation.hpp"
#include "localization/catalogue.hpp"
#include "shell/ui/tform1_fixture.hpp"

namespace orvanta::ui::teste {
namespace {

using orvanta::teste::Cp;

// The block as the catalogue's texts of a language make it.
std::string BlocoDoIdioma(const char* idioma) {
  static constexpr const char* kNomes[8] = {
      "Txt_NumerosPrimos", "Txt_NumerosCompostos", "Txt_Decomposicao", "Txt_ExemploDecomposicao",
      "Txt_MMC",           "Txt_ExemploMMC",       "Txt_MDC",          "Txt_ExemploMDC"};
  TextosExplicacao textos;
  for (std::size_t i = 0; i < textos.size(); ++i) {
    textos[i] = BuscarTexto(Janela::TForm1, kNomes[i], idioma).value_or("<missing>");
  }
  const std::string caption =
      BuscarTexto(Janela::TForm1, "Button_Explicacao", idioma).value_or("<missing>");
  return Bloco_Explicacao(caption, textos);
}

class ExplicacaoTeste : public TForm1EmPasta {
 protected:
  void ExpectCursorNoInicio() {
    EXPECT_EQ(Vista()->InicioSelecao(), 1u);
    EXPECT_EQ(Vista()->FimSelecao(), 1u);
  }
};

TEST_F(ExplicacaoTeste, OnAnEmptyViewTheViewHoldsExactlyTheBlock) {
  EXPECT_FALSE(form_->Explicacao_Exibida());
  Pressionar(Qt::Key_F3);
  const std::string bloco = BlocoDoIdioma("EN");
  EXPECT_EQ(TextoVista(), bloco);
  EXPECT_TRUE(bloco.starts_with(Cp(
      "=============================\r\nBrief explanation\r\n=============================\r\n\r\n"
      "Prime  Numbers\r\n")));
  EXPECT_TRUE(bloco.ends_with(std::string(kLinhaSeparadora) + "\r\n\r\n"));
  EXPECT_TRUE(form_->Explicacao_Exibida());
  ExpectCursorNoInicio();
}

TEST_F(ExplicacaoTeste, StandsAboveTheResultsOnceAndOnlyMovesToTheTopAfterwards) {
  Preencher(1, QStringLiteral("12"));
  Preencher(2, QStringLiteral("18"));
  Marcar({"CheckBox_MMC"});
  Calcular();
  AdicionarNovo();
  Preencher(1, QStringLiteral("35"));
  Marcar({"CheckBox_Fatoracao"});
  Calcular();
  const std::string resultados = TextoVista();

  Clicar(Filho<QPushButton>("Button_Explicacao"));
  const std::string com_explicacao = BlocoDoIdioma("EN") + resultados;
  EXPECT_EQ(TextoVista(), com_explicacao);
  ExpectCursorNoInicio();

  // "Go to..." still finds each block; calculating again replaces it below the explanation.
  Lista()->setCurrentIndex(1);
  Clicar(Filho<QPushButton>("Button_Calculo_Ir"));
  EXPECT_TRUE(Vista()->TextoSelecionado().starts_with(Cp("Nº[1] Calculation")));
  Calcular();
  EXPECT_EQ(TextoVista(), com_explicacao);

  // The second time only the caret moves, from the menu item as from the button.
  Vista()->Selecionar(100, 200);
  Filho<QAction>("MI_Explicacao")->trigger();
  EXPECT_EQ(TextoVista(), com_explicacao);
  ExpectCursorNoInicio();
}

TEST_F(ExplicacaoTeste, NewAndOpenTakeItAwayAndItCanBeShownAgainInTheCurrentLanguage) {
  Pressionar(Qt::Key_F3);
  const QString arquivo = Caminho("doc.orvanta_lcm_gcd");
  dialogos_.respostas_salvar.push_back(arquivo);
  Pressionar(Qt::Key_N, Qt::ControlModifier);  // blank document: no question
  EXPECT_EQ(TextoVista(), "");
  EXPECT_FALSE(form_->Explicacao_Exibida());

  form_->PTraduzir("ES");
  Pressionar(Qt::Key_F3);
  EXPECT_EQ(TextoVista(), BlocoDoIdioma("ES"));

  dialogos_.respostas_abrir.push_back(arquivo);
  Pressionar(Qt::Key_A, Qt::ControlModifier);
  EXPECT_FALSE(form_->Explicacao_Exibida());
  Pressionar(Qt::Key_F3);
  // The blank document's one calculation, calculated again in Spanish, below it.
  TextosCampos zeros;
  zeros.fill("0");
  const std::string bloco =
      TextoDoBloco(Montar_Bloco("1", zeros, {false, false, false, false},
                                ContextoCalculo{kLinhaConfigPadrao, *TextosCalculoDoIdioma("ES")})
                       .linhas);
  EXPECT_EQ(TextoVista(), BlocoDoIdioma("ES") + bloco);
}

}  // namespace
}  // namespace orvanta::ui::teste
