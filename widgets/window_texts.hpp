#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace orvanta::ui {

// Puts a window's texts in one language on its components, as the text catalogue hands them out
// one by one (code page 1252): a caption on the component of that name, the items of a list in
// the combo box of that name (then its edit text), the title on the window, and each message
// into the window's message store. A window that treats some caption or list in a way of its
// own says so through `own_caption` and `own_list`, which return true when they have applied
// the text themselves.
class WindowTexts {
 public:
  using MessageStore = std::function<void(const std::string& name, const std::string& text)>;
  using OwnCaption = std::function<bool(const std::string& name, const std::string& text)>;
  using OwnList = std::function<bool(const std::string& name, const std::string& text,
                                     const std::vector<std::string>& items)>;

  explicit WindowTexts(QWidget* window, MessageStore messages = {}, OwnCaption own_caption = {},
                       OwnList own_list = {});

  void Caption(const std::string& name, const std::string& text) const;
  void Message(const std::string& name, const std::string& text) const;
  void List(const std::string& name, const std::string& text,
            const std::vector<std::string>& items) const;
  void Title(const std::string& text) const;

 private:
  QWidget* window_;
  MessageStore messages_;
  OwnCaption own_caption_;
  OwnList own_list_;
};

}  // namespace orvanta::ui
