/*
 * Runs the command-line program: the arguments become one Options value, the work they ask for is
 * done, and an exit code comes back. Run answers --help and --version first, then ReadOptions
 * parses and cross-checks the rest, and the run's files are compared with one another before any
 * work starts. Practice sheets and class sets then go to staged PDF files; a typed calculation, a
 * fraction exercise or an opened document becomes lines for standard output or for the export
 * formats. Problems travel as exceptions up to the function that prints them: wrong usage ends
 * with 2, a file or output failure with 1.
 */
#include "cli/cli.hpp"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <string_view>
#include <utility>

#include "build_config.hpp"
#include "calculation/calculation_block.hpp"
#include "calculation/fraction_input.hpp"
#include "calculation/fraction_working.hpp"
#include "calculation/number_format.hpp"
#include "cli/output_identity.hpp"
#include "document/calculation_buffer.hpp"
#include "document/document_controller.hpp"
#include "document/document_file.hpp"
#include "export/practice_sheet.hpp"
#include "export/print_document.hpp"
#include "export/result_export.hpp"
#include "files/text_file.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/catalogue.hpp"
#include "localization/file_error_texts.hpp"
#include "localization/fraction_texts.hpp"
#include "localization/languages.hpp"
#include "localization/print_texts.hpp"
#include "text/cp1252.hpp"

