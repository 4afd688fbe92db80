#include "shell/ui/qt_dialogs.hpp"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <QUrl>

#include "export/ui/calculator_dialog.hpp"

namespace orvanta::ui {

QString FilterForQt(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString defaults = parts[i + 1];
    defaults.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << QStringLiteral("%1 (%2)").arg(parts[i], defaults);
  }
  return filters.join(QStringLiteral(";;"));
}

namespace {

QString WithoutDot(const QString& suffix) {
  return suffix.startsWith(QLatin1Char('.')) ? suffix.mid(1) : suffix;
}

std::optional<QString> ShowFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                      const QString& title, const QString& filter,
                                      const QString& default_suffix, const QString& proposed_name) {
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  // The commands decide themselves about overwriting.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setNameFilter(FilterForQt(filter));
  dialog.setDefaultSuffix(WithoutDot(default_suffix));
  if (!proposed_name.isEmpty()) dialog.selectFile(proposed_name);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return dialog.selectedFiles().first();
}

}  // namespace

void QtDialogs::Message(QWidget* parent, const QString& title, const QString& text, Icon icon) {
  if (icon == Icon::Error) {
    QMessageBox::critical(parent, title, text);
  } else {
    QMessageBox::information(parent, title, text);
  }
}

Dialogs::Answer QtDialogs::AskYesNoCancel(QWidget* parent, const QString& title,
                                          const QString& text) {
  const auto button = QMessageBox::question(
      parent, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
      QMessageBox::Yes);
  if (button == QMessageBox::Yes) return Answer::Yes;
  if (button == QMessageBox::No) return Answer::No;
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

std::optional<double> QtDialogs::Calculator(QWidget* parent, const QString& title,
                                            double initial_value, QChar decimal_symbol) {
  CalculatorDialog dialog(decimal_symbol, parent);
  dialog.setWindowTitle(title);
  dialog.SetValue(initial_value);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Value();
}

void QtDialogs::OpenWebAddress(const QString& address) {
  QDesktopServices::openUrl(QUrl(address));
}

}  // namespace orvanta::ui
