/*
 * Looks up the printing module's two entry points by name through ModuleEntry, calls them and
 * takes ownership of the raw pointers they return; without an entry the result is null.
 */
#include "export/ui/print_preview.hpp"

#include <QDialog>

#include "widgets/program_modules.hpp"

namespace orvanta::ui {

std::unique_ptr<QDialog> CreatePrintPreview(QWidget* parent, const QString& title,
                                            const QPageSize& paper, const PaintPages& paint,
                                            QString& error, const QStringList& folders) {
  // The cast checks nothing: the function type must match the module's definition exactly, so the
  // two change together.
  const auto create = reinterpret_cast<CreatePrintPreviewDialog>(ModuleEntry(
      folders.isEmpty() ? ModuleFolders() : folders, kPrintModuleFile, kPrintModuleEntry, error));
  if (create == nullptr) return nullptr;
  return std::unique_ptr<QDialog>(create(parent, title, paper, paint));
}

std::unique_ptr<PrintJob> AskPrintJob(QWidget* parent, const QString& title, const QPageSize& paper,
                                      QString& error, const RunDialog& run,
                                      const QStringList& folders) {
  const auto ask = reinterpret_cast<AskPrintJobFunction>(ModuleEntry(
      folders.isEmpty() ? ModuleFolders() : folders, kPrintModuleFile, kPrintJobEntry, error));
  if (ask == nullptr) return nullptr;
  // Calling an empty std::function throws, so a modal exec() is passed when the caller gave no
  // `run`.
  return std::unique_ptr<PrintJob>(ask(
      parent, title, paper, run ? run : RunDialog([](QDialog& dialog) { return dialog.exec(); })));
}

}  // namespace orvanta::ui
