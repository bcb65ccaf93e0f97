// How long after a tempo change it is heard: the virtual device is pulled
// a request at a time on a real clock, as a sound server pulls, and says
// that each request is heard the server's buffer less one request later,
// as through PulseAudio: with our PulseAudio back end's sizes, or with
// "sdl", SDL2's. A change is taken by the first request rendered after it.
//   tempo_change [FACTOR] [sdl]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio_engine.h"
#include "engine/engine_ui.h"
#include "engine/virtual_audio.h"
#include "platform/pulse_audio.h"
#include "platform/sdl_audio.h"
#include "settings/settings_store.h"

using namespace corvane;
using Clock = std::chrono::steady_clock;

namespace {
class QuietUi : public EngineUi {
  void BeatUpdate(const ShownBeatEvent&) override {}
  void ShowStoppedPicture(uint32_t, int64_t) override {}
};

int64_t Ns(Clock::time_point t) { return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count(); }
}  // namespace

int main(int argc, char** argv) {
  const int factor = argc > 1 ? std::atoi(argv[1]) : 4;
  VirtualAudioBackend backend;
  QuietUi ui;
  SettingsStore store("");
  AudioEngine engine(&backend, &ui);
  engine.Settings().BufferSize = factor * 8192;
  engine.EngineStartup(store);
  VirtualAudioDevice& device = *backend.Device();
  const bool sdl = argc > 2 && std::string(argv[2]) == "sdl";
  const PulseBuffer pulse = PulseBufferFor(device.PeriodFrames());
  const uint32_t period = sdl ? device.PeriodFrames() : pulse.requestFrames;
  device.latencyFrames = sdl ? static_cast<uint32_t>(ServerLatencyMs(period) * 44100 / 1000 - period)
                             : pulse.bufferFrames - pulse.requestFrames;
  engine.StartPlayback();

  // Each pull: when it began, and when its first frame is heard.
  struct Pull {
    int64_t began, heard;
  };
  std::vector<Pull> pulls;
  pulls.reserve(1 << 20);
  std::atomic<size_t> count{0};
  std::atomic<bool> done{false};
  std::thread puller([&] {
    const auto start = Clock::now();
    for (uint64_t n = 0; !done; ++n) {
      std::this_thread::sleep_until(start + std::chrono::nanoseconds(n * period * 1000000000ull / 44100));
      const int64_t began = Ns(Clock::now());
      const int64_t heard = began + static_cast<int64_t>(device.latencyFrames * 1000000000ull / 44100);
      device.Pull(period, nullptr, heard);
      pulls.push_back({began, heard});
      count.store(pulls.size(), std::memory_order_release);
    }
  });

  std::mt19937 random(1);
  std::vector<double> delays;
  for (int trial = 0; trial < 40; ++trial) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50 + random() % 300));
    const size_t before = count.load(std::memory_order_acquire);
    const int64_t changed = Ns(Clock::now());
    engine.Settings().BPM = trial % 2 ? 120 : 121;
    while (count.load(std::memory_order_acquire) < before + 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (size_t i = before; i < count.load(std::memory_order_acquire); ++i)
      if (pulls[i].began > changed) {
        delays.push_back(static_cast<double>(pulls[i].heard - changed) / 1e6);
        break;
      }
  }
  done = true;
  puller.join();
  engine.StopAndWait();
  engine.EngineShutdown(store);

  std::sort(delays.begin(), delays.end());
  double sum = 0;
  for (double d : delays) sum += d;
  const double periodMs = period * 1000.0 / 44100;
  std::printf("buffer factor %d (period %u frames = %.1f ms, latency %.1f ms): tempo change to its sound: "
              "mean %.0f ms, median %.0f ms, max %.0f ms (bound: one period plus the latency, %.0f ms)\n",
              factor, period, periodMs, device.latencyFrames * 1000.0 / 44100, sum / static_cast<double>(delays.size()),
              delays[delays.size() / 2], delays.back(), periodMs + device.latencyFrames * 1000.0 / 44100);
  return 0;
}
