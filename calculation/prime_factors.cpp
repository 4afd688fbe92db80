#include "calculation/prime_factors.hpp"

#include <array>

namespace orvanta {
namespace {

// The primes up to 46341, the first integer whose square exceeds 2147483647, made by the
// compiler: a table in the program's read-only data costs nothing at start-up, where sieving
// them at run time cost more than the rest of a short calculation.
constexpr int32_t kSieveLimit = 46341;

template <typename Visit>
constexpr void SievePrimes(Visit visit) {
  std::array<bool, kSieveLimit + 1> composite{};
  for (int32_t i = 2; i <= kSieveLimit; ++i) {
    if (composite[static_cast<std::size_t>(i)]) continue;
    visit(i);
    for (int64_t j = int64_t{i} * i; j <= kSieveLimit; j += i) {
      composite[static_cast<std::size_t>(j)] = true;
    }
  }
}

constexpr std::size_t kSmallPrimeCount = [] {
  std::size_t count = 0;
  SievePrimes([&count](int32_t) { ++count; });
  return count;
}();

// uint16_t holds every one of them and halves the table.
constexpr std::array<uint16_t, kSmallPrimeCount> kSmallPrimes = [] {
  std::array<uint16_t, kSmallPrimeCount> primes{};
  std::size_t count = 0;
  SievePrimes([&](int32_t prime) { primes[count++] = static_cast<uint16_t>(prime); });
  return primes;
}();

// Arithmetic modulo an odd n below 2^31 in Montgomery form (R = 2^32), which needs no division
// inside the loops: a product stays below n * 2^32, and the reduction's sum below 2^64.
class Montgomery {
 public:
  explicit Montgomery(uint32_t n) : n_(n), inverse_(n) {
    for (int i = 0; i < 5; ++i) inverse_ *= 2 - n * inverse_;  // n * inverse_ = 1 mod 2^32
  }
  uint32_t In(uint32_t a) const { return static_cast<uint32_t>((uint64_t{a} << 32) % n_); }
  uint32_t Multiply(uint32_t a, uint32_t b) const { return Reduce(uint64_t{a} * b); }
  uint32_t Power(uint32_t base, uint32_t exponent) const {
    uint32_t result = In(1);
    while (exponent > 0) {
      if (exponent & 1) result = Multiply(result, base);
      base = Multiply(base, base);
      exponent >>= 1;
    }
    return result;
  }

 private:
  uint32_t Reduce(uint64_t t) const {
    const uint32_t m = static_cast<uint32_t>(t) * (0u - inverse_);
    const auto reduced = static_cast<uint32_t>((t + uint64_t{m} * n_) >> 32);
    return reduced >= n_ ? reduced - n_ : reduced;
  }
  uint32_t n_;
  uint32_t inverse_;
};

// Miller-Rabin with the bases 2, 7 and 61, which is exact for every value below 4759123141;
// here n is a positive int32_t.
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
  const Montgomery modular(n);
  const uint32_t one = modular.In(1);
  const uint32_t minus_one = modular.In(n - 1);
  for (uint32_t a : {2u, 7u, 61u}) {
    uint32_t x = modular.Power(modular.In(a), d);
    if (x == one || x == minus_one) continue;
    bool composite = true;
    for (int r = 1; r < s && composite; ++r) {
      x = modular.Multiply(x, x);
      if (x == minus_one) composite = false;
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
  for (const int32_t prime : kSmallPrimes) {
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
