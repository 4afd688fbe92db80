#include "settings/settings_store.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "calculation/number_format.hpp"
#include "document/text_file.hpp"

namespace orvanta {
namespace {

TEST(ListaConfig, LoadingFallsBackToTheDefaultLine) {
  struct Caso {
    std::optional<std::string> conteudo;
    std::string linha;
    std::size_t linhas;
  };
  const Caso casos[] = {
      {std::nullopt, ",2N.10", 1},
      {"", ",2N.10", 1},
      {".3S,00\r\n", ".3S,00", 1},
      {";2N 31\r\nsecond line\r\n", ";2N 31", 2},
      {"abc", "abc", 1},  // short: the readers use their fallbacks
      {"\r\nx", "", 2},   // an empty first line is a line
  };
  for (const Caso& c : casos) {
    Lista_Config lista;
    lista.CarregarConteudo(c.conteudo);
    EXPECT_EQ(lista.Linha_Config(), c.linha);
    EXPECT_EQ(lista.Linhas().size(), c.linhas);
  }
  EXPECT_EQ(Lista_Config().Linha_Config(), ",2N.10");
}

TEST(ListaConfig, ReloadReplacesTheLinesAndAlwaysLeavesOne) {
  Lista_Config lista;
  lista.CarregarConteudo(std::string(".3S,00"));
  lista.RecarregarConteudo(std::string(";5N.21\r\nkeep\r\n"));
  EXPECT_EQ(lista.Linha_Config(), ";5N.21");
  lista.RecarregarConteudo(std::nullopt);
  EXPECT_EQ(lista.Linha_Config(), ",2N.10");
}

TEST(ListaConfig, ComposingTheLine) {
  struct Caso {
    EscolhaConfig escolha;
    std::string linha;
  };
  const Caso casos[] = {
      {{}, ",2N.10"},
      {{".", 3, true, ",", 0, 0}, ".3S,00"},
      {{";", 7, false, ";", 2, 1}, ",7N.21"},  // equal symbols
      {{".", 2, false, ".", 1, 0}, ",2N.10"},
      {{"", 2, false, ".", 1, 0}, "2N.10"},  // empty decimal symbol: five characters
      {{",", 2, false, "", 3, 1}, ",2N31"},
      {{" ", 1, false, ",", 1, 0}, " 1N,10"},
  };
  for (const Caso& c : casos) EXPECT_EQ(ComporLinha_Config(c.escolha), c.linha);
  // A five-character line gives the main window's fallbacks.
  const Config_Numerica lida = Ler_Config("2N.10");
  EXPECT_EQ(lida.SimboloD, ',');
  EXPECT_EQ(lida.SimboloA, '.');
}

TEST(ListaConfig, SavingReplacesLineOneAndKeepsTheOthers) {
  const EscolhaConfig escolha{".", 3, true, ",", 0, 0};
  EXPECT_EQ(ConteudoGravar_Config(std::nullopt, escolha), ".3S,00\r\n");
  EXPECT_EQ(ConteudoGravar_Config(std::string(""), escolha), ".3S,00\r\n");
  EXPECT_EQ(ConteudoGravar_Config(std::string(",2N.10\r\nsecond\r\nthird"), escolha),
            ".3S,00\r\nsecond\r\nthird\r\n");
  EXPECT_EQ(ConteudoGravar_Config(std::string("ab\nsecond\n"), escolha), ".3S,00\r\nsecond\r\n");
}

class ListaConfigArquivo : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ =
        std::filesystem::temp_directory_path() /
        ("orvanta_config_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
    arquivo_ = pasta_ / "CONFIG.INI";
  }
  void TearDown() override {
    std::error_code erro;
    std::filesystem::permissions(pasta_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, erro);
    std::filesystem::remove_all(pasta_, erro);
  }
  void Escrever(std::string_view bytes) {
    std::ofstream f(arquivo_, std::ios::binary);
    f << bytes;
  }
  std::filesystem::path pasta_;
  std::filesystem::path arquivo_;
};

TEST_F(ListaConfigArquivo, MissingFileLoadsTheDefaultAndCreatesNothing) {
  Lista_Config lista;
  lista.Carregar_Config(arquivo_);
  EXPECT_EQ(lista.Linha_Config(), ",2N.10");
  EXPECT_FALSE(std::filesystem::exists(arquivo_));
}

TEST_F(ListaConfigArquivo, SaveThenReloadKeepsTheSecondLine) {
  Escrever(",2N.10\r\nremark\r\n");
  EXPECT_EQ(Gravar_Config({";", 4, false, " ", 3, 1}, arquivo_), "");
  EXPECT_EQ(LerArquivo(arquivo_), ";4N 31\r\nremark\r\n");
  Lista_Config lista;
  lista.Recarregar_Config(arquivo_);
  EXPECT_EQ(lista.Linha_Config(), ";4N 31");
  EXPECT_EQ(lista.Linhas().at(1), "remark");
}

TEST_F(ListaConfigArquivo, FailedWriteIntoAMissingFolderReportsAnError) {
  const auto arquivo = pasta_ / "no_such_folder" / "CONFIG.INI";
  EXPECT_NE(Gravar_Config({}, arquivo), "");
  EXPECT_FALSE(std::filesystem::exists(arquivo.parent_path()));
}

TEST_F(ListaConfigArquivo, FailedWriteIntoAReadOnlyFolderLeavesTheOldFile) {
  Escrever(".3S,00\r\nremark\r\n");
  std::filesystem::permissions(
      pasta_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (std::ofstream(pasta_ / "probe")) GTEST_SKIP() << "the folder stays writable (root)";
  EXPECT_NE(Gravar_Config({}, arquivo_), "");
  EXPECT_EQ(LerArquivo(arquivo_), ".3S,00\r\nremark\r\n");
  std::vector<std::string> restos;
  for (const auto& e : std::filesystem::directory_iterator(pasta_)) {
    restos.push_back(e.path().filename().string());
  }
  EXPECT_EQ(restos, std::vector<std::string>{"CONFIG.INI"});
}

TEST_F(ListaConfigArquivo, AnUnwritableTargetKeepsItsContent) {
  // A folder in the file's place: the new content cannot replace it, and nothing is left over.
  std::filesystem::create_directories(arquivo_ / "inside");
  EXPECT_NE(Gravar_Config({}, arquivo_), "");
  EXPECT_TRUE(std::filesystem::exists(arquivo_ / "inside"));
  std::vector<std::string> restos;
  for (const auto& e : std::filesystem::directory_iterator(pasta_)) {
    restos.push_back(e.path().filename().string());
  }
  EXPECT_EQ(restos, std::vector<std::string>{"CONFIG.INI"});
}

}  // namespace
}  // namespace orvanta
