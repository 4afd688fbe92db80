/*
 * Converts text between one-byte code page 1252 and UTF-8, and examines bytes of either form. One
 * constant table serves both directions: a high byte indexes it directly, while a code point is
 * searched for in it. Towards UTF-8, a byte becomes a code point and is then encoded; coming back,
 * a sequence is decoded before its code point is looked up. Nothing is kept between calls.
 */
#include "text/cp1252.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orvanta::cp1252 {
namespace {

// Unicode code points of the bytes 0x80 to 0x9F; 0 marks the five bytes that are undefined
// (they are passed through as the C1 control of the same number).
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t CodePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) {
    char32_t mapped = kHighControls[byte - 0x80];
    return mapped != 0 ? mapped : byte;
  }
  return byte;
}

// The byte for a code point, or -1 when there is none; an int keeps -1 apart from byte 0xFF.
int ByteOf(char32_t code_point) {
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
    return static_cast<int>(code_point);
  }
  // Code point 0 has already returned above, so it cannot match a zero entry; 0x81 finds its own
  // at i = 1.
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == code_point) return static_cast<int>(0x80 + i);
    if (kHighControls[i] == 0 && code_point == 0x80 + i) return static_cast<int>(code_point);
  }
  return -1;
}

// Three bytes are enough because the table's largest value is 0x2122; 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  // Each pass writes one byte and consumes at least one, so the result never outgrows this.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // Only one byte is skipped, so a text cut off after E2 82 ends in two question marks.
    if (length == 0 || i + length > utf8.size()) {
      out += '?';
      ++i;
      continue;
    }
    char32_t cp = length == 1   ? lead
                  : length == 2 ? (lead & 0x1F)
                  : length == 3 ? (lead & 0x0F)
                                : (lead & 0x07);
    bool valid = true;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (next & 0x3F);
    }
    // The byte that broke the sequence may start a character of its own, so it is read again: C3
    // 41 gives "?A".
    if (!valid) {
      out += '?';
      ++i;
      continue;
    }
    const int byte = ByteOf(cp);
    out += byte >= 0 ? static_cast<char>(byte) : '?';
    i += length;
  }
  return out;
}

void AppendAsUtf8(std::string_view cp1252, std::string& utf8) {
  // Runs of ASCII, most of every text, are copied whole.
  auto is_ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  auto at = cp1252.begin();
  while (at != cp1252.end()) {
    const auto run_end = std::find_if_not(at, cp1252.end(), is_ascii);
    utf8.append(at, run_end);
    if (run_end == cp1252.end()) break;
    AppendUtf8(utf8, CodePointOf(static_cast<unsigned char>(*run_end)));
    at = run_end + 1;
  }
}

bool IsUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    // These bounds narrow for the second byte alone. After E0 it must be at least A0, since E0 A0
    // 80 is U+0800, the first code point that needs three bytes.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

std::string ToUtf8(std::string_view cp1252) {
  std::string out;
  // An estimate of the growth; the string still enlarges itself when many characters need two or
  // three bytes.
  out.reserve(cp1252.size() + cp1252.size() / 4);
  AppendAsUtf8(cp1252, out);
  return out;
}

// Tabs and line breaks count too, so a text of several lines gives true.
bool HoldsControl(std::string_view cp1252) {
  for (char c : cp1252) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
    if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] == 0) return true;
  }
  return false;
}

}  // namespace orvanta::cp1252
