#pragma once

#include <string>

#include "localization/languages.hpp"

// The practice sheet's texts about the pictures of the factors, in one language, code page 1252.
namespace orvanta {

struct PictureSheetTexts {
  std::string venn_option;  // the worksheet dialog's check box; the key shows them filled in
};

const PictureSheetTexts& PictureSheetTextsFor(const InterfaceLanguage& language);

}  // namespace orvanta
