// The periodic timer and the flasher's fade on it. Also built and run under
// ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "flasher/flash_fade.h"
#include "flasher/multimedia_timer.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;

// Polls the condition once a millisecond until it holds, and returns false once the limit has
// passed, so a test whose condition never comes true fails its ASSERT instead of hanging.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// A new timer is expected to be disabled, with interval 1000 and resolution 100 and capabilities
// from 1 to 65535. StartsSoFar counts the platform timers started, so it shows which calls restart
// the timer and which change nothing.
TEST(MultimediaTimer, PropertyRules) {
  TMultimediaTimer timer;
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000);
  EXPECT_EQ(timer.Resolution(), 100);
  const TimerCapabilities caps = TMultimediaTimer::TimerCaps();
  EXPECT_EQ(caps.periodMin, 1u);
  EXPECT_EQ(caps.periodMax, 65535u);

  timer.SetResolution(16);
  // Enabling lifts the interval to the resolution, here from 10 to 16, as the next check reads.
  timer.SetInterval(10);  // below the resolution
  timer.SetEnabled(true);
  EXPECT_EQ(timer.Interval(), 16);
  EXPECT_EQ(timer.StartsSoFar(), 1);
  timer.SetEnabled(true);  // enabling twice: still one platform timer
  EXPECT_EQ(timer.StartsSoFar(), 1);
  timer.SetInterval(64);  // a change while running restarts it
  EXPECT_EQ(timer.StartsSoFar(), 2);
  EXPECT_TRUE(timer.Enabled());
  timer.SetInterval(64);  // the same value changes nothing
  EXPECT_EQ(timer.StartsSoFar(), 2);

  // An interval of zero leaves the timer reporting enabled, while no platform timer starts and no
  // tick arrives within 150 ms.
  TMultimediaTimer zero;
  std::atomic<int> ticks{0};
  zero.SetOnTimer([&](TMultimediaTimer&) { ++ticks; });
  zero.SetInterval(0);
  zero.SetEnabled(true);
  std::this_thread::sleep_for(150ms);
  EXPECT_TRUE(zero.Enabled());
  EXPECT_EQ(zero.StartsSoFar(), 0);
  EXPECT_EQ(ticks.load(), 0);
}

// Between BeginLoading and Loaded, enabling starts nothing; Loaded then starts the timer once,
// with the interval set in the meantime.
TEST(MultimediaTimer, LoadingDefersTheStart) {
  TMultimediaTimer timer;
  timer.BeginLoading();
  timer.SetInterval(5);
  timer.SetEnabled(true);
  EXPECT_EQ(timer.StartsSoFar(), 0);
  timer.Loaded();
  EXPECT_EQ(timer.StartsSoFar(), 1);
}

// Ticks must run on a thread other than the test's, and none may arrive after SetEnabled(false)
// returns. The handler's 2 ms sleep often makes a stop land mid-tick, so the final count check
// holds only if the stop waits for that tick.
TEST(MultimediaTimer, TicksOnItsOwnThreadAndNoneAfterStop) {
  TMultimediaTimer timer;
  std::atomic<int> ticks{0};
  // Starts true; only a tick running on the test's own thread clears it.
  std::atomic<bool> otherThread{true};
  const auto ui = std::this_thread::get_id();
  timer.SetOnTimer([&](TMultimediaTimer& sender) {
    EXPECT_EQ(&sender, &timer);
    if (std::this_thread::get_id() == ui) otherThread = false;
    std::this_thread::sleep_for(2ms);  // a stop arriving now must wait for this tick
    ++ticks;
  });
  timer.SetResolution(1);
  timer.SetInterval(5);
  timer.SetEnabled(true);
  ASSERT_TRUE(WaitFor([&] { return ticks >= 5; }));
  timer.SetEnabled(false);
  // Read after the stop; 50 ms is ten 5 ms intervals in which the count must not move.
  const int atStop = ticks;
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(ticks.load(), atStop);
  EXPECT_TRUE(otherThread);
}

// A handler that disables its own timer on the third tick must not wait for itself. Exactly 3
// ticks after 30 ms more (fifteen 2 ms intervals) show the stop took effect at once, and the
// block's end destroys a timer that is running again.
TEST(MultimediaTimer, AHandlerMayStopItsOwnTimer) {
  std::atomic<int> ticks{0};
  {
    TMultimediaTimer timer;
    timer.SetOnTimer([&](TMultimediaTimer& sender) {
      if (++ticks == 3) sender.SetEnabled(false);
    });
    timer.SetResolution(1);
    timer.SetInterval(2);
    timer.SetEnabled(true);
    ASSERT_TRUE(WaitFor([&] { return !timer.Enabled(); }));
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(ticks.load(), 3);
    timer.SetEnabled(true);  // and it starts again
    ASSERT_TRUE(WaitFor([&] { return ticks >= 4; }));
  }  // destroyed while running
}

