#pragma once

#include <string>
#include <vector>

#include "calculation/layout.hpp"

// Fractions drawn as on paper, in three lines of the monospaced working: the numerator, a bar as
// wide as the wider of the two, the denominator, each centred over the bar.
namespace orvanta {

// One item of a stacked row: a fraction (both texts set), or a text on the middle line (an
// operator such as " + ", " = ", " < ", or a whole number).
struct StackedItem {
  std::string top;
  std::string bottom;
  std::string middle;
  bool stacked() const { return !top.empty() || !bottom.empty(); }
};

StackedItem StackedFraction(std::string numerator, std::string denominator);
StackedItem MiddleText(std::string text);

// The row's three lines (trailing spaces removed), or more groups of three, each group after
// the first preceded by an empty line, when the row is wider than `width`: it is broken before
// an operator so that no fraction is split.
std::vector<std::string> StackedRow(const std::vector<StackedItem>& items, int width = kTextWidth);

}  // namespace orvanta
