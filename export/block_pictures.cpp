/*
 * Finds the factor pictures that belong to a block of an export. A header line yields a
 * calculation number, the number yields the stored fields, the fields yield the values to draw,
 * and those become scenes no wider than the export allows. The two factories wrap this as a
 * function of the header line: one looks the calculation up at each call, the other returns scenes
 * made beforehand. BlockEnds supplies the header at the moment its block closes.
 */
#include "export/block_pictures.hpp"

#include <charconv>
#include <utility>

#include "calculation/calculation_block.hpp"
#include "calculation/factor_pictures.hpp"
#include "calculation/number_format.hpp"
#include "export/result_export.hpp"
#include "localization/languages.hpp"
#include "localization/picture_texts.hpp"

namespace orvanta {

// Cuts off the marker up to its opening bracket, so "7] Calculation" is left and the digits must
// run right up to the "]". A number too large for int gives nothing.
std::optional<int> CalculationOfHeader(std::string_view header_line) {
  if (!IsCalculationHeader(header_line)) return std::nullopt;
  header_line.remove_prefix(Marcador_Calculo("").size() - 1);
  int number = 0;
  const auto [end, error] =
      std::from_chars(header_line.data(), header_line.data() + header_line.size(), number);
  // The minus sign needs its own test because from_chars accepts it for a signed int.
  if (error != std::errc() || end == header_line.data() || *header_line.data() == '-' ||
      end == header_line.data() + header_line.size() || *end != ']') {
    return std::nullopt;
  }
  return number;
}

std::vector<int32_t> PictureNumbers(const FieldTexts& fields, std::string_view settings_line) {
  const OrganizedValues organized = OrganizarValores(fields, settings_line);
  // One negative value leaves the whole calculation without pictures, not just that number.
  for (const std::string& text : organized.texts) {
    if (ReadTypedNumber(settings_line, text).Whole() < 0) return {};
  }
  const CalculationState& state = organized.state;
  return {state.Valores.begin(), state.Valores.begin() + state.Qtd_Valores};
}

std::vector<int32_t> StoredPictureNumbers(const CalculationBuffer& document, int calculation,
                                          std::string_view settings_line) {
  // The range is tested first, so Calculated is asked only about numbers from 1 to Count().
  if (calculation < 1 || calculation > document.Count() || !document.Calculated(calculation)) {
    return {};
  }
  // The fields as "Go to..." shows them, which the block was calculated from.
  const CalculationBuffer::Calculation kept = document.Ler_Calculo(calculation);
  FieldTexts fields;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    fields[i] = NormalizeField(kept.values[i], settings_line);
  }
  return PictureNumbers(fields, settings_line);
}

namespace {

std::vector<Scene> PicturesOf(const std::vector<int32_t>& numbers, std::string_view settings_line,
                              std::string_view language_code) {
  if (numbers.empty()) return {};
  SceneOptions options;
  options.settings_line = settings_line;
  options.max_width = kExportPictureWidth;
  return BuildPictureScenes(BuildFactorPictures(numbers),
                            PictureTextsFor(LanguageOrDefault(language_code)), options);
}

}  // namespace

std::vector<Scene> FieldPictures(const FieldTexts& fields, std::string_view settings_line,
                                 std::string_view language_code) {
  return PicturesOf(PictureNumbers(fields, settings_line), settings_line, language_code);
}

// The returned function shares ownership of the document and owns both strings, so it can outlive
// the caller's copies.
BlockPictures DocumentPictures(std::shared_ptr<const CalculationBuffer> document,
                               std::string settings_line, std::string language_code) {
  return [document = std::move(document), settings_line = std::move(settings_line),
          language_code = std::move(language_code)](std::string_view header_line) {
    const std::optional<int> calculation = CalculationOfHeader(header_line);
    if (!calculation) return std::vector<Scene>();
    return PicturesOf(StoredPictureNumbers(*document, *calculation, settings_line), settings_line,
                      language_code);
  };
}

BlockPictures CalculationPictures(const FieldTexts& fields, std::string settings_line,
                                  std::string language_code) {
  // The scenes are built once, when the function is made; each call returns a copy and ignores the
  // header.
  return [scenes = FieldPictures(fields, settings_line, language_code)](std::string_view) {
    return scenes;
  };
}

// A separator with no header before it, such as the one closing the explanation, gives nothing.
std::optional<std::string> BlockEnds::After(std::string_view line) {
  if (IsCalculationHeader(line)) {
    header_ = std::string(line);
    return std::nullopt;
  }
  if (line != kSeparatorLine || !header_) return std::nullopt;
  std::optional<std::string> ended = std::move(header_);
  // Moving from an optional leaves it engaged, so without this reset a second separator would
  // report another ended block.
  header_.reset();
  return ended;
}

}  // namespace orvanta
