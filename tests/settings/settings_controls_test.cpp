#include "settings/settings_controls.hpp"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(ControlesConfig, StartingValuesWithoutAUsableLine) {
  for (std::optional<std::string> conteudo :
       {std::optional<std::string>(), std::optional<std::string>(""),
        std::optional<std::string>(".3S,0"), std::optional<std::string>("\r\n.3S,00")}) {
    const ControlesConfig c = ControlesDaConfig(conteudo);
    EXPECT_EQ(c.SimboloD, ",");
    EXPECT_EQ(c.CasasD, 2);
    EXPECT_FALSE(c.OcultarD);
    EXPECT_EQ(c.SimboloA, ".");
    EXPECT_EQ(c.Agrupamento, 1);
    EXPECT_EQ(c.Zero, 0);
    EXPECT_EQ(c.ItensZero, (std::array<std::string, 2>{"0,73", ",73"}));
  }
}

TEST(ControlesConfig, DecodesAStoredLinePositionByPosition) {
  struct Caso {
    std::string linha;
    std::string simbolo_d;
    int casas;
    bool ocultar;
    std::string simbolo_a;
    int agrupamento, zero;
  };
  const Caso casos[] = {
      {".3S,00", ".", 3, true, ",", 0, 0},
      {",2N,10", ",", 2, false, ".", 1, 0},  // same symbol at 1 and 4
      {",9N.10", ",", 2, false, ".", 1, 0},  // places out of range keep 2
      {"5xs,7x", ",", 2, true, ".", 1, 0},   // digit becomes ","; then 4 equals it
      {"-7n;31extra", ",", 7, false, ";", 3, 1},
      {";1?.22", ";", 1, false, ".", 2, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linha);
    const ControlesConfig r = ControlesDaConfig(c.linha + "\r\nsecond\r\n");
    EXPECT_EQ(r.SimboloD, c.simbolo_d);
    EXPECT_EQ(r.CasasD, c.casas);
    EXPECT_EQ(r.OcultarD, c.ocultar);
    EXPECT_EQ(r.SimboloA, c.simbolo_a);
    EXPECT_EQ(r.Agrupamento, c.agrupamento);
    EXPECT_EQ(r.Zero, c.zero);
  }
}

TEST(ControlesConfig, DecimalSymbolRelabelsTheZeroListButNotTheGroupingList) {
  const ControlesConfig c = ControlesDaConfig(std::string(";2N 21"));
  EXPECT_EQ(c.ItensZero, (std::array<std::string, 2>{"0;73", ";73"}));
  EXPECT_EQ(c.SimboloA, " ");
  EXPECT_EQ(c.ItensAgrupamento[1], "123.456.789");  // relabelled only when the list is left
}

TEST(ControlesConfig, LeaveHandlingAndListLabels) {
  EXPECT_EQ(SimboloDAoSair("5"), ",");
  EXPECT_EQ(SimboloDAoSair("-"), ",");
  EXPECT_EQ(SimboloDAoSair(";"), ";");
  EXPECT_EQ(SimboloDAoSair(""), "");
  EXPECT_EQ(SimboloAAoSair("0"), ".");
  EXPECT_EQ(SimboloAAoSair(" "), " ");
  EXPECT_EQ(ItensZero(","), (std::array<std::string, 2>{"0,73", ",73"}));
  EXPECT_EQ(ItensAgrupamento(";"), (std::array<std::string, 4>{"123456789", "123;456;789",
                                                               "12;34;56;78", "12;34;56;789"}));
}

}  // namespace
}  // namespace orvanta
