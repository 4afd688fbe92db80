/*
 * Routes each catalogue text to its place in the window. Captions and lists are first offered to
 * the window's own handler, and go to the child object of that name when the handler is unset or
 * returns false.
 */
#include "widgets/window_texts.hpp"

#include <QComboBox>
#include <QWidget>

#include "widgets/named_components.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

WindowTexts::WindowTexts(QWidget* window, MessageStore messages, OwnCaption own_caption,
                         OwnList own_list)
    : window_(window),
      messages_(std::move(messages)),
      own_caption_(std::move(own_caption)),
      own_list_(std::move(own_list)) {}

void WindowTexts::Caption(const std::string& name, const std::string& text) const {
  if (own_caption_ && own_caption_(name, text)) return;
  SetCaption(window_->findChild<QObject*>(QString::fromStdString(name)), ToQString(text));
}

void WindowTexts::Message(const std::string& name, const std::string& text) const {
  if (messages_) messages_(name, text);
}

void WindowTexts::List(const std::string& name, const std::string& text,
                       const std::vector<std::string>& items) const {
  if (own_list_ && own_list_(name, text, items)) return;
  auto* list = window_->findChild<QComboBox*>(QString::fromStdString(name));
  // A name with no combo box in the window is passed over.
  if (list == nullptr) return;
  list->clear();
  for (const std::string& item : items) list->addItem(ToQString(item));
  list->setCurrentIndex(items.empty() ? -1 : 0);
  // Set last, because selecting an item in an editable combo box overwrites its edit text. With
  // items "A" and "B" and text "C", "A" is selected but "C" is shown.
  if (list->isEditable()) list->setEditText(ToQString(text));
}

void WindowTexts::Title(const std::string& text) const {
  window_->setWindowTitle(ToQString(text));
}

}  // namespace orvanta::ui
