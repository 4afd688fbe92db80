/*
 * File access for tests: test data comes from a fixed directory and throws when missing, while
 * other paths go through the program's own file functions.
 */
#include "support/text_and_data.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "files/text_file.hpp"

namespace orvanta::test {

std::string ReadTestData(const std::string& relative_name) {
  const std::string path = std::string(ORVANTA_TEST_DATA_DIR) + "/" + relative_name;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("missing test data " + path);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::optional<std::string> FileBytes(const std::filesystem::path& path) {
  return ReadFileIfPresent(path, kDocumentFileLimit);
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  const std::optional<FileError> error = WriteFileAtomically(path, bytes);
  // The message is built only when the expectation fails, so error is dereferenced only when it
  // holds one; the test then runs on.
  EXPECT_FALSE(error) << "cannot write " << path << ": " << error->code.message();
}

}  // namespace orvanta::test
