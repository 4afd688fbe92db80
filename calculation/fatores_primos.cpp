/*
 * Splits an integer into its prime factors, in ascending order with repeats, by trial division
 * over a table of primes sieved on the first call.
 */
#include "calculation/fatores_primos.hpp"

namespace orvanta {
namespace {

// Primes up to 46341, the first integer whose square exceeds 2147483647.
const std::vector<int32_t>& PrimosPequenos() {
  static const std::vector<int32_t> primos = [] {
    constexpr int32_t kLimite = 46341;
    std::vector<bool> composto(kLimite + 1, false);
    std::vector<int32_t> lista;
    for (int32_t i = 2; i <= kLimite; ++i) {
      if (composto[i]) continue;
      lista.push_back(i);
      // The square is taken in 64 bits because 46341 * 46341 does not fit in 32.
      for (int64_t j = int64_t{i} * i; j <= kLimite; j += i) composto[j] = true;
    }
    return lista;
  }();
  return primos;
}

}  // namespace

std::vector<int32_t> FatoresPrimos(int32_t valor) {
  std::vector<int32_t> fatores;
  if (valor < 2) return fatores;
  for (int32_t primo : PrimosPequenos()) {
    if (int64_t{primo} * primo > valor) break;
    while (valor % primo == 0) {
      fatores.push_back(primo);
      valor /= primo;
    }
  }
  // A remainder above 1 is itself prime: 14 gives 2, then leaves 7.
  if (valor > 1) fatores.push_back(valor);
  return fatores;
}

}  // namespace orvanta
