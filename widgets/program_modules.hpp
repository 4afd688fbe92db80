#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace orvanta::ui {

// The program's modules: shared libraries of its own that carry what only some runs need (the
// network stack for the advertising, printing), so that the program does not link them and
// they load when first asked for. A module lives beside the program (a build folder, or a
// program folder copied whole) or in the program's private module folder of an installed tree
// (<program folder>/../lib/orvanta). The program and its modules are built together, with the
// same compiler, C++ runtime and Qt, so their entry points take and give C++ and Qt types; the
// version in each entry point's name keeps a module of another build from being called.

// Where the program looks for its modules, in order.
QStringList ModuleFolders();

// The entry point `entry` of the module `file_name`, from the first of `folders` that holds the
// file; loads the module on the first call and keeps it loaded. Null, with the reason in
// `error`, when no folder holds it or it cannot be loaded or lacks the entry point.
QFunctionPointer ModuleEntry(const QStringList& folders, const char* file_name, const char* entry,
                             QString& error);

}  // namespace orvanta::ui
