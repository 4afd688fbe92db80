// The large document in the window: from the file's name to the filled result view, scrolled to
// its top and painted, against the command-line companion's --open of the same file in the
// same run (target: at most 2x). The document is 1,000 calculations of ten primes each, the
// 10,000 largest primes below 2^31, with all four operations.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "calculation/prime_factors.hpp"
#include "cli/cli.hpp"
#include "shell/ui/tform1.hpp"
#include "widgets/dialogs.hpp"

namespace orvanta::ui {
namespace {

// Answers every question with "cancel"; nothing is asked while a document opens.
class SilentDialogs : public Dialogs {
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
  void PrintPreview(QWidget*, const QString&, const std::function<void(QPrinter&)>&) override {}
  std::optional<PracticeOptions> PracticeSheet(QWidget*, std::string_view,
                                               const PracticeOptions&) override {
    return std::nullopt;
  }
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

void BM_WindowOpen(benchmark::State& state) {
  const Setting& setting = TheSetting();
  SilentDialogs dialogs;
  const ProgramFolders folders{setting.folder, setting.folder, setting.folder};
  TForm1 form(dialogs, folders);
  form.show();
  QCoreApplication::processEvents();
  const QString name = QString::fromStdString(setting.document.string());
  for (auto _ : state) {
    // The view fills a piece at a time from the event loop, painting in between.
    form.OpenDocument(name);
    while (form.FillingResults()) QCoreApplication::processEvents();
    form.repaint();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_WindowOpen)->Apply(Repeated);

}  // namespace
}  // namespace orvanta::ui

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(orvanta::ui::TheSetting().folder);
  return 0;
}
