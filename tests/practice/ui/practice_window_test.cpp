// The practice window as a pupil meets it at the keyboard, and as a screen reader does.
#include "practice/ui/practice_window.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "practice/practice_draw.hpp"
#include "practice/practice_exercise.hpp"
#include "shell/ui/qt_dialogs.hpp"
#include "support/language_codes.hpp"
#include "support/ui/events.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "widgets/access_keys.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui::test {
namespace {

enum KindIndex { kTable = 0, kLcm = 1, kGcd = 2, kSuccessive = 3 };

class PracticePupilTest : public ::testing::Test {
 protected:
  void SetUp() override { Open("EN"); }

  void TearDown() override {
    window_.reset();
    EXPECT_TRUE(dialogs_.question_answers.empty()) << "unused answers to the question";
  }

  void Open(std::string_view language) {
    window_ = std::make_unique<PracticeWindow>(dialogs_, std::string(language), ",2N.10");
    ActivateWindow(window_.get());
  }

  template <typename T>
  T* In(const char* name) const {
    return test::Child<T>(window_.get(), name);
  }
  QString Feedback() const { return In<QLabel>("Label_Feedback")->text(); }
  const PracticeChecker& Checker() const { return *window_->Checker(); }
  QWidget* Focused() const { return QApplication::focusWidget(); }

