// Loading settings files with very many values (a file grown or written by
// hand or by another program): the time grows with the file's size, not its
// square. 20,000 names and a 100 MB file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "base/atomic_file.h"
#include "settings/settings_store.h"

namespace corvane {
namespace {

std::filesystem::path FileOf(size_t bytes) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("corvane-settings-bench-" + std::to_string(::getpid()) + "-" + std::to_string(bytes) + ".reg");
  if (std::filesystem::exists(path)) return path;
  std::string text = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Corvane Software\\Metronome]\r\n";
  for (size_t i = 0; text.size() < bytes; ++i)
    text += "\"Value" + std::to_string(i) + "\"=dword:" + std::to_string(10000000 + i % 80000000) + "\r\n";
  WriteFileAtomically(path, text);
  return path;
}

void LoadFile(benchmark::State& state) {
  const auto path = FileOf(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    SettingsStore store(path);
    benchmark::DoNotOptimize(store.ReadIntDef("Value1", 0));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
  std::filesystem::remove(path);
}
BENCHMARK(LoadFile)->Arg(20000 * 30)->Arg(100 << 20)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace corvane

BENCHMARK_MAIN();
