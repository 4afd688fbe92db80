#include "calculation/prime_factors.hpp"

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
      for (int64_t j = int64_t{i} * i; j <= kLimite; j += i) composto[j] = true;
    }
    return lista;
  }();
  return primos;
}

uint64_t PotenciaModular(uint64_t base, uint64_t expoente, uint64_t modulo) {
  uint64_t resultado = 1;
  base %= modulo;
  while (expoente > 0) {
    if (expoente & 1) resultado = resultado * base % modulo;
    base = base * base % modulo;
    expoente >>= 1;
  }
  return resultado;
}

// Miller-Rabin with the bases 2, 7 and 61, which is exact for every value below 4759123141.
bool Primo(uint32_t n) {
  if (n < 2) return false;
  for (uint32_t p : {2u, 3u, 5u, 7u, 61u}) {
    if (n % p == 0) return n == p;
  }
  uint32_t d = n - 1;
  int s = 0;
  while ((d & 1) == 0) {
    d >>= 1;
    ++s;
  }
  for (uint64_t a : {2u, 7u, 61u}) {
    uint64_t x = PotenciaModular(a, d, n);
    if (x == 1 || x == n - 1) continue;
    bool composto = true;
    for (int r = 1; r < s && composto; ++r) {
      x = x * x % n;
      if (x == n - 1) composto = false;
    }
    if (composto) return false;
  }
  return true;
}

}  // namespace

std::vector<int32_t> FatoresPrimos(int32_t valor) {
  std::vector<int32_t> fatores;
  if (valor < 2) return fatores;
  // A remaining prime ends the search at once, so large prime factors cost no trial divisions.
  bool resto_primo = Primo(static_cast<uint32_t>(valor));
  for (int32_t primo : PrimosPequenos()) {
    if (resto_primo || int64_t{primo} * primo > valor) break;
    if (valor % primo != 0) continue;
    do {
      fatores.push_back(primo);
      valor /= primo;
    } while (valor % primo == 0);
    resto_primo = Primo(static_cast<uint32_t>(valor));
  }
  if (valor > 1) fatores.push_back(valor);
  return fatores;
}

}  // namespace orvanta
