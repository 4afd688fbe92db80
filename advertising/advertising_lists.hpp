#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The three lists of the advertising, read from bytes (lines end in CR LF, LF or CR; lines are
// taken whole), and the checks on the local paths they name. Paths in the lists use "\".
namespace orvanta {

inline constexpr int kMaxOnlinePages = 20;
inline constexpr int kMaxOfflinePages = 10;

// ASCII-only case folding, as the lists and pages are compared.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view start);

// A whole decimal number: an optional sign and one to nine digits, nothing else (no spaces).
std::optional<long> WholeNumber(std::string_view text);

// The online index: line 0 the page count n (1 to 20), line 1 the replacement list's address
// (empty for none), lines 2 to n + 1 the pages' addresses. Nothing when the body holds no text
// or line 0 is not such a count. Lines missing at the end give empty addresses.
struct OnlineIndex {
  std::vector<std::string> lines;  // Indice_Online
  int count = 0;
  std::string replacement_address;
  std::vector<std::string> page_addresses;  // n entries, page 1 first
};
std::optional<OnlineIndex> ReadOnlineIndex(std::string_view body);

// The most files one replacement list replaces, and the most parts of a destination ("Publ",
// at most two folders, the file): what a list stores stays after the program ends, so a list
// cannot fill the disk with files or build a deep tree of folders.
inline constexpr std::size_t kMaxReplacements = 100;
inline constexpr std::ptrdiff_t kMaxReplacementParts = 4;

// The replacement list Lista_Substituicao: line 0 an even count k > 0, then k / 2 pairs of
// an address and a local path; only the first kMaxReplacements pairs are taken. Empty when line
// 0 is not such a count. A pair whose address line is missing is left out; a missing
// destination line gives an empty destination.
struct Replacement {
  std::string address;
  std::string destination;
};
std::vector<Replacement> ReadReplacementList(std::string_view body);

// The offline index "Publ\Index" + language + ".INI": line 0 the page count m (0 to 10), lines
// 1 to m the pages' local paths. Nothing when it holds no text or line 0 is not such a count.
struct OfflineIndex {
  std::vector<std::string> lines;  // Indice_Offline
  int count = 0;
};
std::optional<OfflineIndex> ReadOfflineIndex(std::string_view content);
std::string OfflineIndexName(std::string_view language_code);

// A local path of the lists ("Publ\TMP\Buffer(1).Html") as a relative path, when it is one:
// not empty, no drive or other ":", no leading separator, no empty, "." or ".." part, no control
// character. "\" and "/" both separate parts.
std::optional<std::filesystem::path> SafeRelativePath(std::string_view path);

// A replacement destination is a safe relative path that lies inside the folder "Publ" (its
// first part is exactly "Publ", and it names something in it) and has at most
// kMaxReplacementParts parts.
std::optional<std::filesystem::path> ReplacementDestination(std::string_view path);

}  // namespace orvanta
