#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "export/pdf_module.hpp"

namespace orvanta::cli {

// Makes the PDF files of documents, one for each, into `pdfs`; returns an error text, empty on
// success.
using PdfRenderer = std::function<std::string(const std::vector<const PrintDocument*>& documents,
                                              std::vector<std::string>& pdfs)>;

// The folder of the running program.
std::filesystem::path ProgramFolder();

// A renderer that loads the PDF module (kPdfModuleFile) when it is first used, from the first of
// `folders` that holds it. A missing or unusable module is an error that names the file.
PdfRenderer ModulePdfRenderer(std::vector<std::filesystem::path> folders);

}  // namespace orvanta::cli
