// A hostile picture page in the panel that shows the help and advertising pages: copies of one
// PNG of 5600 x 5600 pixels (91 KB of file, 125 MB once decoded) and of one of 2000 x 2000,
// each copy a file of its own, as the advertising stores them. Measures the time from the page
// to its pictures drawn, the longest the window's thread is held on the way, and how much the
// process's resident memory grows (target: the window's thread never held for long; memory
// bounded by the panel's size and the picture cap, whatever the page names).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "widgets/html_panel.hpp"
#include "widgets/path_conversion.hpp"

namespace orvanta::ui {
namespace {

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

std::filesystem::path Folder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path made = std::filesystem::temp_directory_path() /
                                       ("orvanta-picture-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(made);
    QImage huge(5600, 5600, QImage::Format_Mono);
    huge.fill(0);
    huge.save(NameOf(made / "huge.png"), "PNG");
    QImage large(2000, 2000, QImage::Format_RGB32);
    large.fill(Qt::darkGreen);
    large.save(NameOf(made / "large.png"), "PNG");
    return made;
  }();
  return folder;
}

// A page of `copies` pictures, each a copy of `original` in a file of its own.
std::string Page(const char* original, int copies) {
  std::string page = "<p>";
  for (int i = 0; i < copies; ++i) {
    const std::filesystem::path copy =
        Folder() / (std::string(original) + "-" + std::to_string(i) + ".png");
    if (!std::filesystem::exists(copy)) std::filesystem::copy_file(Folder() / original, copy);
    page += "<img src=\"" + copy.string() + "\">";
  }
  return page + "</p>";
}

void ShowPictures(benchmark::State& state, const char* original) {
  const std::string page = Page(original, static_cast<int>(state.range(0)));
  HtmlPanel panel(nullptr);
  panel.resize(120, 460);  // the advertising panel's size
  panel.SetPictureSource([](const QString& address) -> std::optional<std::filesystem::path> {
    return PathFrom(address);
  });
  panel.show();
  QCoreApplication::processEvents();
  const long before = ResidentKb();
  long most = before;
  qint64 longest_hold_ns = 0;
  for (auto _ : state) {
    QElapsedTimer hold;
    hold.start();
    panel.ShowPage(page);
    longest_hold_ns = std::max(longest_hold_ns, hold.nsecsElapsed());
    while (panel.ReadingPictures()) {
      hold.restart();
      QCoreApplication::processEvents();
      longest_hold_ns = std::max(longest_hold_ns, hold.nsecsElapsed());
      most = std::max(most, ResidentKb());
    }
    panel.repaint();
    most = std::max(most, ResidentKb());
  }
  state.counters["rss_growth_MB"] = static_cast<double>(most - before) / 1024.0;
  state.counters["longest_hold_ms"] = static_cast<double>(longest_hold_ns) / 1e6;
}

void BM_HugePictures(benchmark::State& state) {
  ShowPictures(state, "huge.png");
}
void BM_LargePictures(benchmark::State& state) {
  ShowPictures(state, "large.png");
}
BENCHMARK(BM_HugePictures)->Arg(12)->Arg(40)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargePictures)->Arg(12)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta::ui

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(orvanta::ui::Folder());
  return 0;
}
