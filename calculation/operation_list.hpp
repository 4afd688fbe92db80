#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "calculation/calculation_texts.hpp"
#include "calculation/working_lines.hpp"

namespace orvanta {

// The operations of the working, in the order the working shows them. An operation's place in
// this order is also the place of its letter ("S" ticked, "N" not) in a document's flag string.
enum class Operation : std::size_t {
  kFactorization,
  kLcm,
  kGcd,
  kSuccessiveDivision,
};

struct OperationEntry {
  Operation operation;
  // The main window's check box that ticks it.
  std::string_view check_box;
  // What appends its lines to the working.
  AppendOperation append;
  // The title its lines start with, and the caption of its check box.
  std::string CalculationTexts::*title;
  std::string CalculationTexts::*caption;
  // Documents written before the operation existed have no letter for it; every document has
  // the letters of the operations marked here.
  bool letter_in_every_document;
};

inline constexpr std::array kOperationList = {
    OperationEntry{Operation::kFactorization, "CheckBox_Fatoracao", AppendFactorization,
                   &CalculationTexts::FactorizationTitle, &CalculationTexts::FactorizationTitle,
                   true},
    OperationEntry{Operation::kLcm, "CheckBox_MMC", AppendLcm, &CalculationTexts::LcmTitle,
                   &CalculationTexts::LcmTitle, true},
    OperationEntry{Operation::kGcd, "CheckBox_MDC", AppendGcd, &CalculationTexts::GcdTitle,
                   &CalculationTexts::GcdTitle, true},
    OperationEntry{Operation::kSuccessiveDivision, "CheckBox_DS", AppendSuccessiveDivision,
                   &CalculationTexts::Msg_DSTitulo, &CalculationTexts::CaptionDS, true},
};

inline constexpr std::size_t kOperationCount = kOperationList.size();

constexpr std::size_t IndexOf(Operation operation) {
  return static_cast<std::size_t>(operation);
}

// Each entry stands at the place of its operation, and the operations every document has a
// letter for come first.
static_assert([] {
  bool older_ones_first = true;
  for (std::size_t i = 0; i < kOperationCount; ++i) {
    if (IndexOf(kOperationList[i].operation) != i) return false;
    if (kOperationList[i].letter_in_every_document && !older_ones_first) return false;
    older_ones_first = kOperationList[i].letter_in_every_document;
  }
  return true;
}());

// The flag string is never shorter than this in a document that was calculated.
inline constexpr std::size_t kLettersInEveryDocument = [] {
  std::size_t count = 0;
  for (const OperationEntry& entry : kOperationList) count += entry.letter_in_every_document;
  return count;
}();

// Ticks of the operations, in the order of kOperationList.
using OperationFlags = std::array<bool, kOperationCount>;

// The operations named ticked, every other one not.
constexpr OperationFlags FlagsOf(std::initializer_list<Operation> ticked) {
  OperationFlags flags{};
  for (const Operation operation : ticked) flags[IndexOf(operation)] = true;
  return flags;
}

constexpr OperationFlags AllOperations() {
  OperationFlags flags{};
  flags.fill(true);
  return flags;
}

constexpr OperationFlags NoOperation() {
  return OperationFlags{};
}

constexpr bool Ticked(const OperationFlags& flags, Operation operation) {
  return flags[IndexOf(operation)];
}

}  // namespace orvanta
