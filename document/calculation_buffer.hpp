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
// S/N flag string). `current_calculation` is the selected calculation (0 = none).
class CalculationBuffer {
 public:
  CalculationBuffer();

  int BuscaIndice(int field, int current_calculation) const;
  void Gravar_Calculo(int current_calculation, const FieldTexts& values, std::string_view flags);

  struct Calculation {
    FieldTexts values;
    std::string flags;
  };
  Calculation Ler_Calculo(int current_calculation) const;

  void Acrescentar_Calculo(int number);
  void Reiniciar_Buffer();
  bool Documento_Alterado() const;

  const std::vector<std::string>& Lines() const { return lines_; }
  void ReplaceLines(std::vector<std::string> lines) { lines_ = std::move(lines); }
  std::string Text() const;

 private:
  std::vector<std::string> lines_;
};

std::string ChekBox_Gravar(const OperationFlags& flags);
OperationFlags ChekBox_Mostrar(std::string_view flags);

// The 1-based start and end positions of the block of calculation `number` in the result text
// (CR LF line breaks): start at its marker, end just after its separator's line break.
struct BlockPosition {
  std::size_t start;
  std::size_t end;
};
std::optional<BlockPosition> Localizar_Bloco(std::string_view text, std::string_view number);

}  // namespace orvanta
