/*
 * Splits text into lines at CR, LF or CR LF, and joins lines with CR LF after each, so lines
 * without breaks of their own survive a join and a split unchanged.
 */
#include "calculation/text_lines.hpp"

namespace orvanta {

std::vector<std::string> DividirLinhas(std::string_view bytes) {
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    linhas.emplace_back(bytes.substr(inicio, i - inicio));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    inicio = i + 1;
  }
  // Only text after the last break makes a further line: "a\r\nb" gives two lines and "a\r\n" one.
  if (inicio < bytes.size()) linhas.emplace_back(bytes.substr(inicio));
  return linhas;
}

std::string JuntarLinhas(const std::vector<std::string>& linhas) {
  std::string texto;
  std::size_t tamanho = 0;
  for (const auto& linha : linhas) tamanho += linha.size() + 2;
  texto.reserve(tamanho);
  for (const auto& linha : linhas) {
    texto += linha;
    texto += "\r\n";
  }
  return texto;
}

}  // namespace orvanta
