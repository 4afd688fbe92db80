/*
 * Finds a module's entry point by walking the given folders in order. The first folder that holds
 * the file settles the result: if loading or lookup fails there, the search ends with null and
 * later folders are not tried. On success `error` is left as the caller passed it.
 */
#include "widgets/program_modules.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "build_config.hpp"

namespace orvanta::ui {

QStringList ModuleFolders() {
  const QDir program(QCoreApplication::applicationDirPath());
  return {program.path(),
          QDir::cleanPath(program.filePath(QLatin1String(build_config::kModuleFolderFromProgram)))};
}

QFunctionPointer ModuleEntry(const QStringList& folders, const char* file_name, const char* entry,
                             QString& error) {
  const QString name = QString::fromLatin1(file_name);
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(name);
    // A folder without the file is skipped silently; only when every folder lacks it does the
    // final message list them all.
    if (!QFileInfo(path).isFile()) continue;
    // Never unloaded: what the module made may outlive this object.
    QLibrary module(path);
    if (!module.load()) {
      error = QStringLiteral("the module %1 cannot be loaded: %2").arg(path, module.errorString());
      return nullptr;
    }
    if (const QFunctionPointer found = module.resolve(entry)) return found;
    error = QStringLiteral("%1 is not the module of this version of the program").arg(path);
    return nullptr;
  }
  error = QStringLiteral("the module %1 is missing (looked in %2)")
              .arg(name, folders.join(QStringLiteral(", ")));
  return nullptr;
}

}  // namespace orvanta::ui
