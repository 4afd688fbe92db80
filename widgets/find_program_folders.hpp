#pragma once

#include <QString>

#include "files/program_folders.hpp"

namespace orvanta::ui {

// Data beside the program (a build folder, or a folder the program was copied to as a whole):
// everything stays beside it, as the program has always done. Otherwise, data found under
// `<program folder>/../share/orvanta`: an installed program, which reads its data there and
// writes only into the user's configuration and cache folders (QStandardPaths), creating them
// when missing. The application's name must be set before this runs.
ProgramFolders FindProgramFolders(const QString& program_folder);

}  // namespace orvanta::ui
