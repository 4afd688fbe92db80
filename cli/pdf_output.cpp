/*
 * Makes PDF files through a shared module that is looked up and loaded when the renderer runs, not
 * when the program starts. The renderer tries the given folders in order, resolves the module's
 * entry function and hands it the documents with KeepPiece as callback, which forwards every piece
 * to the caller's `write`. Each failure comes back as an error text, and an empty text means
 * success.
 */
#include "cli/pdf_output.hpp"

#include <dlfcn.h>

#include <optional>
#include <system_error>

namespace orvanta::cli {
namespace {

// Called by the module with each piece of a file; no exception may go back into it.
int KeepPiece(void* context, std::size_t document, const char* bytes, std::size_t size) {
  try {
    // `context` is the address of the caller's PdfPiece, passed through the module untouched. 0
    // tells the module the piece was kept, 1 that it was refused.
    return (*static_cast<const PdfPiece*>(context))(document, std::string_view(bytes, size)) ? 0
                                                                                             : 1;
  } catch (...) {
    return 1;
  }
}

}  // namespace

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // An unreadable link gives an empty path instead of an exception.
  return error ? std::filesystem::path() : program.parent_path();
}

PdfRenderer ModulePdfRenderer(std::vector<std::filesystem::path> folders) {
  return [folders = std::move(folders)](const std::vector<const PrintSource*>& documents,
                                        const PdfPiece& write) -> std::string {
    std::optional<std::filesystem::path> module;
    std::string tried;
    for (const std::filesystem::path& folder : folders) {
      std::error_code error;
      const std::filesystem::path candidate = (folder / kPdfModuleFile).lexically_normal();
      // The overload with `error` returns false for a folder that is absent or unreadable, so the
      // search goes on to the next one.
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
    // RTLD_NOW makes unresolved symbols fail here instead of in the middle of a rendering.
    if (handle == nullptr) {
      const char* reason = dlerror();
      return "cannot make PDF files: the PDF module " + module->string() + " cannot be loaded" +
             (reason != nullptr ? std::string(" (") + reason + ")" : std::string());
    }
    auto* render = reinterpret_cast<OrvantaRenderPdfs>(dlsym(handle, kPdfModuleEntry));
    if (render == nullptr) {
      return "cannot make PDF files: " + module->string() +
             " is not the PDF module of this version of the program";
    }
    const PdfModuleDocuments request(documents);
    // Zeroed so that a module that fails without writing a reason leaves an empty string, which
    // selects the general text below.
    char reason[512] = {};
    // The cast only fits the `void*` parameter: KeepPiece turns it back into a const PdfPiece.
    const int status = render(kPdfModuleVersion, request.data(), request.size(), KeepPiece,
                              const_cast<PdfPiece*>(&write), reason, sizeof reason);
    if (status == 0) return {};
    return reason[0] != '\0' ? std::string(reason) : std::string("the PDF module failed");
  };
}

}  // namespace orvanta::cli
