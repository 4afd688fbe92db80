#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "files/text_file.hpp"

namespace orvanta {

// Why a file could not be read or written, in the language of the message that shows it
// (a code of the language table; any other code gives English). Every reason a user can meet is the
// catalogue's own words; any other is named by its number, never by the system's English text.
std::string FileErrorReason(const FileError& error, std::string_view language_code);

// The longest file name a message shows whole, in characters.
inline constexpr std::size_t kLongestNameShown = 120;

// A file name (UTF-8) for a message: whole when it has at most `longest` characters; otherwise
// its start and its end (where the file's own name is) with "…" between, `longest` characters
// in all. A character is never cut in two; a byte that is not part of well-formed UTF-8 counts
// as one character.
std::string ShortenedName(std::string_view name, std::size_t longest = kLongestNameShown);

}  // namespace orvanta
