#include <benchmark/benchmark.h>

#include "calculation/fraction_input.hpp"
#include "calculation/fraction_working.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/fraction_texts.hpp"

namespace orvanta {
namespace {

// The whole block of a typed exercise: reading it, then its working, as Calculate makes it.
void WorkTyped(benchmark::State& state, const char* text) {
  const CalculationTexts calculation = *CalculationTextsFor("EN");
  const FractionTexts fractions = *FractionTextsFor("EN");
  const FractionContext context{",2N.10", calculation, fractions};
  for (auto _ : state) {
    const FractionParse parse = ParseFractionExercise(text, std::nullopt, ",2N.10");
    std::vector<std::string> lines = FractionBlock("1", *parse.exercise, context);
    benchmark::DoNotOptimize(lines);
  }
}

void BM_SchoolSum(benchmark::State& state) {
  WorkTyped(state, "5/12 + 7/18 - 1/4");
}
BENCHMARK(BM_SchoolSum)->Unit(benchmark::kMicrosecond);

// The largest sum there is: ten fractions over the ten largest primes below 2^31, so the common
// denominator has 94 digits and the result is simplified by successive division.
void BM_TenFractionsOverLargePrimes(benchmark::State& state) {
  WorkTyped(state,
            "2147483646/2147483647 + 2147483628/2147483629 + 2147483586/2147483587 + "
            "2147483578/2147483579 + 2147483562/2147483563 + 2147483548/2147483549 + "
            "2147483542/2147483543 + 2147483496/2147483497 + 2147483488/2147483489 + "
            "2147483476/2147483477");
}
BENCHMARK(BM_TenFractionsOverLargePrimes)->Unit(benchmark::kMicrosecond);

// A simplification whose GCD is worked from the prime factors of two large numbers.
void BM_SimplifyLargeTerms(benchmark::State& state) {
  WorkTyped(state, "2147483646/2147483644");
}
BENCHMARK(BM_SimplifyLargeTerms)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvanta
