#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// What the pictures of a calculation's factors show, as data: a factor tree for each number, the
// Venn diagram of the prime factors of two or three numbers, the table of prime powers of four
// or more. The drawing (export/picture_scene.hpp) and the text alternative are built from it.
namespace orvanta {

// A node of a factor tree: the number itself at the root; below every composite node, the
// smallest prime dividing it (a leaf) and the quotient. Primes are leaves and drawn ringed.
struct FactorTreeNode {
  int32_t value = 0;
  bool prime = false;
  std::size_t depth = 0;              // 0 for the root
  std::optional<std::size_t> parent;  // index into FactorTree::nodes; none for the root
};

// Nodes in the order the tree is split: the root, then for each split the prime, then the
// quotient (12: 12, 2, 6, 2, 3). So a composite node at index k has its prime at k + 1 and its
// quotient at k + 2, and the primes read in order are the prime factors ascending. A prime's tree
// is its root alone, ringed; 1's tree is "1" alone, not ringed (it has no prime factors).
struct FactorTree {
  int32_t number = 0;
  std::vector<FactorTreeNode> nodes;

  // The prime factors, ascending, with repetitions: the leaves that are primes.
  std::vector<int32_t> Leaves() const;
};

FactorTree BuildFactorTree(int32_t number);

// One region of a Venn diagram: the part inside the circles of exactly the numbers of `members`
// (bit i for the diagram's number i) and outside the others.
struct VennRegion {
  unsigned members = 0;
  std::vector<int32_t> factors;  // ascending, with repetitions
};

// Each copy of a prime sits in the region of exactly the numbers it divides that often: with
// 12 = 2·2·3 and 18 = 2·3·3, only-12 holds 2, both hold 2 and 3, only-18 holds 3. So the factors
// inside a number's circle multiply to the number, the overlap of all circles to the GCD, and
// all regions together to the LCM.
struct VennDiagram {
  std::vector<int32_t> numbers;     // two or three, in the calculation's order
  std::vector<VennRegion> regions;  // every region, members 1 up to 2^n - 1 in that order

  const VennRegion& Region(unsigned members) const { return regions[members - 1]; }
};

// The exponent of each prime in each number: one row per number, one column per prime.
struct PrimePowerTable {
  std::vector<int32_t> numbers;             // in the calculation's order
  std::vector<int32_t> primes;              // every prime dividing one of them, ascending
  std::vector<std::vector<int>> exponents;  // [row][column]
  std::vector<int> smallest;                // each column's smallest exponent: the GCD's
  std::vector<int> largest;                 // each column's largest exponent: the LCM's
};

struct FactorPictures {
  std::vector<FactorTree> trees;         // one per number, in the calculation's order
  std::optional<VennDiagram> venn;       // for two or three numbers
  std::optional<PrimePowerTable> table;  // for four numbers and more
  std::vector<int32_t> gcd_factors;      // ascending, with repetitions
  std::vector<int32_t> lcm_factors;
  mpz_class gcd;
  mpz_class lcm;
};

// The pictures of a calculation's values (1 to 2147483647, at most ten). Values below 1 are left
// out, as the calculation leaves out zeros; with none left there is nothing to show (no trees,
// GCD and LCM 1).
FactorPictures BuildFactorPictures(std::span<const int32_t> values);

}  // namespace orvanta
