/*
 * Turns the lines of a working into an HTML page, an RTF document or a staged PDF, and offers the
 * three through one table of formats. The head of an HTML or RTF file depends on the widest line,
 * so the lines are read once for that width and again to be written. HtmlWorkingLines and
 * RtfWorkingLines make the markup for both routes: the Gerar functions collect it in a vector, the
 * Stage functions stream it through an append callback. The streamed files gather in a
 * StagedExport, and nothing takes its place until the caller calls Commit.
 */
#include "export/result_export.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "build_config.hpp"
#include "export/logo.hpp"
#include "export/print_document.hpp"
#include "export/scene_svg.hpp"
#include "export/scene_wmf.hpp"
#include "files/text_file.hpp"
#include "localization/languages.hpp"

namespace orvanta {

namespace {

// "Nº[" in code page 1252.
constexpr std::string_view kHeaderStart = "N\xBA[";

// The working's paragraph: ten tab stops every 959 twips.
constexpr std::string_view kWorkingParagraph =
    "\\pard\\tx0\\tx959\\tx1918\\tx2877\\tx3836\\tx4795\\tx5754\\tx6713\\tx7672\\tx8631";

// The views need to last only for the call, so callers may pass temporaries such as
// std::to_string(...) straight into the list.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string line;
  for (const std::string_view part : parts) line += part;
  return line;
}

// "7.5" for 15 half points.
std::string Points(int half_points) {
  return std::to_string(half_points / 2) + (half_points % 2 != 0 ? ".5" : "");
}

// Screen: lines never wrap, a wide block scrolls. Print: the page turns and the font shrinks so
// the widest line that can fit does; a line too wide even at the smallest size wraps rather than
// being cut.
std::string HtmlStyles(std::size_t widest_line) {
  const PageLayout layout = LayoutForAnyPaper(widest_line);
  // The !important is needed because the working's div sets font-size:10pt in its own style
  // attribute, which would otherwise win over this sheet in print.
  return Join({"<style type=\"text/css\">pre, pre div {white-space:pre;} @page {",
               layout.landscape ? "size:landscape; " : "",
               "margin:20mm;} @media print {table, td {width:auto;} pre, pre div "
               "{white-space:pre-wrap; font-size:",
               Points(layout.font_half_points), "pt !important;}}</style>"});
}

// The parameter is unsigned so that the shift gives 0 to 15 for bytes above 0x7F too: 0xBA gives
// "ba".
std::string HexByte(unsigned char byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  return {kHex[byte >> 4], kHex[byte & 0x0F]};
}

// The page: paper, orientation and margins.
std::string RtfPage(const PaperSize& size, bool landscape) {
  const std::string margin = std::to_string(kPageMarginTwips);
  // PaperSize holds the upright measures. Landscape swaps them here as well as setting \landscape,
  // so the size and the flag agree.
  const int width = landscape ? size.height : size.width;
  const int height = landscape ? size.width : size.height;
  return Join({"\\paperw", std::to_string(width), "\\paperh", std::to_string(height), "\\margl",
               margin, "\\margr", margin, "\\margt", margin, "\\margb", margin,
               landscape ? "\\landscape" : ""});
}

}  // namespace

// Give it the raw code page 1252 line. After EscapeRtf the º is \'ba, and in UTF-8 it is two
// bytes, so neither form would match.
bool IsCalculationHeader(std::string_view line) {
  return line.starts_with(kHeaderStart);
}

bool IsDivisionTableRow(std::string_view line) {
  return line.find(" |") != std::string_view::npos;
}

// One pass over the original text, so the "&" of an entity just written is not escaped again:
// "a<b&c" gives "a&lt;b&amp;c". Bytes above 0x7F pass through unchanged, as the page is written in
// a one-byte character set.
std::string EscapeHtmlText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// The single quote is left as it is, so the result belongs only between double quotes.
std::string EscapeHtmlAttribute(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (c == '"') {
      escaped += "&quot;";
    } else {
      escaped += EscapeHtmlText(std::string_view(&c, 1));
    }
  }
  return escaped;
}

