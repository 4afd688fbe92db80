/*
 * Checks the pictures built for a list of numbers: factor trees, a Venn diagram of shared prime
 * factors and a table of prime exponents. BuildFactorTree is tested on its own first; the later
 * tests go through BuildFactorPictures, which drops zeros and then chooses by how many numbers
 * remain. In the cases here two or three numbers give a diagram, four or ten a table, and one or
 * none neither. Some expected values are written out by hand, others come from the calculation's
 * own functions such as GcdValue and LcmValue, so the pictures and the working have to agree.
 */
#include "calculation/factor_pictures.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "calculation/working_values.hpp"

namespace orvanta {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The three lists run in parallel, one entry per node in stored order: a parent, its prime, then
// the quotient followed by its own split. For 12 the values are 12, 2, 6, 2, 3: the 6 at depth 1
// is split again into 2 and 3 at depth 2.
struct TreeCase {
  int32_t number;
  std::vector<int32_t> values;
  std::vector<bool> primes;
  std::vector<std::size_t> depths;
};

// A number that cannot be split stays a single node. The prime 2147483647 is marked as prime,
// while 1 is not.
TEST(FactorTreeTest, SplitsOffTheSmallestPrimeAtEachStep) {
  const TreeCase cases[] = {
      {12, {12, 2, 6, 2, 3}, {false, true, false, true, true}, {0, 1, 1, 2, 2}},
      {90,
       {90, 2, 45, 3, 15, 3, 5},
       {false, true, false, true, false, true, true},
       {0, 1, 1, 2, 2, 3, 3}},
      {49, {49, 7, 7}, {false, true, true}, {0, 1, 1}},
      {2147483647, {2147483647}, {true}, {0}},
      {1, {1}, {false}, {0}},
  };
  for (const TreeCase& c : cases) {
    SCOPED_TRACE(c.number);
    const FactorTree tree = BuildFactorTree(c.number);
    std::vector<int32_t> values;
    std::vector<bool> primes;
    std::vector<std::size_t> depths;
    for (const FactorTreeNode& node : tree.nodes) {
      values.push_back(node.value);
      primes.push_back(node.prime);
      depths.push_back(node.depth);
    }
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(primes, c.primes);
    EXPECT_EQ(depths, c.depths);
  }
}

TEST(FactorTreeTest, EachSplitIsThePrimeTimesTheQuotientAndTheLeavesAreTheFactors) {
  for (int32_t number : {1073741824, 2147483646, 223092870, 1234567890, 999999937}) {
    SCOPED_TRACE(number);
    const FactorTree tree = BuildFactorTree(number);
    EXPECT_FALSE(tree.nodes[0].parent.has_value());
    std::map<std::size_t, std::vector<int32_t>> children;
    // Node 0 is the root and has no parent, so the walk starts at 1. For the prime 999999937 the
    // loop does not run at all.
    for (std::size_t i = 1; i < tree.nodes.size(); ++i) {
      // ASSERT and not EXPECT, because the next line dereferences the parent.
      ASSERT_TRUE(tree.nodes[i].parent.has_value());
      const std::size_t parent = *tree.nodes[i].parent;
      EXPECT_FALSE(tree.nodes[parent].prime);
      EXPECT_EQ(tree.nodes[i].depth, tree.nodes[parent].depth + 1);
      children[parent].push_back(tree.nodes[i].value);
    }
    for (const auto& [parent, values] : children) {
      ASSERT_THAT(values, ::testing::SizeIs(2));
      // Widened to 64 bits before multiplying, so a wrong tree ends in a failed comparison and not
      // in a signed 32-bit overflow.
      EXPECT_EQ(int64_t{values[0]} * values[1], tree.nodes[parent].value);
      EXPECT_TRUE(tree.nodes[parent + 1].prime);  // the prime comes first
    }
    // FactorLists takes a list and gives one factor list per number, hence the single-element
    // vector and the [0]. The leaves must match in order too.
    const std::vector<int32_t> one = {number};
    EXPECT_EQ(tree.Leaves(), FactorLists(one)[0]);
  }
  // 1073741824 is 2 to the 30th: 30 prime leaves and 29 products above them, 59 nodes.
  EXPECT_EQ(BuildFactorTree(1073741824).nodes.size(), 2u * 30 - 1);
}

// Bit i of a region's key stands for the number at index i. With 12, 18 and 30, key 4 means in 30
// alone and key 7 means in all three.
struct VennCase {
  std::vector<int32_t> numbers;
  std::map<unsigned, std::vector<int32_t>> regions;  // the regions not listed are empty
};

TEST(VennDiagramTest, EachCopyOfAPrimeSitsWhereTheNumbersItDividesThatOftenMeet) {
  // Copies of a prime are placed one by one. In 8, 12, 20 the prime 2 occurs three, two and two
  // times: two copies are common to all (region 7) and the third belongs to 8 alone (region 1).
  const VennCase cases[] = {
      {{12, 18}, {{1, {2}}, {3, {2, 3}}, {2, {3}}}},
      {{12, 18, 30}, {{1, {2}}, {2, {3}}, {4, {5}}, {7, {2, 3}}}},
      {{8, 12, 20}, {{1, {2}}, {2, {3}}, {4, {5}}, {7, {2, 2}}}},
      {{4, 6, 9}, {{1, {2}}, {3, {2}}, {4, {3}}, {6, {3}}}},
      {{7, 1}, {{1, {7}}}},
      {{1073741824, 6}, {{1, std::vector<int32_t>(29, 2)}, {2, {3}}, {3, {2}}}},
      {{2147483647, 2147483646}, {{1, {2147483647}}, {2, {2, 3, 3, 7, 11, 31, 151, 331}}}},
  };
  for (const VennCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.numbers));
    const FactorPictures pictures = BuildFactorPictures(c.numbers);
    ASSERT_TRUE(pictures.venn.has_value());
    EXPECT_FALSE(pictures.table.has_value());
    EXPECT_EQ(pictures.venn->numbers, c.numbers);
    // One region for each non-empty subset of the numbers: 3 for two numbers, 7 for three. Regions
    // without factors are present as well.
    ASSERT_EQ(pictures.venn->regions.size(), (1u << c.numbers.size()) - 1);
    for (const VennRegion& region : pictures.venn->regions) {
      SCOPED_TRACE(region.members);
      const auto expected = c.regions.find(region.members);
      EXPECT_EQ(region.factors,
                expected == c.regions.end() ? std::vector<int32_t>{} : expected->second);
    }
  }
}

