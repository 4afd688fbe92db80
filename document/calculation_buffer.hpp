#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation_block.hpp"
#include "calculation/fraction_exercise.hpp"
#include "calculation/inputs.hpp"

namespace orvanta {

// The blank document: one calculation that was never calculated (28 bytes).
inline constexpr std::string_view kTexto_Inicial =
    "1\r\n1\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";

// The document: its numbered calculations, each with the ten inputs as the Calculate command
// stores them and the S/N flag string (both empty while it was never calculated). Only the
// document reader and writer know how it is laid out in a file.
class CalculationBuffer {
 public:
  CalculationBuffer();

  // The calculations the document holds (calculation 1 to Count()).
  int Count() const { return static_cast<int>(calculations_.size()); }

  // Stores the inputs and flags of a calculation; 0 or less changes nothing. A fraction exercise
  // it held is gone.
  void Gravar_Calculo(int current_calculation, const FieldTexts& values, std::string_view flags);
  // Makes the calculation a fraction exercise: its inputs and flags are emptied, so that it
  // stands in the twelve-line form as never calculated. 0 or less changes nothing.
  void StoreFractionExercise(int current_calculation, const FractionExercise& exercise);
  // The fraction exercise of a calculation; null for a calculation of numbers or none.
  const FractionExercise* FractionExerciseOf(int current_calculation) const;

  struct Calculation {
    FieldTexts values;
    std::string flags;
  };
  Calculation Ler_Calculo(int current_calculation) const;
  // Whether the calculation was ever stored (its flag string is not empty, or it is a fraction
  // exercise).
  bool Calculated(int current_calculation) const;

  // Appends calculation `number`, never calculated, and makes `number` the count.
  void Acrescentar_Calculo(int number);
  void Reiniciar_Buffer();
  // The document is no longer the blank one.
  bool Documento_Alterado() const;
  // Changes on every change of the document (to tell whether it changed since it was saved).
  std::uint64_t Revision() const { return revision_; }

  // The document as its file holds it.
  std::string Text() const;

 private:
  friend class DocumentFileForm;

  // A calculation as kept: the line with its number, the ten inputs joined by line feeds (no
  // input holds one: each was a line) and the flags.
  struct Stored {
    std::string number_line;
    std::string values;
    std::string flags;
    std::optional<FractionExercise> fractions = std::nullopt;
  };
  static std::string Pack(const FieldTexts& values);

  std::string count_line_;
  std::vector<Stored> calculations_;
  // Lines an opened file held after its last calculation, written back as they were.
  std::vector<std::string> trailing_lines_;
  std::uint64_t revision_ = 0;
};

// The flag string: one letter for each operation, in the order of kOperationList.
std::string ChekBox_Gravar(const OperationFlags& flags);
// The ticks a flag string gives: none when it is shorter than every document's flags; an
// operation without a letter (a document older than the operation) is not ticked.
OperationFlags ChekBox_Mostrar(std::string_view flags);

// The 1-based start and end positions of the block of calculation `number` in the result text
// (CR LF line breaks): start at its marker, end just after its separator's line break.
struct BlockPosition {
  std::size_t start;
  std::size_t end;
};
std::optional<BlockPosition> Localizar_Bloco(std::string_view text, std::string_view number);

}  // namespace orvanta
