#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta::ui::teste {

// An empty temporary folder made the working folder for the lifetime of the object, so that
// CONFIG.INI and LC.INI, which the windows open by bare name, are the test's own. The previous
// working folder is restored on destruction.
class PastaTrabalho {
 public:
  PastaTrabalho() : anterior_(QDir::currentPath()) {
    EXPECT_TRUE(pasta_.isValid());
    EXPECT_TRUE(QDir::setCurrent(pasta_.path()));
  }
  ~PastaTrabalho() { QDir::setCurrent(anterior_); }
  PastaTrabalho(const PastaTrabalho&) = delete;
  PastaTrabalho& operator=(const PastaTrabalho&) = delete;

  // Writes the bytes as they are (code page 1252, line ends included).
  void Escrever(const QString& nome, std::string_view bytes) const {
    QFile arquivo(pasta_.filePath(nome));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  // The file's bytes, or nothing when it is missing.
  std::optional<std::string> Ler(const QString& nome) const {
    QFile arquivo(pasta_.filePath(nome));
    if (!arquivo.open(QIODevice::ReadOnly)) return std::nullopt;
    return arquivo.readAll().toStdString();
  }

  // A folder in place of a file, so that writing the file fails.
  void CriarPasta(const QString& nome) const { ASSERT_TRUE(QDir(pasta_.path()).mkdir(nome)); }

  QString Caminho() const { return pasta_.path(); }

 private:
  QString anterior_;
  QTemporaryDir pasta_;
};

}  // namespace orvanta::ui::teste
