/*
 * Times the building of one calculation's block with all operations asked for, from two short
 * numbers up to ten large ones. Each benchmark prepares its field texts first and hands them to
 * one shared loop, so only the building is timed.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "calculation/calculation_block.hpp"
#include "localization/calculation_texts.hpp"

namespace orvanta {
namespace {

void BuildWithEverything(benchmark::State& state, const FieldTexts& texts) {
  const CalculationTexts english = *CalculationTextsFor("EN");
  const CalculationContext context{",2N.10", english};
  for (auto _ : state) {
    // The block is built afresh in each pass, and DoNotOptimize keeps the compiler from dropping
    // the unused result.
    CalculationBlock block = Montar_Bloco("1", texts, AllOperations(), context);
    benchmark::DoNotOptimize(block);
  }
}

// Fields past the given values keep "0": {"12", "18"} fills the first two. The index isn't
// checked, so pass no more values than FieldTexts holds.
FieldTexts Fields(std::initializer_list<const char*> values) {
  FieldTexts texts;
  texts.fill("0");
  std::size_t i = 0;
  for (const char* value : values) texts[i++] = value;
  return texts;
}

void BM_TwelveAndEighteen(benchmark::State& state) {
  BuildWithEverything(state, Fields({"12", "18"}));
}
BENCHMARK(BM_TwelveAndEighteen);

void BM_CatalogueExample(benchmark::State& state) {
  BuildWithEverything(state, Fields({"4.096", "1.296", "729"}));
}
BENCHMARK(BM_CatalogueExample);

// The ten largest primes below 2^31 - 1 (and 2^31 - 1 itself).
void BM_TenLargePrimes(benchmark::State& state) {
  BuildWithEverything(
      state, Fields({"2147483647", "2147483629", "2147483587", "2147483579", "2147483563",
                     "2147483549", "2147483543", "2147483497", "2147483489", "2147483477"}));
}
BENCHMARK(BM_TenLargePrimes)->Unit(benchmark::kMicrosecond);

void BM_TenRandomValues(benchmark::State& state) {
  // The fixed seed repeats the same numbers from run to run, which keeps timings comparable.
  std::mt19937 generator(20261215);
  std::uniform_int_distribution<int32_t> distribution(2, 2147483646);
  FieldTexts texts;
  for (auto& text : texts) text = std::to_string(distribution(generator));
  BuildWithEverything(state, texts);
}
BENCHMARK(BM_TenRandomValues)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvanta
