#include "cli/cli.hpp"

#include <optional>
#include <sstream>

#include "build_config.hpp"
#include "calculation/calculation_block.hpp"
#include "calculation/calculation_texts.hpp"
#include "calculation/cp1252.hpp"
#include "calculation/number_format.hpp"
#include "document/calculation_buffer.hpp"
#include "document/document_file.hpp"
#include "document/recalculation.hpp"
#include "document/text_file.hpp"
#include "export/result_export.hpp"
#include "localization/catalogue.hpp"
#include "localization/file_error_texts.hpp"

namespace orvanta::cli {
namespace {

constexpr const char* kUsage =
    "Usage: orvanta-cli [--lang EN|ES|PT] [--config LINE] [--ops FLAGS] [--number N] [--cp1252]\n"
    "                   [--html OUT] [--rtf OUT] [--] [TEXT ...]\n"
    "       orvanta-cli --open FILE [--lang EN|ES|PT] [--config LINE] [--cp1252]\n"
    "                   [--html OUT] [--rtf OUT]\n"
    "\n"
    "Prints the working of one calculation, as the Orvanta window writes it, or the whole\n"
    "result view that opening a document would show.\n"
    "\n"
    "  TEXT           up to ten numbers exactly as typed into the value fields (missing ones\n"
    "                 are \"0\"); put -- before a text that starts with \"-\"\n"
    "  --lang CODE    language of the working: EN, ES or PT (default EN)\n"
    "  --config LINE  number-format settings line (default \",2N.10\")\n"
    "  --ops FLAGS    four letters S or N: decomposition, LCM, GCD, successive division\n"
    "                 (default SSSS)\n"
    "  --number N     the calculation number (default 1)\n"
    "  --cp1252       write the code page 1252 bytes with CR LF line ends\n"
    "  --open FILE    recalculate every calculation of the document FILE\n"
    "  --html OUT     write the working as an HTML page to OUT (its logo beside it, .bmp)\n"
    "                 instead of printing it\n"
    "  --rtf OUT      write the working as an RTF document to OUT instead of printing it\n"
    "  --help         show this text\n"
    "  --version      show the release\n";

struct Options {
  std::string language = "EN";
  std::string settings_line = std::string(kDefaultSettingsLine);
  OperationFlags flags{true, true, true, true};
  std::string number = "1";
  bool cp1252 = false;
  std::vector<std::string> texts;
  std::string document;
  std::string html;
  std::string rtf;
  bool with_ops_or_number = false;
};

struct UsageError {
  std::string message;
};

bool ValidFlags(const std::string& flags) {
  if (flags.size() != 4) return false;
  for (char c : flags) {
    if (c != 'S' && c != 'N' && c != 's' && c != 'n') return false;
  }
  return true;
}

bool ValidNumber(const std::string& number) {
  if (number.empty() || number.size() > 9 || number[0] == '0') return false;
  for (char c : number) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

Options ReadOptions(const std::vector<std::string>& arguments) {
  Options options;
  bool end_of_options = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (end_of_options || argument.empty() || argument[0] != '-') {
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
    const bool with_value = argument == "--lang" || argument == "--config" || argument == "--ops" ||
                            argument == "--number" || argument == "--open" ||
                            argument == "--html" || argument == "--rtf";
    if (!with_value) throw UsageError{"unknown option '" + argument + "'"};
    if (i + 1 >= arguments.size()) throw UsageError{"option " + argument + " needs a value"};
    const std::string& value = arguments[++i];
    if (argument == "--lang") {
      if (!CalculationTextsFor(value)) {
        throw UsageError{"--lang must be EN, ES or PT, not '" + value + "'"};
      }
      options.language = value;
    } else if (argument == "--open" || argument == "--html" || argument == "--rtf") {
      if (value.empty()) throw UsageError{"option " + argument + " needs a file name"};
      (argument == "--open"   ? options.document
       : argument == "--html" ? options.html
                              : options.rtf) = value;
    } else if (argument == "--config") {
      options.settings_line = cp1252::FromUtf8(value);
    } else if (argument == "--ops") {
      if (!ValidFlags(value)) {
        throw UsageError{"--ops must be four letters S or N, not '" + value + "'"};
      }
      options.flags = ChekBox_Mostrar(value);
      options.with_ops_or_number = true;
    } else {
      if (!ValidNumber(value)) {
        throw UsageError{"--number must be a whole number from 1 to 999999999, not '" + value +
                         "'"};
      }
      options.number = value;
      options.with_ops_or_number = true;
    }
  }
  if (options.texts.size() > kFieldCount) {
    throw UsageError{"at most 10 texts, got " + std::to_string(options.texts.size())};
  }
  if (!options.document.empty() && !options.texts.empty()) {
    throw UsageError{"no TEXT can be given with --open"};
  }
  if (!options.document.empty() && options.with_ops_or_number) {
    throw UsageError{"--ops and --number come from the document with --open"};
  }
  return options;
}

// A file that could not be read or written, or a document that was refused.
struct FileFailure {
  std::string message;
};

// The one place where a file error becomes the CLI's words: the file, then the reason.
std::string DescribeFileError(const FileError& error) {
  return error.path.string() + ": " + cp1252::ToUtf8(FileErrorReason(error, "EN"));
}

const char* RefusalReason(DocumentRefusal refusal) {
  switch (refusal) {
    case DocumentRefusal::kWithoutFirstLine:
      return "the file is empty";
    case DocumentRefusal::kInvalidCount:
      return "its first line is not a whole number of calculations";
    case DocumentRefusal::kInsufficientLines:
      return "it holds fewer lines than its number of calculations needs";
  }
  return "it is not an Orvanta document";
}

std::vector<std::string> DocumentLines(const std::string& name, const CalculationContext& context) {
  const FileRead read = ReadFile(name, kDocumentFileLimit);
  if (!read.ok()) throw FileFailure{DescribeFileError(*read.error)};
  const DocumentReading reading = Ler_Documento(read.bytes);
  if (reading.refusal) {
    throw FileFailure{name + ": not an Orvanta document: " + RefusalReason(*reading.refusal)};
  }
  return RecalculateDocument(reading, context).result_lines;
}

void WriteLines(const std::vector<std::string>& lines, bool cp1252, std::ostream& output) {
  std::string text;
  for (const auto& line : lines) {
    text += cp1252 ? line : cp1252::ToUtf8(line);
    text += cp1252 ? "\r\n" : "\n";
  }
  output.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

int Run(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& error) {
  for (const auto& argument : arguments) {
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h") {
      output << kUsage;
      return 0;
    }
    if (argument == "--version") {
      output << "orvanta-cli " << build_config::kVersion << "\n";
      return 0;
    }
  }
  Options options;
  try {
    options = ReadOptions(arguments);
  } catch (const UsageError& e) {
    error << "orvanta-cli: " << e.message << " (see --help)\n";
    return 2;
  }

  FieldTexts texts;
  texts.fill("0");
  for (std::size_t i = 0; i < options.texts.size(); ++i) texts[i] = options.texts[i];
  const CalculationTexts calculation_texts = *CalculationTextsFor(options.language);
  const CalculationContext context{options.settings_line, calculation_texts};
  std::vector<std::string> lines;
  try {
    lines = options.document.empty()
                ? Montar_Bloco(options.number, texts, options.flags, context).lines
                : DocumentLines(options.document, context);
    const std::string title(kProgramTitle);
    if (!options.html.empty()) {
      const std::string html_language =
          *BuscarTexto(Window::TForm1, "Msg_IdiomaHTML", options.language);
      if (const std::optional<FileError> failure =
              ExportHtml(lines, title, html_language, build_config::kSiteAddress, options.html)) {
        throw FileFailure{DescribeFileError(*failure)};
      }
    }
    if (!options.rtf.empty()) {
      if (const std::optional<FileError> failure =
              ExportRtf(lines, title, options.language, SystemPaper(), options.rtf)) {
        throw FileFailure{DescribeFileError(*failure)};
      }
    }
  } catch (const FileFailure& e) {
    error << "orvanta-cli: " << e.message << "\n";
    return 1;
  }
  if (options.html.empty() && options.rtf.empty()) WriteLines(lines, options.cp1252, output);
  return 0;
}

}  // namespace orvanta::cli
