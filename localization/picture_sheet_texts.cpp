/*
 * Converts the practice sheet's picture texts from UTF-8 rows to code page 1252, once for all
 * languages, and hands out the set that belongs to a language.
 */
#include "localization/picture_sheet_texts.hpp"

#include <vector>

#include "text/cp1252.hpp"

namespace orvanta {
namespace {

struct Row {
  std::string PictureSheetTexts::*text;
  LanguageTexts texts;  // UTF-8 here
};

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {&PictureSheetTexts::venn_option,
       {"Blank Venn diagrams to fill in (2 or 3 numbers)",
        "Diagramas de Venn en blanco para completar (2 o 3 n\u00fameros)",
        "Diagramas de Venn em branco para preencher (2 ou 3 n\u00fameros)",
        "Diagrammes de Venn vierges \u00e0 compl\u00e9ter (2 ou 3 nombres)"}},
  };
  return rows;
}

PerLanguage<PictureSheetTexts> AllTexts() {
  PerLanguage<PictureSheetTexts> all;
  for (const Row& row : Rows()) {
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
      // The column number is also the language's index, so each row must list its texts in the
      // order of kLanguages.
      all[i].*row.text = cp1252::FromUtf8(row.texts[i]);
    }
  }
  return all;
}

}  // namespace

const PictureSheetTexts& PictureSheetTextsFor(const InterfaceLanguage& language) {
  // Filled on the first call only; later calls just index it, and the returned reference stays
  // valid.
  static const PerLanguage<PictureSheetTexts> all = AllTexts();
  return all[language.index];
}

}  // namespace orvanta
