// The advertising's online index, replacement list and offline index, and the local paths they
// name: a replacement is only ever stored inside Publ.
#include <filesystem>

#include "advertising/advertising_lists.hpp"
#include "fuzz_input.hpp"

using namespace orvanta;

namespace {

// Takes the path to check and the text it came from, which is printed when a property breaks.
void CheckRelative(const std::filesystem::path& path, std::string_view written) {
  fuzz::Check(path.is_relative() && !path.has_root_name() && !path.has_root_directory(),
              "a local path is relative", written);
  // Goes through the path part by part, so "a/../b" is caught in the middle; a trailing slash
  // gives an empty last part and is caught as well.
  for (const auto& part : path) {
    fuzz::Check(!part.empty() && part != "." && part != "..", "a local path never climbs", written);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  // Taken off the front for OfflineIndexName at the end; the three readers all get the same
  // remaining bytes.
  const uint8_t which = input.Byte();
  const std::string_view body = input.Rest();

  if (const auto online = ReadOnlineIndex(body)) {
    fuzz::Check(online->count >= 1 && online->count <= kMaxOnlinePages, "1 to 20 pages");
    fuzz::Check(online->page_addresses.size() == static_cast<std::size_t>(online->count),
                "an address for each page");
  }
  for (const Replacement& replacement : ReadReplacementList(body)) {
    // A destination that is refused gives no path and is passed over; the properties bind only
    // accepted ones.
    if (const auto destination = ReplacementDestination(replacement.destination)) {
      CheckRelative(*destination, replacement.destination);
      // Two parts are needed because "Publ" alone is the folder itself, while "Publ/a" names
      // something in it.
      fuzz::Check(*destination->begin() == "Publ" &&
                      std::distance(destination->begin(), destination->end()) >= 2,
                  "a replacement is stored inside Publ", replacement.destination);
    }
  }
  if (const auto offline = ReadOfflineIndex(body)) {
    fuzz::Check(offline->count >= 0 && offline->count <= kMaxOfflinePages, "0 to 10 pages");
    for (std::size_t i = 1; i < offline->lines.size(); ++i) {
      if (const auto path = SafeRelativePath(offline->lines[i])) {
        CheckRelative(*path, offline->lines[i]);
      }
    }
  }
  (void)WholeNumber(body);
  (void)OfflineIndexName(std::string(1, static_cast<char>(which)));
  return 0;
}
