#include "document/working_copy.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "localization/calculation_texts.hpp"

namespace orvanta {
namespace {

// The working's text with every CR LF made one LF: what the clipboard got from a range of it.
std::string AsClipboard(std::string text) {
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
    text.erase(at, 1);
    ++at;
  }
  return text;
}

// Four calculations and the explanation, shown out of order; its copy, and the copy's index
// measured whole.
class WorkingCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 2; i <= 4; ++i) document_.Acrescentar_Calculo(i);
    for (int i = 1; i <= 4; ++i) {
      FieldTexts values;
      values.fill("0");
      values[0] = std::to_string(30 * i);
      values[1] = std::to_string(7 + i);
      document_.Gravar_Calculo(i, values, "SSSN");
    }
    working_.SetSettings(WorkingSettings{",2N.10", *CalculationTextsFor("ES"), "Explica", {}});
    working_.ShowCalculation(3);
    working_.ShowCalculation(1);
    working_.ShowExplanation();
    working_.ShowCalculation(4);
    text_ = working_.Text();
    copy_ = std::make_unique<WorkingCopy>(document_, working_);
    MeasureSections(copy_->Result(), index_, 10, std::chrono::steady_clock::now());
  }

  struct Copied {
    std::string text;
    std::uint64_t characters = 0;
    std::size_t pieces = 0;
    bool whole = false;
  };
  Copied Copy(const WorkingIndex& index, std::uint64_t start, std::uint64_t end,
              bool to_the_end = false) const {
    Copied copied;
    copied.whole = ForEachCopiedPiece(copy_->Result(), index, start, end, to_the_end,
                                      [&copied](std::string_view piece, std::uint64_t characters) {
                                        copied.text.append(piece);
                                        copied.characters += characters;
                                        ++copied.pieces;
                                        return true;
                                      });
    return copied;
  }

  CalculationBuffer document_;
  Working working_{document_};
  std::string text_;
  std::unique_ptr<WorkingCopy> copy_;
  WorkingIndex index_;
};

// Any range comes out as the same range of the working's text with its line breaks as the
// clipboard has them, a range's end between CR and LF keeping the CR alone; each section the
// range covers is handed over once, and the characters counted are the range's.
TEST_F(WorkingCopyTest, AnyRangeComesOutInTheClipboardsForm) {
  ASSERT_EQ(copy_->Result().Text(), text_);
  const std::uint64_t size = text_.size();
  const std::uint64_t cr = text_.find("\r\n");
  const std::uint64_t section2 = index_.FirstCharacter(2);
  const std::uint64_t ranges[][2] = {{0, size},
                                     {0, 0},
                                     {5, 6},
                                     {3, size - 2},
                                     {3, size - 1},
                                     {cr, cr + 1},
                                     {cr + 1, cr + 2},
                                     {cr + 1, size},
                                     {0, cr + 1},
                                     {index_.FirstCharacter(1), index_.FirstCharacter(3)},
                                     {section2 - 1, section2 + 1},
                                     {section2 - 2, section2}};
  for (const auto& range : ranges) {
    SCOPED_TRACE(std::to_string(range[0]) + "-" + std::to_string(range[1]));
    const Copied copied = Copy(index_, range[0], range[1]);
    EXPECT_TRUE(copied.whole);
    EXPECT_EQ(copied.text, AsClipboard(text_.substr(range[0], range[1] - range[0])));
    EXPECT_EQ(copied.characters, range[1] - range[0]);
    EXPECT_EQ(copied.pieces, range[1] > range[0] ? index_.SectionOfCharacter(range[1] - 1) -
                                                       index_.SectionOfCharacter(range[0]) + 1
                                                 : 0u);
  }
  EXPECT_EQ(Copy(index_, cr, cr + 1).text, "\r");
  EXPECT_EQ(Copy(index_, cr + 1, cr + 2).text, "\n");
}

// A range to the end goes past the sections measured so far, to the working's last.
TEST_F(WorkingCopyTest, ARangeToTheEndGoesPastWhatIsMeasured) {
  WorkingIndex partial;
  MeasureSections(copy_->Result(), partial, 2, std::chrono::steady_clock::now());
  ASSERT_EQ(partial.Sections(), 2u);
  for (const std::uint64_t start :
       {std::uint64_t{0}, std::uint64_t{7}, partial.CharacterCount() - 1}) {
    SCOPED_TRACE(start);
    const Copied copied = Copy(partial, start, partial.CharacterCount(), true);
    EXPECT_EQ(copied.text, AsClipboard(text_.substr(start)));
    EXPECT_EQ(copied.characters, text_.size() - start);
    EXPECT_EQ(copied.pieces, copy_->Result().Sections() - partial.SectionOfCharacter(start));
  }
}

// Once told to stop, no further section is rendered.
TEST_F(WorkingCopyTest, StoppingEndsTheCopyAtThatSection) {
  std::size_t pieces = 0;
  EXPECT_FALSE(ForEachCopiedPiece(copy_->Result(), index_, 0, text_.size(), false,
                                  [&pieces](std::string_view, std::uint64_t) {
                                    ++pieces;
                                    return pieces < 2;
                                  }));
  EXPECT_EQ(pieces, 2u);
}

}  // namespace
}  // namespace orvanta
