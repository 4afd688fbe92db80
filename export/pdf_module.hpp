#pragma once

#include <string>
#include <vector>

#include "export/print_document.hpp"

// The PDF module: a small library built with Qt that makes the PDF files of printed documents.
// The command line program loads it only when it is asked for a PDF, so that its other uses
// never load Qt, and writes the files itself. Module and program come from one build and
// exchange these C++ types directly; the version guards against a module left from another
// build.
namespace orvanta {

inline constexpr int kPdfModuleVersion = 2;
inline constexpr const char* kPdfModuleFile = "liborvanta-pdf.so";
inline constexpr const char* kPdfModuleEntry = "orvanta_render_pdfs";

// The module's entry point: makes each document's PDF file, on the paper of the system's
// locale, into `pdfs` (one for each document, in order). On failure leaves its reason in
// `error`, which stays empty on success.
using RenderPdfsFunction = void (*)(int version, const std::vector<const PrintDocument*>* documents,
                                    std::vector<std::string>* pdfs, std::string* error);

}  // namespace orvanta
