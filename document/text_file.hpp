#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program's text files: lists of lines, written with CR LF after every line, read with
// CR LF, LF or CR as line ends (text after the last line break is a last line; a final line
// break adds no empty line).
namespace orvanta {

std::vector<std::string> DividirLinhas(std::string_view bytes);
std::string JuntarLinhas(const std::vector<std::string>& linhas);

// The whole file, or nothing when it does not exist or cannot be read.
std::optional<std::string> LerArquivo(const std::filesystem::path& caminho);

// Replaces the file atomically: writes a temporary file in the same folder, then renames it
// over the target, so a failure never leaves a half-written file. Returns an error text
// (empty on success) naming the file and the reason.
std::string GravarArquivoAtomico(const std::filesystem::path& caminho, std::string_view bytes);

}  // namespace orvanta
