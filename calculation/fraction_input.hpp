#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculation/fraction_exercise.hpp"

// Reading a fraction exercise as a pupil types it (code page 1252): "84/360", "5/12 + 7/18",
// "3/4 - 1/6", "2/3, 5/8, 7/12". Numbers are read with the settings line's grouping symbol, as
// the value fields read them. Fractions of a list are separated by ";", by spaces or by a ","
// followed by a space, so that no number format misreads them; a decimal symbol (the "," of the
// default format) inside or against a number is a decimal part, refused and never dropped. The
// minus is "-" or the en dash.
namespace orvanta {

enum class FractionRefusalKind {
  kEmpty,                // nothing but spaces
  kUnexpectedCharacter,  // a character that is no digit, bar, sign or separator
  kMissingPart,          // a numerator, a bar or a denominator is missing ("5/", "/4", "3")
  kZeroDenominator,      // a denominator of 0
  kNegative,             // a minus in front of a number that is not a subtraction
  kDecimalPart,          // a number with the decimal symbol
  kTooLarge,             // a numerator or denominator beyond 2147483647
  kBelowZero,            // a subtraction whose result is below zero
  kTooFewFractions,      // fewer than the task needs (1 to simplify, 2 for the others)
  kTooManyFractions,     // more than the task takes (1 to simplify, 10 for the others)
  kSignsInList,          // + or - where the task lists fractions, or signs mixed with a list
  kSignMissing,          // fractions listed where the task adds and subtracts them
};

struct FractionRefusal {
  FractionRefusalKind kind = FractionRefusalKind::kEmpty;
  // The part of the text that is refused, as typed (e.g. "5/0", "1,5", "x"); empty when the
  // refusal is about the whole text.
  std::string piece;
  // The task that was asked for or inferred (what kTooFew/kTooMany/kSign* messages name).
  FractionTask task = FractionTask::kSimplify;
};

struct FractionParse {
  std::optional<FractionExercise> exercise;  // set when the text was accepted
  FractionRefusal refusal;                   // meaningful only when it was not
  bool ok() const { return exercise.has_value(); }
};

// Reads `text` as an exercise of `task`, or, with no task, infers it: one fraction is
// simplified, fractions joined by + or - are added and subtracted, a list is put in order (the
// common denominator is only ever asked for). `method` is stored in the exercise. The first
// fault found, left to right, is the refusal.
FractionParse ParseFractionExercise(std::string_view text, std::optional<FractionTask> task,
                                    std::string_view settings_line,
                                    GcdMethod method = GcdMethod::kPrimeFactors);

// A fraction field's text, read with the settings line that was in force, written in the
// notation of the new one (as ExerciseText writes it), so that it reads as the same exercise
// once the new line takes effect. A text that does not read as an exercise with the old line,
// or lines of the same notation, leave it as it is.
std::string RewriteExerciseInNewNotation(std::string_view text, std::optional<FractionTask> task,
                                         std::string_view old_settings_line,
                                         std::string_view new_settings_line);

}  // namespace orvanta
