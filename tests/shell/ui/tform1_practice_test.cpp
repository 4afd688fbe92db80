/*
 * Drives the practice window through key presses, clicks and scripted dialogs, starting from the
 * main form, and compares what the pupil sees with the records of the checker. A test opens the
 * window with Open(), starts an exercise with Enter in the numbers field or with a button, and
 * reads Checker() after that, requiring it to be non-null. Steps are answered through Field(step),
 * counted from 0, and a right answer moves the focus on to the next field. The PDF, the print
 * preview, the drawn numbers, the languages and a changed number format are covered as well.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include "practice/practice_draw.hpp"
#include "practice/ui/practice_window.hpp"
#include "settings/ui/tform6.hpp"
#include "shell/ui/menu_windows.hpp"
#include "shell/ui/tform1_fixture.hpp"
#include "support/pdf_text.hpp"
#include "support/ui/temp_folder.hpp"
#include "widgets/access_keys.hpp"

namespace orvanta::ui::test {
namespace {

class PracticeWindowTest : public TForm1Fixture {
 protected:
  // The main form is activated first so that F8 reaches its shortcut, and the window is then
  // looked up among that form's children. EXPECT is used because ASSERT cannot leave a function
  // that returns a value; a failed lookup gives null, so callers must assert on the result. A
  // later call may return the window that was already open.
  PracticeWindow* Open() {
    ActivateWindow(form_.get());
    Press(Qt::Key_F8, Qt::NoModifier, form_.get());
    auto* window = form_->findChild<PracticeWindow*>(QStringLiteral("PracticeWindow"));
    EXPECT_NE(window, nullptr);
    if (window != nullptr) ActivateWindow(window);
    return window;
  }
  template <typename T>
  static T* In(PracticeWindow* window, const char* name) {
    // The test:: qualifier picks the free function that takes the parent to search; plain
    // Child<T>(name), as used in the tests below, takes a name alone.
    return test::Child<T>(window, name);
  }
  static QString Feedback(PracticeWindow* window) {
    return In<QLabel>(window, "Label_Feedback")->text();
  }
  // Types into the step's field and presses Enter there.
  static void Enter(PracticeWindow* window, std::size_t step, const QString& text) {
    // A failed ASSERT here leaves Enter and not the calling test, so callers still check the
    // record or the feedback afterwards.
    QLineEdit* field = window->Field(step);
    ASSERT_NE(field, nullptr);
    // A step still waiting for its turn has a hidden field, where a pupil could not type.
    ASSERT_TRUE(field->isVisible()) << step;
    Type(field, text);
    Press(Qt::Key_Return);
  }
};

// 12 and 18, the LCM from the table: the table's steps are 2 | 6 9 | 2 | 3 9 | 3 | 1 3 | 3 |
// 1 1 | (end), then the factors and the value.
TEST_F(PracticeWindowTest, APupilWorksTheLcmByKeyboardWithHintsAndGetsTheSummaryAndItsPdf) {
  PracticeWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), U("Practice: LCM and GCD"));
  In<QComboBox>(window, "ComboBox_Kind")->setCurrentIndex(1);
  Type(In<QLineEdit>(window, "Edit_Numbers"), QStringLiteral("12, 18"));
  Press(Qt::Key_Return);
  // Enter in the numbers field has started the exercise. The pointer is kept for the whole test,
  // and its records are read again after later entries.
  const PracticeChecker* checker = window->Checker();
  ASSERT_NE(checker, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), window->Field(0));
  EXPECT_FALSE(window->Field(1)->isVisible()) << "the next row waits for its divisor";

  // A wrong divisor, three times: a nudge, the hint, then the hint with the offer; it stays,
  // marked.
  Enter(window, 0, QStringLiteral("3"));
  EXPECT_EQ(Feedback(window), U("Not yet: look at this divisor again."));
  EXPECT_EQ(window->Field(0)->text(), QStringLiteral("3"));
  EXPECT_TRUE(window->Field(0)->styleSheet().contains(QStringLiteral("border")));
  Press(Qt::Key_Return);  // the same entry again is not counted twice
  EXPECT_EQ(checker->Records()[0].wrong_tries, 1);
  Enter(window, 0, QStringLiteral("4"));
  EXPECT_EQ(Feedback(window), U("4 is not a prime number: the divisors of the table are primes."));
  // The third wrong try: 5 divides neither 12 nor 18, so the hint gives another reason than it did
  // for 4.
  Enter(window, 0, QStringLiteral("5"));
  EXPECT_TRUE(Feedback(window).startsWith(U("This divisor divides none")));
  EXPECT_TRUE(Feedback(window).endsWith(U("“Show the next step” to see it.")));
  Enter(window, 0, QStringLiteral("2"));
  EXPECT_TRUE(Feedback(window).startsWith(U("Right! Well done")));
  EXPECT_EQ(QApplication::focusWidget(), window->Field(1));

  // The row: Tab leaves a number, which is checked on leaving.
  Type(window->Field(1), QStringLiteral("6"));
  Press(Qt::Key_Tab);
  EXPECT_TRUE(checker->Records()[1].done);
  EXPECT_EQ(QApplication::focusWidget(), window->Field(2));
  // 18 / 2 is 9, so repeating the 18 costs one wrong try; the 9 that follows makes step 2 one of
  // those right after a nudge.
  Type(window->Field(2), QStringLiteral("18"));
  Press(Qt::Key_Return);
  EXPECT_EQ(checker->Records()[2].wrong_tries, 1);
  Type(window->Field(2), QStringLiteral("9"));
  Press(Qt::Key_Return);

  // One step asked for; then the pupil says the table ends too early.
  Click(In<QPushButton>(window, "Button_ShowStep"));
  EXPECT_TRUE(checker->Records()[3].shown);
  EXPECT_EQ(window->Field(3)->text(), QStringLiteral("2"));
  // The row is now 3, 9 and not yet all ones, so the claim is refused and counts as the one wrong
  // try of step 4, which the loop below then answers with 3.
  Click(In<QPushButton>(window, "Button_TableEnds"));
  EXPECT_EQ(Feedback(window), U("Not yet: look at the last row again."));
  // In step 5 the 9 is carried down unchanged, since 2 does not divide it. Step 7 is 3 / 3 = 1 and
  // step 8 is 9 / 3 = 3.
  for (const auto& [step, text] : std::vector<std::pair<std::size_t, const char*>>{
           {4, "3"}, {5, "9"}, {6, "3"}, {7, "1"}, {8, "3"}, {9, "3"}, {10, "1"}, {11, "1"}}) {
    Enter(window, step, QString::fromLatin1(text));
    ASSERT_TRUE(checker->Records()[step].done) << step;
  }
  // The table ends: Enter in the empty divisor of the row of ones.
  ASSERT_EQ(QApplication::focusWidget(), window->Field(12));
  Press(Qt::Key_Return);
  ASSERT_TRUE(checker->Records()[12].done);
  // 2 x 3 is 6 and leaves out two of the four divisors, so it costs one wrong try. The full
  // product is accepted with * and rewritten with ×.
  Enter(window, 13, QStringLiteral("2 x 3"));
  EXPECT_TRUE(Feedback(window).startsWith(U("Not yet")));
  Enter(window, 13, QStringLiteral("2*2*3*3"));
  EXPECT_EQ(window->Field(13)->text(), U("2 × 2 × 3 × 3"));
  Enter(window, 14, QStringLiteral("36"));
  ASSERT_TRUE(checker->Completed());

  // The counts follow from the entries above. Wrong tries: three in step 0 and one each in steps
  // 2, 4 and 13, which makes 6. Steps 2, 4 and 13 came right after a nudge, step 0 after a hint,
  // and step 3 was shown, so 15 - 3 - 1 - 1 = 10 were right at the first try. The two hints are
  // those for 4 and 5.
  const QLabel* summary = In<QLabel>(window, "Label_Summary");
  EXPECT_TRUE(summary->isVisible());
  EXPECT_EQ(summary->text(), U("Summary\nFinished! Here is how it went.\nSteps: 15\n"
                               "Right at the first try: 10\n"
                               "Right at the second try, after a nudge: 3\n"
                               "Right after a hint: 1\nSteps shown by Orvanta: 1\n"
                               "Wrong tries: 6\nHints given: 2\n\nSince this window opened\n"
                               "Exercises done: 1\nSteps right at the first try: 10\nHints: 2\n"
                               "Steps shown by Orvanta: 1"));
  EXPECT_FALSE(In<QPushButton>(window, "Button_ShowStep")->isEnabled());

  // The PDF for the teacher: the work in the working's layout, and the summary (the text
  // extraction drops the leading spaces).
  ASSERT_TRUE(orvanta::test::HasPdfToText());
  const QString pdf = Path("work.pdf");
  // The save dialog takes its answer from this list, so the path must be there before the click.
  dialogs_.save_answers.push_back(pdf);
  Click(In<QPushButton>(window, "Button_SavePdf"));
  // The namespace is written in full because, inside orvanta::ui::test, a plain test:: would find
  // orvanta::ui::test.
  const std::string text = orvanta::test::PdfText(PathFrom(pdf));
  // The * stands at the row 6, 9, whose divisor was shown in step 3; the last row, 1, 1, has no
  // divisor after its bar.
  for (const char* expected :
       {"\n12, 18 |2\n", "\n.6, .9 |2 *\n", "\n.1, .1 |\n",
        ":. l.c.m.(12, 18) = 2 × 2 × 3 × 3 = 36", "Lines marked * hold a step shown by Orvanta.",
        "Right after a hint: 1", "Steps shown by Orvanta: 1"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  EXPECT_EQ(Feedback(window), U("Saved as PDF: work.pdf"));

  // Printing paints the same pages.
  dialogs_.print_preview_file = Path("printed.pdf");
  Click(In<QPushButton>(window, "Button_Print"));
  ASSERT_EQ(dialogs_.print_previews.size(), 1u);
  EXPECT_EQ(dialogs_.print_previews.front(), U("Print"));
  EXPECT_EQ(orvanta::test::PdfText(PathFrom(dialogs_.print_preview_file)), text);
}

// The practice's PDF never replaces the document open in the main window.
TEST_F(PracticeWindowTest, ItsPdfNeverReplacesTheOpenDocument) {
  Fill(1, QStringLiteral("12"));
  Calculate();
  const QString document = Path("aula.orvanta_lcm_gcd");
  // The document is saved under this path first, so that the PDF later asks for the path of the
  // open document.
  dialogs_.save_answers.push_back(document);
  Child<QAction>("MI_SalvarComo")->trigger();
  const std::optional<std::string> saved = Bytes(document);
  // Without this check, two failed reads would compare equal at the end and the test would pass
  // with no file on disk.
  ASSERT_TRUE(saved.has_value());

  PracticeWindow* window = Open();
  ASSERT_NE(window, nullptr);
  Type(In<QLineEdit>(window, "Edit_Numbers"), QStringLiteral("12, 18"));
  Press(Qt::Key_Return);
  ASSERT_NE(window->Checker(), nullptr);
  dialogs_.save_answers.push_back(document);
  dialogs_.expected_messages = 1;
  Click(In<QPushButton>(window, "Button_SavePdf"));
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].text,
            QStringLiteral("The file %1 could not be written: it is the document that is open")
                .arg(document));
  EXPECT_EQ(Bytes(document), saved);
}

TEST_F(PracticeWindowTest, DrawnNumbersComeFromTheSeedAndTheSuccessiveDivisionReadsTheGcd) {
  PracticeWindow* window = Open();
  ASSERT_NE(window, nullptr);
  In<QComboBox>(window, "ComboBox_Kind")->setCurrentIndex(3);
  In<QComboBox>(window, "ComboBox_Level")->setCurrentIndex(1);
  In<QSpinBox>(window, "SpinBox_Seed")->setValue(42);
  Click(In<QPushButton>(window, "Button_Draw"));
  // The expected numbers are drawn here with the seed set in the window, so no drawn value has to
  // be written into the test.
  const std::vector<int32_t> drawn =
      DrawPracticeNumbers(PracticeKind::kSuccessiveDivision, 2, 1000, 42);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(
      In<QLineEdit>(window, "Edit_Numbers")->text(),
      QString::fromStdString(
          PFormatNumInt(std::string(kDefaultSettingsLine), static_cast<double>(drawn[0])) + ", " +
          PFormatNumInt(std::string(kDefaultSettingsLine), static_cast<double>(drawn[1]))));
  Click(In<QPushButton>(window, "Button_Start"));
  const PracticeChecker* checker = window->Checker();
  ASSERT_NE(checker, nullptr);
  // The last step is the reading of the GCD; the steps before it fill in the divisions.
  const std::size_t gcd_step = checker->Exercise().steps.size() - 1;

  // Reading the GCD before the last remainder is 0.
  if (checker->Exercise().divisions.size() > 1) {
    // Two different entries are needed: the first wrong try brings a nudge, the second the hint,
    // and the same entry again would not count.
    Enter(window, gcd_step, QStringLiteral("1"));
    Enter(window, gcd_step, QStringLiteral("2"));
    EXPECT_TRUE(Feedback(window).startsWith(U("The last remainder is not 0 yet")));
  }
  // Each division in the order the working writes it, typed field after field with Enter.
  for (std::size_t step = 0; step < gcd_step; ++step) {
    // Step 0 is exempt because the tries above may have left the focus in the GCD field.
    if (step > 0) {
      ASSERT_EQ(QApplication::focusWidget(), window->Field(step)) << step;
    }
    Type(window->Field(step), QString::number(checker->Exercise().steps[step].expected.front()));
    Press(Qt::Key_Return);
  }
  ASSERT_EQ(QApplication::focusWidget(), window->Field(gcd_step));
  Type(window->Field(gcd_step), QString::number(checker->Exercise().gcd));
  Press(Qt::Key_Return);
  EXPECT_TRUE(checker->Completed());

  Click(In<QPushButton>(window, "Button_ShowWorking"));
  EXPECT_TRUE(In<QWidget>(window, "PlainTextEdit_Working")->isVisible());
  EXPECT_TRUE(checker->Summary().working_shown);
}

TEST_F(PracticeWindowTest, TheMenuItemAndEveryControlSpeakTheLanguageInForce) {
  for (const auto& [code, caption, title, show_step] :
       std::vector<std::tuple<const char*, const char*, const char*, const char*>>{
           {"ES", "Practicar…", "Práctica: m.c.m. y m.c.d.", "Mostrar el siguiente paso"},
           {"PT", "Praticar…", "Prática: m.m.c. e m.d.c.", "Mostrar o próximo passo"},
           {"EN", "Practice…", "Practice: LCM and GCD", "Show the next step"}}) {
    SCOPED_TRACE(code);
    form_->PTraduzir(code);
    EXPECT_TRUE(Child<QMenu>("MM_Calculo")->actions().contains(Child<QAction>("MI_Pratica")));
    EXPECT_EQ(WithoutAccessKey(Child<QAction>("MI_Pratica")->text()), U(caption));
    PracticeWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), U(title));
    EXPECT_EQ(In<QPushButton>(window, "Button_ShowStep")->accessibleName(), U(show_step));
    In<QComboBox>(window, "ComboBox_Kind")->setCurrentIndex(2);
    Type(In<QLineEdit>(window, "Edit_Numbers"), QStringLiteral("8, 12, 20"));
    Press(Qt::Key_Return);
    ASSERT_NE(window->Checker(), nullptr);
    // Every control and every entry has an accessible name.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      if (qobject_cast<QLineEdit*>(widget) == nullptr &&
          qobject_cast<QPushButton*>(widget) == nullptr &&
          qobject_cast<QComboBox*>(widget) == nullptr &&
          qobject_cast<QSpinBox*>(widget) == nullptr) {
        continue;
      }
      if (widget->parentWidget() != nullptr &&
          qobject_cast<QSpinBox*>(widget->parentWidget()) != nullptr) {
        continue;  // the spin box's own line edit
      }
      if (widget->parentWidget() != nullptr &&
          qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr) {
        // Likewise for a widget inside a combo box.
        continue;
      }
      EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
    }
    // Finishing early: the summary counts the steps left.
    Click(In<QPushButton>(window, "Button_Finish"));
    EXPECT_TRUE(In<QLabel>(window, "Label_Summary")->isVisible());
    // No step was answered before finishing, so the steps left equal all the steps of the
    // exercise.
    EXPECT_EQ(window->Checker()->Summary().not_done, window->Checker()->Exercise().steps.size());
    EXPECT_FALSE(In<QPushButton>(window, "Button_ShowStep")->isEnabled());
    EXPECT_TRUE(window->Field(0)->isReadOnly());
    // Left open, it makes way for one in the next language.
  }
  // Three passes leave one window, so a finished one is replaced and not kept beside the new one.
  ASSERT_EQ(form_->findChildren<PracticeWindow*>().size(), 1);
  // One in the middle of an exercise keeps its language and the pupil's work.
  PracticeWindow* working = form_->findChild<PracticeWindow*>();
  Type(In<QLineEdit>(working, "Edit_Numbers"), QStringLiteral("12, 18"));
  Click(In<QPushButton>(working, "Button_Start"));
  ASSERT_TRUE(working->InProgress());
  form_->PTraduzir("ES");
  EXPECT_EQ(Open(), working);
  // The last pass of the loop ran in EN, and the window keeps it although the main form now speaks
  // ES.
  EXPECT_EQ(working->LanguageCode(), "EN");
}

// A number format saved in Settings reaches the practice window already open.
TEST_F(PracticeWindowTest, SavedSettingsReachTheOpenPracticeWindow) {
  PracticeWindow* window = Open();
  ASSERT_NE(window, nullptr);
  // The dot groups digits in the format in force, so this is 4096 and 18; after the change the
  // same number must stand there without its dot.
  Type(In<QLineEdit>(window, "Edit_Numbers"), QStringLiteral("4.096, 18"));
  Press(Qt::Key_Return);
  ASSERT_NE(window->Checker(), nullptr);
  Child<QAction>("MI_Config")->trigger();
  TForm6* settings = form_->Windows().Form_Config();
  ASSERT_NE(settings, nullptr);
  test::Child<QComboBox>(settings, "ComboBox6_Agrupamento")->setCurrentIndex(0);
  Click(test::Child<QPushButton>(settings, "Button6_Salvar"));
  // Runs the timer's handler directly, so the test does not depend on elapsed time.
  form_->Windows().Timer_Fechar_Form6Timer();
  ASSERT_EQ(form_->State().Linha_Config(), ",2N.00");
  EXPECT_EQ(window->SettingsLine(), ",2N.00");
  EXPECT_EQ(In<QLineEdit>(window, "Edit_Numbers")->text(), QStringLiteral("4096, 18"));
}

}  // namespace
}  // namespace orvanta::ui::test