// Whatever the numbers: a circle's factors multiply to its number, the overlap of all to the
// GCD, everything to the LCM, as the working computes them.
TEST(VennDiagramTest, CirclesMultiplyToTheirNumbersTheOverlapToTheGcdAndAllToTheLcm) {
  const std::vector<std::vector<int32_t>> cases = {
      {360, 84}, {1, 1024},   {2147483647, 2147483647 - 1, 1073741824}, {720720, 360360, 5040},
      {2, 3, 5}, {64, 48, 36}};
  for (const std::vector<int32_t>& numbers : cases) {
    SCOPED_TRACE(::testing::PrintToString(numbers));
    const FactorPictures pictures = BuildFactorPictures(numbers);
    ASSERT_TRUE(pictures.venn.has_value());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      mpz_class product = 1;
      for (const VennRegion& region : pictures.venn->regions) {
        // A circle is the union of the regions whose mask has its bit. For 360 and 84, region 1
        // multiplies to 30, region 3 to 12 and region 2 to 7, so 30 * 12 = 360 and 12 * 7 = 84.
        if (region.members & (1u << i)) product *= FactorProduct(region.factors);
      }
      EXPECT_EQ(product, numbers[i]);
    }
    // Arbitrary precision is needed here: the LCM of the case with 2147483647 does not fit in 64
    // bits.
    mpz_class all = 1;
    for (const VennRegion& region : pictures.venn->regions) all *= FactorProduct(region.factors);
    EXPECT_EQ(all, LcmValue(numbers));
    // The mask with all bits set is the overlap of all circles: 12 for 360 and 84.
    EXPECT_EQ(FactorProduct(pictures.venn->Region((1u << numbers.size()) - 1).factors),
              GcdValue(numbers));
    EXPECT_EQ(pictures.gcd, GcdValue(numbers));
    EXPECT_EQ(pictures.lcm, LcmValue(numbers));
    EXPECT_EQ(pictures.lcm_factors, LcmFactors(numbers));
    EXPECT_EQ(pictures.gcd_factors, GcdFactors(numbers));
  }
}

