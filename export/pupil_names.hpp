#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pupils of a class set: their names read from a list, and the order of the answer key.
namespace orvanta {

// A class set: at most this many pupils, each name at most this many characters (it then fits
// the name line without making the sheet's type smaller).
inline constexpr std::size_t kMaxPupils = 60;
inline constexpr std::size_t kMaxPupilNameLength = 40;

// Pupils' names from text, one a line (CR LF, LF or CR): UTF-8 when the bytes are well-formed
// UTF-8 (with or without a byte order mark), code page 1252 otherwise. Spaces at either end go,
// a run of spaces and tabs inside is one space, and empty lines are left out.
struct PupilNames {
  std::vector<std::string> names;  // code page 1252, in the text's order
  // The first name that holds a character code page 1252 cannot hold ("?" in its place) or a
  // control character; the sheets cannot print it.
  std::optional<std::string> unprintable;
};
PupilNames PupilNamesFromText(std::string_view bytes);

// A name as a message quotes it: its control characters as "?", a very long one cut short.
std::string QuotedPupilName(std::string_view name);

// The key that orders names and tells them apart: capitals and accents aside (letters of code page
// 1252 as their unaccented small letter, "Æ" as "ae", "ß" as "ss", and so on); other
// characters as they are.
std::string PupilSortKey(std::string_view name);
// Names in the answer key's order: by PupilSortKey, then by their bytes.
bool PupilNameBefore(std::string_view a, std::string_view b);

}  // namespace orvanta
