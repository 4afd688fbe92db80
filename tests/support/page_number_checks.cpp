/*
 * Checks the numbers written in an HTML page in code page 1252 against the calculation engine. A
 * claim is either a span whose data-check attribute names a kind and its arguments, or a pre block
 * preceded by a comment that holds a command line. Spans are reduced to their visible text and
 * compared with a freshly computed result, while pre blocks must equal the output of the
 * command-line program. Both passes add to one report, which counts the claims and collects the
 * errors, so one wrong number does not hide the next.
 */
#include "support/page_number_checks.hpp"

#include <gmpxx.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <sstream>

#include "calculation/fraction_input.hpp"
#include "calculation/fraction_working.hpp"
#include "calculation/number_format.hpp"
#include "calculation/prime_factors.hpp"
#include "cli/cli.hpp"
#include "localization/fraction_texts.hpp"
#include "text/cp1252.hpp"

namespace orvanta::test {
namespace {

constexpr char kTimes = '\xD7';  // "×" in code page 1252

// Works on single bytes, and \xA0 is the no-break space of code page 1252. On UTF-8 text it could
// cut a character in two.
bool IsSpace(char c) {
  return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\xA0';
}

// Returns a view into the caller's text, which must live as long as the result is used.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Returns at least one part, since an empty text gives one empty string. The separator must not be
// empty, or the search would stay in one place.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    // For the last part `end` is npos, and the excessive length is cut by substr to what remains.
    parts.emplace_back(Trim(text.substr(start, end - start)));
    if (end == std::string_view::npos) return parts;
    start = end + separator.size();
  }
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The arguments of a command line: words, or what stands between double quotes.
std::vector<std::string> Arguments(std::string_view text) {
  // For example, "1/2 + 1/3" in quotes followed by x gives two arguments. Empty quotes give an
  // empty argument, a missing closing quote takes the rest of the text, and a quote inside a word
  // is an ordinary character.
  std::vector<std::string> arguments;
  for (std::size_t at = 0; at < text.size();) {
    if (IsSpace(text[at])) {
      ++at;
    } else if (text[at] == '"') {
      const std::size_t end = text.find('"', at + 1);
      arguments.emplace_back(text.substr(at + 1, end - at - 1));
      at = end == std::string_view::npos ? text.size() : end + 1;
    } else {
      std::size_t end = at;
      while (end < text.size() && !IsSpace(text[end])) ++end;
      arguments.emplace_back(text.substr(at, end - at));
      at = end;
    }
  }
  return arguments;
}

// The engine's one-line answer to a fraction exercise; empty with the reason when it refuses.
std::pair<std::string, std::string> FractionAnswerOf(std::string_view exercise,
                                                     std::optional<FractionTask> task) {
  // One of the two strings is empty: the answer on a refusal, the reason on success. Callers
  // recognize a refusal by the empty answer. The default settings line is used, so the answer does
  // not depend on a user's notation.
  const FractionParse parse = ParseFractionExercise(exercise, task, kDefaultSettingsLine);
  if (!parse.ok()) return {"", FractionRefusalMessage(parse.refusal, "EN")};
  return {FractionAnswer(*parse.exercise), ""};
}

// The HTML entities the pages use.
std::string DecodeEntities(std::string_view html) {
  // A single pass, so decoded text is not decoded again: "&amp;lt;" becomes "&lt;" and not "<". An
  // unknown entity is copied as it stands.
  static const std::pair<std::string_view, std::string_view> kEntities[] = {
      {"&nbsp;", " "}, {"&#160;", " "},  {"&times;", "\xD7"}, {"&#215;", "\xD7"}, {"&lt;", "<"},
      {"&gt;", ">"},   {"&quot;", "\""}, {"&#39;", "'"},      {"&apos;", "'"},    {"&amp;", "&"},
  };
  std::string text;
  for (std::size_t i = 0; i < html.size();) {
    bool replaced = false;
    if (html[i] == '&') {
      for (const auto& [entity, character] : kEntities) {
        if (html.substr(i, entity.size()) == entity) {
          text += character;
          i += entity.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) text += html[i++];
  }
  return text;
}

}  // namespace

// Reduces HTML to one line of text that can be compared. Only the exact tag <sup> leaves a trace,
// a "^", so 2<sup>3</sup> is read as "2^3" and not as 23.
std::string VisibleText(std::string_view inner_html) {
  std::string without_tags;
  for (std::size_t i = 0; i < inner_html.size();) {
    if (inner_html[i] != '<') {
      without_tags += inner_html[i++];
      continue;
    }
    const std::size_t end = inner_html.find('>', i);
    // Without a closing ">" the rest is treated as part of the tag and dropped.
    if (end == std::string_view::npos) break;
    if (inner_html.substr(i, end - i + 1) == "<sup>") without_tags += '^';
    i = end + 1;
  }
  std::string text;
  // Entities are decoded only after the tags are gone, otherwise a decoded "<" would be taken for
  // the start of a tag.
  for (char c : DecodeEntities(without_tags)) {
    if (IsSpace(c)) {
      // Runs of white space shrink to one space and leading ones vanish, so line breaks in the
      // HTML source do not matter. At most one space is left at the end, for Trim.
      if (!text.empty() && text.back() != ' ') text += ' ';
    } else {
      text += c;
    }
  }
  return std::string(Trim(text));
}

namespace {

// A number as the page writes it, grouping characters ignored.
std::optional<mpz_class> Number(std::string_view text) {
  // "4.096", "4,096" and "4 096" all give 4096. Any other character, a minus sign included, makes
  // the text unreadable, and so does a text without digits; it is meant for whole numbers only.
  std::string digits;
  for (char c : Trim(text)) {
    if (c == '.' || c == ',' || IsSpace(c)) continue;
    if (c < '0' || c > '9') return std::nullopt;
    digits += c;
  }
  if (digits.empty()) return std::nullopt;
  return mpz_class(digits);
}

// The engine's factorization takes an int32_t. The range is checked on the big number, so the
// conversion afterwards loses nothing.
std::optional<int32_t> SmallNumber(const mpz_class& value) {
  if (value < 1 || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value.get_si());
}

// Relies on PrimeFactors repeating a factor as often as it divides: 4 gives 2 and 2, hence two
// entries, while a prime gives only itself.
bool IsPrime(int32_t value) {
  return PrimeFactors(value).size() == 1;
}

std::string JoinNumbers(const std::vector<mpz_class>& numbers) {
  std::string text;
  for (const auto& number : numbers) text += (text.empty() ? "" : " ") + number.get_str();
  return text;
}

// The claim's verdict: empty when it holds, otherwise what is wrong.
std::string CheckClaim(const std::string& kind, const std::vector<mpz_class>& arguments,
                       const std::string& text) {
  const auto need = [&](std::size_t count) { return arguments.size() >= count; };
  const auto number = Number(text);
  // An unreadable text fails in the same way as a wrong number, and the message then gives the
  // correct value.
  const auto expect_number = [&](const mpz_class& expected) -> std::string {
    if (number && *number == expected) return {};
    return "the engine gives " + expected.get_str();
  };

  if (kind == "lcm" || kind == "gcd" || kind == "product" || kind == "sum" ||
      kind == "difference") {
    if (!need(2)) return "needs at least two arguments";
    // The arguments are combined from left to right, so a difference of 10, 3 and 2 is 5. A
    // negative difference cannot match, because Number reads no minus sign.
    mpz_class result = arguments[0];
    for (std::size_t i = 1; i < arguments.size(); ++i) {
      if (kind == "difference") result -= arguments[i];
      if (kind == "lcm") mpz_lcm(result.get_mpz_t(), result.get_mpz_t(), arguments[i].get_mpz_t());
      if (kind == "gcd") mpz_gcd(result.get_mpz_t(), result.get_mpz_t(), arguments[i].get_mpz_t());
      if (kind == "product") result *= arguments[i];
      if (kind == "sum") result += arguments[i];
    }
    return expect_number(result);
  }
  if (kind == "quotient" || kind == "remainder") {
    // Zero is refused before the division, which GMP does not survive. A quotient must come out
    // even: 17 and 5 have the remainder 2, so they are valid for "remainder" but not for
    // "quotient".
    if (arguments.size() != 2 || arguments[1] == 0) return "needs two arguments, the second not 0";
    const mpz_class remainder = arguments[0] % arguments[1];
    if (kind == "remainder") return expect_number(remainder);
    if (remainder != 0) return "the division is not exact";
    return expect_number(arguments[0] / arguments[1]);
  }
  if (kind == "prime" || kind == "composite") {
    if (arguments.size() != 1) return "needs one argument";
    const auto value = SmallNumber(arguments[0]);
    if (!value) return "the argument is out of the engine's range";
    // The span must show the very number that is tested, or a correct claim could stand beside a
    // different number on the page.
    if (!number || *number != arguments[0]) return "the text is not the argument";
    const std::size_t factors = PrimeFactors(*value).size();
    if (kind == "prime" && factors != 1) return "the engine finds it is not prime";
    if (kind == "composite" && factors < 2) return "the engine finds it is not composite";
    return {};
  }
  if (kind == "factors") {
    if (arguments.size() != 1) return "needs one argument";
    const auto value = SmallNumber(arguments[0]);
    if (!value) return "the argument is out of the engine's range";
    // Powers are written out to match the engine's list: for 40, "2^3 × 5" becomes 2, 2, 2, 5. The
    // lists are compared in order, so the same factors in another order are an error.
    std::vector<mpz_class> written;
    for (const std::string& term : Split(text, std::string_view(&kTimes, 1))) {
      const std::size_t power = term.find('^');
      const auto base = Number(std::string_view(term).substr(0, power));
      const auto exponent = power == std::string::npos
                                ? mpz_class(1)
                                : Number(std::string_view(term).substr(power + 1));
      // The upper limit keeps the loop below short whatever the page says. It excludes no correct
      // claim, since an int32_t has at most 30 prime factors.
      if (!base || !exponent || *exponent < 1 || *exponent > 64) return "unreadable factor " + term;
      for (long k = 0; k < exponent->get_si(); ++k) written.push_back(*base);
    }
    std::vector<mpz_class> engine;
    for (int32_t factor : PrimeFactors(*value)) engine.emplace_back(factor);
    if (written != engine) return "the engine gives " + JoinNumbers(engine);
    return {};
  }
  if (kind == "primes") {
    if (arguments.size() != 2) return "needs two arguments";
    const auto first = SmallNumber(arguments[0]);
    const auto last = SmallNumber(arguments[1]);
    // Both ends are at least 1, so the subtraction cannot overflow. The limit bounds the number of
    // factorizations.
    if (!first || !last || *last - *first > 100000) return "the range is out of bounds";
    std::vector<mpz_class> written;
    // The separator includes the space, so a grouped number stays whole: "997, 1,009" gives 997
    // and 1009.
    for (const std::string& item : Split(text, ", ")) {
      const auto value = Number(item);
      if (!value) return "unreadable number " + item;
      written.push_back(*value);
    }
    std::vector<mpz_class> engine;
    for (int32_t k = *first; k <= *last; ++k) {
      if (IsPrime(k)) engine.emplace_back(k);
    }
    if (written != engine) return "the engine gives " + JoinNumbers(engine);
    return {};
  }
  // A misspelled kind is reported as an error instead of passing unchecked.
  return "unknown kind";
}

void CheckSpans(std::string_view page, PageNumberReport& report) {
  constexpr std::string_view kAttribute = "data-check=\"";
  for (std::size_t at = page.find(kAttribute); at != std::string_view::npos;
       at = page.find(kAttribute, at + 1)) {
    // Counted before anything is examined, so that malformed claims are part of the total too.
    ++report.claims;
    const std::size_t arguments_end = page.find('"', at + kAttribute.size());
    const std::string claim(page.substr(at, arguments_end - at + 1));
    const auto fail = [&](const std::string& why) {
      report.errors.push_back(cp1252::ToUtf8(claim) + ": " + why);
    };
    // No quotation mark follows, hence no further attribute can either, and the search can end.
    // The other errors only skip to the next claim.
    if (arguments_end == std::string_view::npos) {
      fail("unterminated");
      break;
    }
    // The nearest "<" before the attribute must open a span, since the end of the text is looked
    // for as "</span>".
    const std::size_t tag_start = page.rfind('<', at);
    if (tag_start == std::string_view::npos || page.substr(tag_start, 6) != "<span ") {
      fail("not on a <span>");
      continue;
    }
    const std::size_t tag_end = page.find('>', arguments_end);
    const std::size_t inner_end = page.find("</span>", tag_end);
    if (tag_end == std::string_view::npos || inner_end == std::string_view::npos) {
      fail("unterminated");
      continue;
    }
    const std::string_view inner = page.substr(tag_end + 1, inner_end - tag_end - 1);
    // The first "</span>" would close the inner span and cut the outer text short, so nesting is
    // refused.
    if (inner.find("<span") != std::string_view::npos) {
      fail("nested span");
      continue;
    }
    const std::string_view attribute =
        page.substr(at + kAttribute.size(), arguments_end - at - kAttribute.size());
    const std::vector<std::string> words = Words(attribute);
    // These two kinds take an expression and not a list of numbers, so the rest of the attribute
    // goes to the fraction parser whole. Only "common-denominator" prescribes the task.
    if (!words.empty() && (words[0] == "fractions" || words[0] == "common-denominator")) {
      const auto [answer, refusal] = FractionAnswerOf(
          Trim(attribute.substr(words[0].size())),
          words[0] == "fractions" ? std::nullopt : std::optional(FractionTask::kCommonDenominator));
      const std::string text = VisibleText(inner);
      if (answer.empty()) {
        fail("the engine refuses it: " + cp1252::ToUtf8(refusal));
      } else if (text != answer) {
        fail("\"" + cp1252::ToUtf8(text) + "\": the engine gives " + answer);
      }
      continue;
    }
    std::vector<mpz_class> arguments;
    bool readable = !words.empty();
    for (std::size_t i = 1; i < words.size() && readable; ++i) {
      const auto value = Number(words[i]);
      // Stricter than Number alone: grouping is allowed in the visible text but not in the
      // attribute, where 4096 must be written without a separator.
      readable = value.has_value() && words[i].find_first_not_of("0123456789") == std::string::npos;
      if (readable) arguments.push_back(*value);
    }
    if (!readable) {
      fail("unreadable arguments");
      continue;
    }
    const std::string text = VisibleText(inner);
    const std::string verdict = CheckClaim(words[0], arguments, text);
    if (!verdict.empty()) fail("\"" + cp1252::ToUtf8(text) + "\": " + verdict);
  }
}

// Runs twice over the page: first from each working comment to its pre block, then over the pre
// blocks to find those that no comment led to.
void CheckWorkings(std::string_view page, PageNumberReport& report) {
  constexpr std::string_view kComment = "<!--";
  constexpr std::string_view kWorking = "working:";
  std::vector<std::size_t> checked_pres;
  for (std::size_t at = page.find(kComment); at != std::string_view::npos;
       at = page.find(kComment, at + 1)) {
    const std::size_t comment_end = page.find("-->", at);
    // The remaining comments cannot be told apart from text. Any pre block after this point is
    // reported by the second pass.
    if (comment_end == std::string_view::npos) break;
    const std::string_view comment =
        Trim(page.substr(at + kComment.size(), comment_end - at - kComment.size()));
    if (comment.substr(0, kWorking.size()) != kWorking) continue;
    ++report.claims;
    const std::string arguments_text(Trim(comment.substr(kWorking.size())));
    const auto fail = [&](const std::string& why) {
      report.errors.push_back("working \"" + cp1252::ToUtf8(arguments_text) + "\": " + why);
    };
    // Only white space may stand between the comment and its block, so a working cannot be matched
    // with a block further down.
    std::size_t pre = comment_end + 3;
    while (pre < page.size() && IsSpace(page[pre])) ++pre;
    if (page.substr(pre, 4) != "<pre") {
      fail("no <pre> follows");
      continue;
    }
    // Recorded before the content is checked, so a block that fails below is not reported a second
    // time as having no comment.
    checked_pres.push_back(pre);
    const std::size_t pre_text = page.find('>', pre) + 1;
    const std::size_t pre_end = page.find("</pre>", pre_text);
    // When ">" is missing, npos + 1 wraps around to 0, which is how the missing end of the tag is
    // recognized.
    if (pre_text == 0 || pre_end == std::string_view::npos) {
      fail("unterminated <pre>");
      continue;
    }
    // The arguments are handed over in UTF-8, but the output is requested in the page's encoding,
    // so the two texts can be compared without conversion.
    std::vector<std::string> arguments = {"--cp1252"};
    for (std::string& word : Arguments(arguments_text)) arguments.push_back(cp1252::ToUtf8(word));
    std::ostringstream output;
    std::ostringstream error;
    const int status = cli::Run(arguments, output, error);
    if (status != 0) {
      fail("orvanta-cli ends with status " + std::to_string(status) + ": " + error.str());
      continue;
    }
    // Only entities are decoded here. Spaces, line ends and tags remain, so the block must match
    // the output character by character.
    const std::string shown = DecodeEntities(page.substr(pre_text, pre_end - pre_text));
    if (shown != output.str()) {
      fail("the page shows\n" + cp1252::ToUtf8(shown) + "\norvanta-cli prints\n" +
           cp1252::ToUtf8(output.str()));
    }
  }
  for (std::size_t at = page.find("<pre"); at != std::string_view::npos;
       at = page.find("<pre", at + 1)) {
    if (std::find(checked_pres.begin(), checked_pres.end(), at) == checked_pres.end()) {
      // An unaccompanied block counts as a claim as well, since it shows a working that nothing
      // has confirmed.
      ++report.claims;
      report.errors.push_back("a <pre> without a <!-- working: ... --> before it");
    }
  }
}

}  // namespace

// A page without claims gives a report with no errors and a count of 0, which lets the caller tell
// it from a page whose numbers were checked.
PageNumberReport CheckPageNumbers(std::string_view page) {
  PageNumberReport report;
  CheckSpans(page, report);
  CheckWorkings(page, report);
  return report;
}

}  // namespace orvanta::test
