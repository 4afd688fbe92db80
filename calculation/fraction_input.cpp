/*
 * Turns the typed text of a fraction exercise into a checked exercise, and an exercise back into
 * text. The text is first cut into tokens with the settings line's number symbols, so the parser
 * sees only whole numbers, bars, signs, separators and error tokens. The parser walks the tokens
 * once, gathers fractions and signs, and stops at the first refusal. The rules of the task are
 * tested after that, so a fault in the typing is reported before a wrong count or a result below
 * zero. Rewriting in a new notation chains both directions.
 */
#include "calculation/fraction_input.hpp"

#include <gmpxx.h>

#include <cstddef>
#include <vector>

#include "calculation/number_format.hpp"

namespace orvanta {
namespace {

// A plain range test gives the same answer for every byte of code page 1252, including those that
// are negative where char is signed.
bool Digit(char c) {
  return c >= '0' && c <= '9';
}

// 0xA0 is the no-break space of code page 1252. A line break is not a space here, so it becomes an
// unexpected character.
bool Space(char c) {
  return c == ' ' || c == '\t' || c == '\xA0';
}

// 0x96 is the en dash of code page 1252.
bool Minus(char c) {
  return c == '-' || c == '\x96';
}

// The characters that shape an exercise: never read as a grouping or decimal symbol, whatever
// the settings line says.
bool Structural(char c) {
  // The semicolon belongs here because ExerciseText separates listed fractions with it: its output
  // has to split the same way under any number format.
  return c == '/' || c == '+' || Minus(c) || c == ';';
}

// kError is a token like the others, so a bad character far to the right does not hide a fault
// that stands before it.
enum class TokenKind { kNumber, kBar, kPlus, kMinus, kSeparator, kError };

struct Token {
  TokenKind kind;
  // start and end are a half-open range of offsets into the typed text. Refusals cut their piece
  // from that range, so the pupil sees the original spelling, grouping symbols included.
  std::size_t start;  // in the text
  std::size_t end;
  std::string digits;  // a number's digits, without grouping
  FractionRefusalKind error = FractionRefusalKind::kUnexpectedCharacter;  // for kError
  // Tells "3/4 5/8", a list separated by spaces, from a number that stands directly against the
  // fraction before it.
  bool after_space = false;
};

// Splits the text into numbers, bars, signs and separators; a character that belongs to none of
// them (or a number with a decimal part) becomes an error token, reported when the parser
// reaches it.
std::vector<Token> Tokens(std::string_view text, std::string_view settings_line) {
  const Config_Numerica config = Ler_Config(settings_line);
  const char grouping = config.SimboloA;
  const char decimal = config.SimboloD;
  std::vector<Token> tokens;
  bool after_space = false;
  std::size_t i = 0;
  // Reading past the end gives '\0', which is neither a digit nor a space, so the look-ahead below
  // needs no bounds checks of its own.
  const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
  while (i < text.size()) {
    const char c = text[i];
    const std::size_t start = i;
    if (Space(c)) {
      after_space = true;
      ++i;
      continue;
    }
    // The token starts out as a one-character error. The branches below change its kind when they
    // recognise the character; only a number also moves the end.
    Token token{TokenKind::kError, start, start + 1, {}, FractionRefusalKind::kUnexpectedCharacter,
                after_space};
    after_space = false;
    // Tested before numbers, so a comma followed by a space or by the end separates fractions even
    // where the comma is the decimal or grouping symbol. In "2/3, 5/8" it separates; in "1,5" it
    // is left to the number loop.
    if (c == ',' && (i + 1 == text.size() || Space(at(i + 1)))) {
      token.kind = TokenKind::kSeparator;
      ++i;
    } else if (Digit(c) || (c == decimal && !Structural(c) && Digit(at(i + 1)))) {
      // The loop goes on after a decimal symbol, so that the refused piece is the whole "1,5" and
      // not just "1,".
      bool decimal_part = false;
      while (i < text.size()) {
        const char d = text[i];
        if (Digit(d)) {
          token.digits += d;
        } else if (Structural(d)) {
          // Ends the number before a bar, a sign or a semicolon, even if the settings line names
          // that character as a number symbol.
          break;
        } else if (d == grouping && i > start && Digit(at(i - 1)) && Digit(at(i + 1))) {
          // a grouping symbol between digits, dropped as the value fields drop it
        } else if (d == decimal && !(d == ',' && (i + 1 == text.size() || Space(at(i + 1)))) &&
                   !(Space(d) && !Digit(at(i + 1)))) {
          // A decimal symbol against the number, unless it is the ", " between fractions or a
          // space that is not followed by a digit.
          decimal_part = true;
        } else {
          // Anything else, such as an ordinary space or a letter, ends the number and is looked at
          // again as the start of the next token.
          break;
        }
        ++i;
      }
      token.end = i;
      if (decimal_part) {
        token.error = FractionRefusalKind::kDecimalPart;
      } else {
        // A number without a decimal part began with a digit, so its digits are never empty, which
        // the conversion in Term relies on.
        token.kind = TokenKind::kNumber;
      }
    } else if (c == '/') {
      token.kind = TokenKind::kBar;
      ++i;
    } else if (c == '+') {
      token.kind = TokenKind::kPlus;
      ++i;
    } else if (Minus(c)) {
      token.kind = TokenKind::kMinus;
      ++i;
    } else if (c == ';') {
      token.kind = TokenKind::kSeparator;
      ++i;
    } else {
      // Stepping over the unknown character keeps the outer loop moving; the token keeps its error
      // kind.
      ++i;
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && Space(text.front())) text.remove_prefix(1);
  while (!text.empty() && Space(text.back())) text.remove_suffix(1);
  return text;
}

class Parser {
 public:
  Parser(std::string_view text, std::string_view settings_line)
      : text_(text), tokens_(Tokens(text, settings_line)) {}

  // The fractions and how they were joined; a refusal as soon as one is found.
  bool Parse() {
    // Text of spaces only yields no tokens. Empty offsets make an empty piece, which marks a
    // refusal about the whole text.
    if (tokens_.empty()) return Refuse(FractionRefusalKind::kEmpty, 0, 0);
    // Each round reads one fraction and then decides from the next token how it is joined to the
    // following one. Once list_ is set a sign is refused, and once a sign is stored a separator is
    // refused, so the two ways of joining cannot mix.
    for (;;) {
      // Separators before a fraction (and at the very end) are only spaces between fractions.
      while (Is(TokenKind::kSeparator)) {
        // Separators before the first fraction do not make a list; any after it do, even a
        // trailing one.
        if (!fractions_.empty()) list_ = true;
        ++next_;
      }
      if (next_ == tokens_.size()) {
        // Reached for text such as ";", which has tokens but no fraction.
        if (fractions_.empty()) return Refuse(FractionRefusalKind::kEmpty, 0, 0);
        return true;
      }
      if (!Fraction()) return false;
      if (next_ == tokens_.size()) return true;
      const Token& after = tokens_[next_];
      if (after.kind == TokenKind::kPlus || after.kind == TokenKind::kMinus) {
        if (list_) return Refuse(FractionRefusalKind::kSignsInList, after.start, after.end);
        // Stored before the fraction it belongs to is read, so after a successful parse there is
        // exactly one sign fewer than fractions when signs are used.
        signs_.push_back(after.kind == TokenKind::kPlus ? '+' : '-');
        ++next_;
        // A sign needs a fraction right after it. "1/2 +" is refused with the "+" as its piece;
        // the test comes first because the top of the loop would skip a separator.
        if (next_ == tokens_.size() || Is(TokenKind::kSeparator)) {
          return Refuse(FractionRefusalKind::kMissingPart, after.start, after.end);
        }
        continue;
      }
      if (after.kind == TokenKind::kSeparator) {
        if (!signs_.empty()) {
          return Refuse(FractionRefusalKind::kSignsInList, after.start, after.end);
        }
        // The separator is not consumed here; the top of the loop skips it and sets list_.
        continue;
      }
      if (after.kind == TokenKind::kNumber && after.after_space) {
        // Fractions separated by spaces only.
        if (!signs_.empty()) {
          return Refuse(FractionRefusalKind::kSignsInList, after.start, PieceEnd(next_));
        }
        list_ = true;
        continue;
      }
      if (after.kind == TokenKind::kError) return RefuseToken(after);
      // A bar or a number straight after a fraction: "3/4/5", "3/4 /5".
      return Refuse(FractionRefusalKind::kMissingPart, fraction_start_, PieceEnd(next_));
    }
  }

  // The type is qualified because the member function Fraction hides its name inside this class.
  std::vector<orvanta::Fraction> fractions_;
  std::vector<char> signs_;
  bool list_ = false;
  FractionRefusal refusal_;

 private:
  bool Is(TokenKind kind) const { return next_ < tokens_.size() && tokens_[next_].kind == kind; }

  // Always returns false, so callers can record the refusal and leave in one statement. The
  // trimming matters when a range between tokens takes in spaces.
  bool Refuse(FractionRefusalKind kind, std::size_t start, std::size_t end) {
    refusal_.kind = kind;
    refusal_.piece = std::string(Trimmed(text_.substr(start, end - start)));
    return false;
  }
  bool RefuseToken(const Token& token) { return Refuse(token.error, token.start, token.end); }

  // The end of the token at `index` and of the number straight after it, for a piece that shows
  // what was typed ("-3/4" rather than "-").
  std::size_t PieceEnd(std::size_t index) const {
    std::size_t end = tokens_[index].end;
    // At most three further tokens are taken, enough for number, bar and number after a sign: from
    // the "-" of "-3/4" the end moves past the "4".
    for (std::size_t k = index + 1; k < tokens_.size() && k <= index + 3; ++k) {
      const TokenKind kind = tokens_[k].kind;
      if (kind != TokenKind::kNumber && kind != TokenKind::kBar) break;
      end = tokens_[k].end;
    }
    return end;
  }

  bool Term(std::uint32_t& value) {
    const Token& token = tokens_[next_];
    if (token.kind == TokenKind::kError) return RefuseToken(token);
    // In base 10: GMP would read a leading 0 as the mark of an octal number.
    const mpz_class number(token.digits, 10);
    // Compared as a big integer before narrowing, so a number of any length is refused rather than
    // wrapped round. 2147483647 passes, 2147483648 does not.
    if (number > kLargestFractionTerm) {
      return Refuse(FractionRefusalKind::kTooLarge, token.start, token.end);
    }
    value = static_cast<std::uint32_t>(number.get_ui());
    ++next_;
    return true;
  }

  // Reads numerator, bar and denominator from next_, which must point at a token. The fraction is
  // stored only when complete, so the count after a refusal covers whole fractions alone.
  bool Fraction() {
    fraction_start_ = tokens_[next_].start;
    const Token& first = tokens_[next_];
    // A subtraction sign was already consumed by Parse, so a minus found here stands in front of a
    // number: "1/2 + -1/3" is refused with the piece "-1/3".
    if (first.kind == TokenKind::kMinus) {
      return Refuse(FractionRefusalKind::kNegative, first.start, PieceEnd(next_));
    }
    if (first.kind == TokenKind::kError) return RefuseToken(first);
    if (first.kind != TokenKind::kNumber) {
      return Refuse(FractionRefusalKind::kMissingPart, first.start, PieceEnd(next_));
    }
    orvanta::Fraction fraction;
    if (!Term(fraction.numerator)) return false;
    if (!Is(TokenKind::kBar)) {
      // An error token is named in preference to the absent bar: "3 x" is refused for the "x",
      // while "3" alone is refused as incomplete.
      if (next_ < tokens_.size() && tokens_[next_].kind == TokenKind::kError) {
        return RefuseToken(tokens_[next_]);
      }
      return Refuse(FractionRefusalKind::kMissingPart, fraction_start_, tokens_[next_ - 1].end);
    }
    // Kept before moving on, so that "5/" can be shown with its bar when no denominator follows.
    const std::size_t bar_end = tokens_[next_].end;
    ++next_;
    if (Is(TokenKind::kMinus)) {
      return Refuse(FractionRefusalKind::kNegative, fraction_start_, PieceEnd(next_));
    }
    if (next_ < tokens_.size() && tokens_[next_].kind == TokenKind::kError) {
      return RefuseToken(tokens_[next_]);
    }
    if (!Is(TokenKind::kNumber)) {
      return Refuse(FractionRefusalKind::kMissingPart, fraction_start_, bar_end);
    }
    if (!Term(fraction.denominator)) return false;
    // Only the denominator is tested for zero; "0/5" is a valid fraction.
    if (fraction.denominator == 0) {
      return Refuse(FractionRefusalKind::kZeroDenominator, fraction_start_, tokens_[next_ - 1].end);
    }
    fractions_.push_back(fraction);
    return true;
  }

  // A view, not a copy: the text passed to the constructor has to outlive the parser.
  std::string_view text_;
  std::vector<Token> tokens_;
  std::size_t next_ = 0;
  std::size_t fraction_start_ = 0;
};

mpq_class Value(const Fraction& fraction) {
  return mpq_class(mpz_class(fraction.numerator), mpz_class(fraction.denominator));
}

}  // namespace

bool ValidExercise(const FractionExercise& exercise) {
  const std::size_t count = exercise.fractions.size();
  if (exercise.task == FractionTask::kSimplify) {
    if (count != 1) return false;
  } else if (count < kFewestFractions || count > kMostFractions) {
    return false;
  }
  for (const Fraction& fraction : exercise.fractions) {
    if (fraction.denominator == 0 || fraction.denominator > kLargestFractionTerm ||
        fraction.numerator > kLargestFractionTerm) {
      return false;
    }
  }
  if (exercise.task != FractionTask::kAddSubtract) return exercise.signs.empty();
  // Adding 1 to the signs, rather than taking 1 from the count, avoids unsigned wrap-round.
  if (exercise.signs.size() + 1 != count) return false;
  mpq_class sum = Value(exercise.fractions[0]);
  for (std::size_t i = 1; i < count; ++i) {
    const char sign = exercise.signs[i - 1];
    if (sign != '+' && sign != '-') return false;
    // The explicit mpq_class gives both arms of the conditional the same type, since negation in
    // gmpxx yields an expression object.
    sum += sign == '+' ? Value(exercise.fractions[i]) : mpq_class(-Value(exercise.fractions[i]));
  }
  // Only the final sum counts. "1/6 - 3/4 + 5/6" passes below zero on the way but ends at 1/4 and
  // is accepted; a sum of exactly 0 is accepted too.
  return sum >= 0;
}

std::string ExerciseText(const FractionExercise& exercise, std::string_view settings_line) {
  std::string text;
  for (std::size_t i = 0; i < exercise.fractions.size(); ++i) {
    if (i > 0) {
      if (exercise.task == FractionTask::kAddSubtract) {
        text += ' ';
        // An exercise with too few signs is written with "+" instead of reading past the end of
        // the signs.
        text += i - 1 < exercise.signs.size() ? exercise.signs[i - 1] : '+';
        text += ' ';
      } else {
        text += "; ";
      }
    }
    const Fraction& fraction = exercise.fractions[i];
    text += PFormatNumInt(settings_line, mpz_class(fraction.numerator)) + "/" +
            PFormatNumInt(settings_line, mpz_class(fraction.denominator));
  }
  return text;
}

FractionParse ParseFractionExercise(std::string_view text, std::optional<FractionTask> task,
                                    std::string_view settings_line, GcdMethod method) {
  FractionParse parse;
  Parser parser(text, settings_line);
  const bool read = parser.Parse();
  const bool signs = !parser.signs_.empty();
  const std::size_t count = parser.fractions_.size();
  // A refused text is given a task as well, inferred from what was read up to the fault, because
  // the message may name it.
  const FractionTask inferred = signs        ? FractionTask::kAddSubtract
                                : count <= 1 ? FractionTask::kSimplify
                                             : FractionTask::kOrder;
  parse.refusal = parser.refusal_;
  parse.refusal.task = task.value_or(inferred);
  if (!read) return parse;
  const FractionTask chosen = parse.refusal.task;
  FractionRefusal& refusal = parse.refusal;
  // Parse succeeds only with at least one fraction, so a simplification can only have too many.
  if (chosen == FractionTask::kSimplify) {
    if (count > 1) {
      refusal.kind = FractionRefusalKind::kTooManyFractions;
      return parse;
    }
  } else {
    // Tested before the count, so "1/2; 1/3" is refused for its lack of signs. A single fraction
    // goes on to the count test and is refused as too few.
    if (chosen == FractionTask::kAddSubtract && !signs && count > 1) {
      refusal.kind = FractionRefusalKind::kSignMissing;
      return parse;
    }
    if (chosen != FractionTask::kAddSubtract && signs) {
      refusal.kind = FractionRefusalKind::kSignsInList;
      return parse;
    }
    if (count < kFewestFractions) {
      refusal.kind = FractionRefusalKind::kTooFewFractions;
      return parse;
    }
    if (count > kMostFractions) {
      refusal.kind = FractionRefusalKind::kTooManyFractions;
      return parse;
    }
  }
  // The count and the signs were examined above, so the parser's vectors can be moved from here
  // on.
  FractionExercise exercise{chosen, std::move(parser.fractions_), {}, method};
  if (chosen == FractionTask::kAddSubtract) {
    exercise.signs = std::move(parser.signs_);
    // Counts, term ranges and signs already hold for a parsed sum, so the only test that can fail
    // is the one for a negative result: "1/6 - 3/4" is 2/12 - 9/12.
    if (!ValidExercise(exercise)) {
      refusal.kind = FractionRefusalKind::kBelowZero;
      return parse;
    }
  }
  parse.exercise = std::move(exercise);
  return parse;
}

std::string RewriteExerciseInNewNotation(std::string_view text, std::optional<FractionTask> task,
                                         std::string_view old_settings_line,
                                         std::string_view new_settings_line) {
  if (SameNotation(old_settings_line, new_settings_line)) return std::string(text);
  // The GCD method is left at its default, since it does not appear in the text that is written
  // back.
  const FractionParse parse = ParseFractionExercise(text, task, old_settings_line);
  if (!parse.ok()) return std::string(text);
  return ExerciseText(*parse.exercise, new_settings_line);
}

}  // namespace orvanta
