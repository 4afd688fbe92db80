#include "localization/catalogue.hpp"

#include <gtest/gtest.h>

#include <set>

#include "calculation/cp1252.hpp"
#include "calculation/calculation_texts.hpp"
#include "localization/window_messages.hpp"
#include "localization/main_window_messages.hpp"

namespace orvanta {
namespace {

std::string U(std::string_view utf8) {
  return cp1252::FromUtf8(utf8);
}

constexpr Janela kJanelas[] = {Janela::TForm1, Janela::TForm2, Janela::TForm3,
                               Janela::TForm4, Janela::TForm5, Janela::TForm6};
constexpr std::string_view kIdiomas[] = {"EN", "ES", "PT"};

TEST(Catalogo, LooksUpEntriesInEachLanguage) {
  struct Caso {
    Janela janela;
    std::string_view nome, en, es, pt;
  };
  const Caso casos[] = {
      {Janela::TForm1, "MM_Opcao", "Options", "Opciones", "Opções"},
      {Janela::TForm1, "Label_Calculo", "Nº. calculation:", "Nº. cálculo:", "Calculo Nº.:"},
      {Janela::TForm1, "Msg_Resultado", "Result:", "Resultados:", "Resultado:"},
      {Janela::TForm1, "CheckBox_DS", "GCD - By S.D.", "MCD - Por S.D.", "MDC - Por D.S."},
      {Janela::TForm2, "Label_Versao", "Release 1.0.0.2", "Liberar 1.0.0.2", "Versão 1.0.0.2"},
      {Janela::TForm3, "Label_Licensa", "License to Use", "Licencia de Uso", "Licença de Uso"},
      {Janela::TForm4, "Caption", "Language Options", "Opciones de idioma", "Opções de Idioma"},
      {Janela::TForm5, "Msg_Ocorrencias", " occurrences were located.",
       " sucesos fueron localizados.", " ocorrências foram localizadas."},
      {Janela::TForm5, "ComboBox_Tipo", "1. All Topics", "1. Todos los Temas",
       "1. Todos os Tópicos"},
      {Janela::TForm6, "Msg_SimbolosIguais",
       "The decimal symbol should not be equal to the symbol grouping of digits.",
       "El símbolo decimal no debe ser igual al símbolo de agrupación de dígitos.",
       "O símbolo decimal não deve ser igual ao símbolo  agrupamento de dígitos."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nome));
    EXPECT_EQ(BuscarTexto(c.janela, c.nome, "EN"), U(c.en));
    EXPECT_EQ(BuscarTexto(c.janela, c.nome, "ES"), U(c.es));
    EXPECT_EQ(BuscarTexto(c.janela, c.nome, "PT"), U(c.pt));
  }
}

TEST(Catalogo, GivesNothingForUnknownCodesOrNames) {
  for (std::string_view codigo : {"en", "xx", "EN ", "Es", ""}) {
    EXPECT_EQ(BuscarTexto(Janela::TForm1, "MM_Arquivo", codigo), std::nullopt) << codigo;
    for (Janela janela : kJanelas) EXPECT_TRUE(EntradasDaJanela(janela, codigo).empty());
  }
  EXPECT_EQ(BuscarTexto(Janela::TForm1, "Msg_NaoExiste", "EN"), std::nullopt);
  EXPECT_EQ(BuscarTexto(Janela::TForm6, "MM_Arquivo", "EN"), std::nullopt);  // other window
}

TEST(Catalogo, ApplyingLanguagesToTheMainStoreReplacesOnlyForKnownCodes) {
  MensagensPrincipal loja;
  EXPECT_FALSE(AplicarMensagens(Janela::TForm1, "en", loja));
  EXPECT_EQ(loja.calculo.Msg_Resultado, "");
  EXPECT_EQ(loja.Msg_CalculoAtual, "");

  ASSERT_TRUE(AplicarMensagens(Janela::TForm1, "ES", loja));
  EXPECT_EQ(loja.calculo.Msg_Resultado, "Resultados:");
  EXPECT_EQ(loja.Msg_CalculoAtual + "7" + "]", U("Cálculo actual [7]"));
  ASSERT_TRUE(AplicarMensagens(Janela::TForm1, "PT", loja));
  EXPECT_EQ(loja.calculo.Msg_Resultado, "Resultado:");
  EXPECT_EQ(loja.Msg_IdiomaHTML, "pt");
  EXPECT_FALSE(AplicarMensagens(Janela::TForm1, "xx", loja));
  EXPECT_EQ(loja.calculo.Msg_Resultado, "Resultado:");

  ASSERT_TRUE(AplicarMensagens(Janela::TForm1, "EN", loja));
  EXPECT_EQ(loja.Msg_CalculoAtual + "7" + "]", "Current calculation [7]");
  EXPECT_EQ(loja.Txt[0].substr(0, 13), "Prime Numbers");
  EXPECT_EQ(loja.Txt[7].substr(0, 39), "Example - Greatest Common Divisor - GCD");
  EXPECT_EQ(loja.Msg_ErroGravar, "The file %1 could not be written: %2");
  EXPECT_EQ(loja.Msg_DocumentoInvalido, "The file %1 is not a valid Orvanta document: %2");
}

TEST(Catalogo, MainStoreCalculationTextsAreThoseOfTheCalculation) {
  for (std::string_view codigo : kIdiomas) {
    MensagensPrincipal loja;
    ASSERT_TRUE(AplicarMensagens(Janela::TForm1, codigo, loja));
    const TextosCalculo esperado = *TextosCalculoDoIdioma(codigo);
    const TextosCalculo& t = loja.calculo;
    EXPECT_EQ(t.TituloFatoracao, esperado.TituloFatoracao);
    EXPECT_EQ(t.TituloMMC, esperado.TituloMMC);
    EXPECT_EQ(t.TituloMDC, esperado.TituloMDC);
    EXPECT_EQ(t.CaptionDS, esperado.CaptionDS);
    EXPECT_EQ(t.Msg_Calculo, esperado.Msg_Calculo);
    EXPECT_EQ(t.Msg_ErroZero, esperado.Msg_ErroZero);
    EXPECT_EQ(t.Msg_Resultado, esperado.Msg_Resultado);
    EXPECT_EQ(t.Msg_DPF, esperado.Msg_DPF);
    EXPECT_EQ(t.Msg_DPFNumeros, esperado.Msg_DPFNumeros);
    EXPECT_EQ(t.Msg_IgualA, esperado.Msg_IgualA);
    EXPECT_EQ(t.Msg_DPFNumero, esperado.Msg_DPFNumero);
    EXPECT_EQ(t.Msg_MMC, esperado.Msg_MMC);
    EXPECT_EQ(t.Msg_MMCUnico, esperado.Msg_MMCUnico);
    EXPECT_EQ(t.Msg_MMCNumeros, esperado.Msg_MMCNumeros);
    EXPECT_EQ(t.Msg_MDC, esperado.Msg_MDC);
    EXPECT_EQ(t.Msg_MDCUnico, esperado.Msg_MDCUnico);
    EXPECT_EQ(t.Msg_MDCNumeros, esperado.Msg_MDCNumeros);
    EXPECT_EQ(t.Msg_DSTitulo, esperado.Msg_DSTitulo);
    EXPECT_EQ(t.Msg_DSDoisNumeros, esperado.Msg_DSDoisNumeros);
    EXPECT_EQ(t.Msg_Resto, esperado.Msg_Resto);
  }
  // The Spanish GCD title keeps its final space, on the check box as in the working.
  const auto mdc = BuscarTexto(Janela::TForm1, "CheckBox_MDC", "ES");
  EXPECT_EQ(mdc, U("Máximo Común Divisor - MCD "));
}

TEST(Catalogo, MainWindowEntriesComeInTheirOrderOfApplication) {
  std::vector<std::string> mensagens;
  std::vector<std::string> componentes;
  for (const EntradaCatalogo& e : EntradasDaJanela(Janela::TForm1, "EN")) {
    (e.tipo == TipoEntrada::Mensagem ? mensagens : componentes).push_back(e.nome);
  }
  const std::vector<std::string> esperadas = {"Msg_Formato",       "Msg_Convertido",
                                              "Msg_IdiomaHTML",    "Msg_TituloSistema",
                                              "Msg_SalvarAtual",   "Msg_CalculoAtual",
                                              "Txt_NumerosPrimos", "Txt_NumerosCompostos",
                                              "Txt_Decomposicao",  "Txt_ExemploDecomposicao",
                                              "Txt_MMC",           "Txt_ExemploMMC",
                                              "Txt_MDC",           "Txt_ExemploMDC",
                                              "Msg_Calculo",       "Msg_ErroZero",
                                              "Msg_Resultado",     "Msg_DPF",
                                              "Msg_DPFNumeros",    "Msg_IgualA",
                                              "Msg_DPFNumero",     "Msg_MMC",
                                              "Msg_MMCUnico",      "Msg_MMCNumeros",
                                              "Msg_MDC",           "Msg_MDCUnico",
                                              "Msg_MDCNumeros",    "Msg_DSTitulo",
                                              "Msg_DSDoisNumeros", "Msg_Resto"};
  ASSERT_GE(mensagens.size(), esperadas.size());
  EXPECT_EQ(std::vector<std::string>(mensagens.begin(), mensagens.begin() + esperadas.size()),
            esperadas);
  ASSERT_EQ(componentes.size(), 36u);
  EXPECT_EQ(componentes.front(), "MM_Arquivo");
  EXPECT_EQ(componentes[27], "CheckBox_Fatoracao");
  EXPECT_EQ(componentes[30], "CheckBox_DS");
  EXPECT_EQ(componentes.back(), "MenuItem_ConverterHTML");
}

TEST(Catalogo, EveryWindowAppliesComponentsBeforeMessagesAndItsStoreTakesEveryMessage) {
  for (std::string_view codigo : kIdiomas) {
    for (Janela janela : kJanelas) {
      const auto entradas = EntradasDaJanela(janela, codigo);
      ASSERT_FALSE(entradas.empty());
      bool viu_mensagem = false;
      std::set<std::string> nomes;
      MensagensPrincipal principal;
      MensagensIdioma idioma;
      MensagensTopicos topicos;
      MensagensConfig config;
      for (const EntradaCatalogo& e : entradas) {
        SCOPED_TRACE(e.nome);
        EXPECT_TRUE(nomes.insert(e.nome).second) << "twice";
        EXPECT_FALSE(e.texto.ends_with("\r\n"));
        // A character that code page 1252 lacks would have become "?".
        if (e.nome != "Msg_SalvarAtual") EXPECT_EQ(e.texto.find('?'), std::string::npos);
        if (e.tipo == TipoEntrada::Mensagem) {
          viu_mensagem = true;
          bool aceita = false;
          switch (janela) {
            case Janela::TForm1:
              aceita = principal.Definir(e.nome, e.texto);
              break;
            case Janela::TForm4:
              aceita = idioma.Definir(e.nome, e.texto);
              break;
            case Janela::TForm5:
              aceita = topicos.Definir(e.nome, e.texto);
              break;
            case Janela::TForm6:
              aceita = config.Definir(e.nome, e.texto);
              break;
            default:
              break;
          }
          EXPECT_TRUE(aceita);
        } else {
          EXPECT_FALSE(viu_mensagem) << "component after a message";
        }
      }
    }
  }
}

TEST(Catalogo, PresentationWindowsShareTheirLabelsAndTheAboutWindowAddsTheLicence) {
  std::vector<std::string> splash;
  for (const auto& e : EntradasDaJanela(Janela::TForm2, "ES")) splash.push_back(e.nome);
  const std::vector<std::string> ordem = {
      "Label_Versao",  "Label_Ano_Software",  "Label_Software",     "Label_Idioma1",
      "Label_Idioma2", "Label_Idioma3",       "Label_Distribuicao", "Label_Convite",
      "Label_Direito", "Label_Desenvolvedor", "Label_Documentacao", "Label_Pais",
      "Label_Ano"};
  EXPECT_EQ(splash, ordem);

  std::vector<std::string> sobre;
  for (const auto& e : EntradasDaJanela(Janela::TForm3, "ES")) sobre.push_back(e.nome);
  std::vector<std::string> ordem_sobre = ordem;
  ordem_sobre.insert(ordem_sobre.end(), {"Label_Licensa", "Memo_Licensa", "Button_Fechar"});
  EXPECT_EQ(sobre, ordem_sobre);

  const auto licenca = BuscarTexto(Janela::TForm3, "Memo_Licensa", "EN");
  ASSERT_TRUE(licenca);
  EXPECT_GT(licenca->size(), 500u);
  EXPECT_EQ(BuscarTexto(Janela::TForm3, "Memo_Licensa", "ES"), licenca);
  EXPECT_EQ(BuscarTexto(Janela::TForm3, "Memo_Licensa", "PT"), licenca);

  const auto convite = BuscarTexto(Janela::TForm2, "Label_Convite", "PT");
  ASSERT_TRUE(convite);
  EXPECT_TRUE(convite->starts_with("Visite nosso site: "));
  EXPECT_GT(convite->size(), std::string("Visite nosso site: ").size());
  EXPECT_TRUE(
      BuscarTexto(Janela::TForm3, "Label_Desenvolvedor", "ES")->starts_with("Desarrollador: "));
}

TEST(Catalogo, LanguageWindowRefillsTheCountryBoxAndLeavesItsTextEmpty) {
  for (std::string_view codigo : kIdiomas) {
    const auto entradas = EntradasDaJanela(Janela::TForm4, codigo);
    ASSERT_FALSE(entradas.empty());
    EXPECT_EQ(entradas.front().tipo, TipoEntrada::Titulo);
    const auto pais = std::find_if(entradas.begin(), entradas.end(),
                                   [](const auto& e) { return e.nome == "ComboBox_Pais"; });
    ASSERT_NE(pais, entradas.end());
    EXPECT_EQ(pais->tipo, TipoEntrada::Lista);
    EXPECT_EQ(pais->texto, "");
    EXPECT_EQ(pais->itens.size(), 117u);
  }
  const auto ingles = BuscarLista(Janela::TForm4, "ComboBox_Pais", "EN");
  ASSERT_TRUE(ingles);
  EXPECT_EQ(ingles->front(), "Saudi Arabia");
  EXPECT_EQ((*ingles)[79], "ZZ (Other Countries)");
  EXPECT_EQ((*BuscarLista(Janela::TForm4, "ComboBox_Pais", "PT"))[79], U("ZZ(Outros Países)"));

  const auto tipos = BuscarLista(Janela::TForm5, "ComboBox_Tipo", "PT");
  ASSERT_TRUE(tipos);
  EXPECT_EQ(*tipos, (std::vector<std::string>{U("1. Todos os Tópicos"), U("2. Nesse Tópico")}));
}

TEST(Catalogo, LanguageWindowMessagesFollowTheLanguageBoxEntry) {
  EXPECT_EQ(MensagemDaEntradaIdioma("Msg_EscolhaPais", U("Português")),
            U("Escolha o país de sua residência, ou ZZ(Outros Países)."));
  EXPECT_EQ(MensagemDaEntradaIdioma("Msg_EscolhaPais", "English"),
            "Choose your country of residence or ZZ(Other Countries)");
  EXPECT_EQ(MensagemDaEntradaIdioma("Msg_EscolhaPaisLista", U("Español")),
            U("Elige tu país de residencia, la lista o ZZ(Otros Países)"));
  EXPECT_EQ(MensagemDaEntradaIdioma("Msg_EscolhaPais", "EN"), std::nullopt);
  EXPECT_EQ(MensagemDaEntradaIdioma("Msg_ErroGravar", "English"), std::nullopt);
  EXPECT_EQ(Msg_EscolhaIdioma(), U("(English)Please choose an option of language.\r\n"
                                   "(Español)Por favor, elija una opción de idioma.\r\n"
                                   "(Português)Por favor, escolha uma opção válida de idioma."));
  // Not applied by the window's language: the box's entry chooses them.
  for (const auto& e : EntradasDaJanela(Janela::TForm4, "PT")) {
    EXPECT_FALSE(e.nome.starts_with("Msg_Escolha")) << e.nome;
  }
}

TEST(Catalogo, HelpSearchMessagesQuoteTheWindowsCaptions) {
  EXPECT_EQ(BuscarTexto(Janela::TForm5, "Msg_PesquisaSemChave", "EN"),
            "Unable to perform the search, incorrect parameters.\r\n"
            "Enter the keyword you want to search in the \"Search:\".");
  EXPECT_EQ(BuscarTexto(Janela::TForm5, "Msg_PesquisaSemTipo", "ES"),
            U("No se puede realizar la Investigación, parámetros incorrectos.\r\n"
              "Elige uno \"Tipo de Búsqueda:\" válido."));
}

}  // namespace
}  // namespace orvanta
