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

TEST(SdlAudio, TheDeviceClosesWhenIdleAndOpensAgainToPlay) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudioBackend backend(std::chrono::milliseconds(200));
  std::unique_ptr<AudioDevice> device;
  ASSERT_EQ(backend.OpenDevice(kDefaultDeviceId, &device).Code(), 0u);
  std::unique_ptr<SoundBuffer> tap;
  ASSERT_EQ(device->CreateBuffer(800, &tap).Code(), 0u);
  const SdlDeviceCounts& counts = backend.DeviceCounts();
  EXPECT_EQ(counts.opens, 0);  // an output and its buffers hold no device until something plays

  ASSERT_EQ(tap->Play(false).Code(), 0u);
  EXPECT_EQ(counts.opens, 1);
  ASSERT_TRUE(WaitFor(counts.closes, 1)) << "still open after idling";
  const int closedAt = counts.closes;

  ASSERT_EQ(tap->Play(false).Code(), 0u);  // the next sound opens it again
  EXPECT_EQ(counts.opens, 2);
  ASSERT_TRUE(WaitFor(counts.closes, closedAt + 1));
}

}  // namespace
}  // namespace corvane
