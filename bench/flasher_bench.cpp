// Cost of one beat-flasher frame's disc.
#include <benchmark/benchmark.h>

#include <vector>

#include "flasher/wu_circle.h"

namespace corvane {
namespace {

void BM_DiscOnTheBackBuffer(benchmark::State& state) {
  std::vector<uint32_t> pixels(250 * 250);
  const SurfaceDesc surface{reinterpret_cast<uint8_t*>(pixels.data()), 250 * 4, 32};
  for (auto _ : state) {
    DrawWuCircle(surface, 125, 125, 0x0000FF, 115);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DiscOnTheBackBuffer);

// The disc as the window draws it, at the size of its square.
void BM_DiscAtWindowSize(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  std::vector<uint32_t> pixels(static_cast<size_t>(side * side));
  const SurfaceDesc surface{reinterpret_cast<uint8_t*>(pixels.data()), side * 4, 32};
  for (auto _ : state) {
    DrawWuCircle(surface, 125 * side / 250, 125 * side / 250, 0x0000FF, 115 * side / 250);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_DiscAtWindowSize)->Arg(258)->Arg(600)->Arg(1000);

}  // namespace
}  // namespace corvane

BENCHMARK_MAIN();
