#pragma once

#include <QObject>
#include <functional>
#include <string_view>
#include <vector>

#include "localization/languages.hpp"

class QLabel;
class QWidget;

namespace orvanta::ui {

// The pictures and labels that the splash and the About window share, created on `window` with
// their names as objectName. Colours, weights and sizes are set here; the windows place them.
struct PresentationComponents {
  QLabel* Image_logo_Software = nullptr;  // the product logo, 198 x 60
  QLabel* Label_Versao = nullptr;
  QLabel* Label_Ano_Software = nullptr;
  // Label_Idioma1, Label_Idioma2, ...: one for each language, in the language table's order.
  PerLanguage<QLabel*> Label_Idioma{};
  QLabel* Label_Software = nullptr;       // bold
  QLabel* Label_Distribuicao = nullptr;   // green, bold, 13-pixel type
  QLabel* Label_Convite = nullptr;        // blue, bold, 13-pixel type, centred; clickable
  QLabel* Label_Direito = nullptr;        // bold
  QLabel* Label_Desenvolvedor = nullptr;  // bold
  QLabel* Label_Documentacao = nullptr;   // bold
  QLabel* Label_Pais = nullptr;
  QLabel* Label_Ano = nullptr;
  QLabel* Image_logo = nullptr;  // the maker's logo, 136 x 40; clickable

  // The lines beside the product logo, from the top: the release, the year and the languages.
  std::vector<QLabel*> VersionLines() const;
};
PresentationComponents CreatePresentation(QWidget* window);

// Makes the label's type smaller, as far as it stays readable, until its text fits `width`.
void FitWidth(QLabel* label, int width);

// When the invitation does not fit on one line of `width` pixels, starts the site's address on a
// line of its own rather than breaking the address at one of its hyphens.
void KeepAddressWhole(QLabel* invitation, int width);

// Runs `action` when `target` is clicked with the left button (pressed and released over it).
// The press is taken, so it goes no further up to the window.
void CallOnClick(QWidget* target, std::function<void()> action);

}  // namespace orvanta::ui
