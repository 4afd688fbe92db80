#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation_block.hpp"
#include "calculation/inputs.hpp"

namespace orvanta {

// The blank document: one calculation that was never calculated (28 bytes).
inline constexpr std::string_view kTexto_Inicial =
    "1\r\n1\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";

// The document as lines: the count, then twelve lines per calculation (number, ten inputs, the
// S/N flag string). `calculo_atual` is the selected calculation (0 = none).
class BufferCalculos {
 public:
  BufferCalculos();

  int BuscaIndice(int campo, int calculo_atual) const;
  void Gravar_Calculo(int calculo_atual, const TextosCampos& valores, std::string_view flags);

  struct Calculo {
    TextosCampos valores;
    std::string flags;
  };
  Calculo Ler_Calculo(int calculo_atual) const;

  void Acrescentar_Calculo(int numero);
  void Reiniciar_Buffer();
  bool Documento_Alterado() const;

  const std::vector<std::string>& Linhas() const { return linhas_; }
  void SubstituirLinhas(std::vector<std::string> linhas) { linhas_ = std::move(linhas); }
  std::string Texto() const;

 private:
  std::vector<std::string> linhas_;
};

std::string ChekBox_Gravar(const FlagsOperacoes& flags);
FlagsOperacoes ChekBox_Mostrar(std::string_view flags);

// The 1-based start and end positions of the block of calculation `numero` in the result text
// (CR LF line breaks): start at its marker, end just after its separator's line break.
struct PosicaoBloco {
  std::size_t inicio;
  std::size_t fim;
};
std::optional<PosicaoBloco> Localizar_Bloco(std::string_view texto, std::string_view numero);

}  // namespace orvanta
