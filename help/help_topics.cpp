/*
 * Turns the text of the topic index into a list of titles and page addresses for one language, and
 * narrows such a list by a keyword. The count of a narrowed list is worded by OccurrencesMessage,
 * and TypeOfSearch tells which search the user chose. The functions keep no state between calls.
 */
#include "help/help_topics.hpp"

#include <charconv>

#include "localization/catalogue.hpp"
#include "localization/lc_ini.hpp"
#include "text/text_lines.hpp"

namespace orvanta {
namespace {

constexpr std::size_t kLinesPerTopic = 4;
constexpr unsigned kLargestCount = 65535;

char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool HoldsIgnoringAsciiCase(std::string_view title, std::string_view keyword) {
  // Adding on the left avoids an unsigned subtraction that would wrap when the keyword is longer
  // than the title. An empty keyword matches at once.
  for (std::size_t start = 0; start + keyword.size() <= title.size(); ++start) {
    bool equal = true;
    for (std::size_t i = 0; i < keyword.size() && equal; ++i) {
      equal = AsciiUpper(title[start + i]) == AsciiUpper(keyword[i]);
    }
    if (equal) return true;
  }
  return false;
}

std::optional<unsigned> WholeNumber(std::string_view text) {
  unsigned value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Parsing must reach the end of the text: "12 " stops at the space and is refused, as are a sign
  // and a leading space.
  if (text.empty() || error != std::errc() || stop != end || value > kLargestCount) {
    return std::nullopt;
  }
  return value;
}

// Which of the three title lines of a topic belongs to the language.
std::optional<std::size_t> TitleLine(std::string_view language_code) {
  // The result is an offset from the topic's stem line, which Ler_Topicos adds to it.
  if (language_code == "EN") return 1;
  if (language_code == "ES") return 2;
  if (language_code == "PT") return 3;
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<Topic>> Ler_Topicos(const std::optional<std::string>& index,
                                              std::string_view language_code) {
  const std::optional<std::size_t> title_line = TitleLine(language_code);
  if (!index || index->empty() || !title_line) return std::nullopt;
  const std::optional<std::string> suffix =
      BuscarTexto(Window::TForm5, "Sufixo_Ajuda", language_code);
  const std::vector<std::string> lines = SplitLines(*index);
  if (lines.empty() || !suffix) return std::nullopt;
  const std::optional<unsigned> count = WholeNumber(ValorLinha(lines.front()));
  if (!count) return std::nullopt;
  // The division drops a remainder: a count of 11 gives 2 topics, and a count below 4 gives none.
  const std::size_t topics = *count / kLinesPerTopic;
  // The extra line is the count itself, so 2 topics need at least 9 lines. This check keeps the
  // indexing below in range; surplus lines are ignored.
  if (topics == 0 || lines.size() < kLinesPerTopic * topics + 1) return std::nullopt;
  std::vector<Topic> list;
  list.reserve(topics);
  for (std::size_t t = 1; t <= topics; ++t) {
    const std::size_t stem_line = kLinesPerTopic * t - 3;
    list.push_back({ValorLinha(lines[stem_line + *title_line]),
                    std::string(kHelpPrefix) + ValorLinha(lines[stem_line]) + *suffix});
  }
  return list;
}

TitleSearch Filtrar_Topicos(const std::vector<Topic>& topics, std::string_view keyword) {
  if (topics.size() <= 1) return {topics, 0};
  TitleSearch search;
  for (const Topic& topic : topics) {
    // With the keyword "dates", the title "Dates II" stays but "Dates" does not, because equal
    // lengths call for an exact match.
    const bool kept = topic.title.size() > keyword.size()
                          ? HoldsIgnoringAsciiCase(topic.title, keyword)
                          : topic.title == keyword;
    if (kept) search.kept.push_back(topic);
  }
  search.count = search.kept.size();
  return search;
}

std::string OccurrencesMessage(std::size_t count, const TopicsMessages& messages) {
  if (count > 1) return std::to_string(count) + messages.Msg_Ocorrencias;
  if (count == 1) return messages.Msg_UmaOcorrencia;
  return messages.Msg_NenhumaOcorrencia;
}

SearchType TypeOfSearch(std::string_view type_text) {
  // Only the first character counts, so a leading space already gives kUnknown.
  if (type_text.starts_with('1')) return SearchType::kAllTopics;
  if (type_text.starts_with('2')) return SearchType::kInThisTopic;
  return SearchType::kUnknown;
}

}  // namespace orvanta
