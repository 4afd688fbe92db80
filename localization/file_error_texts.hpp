#pragma once

#include <string>
#include <string_view>

#include "document/text_file.hpp"

namespace orvanta {

// Why a file could not be read or written, in the language of the message that shows it
// ("EN", "ES" or "PT"; any other code gives English). Common reasons are the catalogue's own
// words; any other reason is the system's description.
std::string FileErrorReason(const FileError& error, std::string_view language_code);

}  // namespace orvanta
