#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "advertising/advertising_files.hpp"

// Lista_Buffer: the files stored under "Publ\TMP" during the run, emptied when the program ends.
namespace orvanta {

inline constexpr std::size_t kMaxStoredFiles = 1000;

class StoredFiles {
 public:
  // Records a stored file while fewer than 1000 are recorded; later ones are not recorded (and
  // so not emptied). A path stored twice is recorded twice.
  void BufferIncluir(std::string path);
  // Writes every recorded file anew with no content, in the order recorded; a file that cannot
  // be written is skipped. The files stay, empty.
  void BufferExcluir(AdvertisingFiles& files) const;

  std::size_t Qtd_Buffer() const { return Lista_Buffer_.size(); }
  const std::vector<std::string>& Lista_Buffer() const { return Lista_Buffer_; }

 private:
  std::vector<std::string> Lista_Buffer_;
};

}  // namespace orvanta
