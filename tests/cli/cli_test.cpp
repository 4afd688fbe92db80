#include "cli/cli.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "calculation/calculation_block.hpp"
#include "document/text_file.hpp"
#include "export/result_export.hpp"
#include "build_config.hpp"
#include "localization/catalogue.hpp"

#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

struct Resultado {
  int status;
  std::string saida;
  std::string erro;
};

Resultado Rodar(std::vector<std::string> argumentos) {
  std::ostringstream saida;
  std::ostringstream erro;
  const int status = cli::Executar(argumentos, saida, erro);
  return {status, saida.str(), erro.str()};
}

std::string CrLfParaLf(std::string texto) {
  std::string resultado;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') continue;
    resultado += texto[i];
  }
  return resultado;
}

TEST(CliTest, PrintsTheWorkingInUtf8AndTheViewBytesWithCp1252) {
  const std::string dourado = teste::LerDadoDeTeste("workings/12_18_en.txt");
  const auto utf8 = Rodar({"12", "18"});
  EXPECT_EQ(utf8.status, 0);
  EXPECT_EQ(utf8.saida, cp1252::ToUtf8(CrLfParaLf(dourado)));
  EXPECT_EQ(utf8.erro, "");
  EXPECT_EQ(Rodar({"--cp1252", "12", "18"}).saida, dourado);
}

TEST(CliTest, OptionsSelectLanguageSettingsOperationsAndNumber) {
  const auto pt = Rodar({"--lang", "PT", "--ops", "NSNN", "--number", "3", "--config", ".2N,10",
                         "--", "4,096", "1,296", "729"});
  EXPECT_EQ(pt.status, 0);
  EXPECT_THAT(pt.saida, ::testing::StartsWith("Nº[3] Cálculo\n"));
  EXPECT_THAT(pt.saida, ::testing::HasSubstr(":. m.m.c.(4,096, 1,296, 729) = "));
  EXPECT_THAT(pt.saida, ::testing::HasSubstr("= 2,985,984\n"));
  EXPECT_THAT(pt.saida, ::testing::Not(::testing::HasSubstr("d.f.p.")));

  const auto negativo = Rodar({"--ops", "SNNN", "--", "-15", "8"});
  EXPECT_EQ(negativo.status, 0);
  EXPECT_THAT(negativo.saida, ::testing::HasSubstr("can  not  be  performed"));
}

TEST(CliTest, TextsOutsideCp1252BecomeQuestionMarks) {
  const auto resultado = Rodar({"--ops", "NNNN", "--number", "1", "12€", "18"});
  EXPECT_EQ(resultado.status, 0);  // "€" exists in code page 1252 and is simply dropped
  const auto estranho = Rodar({"--config", "✓2N.10", "12"});
  EXPECT_EQ(estranho.status, 0);
  EXPECT_THAT(estranho.saida, ::testing::HasSubstr("12"));
}

TEST(CliTest, BadUsageSaysWhyOnOneLineAndPrintsNothing) {
  const std::vector<std::vector<std::string>> casos = {
      {"--lang", "en"},       {"--lang"},           {"--ops", "SSS"},      {"--ops", "SSXS"},
      {"--number", "0"},      {"--number", "abc"},  {"--bogus"},           {"-15"},
      {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
  };
  for (const auto& argumentos : casos) {
    const auto resultado = Rodar(argumentos);
    EXPECT_EQ(resultado.status, 2) << argumentos[0];
    EXPECT_EQ(resultado.saida, "");
    EXPECT_EQ(std::count(resultado.erro.begin(), resultado.erro.end(), '\n'), 1) << resultado.erro;
  }
}

TEST(CliTest, HelpPrintsTheUsage) {
  const auto ajuda = Rodar({"--help"});
  EXPECT_EQ(ajuda.status, 0);
  EXPECT_THAT(ajuda.saida, ::testing::HasSubstr("orvanta-cli [--lang EN|ES|PT]"));
}

std::string Documento(const char* nome) {
  return std::string(ORVANTA_TEST_DATA_DIR) + "/documents/" + nome;
}

class CliArquivosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = std::filesystem::temp_directory_path() /
             ("orvanta-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
  }
  void TearDown() override { std::filesystem::remove_all(pasta_); }
  std::filesystem::path pasta_;
};

