/*
 * Holds the settings lines in memory and writes a changed first line back to disk. Loading and
 * reloading share one helper that yields at least one line, which is what lets Linha_Config take
 * the front without a check. Saving works from the file's present content, not from the lines held
 * in memory, so a caller must reload afterwards to see the new line.
 */
#include "settings/settings_store.hpp"

#include "calculation/number_format.hpp"
#include "files/text_file.hpp"
#include "text/cp1252.hpp"

namespace orvanta {
namespace {

std::vector<std::string> LinesOrDefault(const std::optional<std::string>& content) {
  std::vector<std::string> lines;
  if (content) lines = SplitLines(*content);
  if (lines.empty()) lines.emplace_back(kDefaultSettingsLine);
  // The settings window never writes a control character; one put in by hand would reach every
  // number as a symbol (a tab or an escape sequence in the working and the exports).
  if (cp1252::HoldsControl(lines.front())) lines.front() = kDefaultSettingsLine;
  return lines;
}

}  // namespace

Lista_Config::Lista_Config() : lines_{std::string(kDefaultSettingsLine)} {}

void Lista_Config::LoadContent(const std::optional<std::string>& content) {
  lines_ = LinesOrDefault(content);
}

void Lista_Config::Carregar_Config(const std::filesystem::path& file) {
  LoadContent(ReadFileIfPresent(file, kSmallFileLimit));
}

void Lista_Config::ReloadContent(const std::optional<std::string>& content) {
  lines_ = LinesOrDefault(content);
}

void Lista_Config::Recarregar_Config(const std::filesystem::path& file) {
  ReloadContent(ReadFileIfPresent(file, kSmallFileLimit));
}

// The default choice gives ",2N.10": decimal symbol, places, S or N, grouping symbol, grouping
// entry, leading-zero entry. With "." chosen for both symbols the result is the same line, so the
// two stay distinct.
std::string ComposeLinha_Config(const SettingsChoice& choice) {
  std::string line;
  if (choice.SimboloA == choice.SimboloD) {
    line += ',';
  } else {
    line += choice.SimboloD;
  }
  line += std::to_string(choice.CasasD);
  line += choice.OcultarD ? 'S' : 'N';
  if (choice.SimboloA == choice.SimboloD) {
    line += '.';
  } else {
    line += choice.SimboloA;
  }
  line += std::to_string(choice.Agrupamento);
  line += std::to_string(choice.Zero);
  return line;
}

std::string Gravar_ConfigContent(const std::optional<std::string>& current,
                                 const SettingsChoice& choice) {
  std::vector<std::string> lines;
  if (current) lines = SplitLines(*current);
  // Empty content still needs a line for the composed one to replace.
  if (lines.empty()) lines.emplace_back();
  lines.front() = ComposeLinha_Config(choice);
  return JoinLines(lines);
}

std::optional<FileError> Gravar_Config(const SettingsChoice& choice,
                                       const std::filesystem::path& file) {
  FileRead current = ReadFile(file, kSmallFileLimit);
  // A missing file counts as having no lines and the save goes on; another read error ends it
  // before anything is written.
  if (!current.ok() && current.error->code != std::errc::no_such_file_or_directory) {
    return current.error;
  }
  return WriteFileAtomically(
      file, Gravar_ConfigContent(
                current.ok() ? std::optional(std::move(current.bytes)) : std::nullopt, choice));
}

}  // namespace orvanta
