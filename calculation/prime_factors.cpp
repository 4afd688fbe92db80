#include "calculation/prime_factors.hpp"

namespace orvanta {
namespace {

// Primes up to 46341, the first integer whose square exceeds 2147483647.
const std::vector<int32_t>& SmallPrimes() {
  static const std::vector<int32_t> primes = [] {
    constexpr int32_t kLimit = 46341;
    std::vector<bool> composite(kLimit + 1, false);
    std::vector<int32_t> list;
    for (int32_t i = 2; i <= kLimit; ++i) {
      if (composite[static_cast<std::size_t>(i)]) continue;
      list.push_back(i);
      for (int64_t j = int64_t{i} * i; j <= kLimit; j += i)
        composite[static_cast<std::size_t>(j)] = true;
    }
    return list;
  }();
  return primes;
}

uint64_t ModularPower(uint64_t base, uint64_t exponent, uint64_t modulus) {
  uint64_t result = 1;
  base %= modulus;
  while (exponent > 0) {
    if (exponent & 1) result = result * base % modulus;
    base = base * base % modulus;
    exponent >>= 1;
  }
  return result;
}

// Miller-Rabin with the bases 2, 7 and 61, which is exact for every value below 4759123141.
bool IsPrime(uint32_t n) {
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
    uint64_t x = ModularPower(a, d, n);
    if (x == 1 || x == n - 1) continue;
    bool composite = true;
    for (int r = 1; r < s && composite; ++r) {
      x = x * x % n;
      if (x == n - 1) composite = false;
    }
    if (composite) return false;
  }
  return true;
}

}  // namespace

std::vector<int32_t> PrimeFactors(int32_t value) {
  std::vector<int32_t> factors;
  if (value < 2) return factors;
  // A remaining prime ends the search at once, so large prime factors cost no trial divisions.
  bool remainder_is_prime = IsPrime(static_cast<uint32_t>(value));
  for (int32_t prime : SmallPrimes()) {
    if (remainder_is_prime || int64_t{prime} * prime > value) break;
    if (value % prime != 0) continue;
    do {
      factors.push_back(prime);
      value /= prime;
    } while (value % prime == 0);
    remainder_is_prime = IsPrime(static_cast<uint32_t>(value));
  }
  if (value > 1) factors.push_back(value);
  return factors;
}

}  // namespace orvanta
