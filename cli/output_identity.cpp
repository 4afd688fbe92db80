/*
 * Compares each file of a run with those listed before it and returns a message for the first pair
 * found to be one file, naming the earlier role first.
 */
#include "cli/output_identity.hpp"

#include "files/text_file.hpp"
#include "localization/file_error_texts.hpp"

namespace orvanta::cli {

std::optional<std::string> SharedFileMessage(const std::vector<RunFile>& files) {
  for (std::size_t later = 1; later < files.size(); ++later) {
    // Stopping below `later` tests each pair once and never a file against itself.
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      if (SameFile(files[earlier].path, files[later].path)) {
        return files[earlier].role + " and " + files[later].role + " are the same file, '" +
               ShortenedName(files[later].path.string()) +
               "': one would be written over the other, so nothing was written";
      }
    }
  }
  return std::nullopt;
}

}  // namespace orvanta::cli
