// The help's topic index in each language and the title search over it: every kept topic is one
// of the list's, in the list's order.
#include "fuzz_input.hpp"
#include "help/help_topics.hpp"
#include "localization/languages.hpp"

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  // Each language of the table, or a text that is not a code.
  const std::size_t pick = input.Byte() % (kLanguageCount + 1);
  const std::string_view language = pick < kLanguageCount ? kLanguages[pick].code : "en";
  const std::string keyword(input.Field());
  const std::string index(input.Rest());

  const auto topics = Ler_Topicos(index, language);
  if (!topics) return 0;
  for (const Topic& topic : *topics) {
    fuzz::Check(topic.page_address.substr(0, kHelpPrefix.size()) == kHelpPrefix,
                "a page is addressed in the help folder", topic.page_address);
  }
  const TitleSearch search = Filtrar_Topicos(*topics, keyword);
  fuzz::Check(search.count <= topics->size() && search.kept.size() <= topics->size(),
              "the search keeps no more than the list");
  std::size_t next = 0;
  for (const Topic& kept : search.kept) {
    while (next < topics->size() && !((*topics)[next] == kept)) ++next;
    fuzz::Check(next < topics->size(), "a kept topic is the list's, in its order", kept.title);
    ++next;
  }
  return 0;
}
