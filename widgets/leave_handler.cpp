/*
 * Runs a handler when a field loses the focus, through an event filter that is a child of the
 * field and so goes away with it. A second CallOnLeave on the same field adds another filter, and
 * both handlers run.
 */
#include "widgets/leave_handler.hpp"

#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <QWidget>
#include <utility>

namespace orvanta::ui {
namespace {

class LeaveFilter : public QObject {
 public:
  LeaveFilter(QWidget* field, std::function<void()> handler, LeaveRule rule)
      : QObject(field), handler_(std::move(handler)), rule_(rule) {}

  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::FocusOut && Leaves(static_cast<QFocusEvent*>(event)->reason())) {
      handler_();
    }
    return QObject::eventFilter(object, event);
  }

 private:
  bool Leaves(Qt::FocusReason reason) const {
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
    // Under kAnyOtherFocusChange the first half is true and the menu bar counts as leaving; under
    // kNotMenuBar the reason decides.
    return rule_ != LeaveRule::kNotMenuBar || reason != Qt::MenuBarFocusReason;
  }

  std::function<void()> handler_;
  LeaveRule rule_;
};

}  // namespace

void CallOnLeave(QWidget* field, std::function<void()> handler, LeaveRule rule) {
  field->installEventFilter(new LeaveFilter(field, std::move(handler), rule));
}

}  // namespace orvanta::ui
