// The licence agreement shown by the About window: one text for every interface language,
// kept as data/embedded/licence.txt (code page 1252, CR LF between lines).

#include <string_view>

#include "localization/catalogue_data.hpp"

namespace orvanta::embedded {
// Compiled in from data/embedded/licence.txt by the build.
std::string_view licence_txt();
}  // namespace orvanta::embedded

namespace orvanta::catalogue {

std::string LicenceText() {
  return std::string(embedded::licence_txt());
}

}  // namespace orvanta::catalogue
