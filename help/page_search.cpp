// The in-page search: the text a page shows, character by character with the bytes of the page
// behind each, and the marks put around the bytes of each occurrence.

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "help/help_topics.hpp"
#include "text/cp1252.hpp"

namespace orvanta {
namespace {

constexpr std::size_t kShortestKeyword = 3;
constexpr unsigned char kNoBreakSpace = 0xA0;
// A character shown that code page 1252 cannot hold: no keyword matches it.
constexpr int kUnmatchable = -1;

// One character of the text as the page shows it, and the bytes [begin, end) of the page that
// show it (an entity, a run of white space, or a single byte). Characters of one segment have
// no markup between them.
struct ShownCharacter {
  int character;
  std::size_t begin;
  std::size_t end;
  std::size_t segment;
};
// Text that reads on without a break: an occurrence may run across the tags that only change
// the type (bold, a link, a colour...) but not across a paragraph, a line break, a cell or a
// picture.
using TextRun = std::vector<ShownCharacter>;

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsHtmlSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}
char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return AsciiLower(c); });
  return lower;
}

// Compared as the user reads them: ASCII letters without case, a no-break space as a space.
int Folded(int character) {
  if (character == kNoBreakSpace) return ' ';
  if (character >= 'a' && character <= 'z') return character - 'a' + 'A';
  return character;
}

// The position of `lower_needle` (ASCII lower case) in `text` from `from`, letters without case.
std::size_t FindIgnoringCase(std::string_view text, std::size_t from,
                             std::string_view lower_needle) {
  for (std::size_t at = from; at + lower_needle.size() <= text.size(); ++at) {
    bool equal = true;
    for (std::size_t i = 0; i < lower_needle.size() && equal; ++i) {
      equal = AsciiLower(text[at + i]) == lower_needle[i];
    }
    if (equal) return at;
  }
  return std::string_view::npos;
}

struct NamedEntity {
  std::string_view name;
  unsigned char byte;
};

// Named character references of the characters code page 1252 holds beyond ASCII.
constexpr std::array<std::string_view, 96> kLatin1Names = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
constexpr NamedEntity kOtherNames[] = {
    {"amp", '&'},     {"lt", '<'},      {"gt", '>'},      {"quot", '"'},    {"apos", '\''},
    {"euro", 0x80},   {"sbquo", 0x82},  {"fnof", 0x83},   {"bdquo", 0x84},  {"hellip", 0x85},
    {"dagger", 0x86}, {"Dagger", 0x87}, {"circ", 0x88},   {"permil", 0x89}, {"Scaron", 0x8A},
    {"lsaquo", 0x8B}, {"OElig", 0x8C},  {"Zcaron", 0x8E}, {"lsquo", 0x91},  {"rsquo", 0x92},
    {"ldquo", 0x93},  {"rdquo", 0x94},  {"bull", 0x95},   {"ndash", 0x96},  {"mdash", 0x97},
    {"tilde", 0x98},  {"trade", 0x99},  {"scaron", 0x9A}, {"rsaquo", 0x9B}, {"oelig", 0x9C},
    {"zcaron", 0x9E}, {"Yuml", 0x9F}};

int NamedCharacter(std::string_view name) {
  for (std::size_t i = 0; i < kLatin1Names.size(); ++i) {
    if (kLatin1Names[i] == name) return static_cast<int>(kNoBreakSpace + i);
  }
  for (const NamedEntity& entity : kOtherNames) {
    if (entity.name == name) return entity.byte;
  }
  return kUnmatchable;
}

// The code page 1252 byte of a Unicode character; as in HTML, a reference to 128..159 means the
// character of code page 1252 at that byte.
int CharacterOfCodePoint(unsigned long code_point) {
  if (code_point == 0) return kUnmatchable;
  if (code_point <= 0xFF) return static_cast<int>(code_point);
  if (code_point > 0x10FFFF) return kUnmatchable;
  std::string utf8;
  if (code_point < 0x800) {
    utf8 = {static_cast<char>(0xC0 | (code_point >> 6)),
            static_cast<char>(0x80 | (code_point & 0x3F))};
  } else if (code_point < 0x10000) {
    utf8 = {static_cast<char>(0xE0 | (code_point >> 12)),
            static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)),
            static_cast<char>(0x80 | (code_point & 0x3F))};
  } else {
    utf8 = {static_cast<char>(0xF0 | (code_point >> 18)),
            static_cast<char>(0x80 | ((code_point >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)),
            static_cast<char>(0x80 | (code_point & 0x3F))};
  }
  const std::string byte = cp1252::FromUtf8(utf8);
  if (byte.size() != 1 || byte == "?") return kUnmatchable;
  return static_cast<unsigned char>(byte[0]);
}

