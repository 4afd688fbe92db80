#pragma once

#include <QFont>
#include <QString>

namespace orvanta::ui {

// The type for text laid out in columns: `preferred` where the desktop has it, else DejaVu Sans
// Mono (the package depends on it), and only on a desktop with neither the desktop's own
// fixed-pitch type. Asking fontconfig for "monospace" instead gives whichever such family the
// machine lists first, and some (Noto Sans Mono among them) are not fixed-pitch for Qt.
QFont FixedPitchFont(const QString& preferred = {});

}  // namespace orvanta::ui
