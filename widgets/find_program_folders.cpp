/*
 * Chooses between one folder for everything and separate data, configuration and cache folders, by
 * looking for a "help" or "Publ" folder.
 */
#include "widgets/find_program_folders.hpp"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "widgets/path_conversion.hpp"

namespace orvanta::ui {

namespace {

bool HoldsData(const QDir& folder) {
  return QFileInfo(folder.filePath(QStringLiteral("help"))).isDir() ||
         QFileInfo(folder.filePath(QStringLiteral("Publ"))).isDir();
}

std::filesystem::path UserFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  QDir().mkpath(folder);
  return PathFrom(folder);
}

}  // namespace

ProgramFolders FindProgramFolders(const QString& program_folder) {
  const QDir beside(program_folder);
  const QDir installed(beside.filePath(QStringLiteral("../share/orvanta")));
  // Data beside the program wins even when installed data exists too; with neither, the program's
  // own folder still serves for all three.
  if (HoldsData(beside) || !HoldsData(installed)) {
    const std::filesystem::path own = PathFrom(beside.absolutePath());
    return {own, own, own};
  }
  // canonicalPath gives an empty string for a missing folder, but HoldsData has just found a
  // folder inside this one.
  return {PathFrom(installed.canonicalPath()), UserFolder(QStandardPaths::AppConfigLocation),
          UserFolder(QStandardPaths::CacheLocation)};
}

}  // namespace orvanta::ui
