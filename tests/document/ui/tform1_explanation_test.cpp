/*
 * Checks how the explanation text enters the form's results view, how often it does so and where
 * the caret ends. The expected text is built from the catalogue for a given language and compared
 * in full with the view, either alone or in front of the calculation blocks. A flag on the
 * document says whether the explanation is showing; New and Open must clear it so that the next
 * request inserts the text again.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <tuple>

#include "document/explanation.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/catalogue.hpp"
#include "shell/ui/tform1_fixture.hpp"

namespace orvanta::ui::test {
namespace {

using orvanta::test::Cp;

// The block as the catalogue's texts of a language make it.
std::string LanguageBlock(const char* language) {
  static constexpr const char* kNames[] = {
      "Txt_NumerosPrimos", "Txt_NumerosCompostos", "Txt_Decomposicao", "Txt_ExemploDecomposicao",
      "Txt_MMC",           "Txt_ExemploMMC",       "Txt_MDC",          "Txt_ExemploMDC",
      "Txt_Fracoes"};
  // Only the number of names is checked here. Each name must also stand at the index its text has
  // in ExplanationTexts, because the loop pairs them by position.
  static_assert(std::size(kNames) == std::tuple_size_v<ExplanationTexts>);
  ExplanationTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // A text absent from the catalogue leaves a visible marker in the expected block instead of an
    // access to an empty optional.
    texts[i] = BuscarTexto(Window::TForm1, kNames[i], language).value_or("<missing>");
  }
  const std::string caption =
      BuscarTexto(Window::TForm1, "Button_Explicacao", language).value_or("<missing>");
  return ExplanationBlock(caption, texts);
}

class ExplanationWindowTest : public TForm1Fixture {
 protected:
  void ExpectCursorAtStart() {
    // Positions count from 1, and an equal start and end mean a caret with nothing selected.
    EXPECT_EQ(View()->SelectionStart(), 1u);
    EXPECT_EQ(View()->SelectionEnd(), 1u);
  }
};

TEST_F(ExplanationWindowTest, OnAnEmptyViewTheViewHoldsExactlyTheBlock) {
  EXPECT_FALSE(form_->Document().Explicacao_Exibida());
  Press(Qt::Key_F3);
  const std::string block = LanguageBlock("EN");
  EXPECT_EQ(ViewText(), block);
  EXPECT_TRUE(block.starts_with(Cp(
      "=============================\r\nBrief explanation\r\n=============================\r\n\r\n"
      "Prime  Numbers\r\n")));
  EXPECT_TRUE(block.ends_with(std::string(kSeparatorLine) + "\r\n\r\n"));
  EXPECT_TRUE(form_->Document().Explicacao_Exibida());
  ExpectCursorAtStart();
}

TEST_F(ExplanationWindowTest, StandsAboveTheResultsOnceAndOnlyMovesToTheTopAfterwards) {
  Fill(1, QStringLiteral("12"));
  Fill(2, QStringLiteral("18"));
  Tick({"CheckBox_MMC"});
  Calculate();
  AddNew();
  Fill(1, QStringLiteral("35"));
  Tick({"CheckBox_Fatoracao"});
  Calculate();
  // Taken before the explanation is shown, so the checks below prove that the results stay
  // unchanged under it.
  const std::string results = ViewText();

  Click(Child<QPushButton>("Button_Explicacao"));
  const std::string with_explanation = LanguageBlock("EN") + results;
  EXPECT_EQ(ViewText(), with_explanation);
  ExpectCursorAtStart();

  // "Go to..." still finds each block; calculating again replaces it below the explanation.
  List()->setCurrentIndex(1);
  Click(Child<QPushButton>("Button_Calculo_Ir"));
  EXPECT_TRUE(View()->SelectedText().starts_with(Cp("Nº[1] Calculation")));
  Calculate();
  EXPECT_EQ(ViewText(), with_explanation);

  // The second time only the caret moves, from the menu item as from the button.
  View()->Select(100, 200);
  // The selection just made lies away from the top, so the caret check after this proves a move.
  Child<QAction>("MI_Explicacao")->trigger();
  EXPECT_EQ(ViewText(), with_explanation);
  ExpectCursorAtStart();
}

TEST_F(ExplanationWindowTest, NewAndOpenTakeItAwayAndItCanBeShownAgainInTheCurrentLanguage) {
  Press(Qt::Key_F3);
  const QString file = Path("doc.orvanta_lcm_gcd");
  dialogs_.save_answers.push_back(file);
  Press(Qt::Key_N, Qt::ControlModifier);  // blank document: no question
  EXPECT_EQ(ViewText(), "");
  EXPECT_FALSE(form_->Document().Explicacao_Exibida());

  form_->PTraduzir("ES");
  Press(Qt::Key_F3);
  EXPECT_EQ(ViewText(), LanguageBlock("ES"));

  dialogs_.open_answers.push_back(file);
  Press(Qt::Key_A, Qt::ControlModifier);
  // The opened document is rendered without the explanation, so the flag has to fall with it;
  // otherwise the next F3 would only move the caret.
  EXPECT_FALSE(form_->Document().Explicacao_Exibida());
  Press(Qt::Key_F3);
  // The blank document's one calculation, calculated again in Spanish, below it.
  FieldTexts zeros;
  zeros.fill("0");
  const std::string block =
      BlockText(Montar_Bloco("1", zeros, {false, false, false, false},
                             CalculationContext{kDefaultSettingsLine, *CalculationTextsFor("ES")})
                    .lines);
  EXPECT_EQ(ViewText(), LanguageBlock("ES") + block);
}

}  // namespace
}  // namespace orvanta::ui::test