  // Picks the kind, types the numbers and presses Enter in the numbers field.
  void StartWith(KindIndex kind, const QString& numbers) {
    In<QComboBox>("ComboBox_Kind")->setCurrentIndex(kind);
    Type(In<QLineEdit>("Edit_Numbers"), numbers);
    Press(Qt::Key_Return);
    ASSERT_NE(window_->Checker(), nullptr);
  }
  // Types into the step's field and presses Enter there.
  void Enter(std::size_t step, const QString& text) {
    QLineEdit* field = window_->Field(step);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->isVisible()) << step;
    Type(field, text);
    Press(Qt::Key_Return);
  }
  // The step's own answer, typed as the working writes it.
  void EnterRight(std::size_t step) {
    const PracticeStep& s = Checker().Exercise().steps[step];
    Enter(step, s.kind == StepKind::kTableEnd
                    ? QString()
                    : ToQString(StepText(s, window_->Checker()->SettingsLine())));
  }
  static bool InView(const QScrollArea* area, const QWidget* widget) {
    const QRect place(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
    return area->viewport()->rect().contains(place);
  }
  static QString Told(QWidget* component) {
    return QAccessible::queryAccessibleInterface(component)->text(QAccessible::Description);
  }
  static QString NameOf(QObject* component) {
    return QAccessible::queryAccessibleInterface(component)->text(QAccessible::Name);
  }

  ScriptedDialogs dialogs_;
  std::unique_ptr<PracticeWindow> window_;
};

// 84 and 360: 360 ÷ 84 = 4 rest 24, 84 ÷ 24 = 3 rest 12, 24 ÷ 12 = 2 rest 0; the GCD is 12,
// step 12. A GCD typed before the last division is checked again once the division is done.
TEST_F(PracticePupilTest, AGcdTypedTooEarlyIsCheckedAgainOnceTheDivisionsEnd) {
  StartWith(kSuccessive, QStringLiteral("84, 360"));
  const std::size_t gcd = Checker().Exercise().steps.size() - 1;
  ASSERT_EQ(gcd, 12u);
  QLineEdit* result = window_->Field(gcd);

  // The right GCD, too early: accepted by itself when the last remainder becomes 0.
  for (std::size_t step = 0; step < 8; ++step) EnterRight(step);
  Enter(gcd, QStringLiteral("12"));
  EXPECT_EQ(Feedback(), U("Not yet: look at the last division again."));
  EXPECT_TRUE(result->styleSheet().contains(QStringLiteral("border")));
  for (std::size_t step = 8; step < gcd; ++step) EnterRight(step);
  EXPECT_TRUE(Checker().Records()[gcd].done);
  EXPECT_TRUE(Checker().Completed());
  EXPECT_EQ(result->text(), QStringLiteral("12"));
  EXPECT_FALSE(result->styleSheet().contains(QStringLiteral("border")));
  EXPECT_EQ(Checker().Summary().right_after_nudge, 1u);
  EXPECT_TRUE(In<QLabel>("Label_Summary")->isVisible());

  // A wrong GCD, too early: told again, not counted again, while nothing changes; checked
  // anew on Enter once the divisions are done, then the right one is accepted.
  StartWith(kSuccessive, QStringLiteral("84, 360"));
  result = window_->Field(gcd);
  Enter(gcd, QStringLiteral("24"));
  Enter(gcd, QStringLiteral("24"));
  EXPECT_EQ(Checker().Records()[gcd].wrong_tries, 1);
  EXPECT_EQ(Feedback(), U("Not yet: look at the last division again."));
  for (std::size_t step = 0; step < gcd; ++step) EnterRight(step);
  EXPECT_FALSE(Checker().Records()[gcd].done);
  EXPECT_EQ(Feedback(), U("Right! The remainder is 0: which number is the GCD?"));
  ASSERT_EQ(Focused(), result);
  EXPECT_EQ(result->text(), QStringLiteral("24"));
  Press(Qt::Key_Return);
  EXPECT_EQ(Checker().Records()[gcd].wrong_tries, 2);
  EXPECT_TRUE(Feedback().startsWith(U("The GCD is the divisor of the last division")))
      << Feedback().toStdString();
  // Leaving it unchanged counts nothing more.
  Press(Qt::Key_Tab);
  EXPECT_EQ(Checker().Records()[gcd].wrong_tries, 2);
  Enter(gcd, QStringLiteral("12"));
  EXPECT_TRUE(Checker().Completed());
}

// 4096 and 1296 make a table of 17 rows; the field typed into is always in sight. Showing the
// working, then the summary, leaves the pupil's working as tall as it was.
TEST_F(PracticePupilTest, TheFieldTypedIntoStaysInSightAndTheWorkingKeepsItsRoom) {
  StartWith(kTable, QStringLiteral("4096, 1296"));
  auto* area = In<QScrollArea>("ScrollArea_Work");
  const std::vector<PracticeStep>& steps = Checker().Exercise().steps;
  std::size_t step = 0;
  for (; steps[step].row < 14 || steps[step].kind != StepKind::kDivisor; ++step) {
    ASSERT_EQ(Focused(), window_->Field(step)) << step;
    ASSERT_TRUE(InView(area, window_->Field(step))) << step;
    EnterRight(step);
  }
  ASSERT_EQ(Focused(), window_->Field(step));
  EXPECT_EQ(window_->Field(step)->accessibleName(), U("Divisor of row 15"));
  EXPECT_TRUE(InView(area, window_->Field(step)));
  EXPECT_GT(area->verticalScrollBar()->value(), 0);

  const int height = area->height();
  Click(In<QPushButton>("Button_ShowWorking"));
  QApplication::processEvents();
  EXPECT_TRUE(In<QPlainTextEdit>("PlainTextEdit_Working")->isVisible());
  EXPECT_GE(area->height(), height);
  // Beside it, not below.
  EXPECT_GE(In<QWidget>("Panel_Side")->mapTo(window_.get(), QPoint(0, 0)).x(),
            area->mapTo(window_.get(), QPoint(area->width(), 0)).x());
  Focus(window_->Field(step));
  EXPECT_TRUE(InView(area, window_->Field(step)));

  Click(In<QPushButton>("Button_Finish"));
  QApplication::processEvents();
  EXPECT_TRUE(In<QLabel>("Label_Summary")->isVisible());
  EXPECT_GE(area->height(), height);
  EXPECT_TRUE(InView(area, window_->Field(step - 1))) << "the last entry done stays in sight";
}

// A screen reader hears what Orvanta says on the component that has the focus: praise and
// guidance on the next field, a wrong entry's message on the entry, the summary on the button
// that goes on. The feedback line and the summary are named by what they say.
TEST_F(PracticePupilTest, WhatOrvantaSaysIsToldWhereTheFocusIs) {
  StartWith(kLcm, QStringLiteral("12, 18"));
  EXPECT_EQ(Told(window_->Field(0)), U("Type the smallest prime that divides one of the numbers of "
                                       "the last row. When every number is 1, the table ends: "
                                       "press Enter with the divisor empty."));
  Enter(0, QStringLiteral("3"));
  EXPECT_EQ(Focused(), window_->Field(0));
  EXPECT_EQ(Told(window_->Field(0)), U("Not yet: look at this divisor again."));
  Enter(0, QStringLiteral("2"));
  ASSERT_EQ(Focused(), window_->Field(1));
  EXPECT_EQ(Told(window_->Field(1)), Feedback());
  EXPECT_TRUE(Feedback().startsWith(U("Right! Well done for keeping at it.")));
  EXPECT_EQ(Told(window_->Field(0)), QString()) << "a right entry keeps no message";
  EXPECT_EQ(NameOf(In<QLabel>("Label_Feedback")), Feedback());
  // While the focus stays on a wrong entry, Orca tells what the feedback says when it shows as a
  // notification (it does not tell a changed description: Qt hands it the object, not the text).
  EXPECT_EQ(QAccessible::queryAccessibleInterface(In<QLabel>("Label_Feedback"))->role(),
            QAccessible::Notification);

  Click(In<QPushButton>("Button_ShowStep"));
  EXPECT_TRUE(Told(Focused()).startsWith(U("Here is this step."))) << Told(Focused()).toStdString();

  Click(In<QPushButton>("Button_Finish"));
  auto* next = In<QPushButton>("Button_NewExercise");
  ASSERT_EQ(Focused(), next);
  const QString summary = In<QLabel>("Label_Summary")->text();
  EXPECT_TRUE(summary.startsWith(U("Summary\nEnded before the last step.")));
  EXPECT_EQ(Told(next), summary);
  EXPECT_EQ(NameOf(In<QLabel>("Label_Summary")), summary);
}

// Only the rows reached so far are in the accessibility tree, inside a group, not a dialog.
TEST_F(PracticePupilTest, RowsStillToComeAreNotInTheAccessibilityTree) {
  StartWith(kTable, QStringLiteral("12, 18"));
  QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(In<QWidget>("Panel_Work"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->role(), QAccessible::Grouping);
  const auto fields = [panel] {
    int count = 0;
    for (int i = 0; i < panel->childCount(); ++i) {
      EXPECT_FALSE(panel->child(i)->state().invisible) << i;
      count += panel->child(i)->role() == QAccessible::EditableText ? 1 : 0;
    }
    return count;
  };
  EXPECT_EQ(fields(), 1);
  Enter(0, QStringLiteral("2"));
  EXPECT_EQ(fields(), 3) << "the divisor done and the next row's two numbers";
  const int index = panel->indexOfChild(QAccessible::queryAccessibleInterface(window_->Field(1)));
  ASSERT_GE(index, 0);
  EXPECT_EQ(panel->child(index)->object(), window_->Field(1));
}

// Tab goes from the options to Draw, then Start, then the first entry; the working area is no
// stop of its own; every button and every labelled field has an access key of its own.
TEST_F(PracticePupilTest, TheKeyboardReachesEverythingInOrderAndByAccessKeys) {
  for (const std::string_view language : orvanta::test::kLanguageCodes) {
    SCOPED_TRACE(language);
    Open(language);
    StartWith(kTable, QStringLiteral("12, 18"));
    Focus(In<QSpinBox>("SpinBox_Seed"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), In<QPushButton>("Button_Draw"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), In<QPushButton>("Button_Start"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), window_->Field(0));
    EXPECT_EQ(In<QScrollArea>("ScrollArea_Work")->focusPolicy(), Qt::NoFocus);

    QSet<QChar> keys;
    for (QWidget* component : window_->findChildren<QWidget*>()) {
      QString caption;
      if (auto* button = qobject_cast<QPushButton*>(component)) caption = button->text();
      if (auto* label = qobject_cast<QLabel*>(component); label && label->buddy()) {
        caption = label->text();
      }
      if (caption.isEmpty()) continue;
      const QChar key = AccessKeyOf(caption);
      EXPECT_FALSE(key.isNull()) << caption.toStdString();
      EXPECT_FALSE(keys.contains(key)) << caption.toStdString();
      keys.insert(key);
    }
    // Alt and the letter of "Show the next step" press it (the click follows on a timer).
    auto* show = In<QPushButton>("Button_ShowStep");
    Press(static_cast<Qt::Key>(AccessKeyOf(show->text()).unicode()), Qt::AltModifier);
    EXPECT_TRUE(show->isDown());
  }
}

TEST_F(PracticePupilTest, StartAsksBeforeItReplacesAnExerciseUnderWay) {
  // Nothing done yet: no question.
  StartWith(kTable, QStringLiteral("12, 18"));
  StartWith(kTable, QStringLiteral("12, 18"));
  EXPECT_TRUE(dialogs_.questions.empty());

  Enter(0, QStringLiteral("2"));
  const PracticeChecker* under_way = window_->Checker();
  for (const auto answer : {Dialogs::Answer::Cancel, Dialogs::Answer::No}) {
    dialogs_.question_answers.push_back(answer);
    Type(In<QLineEdit>("Edit_Numbers"), QStringLiteral("4, 6"));
    Click(In<QPushButton>("Button_Start"));
    EXPECT_EQ(window_->Checker(), under_way);
    EXPECT_TRUE(Checker().Records()[0].done);
  }
  ASSERT_EQ(dialogs_.questions.size(), 2u);
  EXPECT_EQ(dialogs_.questions[0].text,
            U("An exercise is under way. Start a new one and leave this one unfinished?"));
  dialogs_.question_answers.push_back(Dialogs::Answer::Yes);
  Click(In<QPushButton>("Button_Start"));
  EXPECT_EQ(Checker().Exercise().values, (std::vector<int32_t>{4, 6}));
}

// After the summary, "New exercise" starts the next seed's numbers with the same options, and
// the tally since the window opened counts both exercises.
TEST_F(PracticePupilTest, NewExerciseDrawsTheNextOneAndTheTallyGrows) {
  In<QComboBox>("ComboBox_Kind")->setCurrentIndex(kLcm);
  In<QComboBox>("ComboBox_Level")->setCurrentIndex(0);
  In<QSpinBox>("SpinBox_Seed")->setValue(41);
  Click(In<QPushButton>("Button_Draw"));
  Click(In<QPushButton>("Button_Start"));
  for (std::size_t step = 0; step < Checker().Exercise().steps.size(); ++step) EnterRight(step);
  ASSERT_TRUE(Checker().Completed());
  EXPECT_EQ(window_->Tally().exercises, 1u);
  EXPECT_EQ(window_->Work().seed, 41u);

  Click(In<QPushButton>("Button_NewExercise"));
  EXPECT_EQ(In<QSpinBox>("SpinBox_Seed")->value(), 42);
  EXPECT_EQ(Checker().Exercise().kind, PracticeKind::kLcm);
  EXPECT_EQ(Checker().Exercise().values, DrawPracticeNumbers(PracticeKind::kLcm, 2, 100, 42));
  EXPECT_EQ(window_->Work().seed, 42u);
  EXPECT_FALSE(In<QLabel>("Label_Summary")->isVisible());
  Click(In<QPushButton>("Button_ShowStep"));
  Click(In<QPushButton>("Button_Finish"));
  EXPECT_EQ(window_->Tally().exercises, 2u);
  EXPECT_EQ(window_->Tally().shown, 1u);
  EXPECT_TRUE(In<QLabel>("Label_Summary")->text().contains(U("Exercises done: 2")));

  // Typed numbers have no seed.
  Type(In<QLineEdit>("Edit_Numbers"), QStringLiteral("12, 18"));
  Press(Qt::Key_Return);
  EXPECT_EQ(window_->Work().seed, std::nullopt);
}

// A new number format reaches the open window: what it shows, and what it reads.
TEST_F(PracticePupilTest, ANewNumberFormatIsShownAndReadAtOnce) {
  StartWith(kTable, QStringLiteral("4.096, 18"));
  EnterRight(0);
  Type(window_->Field(1), QStringLiteral("20"));
  Press(Qt::Key_Return);
  window_->SetSettingsLine(".2N,10");
  EXPECT_EQ(In<QLineEdit>("Edit_Numbers")->text(), QStringLiteral("4,096, 18"));
  EXPECT_EQ(In<QComboBox>("ComboBox_Level")->itemText(2), QStringLiteral("10,000"));
  EXPECT_EQ(window_->Field(0)->text(), QStringLiteral("2"));
  EXPECT_EQ(window_->Field(1)->text(), QStringLiteral("20")) << "a wrong entry stays as typed";
  EXPECT_TRUE(window_->Field(1)->styleSheet().contains(QStringLiteral("border")));
  bool shows_new_notation = false;
  for (QLabel* label : In<QWidget>("Panel_Work")->findChildren<QLabel*>()) {
    shows_new_notation = shows_new_notation || label->text() == QStringLiteral("4,096");
  }
  EXPECT_TRUE(shows_new_notation);
  Enter(1, QStringLiteral("2,048"));
  EXPECT_TRUE(Checker().Records()[1].done);
  EXPECT_EQ(window_->Field(1)->text(), QStringLiteral("2,048"));
  Enter(2, QStringLiteral("9"));
  EXPECT_TRUE(Checker().Records()[2].done);
}

// The table ends with the factorisation line, worded as the main working's: the decomposition,
// not the GCD.
TEST_F(PracticePupilTest, TheTableEndsWithTheFactorisationLineInTheWorkingsWords) {
  struct Case {
    const char* language;
    const char* opening;
  };
  for (const Case& c : {Case{"EN", ":. d.p.f.(12, 18) ="}, Case{"ES", ":. d.f.p.(12, 18) ="},
                        Case{"PT", ":. d.f.p.(12, 18) ="}}) {
    SCOPED_TRACE(c.language);
    Open(c.language);
    StartWith(kTable, QStringLiteral("12, 18"));
    const std::vector<PracticeStep>& steps = Checker().Exercise().steps;
    ASSERT_EQ(steps.back().kind, StepKind::kFactors);
    for (std::size_t step = 0; step + 1 < steps.size(); ++step) EnterRight(step);
    QLineEdit* factors = window_->Field(steps.size() - 1);
    ASSERT_EQ(Focused(), factors);
    QStringList openings;
    for (QLabel* label : In<QWidget>("Panel_Work")->findChildren<QLabel*>()) {
      if (label->isVisible() && label->text().startsWith(QStringLiteral(":."))) {
        openings << label->text();
      }
    }
    EXPECT_EQ(openings, QStringList{QString::fromLatin1(c.opening)});
    EnterRight(steps.size() - 1);
    EXPECT_TRUE(Checker().Completed());
  }
}

// The result line below the LCM's table leaves the table's columns as wide as they were.
TEST_F(PracticePupilTest, TheResultLineKeepsTheTablesColumnsAsTheyWere) {
  StartWith(kLcm, QStringLiteral("4, 6"));
  const std::vector<PracticeStep>& steps = Checker().Exercise().steps;
  std::size_t table_end = 0;
  while (steps[table_end].kind != StepKind::kTableEnd) EnterRight(table_end++);
  QApplication::processEvents();
  const auto columns = [this] {
    std::vector<QRect> places;
    for (QWidget* part : In<QWidget>("Panel_Work")->findChildren<QWidget*>()) {
      if (part->isVisible()) places.push_back(part->geometry());
    }
    return places;
  };
  const std::vector<QRect> before = columns();
  QLineEdit* factors = window_->Field(table_end + 1);
  ASSERT_FALSE(factors->isVisible());
  EnterRight(table_end);
  QApplication::processEvents();
  ASSERT_TRUE(factors->isVisible());
  const std::vector<QRect> after = columns();
  // Everything of the table stays where it was; the result line comes in below it.
  ASSERT_GT(after.size(), before.size());
  for (const QRect& place : before) {
    EXPECT_TRUE(std::find(after.begin(), after.end(), place) != after.end())
        << place.x() << "," << place.y() << " " << place.width();
  }
  int table_bottom = 0;
  for (const QRect& place : before) table_bottom = std::max(table_bottom, place.bottom());
  EXPECT_GT(factors->y(), table_bottom);
}

// The window widens for the summary, and gives that width back for the next exercise: it
// does not grow with every exercise.
TEST_F(PracticePupilTest, TheWindowWidensForTheSummaryOnceNotWithEveryExercise) {
  Open("ES");
  window_->resize(360, window_->height());
  QApplication::processEvents();
  const int narrow = window_->width();
  In<QSpinBox>("SpinBox_Seed")->setValue(5);
  In<QComboBox>("ComboBox_Kind")->setCurrentIndex(kLcm);
  Click(In<QPushButton>("Button_Draw"));
  Click(In<QPushButton>("Button_Start"));
  Click(In<QPushButton>("Button_Finish"));
  QApplication::processEvents();
  const int wide = window_->width();
  ASSERT_GT(wide, narrow);
  for (int exercise = 0; exercise < 2; ++exercise) {
    Click(In<QPushButton>("Button_NewExercise"));
    QApplication::processEvents();
    EXPECT_EQ(window_->width(), narrow);
    Click(In<QPushButton>("Button_Finish"));
    QApplication::processEvents();
    EXPECT_EQ(window_->width(), wide);
  }
}

// The printed work is saved as a PDF document, in the window's language.
TEST_F(PracticePupilTest, TheSaveDialogOffersPdfDocuments) {
  struct Case {
    const char* language;
    const char* filter;
  };
  for (const Case& c : {Case{"EN", "PDF documents (*.pdf)"}, Case{"ES", "Documentos PDF (*.pdf)"},
                        Case{"PT", "Documentos PDF (*.pdf)"}}) {
    SCOPED_TRACE(c.language);
    Open(c.language);
    StartWith(kTable, QStringLiteral("12, 18"));
    dialogs_.save_requests.clear();
    dialogs_.save_answers.push_back(std::nullopt);
    Click(In<QPushButton>("Button_SavePdf"));
    ASSERT_EQ(dialogs_.save_requests.size(), 1u);
    EXPECT_EQ(FilterForQt(dialogs_.save_requests[0].filter), QString::fromLatin1(c.filter));
    EXPECT_EQ(dialogs_.save_requests[0].default_suffix, QStringLiteral(".pdf"));
  }
}

// With twice the type, the window still fits the screen; what does not fit scrolls.
TEST_F(PracticePupilTest, WithLargeTypeTheWindowFitsTheScreen) {
  const QFont normal = QApplication::font();
  QFont larger = normal;
  larger.setPointSizeF(normal.pointSizeF() * 2);
  QApplication::setFont(larger);
  Open("PT");
  StartWith(kLcm, QStringLiteral("4096, 1296"));
  const QRect free = window_->screen()->availableGeometry();
  EXPECT_LE(window_->frameGeometry().width(), free.width());
  EXPECT_LE(window_->frameGeometry().height(), free.height());
  EXPECT_TRUE(InView(In<QScrollArea>("ScrollArea_Window"), Focused()));
  QApplication::setFont(normal);
}

}  // namespace
}  // namespace orvanta::ui::test
