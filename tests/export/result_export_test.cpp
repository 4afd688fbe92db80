#include "export/result_export.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calculation/cp1252.hpp"
#include "document/text_file.hpp"
#include "export/logo.hpp"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

const char kTitulo[] = "Orvanta - LCM and GCD";
const char kSite[] = "https://www.orvanta-lcm-gcd.example";

std::vector<std::string> LinhasResultado() {
  return {cp1252::FromUtf8("Nº[1] Calculation"),
          cp1252::FromUtf8("Prime factors: 12 = 2 × 2 × 3"),
          "",
          "a <&> b",
          cp1252::FromUtf8(" Nº[2] is not a header"),
          cp1252::FromUtf8("Text Nº[3]"),
          "========================================="};
}

std::string Golden(const std::string& nome) {
  const auto bytes = LerArquivo(fs::path(ORVANTA_TEST_DATA_DIR) / "export" / nome);
  EXPECT_TRUE(bytes.has_value()) << nome;
  return bytes.value_or("");
}

struct CasoGolden {
  const char* golden;
  bool com_resultado;
  bool html;
};

class ExportacaoGoldenTest : public testing::TestWithParam<CasoGolden> {};

// The page and the document byte for byte, CR LF after every line, code page 1252 unescaped.
TEST_P(ExportacaoGoldenTest, MatchesGoldenFile) {
  const CasoGolden& caso = GetParam();
  const std::vector<std::string> linhas =
      caso.com_resultado ? LinhasResultado() : std::vector<std::string>{};
  const std::vector<std::string> saida =
      caso.html ? Gerar_HTML_Resultado(linhas, kTitulo, "en", kSite, "/tmp/export/resultado.bmp")
                : Gerar_RTF_Resultado(linhas, kTitulo);
  EXPECT_EQ(JuntarLinhas(saida), Golden(caso.golden));
}

INSTANTIATE_TEST_SUITE_P(Formatos, ExportacaoGoldenTest,
                         testing::Values(CasoGolden{"result.html", true, true},
                                         CasoGolden{"result_empty.html", false, true},
                                         CasoGolden{"result.rtf", true, false},
                                         CasoGolden{"result_empty.rtf", false, false}),
                         [](const testing::TestParamInfo<CasoGolden>& info) {
                           std::string nome = info.param.golden;
                           for (char& c : nome) c = c == '.' ? '_' : c;
                           return nome;
                         });

TEST(ExportacaoTest, OnlyLinesStartingWithTheMarkerAreHeaders) {
  EXPECT_TRUE(EhCabecalhoCalculo(cp1252::FromUtf8("Nº[12] Cálculo")));
  EXPECT_FALSE(EhCabecalhoCalculo(cp1252::FromUtf8(" Nº[1]")));
  EXPECT_FALSE(EhCabecalhoCalculo("N\xB0[1]"));  // degree sign, not the ordinal indicator
  EXPECT_FALSE(EhCabecalhoCalculo(cp1252::FromUtf8("Nº")));
  EXPECT_FALSE(EhCabecalhoCalculo(""));
}

TEST(ExportacaoTest, LanguageCodeAndPicturePathGoBetweenQuotes) {
  const auto pagina = Gerar_HTML_Resultado({}, kTitulo, "es", kSite, "C:\\x\\y.bmp");
  EXPECT_EQ(pagina[3], "<meta http-equiv=\"Content-Language\" content=\"es\">");
  EXPECT_NE(pagina[8].find("<a href=\"" + std::string(kSite) + "\"><img src=\"C:\\x\\y.bmp\" "),
            std::string::npos);
}

TEST(CaminhoImagemHTMLTest, FullPathWithBmpExtension) {
  EXPECT_EQ(CaminhoImagemHTML("/a/b/pagina.html"), fs::path("/a/b/pagina.bmp"));
  EXPECT_EQ(CaminhoImagemHTML("/a/b/pagina"), fs::path("/a/b/pagina.bmp"));
  EXPECT_EQ(CaminhoImagemHTML("/a/b.c/pagina.htm"), fs::path("/a/b.c/pagina.bmp"));
  EXPECT_EQ(CaminhoImagemHTML("pagina.html"), fs::current_path() / "pagina.bmp");
}

class ExportarArquivoTest : public testing::Test {
 protected:
  void SetUp() override {
    pasta_ = fs::temp_directory_path() /
             ("orvanta_exportar_" +
              std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
  }
  void TearDown() override { fs::remove_all(pasta_); }

  fs::path pasta_;
};

TEST_F(ExportarArquivoTest, HtmlWritesPictureBesideThePageAndReplacesBoth) {
  const fs::path pagina = pasta_ / "resultado.html";
  const fs::path imagem = pasta_ / "resultado.bmp";
  ASSERT_EQ(GravarArquivoAtomico(pagina, "old page"), "");
  ASSERT_EQ(GravarArquivoAtomico(imagem, "old picture"), "");

  EXPECT_EQ(ExportarHTML(LinhasResultado(), kTitulo, "pt", kSite, pagina), "");

  EXPECT_EQ(LerArquivo(imagem), std::string(Logo_BMP()));
  EXPECT_EQ(LerArquivo(pagina), JuntarLinhas(Gerar_HTML_Resultado(LinhasResultado(), kTitulo, "pt",
                                                                  kSite, imagem.string())));
  // Only the two files: the temporary files are gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()), 2);
}

TEST_F(ExportarArquivoTest, HtmlStopsAtTheFailedPictureAndKeepsTheOldPage) {
  const fs::path pagina = pasta_ / "resultado.html";
  ASSERT_EQ(GravarArquivoAtomico(pagina, "old page"), "");
  fs::create_directory(pasta_ / "resultado.bmp");  // the picture cannot replace a folder

  EXPECT_NE(ExportarHTML(LinhasResultado(), kTitulo, "en", kSite, pagina), "");
  EXPECT_EQ(LerArquivo(pagina), "old page");
}

TEST_F(ExportarArquivoTest, RtfWritesTheDocument) {
  const fs::path documento = pasta_ / "resultado.rtf";
  ASSERT_EQ(GravarArquivoAtomico(documento, "old document"), "");
  EXPECT_EQ(ExportarRTF(LinhasResultado(), kTitulo, documento), "");
  EXPECT_EQ(LerArquivo(documento), Golden("result.rtf"));
}

TEST_F(ExportarArquivoTest, WritingIntoAMissingFolderReportsAnError) {
  const fs::path faltando = pasta_ / "missing";
  EXPECT_NE(ExportarRTF(LinhasResultado(), kTitulo, faltando / "r.rtf"), "");
  EXPECT_NE(ExportarHTML(LinhasResultado(), kTitulo, "en", kSite, faltando / "r.html"), "");
  EXPECT_FALSE(fs::exists(faltando));
}

}  // namespace
}  // namespace orvanta
