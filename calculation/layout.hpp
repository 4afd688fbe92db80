#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

inline constexpr int kLarguraTexto = 73;

std::string RepetirCaract(std::string_view texto, int n);

// Wraps a text into lines of at most `largura` characters and justifies every line to that
// width by doubling spaces, the rightmost gaps first. Lines are joined by CR LF and the result
// ends with CR LF.
std::string QuebraLinha(std::string_view texto, int largura = kLarguraTexto);

// The same lines, without their line breaks.
std::vector<std::string> QuebrarEmLinhas(std::string_view texto, int largura = kLarguraTexto);

}  // namespace orvanta
