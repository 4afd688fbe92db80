/*
 * Checks the text form in which calculations are stored: a flat list of lines with the count
 * first, then twelve lines per calculation holding its number, ten values and a flag string. The
 * buffer tests grow a blank document and compare lines by index, so they depend on that layout.
 * The flag tests turn ticks into letters and back without a buffer. The last tests work on
 * rendered results instead, where a block is found by its marker and closed by a separator line.
 */
#include "document/calculation_buffer.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "document/document_file.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using test::Cp;
using ::testing::ElementsAre;

TEST(CalculationBufferTest, StartsAsTheBlankDocument) {
  CalculationBuffer buffer;
  EXPECT_EQ(DocumentLines(buffer).size(), 13u);
  EXPECT_EQ(buffer.Text(), kTexto_Inicial);
  EXPECT_EQ(kTexto_Inicial.size(), 28u);
  EXPECT_FALSE(buffer.Documento_Alterado());
}

TEST(CalculationBufferTest, AddingACalculationAppendsTwelveLinesAndCounts) {
  CalculationBuffer buffer;
  buffer.Acrescentar_Calculo(2);
  const std::vector<std::string> lines = DocumentLines(buffer);
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "2");
  EXPECT_EQ(lines[13], "2");
  for (std::size_t i = 14; i <= 24; ++i) EXPECT_EQ(lines[i], "") << i;
  EXPECT_TRUE(buffer.Documento_Alterado());
}

TEST(CalculationBufferTest, IndexOfAFieldFollowsTheCurrentCalculation) {
  EXPECT_EQ(BuscaIndice(12, 3), 36);
  EXPECT_EQ(BuscaIndice(1, 1), 1);
  EXPECT_EQ(BuscaIndice(12, 0), 0);
}

TEST(CalculationBufferTest, StoresAndReadsACalculation) {
  CalculationBuffer buffer;
  buffer.Acrescentar_Calculo(2);
  FieldTexts values;
  values.fill("0");
  values[0] = "12";
  values[4] = "2147483648";
  buffer.Gravar_Calculo(2, values, "SNSN");
  EXPECT_EQ(DocumentLines(buffer)[14], "12");
  EXPECT_EQ(DocumentLines(buffer)[18], "2147483648");
  EXPECT_EQ(DocumentLines(buffer)[24], "SNSN");
  const auto read = buffer.Ler_Calculo(2);
  EXPECT_EQ(read.values, values);
  EXPECT_EQ(read.flags, "SNSN");
  EXPECT_EQ(buffer.Ler_Calculo(1).flags, "");

  // No calculation selected: nothing is written.
  const std::string before = buffer.Text();
  buffer.Gravar_Calculo(0, values, "SSSS");
  EXPECT_EQ(buffer.Text(), before);

  buffer.Reiniciar_Buffer();
  EXPECT_FALSE(buffer.Documento_Alterado());
}

TEST(FlagStringTest, EncodesAndDecodesTicks) {
  EXPECT_EQ(ChekBox_Gravar({true, false, true, false}), "SNSN");
  EXPECT_THAT(ChekBox_Mostrar("sNsN"), ElementsAre(true, false, true, false));
  EXPECT_THAT(ChekBox_Mostrar("SSSS"), ElementsAre(true, true, true, true));
  EXPECT_THAT(ChekBox_Mostrar("SS"), ElementsAre(false, false, false, false));
  // Any letter other than S, in either case, reads as not ticked and does not spoil its
  // neighbours.
  EXPECT_THAT(ChekBox_Mostrar("SxYS"), ElementsAre(true, false, false, true));
  EXPECT_THAT(ChekBox_Mostrar(""), ElementsAre(false, false, false, false));
}

// Each operation's letter has its own place: a flag string with one "S" ticks that operation
// alone, whichever letters surround it.
TEST(FlagStringTest, EachOperationHasItsOwnLetter) {
  for (const OperationEntry& entry : kOperationList) {
    SCOPED_TRACE(entry.check_box);
    const OperationFlags alone = FlagsOf({entry.operation});
    const std::string letters = ChekBox_Gravar(alone);
    EXPECT_EQ(letters.size(), kOperationCount);
    EXPECT_EQ(std::count(letters.begin(), letters.end(), 'S'), 1);
    EXPECT_EQ(ChekBox_Mostrar(letters), alone);
    std::string lower = letters;
    for (char& c : lower) c = c == 'S' ? 's' : 'x';
    EXPECT_EQ(ChekBox_Mostrar(lower), alone);
  }
}

// A document older than an operation has fewer letters than the list; it reads the letters it
// has. One with fewer letters than every document has reads as nothing ticked.
TEST(FlagStringTest, ReadsOnlyTheLettersADocumentHas) {
  const std::string every_document(kLettersInEveryDocument, 'S');
  const OperationFlags read = ChekBox_Mostrar(every_document);
  for (std::size_t i = 0; i < kOperationCount; ++i) {
    EXPECT_EQ(read[i], i < kLettersInEveryDocument) << i;
  }
  EXPECT_EQ(ChekBox_Mostrar(every_document.substr(1)), NoOperation());
  // Letters after the list's are left alone.
  EXPECT_EQ(ChekBox_Mostrar(std::string(kOperationCount + 3, 'S')), AllOperations());
}

std::string Block(int number) {
  return Marcador_Calculo(std::to_string(number)) + " Calculation\r\n\r\n" +
         std::string(kSeparatorLine) + "\r\n";
}

TEST(Localizar_BlocoTest, FindsTheBlockOfItsOwnNumberOnly) {
  std::string text;
  // Counting down puts block 10 ahead of block 1, so a search that took "1" for the start of "10"
  // would return the wrong block.
  for (int n = 10; n >= 1; --n) text += Block(n);
  const auto one = Localizar_Bloco(text, "1");
  ASSERT_TRUE(one.has_value());
  // Positions count from 1 and the end is one past the block's last byte, hence the start - 1 here
  // and the size + 1 below.
  EXPECT_EQ(text.substr(one->start - 1, one->end - one->start), Block(1));
  EXPECT_EQ(one->end, text.size() + 1);
  const auto ten = Localizar_Bloco(text, "10");
  ASSERT_TRUE(ten.has_value());
  EXPECT_EQ(ten->start, 1u);
  EXPECT_EQ(text.substr(ten->start - 1, ten->end - ten->start), Block(10));
  EXPECT_FALSE(Localizar_Bloco(text, "11").has_value());
  EXPECT_FALSE(Localizar_Bloco("", "1").has_value());
}

TEST(Localizar_BlocoTest, SkipsASeparatorThatStandsBeforeTheMarker) {
  // The search for the closing separator has to begin at the marker. Begun at the top of the text,
  // it would stop at this line, before the block starts.
  const std::string explanation = "Brief\r\n" + std::string(kSeparatorLine) + "\r\n\r\n";
  const std::string text = explanation + Block(1) + Block(2);
  const auto two = Localizar_Bloco(text, "2");
  ASSERT_TRUE(two.has_value());
  EXPECT_EQ(text.substr(two->start - 1, two->end - two->start), Block(2));
  EXPECT_EQ(Marcador_Calculo("7"), Cp("Nº[7]"));
}

}  // namespace
}  // namespace orvanta
