// The large document in the window against the command-line companion's --open of the same
// file in the same run. The document is 1,000 calculations of ten primes each, the 10,000
// largest primes below 2^31, with all four operations.
// - BM_WindowFirstScreen: from the file's name to the first screen painted (target: at most 1x
//   the CLI).
// - BM_WindowOpen: to the whole working in the view, so that any line is reachable (End, Go to
//   the last), scrolled to its top and painted (target: at most 1.5x the CLI).
// With --ratios, instead: the three measured in turn, five times each, and their medians' ratios
// with the targets met or not.
// With --large N (default 83,333), instead: a document of N calculations of ten numbers below
// 10^6, opened in the window; it reports the time from the file read to the first screen
// (target: 0.5 s), the longest the window went without taking input while the working was
// written, and the peak memory above the idle window per calculation (target: 1 KiB).
// With --print N (default 1,000), instead: a document of N calculations of ten numbers below 10^6
// (about a page each) printed, as the print preview did it on the window's thread and as Print
// now does it in the background (on a PDF writer in place of a printer); it reports the pages
// and the longest the window went without taking input in each.
// With --export N (default 83,333), instead: the document of --large exported as HTML from the
// window; it reports the time, the peak memory it added per calculation (the working is read as
// it is written, never held whole) and the longest the window went without taking input.
// With --export-pdf N (default 83,333), instead: the same document exported as PDF from the
// window; it reports the time, the peak memory it added (target: at most 100 MB above the open
// document's peak), what is still held once the file is written, and the longest the window went
// without taking input.
// With --copy N (default 83,333), instead: Copy from the document of --large, whole in the view:
// of everything (too large for the clipboard: refused at once, target 100 ms), of one
// calculation (at once, target 100 ms), of the largest selection the clipboard takes (its time,
// the longest the window went without taking input, the memory it added) and that copy
// cancelled (stopped within 1 s), then of everything before the view is whole (refused once so
// much of it is rendered, target 1 s).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPdfWriter>
#include <QProgressDialog>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string_view>
#include <vector>

#include "calculation/prime_factors.hpp"
#include "cli/cli.hpp"
#include "export/print_document.hpp"
#include "export/ui/page_painter.hpp"
#include "export/ui/print_preview.hpp"
#include "shell/ui/main_window_dialogs.hpp"
#include "shell/ui/result_output.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "shell/ui/working_display.hpp"

