// The pane with the pictures of the factors in the main window: shown and hidden from its menu
// item and shortcut, remembered in PICTURES.INI, following the current calculation in the
// language and number format in force.
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "export/ui/pictures_pane.hpp"
#include "shell/ui/tform1_fixture.hpp"
#include "support/ui/accessibility_tree.hpp"
#include "support/ui/clipped_texts.hpp"

namespace orvanta::ui::test {
namespace {

using ::testing::StartsWith;

class TForm1PicturesTest : public TForm1Fixture {
 protected:
  PicturesPane* Pane() const { return Child<PicturesPane>("PicturesPane"); }
  QAction* Item() const { return Child<QAction>("MI_Pictures"); }
  std::string Spoken() const { return Pane()->SpokenText().toStdString(); }

  // A new window on the same folder, as the next run of the program.
  void Restart() {
    form_.reset();
    form_ = std::make_unique<TForm1>(dialogs_, Folders());
    ActivateWindow(form_.get());
  }

  void CalculateNumbers(std::initializer_list<const char*> numbers) {
    int field = 1;
    for (const char* number : numbers) Fill(field++, QString::fromUtf8(number));
    Tick({"CheckBox_MMC"});
    Calculate();
  }
};

TEST_F(TForm1PicturesTest, TheMenuItemAndItsShortcutShowAndHideThePaneAndItsFileRemembersIt) {
  const QMenu* menu = Child<QMenu>("MM_Calculo");
  EXPECT_TRUE(menu->actions().contains(Item()));
  EXPECT_EQ(Item()->shortcut(), QKeySequence(Qt::Key_F9));
  EXPECT_TRUE(Item()->isCheckable());
  EXPECT_FALSE(form_->PicturesShown());
  EXPECT_FALSE(Pane()->isVisible());
  EXPECT_EQ(Bytes(Path("PICTURES.INI")), std::nullopt);
  const int width = form_->width();

  Press(Qt::Key_F9);
  EXPECT_TRUE(form_->PicturesShown());
  EXPECT_TRUE(Pane()->isVisible());
  EXPECT_TRUE(Item()->isChecked());
  EXPECT_EQ(Bytes(Path("PICTURES.INI")), "Shown=1\r\n");
  // The window grows by the pane, so the result view keeps its width.
  EXPECT_GT(form_->width(), width);

  Item()->trigger();
  EXPECT_FALSE(form_->PicturesShown());
  EXPECT_FALSE(Pane()->isVisible());
  EXPECT_FALSE(Item()->isChecked());
  EXPECT_EQ(Bytes(Path("PICTURES.INI")), "Shown=0\r\n");
  EXPECT_EQ(form_->width(), width);
  EXPECT_EQ(FolderFiles(), (QStringList{"LC.INI", "PICTURES.INI"}));
}

// Shown, the pane widens the window only as far as the free part of the screen allows (also at
// twice the scale, where the window already fills it).
TEST_F(TForm1PicturesTest, WithThePaneTheWindowStillFitsTheFreePartOfTheScreen) {
  CalculateNumbers({"2147483647", "2147483629", "2147483587", "2147483579", "2147483563",
                    "2147483549", "2147483543", "2147483497", "2147483489", "2147483477"});
  Press(Qt::Key_F9);
  QApplication::processEvents();
  const QRect free = form_->screen()->availableGeometry();
  const QRect whole = form_->frameGeometry();
  EXPECT_TRUE(free.contains(whole))
      << whole.x() << "," << whole.y() << " " << whole.width() << "x" << whole.height() << " on "
      << free.width() << "x" << free.height();
  const QSize frame = whole.size() - form_->size();
  EXPECT_LE(form_->minimumWidth() + frame.width(), free.width());
  EXPECT_TRUE(Pane()->isVisible());
  EXPECT_GE(Pane()->width(), Pane()->minimumWidth());
}

TEST_F(TForm1PicturesTest, TheNextRunShowsThePaneAsTheFileSays) {
  const struct {
    std::optional<std::string> file;
    bool shown;
  } cases[] = {
      {"Shown=1\r\n", true}, {"Shown=1", true}, {"Shown=0\r\n", false},
      {"1\r\n", false},      {"", false},       {std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.value_or("<none>"));
    QFile::remove(Path("PICTURES.INI"));
    if (c.file) WriteBytes(Path("PICTURES.INI"), *c.file);
    Restart();
    EXPECT_EQ(form_->PicturesShown(), c.shown);
    EXPECT_EQ(Pane()->isVisible(), c.shown);
    EXPECT_EQ(Item()->isChecked(), c.shown);
  }
}

// Started with the pane shown, the window grows for it once it is on the screen (not while it
// is first shown, when its frame is not known yet), and shrinks back when the pane is hidden.
TEST_F(TForm1PicturesTest, AWindowStartedWithThePaneGrowsForItOnceItIsOnTheScreen) {
  const int without_pane = form_->width();
  WriteBytes(Path("PICTURES.INI"), "Shown=1\r\n");
  Restart();
  QApplication::processEvents();
  EXPECT_GT(form_->width(), without_pane);
  Press(Qt::Key_F9);
  EXPECT_FALSE(form_->PicturesShown());
  EXPECT_EQ(form_->width(), without_pane);
}

TEST_F(TForm1PicturesTest, AFileThatCannotBeWrittenIsReportedAndThePaneStillToggles) {
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("PICTURES.INI")));
  dialogs_.expected_messages = 1;
  Press(Qt::Key_F9);
  EXPECT_TRUE(form_->PicturesShown());
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_TRUE(dialogs_.messages[0].text.contains(QStringLiteral("PICTURES.INI")))
      << dialogs_.messages[0].text.toStdString();
}

