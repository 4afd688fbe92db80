#include "cli/pdf_output.hpp"

#include <dlfcn.h>

#include <optional>
#include <system_error>

namespace orvanta::cli {

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

PdfRenderer ModulePdfRenderer(std::vector<std::filesystem::path> folders) {
  return [folders = std::move(folders)](const std::vector<const PrintDocument*>& documents,
                                        std::vector<std::string>& pdfs) -> std::string {
    std::optional<std::filesystem::path> module;
    std::string tried;
    for (const std::filesystem::path& folder : folders) {
      std::error_code error;
      const std::filesystem::path candidate = (folder / kPdfModuleFile).lexically_normal();
      if (std::filesystem::is_regular_file(candidate, error)) {
        module = candidate;
        break;
      }
      tried += (tried.empty() ? "" : ", ") + candidate.string();
    }
    if (!module) {
      return std::string("cannot make PDF files: the PDF module ") + kPdfModuleFile +
             " is missing (looked for " + tried + ")";
    }
    // Loaded once and kept for the rest of the run: Qt does not expect to be unloaded.
    void* handle = dlopen(module->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* reason = dlerror();
      return "cannot make PDF files: the PDF module " + module->string() + " cannot be loaded" +
             (reason != nullptr ? std::string(" (") + reason + ")" : std::string());
    }
    auto* render = reinterpret_cast<RenderPdfsFunction>(dlsym(handle, kPdfModuleEntry));
    if (render == nullptr) {
      return "cannot make PDF files: " + module->string() + " is not the PDF module";
    }
    std::string error;
    pdfs.clear();
    render(kPdfModuleVersion, &documents, &pdfs, &error);
    if (error.empty() && pdfs.size() != documents.size()) {
      error = "the PDF module made " + std::to_string(pdfs.size()) + " files for " +
              std::to_string(documents.size()) + " documents";
    }
    return error;
  };
}

}  // namespace orvanta::cli
