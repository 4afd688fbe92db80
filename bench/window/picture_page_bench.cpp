// Hostile pages in the panel that shows the help and advertising pages.
//
// Pictures: copies of one PNG of 5600 x 5600 pixels (91 KB of file, 125 MB once decoded) and of
// one of 2000 x 2000, each copy a file of its own, as the advertising stores them. Measures the
// time from the page to its pictures drawn, the longest the window's thread is held on the way,
// and how much the process's resident memory grows (target: the window's thread never held for
// long; memory bounded by the panel's size and the picture cap, whatever the page names).
//
// Nesting: pages of nested tables, lists, divisions and bold-italic-underline, of about
// 1,000 KB (an online page) and 4 MB (an installed one), read from their file and shown as the
// rotation shows them; and, of each kind of costly page, the largest one the panel still shows
// and the largest it parses on the window's thread rather than its own.
// Each gives the window's longest hold (target: 100 ms) and the growth of resident memory
// (target: 50 MB); "shown" is 0 for a page the panel refused.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/text_file.hpp"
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

// Runs the event loop while the panel reads pictures (or a page parsed on its thread arrives and
// is laid out), keeping the longest hold of the window's thread and the most resident memory.
void AwaitPictures(const HtmlPanel& panel, qint64& longest_hold_ns, long& most) {
  QElapsedTimer hold;
  while (panel.ReadingPictures()) {
    hold.start();
    QCoreApplication::processEvents();
    longest_hold_ns = std::max(longest_hold_ns, hold.nsecsElapsed());
    most = std::max(most, ResidentKb());
  }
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
    AwaitPictures(panel, longest_hold_ns, most);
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

constexpr double kHoldTargetMs = 100;
constexpr double kGrowthTargetMb = 50;

// The page of one benchmark, written to a file of its own as the rotation reads it.
std::filesystem::path PageFile(const std::string& name, const std::string& page) {
  const std::filesystem::path file = Folder() / (name + ".Html");
  std::ofstream(file, std::ios::binary) << page;
  return file;
}

// Reads the page's file and shows it, as often as the benchmark asks, and reports the longest
// hold of the window's thread (reading and measuring the page, parsing it unless the panel's
// thread does, laying it out and painting it) and the growth of resident memory.
void ShowPageFile(benchmark::State& state, const std::filesystem::path& file) {
  HtmlPanel panel(nullptr);
  panel.resize(120, 460);
  panel.show();
  QCoreApplication::processEvents();
  const long before = ResidentKb();
  long most = before;
  qint64 longest_hold_ns = 0;
  bool shown = false;
  for (auto _ : state) {
    QElapsedTimer hold;
    hold.start();
    const FileRead page = ReadFile(file, kPageFileLimit);
    shown = panel.ShowPage(page.bytes);
    QCoreApplication::processEvents();
    longest_hold_ns = std::max(longest_hold_ns, hold.nsecsElapsed());
    AwaitPictures(panel, longest_hold_ns, most);
    hold.restart();
    panel.repaint();
    longest_hold_ns = std::max(longest_hold_ns, hold.nsecsElapsed());
    most = std::max(most, ResidentKb());
  }
  const double hold_ms = static_cast<double>(longest_hold_ns) / 1e6;
  const double growth_mb = static_cast<double>(most - before) / 1024.0;
  state.counters["longest_hold_ms"] = hold_ms;
  state.counters["hold_within_100ms"] = hold_ms <= kHoldTargetMs ? 1 : 0;
  state.counters["rss_growth_MB"] = growth_mb;
  state.counters["growth_within_50MB"] = growth_mb <= kGrowthTargetMb ? 1 : 0;
  state.counters["shown"] = shown ? 1 : 0;
  state.counters["page_KB"] = static_cast<double>(std::filesystem::file_size(file)) / 1024.0;
}

struct Nesting {
  const char* name;
  const char* open;
  const char* close;
};
constexpr Nesting kNestings[] = {
    {"tables", "<table><tr><td>", "</td></tr></table>"},
    {"lists", "<ul><li>", "</li></ul>"},
    {"divs", "<div>", "</div>"},
    {"b_i_u", "<b><i><u>", "</u></i></b>"},
};

// A page of about `bytes` of one nesting, as deep as that makes it.
std::string NestedPage(const Nesting& nesting, std::size_t bytes) {
  const std::size_t pair = std::string_view(nesting.open).size() + std::strlen(nesting.close);
  const std::size_t depth = bytes / pair;
  std::string page;
  page.reserve(depth * pair + 16);
  for (std::size_t i = 0; i < depth; ++i) page += nesting.open;
  page += "deep";
  for (std::size_t i = 0; i < depth; ++i) page += nesting.close;
  return page;
}

// args: the nesting (index into kNestings), the page's size in KB.
void BM_NestedPage(benchmark::State& state) {
  const Nesting& nesting = kNestings[state.range(0)];
  const auto bytes = static_cast<std::size_t>(state.range(1)) * 1024;
  state.SetLabel(nesting.name);
  ShowPageFile(
      state, PageFile(std::string("nested-") + nesting.name + "-" + std::to_string(state.range(1)),
                      NestedPage(nesting, bytes)));
}
BENCHMARK(BM_NestedPage)
    ->ArgsProduct({{0, 1, 2, 3}, {1000, 4096}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Costly pages of one kind: `head`, then `unit` as often as asked, then `tail`.
struct Costly {
  const char* name;
  const char* head;
  const char* unit;
  const char* tail;
};
constexpr Costly kCostly[] = {
    {"text", "<p>", "word ", "</p>"},
    {"spans", "", "<span>ab</span> ", ""},
    {"paragraphs", "", "<p>ab cd</p>", ""},
    {"table_rows", "<table>", "<tr><td>a</td><td>b</td></tr>", "</table>"},
    {"text_in_3_tables", "<table><tr><td><table><tr><td><table><tr><td>", "word ", ""},
    {"nested_tables", "", "<table><tr><td>", ""},
    {"unclosed_b", "", "<b>a", ""},
    {"deep_divs_then_text",
     "<div><div><div><div><div><div><div><div><div><div><div><div><div><div><div><div>"
     "<div><div><div><div><div><div><div><div><div><div><div><div><div><div><div><div>",
     "word ", ""},
    {"line_breaks", "", "word<br>", ""},
    {"preformatted_lines", "<pre>", "a\n", "</pre>"},
    {"table_columns", "<table><tr>", "<td>a</td>", "</tr></table>"},
    {"pictures", "", "<img src=\"missing.png\" width=\"90\" height=\"90\">", ""},
    {"rules", "", "<hr>", ""},
    {"links", "", "<a href=\"http://example.com/\">link</a> ", ""},
    {"headings", "", "<h1>title</h1>", ""},
};

std::string CostlyPage(const Costly& costly, std::size_t units) {
  std::string page = costly.head;
  for (std::size_t i = 0; i < units; ++i) page += costly.unit;
  return page + costly.tail;
}

// The largest page of the kind that MeasurePage measures at no more than `most`.
std::string LargestPage(const Costly& costly, std::int64_t most) {
  const auto fits = [&](std::size_t units) {
    const PageMeasure measure = MeasurePage(CostlyPage(costly, units));
    return measure.within && measure.cost <= most;
  };
  std::size_t fitting = 0;
  std::size_t past = 1;
  while (fits(past)) {
    fitting = past;
    past *= 2;
  }
  while (past - fitting > 1) {
    const std::size_t middle = fitting + (past - fitting) / 2;
    (fits(middle) ? fitting : past) = middle;
  }
  return CostlyPage(costly, fitting);
}

// args: the kind (index into kCostly). The largest page the panel shows (parsed on its own
// thread).
void BM_LargestShownPage(benchmark::State& state) {
  const Costly& costly = kCostly[state.range(0)];
  state.SetLabel(costly.name);
  ShowPageFile(state,
               PageFile(std::string("largest-") + costly.name, LargestPage(costly, kMostPageCost)));
}
BENCHMARK(BM_LargestShownPage)
    ->DenseRange(0, static_cast<int>(std::size(kCostly)) - 1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// args: the kind (index into kCostly). The largest page the panel parses on the window's
// thread.
void BM_LargestPageShownAtOnce(benchmark::State& state) {
  const Costly& costly = kCostly[state.range(0)];
  state.SetLabel(costly.name);
  ShowPageFile(state, PageFile(std::string("at-once-") + costly.name,
                               LargestPage(costly, HtmlPanel::kMostCostBuiltAtOnce)));
}
BENCHMARK(BM_LargestPageShownAtOnce)
    ->DenseRange(0, static_cast<int>(std::size(kCostly)) - 1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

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
