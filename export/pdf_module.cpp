/*
 * Carries print documents across a C interface between the program and the PDF module. On the
 * program's side, PdfModuleDocuments exposes each PrintSource as plain structures plus a callback,
 * GiveGroups, which lends one group at a time. On the module's side, FromPdfModuleDocument wraps
 * such a structure as a PrintSource again, and TakeGroup copies each lent group into owned
 * objects. Strings and arrays cross as pointer and size without a change of owner, so they hold
 * only as long as their source. Callbacks return 0 to go on and 1 to stop, and exceptions are
 * caught before they cross.
 */
#include "export/pdf_module.hpp"

#include <algorithm>
#include <cstring>
#include <exception>
#include <type_traits>
#include <variant>

namespace orvanta {
namespace {

// Borrows the string's bytes: the view dangles once the string is changed or destroyed.
OrvantaPdfText View(const std::string& text) {
  return {text.data(), text.size()};
}

// Makes an owned copy. Size 0 is handled apart so that the data pointer, which may then be null,
// is not read.
std::string Text(const OrvantaPdfText& text) {
  return text.size == 0 ? std::string() : std::string(text.data, text.size);
}

// Maps the integer back by comparing instead of casting, so an unknown value becomes kNormal and
// not an invalid enumerator.
LineStyle Style(int style) {
  switch (style) {
    case static_cast<int>(LineStyle::kBold):
      return LineStyle::kBold;
    case static_cast<int>(LineStyle::kTitle):
      return LineStyle::kTitle;
    default:
      return LineStyle::kNormal;
  }
}

// Flattens a shape into one structure whose fields change meaning with `kind`: 0 line, 1 ellipse,
// 2 rectangle, 3 text. x2 and y2 hold a line's end, an ellipse's radii or a rectangle's width and
// height. The values are given by position, so they must follow the structure's field order, and
// Shape must read them the same way. A text's view borrows from the shape passed in.
OrvantaPdfShape ShapeView(const SceneShape& shape) {
  OrvantaPdfShape view{};
  std::visit(
      [&view](const auto& s) {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, SceneLine>) {
          view = {0, s.x1, s.y1, s.x2, s.y2, s.line_width, s.colour, 0, 0, {}, 0, 0, 0};
        } else if constexpr (std::is_same_v<S, SceneEllipse>) {
          view = {1, s.cx, s.cy, s.rx, s.ry, s.line_width, s.colour, 0, 0, {}, 0, 0, 0};
        } else if constexpr (std::is_same_v<S, SceneRect>) {
          // `filled` is separate from `fill` because 0 is also a valid colour: no fill gives 0 and
          // 0, a fill of colour 0 gives 1 and 0.
          view = {2,
                  s.x,
                  s.y,
                  s.width,
                  s.height,
                  s.line_width,
                  s.colour,
                  s.fill ? 1 : 0,
                  s.fill.value_or(0),
                  {},
                  0,
                  0,
                  0};
        } else {
          view = {3,
                  s.x,
                  s.y,
                  0,
                  0,
                  0,
                  s.colour,
                  0,
                  0,
                  View(s.text),
                  s.size,
                  s.bold ? 1 : 0,
                  static_cast<int>(s.anchor)};
        }
      },
      shape);
  return view;
}

// The reverse of ShapeView, with text copied. Any kind other than 0, 1 or 2 is read as text, so
// TakeGroup drops kinds outside 0 to 3 before calling it.
SceneShape Shape(const OrvantaPdfShape& view) {
  switch (view.kind) {
    case 0:
      return SceneLine{view.x, view.y, view.x2, view.y2, view.line_width, view.colour};
    case 1:
      return SceneEllipse{view.x, view.y, view.x2, view.y2, view.line_width, view.colour};
    case 2: {
      SceneRect rect{view.x, view.y, view.x2, view.y2, view.line_width, view.colour, {}};
      if (view.filled != 0) rect.fill = view.fill;
      return rect;
    }
    default: {
      const TextAnchor anchor =
          view.anchor == static_cast<int>(TextAnchor::kMiddle) ? TextAnchor::kMiddle
          : view.anchor == static_cast<int>(TextAnchor::kEnd)  ? TextAnchor::kEnd
                                                               : TextAnchor::kStart;
      return SceneText{view.x,         view.y, Text(view.text), view.size,
                       view.bold != 0, anchor, view.colour};
    }
  }
}

// The program's side of OrvantaPdfGroups: the source's groups in the C structures. No exception
// goes back into the module.
int GiveGroups(void* context, OrvantaPdfEachGroup each, void* each_context) {
  try {
    const PrintSource& source = *static_cast<const PrintSource*>(context);
    // Declared outside the callback so that their memory is reused from group to group. What the
    // module receives is therefore valid only until its callback returns.
    std::vector<OrvantaPdfLine> lines;
    std::vector<std::vector<OrvantaPdfShape>> shapes;
    std::vector<OrvantaPdfPicture> pictures;
    const bool whole = source.groups([&](const PrintGroup& group) {
      lines.clear();
      for (const PrintLine& line : group.lines) {
        lines.push_back({View(line.text), static_cast<int>(line.style)});
      }
      // Sized before any data() pointer is taken. Growing `shapes` picture by picture could move
      // its elements while `pictures` already points into them.
      shapes.assign(group.pictures.size(), {});
      pictures.clear();
      for (std::size_t p = 0; p < group.pictures.size(); ++p) {
        const Scene& scene = *group.pictures[p];
        // All of a picture's shapes are added before their data() is taken on the next line, as a
        // later push_back could reallocate the array.
        for (const SceneShape& shape : scene.shapes) shapes[p].push_back(ShapeView(shape));
        pictures.push_back({scene.width, scene.height, shapes[p].data(), shapes[p].size(),
                            View(scene.alternative)});
      }
      const OrvantaPdfGroup given = {
          lines.data(),    lines.size(),   group.keep_together ? 1 : 0, group.starts_page ? 1 : 0,
          pictures.data(), pictures.size()};
      // The meanings are opposite: the C callback returns 0 to go on, while the source's callback
      // returns true.
      return each(each_context, &given) == 0;
    });
    return whole ? 0 : 1;
  } catch (...) {
    return 1;
  }
}

// The module's side of OrvantaPdfEachGroup: the group copied, then handed on. An exception is
// kept to be thrown again once the program's frames are left.
struct TakeGroups {
  // Borrowed from the caller of the groups function, which outlives this object.
  const EachGroup* each;
  std::exception_ptr failure;
};

// Called from within the program's GiveGroups, so no exception may leave it. It stores the
// exception, and returning 1 stops the run; a plain stop by the receiver returns 1 too but leaves
// `failure` empty.
int TakeGroup(void* context, const OrvantaPdfGroup* group) {
  auto& take = *static_cast<TakeGroups*>(context);
  try {
    PrintGroup copy;
    copy.keep_together = group->keep_together != 0;
    copy.starts_page = group->starts_page != 0;
    copy.lines.reserve(group->line_count);
    for (std::size_t l = 0; l < group->line_count; ++l) {
      copy.lines.push_back({Text(group->lines[l].text), Style(group->lines[l].style)});
    }
    for (std::size_t p = 0; p < group->picture_count; ++p) {
      const OrvantaPdfPicture& given = group->pictures[p];
      // A new Scene for each picture, held by shared pointer, so the receiver may keep it after
      // the lent arrays are reused.
      auto scene = std::make_shared<Scene>();
      scene->width = given.width;
      scene->height = given.height;
      scene->alternative = Text(given.alternative);
      for (std::size_t k = 0; k < given.shape_count; ++k) {
        if (given.shapes[k].kind >= 0 && given.shapes[k].kind <= 3) {
          scene->shapes.push_back(Shape(given.shapes[k]));
        }
      }
      copy.pictures.push_back(std::move(scene));
    }
    return (*take.each)(copy) ? 0 : 1;
  } catch (...) {
    take.failure = std::current_exception();
    return 1;
  }
}

}  // namespace

