#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/text_file.hpp"

// CONFIG.INI, the number-format settings file: line 1 is the six-character settings line
// Linha_Config (decoded by Ler_Config in calculation/number_format.hpp); further lines are
// ignored by the readers and kept unchanged by the writer. Texts are code page 1252.
namespace orvanta {

// The main window's copy of the file's lines.
class Lista_Config {
 public:
  // Holds the default line ",2N.10" until something is loaded.
  Lista_Config();

  // Start-up: the file's lines; the single default line when the file is missing or
  // unreadable or has no line. A first line holding a control character is replaced by the
  // default line (the other lines stay). The file is neither created nor changed.
  void Carregar_Config(const std::filesystem::path& file);
  // The same from the file's content (nothing: no file).
  void LoadContent(const std::optional<std::string>& content);

  // After the settings window has saved: the file's lines again. Should the file have
  // vanished, be unreadable or hold no line, the default line is used, so a line is always
  // there.
  void Recarregar_Config(const std::filesystem::path& file);
  void ReloadContent(const std::optional<std::string>& content);

  // The first line: what every number shown or read goes by.
  const std::string& Linha_Config() const { return lines_.front(); }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// The values chosen in the settings window. The symbols are the texts of the two symbol
// boxes: one character, or empty.
struct SettingsChoice {
  std::string SimboloD = ",";
  int CasasD = 2;
  bool OcultarD = false;
  std::string SimboloA = ".";
  int Agrupamento = 1;
  int Zero = 0;
};

// The settings line for the chosen values: equal symbols are written as "," and "."; an empty
// symbol is written as nothing, which makes the line shorter.
std::string ComposeLinha_Config(const SettingsChoice& choice);

// The file's new content: its current lines (none when `current` is nothing) with line 1 replaced
// by the composed line, each line followed by CR LF.
std::string Gravar_ConfigContent(const std::optional<std::string>& current,
                                 const SettingsChoice& choice);

// Writes the composed line as line 1 of the file, keeping its other lines, and replaces the
// file atomically. On failure the old file is left as it was. A file that exists but cannot be
// read is not overwritten (its other lines would be lost). Lista_Config is not touched.
std::optional<FileError> Gravar_Config(const SettingsChoice& choice,
                                       const std::filesystem::path& file);

}  // namespace orvanta
