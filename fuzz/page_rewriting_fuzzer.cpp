// Rewriting an online page to show its stored pictures: every picture it names is a file
// inside Publ\TMP, and the scan ends.
#include "advertising/advertising_lists.hpp"
#include "advertising/page_rewriting.hpp"
#include "fuzz_input.hpp"

using namespace orvanta;

// Takes the page number and the stored flag from one byte and the page from the rest, then answers
// each request of NextPicture with one Replace until none is left.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const uint8_t choice = input.Byte();
  // The remainder keeps the page between 1 and kMaxOnlinePages for any byte.
  const int page = 1 + choice % kMaxOnlinePages;
  const bool stored = (choice & 0x80) != 0;
  const std::string text(input.Rest());

  PageRewriting rewriting(text, page);
  std::size_t pictures = 0;
  while (const auto request = rewriting.NextPicture()) {
    // The original text's length bounds the count, so a scan that kept meeting its own
    // replacements would fail here instead of hanging.
    fuzz::Check(++pictures <= text.size(), "the scan ends");
    if (request->file_name.empty()) {
      rewriting.Replace(kPlaceholderPicture);
      continue;
    }
    const std::string_view name = request->file_name;
    fuzz::Check(name.substr(0, 9) == "Publ\\TMP\\", "a picture is stored in Publ\\TMP", name);
    const auto path = SafeRelativePath(name);
    fuzz::Check(path.has_value(), "a picture's name is a safe path", name);
    // The three parts are Publ, TMP and the file; a further folder would make four.
    fuzz::Check(std::distance(path->begin(), path->end()) == 3,
                "a picture is a file directly in Publ\\TMP", name);
    rewriting.Replace(stored ? name : kPlaceholderPicture);
  }
  return 0;
}
