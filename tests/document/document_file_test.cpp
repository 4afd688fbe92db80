#include "document/document_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "document/calculation_buffer.hpp"
#include "document/text_file.hpp"

namespace orvanta {
namespace {

std::string Fixture(const std::string& nome) {
  const auto bytes = LerArquivo(std::filesystem::path(ORVANTA_TEST_DATA_DIR) / "documents" / nome);
  EXPECT_TRUE(bytes.has_value()) << nome;
  return bytes.value_or("");
}

TEST(DocumentoTest, BlankDocumentIsThe28BytesOfTheInitialText) {
  const std::string bytes = Gravar_Documento(BufferCalculos().Linhas());
  EXPECT_EQ(bytes, kTexto_Inicial);
  EXPECT_EQ(bytes.size(), 28u);
  EXPECT_EQ(bytes, Fixture("blank.orvanta_lcm_gcd"));
}

TEST(DocumentoTest, RoundTripKeepsEveryLine) {
  BufferCalculos buffer;
  buffer.Gravar_Calculo(1, {"12", "18", "0", "0", "0", "0", "0", "0", "0", "0"}, "SNSN");
  buffer.Acrescentar_Calculo(2);
  std::vector<std::string> linhas = buffer.Linhas();
  linhas.push_back("a line after the last calculation");

  const std::string bytes = Gravar_Documento(linhas);
  EXPECT_TRUE(bytes.ends_with("\r\n"));
  const LeituraDocumento leitura = Ler_Documento(bytes);
  ASSERT_FALSE(leitura.recusa.has_value());
  EXPECT_EQ(leitura.quantidade, 2);
  EXPECT_EQ(leitura.linhas, linhas);
}

struct CasoArquivo {
  const char* arquivo;
  std::optional<RecusaDocumento> recusa;
  int quantidade;
  std::size_t linhas;
};

class DocumentoArquivoTest : public testing::TestWithParam<CasoArquivo> {};

TEST_P(DocumentoArquivoTest, ChecksTheWholeFileFirst) {
  const CasoArquivo& caso = GetParam();
  const LeituraDocumento leitura = Ler_Documento(Fixture(caso.arquivo));
  EXPECT_EQ(leitura.recusa, caso.recusa);
  EXPECT_EQ(leitura.quantidade, caso.quantidade);
  EXPECT_EQ(leitura.linhas.size(), caso.linhas);
}

INSTANTIATE_TEST_SUITE_P(
    Arquivos, DocumentoArquivoTest,
    testing::Values(
        CasoArquivo{"empty.orvanta_lcm_gcd", RecusaDocumento::kSemPrimeiraLinha, 0, 0},
        CasoArquivo{"first_line_abc.orvanta_lcm_gcd", RecusaDocumento::kContagemInvalida, 0, 0},
        CasoArquivo{"truncated_n2.orvanta_lcm_gcd", RecusaDocumento::kLinhasInsuficientes, 0, 0},
        CasoArquivo{"huge_count.orvanta_lcm_gcd", RecusaDocumento::kLinhasInsuficientes, 0, 0},
        CasoArquivo{"two_calculations.orvanta_lcm_gcd", std::nullopt, 2, 25},
        CasoArquivo{"lf_only.orvanta_lcm_gcd", std::nullopt, 2, 25},
        CasoArquivo{"cr_only.orvanta_lcm_gcd", std::nullopt, 2, 25},
        CasoArquivo{"calculation2_empty.orvanta_lcm_gcd", std::nullopt, 2, 25},
        CasoArquivo{"blank.orvanta_lcm_gcd", std::nullopt, 1, 13}));

TEST(DocumentoTest, LineEndsDoNotChangeTheLines) {
  const LeituraDocumento crlf = Ler_Documento(Fixture("two_calculations.orvanta_lcm_gcd"));
  EXPECT_EQ(Ler_Documento(Fixture("lf_only.orvanta_lcm_gcd")).linhas, crlf.linhas);
  EXPECT_EQ(Ler_Documento(Fixture("cr_only.orvanta_lcm_gcd")).linhas, crlf.linhas);
  EXPECT_EQ(crlf.linhas[24], "NNSS");
}

// The first line followed by `linhas_depois` empty lines.
std::string Arquivo(const std::string& primeira, std::size_t linhas_depois) {
  std::string bytes = primeira + "\r\n";
  for (std::size_t i = 0; i < linhas_depois; ++i) bytes += "\r\n";
  return bytes;
}

struct CasoContagem {
  std::string primeira;
  std::size_t linhas_depois;
  std::optional<RecusaDocumento> recusa;
  int quantidade;
};

class ContagemTest : public testing::TestWithParam<CasoContagem> {};

TEST_P(ContagemTest, FirstLine) {
  const CasoContagem& caso = GetParam();
  const LeituraDocumento leitura = Ler_Documento(Arquivo(caso.primeira, caso.linhas_depois));
  EXPECT_EQ(leitura.recusa, caso.recusa) << caso.primeira;
  EXPECT_EQ(leitura.quantidade, caso.quantidade) << caso.primeira;
}

INSTANTIATE_TEST_SUITE_P(
    Contagens, ContagemTest,
    testing::Values(
        // Zero or negative: accepted, nothing to load.
        CasoContagem{"0", 0, std::nullopt, 0}, CasoContagem{"-3", 12, std::nullopt, 0},
        CasoContagem{"-99999999999999999999999", 0, std::nullopt, 0},
        // Exactly 12N+1 lines, and one short.
        CasoContagem{"2", 24, std::nullopt, 2},
        CasoContagem{"2", 23, RecusaDocumento::kLinhasInsuficientes, 0},
        CasoContagem{"1", 0, RecusaDocumento::kLinhasInsuficientes, 0},
        CasoContagem{"00000000000000000000000001", 12, std::nullopt, 1},
        CasoContagem{"18446744073709551617", 12, RecusaDocumento::kLinhasInsuficientes, 0},
        // Not a whole number.
        CasoContagem{"", 12, RecusaDocumento::kContagemInvalida, 0},
        CasoContagem{"-", 12, RecusaDocumento::kContagemInvalida, 0},
        CasoContagem{"+1", 12, RecusaDocumento::kContagemInvalida, 0},
        CasoContagem{" 1", 12, RecusaDocumento::kContagemInvalida, 0},
        CasoContagem{"1.0", 12, RecusaDocumento::kContagemInvalida, 0},
        CasoContagem{"1a", 12, RecusaDocumento::kContagemInvalida, 0}));

}  // namespace
}  // namespace orvanta
