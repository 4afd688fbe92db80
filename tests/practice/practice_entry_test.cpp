/*
 * Feeds typed text to ReadEntryNumber and ReadEntryFactors under several settings lines and
 * compares the optional result, where nullopt stands for a refused entry. The last test goes the
 * other way round: it makes an exercise of each practice kind, lets StepText write every step that
 * has an expected value, and reads that text back with the same settings. Writer and reader must
 * therefore agree on the grouping symbol and on the group size, or a step Orvanta shows could not
 * be typed in again.
 */
#include "practice/practice_entry.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "practice/practice_exercise.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using test::Cp;

constexpr std::string_view kDefault = ",2N.10";        // grouping "." in groups of three
constexpr std::string_view kCommaGrouping = ".2N,10";  // grouping ","
constexpr std::string_view kSpaceGrouping = ",2N 10";  // grouping " "
constexpr std::string_view kGroupsOfTwo = ",2N.20";    // "12.34.56"
constexpr std::string_view kNoGrouping = ",2N.00";     // never grouped

struct Reading {
  std::string_view settings;
  const char* typed;  // UTF-8
  std::optional<int64_t> number;
};

// With "." in groups of three, "1234.567" fails on its first group of four digits and "40.96" on
// its last group of two. With groups of two, "12.345" fails and "1.23.45" passes.
TEST(PracticeEntry, ANumberTakesTheGroupingSymbolOnlyWhereTheNumberFormatPutsIt) {
  // A number too large for int64_t is read as this maximum instead of being refused, so it gives
  // the same result as typing the maximum itself. Leading zeros do not count towards that limit.
  const int64_t most = std::numeric_limits<int64_t>::max();
  for (const Reading& r : std::vector<Reading>{
           {kDefault, "4.096", 4096},
           {kDefault, " 4096 ", 4096},
           {kDefault, "1.234.567", 1234567},
           {kDefault, "2.0", std::nullopt},
           {kDefault, "1.2", std::nullopt},
           {kDefault, "40.96", std::nullopt},
           {kDefault, "4.096.", std::nullopt},
           {kDefault, "1234.567", std::nullopt},
           {kDefault, "2 1", std::nullopt},
           {kDefault, "two", std::nullopt},
           {kDefault, "-5", std::nullopt},
           {kDefault, "", std::nullopt},
           {kDefault, "12345678901234567", 12345678901234567},
           {kDefault, "9223372036854775807", most},
           {kDefault, "1234567890123456789012345", most},
           {kDefault, "0000000000000000000012", 12},
           {kCommaGrouping, "4,096", 4096},
           {kCommaGrouping, "4.096", std::nullopt},
           {kSpaceGrouping, "4 096", 4096},
           {kSpaceGrouping, "40 96", std::nullopt},
           {kGroupsOfTwo, "1.23.45", 12345},
           {kGroupsOfTwo, "12.345", std::nullopt},
           {kNoGrouping, "12345", 12345},
           {kNoGrouping, "12.345", std::nullopt},
       }) {
    EXPECT_EQ(ReadEntryNumber(Cp(r.typed), r.settings), r.number)
        << r.settings << " [" << r.typed << "]";
  }
}

struct ProductReading {
  std::string_view settings;
  const char* typed;  // UTF-8
  // Order and repeats are part of the result, because the vectors are compared element by element.
  std::optional<std::vector<int64_t>> factors;
};

// A space alone also separates factors, so "3 3" is two of them. Where "." is not the grouping
// symbol, "2.2.3" is still a product, and "1,009" is one factor while "10,09" is refused for its
// short last group.
TEST(PracticeEntry, AProductTakesEverySignOfAKeyboardAndTheClassroomDot) {
  const std::vector<int64_t> seven = {2, 2, 2, 3, 3, 5, 7};
  for (const ProductReading& r : std::vector<ProductReading>{
           {kDefault, "2.2.2.3.3.5.7", seven},
           {kDefault, "2·2·2·3·3·5·7", seven},
           {kDefault, "2 . 2 . 2 . 3 . 3 . 5 . 7", seven},
           {kDefault, "2 × 2 × 2 × 3 × 3 × 5 × 7", seven},
           {kDefault, "2x2X2*3 3 · 5.7", seven},
           {kDefault, "2 × 1009", std::vector<int64_t>{2, 1009}},
           // A grouped factor is no product: "1.009" would read as 1 and 9.
           {kDefault, "2 × 1.009", std::nullopt},
           {kDefault, "2 + 3", std::nullopt},
           {kDefault, "2 y 3", std::nullopt},
           {kDefault, "2, 3", std::nullopt},
           {kDefault, " × ", std::nullopt},
           {kDefault, "", std::nullopt},
           {kCommaGrouping, "2 × 1,009", std::vector<int64_t>{2, 1009}},
           {kCommaGrouping, "2.2.3", std::vector<int64_t>{2, 2, 3}},
           {kCommaGrouping, "2 × 10,09", std::nullopt},
           {kSpaceGrouping, "2 1009", std::vector<int64_t>{2, 1009}},
       }) {
    EXPECT_EQ(ReadEntryFactors(Cp(r.typed), r.settings), r.factors)
        << r.settings << " [" << r.typed << "]";
  }
}

// What Orvanta writes for a step, when it shows it, reads back as the step's own value with
// every grouping the settings allow.
TEST(PracticeEntry, WhatTheWorkingWritesReadsBackAsTheStep) {
  for (const std::string_view settings :
       {kDefault, kCommaGrouping, kSpaceGrouping, kGroupsOfTwo, kNoGrouping}) {
    SCOPED_TRACE(settings);
    for (const PracticeKind kind : kPracticeKinds) {
      // The numbers are large so that the grouping symbol has to appear: 20180 has the prime
      // factor 1009, and 9996/8568 has the GCD 1428. The fraction kinds take numerator and
      // denominator in turn.
      const std::vector<int32_t> values =
          kind == PracticeKind::kSuccessiveDivision ? std::vector<int32_t>{99991, 20180}
          : kind == PracticeKind::kSimplifyFraction ? std::vector<int32_t>{9996, 8568}
          : kind == PracticeKind::kAddFractions     ? std::vector<int32_t>{4999, 9000, 7, 18}
                                                    : std::vector<int32_t>{99991, 20180, 4096};
      const PracticeExercise exercise = MakePracticeExercise(kind, values);
      for (const PracticeStep& step : exercise.steps) {
        // A step without an expected value has nothing to read back, and front() below needs a
        // vector that is not empty.
        if (step.expected.empty()) continue;
        const std::string text = StepText(step, settings);
        if (IsProduct(step.kind)) {
          EXPECT_EQ(ReadEntryFactors(text, settings), step.expected) << text;
        } else {
          EXPECT_EQ(ReadEntryNumber(text, settings), step.expected.front()) << text;
        }
      }
    }
  }
  // With "." as grouping symbol a grouped factor could be taken for a product, so the factor is
  // written without groups. A comma is no multiplication sign, so there the grouping stays.
  EXPECT_EQ(WriteEntryFactor(99991, kDefault), "99991");
  EXPECT_EQ(WriteEntryFactor(99991, kCommaGrouping), "99,991");
}

}  // namespace
}  // namespace orvanta
