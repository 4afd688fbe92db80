#pragma once

#include <gtest/gtest.h>

#include <QPrinter>
#include <QString>
#include <QStringList>
#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "shell/ui/main_window_dialogs.hpp"

namespace orvanta::ui::test {

// A print run for window tests: a PDF printer writing the file a test names, counting its
// aborts. With a gate, painting waits at its start until the test lets it go on.
class ScriptedPrintJob : public PrintJob {
 public:
  struct Gate {
    std::promise<void> painting;  // set when painting is about to begin
    std::promise<void> go_on;     // set by the test
  };

  ScriptedPrintJob(const QString& file, std::shared_ptr<std::atomic<int>> aborts,
                   std::shared_ptr<Gate> gate, std::error_code finish_error = {})
      : file_(file),
        aborts_(std::move(aborts)),
        gate_(std::move(gate)),
        finish_error_(finish_error) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(file);
  }

  QPagedPaintDevice& Device() override {
    if (gate_) {
      const std::shared_ptr<Gate> gate = std::move(gate_);
      gate->painting.set_value();
      gate->go_on.get_future().wait();
    }
    return printer_;
  }
  void Abort() override {
    ++*aborts_;
    printer_.abort();
  }
  QString OutputFile() const override { return file_; }
  std::error_code Finish() override { return finish_error_; }

 private:
  QString file_;
  QPrinter printer_{QPrinter::HighResolution};
  std::shared_ptr<std::atomic<int>> aborts_;
  std::shared_ptr<Gate> gate_;
  std::error_code finish_error_;
};

// The dialogs for window tests, the shared ones and the export area's: every answer is scripted
// in advance and every question is recorded. A call with no scripted answer fails the test (and
// answers "cancel"), so a test never waits on a real dialog.
class ScriptedDialogs : public MainWindowDialogs {
 public:
  struct ShownMessage {
    QString title;
    QString text;
    Icon icon;
  };
  struct FileRequest {
    QString title;
    QString filter;
    QString default_suffix;
    QString proposed_name;
  };
  struct CalculatorRequest {
    QString title;
    double initial_value;
    QChar decimal_symbol;
  };
  struct PracticeRequest {
    std::string language_code;
    PracticeOptions initial;
  };

  // Scripted answers, used front first.
  int expected_messages = 0;  // how many message boxes may be shown
  std::deque<Answer> question_answers;
  std::deque<std::optional<QString>> open_answers;
  std::deque<std::optional<QString>> save_answers;
  std::deque<std::optional<double>> calculator_answers;
  std::deque<std::optional<PracticeOptions>> practice_answers;
  // The print preview paints on a PDF printer writing here; empty: it paints nothing.
  QString print_preview_file;
  // The print dialog: the PDF file each print run writes, or nothing for Cancel.
  std::deque<std::optional<QString>> print_job_answers;
  // Given to the next print run.
  std::shared_ptr<ScriptedPrintJob::Gate> print_gate;
  // What the next print job's file could not be written for; no error: it was.
  std::error_code print_finish_error;

  // What was asked.
  std::vector<ShownMessage> messages;
  std::vector<ShownMessage> questions;
  std::vector<FileRequest> open_requests;
  std::vector<FileRequest> save_requests;
  std::vector<CalculatorRequest> calculator_requests;
  QStringList opened_addresses;
  std::vector<QString> print_previews;  // their titles
  std::vector<QString> print_dialogs;   // their titles
  std::shared_ptr<std::atomic<int>> print_aborts = std::make_shared<std::atomic<int>>(0);
  std::vector<PracticeRequest> practice_requests;

  void Message(QWidget*, const QString& title, const QString& text, Icon icon) override {
    messages.push_back({title, text, icon});
    if (static_cast<int>(messages.size()) > expected_messages) {
      ADD_FAILURE() << "unexpected message box: " << text.toStdString();
    }
  }

  Answer AskYesNoCancel(QWidget*, const QString& title, const QString& text) override {
    questions.push_back({title, text, Icon::Information});
    return Next(question_answers, Answer::Cancel, "question", text);
  }

  std::optional<QString> OpenFile(QWidget*, const QString& title, const QString& filter,
                                  const QString& suffix, const QString& name) override {
    open_requests.push_back({title, filter, suffix, name});
    return Next(open_answers, std::optional<QString>{}, "open dialog", title);
  }

  std::optional<QString> SaveFile(QWidget*, const QString& title, const QString& filter,
                                  const QString& suffix, const QString& name) override {
    save_requests.push_back({title, filter, suffix, name});
    return Next(save_answers, std::optional<QString>{}, "save dialog", title);
  }

  std::optional<double> Calculator(QWidget*, const QString& title, double initial_value,
                                   QChar decimal_symbol) override {
    calculator_requests.push_back({title, initial_value, decimal_symbol});
    return Next(calculator_answers, std::optional<double>{}, "calculator", title);
  }

  void OpenWebAddress(const QString& address) override { opened_addresses.push_back(address); }

  void PrintPreview(QWidget*, const QString& title,
                    const std::function<void(QPagedPaintDevice&)>& paint) override {
    print_previews.push_back(title);
    if (print_preview_file.isEmpty()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(print_preview_file);
    paint(printer);
  }

  std::unique_ptr<PrintJob> AskPrintJob(QWidget*, const QString& title) override {
    print_dialogs.push_back(title);
    const std::optional<QString> file =
        Next(print_job_answers, std::optional<QString>{}, "print dialog", title);
    if (!file) return nullptr;
    return std::make_unique<ScriptedPrintJob>(*file, print_aborts, std::move(print_gate),
                                              std::exchange(print_finish_error, {}));
  }

  std::optional<PracticeOptions> PracticeSheet(QWidget*, std::string_view language_code,
                                               const PracticeOptions& initial) override {
    practice_requests.push_back({std::string(language_code), initial});
    return Next(practice_answers, std::optional<PracticeOptions>{}, "practice sheet dialog",
                QString::fromStdString(std::string(language_code)));
  }

 private:
  template <typename T>
  static T Next(std::deque<T>& queue, T fallback, const char* type, const QString& context) {
    if (queue.empty()) {
      ADD_FAILURE() << "unexpected " << type << ": " << context.toStdString();
      return fallback;
    }
    T answer = std::move(queue.front());
    queue.pop_front();
    return answer;
  }
};

}  // namespace orvanta::ui::test
