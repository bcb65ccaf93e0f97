// The presets of a long list: reading the file, sorting the list and the
// search box's answer to one keystroke, for 10,000 presets.
#include <benchmark/benchmark.h>

#include "presets/name_collation.h"
#include "presets/preset_file.h"
#include "presets/preset_list.h"

namespace corvane {
namespace {

std::vector<Preset> ManyPresets(size_t count) {
  std::vector<Preset> presets;
  const char* words[] = {"Song", "étude", "Groove", "Ballad", "Drill", "Samba", "Rock", "Funk", "Waltz", "Reel"};
  for (size_t i = 0; i < count; ++i) {
    const std::string name = std::string(words[(i * 7) % 10]) + " " + std::to_string((i * 7919) % 100000) + " " + words[i % 10];
    presets.push_back({name, std::to_string(60 + i % 180), "XxxXx", i % 3 ? "" : "s_s", std::to_string(1 + i % 4)});
  }
  return presets;
}

void ReadFile(benchmark::State& state) {
  const std::string text = PresetFileText(ManyPresets(static_cast<size_t>(state.range(0))));
  std::vector<Preset> read;
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(ParsePresetFile(text, &read, &error));
}
BENCHMARK(ReadFile)->Arg(10000)->Unit(benchmark::kMillisecond);

void SortList(benchmark::State& state) {
  NameCollation collation;
  const auto presets = ManyPresets(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    PresetList list(collation);
    list.Assign(presets);
    benchmark::DoNotOptimize(list.Size());
  }
}
BENCHMARK(SortList)->Arg(10000)->Unit(benchmark::kMillisecond);

// A text no name contains: every keystroke looks at the whole list.
void SearchKeystroke(benchmark::State& state) {
  NameCollation collation;
  PresetList list(collation);
  list.Assign(ManyPresets(static_cast<size_t>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(list.Search("zzq", 17));
}
BENCHMARK(SearchKeystroke)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane

BENCHMARK_MAIN();
