#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <string_view>

#include "files/program_folders.hpp"
#include "widgets/path_conversion.hpp"

namespace orvanta::ui::test {

// An empty temporary folder that a test gives the windows as every folder of the program, so
// that CONFIG.INI and LC.INI are the test's own.
class TempFolder {
 public:
  TempFolder() { EXPECT_TRUE(folder_.isValid()); }
  ~TempFolder() = default;
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Writes the bytes as they are (code page 1252, line ends included).
  void Write(const QString& name, std::string_view bytes) const {
    QFile file(folder_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  // The file's bytes, or nothing when it is missing.
  std::optional<std::string> Read(const QString& name) const {
    QFile file(folder_.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
  }

  // A folder in place of a file, so that writing the file fails.
  void CreateFolder(const QString& name) const { ASSERT_TRUE(QDir(folder_.path()).mkdir(name)); }

  QString Path() const { return folder_.path(); }
  // The folder as the program's data, settings and cache folder.
  ProgramFolders Folders() const {
    const std::filesystem::path path = PathFrom(folder_.path());
    return {path, path, path};
  }

 private:
  QTemporaryDir folder_;
};

}  // namespace orvanta::ui::test
