#include "export/logo.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orvanta {
namespace {

std::uint32_t U32(std::string_view b, std::size_t p) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[p])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[p + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[p + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[p + 3])) << 24;
}
std::uint16_t U16(std::string_view b, std::size_t p) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[p]) |
                                    static_cast<unsigned char>(b[p + 1]) << 8);
}

TEST(LogoBMPTest, IsA133By40TrueColourBottomUpBitmap) {
  const std::string_view bmp = Logo_BMP();
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(U32(bmp, 2), bmp.size());
  EXPECT_EQ(U32(bmp, 14), 40u);                             // BITMAPINFOHEADER
  EXPECT_EQ(static_cast<std::int32_t>(U32(bmp, 18)), 133);  // width
  EXPECT_EQ(static_cast<std::int32_t>(U32(bmp, 22)), 40);   // height > 0: bottom-up rows
  EXPECT_EQ(U16(bmp, 26), 1);                               // planes
  EXPECT_EQ(U16(bmp, 28), 24);                              // bits per pixel
  EXPECT_EQ(U32(bmp, 30), 0u);                              // no compression
  EXPECT_EQ(U32(bmp, 10) + 400u * 40u, bmp.size());         // rows padded to 400 bytes
}

std::vector<std::string> Dividir(const std::string& texto) {
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  for (std::size_t fim; (fim = texto.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2) {
    linhas.push_back(texto.substr(inicio, fim - inicio));
  }
  linhas.push_back(texto.substr(inicio));
  return linhas;
}

TEST(LogoRTFTest, TextShape) {
  const std::string& texto = Logo_RTF();
  EXPECT_EQ(texto.size(), 33174u);
  EXPECT_FALSE(texto.ends_with("\r\n"));
  const std::vector<std::string> linhas = Dividir(texto);
  ASSERT_EQ(linhas.size(), 416u);
  EXPECT_EQ(linhas, Logo_RTF_Linhas());
  EXPECT_EQ(linhas[0],
            "{\\*\\generator Msftedit 5.41.15.1507;}\\viewkind4\\uc1\\pard\\sb100\\sa100\\f0\\fs24"
            "{\\pict\\wmetafile8\\picwgoal1994\\pichgoal600 ");
  EXPECT_EQ(linhas[0].size(), 119u);
  for (std::size_t i = 1; i <= 414; ++i) {
    ASSERT_EQ(linhas[i].size(), i == 414 ? 10u : 78u) << "line " << i + 1;
    ASSERT_EQ(linhas[i].find_first_not_of("0123456789abcdef"), std::string::npos)
        << "line " << i + 1;
  }
  EXPECT_EQ(linhas[415], "}");
  int profundidade = 0;
  for (const char c : texto) {
    profundidade += c == '{' ? 1 : c == '}' ? -1 : 0;
    ASSERT_GE(profundidade, 0);
  }
  EXPECT_EQ(profundidade, 0);
}

std::string Metarquivo() {
  const std::vector<std::string>& linhas = Logo_RTF_Linhas();
  std::string hex;
  for (std::size_t i = 1; i + 1 < linhas.size(); ++i) hex += linhas[i];
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

TEST(LogoRTFTest, HoldsAWindowsMetafileStretchingTheLogo) {
  const std::string wmf = Metarquivo();
  ASSERT_EQ(wmf.size(), 16112u);

  // Header: memory metafile, 9 words, version 3.0, size in words, no objects, largest record.
  EXPECT_EQ(U16(wmf, 0), 1);
  EXPECT_EQ(U16(wmf, 2), 9);
  EXPECT_EQ(U16(wmf, 4), 0x0300);
  EXPECT_EQ(U32(wmf, 6), 16112u / 2);
  EXPECT_EQ(U16(wmf, 10), 0);
  EXPECT_EQ(U16(wmf, 16), 0);

  // Walk the records: each size is in words and they fill the file exactly.
  struct Registro {
    std::size_t pos;
    std::uint32_t palavras;
    std::uint16_t funcao;
  };
  std::vector<Registro> registros;
  std::uint32_t maior = 0;
  for (std::size_t pos = 18; pos < wmf.size();) {
    const std::uint32_t palavras = U32(wmf, pos);
    ASSERT_GE(palavras, 3u);
    registros.push_back({pos, palavras, U16(wmf, pos + 4)});
    maior = std::max(maior, palavras);
    pos += palavras * 2;
    ASSERT_LE(pos, wmf.size());
  }
  ASSERT_EQ(registros.size(), 4u);
  EXPECT_EQ(U32(wmf, 12), maior);

  const Registro& origem = registros[0];
  EXPECT_EQ(origem.funcao, 0x020B);
  EXPECT_EQ(origem.palavras, 5u);
  EXPECT_EQ(U16(wmf, origem.pos + 6), 0);
  EXPECT_EQ(U16(wmf, origem.pos + 8), 0);

  const Registro& extensao = registros[1];
  EXPECT_EQ(extensao.funcao, 0x020C);
  EXPECT_EQ(extensao.palavras, 5u);
  EXPECT_EQ(U16(wmf, extensao.pos + 6), 1058);  // y first
  EXPECT_EQ(U16(wmf, extensao.pos + 8), 3518);

  const Registro& dib = registros[2];
  EXPECT_EQ(dib.funcao, 0x0F43);
  EXPECT_EQ(dib.palavras * 2, 28u + 40u + 16000u);
  const std::size_t p = dib.pos + 6;
  EXPECT_EQ(U32(wmf, p), 0x00CC0020u);  // SRCCOPY
  EXPECT_EQ(U16(wmf, p + 4), 0);        // DIB_RGB_COLORS
  EXPECT_EQ(U16(wmf, p + 6), 40);       // source height, width, y, x
  EXPECT_EQ(U16(wmf, p + 8), 133);
  EXPECT_EQ(U16(wmf, p + 10), 0);
  EXPECT_EQ(U16(wmf, p + 12), 0);
  EXPECT_EQ(U16(wmf, p + 14), 1058);  // destination height, width, y, x
  EXPECT_EQ(U16(wmf, p + 16), 3518);
  EXPECT_EQ(U16(wmf, p + 18), 0);
  EXPECT_EQ(U16(wmf, p + 20), 0);
  const std::string_view info = std::string_view(wmf).substr(p + 22, 40);
  EXPECT_EQ(U32(info, 0), 40u);
  EXPECT_EQ(U32(info, 4), 133u);
  EXPECT_EQ(U32(info, 8), 40u);
  EXPECT_EQ(U16(info, 12), 1);
  EXPECT_EQ(U16(info, 14), 24);
  EXPECT_EQ(U32(info, 16), 0u);
  // The pixel rows are the BMP's, in the same bottom-up order.
  const std::string_view bmp = Logo_BMP();
  EXPECT_EQ(std::string_view(wmf).substr(p + 62, 16000), bmp.substr(U32(bmp, 10), 16000));

  const Registro& fim = registros[3];
  EXPECT_EQ(fim.funcao, 0x0000);
  EXPECT_EQ(fim.palavras, 3u);
}

}  // namespace
}  // namespace orvanta
