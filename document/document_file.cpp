#include "document/document_file.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>

#include "document/text_file.hpp"

namespace orvanta {

namespace {

constexpr std::size_t kLinhasPorCalculo = 12;

bool SoDigitos(std::string_view texto) {
  return !texto.empty() &&
         std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The digit string (no sign) as a number, when it is not above `limite`; nothing otherwise. A
// string of any length is judged without overflow.
std::optional<std::size_t> NumeroAte(std::string_view digitos, std::size_t limite) {
  std::size_t valor = 0;
  for (const char c : digitos) {
    const auto digito = static_cast<std::size_t>(c - '0');
    if (valor > limite / 10) return std::nullopt;
    valor *= 10;
    if (digito > limite - valor) return std::nullopt;
    valor += digito;
  }
  return valor;
}

}  // namespace

std::string Gravar_Documento(const std::vector<std::string>& linhas) {
  return JuntarLinhas(linhas);
}

LeituraDocumento Ler_Documento(std::string_view bytes) {
  LeituraDocumento leitura;
  std::vector<std::string> linhas = DividirLinhas(bytes);
  if (linhas.empty()) {
    leitura.recusa = RecusaDocumento::kSemPrimeiraLinha;
    return leitura;
  }
  std::string_view contagem = linhas.front();
  const bool negativa = contagem.starts_with('-');
  if (negativa) contagem.remove_prefix(1);
  if (!SoDigitos(contagem)) {
    leitura.recusa = RecusaDocumento::kContagemInvalida;
    return leitura;
  }
  std::size_t quantidade = 0;
  if (!negativa) {
    // The most calculations these lines can hold.
    const std::size_t limite = std::min<std::size_t>((linhas.size() - 1) / kLinhasPorCalculo,
                                                     std::numeric_limits<int>::max());
    const std::optional<std::size_t> numero = NumeroAte(contagem, limite);
    if (!numero) {
      leitura.recusa = RecusaDocumento::kLinhasInsuficientes;
      return leitura;
    }
    quantidade = *numero;
  }
  leitura.linhas = std::move(linhas);
  leitura.quantidade = static_cast<int>(quantidade);
  return leitura;
}

}  // namespace orvanta
