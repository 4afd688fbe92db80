#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta::ui::test {

// An empty temporary folder made the working folder for the lifetime of the object, so that
// CONFIG.INI and LC.INI, which the windows open by bare name, are the test's own. The previous
// working folder is restored on destruction.
class TempFolder {
 public:
  TempFolder() : previous_(QDir::currentPath()) {
    EXPECT_TRUE(folder_.isValid());
    EXPECT_TRUE(QDir::setCurrent(folder_.path()));
  }
  ~TempFolder() { QDir::setCurrent(previous_); }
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

 private:
  QString previous_;
  QTemporaryDir folder_;
};

}  // namespace orvanta::ui::test
