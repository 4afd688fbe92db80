#pragma once

#include <string_view>
#include <vector>

#include "localization/catalogue.hpp"

class QLabel;
class QWidget;

// What screen readers and other assistive tools learn about the windows, through Qt's
// accessibility interfaces (and the desktop's accessibility bus).
namespace orvanta::ui {

// Teaches Qt's accessibility two things it does not know by itself, once for the whole run:
// a window made from a plain widget is a dialog (the splash a plain window), not a bare client
// area; and a drop-down list is named after its label, not after the entry it shows (which
// may be empty or a lone space). Qt keeps the first description it makes of a component, so
// this comes before the first window is made; the windows call it too, for safety.
void InstallAccessibility();

// Links a label to the field it names: the label's access key moves the focus there, and the
// field's accessible name follows the label's caption.
void LinkLabel(QLabel* label, QWidget* field);

// Names each field linked to a label after the label's caption (without the closing colon),
// each menu after its title, and the parts of lists and spin boxes (their drop-down and text
// field) after their whole. For windows whose texts do not come from the catalogue; run it
// again when the captions change.
void NameFromCaptions(QWidget* window);

// Puts the window's accessible names and descriptions in the language on its components:
// each linked field takes its label's caption (without the closing colon), each menu its
// title, then the catalogue's texts, and the parts of lists and spin boxes (their drop-down
// and text field) the name of their whole. Run by every window's PTraduzir, after its
// captions, so that the names change with the language. Returns the catalogue's texts that
// name no component of the window, for the window's own use.
std::vector<AccessibleText> ApplyAccessibleTexts(QWidget* window, Window which,
                                                 std::string_view language_code);

}  // namespace orvanta::ui
