// The PDF module of the command line program (liborvanta-pdf.so), loaded only to make PDFs.
// Only its C entry point is seen from outside; see export/pdf_module.hpp for why.

#include "export/pdf_module.hpp"

#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>

#include "export/ui/page_painter.hpp"

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Makes the files; returns the reason for failing, empty on success.
std::string RenderPdfs(const OrvantaPdfDocument* documents, std::size_t count, OrvantaPdfSink sink,
                       void* sink_context) {
  // Fonts and painting need a GUI application; the offscreen platform needs no display.
  static int argc = 3;
  static char program[] = "orvanta-cli";
  static char platform_option[] = "-platform";
  static char platform[] = "offscreen";
  static char* argv[] = {program, platform_option, platform, nullptr};
  std::unique_ptr<QGuiApplication> application;
  const QtMessageHandler previous = qInstallMessageHandler(Quiet);
  if (QCoreApplication::instance() == nullptr) {
    application = std::make_unique<QGuiApplication>(argc, argv);
  }
  std::string failure;
  const QPageSize paper = orvanta::ui::LocalePaper();
  for (std::size_t i = 0; i < count && failure.empty(); ++i) {
    bool kept = true;
    const bool whole = orvanta::ui::WritePdfPieces(
        orvanta::FromPdfModuleDocument(documents[i]), paper, [&](std::string_view bytes) {
          kept = sink(sink_context, i, bytes.data(), bytes.size()) == 0;
          return kept;
        });
    if (!kept) {
      failure = "the PDF file could not be kept";
    } else if (!whole) {
      failure = "the pages could not be painted";
    }
  }
  application.reset();
  qInstallMessageHandler(previous);
  return failure;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int orvanta_render_pdfs_v5(
    int version, const OrvantaPdfDocument* documents, std::size_t count, OrvantaPdfSink sink,
    void* sink_context, char* error, std::size_t error_size) noexcept {
  std::string failure;
  try {
    failure = version != orvanta::kPdfModuleVersion
                  ? "the PDF module belongs to another version of the program"
                  : RenderPdfs(documents, count, sink, sink_context);
  } catch (const std::bad_alloc&) {
    orvanta::CopyPdfModuleError("the PDF module ran out of memory", error, error_size);
    return 1;
  } catch (const std::exception& e) {
    if (error != nullptr && error_size > 0) {
      std::snprintf(error, error_size, "the PDF module failed: %s", e.what());
    }
    return 1;
  } catch (...) {
    orvanta::CopyPdfModuleError("the PDF module failed", error, error_size);
    return 1;
  }
  orvanta::CopyPdfModuleError(failure, error, error_size);
  return failure.empty() ? 0 : 1;
}

// The entry point has exactly the type the program calls it through.
[[maybe_unused]] constexpr OrvantaRenderPdfs kEntryPoint = &orvanta_render_pdfs_v5;