struct Decoded {
  int character;
  std::size_t length;
};

// The character reference at `at` (a "&"), or nothing when the "&" stands for itself.
std::optional<Decoded> CharacterReference(std::string_view page, std::size_t at) {
  constexpr std::size_t kLongestReference = 10;
  const std::size_t semicolon = page.find(';', at + 1);
  if (semicolon == std::string_view::npos || semicolon - at > kLongestReference) {
    return std::nullopt;
  }
  const std::string_view body = page.substr(at + 1, semicolon - at - 1);
  const std::size_t length = semicolon - at + 1;
  if (body.size() >= 2 && body[0] == '#') {
    const bool hexadecimal = body[1] == 'x' || body[1] == 'X';
    const std::string_view digits = body.substr(hexadecimal ? 2 : 1);
    if (digits.empty()) return std::nullopt;
    unsigned long value = 0;
    for (const char c : digits) {
      unsigned digit = 0;
      if (IsAsciiDigit(c)) {
        digit = static_cast<unsigned>(c - '0');
      } else if (hexadecimal && AsciiLower(c) >= 'a' && AsciiLower(c) <= 'f') {
        digit = static_cast<unsigned>(AsciiLower(c) - 'a' + 10);
      } else {
        return std::nullopt;
      }
      value = value * (hexadecimal ? 16 : 10) + digit;
    }
    return Decoded{CharacterOfCodePoint(value), length};
  }
  if (body.empty() || !std::all_of(body.begin(), body.end(),
                                   [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); })) {
    return std::nullopt;
  }
  const int character = NamedCharacter(body);
  if (character == kUnmatchable) return std::nullopt;
  return Decoded{character, length};
}

// A tag, comment or declaration starting at a "<".
struct Markup {
  std::size_t end = 0;  // just after it
  std::string name;     // a tag's name in lower case; empty for comments and declarations
  bool closing = false;
};

std::optional<Markup> ReadMarkup(std::string_view page, std::size_t at) {
  const std::size_t size = page.size();
  const std::size_t next = at + 1;
  if (page.substr(at).starts_with("<!--")) {
    // "<!-->" is an empty comment, as browsers read it.
    const std::size_t close = page.find("-->", at + 2);
    return Markup{close == std::string_view::npos ? size : close + 3, {}, false};
  }
  if (next < size && (page[next] == '!' || page[next] == '?')) {
    const std::size_t close = page.find('>', next);
    return Markup{close == std::string_view::npos ? size : close + 1, {}, false};
  }
  const bool closing = next < size && page[next] == '/';
  const std::size_t name_start = closing ? next + 1 : next;
  if (name_start >= size || !IsAsciiLetter(page[name_start])) return std::nullopt;
  std::size_t name_end = name_start;
  while (name_end < size && (IsAsciiLetter(page[name_end]) || IsAsciiDigit(page[name_end]))) {
    ++name_end;
  }
  // To the ">" that ends the tag; a ">" inside a quoted attribute value does not.
  std::size_t position = name_end;
  char quote = 0;
  bool after_equals = false;
  for (; position < size; ++position) {
    const char c = page[position];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '>') {
      break;
    } else if (after_equals && (c == '"' || c == '\'')) {
      quote = c;
      after_equals = false;
    } else if (c == '=') {
      after_equals = true;
    } else if (!IsHtmlSpace(c)) {
      after_equals = false;
    }
  }
  return Markup{position < size ? position + 1 : size,
                AsciiLower(page.substr(name_start, name_end - name_start)), closing};
}

// Elements whose content is never shown as the page's text.
bool HidesItsContent(std::string_view name) {
  return name == "title" || name == "script" || name == "style" || name == "textarea";
}

