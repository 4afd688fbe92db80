#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QDialog;
class QPagedPaintDevice;
class QWidget;

// The print preview, with Qt's print dialog behind its print button, comes from the printing
// module (liborvanta-print.so), which the program loads the first time it is asked for: the
// program itself does not link Qt Print Support (see widgets/program_modules.hpp).
namespace orvanta::ui {

// Paints the pages on the printer (or on the preview's pages).
using PaintPages = std::function<void(QPagedPaintDevice&)>;

inline constexpr const char* kPrintModuleFile = "liborvanta-print.so";
// Named after the version, so that a module of another build is never called.
inline constexpr const char* kPrintModuleEntry = "orvanta_create_print_preview_v1";
// The entry point: a new preview dialog, not shown, on a high-resolution printer set to `paper`,
// that keeps `paint` and calls it whenever it needs the pages.
using CreatePrintPreviewDialog = QDialog* (*)(QWidget* parent, const QString& title,
                                              const QPageSize& paper, const PaintPages& paint);

// The preview dialog from the module in `folders` (the program's module folders when empty);
// null, with the reason in `error`, when the module cannot be loaded.
std::unique_ptr<QDialog> CreatePrintPreview(QWidget* parent, const QString& title,
                                            const QPageSize& paper, const PaintPages& paint,
                                            QString& error, const QStringList& folders = {});

}  // namespace orvanta::ui
