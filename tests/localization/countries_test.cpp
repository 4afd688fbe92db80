/*
 * Checks a table of 117 countries by row number, then the lookups and the sort that read it.
 * TabelaPaises gives rows in code order, CountryName reads one cell and CountryNames a whole
 * column, which SortCountryNames then orders for display. The names are held in code page 1252, so
 * accented expectations go through U before they are compared.
 */
#include "localization/countries.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "text/cp1252.hpp"

namespace orvanta {
namespace {

std::string U(std::string_view utf8) {
  return cp1252::FromUtf8(utf8);
}

TEST(Countries, TableHas117RowsInCodeOrderWithUniqueCodesAndNames) {
  const auto& table = TabelaPaises();
  // Stops here on a wrong size, since the fixed indexes below go up to 116.
  ASSERT_EQ(table.size(), 117u);
  std::set<std::string> pt, es, en;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Country& p = table[i];
    EXPECT_EQ(p.code.size(), 2u);
    if (i > 0) {
      // Strictly less, so this proves both the order and that no code occurs twice.
      EXPECT_LT(table[i - 1].code, p.code);
    }
    // insert().second is false for a name already seen, so a duplicate fails and is printed.
    EXPECT_TRUE(pt.insert(CountryName(p, "PT")).second) << CountryName(p, "PT");
    EXPECT_TRUE(es.insert(CountryName(p, "ES")).second) << CountryName(p, "ES");
    EXPECT_TRUE(en.insert(CountryName(p, "EN")).second) << CountryName(p, "EN");
  }
  std::vector<std::string> codes;
  for (const Country& p : table) codes.push_back(p.code);
  EXPECT_EQ(CodigosPaises(), codes);

  EXPECT_EQ(table[0].code, "AA");
  EXPECT_EQ(CountryName(table[15], "PT"), "Brasil");
  EXPECT_EQ(CountryName(table[15], "EN"), "Brazil");
  EXPECT_EQ(table[79].code, "OU");
  EXPECT_EQ(CountryName(table[79], "PT"), U("ZZ(Outros Países)"));
  EXPECT_EQ(CountryName(table[79], "ES"), U("ZZ (Otros Países)"));
  EXPECT_EQ(CountryName(table[116], "PT"), U("Zimbabué"));
  EXPECT_EQ(CountryName(table[101], "ES"), U("Santo Tomé y Príncipe"));
}

TEST(Countries, EightEnglishNamesKeepTheirFinalSpace) {
  std::vector<std::string> with_space;
  for (const Country& p : TabelaPaises()) {
    if (CountryName(p, "EN").ends_with(' ')) with_space.push_back(CountryName(p, "EN"));
    EXPECT_FALSE(CountryName(p, "PT").ends_with(' '));
    EXPECT_FALSE(CountryName(p, "ES").ends_with(' '));
  }
  EXPECT_EQ(with_space,
            (std::vector<std::string>{"Barbados ", "Colombia ", "Ecuador ", "Honduras ", "Jamaica ",
                                      "Mexico ", "Uruguay ", "Venezuela "}));
}

TEST(Countries, NamesOfALanguageColumn) {
  EXPECT_EQ(CountryNames("ES")[35], U("España"));
  EXPECT_EQ(CountryNames("PT").size(), 117u);
  // Codes match by exact case: "pt" finds no column and gives an empty list, as "XX" gives an
  // empty name.
  EXPECT_TRUE(CountryNames("pt").empty());
  EXPECT_EQ(CountryName(TabelaPaises()[73], "EN"), "Mexico ");
  EXPECT_EQ(CountryName(TabelaPaises()[73], "XX"), "");
}

// Index of an exact match, trailing spaces included; a name that is absent gives list.size().
std::size_t Position(const std::vector<std::string>& list, std::string_view utf8) {
  return static_cast<std::size_t>(std::find(list.begin(), list.end(), U(utf8)) - list.begin());
}

TEST(Countries, SortedListPutsAccentedNamesBesideTheirPlainLettersAndOthersLast) {
  const auto pt = SortCountryNames(CountryNames("PT"));
  ASSERT_EQ(pt.size(), 117u);
  const std::vector<std::string> start = {U("África do Sul"),  "Alemanha",   "Angola",
                                          U("Arábia Saudita"), U("Argélia"), "Argentina",
                                          U("Austrália"),      U("Áustria"), "Bahamas"};
  EXPECT_EQ(std::vector<std::string>(pt.begin(), pt.begin() + 9), start);
  // "Índia" among the I names, before "Indonésia".
  EXPECT_EQ(Position(pt, "Índia") + 1, Position(pt, "Indonésia"));
  EXPECT_LT(Position(pt, "Hungria"), Position(pt, "Índia"));
  // "Zi" sorts before "ZZ" only when case is ignored: as bytes, 'Z' (0x5A) comes before 'i'
  // (0x69).
  EXPECT_EQ(pt.back(), U("ZZ(Outros Países)"));
  EXPECT_EQ(pt[pt.size() - 2], U("Zimbabué"));

  const auto es = SortCountryNames(CountryNames("ES"));
  EXPECT_EQ(es.back(), U("ZZ (Otros Países)"));
  EXPECT_LT(Position(es, "Perú"), Position(es, "Polonia"));
  EXPECT_LT(Position(es, "Sudán"), Position(es, "Sur África"));
  // A name that is the beginning of another comes first.
  EXPECT_LT(Position(es, "Guinea"), Position(es, "Guinea-Bissau"));

  const auto en = SortCountryNames(CountryNames("EN"));
  EXPECT_EQ(en.front(), "Algeria");
  EXPECT_EQ(en.back(), "ZZ (Other Countries)");
  EXPECT_LT(Position(en, "Mauritius"), Position(en, "Mexico "));
  // Letter case does not decide the order.
  EXPECT_TRUE(CountryNameBefore("alemanha", "Angola"));
  // É counts as E, so d before g decides; by bytes É (0xC9) would follow every plain letter.
  EXPECT_TRUE(CountryNameBefore(U("Éden"), "Egito"));
}

}  // namespace
}  // namespace orvanta
