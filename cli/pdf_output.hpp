#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "export/pdf_module.hpp"

namespace orvanta::cli {

// Makes the PDF file of each document in turn, handing `write` each piece as it is made (the
// document's index, the bytes; false when the piece cannot be kept); returns an error text, empty
// on success.
using PdfPiece = std::function<bool(std::size_t document, std::string_view bytes)>;
using PdfRenderer = std::function<std::string(const std::vector<const PrintSource*>& documents,
                                              const PdfPiece& write)>;

// The folder of the running program.
std::filesystem::path ProgramFolder();

// A renderer that loads the PDF module (kPdfModuleFile) when it is first used, from the first of
// `folders` that holds it. A missing or unusable module is an error that names the file.
PdfRenderer ModulePdfRenderer(std::vector<std::filesystem::path> folders);

}  // namespace orvanta::cli
