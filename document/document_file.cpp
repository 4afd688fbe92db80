/*
 * Turns a calculation document into lines of text and back. Ler_Documento refuses a bad file
 * before any line reaches the document, then hands the split lines to DocumentFileForm::Read;
 * DocumentLines goes the other way through DocumentFileForm::Write, and both Gravar_Documento
 * forms join lines into bytes. Read and Write must agree on the order of lines, or a file would
 * not come back as it was. Read takes the count as already checked, so the refusals have to come
 * first.
 */
#include "document/document_file.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>

#include "files/text_file.hpp"

namespace orvanta {

int BuscaIndice(int field, int current_calculation) {
  if (current_calculation <= 0) return 0;
  return field + 12 * current_calculation - 12;
}

namespace {

constexpr std::size_t kLinesPerCalculation = 12;

bool DigitsOnly(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The digit string (no sign) as a number, when it is not above `limit`; nothing otherwise. A
// string of any length is judged without overflow.
std::optional<std::size_t> NumberUpTo(std::string_view digits, std::size_t limit) {
  std::size_t value = 0;
  for (const char c : digits) {
    const auto digit = static_cast<std::size_t>(c - '0');
    // Tested before the multiplication, so value * 10 cannot pass the limit or wrap. With limit
    // 25, "30" stops here because 3 > 2, while "26" gets through as 20 and fails below because 6 >
    // 5.
    if (value > limit / 10) return std::nullopt;
    value *= 10;
    if (digit > limit - value) return std::nullopt;
    value += digit;
  }
  return value;
}

}  // namespace

// The reader and writer see the document's parts as the file's lines.
class DocumentFileForm {
 public:
  static void Write(const CalculationBuffer& document, std::vector<std::string>& lines) {
    lines.reserve(1 + kLinesPerCalculation * document.calculations_.size() +
                  document.trailing_lines_.size());
    lines.push_back(document.count_line_);
    for (const CalculationBuffer::Stored& stored : document.calculations_) {
      lines.push_back(stored.number_line);
      std::size_t start = 0;
      for (std::size_t field = 0; field < kFieldCount; ++field) {
        const std::size_t end = stored.values.find('\n', start);
        lines.push_back(stored.values.substr(start, end - start));
        // The last value has no '\n' after it, so end is npos and substr cuts at the end of the
        // string. Start then stays at the end, where a further substr gives an empty line instead
        // of throwing.
        start = end == std::string::npos ? stored.values.size() : end + 1;
      }
      lines.push_back(stored.flags);
    }
    lines.insert(lines.end(), document.trailing_lines_.begin(), document.trailing_lines_.end());
  }

  // Moves the strings out of `lines` and indexes them unchecked: the caller must supply at least 1
  // + 12 * count lines and not use their text afterwards.
  static void Read(std::vector<std::string>& lines, std::size_t count,
                   CalculationBuffer& document) {
    document.count_line_ = std::move(lines.front());
    document.calculations_.clear();
    document.calculations_.reserve(count);
    std::size_t line = 1;
    for (std::size_t calculation = 0; calculation < count; ++calculation) {
      CalculationBuffer::Stored stored;
      stored.number_line = std::move(lines[line++]);
      FieldTexts values;
      for (std::string& value : values) value = std::move(lines[line++]);
      stored.values = CalculationBuffer::Pack(values);
      stored.flags = std::move(lines[line++]);
      document.calculations_.push_back(std::move(stored));
    }
    document.trailing_lines_.assign(
        std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(line)),
        std::make_move_iterator(lines.end()));
    ++document.revision_;
  }
};

std::vector<std::string> DocumentLines(const CalculationBuffer& document) {
  std::vector<std::string> lines;
  DocumentFileForm::Write(document, lines);
  return lines;
}

std::string Gravar_Documento(const CalculationBuffer& document) {
  return JoinLines(DocumentLines(document));
}

std::string Gravar_Documento(const std::vector<std::string>& lines) {
  return JoinLines(lines);
}

DocumentReading Ler_Documento(std::string_view bytes) {
  DocumentReading reading;
  if (bytes.find('\0') != std::string_view::npos) {
    reading.refusal = DocumentRefusal::kNullCharacter;
    return reading;
  }
  std::vector<std::string> lines = SplitLines(bytes);
  if (lines.empty()) {
    reading.refusal = DocumentRefusal::kWithoutFirstLine;
    return reading;
  }
  std::string_view count_text = lines.front();
  const bool negative = count_text.starts_with('-');
  if (negative) count_text.remove_prefix(1);
  if (!DigitsOnly(count_text)) {
    reading.refusal = DocumentRefusal::kInvalidCount;
    return reading;
  }
  std::size_t count = 0;
  // A negative number leaves the count at 0, so after "-3" the lines that follow are all kept as
  // trailing lines.
  if (!negative) {
    // The most calculations these lines can hold.
    const std::size_t limit = std::min<std::size_t>((lines.size() - 1) / kLinesPerCalculation,
                                                    std::numeric_limits<int>::max());
    // With 25 lines the limit is 24 / 12 = 2: "2" is accepted, "3" is refused.
    const std::optional<std::size_t> number = NumberUpTo(count_text, limit);
    if (!number) {
      reading.refusal = DocumentRefusal::kInsufficientLines;
      return reading;
    }
    count = *number;
  }
  DocumentFileForm::Read(lines, count, reading.document);
  reading.count = static_cast<int>(count);
  return reading;
}

}  // namespace orvanta
