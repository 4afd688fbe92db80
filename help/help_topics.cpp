/*
 * Turns the bytes of a help index into a list of topics in one language and narrows that list by a
 * keyword. Ler_Topicos checks the count against the lines present before it reads a topic, so an
 * index is taken whole or refused. Filtrar_Topicos then copies the matching topics out of such a
 * list, leaving the list itself unchanged for the next search. The remaining functions word the
 * search's count and read which search was chosen.
 */
#include "help/help_topics.hpp"

#include <charconv>

#include "localization/catalogue.hpp"
#include "localization/languages.hpp"
#include "localization/lc_ini.hpp"
#include "text/text_lines.hpp"

namespace orvanta {
namespace {

// The page's stem, then a title line for each language.
constexpr std::size_t kLinesPerTopic = 1 + kLanguageCount;
constexpr unsigned kLargestCount = 65535;

char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Adding the keyword's length to start, rather than subtracting it from the title's, avoids
// unsigned wraparound when the keyword is longer. An empty keyword matches at once.
bool HoldsIgnoringAsciiCase(std::string_view title, std::string_view keyword) {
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
  // from_chars skips no leading space, and stop must reach the end, so "12 " and "12x" are
  // refused, as is a number that overflows.
  if (text.empty() || error != std::errc() || stop != end || value > kLargestCount) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::vector<Topic>> Ler_Topicos(const std::optional<std::string>& index,
                                              std::string_view language_code) {
  const InterfaceLanguage* language = FindLanguage(language_code);
  if (!index || index->empty() || language == nullptr) return std::nullopt;
  const std::size_t title_line = language->help_title_line;
  const std::optional<std::string> suffix =
      BuscarTexto(Window::TForm5, "Sufixo_Ajuda", language_code);
  const std::vector<std::string> lines = SplitLines(*index);
  if (lines.empty() || !suffix) return std::nullopt;
  const std::optional<unsigned> count = WholeNumber(ValorLinha(lines.front()));
  if (!count) return std::nullopt;
  // A remainder is dropped: with four lines a topic, a count of 10 gives 2 topics and needs 9
  // lines, the count line included.
  const std::size_t topics = *count / kLinesPerTopic;
  if (topics == 0 || lines.size() < kLinesPerTopic * topics + 1) return std::nullopt;
  std::vector<Topic> list;
  list.reserve(topics);
  for (std::size_t t = 1; t <= topics; ++t) {
    const std::size_t stem_line = 1 + kLinesPerTopic * (t - 1);
    list.push_back({ValorLinha(lines[stem_line + title_line]),
                    std::string(kHelpPrefix) + ValorLinha(lines[stem_line]) + *suffix});
  }
  return list;
}

TitleSearch Filtrar_Topicos(const std::vector<Topic>& topics, std::string_view keyword) {
  if (topics.size() <= 1) return {topics, 0};
  TitleSearch search;
  for (const Topic& topic : topics) {
    // Case matters only in the second branch: "fractions" keeps the title "Fractions and decimals"
    // but drops "Fractions".
    const bool kept = topic.title.size() > keyword.size()
                          ? HoldsIgnoringAsciiCase(topic.title, keyword)
                          : topic.title == keyword;
    if (kept) search.kept.push_back(topic);
  }
  search.count = search.kept.size();
  return search;
}

std::string OccurrencesMessage(std::size_t count, const TopicsMessages& messages) {
  // Nothing is put between the number and the message, so any space must be in the message itself.
  if (count > 1) return std::to_string(count) + messages.Msg_Ocorrencias;
  if (count == 1) return messages.Msg_UmaOcorrencia;
  return messages.Msg_NenhumaOcorrencia;
}

SearchType TypeOfSearch(std::string_view type_text) {
  // Only the first character counts, so the wording after it can change freely; an empty text
  // gives kUnknown.
  if (type_text.starts_with('1')) return SearchType::kAllTopics;
  if (type_text.starts_with('2')) return SearchType::kInThisTopic;
  return SearchType::kUnknown;
}

}  // namespace orvanta
