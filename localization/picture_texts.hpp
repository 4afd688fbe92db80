#pragma once

#include <string>
#include <string_view>

#include "localization/languages.hpp"

// The texts of the pictures of the factors (the drawings, their text alternative and the main
// window's pane), in one language, code page 1252. "%1" and "%2" stand for numbers.
namespace orvanta {

struct PictureTexts {
  // On the drawings.
  std::string tree_title;    // "Factor trees", over them all
  std::string venn_title;    // "Venn diagram of the prime factors"
  std::string table_title;   // "Table of prime powers"
  std::string table_number;  // the heading of the numbers' column
  std::string table_gcd;     // the row of the smallest exponents
  std::string table_lcm;     // the row of the largest exponents
  std::string gcd;           // "GCD"
  std::string lcm;           // "LCM"

  // The text alternative.
  std::string tree_alternative;  // "Factor tree of %1: %1 = %2."
  std::string tree_of_one;       // "Factor tree of 1: 1 has no prime factors."
  std::string only_in;           // "Only in %1"
  std::string in_both;           // "In both"
  std::string in_two;            // "In %1 and %2 only" (of three numbers)
  std::string in_all_three;      // "In all three"
  std::string none;              // an empty region
  std::string table_row;         // "%1 = %2"
  std::string list_and;          // " and "
  std::string colon;             // after a region's name, before its factors: ": "
  std::string venn_blank;        // "Venn diagram of %1 to fill in."

  // The main window's pane and its menu item.
  std::string pane_name;          // the pane's accessible name
  std::string menu_item;          // its access key is chosen with the menu's others
  std::string nothing_to_show;    // no calculation yet
  std::string nothing_to_factor;  // a calculation of fractions, or of zeros only
};

// The texts of a language of the language table.
const PictureTexts& PictureTextsFor(const InterfaceLanguage& language);

}  // namespace orvanta
