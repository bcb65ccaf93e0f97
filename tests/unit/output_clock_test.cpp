#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/output_clock.h"

namespace corvane {
namespace {

constexpr int64_t kMs = 1000000;

double HeardMs(OutputClock& clock, int64_t atMs, uint32_t frames = 10, uint32_t latency = 20) {
  return static_cast<double>(clock.Handed(atMs * kMs, frames, latency)) / kMs;
}

// At 1,000 frames a second a frame lasts a millisecond: periods of 10 frames
// into a device that holds at most 20 ahead of a call.
TEST(OutputClock, CallsOnTimePlaceTheLineLateOnesDoNotAndAnUnderrunMovesIt) {
  struct Call {
    int64_t atMs;
    double heardMs;
    const char* why;
  };
  const Call calls[] = {
      {0, 0, "an empty device plays the first frames at once"},
      {0, 10, "calls that fill the device at the start follow on"},
      {0, 20, ""},
      {10, 30, "then a call comes as a period has played"},
      {20, 40, ""},
      {33, 50, "a late call does not make its frames late"},
      {40, 60, ""},
      {150, 150, "after an underrun the device plays what it gets at once"},
      {150, 160, ""},
      {151, 170, ""},
      {160, 180, "and the new line holds"},
  };
  OutputClock clock(1000);
  for (const Call& c : calls) {
    SCOPED_TRACE(c.atMs);
    EXPECT_NEAR(HeardMs(clock, c.atMs), c.heardMs, 0.5) << c.why;
  }
  clock.Restart();  // a device opened again starts empty
  EXPECT_EQ(HeardMs(clock, 500), 500);
}

TEST(OutputClock, ADeviceWithoutABufferPlaysAsItIsHanded) {
  OutputClock clock(44100);
  for (int64_t t : {int64_t{0}, 23 * kMs, 47 * kMs, 45 * kMs}) EXPECT_EQ(clock.Handed(t, 1024, 0), t);
}

TEST(OutputClock, CallsThatComeLateAtRandomAndADriftingDeviceAreSmoothedOut) {
  // The device plays 0.05 % slower or faster than our clock; calls come up
  // to 7 ms late (one in eight on time). After half a minute each frame is
  // placed within 5 ms of the moment it is heard, 1.5 ms on average.
  for (const double rate : {0.9995, 1.0, 1.0005}) {
    SCOPED_TRACE(rate);
    OutputClock clock(1000);
    uint32_t random = 1;
    double sum = 0, worst = 0;
    const int calls = 3000;
    for (int k = 0; k < calls; ++k) {
      const double truth = k * 10 * rate;  // when the call's first frame is heard
      random = random * 1664525u + 1013904223u;
      const int64_t late = k < 3 ? 0 : random >> 29;  // 0..7 ms
      const double heard = HeardMs(clock, std::max<int64_t>(0, std::llround(truth - 20) + late));
      if (k >= calls / 2) {
        sum += heard - truth;
        worst = std::max(worst, std::fabs(heard - truth));
      }
    }
    EXPECT_LT(worst, 5.0);
    EXPECT_LT(std::fabs(sum / (calls / 2)), 1.5);
  }
}

}  // namespace
}  // namespace corvane