namespace orvanta::ui {
namespace {

// Answers every question with "cancel"; nothing is asked while a document opens.
class SilentDialogs : public MainWindowDialogs {
 public:
  void Message(QWidget*, const QString&, const QString&, Icon) override {}
  Answer AskYesNoCancel(QWidget*, const QString&, const QString&) override {
    return Answer::Cancel;
  }
  std::optional<QString> OpenFile(QWidget*, const QString&, const QString&, const QString&,
                                  const QString&) override {
    return std::nullopt;
  }
  std::optional<QString> SaveFile(QWidget*, const QString&, const QString&, const QString&,
                                  const QString&) override {
    return std::nullopt;
  }
  std::optional<double> Calculator(QWidget*, const QString&, double, QChar) override {
    return std::nullopt;
  }
  void OpenWebAddress(const QString&) override {}
  void PrintPreview(QWidget*, const QString&,
                    const std::function<void(QPagedPaintDevice&)>&) override {}
  std::optional<PracticeOptions> PracticeSheet(QWidget*, std::string_view,
                                               const PracticeOptions&) override {
    return std::nullopt;
  }
  std::unique_ptr<PrintJob> AskPrintJob(QWidget*, const QString&) override { return nullptr; }
};

struct Setting {
  std::filesystem::path folder;
  std::filesystem::path document;
};

const Setting& TheSetting() {
  static const Setting setting = [] {
    Setting made;
    made.folder = std::filesystem::temp_directory_path() /
                  ("orvanta-window-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(made.folder);
    // A saved language and country, so no first-run window asks for them.
    std::ofstream(made.folder / "LC.INI", std::ios::binary) << "EN\r\nUS\r\n";
    std::vector<int32_t> primes;
    for (int32_t value = 2147483647; primes.size() < 10000; --value) {
      if (PrimeFactors(value).size() == 1) primes.push_back(value);
    }
    std::ostringstream document;
    document << "1000\r\n";
    for (std::size_t calculation = 0; calculation < 1000; ++calculation) {
      document << calculation + 1 << "\r\n";
      for (std::size_t i = 0; i < 10; ++i) {
        document << primes[primes.size() - 1 - (calculation * 10 + i)] << "\r\n";
      }
      document << "SSSS\r\n";
    }
    made.document = made.folder / "large.orvanta_lcm_gcd";
    std::ofstream(made.document, std::ios::binary) << document.str();
    return made;
  }();
  return setting;
}

void BM_CliOpen(benchmark::State& state) {
  const std::vector<std::string> arguments{"--open", TheSetting().document.string()};
  for (auto _ : state) {
    std::ostringstream output;
    std::ostringstream error;
    if (cli::Run(arguments, output, error) != 0) state.SkipWithError("the CLI refused the file");
    benchmark::DoNotOptimize(output);
  }
}
// Both are run the same fixed number of times and reported as medians: the first opening pays
// for caches the later ones find filled, and an adaptive count weighs that differently.
void Repeated(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(3)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}
BENCHMARK(BM_CliOpen)->Apply(Repeated);

// The main window shown with the benchmark's folders, and the document it opens.
struct ShownWindow {
  SilentDialogs dialogs;
  TForm1 form{dialogs,
              ProgramFolders{TheSetting().folder, TheSetting().folder, TheSetting().folder}};
  const QString document = QString::fromStdString(TheSetting().document.string());

  ShownWindow() {
    form.show();
    QCoreApplication::processEvents();
  }
};

void BM_WindowFirstScreen(benchmark::State& state) {
  ShownWindow shown;
  TForm1& form = shown.form;
  const QString& name = shown.document;
  for (auto _ : state) {
    form.OpenDocument(name);
    form.repaint();
    state.PauseTiming();
    while (form.Display().Filling()) QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowFirstScreen)->Apply(Repeated);

// Every section measured, then Ctrl+End in the view and the last screen painted.
void OpenToTheEnd(TForm1& form, const QString& name) {
  // The view measures a piece at a time from the event loop, painting in between.
  form.OpenDocument(name);
  while (form.Display().Filling()) QCoreApplication::processEvents();
  auto* view = form.findChild<QWidget*>(QStringLiteral("SynEdit_Resultado"));
  QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
  QCoreApplication::sendEvent(view, &end);
  form.repaint();
  QCoreApplication::processEvents();
}

void BM_WindowOpen(benchmark::State& state) {
  ShownWindow shown;
  TForm1& form = shown.form;
  const QString& name = shown.document;
  for (auto _ : state) OpenToTheEnd(form, name);
}
BENCHMARK(BM_WindowOpen)->Apply(Repeated);

template <typename Step>
double MedianMs(int runs, Step step) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    QElapsedTimer clock;
    clock.start();
    step();
    times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

int Ratios() {
  const std::vector<std::string> arguments{"--open", TheSetting().document.string()};
  ShownWindow shown;
  TForm1& form = shown.form;
  const QString& name = shown.document;
  constexpr int kRuns = 5;
  const double cli_ms = MedianMs(kRuns, [&] {
    std::ostringstream output;
    std::ostringstream error;
    cli::Run(arguments, output, error);
  });
  const double first_ms = MedianMs(kRuns, [&] {
    form.OpenDocument(name);
    form.repaint();
  });
  while (form.Display().Filling()) QCoreApplication::processEvents();
  const double end_ms = MedianMs(kRuns, [&] { OpenToTheEnd(form, name); });
  const auto verdict = [](double ratio, double target) {
    return ratio <= target ? "met" : "MISSED";
  };
  std::printf("1,000 calculations of ten primes: orvanta-cli --open %.0f ms (median of %d)\n",
              cli_ms, kRuns);
  std::printf("first screen: %.0f ms, ratio %.2f (target <= 1: %s)\n", first_ms, first_ms / cli_ms,
              verdict(first_ms / cli_ms, 1.0));
  std::printf("any line reachable (End): %.0f ms, ratio %.2f (target <= 1.5: %s)\n", end_ms,
              end_ms / cli_ms, verdict(end_ms / cli_ms, 1.5));
  return 0;
}

}  // namespace
}  // namespace orvanta::ui

namespace orvanta::ui {
namespace {

long PeakKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// A folder with a document of `count` calculations of ten numbers below 10^6; the document's
// bytes.
std::string WriteLargeDocument(const std::filesystem::path& folder, int count) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "LC.INI", std::ios::binary) << "EN\r\nUS\r\n";
  std::ostringstream document;
  document << count << "\r\n";
  std::minstd_rand numbers(20);
  for (int calculation = 1; calculation <= count; ++calculation) {
    document << calculation << "\r\n";
    for (int i = 0; i < 10; ++i) document << 2 + numbers() % 999998 << "\r\n";
    document << "SSSS\r\n";
  }
  std::ofstream(folder / "large.orvanta_lcm_gcd", std::ios::binary) << document.str();
  return document.str();
}

int LargeDocument(int count) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("orvanta-window-large-" + std::to_string(::getpid()));
  const std::string document = WriteLargeDocument(folder, count);
  const std::filesystem::path file = folder / "large.orvanta_lcm_gcd";