// "/" is encoded too, so this takes a single file name and not a path. A space gives "%20", and
// the UTF-8 bytes C3 A9 give "%C3%A9".
std::string PercentEncode(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // The ranges are spelled out because std::isalnum depends on the locale and could let bytes
    // above 0x7F through.
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                            byte == '_' || byte == '~';
    if (unreserved) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

std::string EscapeRtf(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '{' || c == '}') {
      escaped += '\\';
      // The backslash is added in the same step as the character, so it is not itself escaped
      // again.
      escaped += c;
    } else if (c == '\t') {
      // Tested before the control range below, which would otherwise write the tab as \'09. The
      // space ends the control word and is not printed: "a", tab, "b" gives "a\tab b".
      escaped += "\\tab ";
    } else if (byte < 0x20 || byte > 0x7E) {
      escaped += "\\'" + HexByte(byte);
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// With a limit of 100, lines of 40, 95 and 130 characters give 95: the line of 130 wraps whatever
// the layout, so it must not shrink the type for the rest. The result is 0 when there are no lines
// or all are too wide.
std::size_t DecidingWidth(const std::vector<std::string>& lines, std::size_t longest_kept_whole) {
  std::size_t widest = 0;
  for (const std::string& line : lines) {
    if (line.size() <= longest_kept_whole) widest = std::max(widest, line.size());
  }
  return widest;
}

namespace {

// The widest line that either paper keeps whole decides the page's print styles.
std::size_t HtmlKeptWhole() {
  // The page cannot know which paper the reader prints on, so the smaller limit is taken.
  return std::min(LongestLineKeptWhole(Paper::A4), LongestLineKeptWhole(Paper::Letter));
}

// The working's monospaced block, opened in the head and again after each block's pictures.
constexpr std::string_view kHtmlWorkingStart =
    "<pre><div style=\"font-family:Lucida Console,monospace;font-size:10pt;text-align:left;\">";

// The page's lines above the working, its styles made for `deciding_width`.
std::vector<std::string> HtmlHead(std::string_view title, std::string_view language_code,
                                  std::string_view site_address, std::string_view image_file_name,
                                  std::size_t deciding_width) {
  const std::string title_text = EscapeHtmlText(title);
  // The title stands both in element content and in double-quoted attributes, so each place gets
  // its own escaping.
  const std::string title_attribute = EscapeHtmlAttribute(title);
  std::vector<std::string> page;
  page.emplace_back(
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
      "\"http://www.w3.org/TR/html4/loose.dtd\">");
  page.push_back(Join({"<html><head><TITLE> ", title_text, " - Pellcrest</TITLE>"}));
  // Browsers read the label iso-8859-1 as windows-1252, so the code page 1252 bytes of the working
  // show as they are.
  page.emplace_back("<meta http-equiv=\"Content-type\" content=\"text/html; charset=iso-8859-1\">");
  page.push_back(Join({"<meta http-equiv=\"Content-Language\" content=\"",
                       EscapeHtmlAttribute(language_code), "\">"}));
  page.push_back(Join({"<meta name=Generator content=\"", title_attribute, "\">"}));
  page.push_back(Join({"<meta name=Originator content=\"", title_attribute, "\">"}));
  page.push_back(HtmlStyles(deciding_width));
  page.emplace_back("</head><body>");
  page.emplace_back(
      "<table width=\"800px\" style=\"border-style:none;border-width:0px;margin:0px 0px 0px "
      "0px;\" cellspacing=\"0\" cellpadding=\"0\">");
  // Encoding the name also covers ":", which in a relative address could otherwise be read as the
  // end of a scheme. The link's address is only escaped for the attribute, since percent-encoding
  // would destroy its "://".
  page.push_back(Join({"<tr><td width=\"140px\"><a href=\"", EscapeHtmlAttribute(site_address),
                       "\"><img src=\"", EscapeHtmlAttribute(PercentEncode(image_file_name)),
                       "\" alt=\"", title_attribute,
                       "\" style=\"border-style:none;border-width:0px;margin:1px 1px 1px "
                       "1px;\"></a></td>"}));
  page.push_back(
      Join({"<td width=\"660px\"><span style=\"font-family:Arial;font-size:16pt;"
            "font-weight:bold;text-align:center;\">",
            title_text, "</span></td></tr>"}));
  // The cell, the row, the table and the monospaced block stay open here for the working;
  // kHtmlTail closes them.
  page.push_back(Join({"<tr><td colspan=\"2\">", kHtmlWorkingStart}));
  return page;
}

// The bold tags are put round text that is already escaped; the other way round they would show as
// text.
std::string HtmlWorkingLine(std::string_view line) {
  const std::string text = EscapeHtmlText(line);
  return IsCalculationHeader(line) ? Join({"<b>", text, "</b>"}) : text;
}

// Closes in reverse order what HtmlHead left open. It also fits after a block's pictures, because
// HtmlWorkingLines opens kHtmlWorkingStart again behind them.
constexpr std::string_view kHtmlTail = "</div></pre></td></tr></table></body></html>";

// The lines of the working, each followed by the pictures of the block it ends, if any: the
// monospaced block is closed around them.
class HtmlWorkingLines {
 public:
  // `pictures` is kept by reference and must outlive this object; `out` is owned.
  HtmlWorkingLines(const BlockPictures& pictures, std::function<void(std::string_view)> out)
      : pictures_(pictures), out_(std::move(out)) {}

  void Add(std::string_view line) {
    // No break tag is needed: the line end written after each piece breaks the line inside the pre
    // element.
    out_(HtmlWorkingLine(line));
    if (!pictures_) return;
    // ends_ carries its state from line to line, so with pictures on it must be given each line
    // once and in order, separators included.
    const std::optional<std::string> header = ends_.After(line);
    if (!header) return;
    const std::vector<Scene> scenes = pictures_(*header);
    // Leaving before anything is closed keeps the monospaced block running on when a block has no
    // pictures.
    if (scenes.empty()) return;
    out_("</div></pre><div>");
    for (const Scene& scene : scenes) out_(SceneSvg(scene));
    out_(Join({"</div>", kHtmlWorkingStart}));
  }

 private:
  const BlockPictures& pictures_;
  std::function<void(std::string_view)> out_;
  BlockEnds ends_;
};

}  // namespace

std::vector<std::string> Gerar_HTML_Resultado(const std::vector<std::string>& lines,
                                              std::string_view title,
                                              std::string_view language_code,
                                              std::string_view site_address,
                                              std::string_view image_file_name,
                                              const BlockPictures& pictures) {
  // The width has to be known before the first line is made, because the print styles stand in the
  // head.
  std::vector<std::string> page = HtmlHead(title, language_code, site_address, image_file_name,
                                           DecidingWidth(lines, HtmlKeptWhole()));
  // Room for the lines and the tail; pictures add more, and the vector then grows by itself.
  page.reserve(page.size() + lines.size() + 1);
  HtmlWorkingLines working(pictures, [&page](std::string_view line) { page.emplace_back(line); });
  for (const std::string& line : lines) working.Add(line);
  page.emplace_back(kHtmlTail);
  return page;
}

int RtfLanguageOf(std::string_view language_code) {
  return LanguageOrDefault(language_code).rtf_language;
}

namespace {

// The document's lines above the working: its page laid out for `deciding_width`.
std::vector<std::string> RtfHead(std::string_view title, std::string_view language_code,
                                 Paper paper, std::size_t deciding_width) {
  const PageLayout layout = LayoutForWidestLine(deciding_width, paper);
  const std::vector<std::string>& logo = LogoRtfLines();
  std::vector<std::string> document;
  document.reserve(logo.size() + 6);
  // The group opened by {\rtf1 stays open to the end of the document, where kRtfTail closes it.
  document.push_back(Join(
      {"{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang", std::to_string(RtfLanguageOf(language_code)),
       "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\fswiss\\fprq2\\fcharset0 "
       "Arial;}{\\f2\\fmodern\\fprq1\\fcharset0 Courier New;}}"}));
  // The empty entry before the first ";" is colour 0, the automatic one, so the blue is colour 1.
  document.emplace_back("{\\colortbl ;\\red0\\green0\\blue255;}");
  document.push_back(RtfPage(SizeOf(paper), layout.landscape));
  document.insert(document.end(), logo.begin(), logo.end());
  document.push_back(Join({"\\tab\\b\\f1\\fs32 ", EscapeRtf(title), "\\b0  \\par"}));
  // \fs counts in half points, so the layout's number goes in unchanged: 15 gives \fs15, where the
  // HTML styles need "7.5pt".
  document.push_back(
      Join({kWorkingParagraph, "\\f2\\fs", std::to_string(layout.font_half_points)}));
  return document;
}

// The brace ends the document's group. Held text must be given out first with
// RtfWorkingLines::End, or it would land outside the document.
constexpr std::string_view kRtfTail = "\\pard }";

// The room a picture has on the page, in twips: the page between its margins.
struct RtfRoom {
  int width = 0;
  int height = 0;
};

// Must get the same deciding width as RtfHead, or the pictures would be fitted to the other
// orientation. For a sheet of 12240 by 15840 twips and margins of 1000, the room is 10240 wide
// when upright and 13840 wide in landscape.
RtfRoom RtfRoomOf(Paper paper, std::size_t deciding_width) {
  const PaperSize size = SizeOf(paper);
  const bool landscape = LayoutForWidestLine(deciding_width, paper).landscape;
  return {(landscape ? size.height : size.width) - 2 * kPageMarginTwips,
          (landscape ? size.width : size.height) - 2 * kPageMarginTwips};
}

// The working's lines as RTF paragraphs. A division table's rows are kept with the next row
// (\keepn from the first row); the last row starts a plain paragraph again. A line's markup
// depends on the line after it, so each is given out once the next is known. A block's pictures
// follow its separator line, each a paragraph of its own.
class RtfWorkingLines {
 public:
  RtfWorkingLines(std::function<void(std::string)> out, const BlockPictures& pictures, RtfRoom room)
      : out_(std::move(out)), pictures_(pictures), room_(room) {}

  // The line is held first and the pictures looked up after, so that the separator line is already
  // in hand when End gives it out ahead of them.
  void Add(std::string_view line) {
    AddLine(line);
    if (!pictures_) return;
    const std::optional<std::string> header = ends_.After(line);
    if (!header) return;
    const std::vector<Scene> scenes = pictures_(*header);
    if (scenes.empty()) return;
    // Gives out the held separator line; without this it would come after its own pictures. The
    // next line then starts with nothing held.
    End();
    for (const Scene& scene : scenes) {
      for (std::string& picture_line : RtfPictureLines(scene, room_.width, room_.height)) {
        out_(std::move(picture_line));
      }
      // Ends the paragraph of this picture, so the next picture or line starts its own.
      out_("\\par");
    }
  }
  // Gives out the last line as one with no row after it, which also closes a table that ends
  // there. Calling it with nothing held does nothing, so it may follow a block's pictures
  // directly.
  void End() {
    if (held_) Give(false);
    held_ = false;
  }

 private:
  void AddLine(std::string_view line) {
    const bool row = IsDivisionTableRow(line);
    // Must come before the fields below change: Give still needs row_before_ as it was for the
    // held line.
    if (held_) Give(row);
    // held_row_ keeps its old value after End, so held_ is asked as well; otherwise a row after
    // pictures would seem to continue a table.
    row_before_ = held_ && held_row_;
    held_line_.assign(line);
    held_row_ = row;
    held_ = true;
  }

  // For rows R1, R2, R3 and then text, R1 gets \keepn, R2 gets no prefix and R3 gets a fresh
  // paragraph. RTF paragraph settings last until \pard, so R2 inherits \keepn, and the \pard at R3
  // keeps the table from being tied to the text after it. A table of a single row gets neither
  // prefix.
  void Give(bool row_after) {
    std::string start;
    if (held_row_ && row_after && !row_before_) start = "\\keepn ";
    // \pard also clears the tab stops, so the whole of kWorkingParagraph is repeated. The space
    // after it ends the last control word: without it a row starting with "12" would turn \tx8631
    // into \tx863112.
    if (held_row_ && row_before_ && !row_after) start = Join({kWorkingParagraph, " "});
    const std::string text = EscapeRtf(held_line_);
    // The header test uses the unescaped line, since `text` no longer holds the º byte.
    out_(IsCalculationHeader(held_line_) ? Join({start, "\\b ", text, "\\b0\\par"})
                                         : Join({start, text, "\\par"}));
  }

  std::function<void(std::string)> out_;
  const BlockPictures& pictures_;
  RtfRoom room_;
  BlockEnds ends_;
  std::string held_line_;
  bool held_ = false;
  bool held_row_ = false;
  bool row_before_ = false;
};

}  // namespace

std::vector<std::string> Gerar_RTF_Resultado(const std::vector<std::string>& lines,
                                             std::string_view title, std::string_view language_code,
                                             Paper paper, const BlockPictures& pictures) {
  // One width serves both RtfHead and RtfRoomOf, which keeps the page and the room for pictures in
  // the same orientation.
  const std::size_t width = DecidingWidth(lines, LongestLineKeptWhole(paper));
  std::vector<std::string> document = RtfHead(title, language_code, paper, width);
  document.reserve(document.size() + lines.size() + 1);
  RtfWorkingLines working([&document](std::string line) { document.push_back(std::move(line)); },
                          pictures, RtfRoomOf(paper, width));
  for (const std::string& line : lines) working.Add(line);
  // The last line is still held at this point and would be missing without this call.
  working.End();
  document.emplace_back(kRtfTail);
  return document;
}

std::optional<FileError> WriteLines(const std::filesystem::path& path,
                                    const std::vector<std::string>& lines) {
  return WriteFileAtomically(path, JoinLines(lines));
}

// An extension is added where there is none: "page" gives "page.bmp". A path that already ends in
// ".bmp" comes back with the same name, a case StageHtml turns down. If the full path cannot be
// found, the path is used as given.
std::filesystem::path HtmlImagePath(const std::filesystem::path& html_path) {
  std::error_code error;
  std::filesystem::path image = std::filesystem::absolute(html_path, error);
  if (error) image = html_path;
  return image.replace_extension(".bmp");
}

std::optional<FileError> StagedExport::Add(const std::filesystem::path& path,
                                           std::string_view bytes) {
  // Returning true tells the other overload that the content is whole.
  return Add(path, [bytes](const AppendBytes& append) {
    append(bytes);
    return true;
  });
}

std::optional<FileError> StagedExport::Add(const std::filesystem::path& path,
                                           const ContentPieces& produce) {
  // The file joins files_ only once it is fully written; on an error this local is dropped and the
  // files staged earlier stay as they were.
  Staged staged{StagedFile(), path};
  if (std::optional<FileError> error =
          StageFileFrom(path, produce, LinkAtTarget::kFollow, staged.file)) {
    return error;
  }
  files_.push_back(std::move(staged));
  return std::nullopt;
}

std::optional<FileError> StagedExport::Commit() {
  std::vector<std::filesystem::path> new_files;
  for (Staged& staged : files_) {
    struct stat status {};
    // Asked before the commit, since afterwards the path exists either way. lstat does not follow
    // links, so a link whose target is missing still counts as being there and is not removed
    // below.
    const bool was_there = ::lstat(staged.path.c_str(), &status) == 0;
    if (std::optional<FileError> error = staged.file.Commit()) {
      // If a new picture is in place and its page then fails, the picture is removed again, so it
      // is not left without its page.
      for (const std::filesystem::path& path : new_files) ::unlink(path.c_str());
      return error;
    }
    if (!was_there) new_files.push_back(staged.path);
  }
  // A second Commit then finds nothing to do, and the object can take new files.
  files_.clear();
  return std::nullopt;
}

// The returned source refers to `lines`, which must outlive it.
LineSource LinesOf(const std::vector<std::string>& lines) {
  return [&lines](const EachLine& each) {
    for (const std::string& line : lines) {
      if (!each(line)) return false;
    }
    return true;
  };
}

namespace {

// The widest line of the source kept whole, or nothing when the source stopped.
std::optional<std::size_t> SourceDecidingWidth(const LineSource& lines,
                                               std::size_t longest_kept_whole) {
  std::size_t widest = 0;
  const bool whole = lines([&](std::string_view line) {
    if (line.size() <= longest_kept_whole) widest = std::max(widest, line.size());
    return true;
  });
  // The width of a part of the lines is not given out, as a wider line could still have followed.
  if (!whole) return std::nullopt;
  return widest;
}

// The file's content: `head`, a line made of each of the source's lines, then `tail`, each with
// CR LF after it.
ContentPieces WorkingContent(std::vector<std::string> head, const LineSource& lines,
                             const std::function<void(std::string_view, const AppendBytes&)>& line,
                             std::function<void(const AppendBytes&)> tail) {
  // The head and tail are moved in, but `lines` and `line` are only referred to. Callers pass a
  // lambda as `line`, which makes a temporary std::function that lasts just to the end of the full
  // expression. The result must therefore be used within the same expression, as both Stage
  // functions do; kept in a variable it would refer to a dead object.
  return
      [head = std::move(head), &lines, &line, tail = std::move(tail)](const AppendBytes& append) {
        for (const std::string& part : head) {
          append(part);
          append("\r\n");
        }
        const bool whole = lines([&](std::string_view working_line) {
          line(working_line, append);
          return true;
        });
        // A stopped source gets no tail, and the false returned tells the file's writer that the
        // content is incomplete.
        if (whole) tail(append);
        return whole;
      };
}

FileError Cancelled(const std::filesystem::path& path) {
  return FileError{path, std::make_error_code(std::errc::operation_canceled)};
}

}  // namespace

std::optional<FileError> StageHtml(const LineSource& lines, std::string_view title,
                                   std::string_view language_code, std::string_view site_address,
                                   const std::filesystem::path& html_path, StagedExport& staged,
                                   const BlockPictures& pictures) {
  // Both names are checked before the working is read, so that a bad path is reported without
  // waiting for a long document.
  if (std::optional<FileError> error = CheckWritableTarget(html_path)) return error;
  const std::filesystem::path image = HtmlImagePath(html_path);
  if (std::optional<FileError> error = CheckWritableTarget(image)) return error;
  // For a page named "logo.bmp" the picture would have the page's own path and one would replace
  // the other.
  if (SameFile(html_path, image)) {
    return FileError{html_path, make_error_code(FileProblem::kPictureName)};
  }
  const std::optional<std::size_t> width = SourceDecidingWidth(lines, HtmlKeptWhole());
  // Nothing has been staged yet, so a stop in the first reading leaves `staged` as it was.
  if (!width) return Cancelled(html_path);
  // Both files are written beside their places before either takes it, so that a page that
  // cannot be written leaves no picture behind.
  if (std::optional<FileError> error = staged.Add(image, LogoBitmap())) return error;
  // The working's lines go out through the append of the one run that makes the file.
  const AppendBytes* out = nullptr;
  // `working` is made before the file's append exists, so it reaches it through `out`, captured by
  // reference. `out` is null until the callback below sets it, which it does before each Add.
  HtmlWorkingLines working(pictures, [&out](std::string_view page_line) {
    (*out)(page_line);
    (*out)("\r\n");
  });
  const auto line = [&](std::string_view working_line, const AppendBytes& append) {
    out = &append;
    working.Add(working_line);
  };
  // The picture was staged first, so Commit also puts it in place before the page that shows it.
  return staged.Add(html_path, WorkingContent(HtmlHead(title, language_code, site_address,
                                                       image.filename().string(), *width),
                                              lines, line, [](const AppendBytes& append) {
                                                append(kHtmlTail);
                                                append("\r\n");
                                              }));
}

std::optional<FileError> ExportHtml(const std::vector<std::string>& lines, std::string_view title,
                                    std::string_view language_code, std::string_view site_address,
                                    const std::filesystem::path& html_path) {
  StagedExport staged;
  if (std::optional<FileError> error =
          StageHtml(LinesOf(lines), title, language_code, site_address, html_path, staged)) {
    // Leaving here drops `staged` uncommitted, which also removes a picture already written beside
    // its place.
    return error;
  }
  return staged.Commit();
}

std::optional<FileError> StageRtf(const LineSource& lines, std::string_view title,
                                  std::string_view language_code, Paper paper,
                                  const std::filesystem::path& path, StagedExport& staged,
                                  const BlockPictures& pictures) {
  // First reading, for the width alone; the second happens inside staged.Add, when the content is
  // made.
  const std::optional<std::size_t> width = SourceDecidingWidth(lines, LongestLineKeptWhole(paper));
  if (!width) return Cancelled(path);
  // The working's paragraphs go out through the append of the one run that makes the file.
  const AppendBytes* out = nullptr;
  RtfWorkingLines working(
      [&out](std::string paragraph) {
        (*out)(paragraph);
        (*out)("\r\n");
      },
      pictures, RtfRoomOf(paper, *width));
  const auto line = [&](std::string_view working_line, const AppendBytes& append) {
    out = &append;
    working.Add(working_line);
  };
  // The last line is still held when the source ends, so the tail first points `out` at the append
  // it was given, then calls End, and only then writes the closing brace.
  return staged.Add(path, WorkingContent(RtfHead(title, language_code, paper, *width), lines, line,
                                         [&](const AppendBytes& append) {
                                           out = &append;
                                           working.End();
                                           append(kRtfTail);
                                           append("\r\n");
                                         }));
}

std::optional<FileError> ExportRtf(const std::vector<std::string>& lines, std::string_view title,
                                   std::string_view language_code, Paper paper,
                                   const std::filesystem::path& path) {
  // Builds the whole document in memory and writes it without pictures; StageRtf is the way for
  // large workings.
  return WriteLines(path, Gerar_RTF_Resultado(lines, title, language_code, paper));
}

namespace {

std::optional<FileError> StageHtmlExport(const LineSource& lines, const ExportSubject& subject,
                                         const std::filesystem::path& path, StagedExport& staged) {
  // The page takes html_language, whereas the RTF export takes language_code, which must be a code
  // of the language table.
  return StageHtml(lines, subject.title, subject.html_language, build_config::kSiteAddress, path,
                   staged, subject.pictures);
}

std::optional<FileError> StageRtfExport(const LineSource& lines, const ExportSubject& subject,
                                        const std::filesystem::path& path, StagedExport& staged) {
  return StageRtf(lines, subject.title, subject.language_code, subject.paper, path, staged,
                  subject.pictures);
}

// The pages are counted in one reading of the working and made in the next.
std::optional<FileError> StagePdfExport(const LineSource& lines, const ExportSubject& subject,
                                        const std::filesystem::path& path, StagedExport& staged) {
  // stage_pdf must be set by the caller: calling an empty std::function throws
  // std::bad_function_call.
  return subject.stage_pdf(ResultSource(lines, subject.title, subject.document_name,
                                        subject.page_counter, subject.pictures),
                           path, staged);
}

// The entries must stand in the order of ExportFormat, because ExportFormatOf uses the enumerator
// as the index. Each extension starts with a dot, which ExportFilter skips to make the name.
// `readings` must match how often the stage function goes through the working, as the progress is
// divided by it.
constexpr ExportFormatEntry kExportFormats[] = {
    {.format = ExportFormat::kHtml,
     .menu_item = "MI_ConverterHTML",
     .popup_item = "MenuItem_ConverterHTML",
     .shortcut = "F7",
     .extension = ".html",
     .option = "--html",
     .option_help = "write the working as an HTML page to OUT (its logo beside it, .bmp)\n"
                    "instead of printing it",
     .companion = HtmlImagePath,
     .companion_role = "the picture beside the --html page",
     .readings = 2,
     .stage = StageHtmlExport},
    {.format = ExportFormat::kRtf,
     .menu_item = "MI_ConverterRTF",
     .popup_item = "MenuItem_ConverterRTF",
     .shortcut = "F6",
     .extension = ".rtf",
     .option = "--rtf",
     .option_help = "write the working as an RTF document to OUT instead of printing it",
     .companion = nullptr,
     .companion_role = nullptr,
     .readings = 2,
     .stage = StageRtfExport},
    {.format = ExportFormat::kPdf,
     .menu_item = "MI_ExportarPDF",
     .popup_item = nullptr,
     .shortcut = "",
     .extension = ".pdf",
     .option = "--pdf",
     .option_help = "write the working as printed pages to the PDF file OUT instead of\n"
                    "printing it",
     .companion = nullptr,
     .companion_role = nullptr,
     .readings = 2,
     .stage = StagePdfExport},
};

}  // namespace

std::span<const ExportFormatEntry> ExportFormats() {
  return kExportFormats;
}

const ExportFormatEntry& ExportFormatOf(ExportFormat format) {
  // kRtf is 1 and so picks the second entry. The index is not checked, so a new enumerator needs
  // its entry at the same position.
  return kExportFormats[static_cast<std::size_t>(format)];
}

std::vector<std::filesystem::path> ExportFiles(const ExportFormatEntry& format,
                                               const std::filesystem::path& path) {
  std::vector<std::filesystem::path> files{path};
  // The export's own path comes first, as given. For HTML the picture follows as a full path, so
  // the two may differ in form.
  if (format.companion != nullptr) files.push_back(format.companion(path));
  return files;
}

std::string ExportFilter(const ExportFormatEntry& format, std::string_view format_word) {
  // The 1 skips the dot: with the word "Format", ".html" gives "Format HTML|*.html".
  std::string name(format.extension + 1);
  // std::toupper is undefined for negative values other than EOF, hence the step through unsigned
  // char.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return std::string(format_word) + ' ' + name + "|*" + format.extension;
}

}  // namespace orvanta
