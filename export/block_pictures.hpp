#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/inputs.hpp"
#include "document/calculation_buffer.hpp"
#include "export/picture_scene.hpp"

// The pictures of the factors that an export draws after each calculation's block, when the
// pictures are shown: the calculation's scenes, found from the block's header line.
namespace orvanta {

// A block's pictures from its header line; none for a block without values. An empty function
// draws no pictures anywhere: the export is as it is without them.
using BlockPictures = std::function<std::vector<Scene>(std::string_view header_line)>;

// The widest a picture is drawn in an export, in points: what a portrait page holds between its
// margins; the trees wrap into rows no wider.
inline constexpr double kExportPictureWidth = 480;

// The calculation a header line names: "Nº[7] Calculation" gives 7.
std::optional<int> CalculationOfHeader(std::string_view header_line);

// The numbers a calculation of these value fields (as Calculate stores or "Go to..." shows
// them, written with the settings line) draws pictures of: its values of 1 and more, none when
// the working refuses the values (a negative number).
std::vector<int32_t> PictureNumbers(const FieldTexts& fields, std::string_view settings_line);

// The numbers a stored calculation of the document draws pictures of (as PictureNumbers); none
// for one never calculated or a calculation of fractions, or one the document does not hold.
std::vector<int32_t> StoredPictureNumbers(const CalculationBuffer& document, int calculation,
                                          std::string_view settings_line);

// The scenes of a calculation of these value fields (as Calculate stores or "Go to..." shows
// them), its numbers written with the settings line, its texts in the language of
// `language_code`. None when the working refuses the values (a negative number, or none).
std::vector<Scene> FieldPictures(const FieldTexts& fields, std::string_view settings_line,
                                 std::string_view language_code);

// The pictures of the document's calculations, each block's from the calculation its header
// names. The document is shared, not copied, and only read: an export on another thread reads it
// while the window goes on with its own.
BlockPictures DocumentPictures(std::shared_ptr<const CalculationBuffer> document,
                               std::string settings_line, std::string language_code);

// The pictures of one calculation, after whichever block: the command line's.
BlockPictures CalculationPictures(const FieldTexts& fields, std::string settings_line,
                                  std::string language_code);

// Follows an export's lines one by one and tells, of a line that ends a calculation's block (its
// separator line), the block's header line.
class BlockEnds {
 public:
  std::optional<std::string> After(std::string_view line);

 private:
  std::optional<std::string> header_;
};

}  // namespace orvanta
