#include "export/block_pictures.hpp"

#include <utility>

#include "calculation/calculation_block.hpp"
#include "calculation/factor_pictures.hpp"
#include "calculation/number_format.hpp"
#include "export/result_export.hpp"
#include "localization/languages.hpp"
#include "localization/picture_texts.hpp"

namespace orvanta {

std::optional<int> CalculationOfHeader(std::string_view header_line) {
  if (!IsCalculationHeader(header_line)) return std::nullopt;
  header_line.remove_prefix(Marcador_Calculo("").size() - 1);
  int number = 0;
  std::size_t digits = 0;
  while (digits < header_line.size() && digits < 9 && header_line[digits] >= '0' &&
         header_line[digits] <= '9') {
    number = number * 10 + (header_line[digits] - '0');
    ++digits;
  }
  if (digits == 0 || digits >= header_line.size() || header_line[digits] != ']') {
    return std::nullopt;
  }
  return number;
}

std::vector<Scene> FieldPictures(const FieldTexts& fields, std::string_view settings_line,
                                 std::string_view language_code) {
  const OrganizedValues organized = OrganizarValores(fields, settings_line);
  for (const std::string& text : organized.texts) {
    if (ReadTypedNumber(settings_line, text).Whole() < 0) return {};
  }
  const CalculationState& state = organized.state;
  if (state.Qtd_Valores == 0) return {};
  const FactorPictures pictures =
      BuildFactorPictures(std::span<const int32_t>(state.Valores.data(), state.Qtd_Valores));
  SceneOptions options;
  options.settings_line = settings_line;
  options.max_width = kExportPictureWidth;
  return BuildPictureScenes(pictures, PictureTextsFor(LanguageOrDefault(language_code)), options);
}

BlockPictures DocumentPictures(std::shared_ptr<const CalculationBuffer> document,
                               std::string settings_line, std::string language_code) {
  return [document = std::move(document), settings_line = std::move(settings_line),
          language_code = std::move(language_code)](std::string_view header_line) {
    const std::optional<int> calculation = CalculationOfHeader(header_line);
    if (!calculation || *calculation < 1 || *calculation > document->Count() ||
        !document->Calculated(*calculation)) {
      return std::vector<Scene>();
    }
    // The fields as "Go to..." shows them, which the block was calculated from.
    const CalculationBuffer::Calculation kept = document->Ler_Calculo(*calculation);
    FieldTexts fields;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
      fields[i] = NormalizeField(kept.values[i], settings_line);
    }
    return FieldPictures(fields, settings_line, language_code);
  };
}

BlockPictures CalculationPictures(const FieldTexts& fields, std::string settings_line,
                                  std::string language_code) {
  return [scenes = FieldPictures(fields, settings_line, language_code)](std::string_view) {
    return scenes;
  };
}

std::optional<std::string> BlockEnds::After(std::string_view line) {
  if (IsCalculationHeader(line)) {
    header_ = std::string(line);
    return std::nullopt;
  }
  if (line != kSeparatorLine || !header_) return std::nullopt;
  std::optional<std::string> ended = std::move(header_);
  header_.reset();
  return ended;
}

}  // namespace orvanta
