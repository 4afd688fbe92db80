/*
 * Finds the pictures of a page one at a time and swaps their addresses for local names. The caller
 * alternates NextPicture, which records an address's span in found_, with Replace, which edits
 * that span. The scan runs from the end of the text to its start, so an edit moves only text after
 * the current position and next_position_ stays valid.
 */
#include "advertising/page_rewriting.hpp"

#include <algorithm>
#include <array>

#include "advertising/advertising_lists.hpp"

namespace orvanta {
namespace {

constexpr std::size_t kExtensionWindow = 6;

bool MatchesAt(const std::string& text, std::size_t position, std::string_view word) {
  // The length is checked first, so a word cut off by the end of the text does not match.
  return position + word.size() <= text.size() &&
         EqualsIgnoringCase(std::string_view(text).substr(position, word.size()), word);
}

}  // namespace

std::string PageFileName(int page) {
  return "Publ\\TMP\\Buffer(" + std::to_string(page) + ").Html";
}

std::string PictureFileName(int page, int number, std::string_view extension) {
  return "Publ\\TMP\\Buffer(" + std::to_string(page) + ")Img(" + std::to_string(number) + ")" +
         std::string(extension);
}

// Takes the first dot within the last six characters: "photo.jpeg" gives ".jpeg", while
// "pic.png?x=1" has no dot there and gives an empty extension.
std::string PictureExtension(std::string_view address) {
  const std::size_t first =
      address.size() > kExtensionWindow ? address.size() - kExtensionWindow : 0;
  for (std::size_t i = first; i < address.size(); ++i) {
    if (address[i] == '.') return std::string(address.substr(i));
  }
  return {};
}

bool IsPictureExtension(std::string_view extension) {
  constexpr std::array<std::string_view, 5> kPictures = {".bmp", ".jpg", ".jpeg", ".png", ".xpm"};
  return std::any_of(kPictures.begin(), kPictures.end(), [&](std::string_view picture) {
    return EqualsIgnoringCase(extension, picture);
  });
}

PageRewriting::PageRewriting(std::string text, int page)
    : text_(std::move(text)),
      original_length_(text_.size()),
      next_position_(text_.size()),
      page_(page) {}

std::optional<PageRewriting::AddressSpan> PageRewriting::FindAddress(
    std::size_t img_position) const {
  const std::size_t limit = std::min(original_length_, text_.size());
  std::size_t src = img_position;
  while (src < limit && !MatchesAt(text_, src, "src")) ++src;
  if (src >= limit) return std::nullopt;
  std::size_t open = src + 3;
  while (open < limit && text_[open] != '"') ++open;
  if (open >= limit) return std::nullopt;
  std::size_t close = open + 1;
  while (close < limit && text_[close] != '"') ++close;
  if (close >= limit) return std::nullopt;
  // The end is exclusive and the quotes stay outside: in img src="a.png" the quotes are at 8 and
  // 14, giving the span 9 to 14.
  return AddressSpan{open + 1, close};
}

std::optional<PictureRequest> PageRewriting::NextPicture() {
  found_.reset();
  while (next_position_ > 0) {
    // Moved before the checks, so each position is tried once and every `continue` makes progress.
    const std::size_t position = --next_position_;
    if (!MatchesAt(text_, position, "img")) continue;
    const auto span = FindAddress(position);
    if (!span) continue;
    found_ = span;
    PictureRequest request;
    request.address = text_.substr(span->start, span->end - span->start);
    const std::string extension = PictureExtension(request.address);
    // Any other address is still returned, but with an empty file_name and without using up a
    // number; Activation then puts the placeholder in its place.
    if (IsPictureExtension(extension)) {
      request.file_name = PictureFileName(page_, picture_number_, extension);
      ++picture_number_;
    }
    return request;
  }
  return std::nullopt;
}

void PageRewriting::Replace(std::string_view local_name) {
  // A span serves for one replacement only, since its end may no longer fit once the text has
  // changed length.
  if (!found_) return;
  text_.replace(found_->start, found_->end - found_->start, local_name);
  found_.reset();
}

// Works on its own copy, so the caller's scan position and picture numbers stay untouched. Each
// address is put back as it was, which keeps the copy's text unchanged.
int CountPictures(PageRewriting rewriting) {
  int count = 0;
  while (const std::optional<PictureRequest> picture = rewriting.NextPicture()) {
    rewriting.Replace(picture->address);
    ++count;
  }
  return count;
}

}  // namespace orvanta
