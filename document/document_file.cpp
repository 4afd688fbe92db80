#include "document/document_file.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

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

// The fraction exercises stand after the last calculation, where today's readers keep whatever
// they find and write it back: this line, then one line per exercise,
// "<calculation> <task><method> <fractions>", e.g. "3 AP 5/12+7/18-1/4". The calculation's own
// twelve lines stand as never calculated.
constexpr std::string_view kFractionsHeading = "[Orvanta fractions]";

constexpr std::array<std::pair<FractionTask, char>, 4> kTaskLetters = {{
    {FractionTask::kSimplify, 'S'},
    {FractionTask::kCommonDenominator, 'C'},
    {FractionTask::kAddSubtract, 'A'},
    {FractionTask::kOrder, 'O'},
}};
constexpr std::array<std::pair<GcdMethod, char>, 2> kMethodLetters = {{
    {GcdMethod::kPrimeFactors, 'P'},
    {GcdMethod::kSuccessiveDivision, 'D'},
}};

std::string FractionLine(std::size_t calculation, const FractionExercise& exercise) {
  std::string line = std::to_string(calculation) + ' ';
  for (const auto& [task, letter] : kTaskLetters) {
    if (task == exercise.task) line += letter;
  }
  for (const auto& [method, letter] : kMethodLetters) {
    if (method == exercise.method) line += letter;
  }
  line += ' ';
  for (std::size_t i = 0; i < exercise.fractions.size(); ++i) {
    if (i > 0) line += exercise.task == FractionTask::kAddSubtract ? exercise.signs[i - 1] : ';';
    line += std::to_string(exercise.fractions[i].numerator) + '/' +
            std::to_string(exercise.fractions[i].denominator);
  }
  return line;
}

// A term of a fraction line: digits only, within the terms' range.
std::optional<std::uint32_t> Term(std::string_view digits) {
  if (!DigitsOnly(digits)) return std::nullopt;
  const std::optional<std::size_t> value = NumberUpTo(digits, kLargestFractionTerm);
  if (!value) return std::nullopt;
  return static_cast<std::uint32_t>(*value);
}

struct FractionLineRead {
  std::size_t calculation;
  FractionExercise exercise;
};

// A fraction line exactly as FractionLine writes it, for an exercise the engine works; nothing
// for any other line.
std::optional<FractionLineRead> ReadFractionLine(std::string_view line) {
  const std::size_t first_space = line.find(' ');
  if (first_space == std::string_view::npos || line.size() < first_space + 4 ||
      line[first_space + 3] != ' ') {
    return std::nullopt;
  }
  if (!DigitsOnly(line.substr(0, first_space))) return std::nullopt;
  const std::optional<std::size_t> calculation =
      NumberUpTo(line.substr(0, first_space), std::numeric_limits<int>::max());
  if (!calculation || *calculation == 0) return std::nullopt;
  FractionLineRead read{*calculation, {}};
  FractionExercise& exercise = read.exercise;
  bool task_found = false;
  bool method_found = false;
  for (const auto& [task, letter] : kTaskLetters) {
    if (line[first_space + 1] == letter) {
      exercise.task = task;
      task_found = true;
    }
  }
  for (const auto& [method, letter] : kMethodLetters) {
    if (line[first_space + 2] == letter) {
      exercise.method = method;
      method_found = true;
    }
  }
  if (!task_found || !method_found) return std::nullopt;
  std::string_view rest = line.substr(first_space + 4);
  const bool signed_terms = exercise.task == FractionTask::kAddSubtract;
  for (;;) {
    const std::size_t end = rest.find_first_of(signed_terms ? "+-" : ";");
    const std::string_view fraction = rest.substr(0, end);
    const std::size_t bar = fraction.find('/');
    if (bar == std::string_view::npos) return std::nullopt;
    const std::optional<std::uint32_t> numerator = Term(fraction.substr(0, bar));
    const std::optional<std::uint32_t> denominator = Term(fraction.substr(bar + 1));
    if (!numerator || !denominator) return std::nullopt;
    exercise.fractions.push_back({*numerator, *denominator});
    if (end == std::string_view::npos) break;
    if (signed_terms) exercise.signs.push_back(rest[end]);
    rest.remove_prefix(end + 1);
    if (exercise.fractions.size() > kMostFractions) return std::nullopt;
  }
  if (!ValidExercise(exercise)) return std::nullopt;
  return read;
}

// Whether a calculation's stored inputs hold no number: each is empty or zeros, as a program
// that knows nothing of fractions leaves a never-calculated calculation once it opened and saved
// it. Only such a calculation is a fraction exercise; one given numbers since holds them.
bool HoldsNoNumber(std::string_view values) {
  return std::all_of(values.begin(), values.end(), [](char c) { return c == '0' || c == '\n'; });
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
        start = end == std::string::npos ? stored.values.size() : end + 1;
      }
      lines.push_back(stored.flags);
    }
    lines.insert(lines.end(), document.trailing_lines_.begin(), document.trailing_lines_.end());
    bool heading = false;
    for (std::size_t k = 0; k < document.calculations_.size(); ++k) {
      const std::optional<FractionExercise>& fractions = document.calculations_[k].fractions;
      if (!fractions) continue;
      if (!heading) lines.emplace_back(kFractionsHeading);
      heading = true;
      lines.push_back(FractionLine(k + 1, *fractions));
    }
  }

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
    document.trailing_lines_.clear();
    for (; line < lines.size(); ++line) {
      if (lines[line] != kFractionsHeading) {
        document.trailing_lines_.push_back(std::move(lines[line]));
        continue;
      }
      // The fraction lines that follow; a line that is none ends them and is kept as any other.
      // A line for a calculation that is not there or holds numbers is dropped.
      while (line + 1 < lines.size()) {
        const std::optional<FractionLineRead> read = ReadFractionLine(lines[line + 1]);
        if (!read) break;
        ++line;
        if (read->calculation > count) continue;
        CalculationBuffer::Stored& stored = document.calculations_[read->calculation - 1];
        if (stored.fractions || !HoldsNoNumber(stored.values)) continue;
        stored.values = std::string(kFieldCount - 1, '\n');
        stored.flags.clear();
        stored.fractions = read->exercise;
      }
    }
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
