// Renderer throughput in samples per second, beside a plain memset of the
// same block as the ceiling.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "engine/random.h"
#include "engine/renderer.h"

namespace {

using namespace corvane;

constexpr uint32_t kBlock = 8192;

SoundSnapshot Click(size_t count) {
  auto s = std::make_shared<SoundSamples>();
  s->samples.resize(count);
  for (size_t i = 0; i < count; ++i) s->samples[i] = static_cast<int16_t>((i * 7919) % 20000 - 10000);
  return s;
}

RenderInputs Inputs(double bpm, const char* meter, const char* subbeats, bool mix) {
  RenderInputs in;
  in.BPM = bpm;
  in.Meter = std::make_shared<const std::string>(meter);
  in.Subbeats = std::make_shared<const std::string>(subbeats);
  in.Sound1 = Click(3000);
  in.Sound2 = Click(4800);
  in.Bell = Click(26000);
  in.MixWithBeat = mix;
  return in;
}

void Run(benchmark::State& state, const RenderInputs& in) {
  RandSeed(1);
  RenderPosition pos;
  std::vector<int16_t> out(kBlock);
  for (auto _ : state) {
    MixBlock(pos, in, out.data(), kBlock, nullptr, false);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kBlock);
}

void BM_Plain44At120(benchmark::State& state) { Run(state, Inputs(120, "Xxxx", "", false)); }
void BM_Octuple999BellMix(benchmark::State& state) { Run(state, Inputs(999, "XxxXx", "ssssssss", true)); }

// A transport's locate to an hour in, at 48,000 Hz, with the trainer
// stepping every bar and starting over (a stretch a bar, walked from the
// origin): the worst the device's thread does for a jump.
void BM_LocateAnHourInWithTheTrainer(benchmark::State& state) {
  RenderInputs in = Inputs(120, "Xxxx", "ss", false);
  in.rate = 48000;
  PracticeSettings practice;
  practice.trainer = {true, 200, 240, 0.5, 1, false, true};
  in.Practice = std::make_shared<const PracticeSettings>(practice);
  std::vector<int16_t> scratch(kBlock);
  for (auto _ : state) {
    RenderPosition pos;
    const TrainerStretch s = PlaceAt(pos, in, uint64_t{48000} * 3600, nullptr, scratch.data(), kBlock);
    benchmark::DoNotOptimize(s.start);
  }
}

void BM_MemsetCeiling(benchmark::State& state) {
  std::vector<int16_t> out(kBlock);
  for (auto _ : state) {
    std::memset(out.data(), 0, kBlock * 2);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kBlock);
}

BENCHMARK(BM_Plain44At120);
BENCHMARK(BM_Octuple999BellMix);
BENCHMARK(BM_LocateAnHourInWithTheTrainer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemsetCeiling);

}  // namespace

BENCHMARK_MAIN();
