#include "text/cp1252.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvanta {
namespace {

// Code page 1252 to UTF-8: ASCII runs at the start, the middle and the end of a text, the
// Latin-1 half, the bytes 0x80 to 0x9F that the code page maps elsewhere, and the undefined
// ones, which pass through as the C1 control of the same number.
TEST(Cp1252Test, ToUtf8ConvertsEveryKindOfByteInPlace) {
  struct Case {
    std::string cp1252;
    std::string utf8;
  };
  const Case cases[] = {
      {"", ""},
      {"LCM and GCD", "LCM and GCD"},
      {"\xE1", "\xC3\xA1"},
      {"N\xBA[1] C\xE1lculo", "N\xC2\xBA[1] C\xC3\xA1lculo"},
      {"\x80 100", "\xE2\x82\xAC 100"},
      {"100 \x80", "100 \xE2\x82\xAC"},
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
      {"\x93quoted\x94\x85", "\xE2\x80\x9Cquoted\xE2\x80\x9D\xE2\x80\xA6"},
      {"\xFF\xFF", "\xC3\xBF\xC3\xBF"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp1252::ToUtf8(c.cp1252), c.utf8) << c.cp1252;
    EXPECT_EQ(cp1252::FromUtf8(c.utf8), c.cp1252) << c.cp1252;
  }
}

TEST(Cp1252Test, AppendAsUtf8KeepsWhatIsThere) {
  std::string utf8 = "\xC3\xA1: ";
  cp1252::AppendAsUtf8("x\xE9y", utf8);
  EXPECT_EQ(utf8, "\xC3\xA1: x\xC3\xA9y");
}

}  // namespace
}  // namespace orvanta
