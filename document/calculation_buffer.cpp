#include "document/calculation_buffer.hpp"

#include "document/text_file.hpp"

namespace orvanta {

CalculationBuffer::CalculationBuffer() {
  Reiniciar_Buffer();
}

int CalculationBuffer::BuscaIndice(int field, int current_calculation) const {
  if (current_calculation <= 0) return 0;
  return field + 12 * current_calculation - 12;
}

void CalculationBuffer::Gravar_Calculo(int current_calculation, const FieldTexts& values,
                                       std::string_view flags) {
  if (current_calculation <= 0) return;
  const auto needed = static_cast<std::size_t>(BuscaIndice(12, current_calculation)) + 1;
  if (lines_.size() < needed) lines_.resize(needed);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    lines_[static_cast<std::size_t>(BuscaIndice(static_cast<int>(i) + 2, current_calculation))] =
        values[i];
  }
  lines_[static_cast<std::size_t>(BuscaIndice(12, current_calculation))] = std::string(flags);
}

CalculationBuffer::Calculation CalculationBuffer::Ler_Calculo(int current_calculation) const {
  Calculation calculation;
  if (current_calculation <= 0) return calculation;
  auto line = [&](int field) -> std::string {
    const auto index = static_cast<std::size_t>(BuscaIndice(field, current_calculation));
    return index < lines_.size() ? lines_[index] : std::string();
  };
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    calculation.values[i] = line(static_cast<int>(i) + 2);
  }
  calculation.flags = line(12);
  return calculation;
}

void CalculationBuffer::Acrescentar_Calculo(int number) {
  lines_.push_back(std::to_string(number));
  lines_.insert(lines_.end(), 11, std::string());
  lines_[0] = std::to_string(number);
}

void CalculationBuffer::Reiniciar_Buffer() {
  lines_ = SplitLines(kTexto_Inicial);
}

bool CalculationBuffer::Documento_Alterado() const {
  return Text() != kTexto_Inicial;
}

std::string CalculationBuffer::Text() const {
  return JoinLines(lines_);
}

std::string ChekBox_Gravar(const OperationFlags& flags) {
  std::string text;
  for (bool ticked : flags) text += ticked ? 'S' : 'N';
  return text;
}

OperationFlags ChekBox_Mostrar(std::string_view flags) {
  OperationFlags ticks{};
  if (flags.size() < 4) return ticks;
  for (std::size_t i = 0; i < ticks.size(); ++i) ticks[i] = flags[i] == 'S' || flags[i] == 's';
  return ticks;
}

std::optional<BlockPosition> Localizar_Bloco(std::string_view text, std::string_view number) {
  const std::string marker = Marcador_Calculo(number);
  const std::size_t start = text.find(marker);
  if (start == std::string_view::npos) return std::nullopt;
  const std::string separator = std::string(kSeparatorLine) + "\r\n";
  const std::size_t end = text.find(separator, start + 1);
  if (end == std::string_view::npos) return std::nullopt;
  return BlockPosition{start + 1, end + 1 + separator.size()};
}

}  // namespace orvanta
