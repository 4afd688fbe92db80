#include "export/logo.hpp"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "export/embedded_files.hpp"

namespace orvanta {

namespace {

constexpr int kLarguraLogo = 133;
constexpr int kAlturaLogo = 40;
constexpr int kBytesPorLinha = (kLarguraLogo * 3 + 3) / 4 * 4;  // rows padded to 4 bytes
constexpr int kBytesPixels = kBytesPorLinha * kAlturaLogo;
constexpr int kTamanhoInfoBitmap = 40;  // BITMAPINFOHEADER

// The picture's extent in logical units: the logo's size at 96 dots per inch in hundredths of a
// millimetre.
constexpr int kExtensaoX = 3518;
constexpr int kExtensaoY = 1058;

constexpr std::string_view kPrimeiraLinhaRTF =
    "{\\*\\generator Msftedit 5.41.15.1507;}\\viewkind4\\uc1\\pard\\sb100\\sa100\\f0\\fs24"
    "{\\pict\\wmetafile8\\picwgoal1994\\pichgoal600 ";
constexpr std::size_t kDigitosPorLinha = 78;

std::uint32_t Ler32(std::string_view bytes, std::size_t pos) {
  std::uint32_t valor = 0;
  for (int i = 3; i >= 0; --i) {
    valor = (valor << 8) | static_cast<unsigned char>(bytes[pos + i]);
  }
  return valor;
}

std::uint16_t Ler16(std::string_view bytes, std::size_t pos) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[pos]) |
                                    (static_cast<unsigned char>(bytes[pos + 1]) << 8));
}

void Escrever16(std::string& saida, std::uint32_t valor) {
  saida.push_back(static_cast<char>(valor & 0xFF));
  saida.push_back(static_cast<char>((valor >> 8) & 0xFF));
}

void Escrever32(std::string& saida, std::uint32_t valor) {
  Escrever16(saida, valor & 0xFFFF);
  Escrever16(saida, valor >> 16);
}

// The BITMAPINFOHEADER and the pixel rows of the embedded BMP, checked against the layout the
// metafile record below is built for.
struct BitmapLogo {
  std::string_view info;
  std::string_view pixels;
};

BitmapLogo LerBitmapLogo() {
  const std::string_view bmp = Logo_BMP();
  const std::size_t kCabecalhoArquivo = 14;
  if (bmp.size() < kCabecalhoArquivo + kTamanhoInfoBitmap || bmp.substr(0, 2) != "BM") {
    throw std::logic_error("embedded logo is not a BMP file");
  }
  const std::uint32_t inicio_pixels = Ler32(bmp, 10);
  const bool formato_esperado =
      Ler32(bmp, 14) == kTamanhoInfoBitmap && Ler32(bmp, 18) == kLarguraLogo &&
      Ler32(bmp, 22) == kAlturaLogo && Ler16(bmp, 26) == 1 && Ler16(bmp, 28) == 24 &&
      Ler32(bmp, 30) == 0 && inicio_pixels >= kCabecalhoArquivo + kTamanhoInfoBitmap &&
      bmp.size() >= std::size_t{inicio_pixels} + kBytesPixels;
  if (!formato_esperado) {
    throw std::logic_error("embedded logo is not a 133 x 40, 24-bit, bottom-up BMP");
  }
  return {bmp.substr(kCabecalhoArquivo, kTamanhoInfoBitmap),
          bmp.substr(inicio_pixels, kBytesPixels)};
}

// A standard (non-placeable) Windows 3.0 metafile drawing the logo over the whole extent.
std::string MetarquivoLogo() {
  const BitmapLogo bitmap = LerBitmapLogo();

  std::string registros;
  // META_SETWINDOWORG: y, x.
  Escrever32(registros, 5);
  Escrever16(registros, 0x020B);
  Escrever16(registros, 0);
  Escrever16(registros, 0);
  // META_SETWINDOWEXT: height, width.
  Escrever32(registros, 5);
  Escrever16(registros, 0x020C);
  Escrever16(registros, kExtensaoY);
  Escrever16(registros, kExtensaoX);
  // META_STRETCHDIB: raster operation, colour usage, source height/width/y/x,
  // destination height/width/y/x, then the device-independent bitmap.
  const std::uint32_t palavras_dib =
      (28 + kTamanhoInfoBitmap + static_cast<std::uint32_t>(kBytesPixels)) / 2;
  Escrever32(registros, palavras_dib);
  Escrever16(registros, 0x0F43);
  Escrever32(registros, 0x00CC0020);  // SRCCOPY
  Escrever16(registros, 0);           // DIB_RGB_COLORS
  Escrever16(registros, kAlturaLogo);
  Escrever16(registros, kLarguraLogo);
  Escrever16(registros, 0);
  Escrever16(registros, 0);
  Escrever16(registros, kExtensaoY);
  Escrever16(registros, kExtensaoX);
  Escrever16(registros, 0);
  Escrever16(registros, 0);
  registros.append(bitmap.info);
  registros.append(bitmap.pixels);
  // META_EOF.
  Escrever32(registros, 3);
  Escrever16(registros, 0x0000);

  std::string metarquivo;
  Escrever16(metarquivo, 1);       // memory metafile
  Escrever16(metarquivo, 9);       // header size in words
  Escrever16(metarquivo, 0x0300);  // Windows 3.0
  Escrever32(metarquivo, static_cast<std::uint32_t>((18 + registros.size()) / 2));
  Escrever16(metarquivo, 0);  // objects
  Escrever32(metarquivo, palavras_dib);
  Escrever16(metarquivo, 0);  // parameters (unused)
  metarquivo.append(registros);
  return metarquivo;
}

std::vector<std::string> MontarLogoRTF() {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::string metarquivo = MetarquivoLogo();
  std::string digitos;
  digitos.reserve(metarquivo.size() * 2);
  for (const char c : metarquivo) {
    const auto byte = static_cast<unsigned char>(c);
    digitos.push_back(kHex[byte >> 4]);
    digitos.push_back(kHex[byte & 0x0F]);
  }
  std::vector<std::string> linhas;
  linhas.emplace_back(kPrimeiraLinhaRTF);
  for (std::size_t pos = 0; pos < digitos.size(); pos += kDigitosPorLinha) {
    linhas.push_back(digitos.substr(pos, kDigitosPorLinha));
  }
  linhas.emplace_back("}");
  return linhas;
}

}  // namespace

std::string_view Logo_BMP() {
  return embedded::logo_orvanta_bmp();
}

const std::vector<std::string>& Logo_RTF_Linhas() {
  static const std::vector<std::string> linhas = MontarLogoRTF();
  return linhas;
}

const std::string& Logo_RTF() {
  static const std::string texto = [] {
    std::string juntas;
    for (const std::string& linha : Logo_RTF_Linhas()) {
      if (!juntas.empty()) juntas += "\r\n";
      juntas += linha;
    }
    return juntas;
  }();
  return texto;
}

}  // namespace orvanta
