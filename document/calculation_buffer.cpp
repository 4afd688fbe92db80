/*
 * Keeps the document's calculations in memory, each as one string of inputs joined by line feeds,
 * a flag string and possibly a fraction exercise. Calculations are numbered from 1 and found by
 * position in the vector. Storing numbers drops a fraction exercise and storing an exercise
 * empties the numbers, so a calculation holds one or the other. The revision counter rises when
 * stored content changes, which lets an owner compare it with a remembered value. The functions at
 * the end translate flag strings and find a calculation's block in the result text.
 */
#include "document/calculation_buffer.hpp"

#include "document/document_file.hpp"

namespace orvanta {

CalculationBuffer::CalculationBuffer() {
  Reiniciar_Buffer();
}

// Ten inputs always give nine line feeds, even when all are empty. That all-empty form is what the
// other methods build with `kFieldCount - 1` line feeds to recognize or make a blank calculation.
std::string CalculationBuffer::Pack(const FieldTexts& values) {
  std::string packed;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    if (i > 0) packed += '\n';
    packed += values[i];
  }
  return packed;
}

void CalculationBuffer::Gravar_Calculo(int current_calculation, const FieldTexts& values,
                                       std::string_view flags) {
  if (current_calculation <= 0) return;
  const auto index = static_cast<std::size_t>(current_calculation) - 1;
  // Storing calculation 3 while only 1 exists appends blank 2 and 3, then fills 3.
  while (calculations_.size() <= index) {
    // A calculation beyond the last stands on empty lines, as a short file would give it.
    calculations_.push_back(
        Stored{std::to_string(calculations_.size() + 1), std::string(kFieldCount - 1, '\n'), {}});
  }
  Stored& stored = calculations_[index];
  std::string packed = Pack(values);
  // Storing the same content again leaves the revision alone, so recalculating unchanged inputs
  // does not count as a change. A held exercise rules this shortcut out, because it still has to
  // be removed.
  if (stored.values == packed && stored.flags == flags && !stored.fractions) return;
  stored.values = std::move(packed);
  stored.flags = std::string(flags);
  stored.fractions.reset();
  ++revision_;
}

void CalculationBuffer::StoreFractionExercise(int current_calculation,
                                              const FractionExercise& exercise) {
  if (current_calculation <= 0) return;
  const auto index = static_cast<std::size_t>(current_calculation) - 1;
  // Storing empty inputs only makes the vector long enough. The reference is taken afterwards,
  // since growing the vector can move its elements.
  if (calculations_.size() <= index) Gravar_Calculo(current_calculation, FieldTexts{}, "");
  Stored& stored = calculations_[index];
  const std::string empty(kFieldCount - 1, '\n');
  if (stored.values == empty && stored.flags.empty() && stored.fractions == exercise) return;
  stored.values = empty;
  stored.flags.clear();
  stored.fractions = exercise;
  ++revision_;
}

const FractionExercise* CalculationBuffer::FractionExerciseOf(int current_calculation) const {
  if (current_calculation <= 0 || current_calculation > Count()) return nullptr;
  const Stored& stored = calculations_[static_cast<std::size_t>(current_calculation) - 1];
  // Points into the vector, so it must not be kept across a change of the buffer.
  return stored.fractions ? &*stored.fractions : nullptr;
}

CalculationBuffer::Calculation CalculationBuffer::Ler_Calculo(int current_calculation) const {
  Calculation calculation;
  if (current_calculation <= 0 || current_calculation > Count()) return calculation;
  const Stored& stored = calculations_[static_cast<std::size_t>(current_calculation) - 1];
  std::size_t field = 0;
  std::size_t start = 0;
  while (field < kFieldCount) {
    const std::size_t end = stored.values.find('\n', start);
    // For the last input `end` is npos, and `end - start` is still larger than what remains, so
    // substr takes the rest of the string.
    calculation.values[field++] = stored.values.substr(start, end - start);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  calculation.flags = stored.flags;
  return calculation;
}

bool CalculationBuffer::Calculated(int current_calculation) const {
  if (current_calculation <= 0 || current_calculation > Count()) return false;
  const Stored& stored = calculations_[static_cast<std::size_t>(current_calculation) - 1];
  return !stored.flags.empty() || stored.fractions;
}

// Lookups go by position, not by the number line, so `number` has to be Count() + 1 to match the
// place where the calculation lands.
void CalculationBuffer::Acrescentar_Calculo(int number) {
  calculations_.push_back(Stored{std::to_string(number), std::string(kFieldCount - 1, '\n'), {}});
  count_line_ = std::to_string(number);
  ++revision_;
}

void CalculationBuffer::Reiniciar_Buffer() {
  count_line_ = "1";
  calculations_.assign(1, Stored{"1", std::string(kFieldCount - 1, '\n'), {}});
  trailing_lines_.clear();
  // The revision rises here too instead of returning to zero, so that an earlier remembered value
  // cannot match the new blank document.
  ++revision_;
}

bool CalculationBuffer::Documento_Alterado() const {
  // Compares content, not the revision: a document edited back to blank counts as unaltered, while
  // a second calculation, even an empty one, counts as altered.
  if (count_line_ != "1" || calculations_.size() != 1 || !trailing_lines_.empty()) return true;
  const Stored& only = calculations_.front();
  return only.number_line != "1" || only.values != std::string(kFieldCount - 1, '\n') ||
         !only.flags.empty() || only.fractions;
}

std::string CalculationBuffer::Text() const {
  return Gravar_Documento(*this);
}

std::string ChekBox_Gravar(const OperationFlags& flags) {
  std::string text;
  for (bool ticked : flags) text += ticked ? 'S' : 'N';
  return text;
}

OperationFlags ChekBox_Mostrar(std::string_view flags) {
  OperationFlags ticks = NoOperation();
  if (flags.size() < kLettersInEveryDocument) return ticks;
  // A document written before an operation existed has no letter for it: it stays unticked.
  for (std::size_t i = 0; i < ticks.size() && i < flags.size(); ++i) {
    // Small and capital S both tick; any other letter leaves the operation unticked.
    ticks[i] = flags[i] == 'S' || flags[i] == 's';
  }
  return ticks;
}

std::optional<BlockPosition> Localizar_Bloco(std::string_view text, std::string_view number) {
  const std::string marker = Marcador_Calculo(number);
  const std::size_t start = text.find(marker);
  if (start == std::string_view::npos) return std::nullopt;
  const std::string separator = std::string(kSeparatorLine) + "\r\n";
  const std::size_t end = text.find(separator, start + 1);
  if (end == std::string_view::npos) return std::nullopt;
  // Turns 0-based offsets into 1-based ones. With the marker at offset 0 and a 12-character
  // separator, line break included, at offset 40, the result is start 1 and end 53.
  return BlockPosition{start + 1, end + 1 + separator.size()};
}

}  // namespace orvanta
