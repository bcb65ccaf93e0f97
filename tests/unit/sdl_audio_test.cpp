// The SDL2 back end on SDL's dummy driver: the device closes when idle and
// opens again when something plays.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/sdl_audio.h"

namespace corvane {
namespace {

bool WaitFor(const std::atomic<int>& counter, int value) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (counter.load() < value && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return counter.load() >= value;
}

// Sounds for a number of periods, then falls silent.
class Beep : public AudioSource {
 public:
  void Render(float* out, uint32_t frames, int64_t heardNs) override {
    if (periodsLeft.load() <= 0) return;
    for (uint32_t i = 0; i < frames; ++i) out[i] = 1000;
    lastHeardNs = heardNs;
    if (periodsLeft.fetch_sub(1) == 1) ++ended;
  }
  bool Sounding() const override { return periodsLeft.load() > 0; }
  std::atomic<int> periodsLeft{0}, ended{0};
  std::atomic<int64_t> lastHeardNs{0};
};

TEST(SdlAudio, TheDeviceClosesWhenIdleAndOpensAgainToPlay) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudioBackend backend(std::chrono::milliseconds(200));
  Beep beep;
  std::unique_ptr<AudioDevice> device;
  ASSERT_EQ(backend.OpenDevice(kDefaultDeviceId, {&beep, 512}, &device).Code(), 0u);
  const DeviceCounts& counts = backend.Counts();
  EXPECT_EQ(counts.opens, 0);  // an output holds no device until something plays

  beep.periodsLeft = 3;
  ASSERT_EQ(device->Activate().Code(), 0u);
  EXPECT_EQ(counts.opens, 1);
  EXPECT_EQ(device->PeriodFrames(), 512u);
  ASSERT_TRUE(WaitFor(beep.ended, 1)) << "the device did not pull";
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  EXPECT_LE(beep.lastHeardNs, std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  ASSERT_TRUE(WaitFor(counts.closes, 1)) << "still open after idling";
  const int closedAt = counts.closes;

  beep.periodsLeft = 1;
  ASSERT_EQ(device->Activate().Code(), 0u);  // the next sound opens it again
  EXPECT_EQ(counts.opens, 2);
  ASSERT_TRUE(WaitFor(counts.closes, closedAt + 1));
  device->Synchronize();  // harmless on a released device
}

}  // namespace
}  // namespace corvane
