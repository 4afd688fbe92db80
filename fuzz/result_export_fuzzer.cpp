// The HTML and RTF exports of arbitrary result lines, with or without the pictures of numbers
// typed in two fields: the RTF stays 7-bit with its groups balanced, and no result text reaches
// the HTML page unescaped.
#include "calculation/calculation_block.hpp"
#include "export/block_pictures.hpp"
#include "export/result_export.hpp"
#include "fuzz_input.hpp"
#include "localization/languages.hpp"
#include "text/text_lines.hpp"

using namespace orvanta;

namespace {

// The braces of an RTF text that open and close groups (not escaped ones) balance.
ORVANTA_FUZZ_CHECK_CODE bool GroupsBalance(const std::string& rtf) {
  long depth = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;
    } else if (rtf[i] == '{') {
      ++depth;
    } else if (rtf[i] == '}') {
      if (--depth < 0) return false;
    }
  }
  return depth == 0;
}

ORVANTA_FUZZ_CHECK_CODE bool SevenBit(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

ORVANTA_FUZZ_CHECK_CODE std::size_t Tags(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) count += c == '<' ? 1 : 0;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const uint8_t choice = input.Byte();
  // Each language of the table, or a text that is not a code.
  const std::size_t pick = choice % (kLanguageCount + 1);
  const std::string language(pick < kLanguageCount ? kLanguages[pick].code : "??");
  const std::string title(input.Field());
  BlockPictures pictures;
  if ((choice & 8) != 0) {
    FieldTexts fields;
    fields.fill("0");
    fields[0] = std::string(input.Field());
    fields[1] = std::string(input.Field());
    pictures = CalculationPictures(fields, ",2N.10", language);
  }
  const std::vector<std::string> lines = SplitLines(input.Rest());

  const std::vector<std::string> rtf = Gerar_RTF_Resultado(
      lines, title, language, (choice & 4) != 0 ? Paper::Letter : Paper::A4, pictures);
  const std::string rtf_text = JoinLines(rtf);
  fuzz::Check(SevenBit(rtf_text), "the RTF is 7-bit", rtf_text);
  fuzz::Check(GroupsBalance(rtf_text), "the RTF's groups balance", rtf_text);

  const std::vector<std::string> html = Gerar_HTML_Resultado(
      lines, title, language, "https://example.org/", "logo file.bmp", pictures);
  const std::string html_text = JoinLines(html);
  // Whatever the lines hold, the page has as many tags as it has with none of them (the blocks'
  // ends kept, so that the same pictures follow them).
  std::vector<std::string> plain(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    plain[i] = IsCalculationHeader(lines[i]) ? "N\xBA["
               : lines[i] == kSeparatorLine  ? std::string(kSeparatorLine)
                                             : "";
  }
  const std::string plain_text = JoinLines(
      Gerar_HTML_Resultado(plain, "", language, "https://example.org/", "logo file.bmp", pictures));
  fuzz::Check(Tags(html_text) == Tags(plain_text), "no text of a line becomes markup", html_text);
  (void)DecidingWidth(lines, 200);
  return 0;
}
