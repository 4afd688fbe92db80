#include "support/text_and_data.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace orvanta::test {

std::string ReadTestData(const std::string& relative_name) {
  const std::string path = std::string(ORVANTA_TEST_DATA_DIR) + "/" + relative_name;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("missing test data " + path);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

}  // namespace orvanta::test