TEST(MultimediaTimer, StopWhileATickRunsFromEveryThread) {
  // Stress: the tick disables and the other thread enables, over and over.
  TMultimediaTimer timer;
  std::atomic<int> ticks{0};
  // Every second tick disables the timer from the tick thread, while the loop below enables it
  // again.
  timer.SetOnTimer([&](TMultimediaTimer& sender) {
    if (++ticks % 2 == 0) sender.SetEnabled(false);
  });
  timer.SetResolution(1);
  timer.SetInterval(1);
  // On every third round the loop also disables the timer itself. Sleeps of 0 to 1200 µs vary
  // where these calls meet a running tick, and the test passes by finishing without a hang and
  // with at least one tick.
  for (int i = 0; i < 200; ++i) {
    timer.SetEnabled(true);
    std::this_thread::sleep_for(std::chrono::microseconds(300 * (i % 5)));
    if (i % 3 == 0) timer.SetEnabled(false);
  }
  timer.SetEnabled(false);
  EXPECT_GT(ticks.load(), 0);
}

// Each expected value is 255 × 0.8^n with the fraction dropped: 0.64 × 255 = 163.2 gives 163, and
// 0.512 × 255 = 130.56 gives 130. The 25th FadeStep returns false, and its 0 is the value pushed
// after the loop.
TEST(FlashFade, BrightnessSequenceAfterABeat) {
  FlashFade fade;
  fade.Update(1);
  std::vector<int> seen{fade.Brightness()};
  while (fade.FadeStep()) seen.push_back(fade.Brightness());
  seen.push_back(fade.Brightness());
  const std::vector<int> expected{255, 204, 163, 130, 104, 83, 66, 53, 42, 34, 27, 21, 17,
                                  14,  11,  8,   7,   5,   4,  3,  2,  2,  1,  1,  1,  0};
  EXPECT_EQ(seen, expected);  // black 25 steps (800 ms) after the beat
  EXPECT_FALSE(fade.Lit());
}

TEST(FlashFade, BeatsRestartAndSubbeatsLift) {
  FlashFade fade;
  fade.Update(1);
  for (int i = 0; i < 15; ++i) fade.FadeStep();
  // 0.8^15 × 255 ≈ 8.97, which is cut to 8.
  EXPECT_EQ(fade.Brightness(), 8);
  fade.Update(2);  // the next beat restarts at full light
  EXPECT_EQ(fade.Brightness(), 255);
  for (int i = 0; i < 5; ++i) fade.FadeStep();
  // Five steps from the restart give 0.8^5 = 0.32768.
  EXPECT_NEAR(fade.Intensity(), 0.32768, 1e-12);
  fade.Update(3);  // a subbeat lifts a fifth of the way
  // 0.32768 + (1 − 0.32768) / 5 = 0.462144, and 0.462144 × 255 ≈ 117.8 gives 117.
  EXPECT_NEAR(fade.Intensity(), 0.462144, 1e-12);
  EXPECT_EQ(fade.Brightness(), 117);
}

TEST(FlashFade, ColourAndSquare) {
  // Colours hold red in the low byte, so 0x0000FF at brightness 204 gives 0x0000CC.
  EXPECT_EQ(FlashColour(true, 1, false, 0x0000FF, 0x00FF00, 0x00FFFF, 204), 0x0000CCu);  // red 204
  EXPECT_EQ(FlashColour(true, 1, false, 0x3264C8, 0, 0, 128), 0x000049u);              // (200,100,50) -> (73,0,0)
  EXPECT_EQ(FlashColour(true, 3, false, 0x0000FF, 0x00FF00, 0x00FFFF, 255), 0x00FF00u);
  EXPECT_EQ(FlashColour(true, 2, true, 0x0000FF, 0x00FF00, 0x00FFFF, 255), 0x00FFFFu);  // tapping
  EXPECT_EQ(FlashColour(true, 0, false, 0x0000FF, 0x00FF00, 0x00FFFF, 255), 0u);        // a rest
  EXPECT_EQ(FlashColour(false, 1, true, 0x0000FF, 0x00FF00, 0x00FFFF, 255), 0u);        // light off
  // The side is the shorter edge, 250, and the 150 left over on the longer edge is split evenly,
  // 75 on each side.
  const SquareArea wide = LargestCentredSquare(400, 250), tall = LargestCentredSquare(250, 400);
  EXPECT_EQ(std::tie(wide.left, wide.top, wide.side), std::make_tuple(75, 0, 250));
  EXPECT_EQ(std::tie(tall.left, tall.top, tall.side), std::make_tuple(0, 75, 250));
}

}  // namespace
}  // namespace corvane