TEST_F(TForm1PicturesTest, ThePaneFollowsTheCurrentCalculation) {
  Press(Qt::Key_F9);
  EXPECT_EQ(Spoken(), "The pictures of the factors appear here after a calculation.");
  EXPECT_TRUE(Pane()->ShownScene().shapes.empty());

  BuildThreeCalculations();
  EXPECT_EQ(Spoken(),
            "Factor tree of 35: 35 = 5 \u00d7 7. Factor tree of 21: 21 = 3 \u00d7 7. Only in 35: "
            "5. In both: 7. Only in 21: 3. GCD = 7, LCM = 105");

  List()->setCurrentIndex(1);
  form_->Button_Calculo_IrClick();
  EXPECT_EQ(Spoken(),
            "Factor tree of 12: 12 = 2 \u00d7 2 \u00d7 3. Factor tree of 18: 18 = 2 \u00d7 3 "
            "\u00d7 3. Only in 12: 2. In both: 2, 3. Only in 18: 3. GCD = 6, LCM = 36");

  // Hidden, it is left alone; shown again, it shows the calculation current then.
  Press(Qt::Key_F9);
  List()->setCurrentIndex(2);
  form_->Button_Calculo_IrClick();
  Press(Qt::Key_F9);
  EXPECT_THAT(Spoken(), StartsWith("Factor tree of 4.096: 4.096 = 2 \u00d7 2 \u00d7 2"));
  EXPECT_NE(Spoken().find("Table of prime powers") == std::string::npos,
            Spoken().find("Only in 4.096") == std::string::npos);

  // The language and the number format in force.
  form_->PTraduzir("ES");
  EXPECT_THAT(Spoken(), StartsWith("\u00c1rbol de factores de 4.096:"));
  form_->SetSettingsLine(".2N,10");
  EXPECT_THAT(Spoken(), StartsWith("\u00c1rbol de factores de 4,096:"));

  // A calculation never calculated has nothing to draw.
  AddNew();
  EXPECT_EQ(Spoken(),
            "Los dibujos de los factores aparecen aqu\u00ed despu\u00e9s de un c\u00e1lculo.");
  // Nor has one with no number to factor.
  Tick({"CheckBox_MMC"});
  Calculate();
  EXPECT_EQ(Spoken(),
            "Los dibujos de los factores se hacen para n\u00fameros naturales a partir de 1.");
  // Nor one the working refuses (a negative number beside one it could draw), as the exports.
  AddNew();
  Fill(1, QStringLiteral("-12"));
  Fill(2, QStringLiteral("18"));
  Calculate();
  EXPECT_EQ(Spoken(),
            "Los dibujos de los factores se hacen para n\u00fameros naturales a partir de 1.");
}

TEST_F(TForm1PicturesTest, TheDrawingIsReadAsItsTextAlternativeAndFollowsTheTab) {
  Press(Qt::Key_F9);
  CalculateNumbers({"12", "18"});
  QWidget* drawing = Pane()->Drawing();
  QAccessibleInterface* part = QAccessible::queryAccessibleInterface(drawing);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->role(), QAccessible::Graphic);
  EXPECT_EQ(part->text(QAccessible::Name), Pane()->SpokenText());
  EXPECT_EQ(part->text(QAccessible::Description), QStringLiteral("Pictures of the factors"));
  Focus(View());
  Press(Qt::Key_Tab, Qt::NoModifier, View());
  EXPECT_EQ(QApplication::focusWidget(), drawing);
  EXPECT_EQ(AccessibilityWalk::Faults(*form_), QStringList{});
}

// Ten ten-digit primes at twice the desktop's type: the drawing grows with the type and the pane
// scrolls instead of cutting anything.
TEST_F(TForm1PicturesTest, AtTwiceTheTypeTheDrawingGrowsAndScrolls) {
  const double scale = Pane()->Scale();
  const QFont normal = QApplication::font();
  QFont larger = normal;
  larger.setPointSizeF(normal.pointSizeF() * 2);
  QApplication::setFont(larger);
  Restart();
  Press(Qt::Key_F9);
  CalculateNumbers({"2147483647", "2147483629", "2147483587", "2147483579", "2147483563",
                    "2147483549", "2147483543", "2147483497", "2147483489", "2147483477"});
  EXPECT_NEAR(Pane()->Scale(), scale * 2, 0.01 * scale);
  const Scene& scene = Pane()->ShownScene();
  ASSERT_FALSE(scene.shapes.empty());
  EXPECT_GE(Pane()->Drawing()->width(), scene.width * Pane()->Scale());
  EXPECT_GE(Pane()->Drawing()->height(), scene.height * Pane()->Scale());
  EXPECT_GT(Pane()->Drawing()->height(), Pane()->viewport()->height());
  EXPECT_EQ(ClippedTexts(*Pane()), QStringList{});
  QApplication::setFont(normal);
}

}  // namespace
}  // namespace orvanta::ui::test