// Rows follow the numbers and columns the primes in ascending order. The smallest exponents give
// the GCD, the largest the LCM: 2^2 * 3^2 * 5 * 7 = 1260.
TEST(PrimePowerTableTest, HoldsEachNumbersExponentsAndEachColumnsSmallestAndLargest) {
  const std::vector<int32_t> numbers = {12, 18, 30, 7};
  const FactorPictures pictures = BuildFactorPictures(numbers);
  EXPECT_FALSE(pictures.venn.has_value());
  ASSERT_TRUE(pictures.table.has_value());
  const PrimePowerTable& table = *pictures.table;
  EXPECT_EQ(table.numbers, numbers);
  EXPECT_THAT(table.primes, ElementsAre(2, 3, 5, 7));
  EXPECT_THAT(table.exponents, ElementsAre(ElementsAre(2, 1, 0, 0), ElementsAre(1, 2, 0, 0),
                                           ElementsAre(1, 1, 1, 0), ElementsAre(0, 0, 0, 1)));
  EXPECT_THAT(table.smallest, ElementsAre(0, 0, 0, 0));
  EXPECT_THAT(table.largest, ElementsAre(2, 2, 1, 1));
  EXPECT_EQ(pictures.gcd, 1);
  EXPECT_EQ(pictures.lcm, 1260);
}

// The first nine numbers are all even, but the 1 adds a row of zeros, which pulls each column's
// smallest exponent to 0 and the GCD to 1.
TEST(PrimePowerTableTest, TenNumbersWithAFactorInCommonAndAOne) {
  const std::vector<int32_t> numbers = {1073741824, 6, 10, 14, 22, 26, 34, 38, 46, 1};
  const FactorPictures pictures = BuildFactorPictures(numbers);
  ASSERT_TRUE(pictures.table.has_value());
  EXPECT_EQ(pictures.trees.size(), 10u);
  EXPECT_THAT(pictures.table->primes, ElementsAre(2, 3, 5, 7, 11, 13, 17, 19, 23));
  EXPECT_THAT(pictures.table->exponents[0], ElementsAre(30, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(pictures.table->exponents[9], ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(pictures.table->smallest, ElementsAreArray(std::vector<int>(9, 0)));
  EXPECT_THAT(pictures.table->largest, ElementsAre(30, 1, 1, 1, 1, 1, 1, 1, 1));
  EXPECT_EQ(pictures.gcd, GcdValue(numbers));
  EXPECT_EQ(pictures.lcm, LcmValue(numbers));
}

// The calculation leaves zeros out; so do the pictures.
TEST(FactorPicturesTest, ZerosAreLeftOutAndNoNumbersShowNothing) {
  // Four entries but two numbers left: a diagram shows that zeros are dropped before the choice
  // between diagram and table.
  const std::vector<int32_t> with_zero = {12, 0, 18, 0};
  const FactorPictures pictures = BuildFactorPictures(with_zero);
  ASSERT_TRUE(pictures.venn.has_value());
  EXPECT_THAT(pictures.venn->numbers, ElementsAre(12, 18));
  EXPECT_EQ(pictures.trees.size(), 2u);

  const std::vector<int32_t> zeros = {0, 0};
  const FactorPictures none = BuildFactorPictures(zeros);
  EXPECT_THAT(none.trees, IsEmpty());
  EXPECT_FALSE(none.venn.has_value());
  EXPECT_FALSE(none.table.has_value());

  // One number still gets its tree, but there is nothing to compare it with.
  const std::vector<int32_t> one = {2147483647};
  const FactorPictures single = BuildFactorPictures(one);
  EXPECT_EQ(single.trees.size(), 1u);
  EXPECT_FALSE(single.venn.has_value());
  EXPECT_FALSE(single.table.has_value());
}

}  // namespace
}  // namespace orvanta
