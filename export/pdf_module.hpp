#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "export/print_document.hpp"

// The PDF module: a small library built with Qt that makes the PDF files of printed documents.
// The command line program loads it only when it is asked for a PDF, so that its other uses
// never load Qt, and writes the files itself.
//
// The program carries its own copy of the C++ runtime while the module uses the system's
// (through Qt), so nothing of C++ crosses between them: the entry point and everything it
// exchanges are plain C, each side allocates and frees only its own memory, and no exception
// leaves either side. The version guards against a module left from another build.
extern "C" {

struct OrvantaPdfText {
  const char* data;  // code page 1252, not terminated
  std::size_t size;
};

struct OrvantaPdfLine {
  OrvantaPdfText text;
  int style;  // a LineStyle
};

// A shape of a picture (a SceneShape): `kind` 0 a line from (x, y) to (x2, y2), 1 an ellipse
// of centre (x, y) and radii (x2, y2), 2 a rectangle of corner (x, y) and size (x2, y2), filled
// when `filled`, 3 a text with its anchor's point at (x, y).
struct OrvantaPdfShape {
  int kind;
  double x, y, x2, y2;
  double line_width;
  unsigned colour;  // 0xRRGGBB
  int filled;
  unsigned fill;
  OrvantaPdfText text;
  double size;
  int bold;
  int anchor;  // a TextAnchor
};

struct OrvantaPdfPicture {
  double width;
  double height;
  const OrvantaPdfShape* shapes;
  std::size_t shape_count;
  OrvantaPdfText alternative;
};

struct OrvantaPdfGroup {
  const OrvantaPdfLine* lines;
  std::size_t line_count;
  int keep_together;
  int starts_page;
  const OrvantaPdfPicture* pictures;
  std::size_t picture_count;
};

// Receives a document's next group; the group is the caller's and lasts only for the call.
// Returns 0 to be given the next.
typedef int (*OrvantaPdfEachGroup)(void* context, const OrvantaPdfGroup* group);

// Gives each of a document's groups to `each` in order, as many times as asked, so that a
// document is never held whole. Returns 0 when it gave every group.
typedef int (*OrvantaPdfGroups)(void* context, OrvantaPdfEachGroup each, void* each_context);

struct OrvantaPdfDocument {
  OrvantaPdfText title;
  OrvantaPdfText name;
  OrvantaPdfText page_counter;
  double font_size;
  OrvantaPdfGroups groups;
  void* groups_context;
};

// Receives the next piece of the PDF file of document `document` (the documents' index), as it
// is made; the bytes are the module's and last only for the call. Returns 0 when it kept them;
// anything else stops the module.
typedef int (*OrvantaPdfSink)(void* context, std::size_t document, const char* bytes,
                              std::size_t size);

// The module's entry point: makes each document's PDF file in turn, on the paper of the system's
// locale, and hands it to `sink` a piece at a time. Returns 0 on success; otherwise leaves its
// reason in `error` (at most `error_size` bytes with the terminating zero).
typedef int (*OrvantaRenderPdfs)(int version, const OrvantaPdfDocument* documents,
                                 std::size_t count, OrvantaPdfSink sink, void* sink_context,
                                 char* error, std::size_t error_size);

}  // extern "C"

namespace orvanta {

inline constexpr int kPdfModuleVersion = 5;
inline constexpr const char* kPdfModuleFile = "liborvanta-pdf.so";
// Named after the version, so that a module of an older build, whose entry point took other
// arguments, is never called.
inline constexpr const char* kPdfModuleEntry = "orvanta_render_pdfs_v5";

// The program's side: documents seen through the C structures, their groups read from the
// documents' sources when the module asks. The documents must outlive the views.
class PdfModuleDocuments {
 public:
  explicit PdfModuleDocuments(const std::vector<const PrintSource*>& documents);
  PdfModuleDocuments(const PdfModuleDocuments&) = delete;
  PdfModuleDocuments& operator=(const PdfModuleDocuments&) = delete;

  const OrvantaPdfDocument* data() const { return documents_.data(); }
  std::size_t size() const { return documents_.size(); }

 private:
  std::vector<OrvantaPdfDocument> documents_;
};

// The module's side: a document seen through the C structures as a source, each group copied
// into its own memory while it is read, its pictures with it. A style outside LineStyle reads as
// kNormal, a shape of an unknown kind is left out. The structures must outlive the source.
PrintSource FromPdfModuleDocument(const OrvantaPdfDocument& document);

// `text` into a buffer of `size` bytes, cut short to fit with its terminating zero.
void CopyPdfModuleError(std::string_view text, char* buffer, std::size_t size);

}  // namespace orvanta
