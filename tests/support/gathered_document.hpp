#pragma once

#include "export/print_document.hpp"

namespace orvanta::test {

// A printed document's groups read from its source and held, to be looked at whole.
inline PrintDocument Gathered(const PrintSource& source) {
  PrintDocument document;
  document.title = source.title;
  document.name = source.name;
  document.page_counter = source.page_counter;
  document.font_size = source.font_size;
  source.groups([&document](const PrintGroup& group) {
    document.groups.push_back(group);
    return true;
  });
  return document;
}

}  // namespace orvanta::test
