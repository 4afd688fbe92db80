#pragma once

#include <functional>

class QWidget;

namespace orvanta::ui {

// What else, besides a popup (an open list, a context menu) or another window taking the focus
// for a while, does not count as leaving a field.
enum class LeaveRule {
  kAnyOtherFocusChange,
  kNotMenuBar,  // a window with a menu bar: activating the menu bar keeps the field too
};

// Calls `handler` each time `field` loses the focus to a click or Tab elsewhere in its window,
// before the field itself sees the focus change.
void CallOnLeave(QWidget* field, std::function<void()> handler,
                 LeaveRule rule = LeaveRule::kAnyOtherFocusChange);

}  // namespace orvanta::ui
