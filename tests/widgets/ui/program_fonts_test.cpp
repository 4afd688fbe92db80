#include "widgets/program_fonts.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QString>

namespace orvanta::ui {
namespace {

// The family the machine really draws with, whatever was asked for.
std::string DrawnFamily(const QFont& font) {
  return QFontInfo(font).family().toStdString();
}

// Text laid out in columns keeps them: every character of the working is as wide as another.
void ExpectColumnsKeep(const QFont& font) {
  const QFontMetricsF measures(font);
  const qreal width = measures.horizontalAdvance(QLatin1Char('M'));
  for (const QChar character : QStringLiteral("i.,1W =|×")) {
    EXPECT_EQ(measures.horizontalAdvance(character), width)
        << DrawnFamily(font) << ": '" << QString(character).toStdString() << "'";
  }
}

TEST(FixedPitchFont, ThePreferredFamilyWhereInstalledElseDejaVuSansMono) {
  const struct {
    const char* preferred;
    const char* drawn;
  } test_cases[] = {
      {"", "DejaVu Sans Mono"},
      {"No Such Family Anywhere", "DejaVu Sans Mono"},
      {"dejavu sans mono", "DejaVu Sans Mono"},
      // Whatever the desktop has under the preferred name wins, even a proportional type.
      {"DejaVu Serif", "DejaVu Serif"},
  };
  for (const auto& test_case : test_cases) {
    SCOPED_TRACE(test_case.preferred);
    const QFont font = FixedPitchFont(QString::fromUtf8(test_case.preferred));
    EXPECT_EQ(DrawnFamily(font), test_case.drawn);
    EXPECT_EQ(font.styleHint(), QFont::TypeWriter);
  }
  ExpectColumnsKeep(FixedPitchFont());
  QFont small = FixedPitchFont();
  small.setPixelSize(14);
  ExpectColumnsKeep(small);
}

// The windows' own type is DejaVu Sans at the desktop's size, whatever family fontconfig would
// give for the generic name.
TEST(ProgramFont, DejaVuSansAtTheSizeTheDesktopGives) {
  const QFont before = QApplication::font();
  for (const int points : {9, 11}) {
    SCOPED_TRACE(points);
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), points));
    UseProgramFont();
    EXPECT_EQ(DrawnFamily(QApplication::font()), "DejaVu Sans");
    EXPECT_EQ(QApplication::font().pointSize(), points);
  }
  QApplication::setFont(before);
}

}  // namespace
}  // namespace orvanta::ui
