#include "export/logo.hpp"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "export/embedded_files.hpp"

namespace orvanta {

namespace {

constexpr int kLogoWidth = 133;
constexpr int kLogoHeight = 40;
constexpr int kBytesPerLine = (kLogoWidth * 3 + 3) / 4 * 4;  // rows padded to 4 bytes
constexpr int kBytesPixels = kBytesPerLine * kLogoHeight;
constexpr int kBitmapInfoSize = 40;  // BITMAPINFOHEADER

// The picture's extent in logical units: the logo's size at 96 dots per inch in hundredths of a
// millimetre.
constexpr int kExtentX = 3518;
constexpr int kExtentY = 1058;

// The picture group carries the metafile's size (\picw, \pich: the extent above, as a
// metafile's size is given) and the size to show it at (\picwgoal, \pichgoal: twips).
constexpr std::string_view kFirstRtfLine =
    "{\\*\\generator Msftedit 5.41.15.1507;}\\viewkind4\\uc1\\pard\\sb100\\sa100\\f0\\fs24"
    "{\\pict\\wmetafile8\\picw3518\\pich1058\\picwgoal1994\\pichgoal600 ";
constexpr std::size_t kDigitsPerLine = 78;

std::uint32_t Read32(std::string_view bytes, std::size_t pos) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) {
    value = (value << 8) | static_cast<unsigned char>(bytes[pos + i]);
  }
  return value;
}

std::uint16_t Read16(std::string_view bytes, std::size_t pos) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[pos]) |
                                    (static_cast<unsigned char>(bytes[pos + 1]) << 8));
}

void Write16(std::string& output, std::uint32_t value) {
  output.push_back(static_cast<char>(value & 0xFF));
  output.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Write32(std::string& output, std::uint32_t value) {
  Write16(output, value & 0xFFFF);
  Write16(output, value >> 16);
}

// The BITMAPINFOHEADER and the pixel rows of the embedded BMP, checked against the layout the
// metafile record below is built for.
struct BitmapLogo {
  std::string_view info;
  std::string_view pixels;
};

BitmapLogo ReadLogoBitmap() {
  const std::string_view bmp = LogoBitmap();
  const std::size_t kFileHeader = 14;
  if (bmp.size() < kFileHeader + kBitmapInfoSize || bmp.substr(0, 2) != "BM") {
    throw std::logic_error("embedded logo is not a BMP file");
  }
  const std::uint32_t pixel_start = Read32(bmp, 10);
  const bool expected_format =
      Read32(bmp, 14) == kBitmapInfoSize && Read32(bmp, 18) == kLogoWidth &&
      Read32(bmp, 22) == kLogoHeight && Read16(bmp, 26) == 1 && Read16(bmp, 28) == 24 &&
      Read32(bmp, 30) == 0 && pixel_start >= kFileHeader + kBitmapInfoSize &&
      bmp.size() >= std::size_t{pixel_start} + kBytesPixels;
  if (!expected_format) {
    throw std::logic_error("embedded logo is not a 133 x 40, 24-bit, bottom-up BMP");
  }
  return {bmp.substr(kFileHeader, kBitmapInfoSize), bmp.substr(pixel_start, kBytesPixels)};
}

// A standard (non-placeable) Windows 3.0 metafile drawing the logo over the whole extent.
std::string LogoMetafile() {
  const BitmapLogo bitmap = ReadLogoBitmap();

  std::string records;
  // META_SETWINDOWORG: y, x.
  Write32(records, 5);
  Write16(records, 0x020B);
  Write16(records, 0);
  Write16(records, 0);
  // META_SETWINDOWEXT: height, width.
  Write32(records, 5);
  Write16(records, 0x020C);
  Write16(records, kExtentY);
  Write16(records, kExtentX);
  // META_STRETCHDIB: raster operation, colour usage, source height/width/y/x,
  // destination height/width/y/x, then the device-independent bitmap.
  const std::uint32_t dib_words =
      (28 + kBitmapInfoSize + static_cast<std::uint32_t>(kBytesPixels)) / 2;
  Write32(records, dib_words);
  Write16(records, 0x0F43);
  Write32(records, 0x00CC0020);  // SRCCOPY
  Write16(records, 0);           // DIB_RGB_COLORS
  Write16(records, kLogoHeight);
  Write16(records, kLogoWidth);
  Write16(records, 0);
  Write16(records, 0);
  Write16(records, kExtentY);
  Write16(records, kExtentX);
  Write16(records, 0);
  Write16(records, 0);
  records.append(bitmap.info);
  records.append(bitmap.pixels);
  // META_EOF.
  Write32(records, 3);
  Write16(records, 0x0000);

  std::string metafile;
  Write16(metafile, 1);       // memory metafile
  Write16(metafile, 9);       // header size in words
  Write16(metafile, 0x0300);  // Windows 3.0
  Write32(metafile, static_cast<std::uint32_t>((18 + records.size()) / 2));
  Write16(metafile, 0);  // objects
  Write32(metafile, dib_words);
  Write16(metafile, 0);  // parameters (unused)
  metafile.append(records);
  return metafile;
}

std::vector<std::string> BuildLogoRtf() {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::string metafile = LogoMetafile();
  std::string digits;
  digits.reserve(metafile.size() * 2);
  for (const char c : metafile) {
    const auto byte = static_cast<unsigned char>(c);
    digits.push_back(kHex[byte >> 4]);
    digits.push_back(kHex[byte & 0x0F]);
  }
  std::vector<std::string> lines;
  lines.emplace_back(kFirstRtfLine);
  for (std::size_t pos = 0; pos < digits.size(); pos += kDigitsPerLine) {
    lines.push_back(digits.substr(pos, kDigitsPerLine));
  }
  lines.emplace_back("}");
  return lines;
}

}  // namespace

std::string_view LogoBitmap() {
  return embedded::logo_orvanta_bmp();
}

const std::vector<std::string>& LogoRtfLines() {
  static const std::vector<std::string> lines = BuildLogoRtf();
  return lines;
}

const std::string& Logo_RTF() {
  static const std::string text = [] {
    std::string joined;
    for (const std::string& line : LogoRtfLines()) {
      if (!joined.empty()) joined += "\r\n";
      joined += line;
    }
    return joined;
  }();
  return text;
}

}  // namespace orvanta
