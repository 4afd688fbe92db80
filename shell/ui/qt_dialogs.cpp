#include "shell/ui/qt_dialogs.hpp"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QStringList>
#include <QStyle>
#include <QUrl>
#include <utility>

#include "widgets/access_keys.hpp"

namespace orvanta::ui {

// Turns name and pattern pairs split by | into Qt's form: "PDF|*.pdf|Text|*.txt;*.md" becomes "PDF
// (*.pdf);;Text (*.txt *.md)". A name that already ends in its bracketed patterns is kept as it
// is, so they are not shown twice.
QString FilterForQt(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  // Steps over whole pairs; a last part without a partner is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    const QString in_brackets = QStringLiteral("(%1)").arg(patterns);
    // The two-argument arg() fills both places in one pass, so a %2 inside a name is not taken for
    // a place.
    filters << (parts[i].endsWith(in_brackets)
                    ? parts[i]
                    : QStringLiteral("%1 %2").arg(parts[i], in_brackets));
  }
  return filters.join(QStringLiteral(";;"));
}

namespace {

QString WithoutDot(const QString& suffix) {
  return suffix.startsWith(QLatin1Char('.')) ? suffix.mid(1) : suffix;
}

// Qt's file dialog leaves two of its drop-down lists without a name; each takes its label's
// caption (Qt's own, in the language in force), as do the entries it drops down.
void NameFileDialogLists(QFileDialog& dialog) {
  const std::pair<const char*, const char*> lists[] = {{"lookInCombo", "lookInLabel"},
                                                       {"fileTypeCombo", "fileTypeLabel"}};
  for (const auto& [list_name, label_name] : lists) {
    auto* list = dialog.findChild<QComboBox*>(QLatin1String(list_name));
    const auto* label = dialog.findChild<QLabel*>(QLatin1String(label_name));
    if (list == nullptr || label == nullptr) continue;
    QString name = WithoutAccessKey(label->text()).trimmed();
    // French puts a space, often a no-break one, before the colon.
    if (name.endsWith(QLatin1Char(':'))) name = name.chopped(1).trimmed();
    list->setAccessibleName(name);
    list->view()->setAccessibleName(name);
  }
}

// The window manager writes a box's title across its top, between the window's icon and its
// buttons, in bold type, and cuts a title short that does not fit. The box is made at least
// that wide through its row of buttons, which spans it (the box lays itself out anew when the
// desktop's style arrives, so the row's own least width is what holds).
void WideEnoughForTitle(QMessageBox& box) {
  auto* buttons = box.findChild<QDialogButtonBox*>();
  if (buttons == nullptr || box.layout() == nullptr) return;
  QFont bold = box.font();
  bold.setBold(true);
  const int title_bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int title = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 4 * title_bar;
  const QMargins margins = box.layout()->contentsMargins();
  buttons->setMinimumWidth(title - margins.left() - margins.right());
}

}  // namespace

std::unique_ptr<QMessageBox> CreateMessageBox(QWidget* parent, const QString& title,
                                              const QString& text, Dialogs::Icon icon) {
  QMessageBox::Icon shown = QMessageBox::NoIcon;
  if (icon == Dialogs::Icon::Information) shown = QMessageBox::Information;
  if (icon == Dialogs::Icon::Error) shown = QMessageBox::Critical;
  auto box = std::make_unique<QMessageBox>(shown, title, text, QMessageBox::Ok, parent);
  WideEnoughForTitle(*box);
  return box;
}

std::unique_ptr<QMessageBox> CreateQuestionBox(QWidget* parent, const QString& title,
                                               const QString& text) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Question, title, text,
                                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                           parent);
  box->setDefaultButton(QMessageBox::Yes);
  box->setEscapeButton(QMessageBox::Cancel);
  WideEnoughForTitle(*box);
  return box;
}

// Qt's own dialog, never the desktop's: it speaks the program's language (the desktop's
// dialog would speak the desktop's) and looks the same everywhere. Saving over an existing
// file asks first.
std::unique_ptr<QFileDialog> CreateFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                              const QString& title, const QString& filter,
                                              const QString& default_suffix,
                                              const QString& proposed_name) {
  auto dialog = std::make_unique<QFileDialog>(parent, title);
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  dialog->setAcceptMode(mode);
  dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
  dialog->setNameFilter(FilterForQt(filter));
  dialog->setDefaultSuffix(WithoutDot(default_suffix));
  if (!proposed_name.isEmpty()) dialog->selectFile(proposed_name);
  NameFileDialogLists(*dialog);
  return dialog;
}

namespace {

std::optional<QString> ShowFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                      const QString& title, const QString& filter,
                                      const QString& default_suffix, const QString& proposed_name) {
  const std::unique_ptr<QFileDialog> dialog =
      CreateFileDialog(parent, mode, title, filter, default_suffix, proposed_name);
  // Cancelling gives no value at all, so callers need not test for an empty name.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return dialog->selectedFiles().first();
}

}  // namespace

void QtDialogs::Message(QWidget* parent, const QString& title, const QString& text, Icon icon) {
  CreateMessageBox(parent, title, text, icon)->exec();
}

Dialogs::Answer QtDialogs::AskYesNoCancel(QWidget* parent, const QString& title,
                                          const QString& text) {
  const std::unique_ptr<QMessageBox> box = CreateQuestionBox(parent, title, text);
  box->exec();
  // The clicked button is compared, not the number exec() returns; an ending that is neither Yes
  // nor No falls through to Cancel.
  if (box->clickedButton() == box->button(QMessageBox::Yes)) return Answer::Yes;
  if (box->clickedButton() == box->button(QMessageBox::No)) return Answer::No;
  return Answer::Cancel;
}

std::optional<QString> QtDialogs::OpenFile(QWidget* parent, const QString& title,
                                           const QString& filter, const QString& default_suffix,
                                           const QString& proposed_name) {
  return ShowFileDialog(parent, QFileDialog::AcceptOpen, title, filter, default_suffix,
                        proposed_name);
}

std::optional<QString> QtDialogs::SaveFile(QWidget* parent, const QString& title,
                                           const QString& filter, const QString& default_suffix,
                                           const QString& proposed_name) {
  return ShowFileDialog(parent, QFileDialog::AcceptSave, title, filter, default_suffix,
                        proposed_name);
}

void QtDialogs::OpenWebAddress(const QString& address) {
  QDesktopServices::openUrl(QUrl(address));
}

}  // namespace orvanta::ui
