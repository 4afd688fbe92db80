#include "calculation/layout.hpp"

#include "calculation/text_lines.hpp"


namespace orvanta {

std::string RepetirCaract(std::string_view texto, int n) {
  std::string resultado;
  if (n <= 0) return resultado;
  resultado.reserve(texto.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) resultado += texto;
  return resultado;
}

namespace {

// Greedy word wrap of one paragraph: a line takes as many whole words as fit, not counting the
// space after its last word; the space at which it breaks stays at its end.
std::vector<std::string> QuebrarParagrafo(std::string_view paragrafo, std::size_t largura) {
  std::vector<std::string> linhas;
  std::string linha;
  bool primeira_palavra = true;
  std::size_t inicio = 0;
  while (true) {
    const std::size_t espaco = paragrafo.find(' ', inicio);
    const std::string_view palavra = paragrafo.substr(
        inicio, espaco == std::string_view::npos ? std::string_view::npos : espaco - inicio);
    if (primeira_palavra) {
      linha = palavra;
      primeira_palavra = false;
    } else if (linha.size() + 1 + palavra.size() <= largura) {
      linha += ' ';
      linha += palavra;
    } else {
      linha += ' ';
      linhas.push_back(std::move(linha));
      linha = palavra;
    }
    if (espaco == std::string_view::npos) break;
    inicio = espaco + 1;
  }
  linhas.push_back(std::move(linha));
  return linhas;
}

std::string Justificar(const std::string& linha, std::size_t largura) {
  if (linha.size() >= largura) return linha;
  std::size_t sobra = largura - linha.size();
  std::string invertida;
  invertida.reserve(largura);
  for (std::size_t i = linha.size(); i-- > 0;) {
    invertida += linha[i];
    if (i > 0 && linha[i] == ' ' && sobra > 0) {
      invertida += ' ';
      --sobra;
    }
  }
  return std::string(invertida.rbegin(), invertida.rend());
}

}  // namespace

std::vector<std::string> QuebrarEmLinhas(std::string_view texto, int largura) {
  const std::size_t w = largura < 1 ? 1 : static_cast<std::size_t>(largura);
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  while (true) {
    std::size_t quebra = texto.find('\n', inicio);
    std::string_view paragrafo = texto.substr(
        inicio, quebra == std::string_view::npos ? std::string_view::npos : quebra - inicio);
    if (!paragrafo.empty() && paragrafo.back() == '\r') paragrafo.remove_suffix(1);
    for (const std::string& linha : QuebrarParagrafo(paragrafo, w)) {
      linhas.push_back(Justificar(linha, w));
    }
    if (quebra == std::string_view::npos) break;
    inicio = quebra + 1;
  }
  return linhas;
}

std::string QuebraLinha(std::string_view texto, int largura) {
  return JuntarLinhas(QuebrarEmLinhas(texto, largura));
}

}  // namespace orvanta
