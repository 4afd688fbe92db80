#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/window_messages.hpp"

// The help: its topic index, the title search and the in-page search, on code page 1252 texts.
// Addresses of pages and pictures are written as the index and the pages write them, with "\"
// between folders ("help\GettingStartedEN.Html").
namespace orvanta {

// The topic index and the page the in-page search writes, relative to the program's folders.
inline constexpr std::string_view kTopicsIndex = "help\\Topics.INI";
inline constexpr std::string_view kSearchResultPage = "help\\FindType2.Html";
// A help page is addressed as kHelpPrefix + stem + Sufixo_Ajuda.
inline constexpr std::string_view kHelpPrefix = "help\\";

// The highlight of an occurrence found in a page: red bold italic underlined. The closing tags
// come in the order of the opening ones; renderers close each by its name.
inline constexpr std::string_view kMarkOpening = "<Font Color=\"#FF0000\"><B><I><U>";
inline constexpr std::string_view kMarkClosing = "</Font></B></I></U>";

struct Topic {
  std::string title;         // in the language the index was read for
  std::string page_address;  // "help\" + stem + Sufixo_Ajuda

  bool operator==(const Topic&) const = default;
};

// The topic list of an index (its bytes) in a language of the language table: line 0 holds a
// count N (the value after the first "=", as in LC.INI), then each topic's page stem followed by
// one title line per language in the table's order (English, Spanish, Portuguese: four lines a
// topic); the language's own is its help_title_line. There are N / 4 topics. Nothing when the
// index cannot give a topic list: missing or empty, a count that is not a whole number from 4 to
// 65535, a count promising more topics than the index has lines for, or another language code.
std::optional<std::vector<Topic>> Ler_Topicos(const std::optional<std::string>& index,
                                              std::string_view language_code);

struct TitleSearch {
  std::vector<Topic> kept;  // in their order
  std::size_t count = 0;    // Qtd_Topicos afterwards: the count reported to the user
};

// The title search ("1. All Topics"). A title longer than the keyword stays when it holds the
// keyword, ASCII letters compared without case (accented letters must match exactly); a title
// not longer than the keyword stays only when it equals it exactly. A list of one topic or
// none is not searched: it is kept as it is and the count is 0.
TitleSearch Filtrar_Topicos(const std::vector<Topic>& topics, std::string_view keyword);

struct PageMarks {
  std::string page;       // the page with every occurrence wrapped in the highlight
  std::size_t count = 0;  // occurrences marked
};

// The in-page search ("2. In this Topic"): marks every occurrence of the keyword in the text the
// page shows, left to right, without overlaps and without limit. The keyword is text: it is
// compared with the text as shown (entities decoded, runs of white space outside <pre> as one
// space, a no-break space as a space), ASCII letters without case. Tags, attribute values,
// comments, the head and the contents of title, script and style are never searched, and an
// occurrence does not run across a tag. A keyword of two characters or fewer is not searched.
// Outside the marks the page keeps every byte.
PageMarks Marcar_Ocorrencias(std::string_view page, std::string_view keyword);

// The search's report: the count followed by Msg_Ocorrencias for more than one,
// Msg_UmaOcorrencia for one, Msg_NenhumaOcorrencia for none.
std::string OccurrencesMessage(std::size_t count, const TopicsMessages& messages);

enum class SearchType { kUnknown, kAllTopics, kInThisTopic };
// The type named by the first character of the search-type box's text: "1" or "2".
SearchType TypeOfSearch(std::string_view type_text);

}  // namespace orvanta