// Stores views of the sources' strings and the sources' addresses, so the PrintSource objects must
// stay alive, in place and unchanged while these documents are in use. The const_cast only fits
// the C callback's void pointer; GiveGroups casts it back to const.
PdfModuleDocuments::PdfModuleDocuments(const std::vector<const PrintSource*>& documents) {
  documents_.reserve(documents.size());
  for (const PrintSource* document : documents) {
    documents_.push_back({View(document->title), View(document->name), View(document->page_counter),
                          document->font_size, GiveGroups,
                          const_cast<void*>(static_cast<const void*>(document))});
  }
}

// The strings are copied, but the groups function keeps a reference to `document`, which must
// outlive the returned source. Each call starts with a fresh TakeGroups, so an earlier failure is
// not carried over.
PrintSource FromPdfModuleDocument(const OrvantaPdfDocument& document) {
  return {Text(document.title), Text(document.name), Text(document.page_counter),
          document.font_size, [&document](const EachGroup& each) {
            TakeGroups take{&each, nullptr};
            const int status = document.groups(document.groups_context, TakeGroup, &take);
            // Checked before the status, which cannot tell an exception from an ordinary stop.
            if (take.failure) std::rethrow_exception(take.failure);
            return status == 0;
          }};
}

// Cuts the text to fit and ends it with a zero byte: 10 bytes into a buffer of 8 leaves the first
// 7 and the terminator. The cut counts bytes, so it can split a multi-byte character. A null or
// zero-sized buffer is left alone.
void CopyPdfModuleError(std::string_view text, char* buffer, std::size_t size) {
  if (buffer == nullptr || size == 0) return;
  const std::size_t length = std::min(text.size(), size - 1);
  // An empty string_view may have a null data pointer, which memcpy must not be given even for 0
  // bytes.
  if (length > 0) std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

}  // namespace orvanta