  SilentDialogs dialogs;
  const ProgramFolders folders{folder, folder, folder};
  auto form = std::make_unique<TForm1>(dialogs, folders);
  form->show();
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  const long idle_kb = ResidentKb();

  QElapsedTimer clock;
  clock.start();
  form->OpenDocument(QString::fromStdString(file.string()));
  form->repaint();
  const qint64 first_screen_ms = clock.elapsed();
  qint64 longest_ms = first_screen_ms;
  while (form->Display().Filling()) {
    QElapsedTimer step;
    step.start();
    QCoreApplication::processEvents();
    longest_ms = std::max(longest_ms, step.elapsed());
  }
  const qint64 whole_ms = clock.elapsed();
  const long peak_kb = PeakKb();
  form.reset();
  std::filesystem::remove_all(folder);

  const double per_calculation = static_cast<double>(peak_kb - idle_kb) * 1024.0 / count;
  std::printf("large document, %d calculations (%.1f MB file)\n", count,
              static_cast<double>(document.size()) / 1e6);
  std::printf("first screen: %lld ms after the name (target <= 500 ms: %s)\n",
              static_cast<long long>(first_screen_ms), first_screen_ms <= 500 ? "met" : "MISSED");
  std::printf("longest time without input while opening: %lld ms\n",
              static_cast<long long>(longest_ms));
  std::printf("every line reachable: %lld ms\n", static_cast<long long>(whole_ms));
  std::printf("memory: idle %ld KB, peak %ld KB, %.0f bytes per calculation (target <= 1024: %s)\n",
              idle_kb, peak_kb, per_calculation, per_calculation <= 1024 ? "met" : "MISSED");
  return 0;
}

}  // namespace
}  // namespace orvanta::ui

namespace orvanta::ui {
namespace {

// Runs the command, then the event loop until its background work has ended: the longest the
// window went without taking input, the command itself included.
qint64 LongestHold(TForm1& form, void (TForm1::*command)()) {
  QElapsedTimer step;
  step.start();
  (form.*command)();
  qint64 longest_ms = step.elapsed();
  while (form.Output().BackgroundWorkRunning()) {
    step.restart();
    QCoreApplication::processEvents();
    longest_ms = std::max(longest_ms, step.elapsed());
  }
  return longest_ms;
}

// A PDF writer in place of the printer chosen in the print dialog.
class PdfJob : public PrintJob {
 public:
  explicit PdfJob(const QString& file) : file_(file), writer_(file) {}
  QPagedPaintDevice& Device() override { return writer_; }
  void Abort() override {}
  QString OutputFile() const override { return file_; }
  std::error_code Finish() override { return {}; }

 private:
  QString file_;
  QPdfWriter writer_;
};

class PrintingDialogs : public SilentDialogs {
 public:
  explicit PrintingDialogs(QString file) : file_(std::move(file)) {}
  std::unique_ptr<PrintJob> AskPrintJob(QWidget*, const QString&) override {
    return std::make_unique<PdfJob>(file_);
  }

