#include "export/pdf_module.hpp"

#include <algorithm>
#include <cstring>
#include <exception>

namespace orvanta {
namespace {

OrvantaPdfText View(const std::string& text) {
  return {text.data(), text.size()};
}

std::string Text(const OrvantaPdfText& text) {
  return text.size == 0 ? std::string() : std::string(text.data, text.size);
}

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

// The program's side of OrvantaPdfGroups: the source's groups in the C structures. No exception
// goes back into the module.
int GiveGroups(void* context, OrvantaPdfEachGroup each, void* each_context) {
  try {
    const PrintSource& source = *static_cast<const PrintSource*>(context);
    std::vector<OrvantaPdfLine> lines;
    const bool whole = source.groups([&](const PrintGroup& group) {
      lines.clear();
      for (const PrintLine& line : group.lines) {
        lines.push_back({View(line.text), static_cast<int>(line.style)});
      }
      const OrvantaPdfGroup given = {lines.data(), lines.size(), group.keep_together ? 1 : 0,
                                     group.starts_page ? 1 : 0};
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
  const EachGroup* each;
  std::exception_ptr failure;
};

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
    return (*take.each)(copy) ? 0 : 1;
  } catch (...) {
    take.failure = std::current_exception();
    return 1;
  }
}

}  // namespace

PdfModuleDocuments::PdfModuleDocuments(const std::vector<const PrintSource*>& documents) {
  documents_.reserve(documents.size());
  for (const PrintSource* document : documents) {
    documents_.push_back({View(document->title), View(document->name), View(document->page_counter),
                          document->font_size, GiveGroups,
                          const_cast<void*>(static_cast<const void*>(document))});
  }
}

PrintSource FromPdfModuleDocument(const OrvantaPdfDocument& document) {
  return {Text(document.title), Text(document.name), Text(document.page_counter),
          document.font_size, [&document](const EachGroup& each) {
            TakeGroups take{&each, nullptr};
            const int status = document.groups(document.groups_context, TakeGroup, &take);
            if (take.failure) std::rethrow_exception(take.failure);
            return status == 0;
          }};
}

void CopyPdfModuleError(std::string_view text, char* buffer, std::size_t size) {
  if (buffer == nullptr || size == 0) return;
  const std::size_t length = std::min(text.size(), size - 1);
  if (length > 0) std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

}  // namespace orvanta
