/*
 * Splits numbers into prime factors and arranges them for display as trees, GCD and LCM factor
 * lists, and a Venn diagram or a table of powers. BuildFactorPictures first drops values below 1,
 * then makes one tree per remaining number. The rest is derived from a single map of exponents,
 * whose ascending prime order carries over to the lists, regions and columns.
 */
#include "calculation/factor_pictures.hpp"

#include <algorithm>
#include <map>

#include "calculation/prime_factors.hpp"
#include "calculation/working_values.hpp"

namespace orvanta {

std::vector<int32_t> FactorTree::Leaves() const {
  std::vector<int32_t> leaves;
  for (const FactorTreeNode& node : nodes) {
    if (node.prime) leaves.push_back(node.value);
  }
  return leaves;
}

// Splits one prime off at a time, so each split adds a prime leaf and the remaining quotient. With
// factors 2, 2, 3 for 12, the root 12 gets 2 and 6, then 6 gets 2 and 3. A number below 1 stays a
// lone root that is not prime.
FactorTree BuildFactorTree(int32_t number) {
  FactorTree tree;
  tree.number = number;
  const std::vector<int32_t> factors = number >= 1 ? PrimeFactors(number) : std::vector<int32_t>{};
  tree.nodes.push_back({number, factors.size() == 1, 0, std::nullopt});
  int32_t rest = number;
  std::size_t split = 0;  // the node being split
  // Stops one short of the last factor, which is by then the quotient itself.
  for (std::size_t i = 0; i + 1 < factors.size(); ++i) {
    rest /= factors[i];
    const std::size_t depth = tree.nodes[split].depth + 1;
    tree.nodes.push_back({factors[i], true, depth, split});
    tree.nodes.push_back({rest, i + 2 == factors.size(), depth, split});
    // The quotient was pushed last, so it is the next node to split.
    split = tree.nodes.size() - 1;
  }
  return tree;
}

namespace {

// Each prime's exponent in each value.
std::map<int32_t, std::vector<int>> Exponents(std::span<const int32_t> values) {
  std::map<int32_t, std::vector<int>> exponents;
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (int32_t prime : PrimeFactors(values[i])) {
      // A new prime starts with a zero for every value, so values it does not divide count as
      // exponent 0 in the minimum.
      auto [entry, added] = exponents.try_emplace(prime, values.size(), 0);
      ++entry->second[i];
    }
  }
  return exponents;
}

}  // namespace

FactorPictures BuildFactorPictures(std::span<const int32_t> values) {
  FactorPictures pictures;
  std::vector<int32_t> numbers;
  for (int32_t value : values) {
    if (value >= 1) numbers.push_back(value);
  }
  for (int32_t number : numbers) pictures.trees.push_back(BuildFactorTree(number));

  const std::map<int32_t, std::vector<int>> exponents = Exponents(numbers);
  for (const auto& [prime, powers] : exponents) {
    // The GCD takes the lowest exponent and the LCM the highest: 12 and 18 have 2 to the powers 2
    // and 1, and 3 to the powers 1 and 2, giving 6 and 36.
    const auto [low, high] = std::minmax_element(powers.begin(), powers.end());
    pictures.gcd_factors.insert(pictures.gcd_factors.end(), static_cast<std::size_t>(*low), prime);
    pictures.lcm_factors.insert(pictures.lcm_factors.end(), static_cast<std::size_t>(*high), prime);
  }
  pictures.gcd = FactorProduct(pictures.gcd_factors);
  pictures.lcm = FactorProduct(pictures.lcm_factors);

  if (numbers.size() == 2 || numbers.size() == 3) {
    VennDiagram venn;
    venn.numbers = numbers;
    const unsigned region_count = (1u << numbers.size()) - 1;
    // Bit i of members stands for numbers[i], and the region for a mask sits at index members - 1.
    for (unsigned members = 1; members <= region_count; ++members) {
      venn.regions.push_back({members, {}});
    }
    // The j-th copy of a prime goes where the numbers divisible j times are.
    for (const auto& [prime, powers] : exponents) {
      const int most = *std::max_element(powers.begin(), powers.end());
      for (int j = 1; j <= most; ++j) {
        // For 12 and 18, the first 2 and first 3 go to mask 3, the second 2 to mask 1 and the
        // second 3 to mask 2. As j never exceeds the highest power, the mask is never 0.
        unsigned members = 0;
        for (std::size_t i = 0; i < powers.size(); ++i) {
          if (powers[i] >= j) members |= 1u << i;
        }
        venn.regions[members - 1].factors.push_back(prime);
      }
    }
    pictures.venn = std::move(venn);
  } else if (numbers.size() >= 4) {
    PrimePowerTable table;
    table.numbers = numbers;
    // One row per number; each prime then adds one column to every row, in step with primes,
    // smallest and largest.
    table.exponents.assign(numbers.size(), {});
    for (const auto& [prime, powers] : exponents) {
      table.primes.push_back(prime);
      for (std::size_t i = 0; i < powers.size(); ++i) table.exponents[i].push_back(powers[i]);
      table.smallest.push_back(*std::min_element(powers.begin(), powers.end()));
      table.largest.push_back(*std::max_element(powers.begin(), powers.end()));
    }
    pictures.table = std::move(table);
  }
  return pictures;
}

}  // namespace orvanta
