#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Checks every number claim of an installed HTML page (code page 1252) with the program's own
// engine, so that no page teaches a wrong number:
// - each <span data-check="KIND ARGS">TEXT</span>, where KIND is lcm, gcd, product, sum,
//   quotient (exact), remainder, factors (TEXT: the prime factors in ascending order joined by
//   " × ", a power written p<sup>k</sup>), prime, composite or primes (TEXT: every prime from the
//   first to the second argument, joined by ", "), difference (the first argument less the
//   others). Grouping characters in the numbers of TEXT ("2.520", "2,520", "2 520") are ignored.
// - each <span data-check="fractions EXERCISE"> or <span data-check="common-denominator
//   EXERCISE">, EXERCISE a fraction exercise as typed (its task inferred, or the common
//   denominator of a list): TEXT is the engine's answer, as orvanta-cli --answer prints it.
// - each <pre> preceded by <!-- working: ARGS -->: its text (HTML-escaped) is exactly what
//   orvanta-cli prints for ARGS, as code page 1252 with CR LF line ends; an argument holding
//   spaces is written in double quotes.
namespace orvanta::test {

struct PageNumberReport {
  std::size_t claims = 0;           // spans and workings found
  std::vector<std::string> errors;  // one UTF-8 line per wrong or unreadable claim
};

PageNumberReport CheckPageNumbers(std::string_view page);

// The text a piece of a page shows: <sup>k</sup> becomes "^k", other tags go, entities are
// decoded and runs of white space become one space.
std::string VisibleText(std::string_view inner_html);

}  // namespace orvanta::test
