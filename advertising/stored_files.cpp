/*
 * Collects paths up to a cap and later truncates those files, keeping the list, so a repeated call
 * empties them again.
 */
#include "advertising/stored_files.hpp"

namespace orvanta {

void StoredFiles::BufferIncluir(std::string path) {
  if (Lista_Buffer_.size() < kMaxStoredFiles) Lista_Buffer_.push_back(std::move(path));
}

void StoredFiles::BufferExcluir(AdvertisingFiles& files) const {
  for (const std::string& path : Lista_Buffer_) files.Write(path, {});
}

}  // namespace orvanta
