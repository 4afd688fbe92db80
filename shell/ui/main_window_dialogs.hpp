#pragma once

#include "export/ui/export_dialogs.hpp"
#include "widgets/dialogs.hpp"

namespace orvanta::ui {

// Everything the main window asks: the dialogs every window shares and the export area's own.
class MainWindowDialogs : public Dialogs, public ExportDialogs {};

}  // namespace orvanta::ui
