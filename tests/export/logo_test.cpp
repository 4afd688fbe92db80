/*
 * Checks the two forms in which the logo is exported: a BMP file, and an RTF text that carries a
 * Windows metafile as hexadecimal digits. The BMP is read field by field at fixed offsets. The RTF
 * is checked first as text, and then Metafile() turns its digit lines back into bytes so that the
 * records inside can be walked. Both forms meet in the last test, where the metafile's pixel rows
 * must equal those of LogoBitmap(). The byte readers check no bounds, so the tests assert a size
 * before they read.
 */
#include "export/logo.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orvanta {
namespace {

// Puts four bytes together lowest first, so 28 00 00 00 reads as 40 on a host of either byte
// order. Each byte passes through unsigned char because a signed char of 0x80 or more would widen
// with its upper bits set and spoil the result.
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
  const std::string_view bmp = LogoBitmap();
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(U32(bmp, 2), bmp.size());
  EXPECT_EQ(U32(bmp, 14), 40u);                             // BITMAPINFOHEADER
  EXPECT_EQ(static_cast<std::int32_t>(U32(bmp, 18)), 133);  // width
  EXPECT_EQ(static_cast<std::int32_t>(U32(bmp, 22)), 40);   // height > 0: bottom-up rows
  EXPECT_EQ(U16(bmp, 26), 1);                               // planes
  EXPECT_EQ(U16(bmp, 28), 24);                              // bits per pixel
  EXPECT_EQ(U32(bmp, 30), 0u);                              // no compression
  // A row is 133 * 3 = 399 bytes, filled up to a multiple of four. The number at offset 10 is
  // where the pixels start.
  EXPECT_EQ(U32(bmp, 10) + 400u * 40u, bmp.size());         // rows padded to 400 bytes
}

// Splits at CRLF pairs only and always adds what follows the last pair, so a text that ended in
// CRLF would give an extra empty line.
std::vector<std::string> Divide(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

TEST(LogoRTFTest, TextShape) {
  const std::string& text = Logo_RTF();
  // The sizes checked below add up to this: 137 + 413 * 78 + 10 + 1 characters, plus 415 line ends
  // of two bytes.
  EXPECT_EQ(text.size(), 33192u);
  EXPECT_FALSE(text.ends_with("\r\n"));
  const std::vector<std::string> lines = Divide(text);
  ASSERT_EQ(lines.size(), 416u);
  EXPECT_EQ(lines, LogoRtfLines());
  EXPECT_EQ(lines[0],
            "{\\*\\generator Msftedit 5.41.15.1507;}\\viewkind4\\uc1\\pard\\sb100\\sa100\\f0\\fs24"
            "{\\pict\\wmetafile8\\picw3518\\pich1058\\picwgoal1994\\pichgoal600 ");
  EXPECT_EQ(lines[0].size(), 137u);
  for (std::size_t i = 1; i <= 414; ++i) {
    ASSERT_EQ(lines[i].size(), i == 414 ? 10u : 78u) << "line " << i + 1;
    ASSERT_EQ(lines[i].find_first_not_of("0123456789abcdef"), std::string::npos)
        << "line " << i + 1;
  }
  EXPECT_EQ(lines[415], "}");
  int depth = 0;
  for (const char c : text) {
    depth += c == '{' ? 1 : c == '}' ? -1 : 0;
    ASSERT_GE(depth, 0);
  }
  EXPECT_EQ(depth, 0);
}

// Leaves out the first line, which is RTF, and the last, which is the closing brace. The 32224
// digits between them make 16112 bytes.
std::string Metafile() {
  const std::vector<std::string>& lines = LogoRtfLines();
  std::string hex;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) hex += lines[i];
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

TEST(LogoRTFTest, HoldsAWindowsMetafileStretchingTheLogo) {
  const std::string wmf = Metafile();
  ASSERT_EQ(wmf.size(), 16112u);

  // Header: memory metafile, 9 words, version 3.0, size in words, no objects, largest record.
  EXPECT_EQ(U16(wmf, 0), 1);
  EXPECT_EQ(U16(wmf, 2), 9);
  EXPECT_EQ(U16(wmf, 4), 0x0300);
  EXPECT_EQ(U32(wmf, 6), 16112u / 2);
  EXPECT_EQ(U16(wmf, 10), 0);
  EXPECT_EQ(U16(wmf, 16), 0);

  // Walk the records: each size is in words and they fill the file exactly.
  struct Record {
    std::size_t pos;
    std::uint32_t words;
    std::uint16_t function;
  };
  std::vector<Record> records;
  std::uint32_t largest = 0;
  for (std::size_t pos = 18; pos < wmf.size();) {
    const std::uint32_t words = U32(wmf, pos);
    // Size and function alone take three words. A size of zero would also keep this loop from ever
    // advancing.
    ASSERT_GE(words, 3u);
    records.push_back({pos, words, U16(wmf, pos + 4)});
    largest = std::max(largest, words);
    pos += words * 2;
    ASSERT_LE(pos, wmf.size());
  }
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(U32(wmf, 12), largest);

  const Record& source = records[0];
  EXPECT_EQ(source.function, 0x020B);
  EXPECT_EQ(source.words, 5u);
  EXPECT_EQ(U16(wmf, source.pos + 6), 0);
  EXPECT_EQ(U16(wmf, source.pos + 8), 0);

  const Record& extension = records[1];
  EXPECT_EQ(extension.function, 0x020C);
  EXPECT_EQ(extension.words, 5u);
  EXPECT_EQ(U16(wmf, extension.pos + 6), 1058);  // y first
  EXPECT_EQ(U16(wmf, extension.pos + 8), 3518);

  const Record& dib = records[2];
  EXPECT_EQ(dib.function, 0x0F43);
  // The 28 bytes are 6 of size and function and 22 of parameters, which is why the bitmap header
  // is read at p + 22 and the pixels at p + 62.
  EXPECT_EQ(dib.words * 2, 28u + 40u + 16000u);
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
  const std::string_view bmp = LogoBitmap();
  EXPECT_EQ(std::string_view(wmf).substr(p + 62, 16000), bmp.substr(U32(bmp, 10), 16000));

  const Record& end = records[3];
  EXPECT_EQ(end.function, 0x0000);
  EXPECT_EQ(end.words, 3u);
}

}  // namespace
}  // namespace orvanta
