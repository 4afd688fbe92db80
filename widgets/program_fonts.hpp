#pragma once

#include <QFont>
#include <QString>

namespace orvanta::ui {

// The windows are laid out for DejaVu Sans (the package recommends it), so the program asks
// for it by name at the size the desktop gives: left to fontconfig, "sans-serif" becomes
// whichever family the machine lists first, and a taller one (Noto Sans) cuts the bottom off
// fixed-height labels. Does nothing where DejaVu Sans is missing. Call after the application
// object exists and before the first window.
void UseProgramFont();

// The type for text laid out in columns, at the size of the desktop's fixed-pitch type:
// `preferred` where the desktop has it, else DejaVu Sans Mono, and only on a desktop with
// neither the desktop's own fixed-pitch family. Asking fontconfig for "monospace" instead gives
// whichever such family the machine lists first, and some (Noto Sans Mono among them) are not
// fixed-pitch for Qt.
QFont FixedPitchFont(const QString& preferred = {});

}  // namespace orvanta::ui
