#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <algorithm>
#include <string>

#include "localization/catalogue.hpp"
#include "shell/ui/calculation_list.hpp"
#include "shell/ui/tform1_fixture.hpp"
#include "support/language_codes.hpp"
#include "widgets/text_conversion.hpp"

// How the main window looks at its starting size: the whole window on the screen, every value
// whole in its field, the result view's size and scroll bars.
namespace orvanta::ui::test {
namespace {

using LookTest = TForm1Fixture;

// True when the field shows its whole text: its first character at the left edge and its last
// before the right edge.
bool ShowsWhole(QLineEdit* field) {
  field->grab();  // lays the text out as a paint does
  const int middle = field->height() / 2;
  return field->cursorPositionAt(QPoint(field->contentsRect().left() + 1, middle)) == 0 &&
         field->cursorPositionAt(QPoint(field->contentsRect().right() - 1, middle)) ==
             field->text().size();
}

TEST_F(LookTest, TheWindowStartsWithItsFrameAt7And7) {
  EXPECT_EQ(form_->frameGeometry().topLeft(), QPoint(7, 7));
  EXPECT_EQ(form_->size(), QSize(780, 500));
}

TEST_F(LookTest, EveryAcceptedValueShowsWholeInEveryLanguageAndGrouping) {
  // The widest text of the largest value in each grouping style, and the grouping symbols.
  const struct {
    const char* settings_line;
    const char* shown;
  } formats[] = {
      {",2N.00", "2147483647"},     {",2N.10", "2.147.483.647"},  {",2N.20", "21.47.48.36.47"},
      {",2N.30", "2.14.74.83.647"}, {",2N;20", "21;47;48;36;47"}, {".2N,20", "21,47,48,36,47"},
      {",2N 20", "21 47 48 36 47"},
  };
  for (const std::string_view language : orvanta::test::kLanguageCodes) {
    form_->PTraduzir(language);
    QApplication::processEvents();
    for (const auto& format : formats) {
      SCOPED_TRACE(std::string(language) + " " + format.settings_line);
      form_->SetSettingsLine(format.settings_line);
      for (int i = 1; i <= 10; ++i) {
        Fill(i, QString::number(2147483647 - (i - 1) * 17));
        ASSERT_EQ(Field(i)->text().size(), QString::fromLatin1(format.shown).size());
        EXPECT_TRUE(ShowsWhole(Field(i)))
            << Field(i)->text().toStdString() << " in a field " << Field(i)->width() << " wide";
      }
    }
  }
}

// At the starting size the current calculation's caption stays on one line up to five digits,
// beside the buttons, in every language.
TEST_F(LookTest, TheCurrentCalculationReadsOnOneLineUpTo99999) {
  auto* label = Child<QLabel>("Label_CalculoAtual");
  auto* list = Child<QComboBox>("ComboBox_Calculo");
  static_cast<CalculationList*>(list->model())->SetCount(99999);
  list->setCurrentIndex(99999);
  const QWidget* add_new = Child<QWidget>("Button_Calculo_Novo");
  for (const std::string_view language : orvanta::test::kLanguageCodes) {
    SCOPED_TRACE(language);
    form_->PTraduzir(language);
    label->setText(ToQString(*BuscarTexto(Window::TForm1, "Msg_CalculoAtual", language)) +
                   list->currentText() + QStringLiteral("]"));
    QApplication::processEvents();
    ASSERT_TRUE(label->text().endsWith(QStringLiteral(" [99999]")));
    EXPECT_EQ(form_->size(), QSize(780, 500));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
        << label->text().toStdString() << " in " << label->width();
    EXPECT_LT(label->heightForWidth(label->width()), 2 * label->fontMetrics().height());
    EXPECT_FALSE(label->geometry().intersects(add_new->geometry()));
    EXPECT_LE(label->geometry().right(), Child<QWidget>("Edit_Valor10")->geometry().right());
    EXPECT_EQ(list->width(), list->sizeHint().width()) << "the list shows its whole number";
  }
}

// The design's 285 less what the fraction place's line below the operations takes: the window
// keeps its starting size, and the view grows with it one for one.
TEST_F(LookTest, TheResultViewTakesWhatTheFractionLineLeavesOf285AndGrowsWithTheWindow) {
  const int fraction_line = std::max({Child<QWidget>("Edit_Fractions")->height(),
                                      Child<QWidget>("ComboBox_FractionTask")->height(),
                                      Child<QWidget>("Button_CalculateFractions")->height()}) +
                            3;  // and the column's spacing
  EXPECT_EQ(form_->size(), QSize(780, 500));
  EXPECT_LT(View()->height(), 285);
  EXPECT_GE(View()->height() + fraction_line, 285);
  const int starting_height = View()->height();
  form_->resize(1000, 700);
  QApplication::processEvents();
  EXPECT_EQ(View()->height(), starting_height + 200);
}

TEST_F(LookTest, TheResultViewNeverScrollsSideways) {
  // The result line of an ordinary working is already wider than the view at the starting size.
  const QScrollBar* sideways = View()->horizontalScrollBar();
  Fill(1, QStringLiteral("4096"));
  Fill(2, QStringLiteral("1296"));
  Fill(3, QStringLiteral("729"));
  Tick({"CheckBox_Fatoracao", "CheckBox_MMC", "CheckBox_MDC", "CheckBox_DS"});
  Calculate();
  QApplication::processEvents();
  EXPECT_TRUE(View()->verticalScrollBar()->isVisible());
  EXPECT_FALSE(sideways->isVisible());
  EXPECT_EQ(sideways->maximum(), 0);

  for (int i = 1; i <= 10; ++i) Fill(i, QString::number(2147483647 - (i - 1) * 17));
  Calculate();
  QApplication::processEvents();
  EXPECT_FALSE(sideways->isVisible());
  EXPECT_EQ(sideways->maximum(), 0);
}

}  // namespace
}  // namespace orvanta::ui::test
