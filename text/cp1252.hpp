#pragma once

#include <string>
#include <string_view>

// The program's texts are Windows code page 1252, one byte per character. These two
// conversions are the only bridge to Unicode (UTF-8), used at the window boundary, on the
// command line and in test literals.
namespace orvanta::cp1252 {

// A character that code page 1252 cannot hold becomes "?"; so does a malformed UTF-8 sequence.
std::string FromUtf8(std::string_view utf8);

std::string ToUtf8(std::string_view cp1252);

// Whether the bytes are well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes);
void AppendAsUtf8(std::string_view cp1252, std::string& utf8);

// Whether the text holds a control character: a byte below 0x20, 0x7F, or one of the five bytes
// the code page leaves undefined (they pass through as C1 controls).
bool HoldsControl(std::string_view cp1252);

}  // namespace orvanta::cp1252