namespace orvanta::cli {
namespace {

// The usage (Usage): the worksheet's synopsis, then the options up to the export formats'.
constexpr const char* kUsageBeforeExports =
    "       orvanta-cli --fractions EXERCISE [--task TASK] [--gcd METHOD] [--answer]\n"
    "                   [--lang @CODES@] [--config LINE] [--number N] [--cp1252]\n"
    "                   @EXPORTS@\n"
    "       orvanta-cli --worksheet SHEET.pdf --answers KEY.pdf [--count N] [--numbers K]\n"
    "                   [--max M] [--ops FLAGS | --fraction-ops FLAGS] [--seed S]\n"
    "                   [--lang @CODES@] [--config LINE] [--venn]\n"
    "                   [--document FILE | --class NAMES]\n"
    "\n"
    "Prints the working of one calculation or fraction exercise, as the Orvanta window writes\n"
    "it, or the whole result view that opening a document would show; or writes a practice\n"
    "worksheet and its answer key.\n"
    "\n"
    "  TEXT           up to ten numbers exactly as typed into the value fields (missing ones\n"
    "                 are \"0\"); put -- before a text that starts with \"-\"\n"
    "  --lang CODE    language of the working and the sheets: @CODE_LIST@ (default @DEFAULT@)\n"
    "  --config LINE  number-format settings line (default \",2N.10\")\n"
    "  --ops FLAGS    four letters S or N: decomposition, LCM, GCD, successive division\n"
    "                 (default SSSS; for a worksheet, the operations to practise, default NSSN)\n"
    "  --number N     the calculation number (default 1)\n"
    "  --cp1252       write the code page 1252 bytes with CR LF line ends\n"
    "  --open FILE    recalculate every calculation of the document FILE\n"
    "  --fractions EXERCISE\n"
    "                 work a fraction exercise as typed in the window: one fraction is\n"
    "                 simplified (\"84/360\"), fractions joined by + and - are added and\n"
    "                 subtracted (\"5/12 + 7/18 - 1/4\"), a list is put in order\n"
    "                 (\"2/3; 5/8; 7/12\", or separated by spaces or \", \")\n"
    "  --task TASK    what to do with the fractions instead: simplify, add, order or\n"
    "                 common-denominator (the least common denominator of a list)\n"
    "  --gcd METHOD   how the GCD that simplifies is worked: factors (the prime factors,\n"
    "                 default) or division (successive division)\n"
    "  --answer       print only the answer, on one line: the result in lowest terms\n"
    "                 (\"29/36\", \"7/4\", \"3\"), the equivalent fractions, or the fractions in\n"
    "                 order joined by \" < \" and \" = \"\n"
    "  --pictures     add the pictures of the factors (factor trees, the Venn diagram or the\n"
    "                 table of prime powers) after each calculation in --html, --rtf and --pdf\n";

// The options after the export formats'.
constexpr const char* kUsageAfterExports =
    "  --worksheet F  write a practice worksheet to the PDF file F ...\n"
    "  --answers F    ... and its answer key, with every exercise's working, to F\n"
    "  --count N      exercises on the sheet, 1 to 40 (default 10)\n"
    "  --numbers K    numbers per exercise, 2 to 4 (default 2)\n"
    "  --max M        largest number of an exercise, 20 to 100000 (default 100)\n"
    "  --fraction-ops FLAGS\n"
    "                 a sheet of fractions instead: three letters S or N, to simplify, to add\n"
    "                 and subtract, to put in order (K fractions each; not with --ops, --max)\n"
    "  --seed S       the sheet's seed, 0 to 999999999: the same seed, options and language\n"
    "                 give the same exercises (default: a new seed, shown on the sheet)\n"
    "  --venn         a blank Venn diagram to fill with each exercise (the numbers given),\n"
    "                 filled in on the answer key; with --numbers 2 or 3\n"
    "  --document F   also save the exercises as an Orvanta document F\n"
    "  --class F      a class set: a worksheet for each pupil named in the text file F (one\n"
    "                 name a line, UTF-8 or code page 1252), each with the pupil's name and\n"
    "                 own seed, each on new pages of SHEET.pdf; KEY.pdf holds every pupil's\n"
    "                 answers, ordered by name\n"
    "  --help         show this text\n"
    "  --version      show the release\n"
    "\n"
    "PDF files are made by the PDF module liborvanta-pdf.so, found beside the program.\n";

// The language codes of the table, as "EN|ES|PT|FR" or "EN, ES, PT or FR".
std::string LanguageCodes(std::string_view between, std::string_view before_last) {
  std::string codes;
  for (std::size_t i = 0; i < kLanguageCount; ++i) {
    // `before_last` stands before the final code, `between` before the others, and nothing before
    // the first. With the same text for both, as in "|", the result is a plain joined list.
    if (i > 0) codes += i + 1 == kLanguageCount ? before_last : between;
    codes += kLanguages[i].code;
  }
  return codes;
}

// The text with every `mark` replaced by `by`.
std::string WithReplaced(std::string text, std::string_view mark, std::string_view by) {
  // The search goes on after the inserted text, so a replacement that itself held the mark would
  // not be replaced again and the loop ends. An empty mark would be found at each position, so
  // callers pass a real one.
  for (std::size_t at = text.find(mark); at != std::string::npos;
       at = text.find(mark, at + by.size())) {
    text.replace(at, mark.size(), by);
  }
  return text;
}

// The usage, with an option and its OUT for each export format and the codes of the languages.
std::string Usage() {
  // The column where the descriptions of the options start; it has to match the hand-written
  // indentation of the two usage constants.
  constexpr std::string_view kIndent = "                 ";
  std::string synopsis;
  std::string options;
  for (const ExportFormatEntry& format : ExportFormats()) {
    synopsis.append(synopsis.empty() ? "[" : " [").append(format.option).append(" OUT]");
    std::string option = std::string("  ") + format.option + " OUT";
    // Pads the option to the description column, and keeps at least one space when the option is
    // already that long. "  --html OUT" has 12 characters and is filled up to the width of
    // kIndent.
    option.resize(std::max(option.size() + 1, kIndent.size()), ' ');
    options += option;
    // A line break in an option's help is followed by the indent, so its later lines stay under
    // the first one.
    for (const char* c = format.option_help; *c != '\0'; ++c) {
      options += *c;
      if (*c == '\n') options += kIndent;
    }
    options += '\n';
  }
  std::string usage =
      std::string(
          "Usage: orvanta-cli [--lang @CODES@] [--config LINE] [--ops FLAGS] [--number N] "
          "[--cp1252]\n"
          "                   [--pictures] ") +
      synopsis +
      " [--] [TEXT ...]\n"
      "       orvanta-cli --open FILE [--lang @CODES@] [--config LINE] [--cp1252]\n"
      "                   [--pictures] " +
      synopsis + "\n" + WithReplaced(kUsageBeforeExports, "@EXPORTS@", synopsis) + options +
      kUsageAfterExports;
  // Replaced over the whole text, since @CODES@ stands in the opening lines as well as in
  // kUsageBeforeExports. @EXPORTS@ occurs in that constant alone and was filled in while the
  // pieces were joined.
  usage = WithReplaced(std::move(usage), "@CODES@", LanguageCodes("|", "|"));
  usage = WithReplaced(std::move(usage), "@CODE_LIST@", LanguageCodes(", ", " or "));
  return WithReplaced(std::move(usage), "@DEFAULT@", kDefaultLanguage.code);
}

// What the arguments asked for, with the defaults of a plain calculation. The with_ members and
// the optionals record that an option was given, which its value cannot show: "--ops SSSS" equals
// the default, yet it is still refused beside --open.
struct Options {
  std::string language = std::string(kDefaultLanguage.code);
  std::string settings_line = std::string(kDefaultSettingsLine);
  OperationFlags flags = AllOperations();
  std::string number = "1";
  bool cp1252 = false;
  bool pictures = false;  // --pictures: the factors' pictures in the exports
  std::vector<std::string> texts;
  std::string document;
  // The file of each export format, in the table's order ("": not written).
  std::vector<std::string> exports = std::vector<std::string>(ExportFormats().size());
  bool with_ops = false;
  bool with_number = false;
  // A practice sheet.
  std::string worksheet;
  std::string answers;
  std::string practice_document;
  // Left empty, these four keep the defaults that PracticeOptions brings with it, and they let
  // ReadOptions refuse the options when there is no worksheet to apply them to.
  std::optional<int> count;
  std::optional<int> numbers;
  std::optional<int> largest;
  std::optional<uint32_t> seed;
  std::optional<FractionTaskFlags> fraction_tasks;  // --fraction-ops
  std::string class_list;                           // --class: the pupils' names
  bool venn = false;                                // --venn: blank Venn diagrams on the worksheet
  // A fraction exercise.
  std::optional<std::string> fractions;
  std::optional<FractionTask> task;
  GcdMethod method = GcdMethod::kPrimeFactors;
  bool with_method = false;
  bool answer = false;
};

// Decides whether the working goes to files or to standard output, and which combinations
// ReadOptions refuses. An empty name means that the format was not asked for, which is why an
// option with an empty file name is an error.
bool WithExports(const Options& options) {
  return std::any_of(options.exports.begin(), options.exports.end(),
                     [](const std::string& name) { return !name.empty(); });
}

// The export format whose option `argument` is, if any.
const ExportFormatEntry* ExportOption(std::string_view argument) {
  for (const ExportFormatEntry& format : ExportFormats()) {
    if (argument == format.option) return &format;
  }
  return nullptr;
}

// A command line that cannot be run. Run catches it, prints the message on one line with a hint to
// --help, and returns 2. The message may quote arguments as they were typed, because OneLine
// escapes them on the way out.
struct UsageError {
  std::string message;
};

// The usage text and the --ops message spell out the letters.
static_assert(kOperationCount == 4, "say how many letters --ops takes in its texts");

// Small letters pass here too, unlike in --fraction-ops, which takes capitals alone. "NNNN" also
// passes: whether a sheet has something to practise is decided later, by MakeExercises or
// MakeClassSet.
bool ValidFlags(const std::string& flags) {
  if (flags.size() != kOperationCount) return false;
  for (char c : flags) {
    if (c != 'S' && c != 'N' && c != 's' && c != 'n') return false;
  }
  return true;
}

// A whole number from `low` to `high`, written in plain digits.
std::optional<long> WholeNumber(const std::string& text, long low, long high) {
  // The length is limited before the digits are added up, which bounds the value whatever was
  // typed. Leading zeros are accepted and count towards the ten characters, so "0012" gives 12; a
  // sign or a space fails the digit test below.
  if (text.empty() || text.size() > 10) return std::nullopt;
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

// The calculation number stays a text, so its form is tested and not its value: one to nine digits
// without a leading zero are exactly the numbers 1 to 999999999. "0" and "007" are refused.
bool ValidNumber(const std::string& number) {
  if (number.empty() || number.size() > 9 || number[0] == '0') return false;
  for (char c : number) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Works in two passes. The loop reads each argument and tests its value alone; the tests after it
// compare options with one another, so they hold in whatever order the options were typed. When an
// option with a value is repeated, the last one stands. The first problem found is thrown as a
// UsageError.
Options ReadOptions(const std::vector<std::string>& arguments) {
  Options options;
  bool end_of_options = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // An empty argument counts as a typed text, and so does everything after "--". A negative
    // number such as "-12" would be taken for an option here, which is what "--" is for.
    if (end_of_options || argument.empty() || argument[0] != '-') {
      // Texts enter in code page 1252, the encoding in which the working is built; WriteLines
      // turns the result back into UTF-8 unless --cp1252 is given.
      options.texts.push_back(cp1252::FromUtf8(argument));
      continue;
    }
    if (argument == "--") {
      end_of_options = true;
      continue;
    }
    if (argument == "--cp1252") {
      options.cp1252 = true;
      continue;
    }
    if (argument == "--answer") {
      options.answer = true;
      continue;
    }
    if (argument == "--pictures" || argument == "--venn") {
      (argument == "--pictures" ? options.pictures : options.venn) = true;
      continue;
    }
    // The options that take the next argument as their value, beside those of the export table. A
    // name added here also needs a branch of its own below: the chain's final else treats whatever
    // is left as --number.
    constexpr std::string_view kWithValue[] = {
        "--lang",    "--config",    "--ops",  "--number",    "--open",        "--count",
        "--numbers", "--max",       "--seed", "--worksheet", "--answers",     "--document",
        "--class",   "--fractions", "--task", "--gcd",       "--fraction-ops"};
    const ExportFormatEntry* export_format = ExportOption(argument);
    if (export_format == nullptr &&
        std::find(std::begin(kWithValue), std::end(kWithValue), argument) == std::end(kWithValue)) {
      throw UsageError{"unknown option '" + argument + "'"};
    }
    if (i + 1 >= arguments.size()) throw UsageError{"option " + argument + " needs a value"};
    // The next argument is taken as the value whatever it looks like: "--worksheet -- 12" would
    // name a file "--" and leave the option end unset. Moving `i` on keeps the loop from reading
    // the value again as an argument.
    const std::string& value = arguments[++i];
    // Reads the value as a whole number within the limits, or throws a message that names the
    // option, both limits and the text typed. The callers narrow the result to int or uint32_t, so
    // the limits have to fit those types.
    const auto whole = [&](long low, long high) {
      const std::optional<long> number = WholeNumber(value, low, high);
      if (!number) {
        throw UsageError{argument + " must be a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not '" + value + "'"};
      }
      return *number;
    };
    if (argument == "--lang") {
      // An unknown code has to stop here: later steps look up the texts of this language and
      // dereference the result without testing it.
      if (FindLanguage(value) == nullptr) {
        throw UsageError{"--lang must be " + LanguageCodes(", ", " or ") + ", not '" + value + "'"};
      }
      options.language = value;
    } else if (export_format != nullptr || argument == "--open" || argument == "--worksheet" ||
               argument == "--answers" || argument == "--document" || argument == "--class") {
      // Options uses "" for a file that is not wanted, so an empty name would pass unnoticed as if
      // the option had not been given. The conditional below picks the member to assign; its last
      // alternative is --document, so a further file option needs a place both in the condition
      // above and in that choice.
      if (value.empty()) throw UsageError{"option " + argument + " needs a file name"};
      (export_format != nullptr ? options.exports[static_cast<std::size_t>(export_format->format)]
       : argument == "--open"   ? options.document
       : argument == "--worksheet" ? options.worksheet
       : argument == "--answers"   ? options.answers
       : argument == "--class"     ? options.class_list
                                   : options.practice_document) = value;
    } else if (argument == "--fractions") {
      // Held in an optional, so even an empty exercise counts as given and reaches
      // ParseFractionExercise instead of turning into an ordinary calculation.
      options.fractions = cp1252::FromUtf8(value);
    } else if (argument == "--task") {
      constexpr std::pair<std::string_view, FractionTask> kTasks[] = {
          {"simplify", FractionTask::kSimplify},
          {"add", FractionTask::kAddSubtract},
          {"order", FractionTask::kOrder},
          {"common-denominator", FractionTask::kCommonDenominator}};
      const auto* found = std::find_if(std::begin(kTasks), std::end(kTasks),
                                       [&](const auto& task) { return task.first == value; });
      if (found == std::end(kTasks)) {
        throw UsageError{"--task must be simplify, add, order or common-denominator, not '" +
                         value + "'"};
      }
      // Left unset without --task, and handed on unset to ParseFractionExercise, together with the
      // text of the exercise.
      options.task = found->second;
    } else if (argument == "--gcd") {
      if (value != "factors" && value != "division") {
        throw UsageError{"--gcd must be factors or division, not '" + value + "'"};
      }
      options.method =
          value == "factors" ? GcdMethod::kPrimeFactors : GcdMethod::kSuccessiveDivision;
      // Recorded apart from the method, because "--gcd factors" leaves the method at its default
      // and must still be refused when there is no --fractions.
      options.with_method = true;
    } else if (argument == "--config") {
      options.settings_line = cp1252::FromUtf8(value);
      // A line feed or tab as a symbol would split or shift the rows of the working.
      if (cp1252::HoldsControl(options.settings_line)) {
        throw UsageError{"--config must not hold control characters, not '" + value + "'"};
      }
    } else if (argument == "--ops") {
      if (!ValidFlags(value)) {
        throw UsageError{"--ops must be four letters S or N, not '" + value + "'"};
      }
      options.flags = ChekBox_Mostrar(value);
      options.with_ops = true;
    } else if (argument == "--fraction-ops") {
      // Capitals alone, in the order simplify, add and subtract, put in order. "SNS" gives true,
      // false, true; "NNN" would leave nothing to practise and is refused at once.
      if (value.size() != 3 || value.find_first_not_of("SN") != std::string::npos ||
          value == "NNN") {
        throw UsageError{"--fraction-ops must be three letters S or N, at least one S, not '" +
                         value + "'"};
      }
      options.fraction_tasks = FractionTaskFlags{value[0] == 'S', value[1] == 'S', value[2] == 'S'};
    } else if (argument == "--count") {
      options.count = static_cast<int>(whole(kMinExercises, kMaxExercises));
    } else if (argument == "--numbers") {
      options.numbers = static_cast<int>(whole(kMinNumbersPerExercise, kMaxNumbersPerExercise));
    } else if (argument == "--max") {
      options.largest = static_cast<int>(whole(kMinLargestNumber, kMaxLargestNumber));
    } else if (argument == "--seed") {
      options.seed = static_cast<uint32_t>(whole(0, kMaxSeed));
    } else {
      // Reached by --number alone, as each other name in kWithValue has its branch above.
      if (!ValidNumber(value)) {
        throw UsageError{"--number must be a whole number from 1 to 999999999, not '" + value +
                         "'"};
      }
      options.number = value;
      options.with_number = true;
    }
  }
  // Run copies the texts by index into an array with one place for each field, so this limit also
  // keeps that copy within its bounds.
  if (options.texts.size() > kFieldCount) {
    throw UsageError{"at most 10 texts, got " + std::to_string(options.texts.size())};
  }
  if (!options.document.empty() && !options.texts.empty()) {
    throw UsageError{"no TEXT can be given with --open"};
  }
  // Compared through the with_ members, so giving the default value explicitly is refused as well.
  if (!options.document.empty() && (options.with_ops || options.with_number)) {
    throw UsageError{"--ops and --number come from the document with --open"};
  }
  // One of the two files is enough to count as a practice run, so that a missing partner is
  // reported below instead of the given one being ignored.
  const bool practice = !options.worksheet.empty() || !options.answers.empty();
  if (options.fractions) {
    if (!options.texts.empty() || !options.document.empty() || options.with_ops || practice ||
        options.pictures) {
      // The pictures are of numbers' factors; a fraction exercise has none of its own.
      throw UsageError{"--fractions takes no TEXT, --open, --ops, --pictures or --worksheet"};
    }
    // The answer is a single UTF-8 line without a calculation number, so options that shape the
    // full working would have no effect.
    if (options.answer && (WithExports(options) || options.cp1252 || options.with_number)) {
      throw UsageError{"--answer prints only the answer: no export, --cp1252 or --number"};
    }
  } else if (options.task || options.with_method || options.answer) {
    // These three act on a fraction exercise alone; refusing them elsewhere tells the user that
    // they would have changed nothing.
    throw UsageError{"--task, --gcd and --answer need --fractions"};
  }
  if (practice) {
    if (options.worksheet.empty() || options.answers.empty()) {
      throw UsageError{"--worksheet and --answers go together"};
    }
    if (!options.texts.empty() || !options.document.empty() || options.with_number ||
        WithExports(options)) {
      // The refusal lists the export options from the table, with " or " before the last, so a new
      // format appears in it without a change here.
      std::string refused = "--worksheet takes no TEXT, --open, --number";
      const std::span<const ExportFormatEntry> formats = ExportFormats();
      for (std::size_t i = 0; i < formats.size(); ++i) {
        refused.append(i + 1 < formats.size() ? ", " : " or ").append(formats[i].option);
      }
      throw UsageError{refused};
    }
    if (options.pictures) throw UsageError{"--pictures is for --html, --rtf and --pdf"};
    // Without --numbers the smallest allowed count, 2, is assumed, so --venn alone passes, while
    // "--numbers 4 --venn" is refused.
    if (options.venn && options.numbers.value_or(kMinNumbersPerExercise) > 3) {
      throw UsageError{"--venn needs --numbers 2 or 3: a Venn diagram has two or three circles"};
    }
  } else if (options.count || options.numbers || options.largest || options.seed ||
             options.fraction_tasks || !options.practice_document.empty() || options.venn) {
    throw UsageError{
        "--count, --numbers, --max, --fraction-ops, --seed, --venn and --document need "
        "--worksheet"};
  } else if (options.pictures && !WithExports(options)) {
    throw UsageError{"--pictures needs --html, --rtf or --pdf"};
  }
  // --count, --numbers and --seed stay allowed, since they apply to both kinds of sheet. The other
  // three belong to sheets of whole numbers.
  if (options.fraction_tasks && (options.with_ops || options.largest || options.venn)) {
    throw UsageError{"a sheet of fractions (--fraction-ops) takes no --ops, --max or --venn"};
  }
  // A class set.
  if (!options.class_list.empty()) {
    // Tested outside the practice branch above, so --class without a worksheet gets a message of
    // its own.
    if (!practice) throw UsageError{"--class needs --worksheet"};
    if (!options.practice_document.empty()) {
      throw UsageError{"a class set is not saved as a document: no --document with --class"};
    }
  }
  return options;
}

// The files of the run, each with how a message names it: the document read and every file
// written (the HTML page's picture among them).
std::vector<RunFile> RunFiles(const Options& options) {
  std::vector<RunFile> files;
  // Options that were not given have empty names and are left out; otherwise two unused ones would
  // look like the same file.
  const auto add = [&files](const char* role, const std::string& name) {
    if (!name.empty()) files.push_back({role, name});
  };
  add("--open", options.document);
  for (const ExportFormatEntry& format : ExportFormats()) {
    const std::string& name = options.exports[static_cast<std::size_t>(format.format)];
    add(format.option, name);
    // A companion's name is derived from the name typed, so a clash with it is not visible on the
    // command line. Listing it lets the comparison in Run find that clash as well.
    if (!name.empty() && format.companion != nullptr) {
      files.push_back({format.companion_role, format.companion(name)});
    }
  }
  add("--worksheet", options.worksheet);
  add("--answers", options.answers);
  add("--document", options.practice_document);
  add("--class", options.class_list);
  return files;
}

// A file that could not be read or written, or a document that was refused: a file error, or a
// message of its own.
struct FileFailure {
  // Built either from a ready message or from a file error. DescribeFailure tests `file` first, so
  // the message counts only when there is no file error.
  explicit FileFailure(std::string text) : message(std::move(text)) {}
  explicit FileFailure(FileError error) : file(std::move(error)) {}
  std::string message;
  std::optional<FileError> file;
};

// The one place where a failure becomes the CLI's words: for a file error, the file (a very long
// name shortened), then the reason in the language of the run.
std::string DescribeFailure(const FileFailure& failure, std::string_view language) {
  if (!failure.file) return failure.message;
  return ShortenedName(failure.file->path.string()) + ": " +
         cp1252::ToUtf8(FileErrorReason(*failure.file, language));
}

// Why an opened file is not a document, as the window says it, in the language of the run.
std::string RefusalMessage(const std::string& name, DocumentRefusal refusal,
                           std::string_view language) {
  // Stays in force for kWithoutFirstLine, whose case changes nothing; the other refusals replace
  // it.
  const char* reason = "Msg_DocumentoVazio";
  switch (refusal) {
    case DocumentRefusal::kInvalidCount:
      reason = "Msg_DocumentoContagem";
      break;
    case DocumentRefusal::kInsufficientLines:
      reason = "Msg_DocumentoIncompleto";
      break;
    case DocumentRefusal::kNullCharacter:
      reason = "Msg_DocumentoDanificado";
      break;
    case DocumentRefusal::kWithoutFirstLine:
      break;
  }
  // A text that is not in the catalogue becomes an empty string, so the refusal is still reported,
  // only with less detail.
  const auto text = [language](const char* entry) {
    return cp1252::ToUtf8(BuscarTexto(Window::TForm1, entry, language).value_or(""));
  };
  return FillPlaceholders(text("Msg_DocumentoInvalido"), ShortenedName(name), text(reason));
}

// The document opened as the window opens it, its working rendered with `context`.
std::unique_ptr<DocumentController> OpenDocument(const std::string& name,
                                                 const CalculationContext& context,
                                                 std::string_view language) {
  auto document = std::make_unique<DocumentController>(WorkingSettings{
      std::string(context.settings_line), context.texts, {}, {}, *FractionTextsFor(language)});
  // Both ways of failing leave by exception, so a caller that gets a pointer back holds an opened
  // document and needs no test of its own. A file error goes first, with its own reason; a refusal
  // is put into words here, because that takes the file's name and the language.
  const DocumentController::OpenOutcome outcome = document->Open(name);
  if (outcome.error) throw FileFailure{*outcome.error};
  if (outcome.refusal) throw FileFailure{RefusalMessage(name, *outcome.refusal, language)};
  return document;
}

// Standard output did not take what was written (a full disk, a device that refuses it): the
// run fails, since a script would otherwise keep an empty or cut-off file as a success.
struct OutputFailure {
  int error_number;
};

// Writes and flushes `text`, so that a failed write is known here and not lost at exit.
void Emit(std::ostream& output, std::string_view text) {
  // Cleared first, so that an error code left by an earlier call is not reported as the reason. A
  // stream can also fail without setting errno, and EIO then stands for a general output error.
  errno = 0;
  output.write(text.data(), static_cast<std::streamsize>(text.size()));
  output.flush();
  if (!output) throw OutputFailure{errno != 0 ? errno : EIO};
}

std::string DescribeOutputFailure(const OutputFailure& failure, std::string_view language) {
  // There is no file to name, so the path stays empty and "standard output" takes its place in the
  // message.
  const FileError error{{}, std::error_code(failure.error_number, std::generic_category())};
  return "standard output: " + cp1252::ToUtf8(FileErrorReason(error, language));
}

// The lines arrive in code page 1252: with `cp1252` set their bytes go out unchanged with CR LF,
// otherwise as UTF-8 with LF. The parameter does not hide the namespace of the same name, because
// a name before :: is looked up among namespaces and types, not variables.
void WriteLines(const std::vector<std::string>& lines, bool cp1252, std::ostream& output) {
  std::string text;
  for (const auto& line : lines) {
    if (cp1252) {
      text += line;
      text += "\r\n";
    } else {
      cp1252::AppendAsUtf8(line, text);
      text += '\n';
    }
  }
  Emit(output, text);
}

// Output is written in pieces of about this size.
constexpr std::size_t kOutputPiece = 64 * 1024;

// A document's working written as it is rendered: only a piece of its text is held at a time,
// however large the document. A failed write stops the rendering.
void WriteDocument(const std::string& name, const CalculationContext& context, bool cp1252,
                   std::string_view language, std::ostream& output) {
  // Opened before anything is written, so a document that is refused leaves standard output empty.
  const std::unique_ptr<DocumentController> document = OpenDocument(name, context, language);
  std::string text;
  document->Result().ForEachLine([&](std::string_view line) {
    if (cp1252) {
      text.append(line).append("\r\n");
    } else {
      cp1252::AppendAsUtf8(line, text);
      text += '\n';
    }
    // Tested after a whole line has been added, so a piece can exceed the size by part of a line,
    // but a line is not split between two pieces.
    if (text.size() >= kOutputPiece) {
      Emit(output, text);
      text.clear();
    }
    // Asks for the next line. A failed write does not pass through this result: Emit throws, and
    // the exception leaves ForEachLine and this function.
    return true;
  });
  // Writes what is left since the last full piece. This may be nothing, in which case the call
  // still flushes and tests the stream.
  Emit(output, text);
}

// The message with every control character written as an escape ("\n", "\x1B", "\u009B"),
// and every byte that is not part of well-formed UTF-8 as "\xHH": arguments and file names
// reach the terminal as one line of plain text, never as line breaks or escape sequences.
std::string OneLine(std::string_view message) {
  constexpr char kHex[] = "0123456789ABCDEF";
  const auto hex_byte = [&](unsigned char byte) {
    // The high four bits, then the low four, each as one digit: 0x1B gives 1 and B, written as
    // \x1B.
    return std::string{'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
  };
  std::string line;
  std::size_t i = 0;
  while (i < message.size()) {
    const auto lead = static_cast<unsigned char>(message[i]);
    if (lead < 0x80) {
      if (lead == '\n') {
        line += "\\n";
      } else if (lead == '\r') {
        line += "\\r";
      } else if (lead == '\t') {
        line += "\\t";
      } else if (lead < 0x20 || lead == 0x7F) {
        line += hex_byte(lead);
      } else {
        line += message[i];
      }
      ++i;
      continue;
    }
    // The leading bits give the length of the sequence: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is
    // 0xE, so three; 0xF0 >> 3 is 0x1E, so four. Other bytes, such as a continuation byte standing
    // alone, give 0 and are escaped.
    const std::size_t length = (lead >> 5) == 0x6    ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // The length is compared with what remains before a following byte is read. A message cut off
    // after two bytes of a three-byte character therefore has both bytes escaped, without a read
    // past its end.
    bool well_formed = length != 0 && i + length <= message.size();
    for (std::size_t k = 1; well_formed && k < length; ++k) {
      // Continuation bytes have the form 10xxxxxx; the loop stops at the first byte that does not.
      well_formed = (static_cast<unsigned char>(message[i + k]) & 0xC0) == 0x80;
    }
    if (!well_formed) {
      // Only the lead byte is escaped, and reading goes on with the byte after it, so a good
      // character behind a broken one is kept: 0xC3 followed by "A" becomes "\xC3A".
      line += hex_byte(lead);
      ++i;
      continue;
    }
    const auto second = static_cast<unsigned char>(message[i + 1]);
    if (lead == 0xC2 && second < 0xA0) {  // U+0080 to U+009F, the C1 controls
      line += "\\u00" + std::string{kHex[second >> 4], kHex[second & 0xF]};
    } else {
      line.append(message.substr(i, length));
    }
    i += length;
  }
  return line;
}

// One PDF file to make: its pages and its target. A job's place in the vector also numbers its
// document for the renderer and its entry in `appends`, so the order must stay the same throughout
// a run.
struct PdfJob {
  PrintSource document;
  std::filesystem::path path;
};

// Stages the files of jobs[next] onwards while the renderer makes them all in one run: each file's
// staging holds that of the next, the innermost runs the renderer, and each piece goes to its
// file's staging as it is made.
std::optional<FileError> StagePdfs(const PdfRenderer& renderer, const std::vector<PdfJob>& jobs,
                                   std::size_t next, std::vector<const AppendBytes*>& appends,
                                   StagedExport& staged, std::string& failure) {
  // The innermost call: the staging of every job is open now and `appends` is full. The renderer
  // gets the documents in the order of the jobs, so the number it passes with a piece picks the
  // staging of the right file. The lambda returns false for a number out of range or for a piece
  // that could not be appended.
  if (next == jobs.size()) {
    std::vector<const PrintSource*> documents;
    for (const PdfJob& job : jobs) documents.push_back(&job.document);
    failure = renderer(documents, [&appends](std::size_t document, std::string_view bytes) {
      return document < appends.size() && (*appends[document])(bytes);
    });
    // A renderer's failure is reported through `failure`, not as a file error; the enclosing
    // callbacks look at both.
    return std::nullopt;
  }
  std::optional<FileError> inner;
  // The append function belongs to the callback in which it is received, so the next file is
  // staged inside that callback and not after it. For a sheet and its key the calls nest as
  // Add(sheet), Add(key), renderer, and both files are open while the pages are made.
  std::optional<FileError> outer = staged.Add(jobs[next].path, [&](const AppendBytes& append) {
    appends[next] = &append;
    inner = StagePdfs(renderer, jobs, next + 1, appends, staged, failure);
    // False tells this file's staging that its content is incomplete, so a failure further in also
    // fails the files around it.
    return !inner && failure.empty();
  });
  // The inner error goes first, since it is the cause: an outer staging may fail merely because
  // its callback returned false.
  return inner ? inner : outer;
}

// Every target is checked before the pages are made, and the files are staged as they are made;
// they take their places when `staged` is committed.
void StagePdfs(const PdfRenderer& renderer, const std::vector<PdfJob>& jobs, StagedExport& staged) {
  for (const PdfJob& job : jobs) {
    // All targets are tested in a loop of their own, so a key that cannot be written is reported
    // before any page is rendered.
    if (const std::optional<FileError> failure = CheckWritableTarget(job.path)) {
      throw FileFailure{*failure};
    }
  }
  // Run may be handed an empty renderer. That matters only once a PDF is wanted, so the other
  // outputs work without one.
  if (!renderer) throw FileFailure{"cannot make PDF files here"};
  std::vector<const AppendBytes*> appends(jobs.size(), nullptr);
  std::string failure;
  const std::optional<FileError> error = StagePdfs(renderer, jobs, 0, appends, staged, failure);
  // The renderer's message goes before the file error, because a failed rendering makes the
  // callbacks return false and can thereby cause a file error that would hide the reason.
  if (!failure.empty()) throw FileFailure{failure};
  if (error) throw FileFailure{*error};
}

// Puts the staged files in place and turns an error into the exception that the callers already
// handle.
void Commit(StagedExport& staged) {
  if (const std::optional<FileError> failure = staged.Commit()) throw FileFailure{*failure};
}

// Names the command-line options to change, as the user typed no window fields. The pupils'
// refusals fall into the default here, but WriteClassSet answers those itself before it calls this
// function.
const char* RefusalForCommandLine(PracticeRefusal refusal) {
  switch (refusal) {
    case PracticeRefusal::kNoOperation:
      return "--ops must tick at least one operation to practise";
    case PracticeRefusal::kSuccessiveDivisionNeedsTwo:
      return "successive division (the fourth letter of --ops) is practised with --numbers 2";
    case PracticeRefusal::kTooFewExercises:
      return "these options do not give that many different exercises: choose a larger --max "
             "or a smaller --count";
    default:
      return "these options cannot make a practice sheet";
  }
}

// Declared ahead because WritePracticeSheet hands a class set over to it.
int WriteClassSet(const Options& options, PracticeOptions practice, const PdfRenderer& pdf,
                  std::ostream& error);

// The worksheet, its answer key and, when asked, the exercises as a document.
int WritePracticeSheet(const Options& options, const PdfRenderer& pdf, std::ostream& error) {
  // Starts from the sheet's own defaults and replaces only what was given on the command line.
  PracticeOptions practice;
  practice.exercises = options.count.value_or(practice.exercises);
  practice.numbers = options.numbers.value_or(practice.numbers);
  practice.largest = options.largest.value_or(practice.largest);
  // Copied only when --ops was given: the flags in Options start with all four operations, the
  // default of a plain calculation, and would otherwise override the sheet's NSSN.
  if (options.with_ops) practice.operations = options.flags;
  if (options.fraction_tasks) practice.fraction_tasks = *options.fraction_tasks;
  practice.venn_diagrams = options.venn;
  practice.language = options.language;
  if (options.seed) {
    practice.seed = *options.seed;
  } else {
    std::random_device device;
    // The remainder lies between 0 and kMaxSeed, the range that --seed accepts, so the seed shown
    // on the sheet can be typed again to get the same exercises.
    practice.seed = device() % (kMaxSeed + 1);
  }
  // Leaves before a sheet is made here, as a class set has a sheet for each pupil. The options
  // gathered so far, the seed among them, go along.
  if (!options.class_list.empty()) return WriteClassSet(options, std::move(practice), pdf, error);
  const PracticeExercises sheet = MakeExercises(practice);
  // A refusal comes from the chosen options and not from a file, so it ends with 2, and nothing
  // has been staged yet.
  if (sheet.refusal) {
    error << "orvanta-cli: " << RefusalForCommandLine(*sheet.refusal) << " (see --help)\n";
    return 2;
  }
  const PrintTexts print = *PrintTextsFor(practice.language);
  const CalculationTexts calculation = *CalculationTextsFor(practice.language);
  const SheetTexts texts{print, calculation, options.settings_line};
  const PrintDocument worksheet = WorksheetDocument(practice, sheet.exercises, texts);
  const PrintDocument key = AnswerKeyDocument(practice, sheet.exercises, texts);
  // The sheet, its key and the document are one piece of work: each is staged beside its
  // target, and they take their places only once all of them are written.
  try {
    if (!options.practice_document.empty()) {
      // Tested before the PDF files are rendered, so that an unusable document name is reported
      // without that work.
      if (const std::optional<FileError> failure = CheckWritableTarget(options.practice_document)) {
        throw FileFailure{*failure};
      }
    }
    StagedExport staged;
    StagePdfs(pdf, {{SourceOf(worksheet), options.worksheet}, {SourceOf(key), options.answers}},
              staged);
    if (!options.practice_document.empty()) {
      if (const std::optional<FileError> failure =
              staged.Add(options.practice_document,
                         Gravar_Documento(PracticeDocument(sheet.exercises, practice)))) {
        throw FileFailure{*failure};
      }
    }
    // Has to remain the last step: a failure while staging the PDF files or the document jumps
    // past it to the handler, and none of the files takes its place.
    Commit(staged);
  } catch (const FileFailure& e) {
    error << "orvanta-cli: " << OneLine(DescribeFailure(e, options.language))
          << (options.practice_document.empty()
                  ? " (nothing was written: the worksheet and its answer key go together)\n"
                  : " (nothing was written: the worksheet, its answer key and the document go "
                    "together)\n");
    return 1;
  }
  return 0;
}

// ---- Class sets (--class) ----

// A class set: the names read, then every sheet and the key made, then both files put in place
// together; a names file that cannot make a class set is refused before anything is written.
int WriteClassSet(const Options& options, PracticeOptions practice, const PdfRenderer& pdf,
                  std::ostream& error) {
  const PrintTexts print = *PrintTextsFor(practice.language);
  // Prints a failure and returns the exit code 1, so that each early exit below is a single return
  // statement.
  const auto fail = [&](const FileFailure& failure) {
    error << "orvanta-cli: " << OneLine(DescribeFailure(failure, options.language)) << "\n";
    return 1;
  };
  // Puts the name of the pupils' file before the reason, which arrives in code page 1252 and is
  // converted for the terminal.
  const auto refuse_names = [&](const std::string& reason) {
    return fail(FileFailure{ShortenedName(options.class_list) + ": " + cp1252::ToUtf8(reason)});
  };
  const FileRead read = ReadFile(options.class_list, kSmallFileLimit);
  if (!read.ok()) return fail(FileFailure{*read.error});
  PupilNames names = PupilNamesFromText(read.bytes);
  // Tested before the empty list, so a file with an unprintable name gets the message about that
  // name and not the one about missing pupils.
  if (names.unprintable) return refuse_names(UnprintableNameText(*names.unprintable, print));
  if (names.names.empty()) return refuse_names(NoPupilsText(print));
  // The names are moved out, so `names` must not be read after this line. MakeClassSet finds them
  // in the practice options.
  practice.pupils = std::move(names.names);

  const ClassSet set = MakeClassSet(practice);
  if (set.refusal) {
    // The same call can refuse for two reasons: trouble with the pupils is a fault in the names
    // file and ends with 1, while the remaining refusals concern the options and end with 2, as
    // for a single sheet.
    switch (*set.refusal) {
      case PracticeRefusal::kTooManyPupils:
      case PracticeRefusal::kPupilNameTooLong:
      case PracticeRefusal::kPupilNameUnprintable:
      case PracticeRefusal::kSamePupilTwice:
        return refuse_names(PracticeRefusalText(*set.refusal, practice, print));
      default:
        error << "orvanta-cli: " << RefusalForCommandLine(*set.refusal) << " (see --help)\n";
        return 2;
    }
  }
  const CalculationTexts calculation = *CalculationTextsFor(practice.language);
  const SheetTexts texts{print, calculation, options.settings_line};
  const PrintDocument worksheets = ClassWorksheetDocument(practice, set, texts);
  const PrintDocument key = ClassAnswerKeyDocument(practice, set, texts);
  try {
    // Both PDF files share one staging and one commit, as for a single sheet; here there is no
    // document to add.
    StagedExport staged;
    StagePdfs(pdf, {{SourceOf(worksheets), options.worksheet}, {SourceOf(key), options.answers}},
              staged);
    Commit(staged);
  } catch (const FileFailure& e) {
    return fail(e);
  }
  return 0;
}

}  // namespace

// Returns 0 when the work was done, 1 when a file or standard output failed, and 2 when the
// command line, a fraction exercise or the options of a sheet were refused. Messages go to
// `error`, so `output` carries nothing but the result.
int Run(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& error,
        const PdfRenderer& pdf) {
  // Searched before the options are parsed, so --help answers even beside a wrong option. It also
  // wins in the place of a value: "--open --help" prints the usage. After "--" it is an ordinary
  // text.
  for (const auto& argument : arguments) {
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h" || argument == "--version") {
      try {
        Emit(output, argument == "--version"
                         ? "orvanta-cli " + std::string(build_config::kVersion) + "\n"
                         : Usage());
      } catch (const OutputFailure& e) {
        // The default language, since --lang has not been read at this point.
        error << "orvanta-cli: " << DescribeOutputFailure(e, kDefaultLanguage.code) << "\n";
        return 1;
      }
      return 0;
    }
  }
  Options options;
  try {
    options = ReadOptions(arguments);
    // Refused before anything is written: one output would replace another, or the input.
    if (std::optional<std::string> shared = SharedFileMessage(RunFiles(options))) {
      // Thrown as a UsageError so that it is printed, and ends the run, like any other mistake in
      // the command line.
      throw UsageError{*shared};
    }
  } catch (const UsageError& e) {
    error << "orvanta-cli: " << OneLine(e.message) << " (see --help)\n";
    return 2;
  }
  // ReadOptions has made sure that --answers is set as well, so testing one of the two is enough.
  if (!options.worksheet.empty()) return WritePracticeSheet(options, pdf, error);

  FieldTexts texts;
  // Fields without a text hold "0", as the usage says, so "12 18" fills two fields and leaves
  // zeros in the others.
  texts.fill("0");
  for (std::size_t i = 0; i < options.texts.size(); ++i) texts[i] = options.texts[i];
  const CalculationTexts calculation_texts = *CalculationTextsFor(options.language);
  // Holds a view of the settings line and a reference to the texts, not copies, so `options` and
  // `calculation_texts` have to outlive it and must not be changed while it is in use.
  const CalculationContext context{options.settings_line, calculation_texts};
  const bool exports = WithExports(options);
  std::vector<std::string> lines;
  try {
    // Without exports a document goes straight to standard output in pieces, so `lines` stays
    // empty and the rest of this block is not needed.
    if (!exports && !options.document.empty()) {
      WriteDocument(options.document, context, options.cp1252, options.language, output);
      return 0;
    }
    // A document's working is read for each export as it is rendered, never held whole.
    std::unique_ptr<DocumentController> document;
    // The common form in which the exports receive their lines, whether these come from a fraction
    // exercise, typed numbers or a document.
    LineSource working;
    if (options.fractions) {
      const FractionParse parse = ParseFractionExercise(*options.fractions, options.task,
                                                        options.settings_line, options.method);
      // An exercise that cannot be read is the user's input and not a file failure, so it ends
      // with 2 like a usage error.
      if (!parse.ok()) {
        error << "orvanta-cli: "
              << OneLine(cp1252::ToUtf8(FractionRefusalMessage(parse.refusal, options.language)))
              << "\n";
        return 2;
      }
      // Needs the parsed exercise alone, so it leaves before the working is built.
      if (options.answer) {
        Emit(output, FractionAnswer(*parse.exercise) + "\n");
        return 0;
      }
      const FractionTexts fraction_texts = *FractionTextsFor(options.language);
      lines =
          FractionBlock(options.number, *parse.exercise,
                        FractionContext{options.settings_line, calculation_texts, fraction_texts});
      working = LinesOf(lines);
    } else if (options.document.empty()) {
      lines = Montar_Bloco(options.number, texts, options.flags, context).lines;
      working = LinesOf(lines);
    } else {
      document = OpenDocument(options.document, context, options.language);
      // Each call goes through the document again, so several exports can read it in turn. The
      // lambda refers to `document`, which is therefore declared outside this branch. Passing the
      // result of ForEachLine back lets an export learn whether the reading was cut short.
      working = [&document](const EachLine& each) { return document->Result().ForEachLine(each); };
    }
    // What the exports need to know besides the lines. An opened document gives its file name
    // without the folders, a typed calculation an empty name.
    ExportSubject subject{
        std::string(kProgramTitle),
        options.language,
        *BuscarTexto(Window::TForm1, "Msg_IdiomaHTML", options.language),
        options.document.empty()
            ? std::string()
            : cp1252::FromUtf8(std::filesystem::path(options.document).filename().string()),
        PrintTextsFor(options.language)->Msg_Pagina,
        SystemPaper(),
        [&pdf](const PrintSource& pages, const std::filesystem::path& path, StagedExport& staged) {
          // One page source and one target, staged in the export's own StagedExport. A failure
          // leaves as a FileFailure, so returning at all means success, and the result is an empty
          // optional.
          StagePdfs(pdf, {{pages, path}}, staged);
          return std::optional<FileError>();
        }};
    // ReadOptions refuses --pictures together with --fractions, so `texts` holds the numbers that
    // were typed whenever this branch is taken.
    if (options.pictures && !document) {
      subject.pictures = CalculationPictures(texts, options.settings_line, options.language);
    } else if (options.pictures) {
      // The document outlives the exports: it is seen, not owned.
      subject.pictures =
          DocumentPictures(std::shared_ptr<const CalculationBuffer>(std::shared_ptr<void>(),
                                                                    &document->Buffer_Calculos()),
                           options.settings_line, options.language);
    }
    // Each export takes its place before the next is made.
    for (const ExportFormatEntry& format : ExportFormats()) {
      // Indexed by the format's enum value, the same index under which ReadOptions stored the
      // name.
      const std::string& name = options.exports[static_cast<std::size_t>(format.format)];
      if (name.empty()) continue;
      // A new staging for each format: when a later export fails, the files committed before it
      // stay in place. A worksheet and its key share one staging instead, because they are useful
      // only together.
      StagedExport staged;
      std::optional<FileError> failure = format.stage(working, subject, name, staged);
      // Committed only when staging succeeded, so an incomplete export does not take the place of
      // an existing file.
      if (!failure) failure = staged.Commit();
      if (failure) throw FileFailure{*failure};
    }
    // Reached without exports only by typed numbers and fraction exercises, whose working is in
    // `lines`; a document has returned earlier.
    if (!exports) WriteLines(lines, options.cp1252, output);
  } catch (const FileFailure& e) {
    error << "orvanta-cli: " << OneLine(DescribeFailure(e, options.language)) << "\n";
    return 1;
  } catch (const OutputFailure& e) {
    error << "orvanta-cli: " << DescribeOutputFailure(e, options.language) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace orvanta::cli