// Tags inside a line of text that leave it reading on.
bool IsInline(std::string_view name) {
  static constexpr std::string_view kInline[] = {
      "a", "abbr", "b",     "big",  "cite",   "code",   "em",  "font", "i",  "kbd", "q",
      "s", "samp", "small", "span", "strike", "strong", "sub", "sup",  "tt", "u",   "var"};
  return std::find(std::begin(kInline), std::end(kInline), name) != std::end(kInline);
}

std::vector<TextRun> ShownText(std::string_view page) {
  std::vector<TextRun> runs;
  TextRun run;
  std::size_t segment = 0;
  // White space at the start of a run, or after a space, shows nothing (outside <pre>).
  bool after_space = true;
  const auto end_run = [&runs, &run, &after_space] {
    if (!run.empty()) runs.push_back(std::move(run));
    run.clear();
    after_space = true;
  };
  const auto show = [&run, &segment, &after_space](int character, std::size_t begin,
                                                   std::size_t end) {
    run.push_back({character, begin, end, segment});
    after_space = character == ' ';
  };
  bool in_head = false;
  int pre_depth = 0;
  std::size_t at = 0;
  while (at < page.size()) {
    const char c = page[at];
    if (c == '<') {
      if (const std::optional<Markup> markup = ReadMarkup(page, at)) {
        ++segment;
        if (!markup->name.empty() && !IsInline(markup->name)) end_run();
        at = markup->end;
        if (markup->name == "head") in_head = !markup->closing;
        if (markup->name == "body" && !markup->closing) in_head = false;
        if (markup->name == "pre") pre_depth = std::max(0, pre_depth + (markup->closing ? -1 : 1));
        if (!markup->closing && HidesItsContent(markup->name)) {
          at = std::min(page.size(), FindIgnoringCase(page, at, "</" + markup->name));
        }
        continue;
      }
    }
    if (in_head) {
      ++at;
      continue;
    }
    if (c == '&') {
      if (const std::optional<Decoded> reference = CharacterReference(page, at)) {
        show(reference->character, at, at + reference->length);
        at += reference->length;
        continue;
      }
    }
    if (IsHtmlSpace(c) && pre_depth == 0) {
      std::size_t after = at;
      while (after < page.size() && IsHtmlSpace(page[after])) ++after;
      if (!after_space) show(' ', at, after);
      at = after;
      continue;
    }
    show(static_cast<unsigned char>(c), at, at + 1);
    ++at;
  }
  end_run();
  return runs;
}

// The bytes of an occurrence, one range per segment it lies in: each is marked on its own, so
// every mark closes before the tag that ends its piece of text.
void AddOccurrence(const TextRun& run, std::size_t first, std::size_t length,
                   std::vector<std::pair<std::size_t, std::size_t>>& ranges) {
  std::size_t piece = first;
  for (std::size_t i = first + 1; i <= first + length; ++i) {
    if (i == first + length || run[i].segment != run[piece].segment) {
      ranges.emplace_back(run[piece].begin, run[i - 1].end);
      piece = i;
    }
  }
}

}  // namespace

PageMarks Marcar_Ocorrencias(std::string_view page, std::string_view keyword) {
  PageMarks marks{std::string(page), 0};
  const std::size_t k = keyword.size();
  if (k < kShortestKeyword) return marks;
  std::vector<int> wanted;
  for (const char c : keyword) wanted.push_back(Folded(static_cast<unsigned char>(c)));

  std::size_t count = 0;
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  for (const TextRun& run : ShownText(page)) {
    std::size_t start = 0;
    while (start + k <= run.size()) {
      bool equal = true;
      for (std::size_t i = 0; i < k && equal; ++i) {
        equal = run[start + i].character != kUnmatchable &&
                Folded(run[start + i].character) == wanted[i];
      }
      if (equal) {
        AddOccurrence(run, start, k, ranges);
        ++count;
        start += k;
      } else {
        ++start;
      }
    }
  }
  if (count == 0) return marks;

  marks.page.clear();
  marks.page.reserve(page.size() + ranges.size() * (kMarkOpening.size() + kMarkClosing.size()));
  std::size_t copied = 0;
  for (const auto& [begin, end] : ranges) {
    marks.page.append(page.substr(copied, begin - copied));
    marks.page.append(kMarkOpening);
    marks.page.append(page.substr(begin, end - begin));
    marks.page.append(kMarkClosing);
    copied = end;
  }
  marks.page.append(page.substr(copied));
  marks.count = count;
  return marks;
}

}  // namespace orvanta
