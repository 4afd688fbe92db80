#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Alterar_HtmlOnLine_HtmlOffLine: an online page's pictures are downloaded and the page is
// rewritten to show the stored files. The rewriting runs one picture at a time, so that the
// caller can fetch each picture between two steps (see Activation).
namespace orvanta {

// "Publ\TMP\Buffer(" + page + ").Html": where online page `page` is stored.
std::string PageFileName(int page);
// "Publ\TMP\Buffer(" + page + ")Img(" + number + ")" + extension.
std::string PictureFileName(int page, int number, std::string_view extension);
// Shown in place of a picture that could not be downloaded or stored.
inline constexpr std::string_view kPlaceholderPicture = "Publ\\TMP\\ErroOpenImagePubl.png";
// The most pictures fetched for one page; the placeholder stands for any further ones.
inline constexpr int kMostPicturesPerPage = 32;

// The extension of a picture address: it starts at the lowest "." among the address's last six
// characters and runs to its end; empty when none of them is a ".".
std::string PictureExtension(std::string_view address);
// ".bmp", ".jpg", ".jpeg", ".png" or ".xpm", in any case.
bool IsPictureExtension(std::string_view extension);

struct PictureRequest {
  std::string address;    // as written in the page
  std::string file_name;  // the picture's file name; empty when the extension is not a picture's
};

// One page's rewriting. The text is the page's lines joined, each followed by CR LF. Every
// position is visited from the end of the text to its start; where "img" (any case) stands, the
// scan goes forward, within the length the text had before any rewriting, to the next "src"
// (any case) and the double-quoted address after it. Pictures with a picture extension are
// numbered from -2 upwards in the order they are met (so the last one of the page is -2).
class PageRewriting {
 public:
  PageRewriting(std::string text, int page);

  // Scans on to the next picture address; nothing when the whole page has been visited. Every
  // picture found must be answered with Replace before the next call.
  std::optional<PictureRequest> NextPicture();
  // Writes `local_name` in place of the address last found: the picture's file name when it
  // was downloaded and stored, kPlaceholderPicture otherwise.
  void Replace(std::string_view local_name);

  const std::string& Text() const { return text_; }

 private:
  struct AddressSpan {
    std::size_t start;
    std::size_t end;
  };
  std::optional<AddressSpan> FindAddress(std::size_t img_position) const;

  std::string text_;
  std::size_t original_length_;
  std::size_t next_position_;  // the scan visits next_position_ - 1 next
  int page_;
  int picture_number_ = -2;
  std::optional<AddressSpan> found_;
};

// How many pictures a rewriting finds in its page from where it stands (it is run on a copy).
int CountPictures(PageRewriting rewriting);

}  // namespace orvanta
