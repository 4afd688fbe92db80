#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "localization/languages.hpp"

// The fixed country table of the language window and the main window's list of its codes.
// Names are code page 1252 text.
namespace orvanta {

struct Country {
  std::string code;  // two upper-case letters; "OU" stands for other countries
  // The name in each language, in the language table's order. Eight English names end with one
  // space ("Mexico "); the space belongs to them.
  PerLanguage<std::string> names;
};

// The 117 rows in ascending order of code.
const std::vector<Country>& TabelaPaises();

// The same 117 codes in the same order, without names.
const std::vector<std::string>& CodigosPaises();

// The row's name in the column of a language code; empty for any other code.
const std::string& CountryName(const Country& country, std::string_view language_code);

// The 117 names of one language's column in table order; empty for any other code.
std::vector<std::string> CountryNames(std::string_view language_code);

// Case-insensitive order with accented letters next to their plain letters, as the desktop
// sorts the language window's country box ("Áustria" among the A names, "ZZ ..." last).
bool CountryNameBefore(std::string_view a, std::string_view b);
std::vector<std::string> SortCountryNames(std::vector<std::string> names);

}  // namespace orvanta