 private:
  QString file_;
};

// A folder of its own for one measure, named after it, holding the document of --large.
std::filesystem::path FolderWithLargeDocument(const char* measure, int count) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("orvanta-window-" + std::string(measure) + "-" + std::to_string(::getpid()));
  WriteLargeDocument(folder, count);
  return folder;
}

// The main window with that document open and whole in the view.
std::unique_ptr<TForm1> WindowWithLargeDocument(MainWindowDialogs& dialogs,
                                                const std::filesystem::path& folder) {
  auto form = std::make_unique<TForm1>(dialogs, ProgramFolders{folder, folder, folder});
  form->show();
  QCoreApplication::processEvents();
  form->OpenDocument(QString::fromStdString((folder / "large.orvanta_lcm_gcd").string()));
  while (form->Display().Filling()) QCoreApplication::processEvents();
  return form;
}

int Print(int count) {
  const std::filesystem::path folder = FolderWithLargeDocument("print", count);
  PrintingDialogs dialogs(QString::fromStdString((folder / "printed.pdf").string()));
  auto form = WindowWithLargeDocument(dialogs, folder);

  // Before: the preview laid out and painted every page on the window's thread when shown.
  std::vector<std::string> lines;
  form->Document().Result().ForEachLine([&lines](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  const PrintDocument document =
      ResultDocument(lines, "Orvanta - LCM and GCD", "large.orvanta_lcm_gcd", "Page %1 of %2");
  std::size_t pages = 0;
  QString error;
  std::unique_ptr<QDialog> preview = CreatePrintPreview(
      form.get(), QStringLiteral("Print"), QPageSize(QPageSize::A4),
      [&](QPagedPaintDevice& device) {
        const std::optional<int> painted = PaintDocument(device, document);
        pages = painted ? static_cast<std::size_t>(*painted) : 0;
      },
      error);
  if (preview == nullptr) {
    std::fprintf(stderr, "%s\n", error.toStdString().c_str());
    return 1;
  }
  QElapsedTimer clock;
  clock.start();
  preview->show();
  QCoreApplication::processEvents();
  const qint64 preview_ms = clock.elapsed();
  preview.reset();
  // Its print button then painted the pages on the printer, on the window's thread too.
  clock.restart();
  {
    QPdfWriter printer(QString::fromStdString((folder / "previewed.pdf").string()));
    PaintDocument(printer, document);
  }
  const qint64 previewed_print_ms = clock.elapsed();

  // Now: the lines rendered and the pages painted on another thread.
  clock.restart();
  const qint64 longest_ms = LongestHold(*form, &TForm1::MI_ImprimirClick);
  const qint64 printed_ms = clock.elapsed();
  form.reset();
  std::filesystem::remove_all(folder);
  std::printf("%d calculations printed: %zu pages\n", count, pages);
  std::printf("print preview: the window held %lld ms to show it, %lld ms more to print from it\n",
              static_cast<long long>(preview_ms), static_cast<long long>(previewed_print_ms));
  std::printf(
      "print in the background: %lld ms in all, the window held at most %lld ms (target <= 100 "
      "ms: %s)\n",
      static_cast<long long>(printed_ms), static_cast<long long>(longest_ms),
      longest_ms <= 100 ? "met" : "MISSED");
  return 0;
}

// Answers the export's file dialog with a file of the bench's folder.
class ExportingDialogs : public SilentDialogs {
 public:
  explicit ExportingDialogs(QString file) : file_(std::move(file)) {}
  std::optional<QString> SaveFile(QWidget*, const QString&, const QString&, const QString&,
                                  const QString&) override {
    return file_;
  }

 private:
  QString file_;
};

int Export(int count) {
  const std::filesystem::path folder = FolderWithLargeDocument("export", count);
  const std::filesystem::path page = folder / "large.html";
  ExportingDialogs dialogs(QString::fromStdString(page.string()));
  auto form = WindowWithLargeDocument(dialogs, folder);
  const long opened_kb = PeakKb();

  QElapsedTimer clock;
  clock.start();
  const qint64 longest_ms = LongestHold(*form, &TForm1::MenuItem_ConverterHTMLClick);
  const qint64 export_ms = clock.elapsed();
  const long peak_kb = PeakKb();
  const auto page_bytes = std::filesystem::file_size(page);
  form.reset();
  std::filesystem::remove_all(folder);
  std::printf("%d calculations exported as HTML: %.0f MB page in %lld ms\n", count,
              static_cast<double>(page_bytes) / 1e6, static_cast<long long>(export_ms));
  std::printf(
      "memory: peak %ld KB once opened, %ld KB after the export (%.0f bytes per calculation more)"
      "; the window held at most %lld ms\n",
      opened_kb, peak_kb, static_cast<double>(peak_kb - opened_kb) * 1024.0 / count,
      static_cast<long long>(longest_ms));
  return 0;
}

// The PDF export of the same document: the working is read twice (the pages counted, then
// painted) and each page leaves for the file as it is painted, so the export adds no more than
// the bound whatever the document's size.
int ExportPdf(int count) {
  constexpr long kBoundKb = 100 * 1024;
  const std::filesystem::path folder = FolderWithLargeDocument("pdf", count);
  const std::filesystem::path file = folder / "large.pdf";
  ExportingDialogs dialogs(QString::fromStdString(file.string()));
  auto form = WindowWithLargeDocument(dialogs, folder);
  const long opened_kb = PeakKb();

  QElapsedTimer clock;
  clock.start();
  const qint64 longest_ms = LongestHold(*form, &TForm1::MI_ExportarPDFClick);
  const qint64 export_ms = clock.elapsed();
  const long peak_kb = PeakKb();
  const long held_kb = ResidentKb();
  std::error_code missing;
  const auto file_bytes = std::filesystem::file_size(file, missing);
  form.reset();
  std::filesystem::remove_all(folder);
  const long added_kb = peak_kb - opened_kb;
  std::printf("%d calculations exported as PDF: %.0f MB file in %lld ms\n", count,
              missing ? 0.0 : static_cast<double>(file_bytes) / 1e6,
              static_cast<long long>(export_ms));
  std::printf(
      "memory: peak %ld KB once opened, %ld KB after the export: %ld KB more (target <= %ld KB: "
      "%s); %ld KB held once written; the window held at most %lld ms\n",
      opened_kb, peak_kb, added_kb, kBoundKb, added_kb <= kBoundKb ? "met" : "MISSED", held_kb,
      static_cast<long long>(longest_ms));
  return 0;
}

// Keeps the last message shown.
class CopyingDialogs : public SilentDialogs {
 public:
  void Message(QWidget*, const QString&, const QString& text, Icon) override {
    ++messages;
    last_message = text;
  }
  int messages = 0;
  QString last_message;
};

// Runs the event loop until the background work has ended: the longest the window went without
// taking input.
qint64 HoldUntilTheWorkEnds(TForm1& form) {
  qint64 longest_ms = 0;
  QElapsedTimer step;
  while (form.Output().BackgroundWorkRunning()) {
    step.start();
    QCoreApplication::processEvents();
    longest_ms = std::max(longest_ms, step.elapsed());
  }
  return longest_ms;
}

const char* Verdict(qint64 ms, qint64 target) {
  return ms <= target ? "met" : "MISSED";
}

int Copy(int count) {
  const std::filesystem::path folder = FolderWithLargeDocument("copy", count);
  const QString name = QString::fromStdString((folder / "large.orvanta_lcm_gcd").string());
  CopyingDialogs dialogs;
  auto form = WindowWithLargeDocument(dialogs, folder);
  auto* view = form->findChild<ResultView*>(QStringLiteral("SynEdit_Resultado"));
  QClipboard* clipboard = QGuiApplication::clipboard();
  const std::uint64_t characters = view->Index().CharacterCount();
  std::printf("%d calculations, %.1f MiB of text, whole in the view\n", count,
              static_cast<double>(characters) / (1 << 20));

  // Everything: refused at once.
  view->SelectAll();
  QElapsedTimer clock;
  clock.start();
  form->MenuItem_CopiarClick();
  HoldUntilTheWorkEnds(*form);
  const qint64 everything_ms = clock.elapsed();
  std::printf("copy of everything: %s after %lld ms (target <= 100 ms: %s)\n  \"%s\"\n",
              dialogs.messages == 1 ? "refused" : "NOT REFUSED",
              static_cast<long long>(everything_ms), Verdict(everything_ms, 100),
              dialogs.last_message.toStdString().c_str());

  // One calculation in the middle, selected by Go to.
  form->findChild<QComboBox*>(QStringLiteral("ComboBox_Calculo"))->setCurrentIndex(count / 2);
  form->Button_Calculo_IrClick();
  clipboard->clear();
  clock.restart();
  form->MenuItem_CopiarClick();
  HoldUntilTheWorkEnds(*form);
  const qint64 one_ms = clock.elapsed();
  std::printf(
      "copy of one calculation (%zu characters on the clipboard): %lld ms (target <= 100 "
      "ms: %s)\n",
      static_cast<std::size_t>(clipboard->text().size()), static_cast<long long>(one_ms),
      Verdict(one_ms, 100));

  // The largest selection the clipboard takes.
  constexpr std::uint64_t kLargest = std::uint64_t{64} << 20;
  const long before_kb = PeakKb();
  view->Select(1, kLargest + 1);
  clipboard->clear();
  clock.restart();
  form->MenuItem_CopiarClick();
  qint64 longest_ms = clock.elapsed();
  longest_ms = std::max(longest_ms, HoldUntilTheWorkEnds(*form));
  const qint64 largest_ms = clock.elapsed();
  const long after_kb = PeakKb();
  std::printf(
      "copy of the largest selection (64 MiB, %zu characters on the clipboard): %lld ms, "
      "the window held at most %lld ms (target <= 100 ms: %s); peak memory %ld KB more "
      "(%.2f bytes per character copied)\n",
      static_cast<std::size_t>(clipboard->text().size()), static_cast<long long>(largest_ms),
      static_cast<long long>(longest_ms), Verdict(longest_ms, 100), after_kb - before_kb,
      static_cast<double>(after_kb - before_kb) * 1024.0 / static_cast<double>(kLargest));
  clipboard->clear();

  // The same, cancelled a third of the way.
  clock.restart();
  form->MenuItem_CopiarClick();
  while (form->Output().BackgroundWorkRunning() && clock.elapsed() < largest_ms / 3) {
    QCoreApplication::processEvents();
  }
  auto* progress = form->findChild<QProgressDialog*>(QStringLiteral("WorkProgress"));
  clock.restart();
  if (progress != nullptr) progress->cancel();
  HoldUntilTheWorkEnds(*form);
  const qint64 cancel_ms = clock.elapsed();
  std::printf("that copy cancelled: %s %lld ms after Cancel (target <= 1000 ms: %s)\n",
              progress != nullptr && clipboard->text().isEmpty() ? "stopped" : "NOT CANCELLED",
              static_cast<long long>(cancel_ms), Verdict(cancel_ms, 1000));

  // Everything before the view is whole: too large once so much of it is rendered.
  dialogs.messages = 0;
  form->OpenDocument(name);
  view->SelectAll();
  clock.restart();
  form->MenuItem_CopiarClick();
  longest_ms = clock.elapsed();
  longest_ms = std::max(longest_ms, HoldUntilTheWorkEnds(*form));
  const qint64 filling_ms = clock.elapsed();
  std::printf(
      "copy of everything while the view fills: %s after %lld ms (target <= 1000 ms: "
      "%s), the window held at most %lld ms\n  \"%s\"\n",
      dialogs.messages == 1 ? "refused" : "NOT REFUSED", static_cast<long long>(filling_ms),
      Verdict(filling_ms, 1000), static_cast<long long>(longest_ms),
      dialogs.last_message.toStdString().c_str());
  form.reset();
  std::filesystem::remove_all(folder);
  return 0;
}

}  // namespace
}  // namespace orvanta::ui

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--ratios") {
      const int status = orvanta::ui::Ratios();
      std::filesystem::remove_all(orvanta::ui::TheSetting().folder);
      return status;
    }
    if (std::string_view(argv[i]) == "--export") {
      return orvanta::ui::Export(i + 1 < argc ? std::atoi(argv[i + 1]) : 83333);
    }
    if (std::string_view(argv[i]) == "--export-pdf") {
      return orvanta::ui::ExportPdf(i + 1 < argc ? std::atoi(argv[i + 1]) : 83333);
    }
    if (std::string_view(argv[i]) == "--copy") {
      return orvanta::ui::Copy(i + 1 < argc ? std::atoi(argv[i + 1]) : 83333);
    }
    if (std::string_view(argv[i]) == "--print") {
      return orvanta::ui::Print(i + 1 < argc ? std::atoi(argv[i + 1]) : 1000);
    }
    if (std::string_view(argv[i]) == "--large") {
      return orvanta::ui::LargeDocument(i + 1 < argc ? std::atoi(argv[i + 1]) : 83333);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(orvanta::ui::TheSetting().folder);
  return 0;
}
