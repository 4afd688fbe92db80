#include "localization/lc_ini.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "calculation/cp1252.hpp"
#include "document/text_file.hpp"

namespace orvanta {
namespace {

std::string U(std::string_view utf8) {
  return cp1252::FromUtf8(utf8);
}

TEST(LcIni, LineValuesTakeTheTextAfterTheFirstEqualsSign) {
  EXPECT_EQ(ValorLinha("EN"), "EN");
  EXPECT_EQ(ValorLinha("x=EN"), "EN");
  EXPECT_EQ(ValorLinha("a=b=c"), "b=c");
  EXPECT_EQ(ValorLinha(" EN "), " EN ");
  EXPECT_EQ(ValorLinha(std::vector<std::string>{"PT"}, 2), "");
}

TEST(LcIni, MainWindowReadingAndAdvertisingSuffix) {
  struct Caso {
    std::optional<std::string> conteudo;
    std::string idioma;
    bool invalido;
    std::string sufixo;
  };
  const Caso casos[] = {
      {"ES\r\nAR\r\n", "ES", false, "-ar"},
      {"PT\r\nOU\r\n", "PT", false, "-ou-pt"},
      {std::nullopt, "EN", true, "-ou-en"},
      {"", "EN", true, "-ou-en"},
      {"EN\r\nbr\r\n", "EN", true, "-br"},   // country in lower case
      {"PT\r\nXX\r\n", "EN", true, "-xx"},   // unknown country
      {"en\r\nBR\r\n", "EN", true, "-br"},   // language in lower case
      {"EN \r\nBR\r\n", "EN", true, "-br"},  // language with a space
      {"x=ES\ny=MX", "ES", false, "-y=mx"},  // values after "="; suffix from whole lines
      {"x=EN\r\nOU\r\n", "EN", false, "-ou-x=en"},
      {"PT\r\n", "EN", true, "-ou-pt"},  // one line: no country
      {"ES\rBR", "ES", false, "-br"},    // CR alone, no final break
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.conteudo.value_or("<no file>"));
    const LeituraLC leitura = PTraduz_LC_INI(c.conteudo);
    EXPECT_EQ(leitura.CodigoIdioma, c.idioma);
    EXPECT_EQ(leitura.LC_Invalido, c.invalido);
    EXPECT_EQ(CalcularSufixo(leitura.ListaLC), c.sufixo);
  }
}

TEST(LcIni, SecondaryWindowsLookAtTheLanguageOnly) {
  EXPECT_EQ(IdiomaJanelaSecundaria(std::string("PT\r\nXX\r\n")), "PT");
  EXPECT_EQ(PTraduz_LC_INI(std::string("PT\r\nXX\r\n")).CodigoIdioma, "EN");
  EXPECT_EQ(IdiomaJanelaSecundaria(std::string("PT")), "PT");
  EXPECT_EQ(IdiomaJanelaSecundaria(std::string("x=ES")), "ES");
  EXPECT_EQ(IdiomaJanelaSecundaria(std::string("es\r\nBR")), "EN");
  EXPECT_EQ(IdiomaJanelaSecundaria(std::nullopt), "EN");
}

TEST(LcIni, LanguageWindowPresetsOnlyWithValidLanguageAndKnownCountry) {
  const LeituraLCJanelaIdioma pt_br = LerLCJanelaIdioma(std::string("PT\r\nBR\r\n"));
  EXPECT_TRUE(pt_br.predefinido);
  EXPECT_EQ(pt_br.CodigoIdioma, "PT");
  EXPECT_EQ(pt_br.entrada_idioma, U("Português"));
  EXPECT_EQ(pt_br.nome_pais, "Brasil");

  const LeituraLCJanelaIdioma en_mx = LerLCJanelaIdioma(std::string("EN\r\nMX\r\n"));
  EXPECT_EQ(en_mx.entrada_idioma, "English");
  EXPECT_EQ(en_mx.nome_pais, "Mexico ");

  for (std::optional<std::string> conteudo :
       {std::optional<std::string>(), std::optional<std::string>("PT\r\nXX\r\n"),
        std::optional<std::string>("PT"), std::optional<std::string>("pt\r\nBR")}) {
    const LeituraLCJanelaIdioma l = LerLCJanelaIdioma(conteudo);
    EXPECT_FALSE(l.predefinido);
    EXPECT_EQ(l.CodigoIdioma, "EN");
    EXPECT_EQ(l.nome_pais, "");
  }
}

TEST(LcIni, LanguageBoxEntriesAndCodes) {
  EXPECT_EQ(CodigoDaEntradaIdioma(U("Español")), "ES");
  EXPECT_EQ(CodigoDaEntradaIdioma("english"), "");
  EXPECT_EQ(EntradaDoCodigoIdioma("PT"), U("Português"));
  EXPECT_EQ(EntradaDoCodigoIdioma("pt"), "");
}

TEST(LcIni, SaveRulesFindTheCodesOrTheMessage) {
  struct Caso {
    std::string entrada, pais;
    AcaoSalvarLC acao;
    std::string idioma, codigo_pais, mensagem;
  };
  const Caso casos[] = {
      {"English", "Mexico ", AcaoSalvarLC::Gravar, "EN", "MX", ""},
      {"English", "Mexico", AcaoSalvarLC::MensagemEscolhaPaisLista, "", "",
       "Choose your country of residence, the list or ZZ(Other Countries)"},
      {"English", "ZZ (Other Countries)", AcaoSalvarLC::Gravar, "EN", "OU", ""},
      {U("Español"), "Mexico", AcaoSalvarLC::Gravar, "ES", "MX", ""},
      {U("Português"), U("México"), AcaoSalvarLC::Gravar, "PT", "MX", ""},
      {U("Português"), "Mexico ", AcaoSalvarLC::MensagemEscolhaPaisLista, "", "",
       U("Escolha o país de sua residência existente na lista, ou ZZ(Outros Países).")},
      {U("Português"), "", AcaoSalvarLC::MensagemEscolhaPais, "", "",
       U("Escolha o país de sua residência, ou ZZ(Outros Países).")},
      {U("Español"), "", AcaoSalvarLC::MensagemEscolhaPais, "", "",
       U("Elige tu país de residencia o ZZ(Otros Países)")},
      {"Klingon", "Brazil", AcaoSalvarLC::MensagemEscolhaIdioma, "", "",
       U("(English)Please choose an option of language.\r\n"
         "(Español)Por favor, elija una opción de idioma.\r\n"
         "(Português)Por favor, escolha uma opção válida de idioma.")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada + " / " + c.pais);
    const ResultadoSalvarLC r = RegrasSalvarLC(c.entrada, c.pais);
    EXPECT_EQ(r.acao, c.acao);
    EXPECT_EQ(r.codigo_idioma, c.idioma);
    EXPECT_EQ(r.codigo_pais, c.codigo_pais);
    EXPECT_EQ(r.mensagem, c.mensagem);
  }
}

class LcIniArquivo : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = std::filesystem::temp_directory_path() /
             ("orvanta_lc_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
  }
  void TearDown() override {
    std::error_code erro;
    std::filesystem::permissions(pasta_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, erro);
    std::filesystem::remove_all(pasta_, erro);
  }
  std::filesystem::path pasta_;
};

TEST_F(LcIniArquivo, WritesTheTwoCodesAsTheWholeFile) {
  EXPECT_EQ(ConteudoLC("ES", "MX"), "ES\r\nMX\r\n");
  const auto arquivo = pasta_ / "LC.INI";
  {
    std::ofstream antigo(arquivo, std::ios::binary);
    antigo << "PT\r\nBR\r\nextra\r\n";
  }
  EXPECT_EQ(GravarLC("ES", "MX", arquivo), "");
  EXPECT_EQ(LerLC(arquivo), "ES\r\nMX\r\n");
  EXPECT_EQ(PTraduz_LC_INI(LerLC(arquivo)).CodigoIdioma, "ES");
}

TEST_F(LcIniArquivo, FailedWriteReportsAndLeavesTheOldFile) {
  EXPECT_NE(GravarLC("EN", "BR", pasta_ / "missing" / "LC.INI"), "");
  EXPECT_FALSE(std::filesystem::exists(pasta_ / "missing"));
}

}  // namespace
}  // namespace orvanta