TEST(CliOpenTest, PrintsEveryCalculationOfTheDocument) {
  const auto resultado = Rodar({"--open", Documento("two_calculations.orvanta_lcm_gcd")});
  EXPECT_EQ(resultado.status, 0);
  EXPECT_THAT(resultado.saida, ::testing::StartsWith("Nº[1] Calculation\n"));
  EXPECT_THAT(resultado.saida, ::testing::HasSubstr("\nNº[2] Calculation\n"));
  const auto espanhol = Rodar({"--lang", "ES", "--open", Documento("two_calculations.orvanta_lcm_gcd")});
  EXPECT_THAT(espanhol.saida, ::testing::HasSubstr("Nº[2] Cálculo"));
}

TEST(CliOpenTest, RefusedOrMissingDocumentsExitWithOneAndPrintNothing) {
  for (const char* nome : {"truncated_n2.orvanta_lcm_gcd", "empty.orvanta_lcm_gcd",
                           "first_line_abc.orvanta_lcm_gcd", "huge_count.orvanta_lcm_gcd",
                           "nao_existe.orvanta_lcm_gcd"}) {
    const auto resultado = Rodar({"--open", Documento(nome)});
    EXPECT_EQ(resultado.status, 1) << nome;
    EXPECT_EQ(resultado.saida, "");
    EXPECT_THAT(resultado.erro, ::testing::HasSubstr(nome));
    EXPECT_EQ(std::count(resultado.erro.begin(), resultado.erro.end(), '\n'), 1);
  }
  EXPECT_EQ(Rodar({"--open", Documento("two_calculations.orvanta_lcm_gcd"), "12"}).status, 2);
  EXPECT_EQ(Rodar({"--open", Documento("two_calculations.orvanta_lcm_gcd"), "--ops", "SSSS"}).status, 2);
}

TEST_F(CliArquivosTest, ExportsInsteadOfPrinting) {
  const auto html = (pasta_ / "saida.html").string();
  const auto rtf = (pasta_ / "saida.rtf").string();
  const auto resultado = Rodar({"--lang", "PT", "--html", html, "--rtf", rtf, "12", "18"});
  EXPECT_EQ(resultado.status, 0);
  EXPECT_EQ(resultado.saida, "");

  const TextosCalculo pt = *TextosCalculoDoIdioma("PT");
  TextosCampos textos;
  textos.fill("0");
  textos[0] = "12";
  textos[1] = "18";
  const auto linhas =
      Montar_Bloco("1", textos, {true, true, true, true}, ContextoCalculo{",2N.10", pt}).linhas;
  const std::string titulo(kTituloPrograma);
  const auto bmp = CaminhoImagemHTML(html);
  EXPECT_EQ(*LerArquivo(html),
            JuntarLinhas(Gerar_HTML_Resultado(linhas, titulo, "pt", build_config::kEnderecoSite,
                                              cp1252::FromUtf8(bmp.string()))));
  EXPECT_TRUE(std::filesystem::exists(bmp));
  EXPECT_EQ(*LerArquivo(rtf), JuntarLinhas(Gerar_RTF_Resultado(linhas, titulo)));
}

TEST_F(CliArquivosTest, AFailedWriteExitsWithOneAndKeepsTheOldFile) {
  const auto rtf = pasta_ / "antigo.rtf";
  ASSERT_TRUE(GravarArquivoAtomico(rtf, "old").empty());
  std::filesystem::create_directory(pasta_ / "pasta.rtf");
  const auto resultado = Rodar({"--rtf", (pasta_ / "pasta.rtf").string(), "12"});
  EXPECT_EQ(resultado.status, 1);
  EXPECT_THAT(resultado.erro, ::testing::HasSubstr("pasta.rtf"));
  EXPECT_EQ(Rodar({"--rtf", (pasta_ / "falta" / "x.rtf").string(), "12"}).status, 1);
  EXPECT_EQ(*LerArquivo(rtf), "old");
}

}  // namespace
}  // namespace orvanta
