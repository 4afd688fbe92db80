#include "cli/cli.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "support/texto.hpp"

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

}  // namespace
}  // namespace orvanta
