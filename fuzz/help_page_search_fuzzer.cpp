// The in-page help search: outside the marks the page keeps every byte, and there is one mark
// for each occurrence counted (pieces of one where the shown text runs across a tag).
#include "fuzz_input.hpp"
#include "help/help_topics.hpp"

using namespace orvanta;

namespace {

ORVANTA_FUZZ_CHECK_CODE std::size_t CountOf(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

ORVANTA_FUZZ_CHECK_CODE std::string WithoutMarks(std::string text) {
  for (const std::string_view mark : {kMarkOpening, kMarkClosing}) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
      text.erase(at, mark.size());
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const std::string keyword(input.Field());
  const std::string_view page = input.Rest();

  const PageMarks marked = Marcar_Ocorrencias(page, keyword);
  // A page that holds the marks' own text cannot be told apart from a marked one.
  if (page.find("<Font Color") != std::string_view::npos ||
      page.find("</Font>") != std::string_view::npos ||
      keyword.find("<Font Color") != std::string::npos ||
      keyword.find("</Font>") != std::string::npos) {
    return 0;
  }
  // An occurrence whose shown text runs across a tag or a comment is marked in pieces, one on
  // each side, so there is at least one mark for each occurrence counted, and none without one.
  const std::size_t openings = CountOf(marked.page, kMarkOpening);
  fuzz::Check(openings == CountOf(marked.page, kMarkClosing), "every mark is closed");
  fuzz::Check(openings >= marked.count && (openings == 0) == (marked.count == 0),
              "a mark for each occurrence counted");
  fuzz::Check(WithoutMarks(marked.page) == page, "the page keeps every byte outside the marks",
              marked.page);
  if (keyword.size() <= 2) fuzz::Check(marked.count == 0, "a short keyword is not searched");
  return 0;
}
