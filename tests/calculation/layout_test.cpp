#include "calculation/layout.hpp"

#include <gtest/gtest.h>

#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using teste::Cp;
using teste::LinhasCrLf;

TEST(RepetirCaractTest, RepeatsOrGivesEmpty) {
  EXPECT_EQ(RepetirCaract("-", 28), std::string(28, '-'));
  EXPECT_EQ(RepetirCaract(".", 0), "");
  EXPECT_EQ(RepetirCaract("ab", 3), "ababab");
}

TEST(QuebraLinhaTest, WrapsAndJustifiesTheWorkedExample) {
  std::string fatores;
  for (int i = 0; i < 12; ++i) fatores += "2 × ";
  for (int i = 0; i < 6; ++i) fatores += i < 5 ? "3 × " : "3";
  const std::string frase =
      Cp("The decomposition in prime factors of the numbers 4.096, 1.296, 729 is equal to " +
         fatores + ".");
  const auto linhas = LinhasCrLf(QuebraLinha(frase, 73));
  ASSERT_EQ(linhas.size(), 3u);
  EXPECT_EQ(linhas[0], Cp("The decomposition in prime factors of the numbers 4.096, 1.296, 729  is  "));
  EXPECT_EQ(linhas[1], Cp("equal to 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 3 × 3 × 3 × 3 × "));
  EXPECT_EQ(linhas[2], Cp("3  ×  3."));
  EXPECT_EQ(linhas[0].size(), 73u);
  EXPECT_EQ(linhas[1].size(), 73u);
}

struct CasoQuebra {
  const char* texto;
  std::vector<const char*> linhas;
};

TEST(QuebraLinhaTest, Cases) {
  const CasoQuebra casos[] = {
      {"The greatest common divisor of the numbers 4.096, 1.296 is equal to 16.",
       {"The greatest common divisor of the numbers 4.096, 1.296 is equal  to  16."}},
      {"Prime Numbers", {"Prime  Numbers"}},
      {"---------------", {"---------------"}},
      {"The decomposition in prime factors can not be performed in numbers smaller or equal to "
       "zero (0).",
       {"The decomposition in prime factors can  not  be  performed  in  numbers  ",
        "smaller  or  equal  to  zero  (0)."}},
      {"The least common multiple of the numbers 4.096, 1.296, 729 is equal to 2.985.984.",
       {"The least common multiple of the numbers 4.096, 1.296, 729 is equal  to  ",
        "2.985.984."}},
      {"The least common multiple of a single number is he.",
       {"The  least  common  multiple  of  a  single  number  is  he."}},
      {"", {""}},
      {"Title\r\n\r\nA paragraph", {"Title", "", "A  paragraph"}},
  };
  for (const auto& caso : casos) {
    const auto linhas = LinhasCrLf(QuebraLinha(caso.texto, 73));
    ASSERT_EQ(linhas.size(), caso.linhas.size()) << caso.texto;
    for (std::size_t i = 0; i < linhas.size(); ++i) EXPECT_EQ(linhas[i], caso.linhas[i]);
  }
}

TEST(QuebraLinhaTest, LineOfExactlyTheWidthIsUnchangedAndEveryResultEndsWithCrLf) {
  const std::string setenta_e_tres = std::string(36, 'a') + " " + std::string(36, 'b');
  EXPECT_EQ(QuebraLinha(setenta_e_tres, 73), setenta_e_tres + "\r\n");
  const std::string longa = std::string(80, 'x');
  EXPECT_EQ(QuebraLinha(longa, 73), longa + "\r\n");
}

}  // namespace
}  // namespace orvanta
