// The PDF module of the command line program (liborvanta-pdf.so), loaded only to make PDFs.

#include "export/pdf_module.hpp"

#include <QGuiApplication>
#include <memory>

#include "export/ui/page_painter.hpp"

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" __attribute__((visibility("default"))) void orvanta_render_pdfs(
    int version, const std::vector<const orvanta::PrintDocument*>* documents,
    std::vector<std::string>* pdfs, std::string* error) {
  if (version != orvanta::kPdfModuleVersion) {
    *error = "the PDF module belongs to another version of the program";
    return;
  }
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
  const QPageSize paper = orvanta::ui::LocalePaper();
  for (const orvanta::PrintDocument* document : *documents) {
    const QByteArray bytes = orvanta::ui::PdfBytes(*document, paper);
    if (bytes.isEmpty()) {
      *error = "the pages could not be painted";
      break;
    }
    pdfs->emplace_back(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }
  application.reset();
  qInstallMessageHandler(previous);
}
