/*
 * Reads pupils' names from text, one to a line, and defines the order they are sorted in.
 * PupilNamesFromText brings each line to code page 1252 before tidying and checking it, since the
 * other functions work byte by byte. PupilSortKey folds case and accents into a key, which
 * PupilNameBefore compares first.
 */
#include "export/pupil_names.hpp"

#include <algorithm>

#include "text/cp1252.hpp"
#include "text/text_lines.hpp"

namespace orvanta {
namespace {

// What PupilSortKey makes of the bytes 0x80 to 0xFF; empty: the byte as it is.
constexpr std::string_view kFolded[128] = {
    // 0x80
    "", "", "", "", "", "", "", "", "", "", "s", "", "oe", "", "z", "",
    // 0x90
    "", "", "", "", "", "", "", "", "", "", "s", "", "oe", "", "z", "y",
    // 0xA0
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    // 0xB0
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    // 0xC0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    // 0xD0
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "ss",
    // 0xE0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    // 0xF0
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y"};

// Spaces at either end gone, a run of spaces and tabs inside made one space.
std::string TidyName(std::string_view line) {
  std::string name;
  bool space = false;
  for (char c : line) {
    if (c == ' ' || c == '\t') {
      // A space is only remembered here and written when another character follows, so trailing
      // ones vanish; an empty name drops leading ones.
      space = !name.empty();
      continue;
    }
    if (space) name += ' ';
    space = false;
    name += c;
  }
  return name;
}

}  // namespace

std::string QuotedPupilName(std::string_view name) {
  std::string quoted;
  for (char c : name.substr(0, kMaxPupilNameLength)) {
    quoted += cp1252::HoldsControl(std::string_view(&c, 1)) ? '?' : c;
  }
  // The mark comes on top of the limit, so a cut name is one byte longer than kMaxPupilNameLength.
  if (name.size() > kMaxPupilNameLength) quoted += '\x85';  // "..."
  return quoted;
}

PupilNames PupilNamesFromText(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const bool utf8 = cp1252::IsUtf8(bytes);
  if (utf8 && bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  PupilNames pupils;
  for (const std::string& line : SplitLines(bytes)) {
    std::string name = TidyName(utf8 ? cp1252::FromUtf8(line) : line);
    if (name.empty()) continue;
    // More question marks after the conversion than before mean a character was replaced; a name's
    // own question marks do not count against it.
    const bool lost_character = utf8 && std::count(name.begin(), name.end(), '?') >
                                            std::count(line.begin(), line.end(), '?');
    // Only the first such name is quoted, but it still joins the list and reading goes on.
    if (!pupils.unprintable && (lost_character || cp1252::HoldsControl(name))) {
      pupils.unprintable = QuotedPupilName(name);
    }
    pupils.names.push_back(std::move(name));
  }
  return pupils;
}

std::string PupilSortKey(std::string_view name) {
  std::string key;
  key.reserve(name.size());
  for (char c : name) {
    // A plain char may be signed, and a negative value would fail the range tests and spoil the
    // table index. Byte 0xDF becomes "ss", so a key can be longer than its name.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'A' && byte <= 'Z') {
      key += static_cast<char>(byte - 'A' + 'a');
    } else if (byte >= 0x80 && !kFolded[byte - 0x80].empty()) {
      key += kFolded[byte - 0x80];
    } else {
      key += c;
    }
  }
  return key;
}

bool PupilNameBefore(std::string_view a, std::string_view b) {
  const std::string key_a = PupilSortKey(a);
  const std::string key_b = PupilSortKey(b);
  // Names with one key fall back to their bytes, so "ANA" comes before "Ana" and the order does
  // not depend on the input's.
  if (key_a != key_b) return key_a < key_b;
  return a < b;
}

}  // namespace orvanta
