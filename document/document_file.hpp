#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/calculation_buffer.hpp"

// The document file (".orvanta_lcm_gcd"): the count, then twelve lines per calculation (its
// number, the ten inputs, the S/N flag string), CR LF after every line; read with CR LF, LF or
// CR as line ends. Fraction exercises follow the last calculation's lines (and any other lines
// found there), under a heading line, one line each, their calculations' twelve lines standing
// as never calculated. This reader and writer are the only code that knows that form.
namespace orvanta {

inline constexpr std::string_view kDocumentExtension = ".orvanta_lcm_gcd";

// Where field `field` (1 = the number, 2..11 the inputs, 12 the flags) of calculation
// `current_calculation` stands among the file's lines; 0 when no calculation is selected.
int BuscaIndice(int field, int current_calculation);

// The file's bytes for the document. Whatever an opened file held is written back: no line is
// added or dropped.
std::string Gravar_Documento(const CalculationBuffer& document);
// The file's bytes for lines already in the file's form.
std::string Gravar_Documento(const std::vector<std::string>& lines);
// The document as the file's lines, without their line breaks.
std::vector<std::string> DocumentLines(const CalculationBuffer& document);

// Why a file is not a document. Nothing is loaded from a refused file.
enum class DocumentRefusal {
  kWithoutFirstLine,   // the file is empty
  kInvalidCount,       // the first line is not a whole number
  kInsufficientLines,  // fewer than 12N+1 lines for the count N of the first line
  kNullCharacter,      // a NUL byte, which no document written by the program holds
};

struct DocumentReading {
  std::optional<DocumentRefusal> refusal;  // set when the file is refused; then nothing is read
  CalculationBuffer document;              // the calculations as the file holds them
  int count = 0;  // the calculations to load; 0 when the first line is zero or negative
};

// Checks the whole file before anything is taken from it: no NUL byte anywhere (read on, one
// would vanish from a value and join the digits around it into another number), a first line
// holding a whole number (an optional "-" and digits) and, for a count N > 0, at least 12N+1 lines.
// Lines after the last calculation are kept.
DocumentReading Ler_Documento(std::string_view bytes);

}  // namespace orvanta
