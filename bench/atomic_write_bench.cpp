#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/text_file.hpp"

// An atomic write looks through its folder for what killed writes of the same target left, so
// its cost grows with the folder; this measures a document-sized write in folders of 10 to
// 100,000 files (the files are empty, created once).
namespace orvanta {
namespace {

namespace fs = std::filesystem;

void BM_AtomicWriteInAFolderOf(benchmark::State& state) {
  const fs::path folder =
      fs::temp_directory_path() / ("orvanta_write_bench_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (long i = 0; i < state.range(0); ++i) {
    std::ofstream(folder / ("file" + std::to_string(i) + ".txt"));
  }
  const std::string bytes(4096, 'x');
  const fs::path target = folder / "document.orvanta_lcm_gcd";
  for (auto _ : state) {
    if (WriteFileAtomically(target, bytes)) state.SkipWithError("the write failed");
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_AtomicWriteInAFolderOf)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvanta
