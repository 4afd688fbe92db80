// A calculation's pictures of the factors from its values to pixels, as the main window's pane
// makes them: the content, the scenes and their painting onto an image at the screen's scale.
// Each must stay well under 10 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

#include "calculation/factor_pictures.hpp"
#include "export/picture_scene.hpp"
#include "export/ui/scene_painter.hpp"
#include "localization/languages.hpp"

namespace orvanta {
namespace {

void DrawPictures(benchmark::State& state, const std::vector<int32_t>& values) {
  const PictureTexts& texts = PictureTextsFor(kDefaultLanguage);
  const double scale = 96.0 / 72.0;
  for (auto _ : state) {
    const FactorPictures pictures = BuildFactorPictures(values);
    const Scene scene =
        StackScenes(BuildPictureScenes(pictures, texts, {kDefaultSettingsLine, 400}), 14);
    QImage image(static_cast<int>(std::ceil(scene.width * scale)) + 1,
                 static_cast<int>(std::ceil(scene.height * scale)) + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ui::PaintScene(painter, scene, {}, scale);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_TwelveAndEighteen(benchmark::State& state) {
  DrawPictures(state, {12, 18});
}
BENCHMARK(BM_TwelveAndEighteen)->Unit(benchmark::kMillisecond);

void BM_TwelveEighteenThirty(benchmark::State& state) {
  DrawPictures(state, {12, 18, 30});
}
BENCHMARK(BM_TwelveEighteenThirty)->Unit(benchmark::kMillisecond);

// The ten largest primes up to 2^31 - 1: the widest texts, the largest Venn-free table.
void BM_TenLargePrimes(benchmark::State& state) {
  DrawPictures(state, {2147483647, 2147483629, 2147483587, 2147483579, 2147483563, 2147483549,
                       2147483543, 2147483497, 2147483489, 2147483477});
}
BENCHMARK(BM_TenLargePrimes)->Unit(benchmark::kMillisecond);

// The deepest trees (2^30, thirty twos) with the most shared factors in the circles.
void BM_DeepTreesInTheCircles(benchmark::State& state) {
  DrawPictures(state, {1073741824, 2147483646, 1610612736});
}
BENCHMARK(BM_DeepTreesInTheCircles)->Unit(benchmark::kMillisecond);

// Ten numbers with many small factors each: the most trees' nodes and table columns.
void BM_TenNumbersOfManyFactors(benchmark::State& state) {
  DrawPictures(state, {1073741824, 2147483646, 223092870, 1617423360, 2123366400, 1102701600,
                       1396755360, 1124447760, 2095133040, 1855967520});
}
BENCHMARK(BM_TenNumbersOfManyFactors)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
