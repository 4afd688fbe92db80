#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The document file (".orvanta_lcm_gcd"): the calculation buffer line for line, CR LF after
// every line; read with CR LF, LF or CR as line ends.
namespace orvanta {

inline constexpr std::string_view kDocumentExtension = ".orvanta_lcm_gcd";

// The file's bytes for the buffer's lines. No line is added or dropped.
std::string Gravar_Documento(const std::vector<std::string>& lines);

// Why a file is not a document. Nothing is loaded from a refused file.
enum class DocumentRefusal {
  kWithoutFirstLine,   // the file is empty
  kInvalidCount,       // the first line is not a whole number
  kInsufficientLines,  // fewer than 12N+1 lines for the count N of the first line
  kNullCharacter,      // a NUL byte, which no document written by the program holds
};

struct DocumentReading {
  std::optional<DocumentRefusal> refusal;  // set when the file is refused; then the rest is empty
  std::vector<std::string> lines;          // every line of the file, for the buffer
  int count = 0;  // the calculations to load; 0 when the first line is zero or negative
};

// Checks the whole file before anything is taken from it: no NUL byte anywhere (read on, one
// would vanish from a value and join the digits around it into another number), a first line
// holding a whole number (an optional "-" and digits) and, for a count N > 0, at least 12N+1 lines.
// Lines after the last calculation are kept.
DocumentReading Ler_Documento(std::string_view bytes);

}  // namespace orvanta
