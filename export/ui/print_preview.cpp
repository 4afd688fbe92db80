/*
 * Fetches the printing module's two entry points by name and calls them, so that callers get a
 * preview dialog or a print job as an owned object. Both functions return null with nothing
 * created when the entry point is not found. A preview has its tool bar and fields named before it
 * is handed over.
 */
#include "export/ui/print_preview.hpp"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QToolBar>

#include "widgets/program_modules.hpp"

namespace orvanta::ui {

namespace {

void Name(QWidget* component, const PrintPreviewPart& part) {
  component->setObjectName(QLatin1String(part.object_name));
  component->setAccessibleName(
      QCoreApplication::translate(kPrintPreviewContext, part.english_name));
}

// Qt's preview has one tool bar (with its button for the tools that do not fit); on it one
// drop-down list, the zoom, with a text field of its own, and one more field, the page number.
void NameParts(QDialog& dialog) {
  for (QToolBar* tools : dialog.findChildren<QToolBar*>()) {
    Name(tools, kPrintPreviewTools);
    // The button is looked up by the object name it already has, so naming it changes only its
    // accessible name.
    if (auto* more =
            tools->findChild<QWidget*>(QLatin1String(kPrintPreviewMoreTools.object_name))) {
      Name(more, kPrintPreviewMoreTools);
    }
  }
  QLineEdit* zoom_field = nullptr;
  for (QComboBox* zoom : dialog.findChildren<QComboBox*>()) {
    Name(zoom, kPrintPreviewZoom);
    zoom->view()->setAccessibleName(zoom->accessibleName());
    if (zoom->lineEdit() != nullptr) {
      // Remembered because the search below finds the text fields at any depth, this one included,
      // and would otherwise name it as the page number.
      zoom_field = zoom->lineEdit();
      zoom_field->setAccessibleName(zoom->accessibleName());
    }
  }
  for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
    if (field != zoom_field) Name(field, kPrintPreviewPage);
  }
}

}  // namespace

std::unique_ptr<QDialog> CreatePrintPreview(QWidget* parent, const QString& title,
                                            const QPageSize& paper, const PaintPages& paint,
                                            QString& error, const QStringList& folders) {
  // The cast is unchecked: the pointer type must match the module's extern "C" function exactly,
  // so a change of parameters has to be made on both sides.
  const auto create = reinterpret_cast<CreatePrintPreviewDialog>(ModuleEntry(
      folders.isEmpty() ? ModuleFolders() : folders, kPrintModuleFile, kPrintModuleEntry, error));
  if (create == nullptr) return nullptr;
  std::unique_ptr<QDialog> dialog(create(parent, title, paper, paint));
  NameParts(*dialog);
  return dialog;
}

std::unique_ptr<PrintJob> AskPrintJob(QWidget* parent, const QString& title, const QPageSize& paper,
                                      QString& error, const RunDialog& run,
                                      const QStringList& folders) {
  const auto ask = reinterpret_cast<AskPrintJobFunction>(ModuleEntry(
      folders.isEmpty() ? ModuleFolders() : folders, kPrintModuleFile, kPrintJobEntry, error));
  if (ask == nullptr) return nullptr;
  // Calling an empty std::function throws, so an empty `run` is replaced by a modal exec().
  return std::unique_ptr<PrintJob>(ask(
      parent, title, paper, run ? run : RunDialog([](QDialog& dialog) { return dialog.exec(); })));
}

}  // namespace orvanta::ui
