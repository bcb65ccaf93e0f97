// Playback placed on a network session: members that share a tempo and a
// beat timeline, here without a network (engine/virtual_session.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio_engine.h"
#include "engine/engine_ui.h"
#include "engine/session_source.h"
#include "engine/virtual_audio.h"
#include "engine/virtual_session.h"
#include "settings/settings_store.h"
#include "test_support.h"

namespace corvane {
namespace {

constexpr int64_t kSecond = 1000000000;

class HeardUi : public EngineUi {
 public:
  void BeatUpdate(const ShownBeatEvent& beat) override {
    if (beat.cell == 1 && beat.kind != 3) barStarts.push_back(beat.heardNs);  // not its subbeats
    beats.push_back(beat.heardNs);
  }
  void TrainerTempo(double bpm, int64_t) override { tempos.push_back(bpm); }
  void ShowStoppedPicture(uint32_t, int64_t) override {}
  void TransportRolled(bool rolling, int64_t heardNs) override { rolls.emplace_back(rolling, heardNs); }

  std::vector<int64_t> barStarts, beats;
  std::vector<double> tempos;
  std::vector<std::pair<bool, int64_t>> rolls;
};

// One program in the session: an engine on a virtual device whose periods
// are heard at times the test gives.
struct Member {
  Member(VirtualSessionNetwork& network, const std::filesystem::path& click, double bpm, uint32_t period,
         bool shareStartStop = true)
      : period(period) {
    store.WriteInt("MasterVol", 0);
    engine.EngineStartup(store);
    engine.Sounds().Load(SoundSlot::Sound1, click, false);
    engine.Sounds().Load(SoundSlot::Sound2, click, false);
    engine.Settings().BPM = bpm;
    engine.Settings().SetMeter("Xxxx");
    session = network.Join(bpm, shareStartStop);
    engine.SetSession(session.get());
  }
  ~Member() { engine.SetSession(nullptr); }
  int64_t NextHeard() const {
    return offsetNs + static_cast<int64_t>(static_cast<double>(pulled) * 1e9 / 44100 / speed);
  }
  void Pull() {
    backend.Device()->Pull(period, &heard, NextHeard());
    pulled += period;
  }

  SettingsStore store{""};
  VirtualAudioBackend backend;
  HeardUi ui;
  AudioEngine engine{&backend, &ui};
  std::unique_ptr<VirtualSessionMember> session;
  const uint32_t period;
  int64_t offsetNs = kSecond;  // when its first frame is heard
  double speed = 1;            // its clock's against the session's
  uint64_t pulled = 0;
  std::vector<int16_t> heard;
};

class Session : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    click = WriteFile("click.wav", testing::RiffBuilder::PcmFile(std::vector<int16_t>(300, 8000)));
  }
  std::unique_ptr<Member> Join(double bpm, uint32_t period, bool shareStartStop = true) {
    return std::make_unique<Member>(network, click, bpm, period, shareStartStop);
  }
  // Pulls every member's periods in the order they are heard, up to `until`.
  static void RunUntil(int64_t until, std::initializer_list<Member*> members) {
    for (;;) {
      Member* next = nullptr;
      for (Member* m : members)
        if (m->NextHeard() < until && (!next || m->NextHeard() < next->NextHeard())) next = m;
      if (!next) return;
      next->Pull();
    }
  }
  // The bar starts of b that fall within a's time, each against a's nearest.
  static double WorstBarMismatchNs(const Member& a, const Member& b) {
    double worst = 0;
    for (const int64_t t : b.ui.barStarts) {
      if (t < a.ui.barStarts.front() || t > a.ui.barStarts.back()) continue;
      double nearest = 1e18;
      for (const int64_t u : a.ui.barStarts) nearest = std::min(nearest, std::fabs(static_cast<double>(t - u)));
      worst = std::max(worst, nearest);
    }
    return worst;
  }

  VirtualSessionNetwork network;
  std::filesystem::path click;
};

constexpr double kFrameNs = 1e9 / 44100;

// The first member sets the tempo and starts at once; a member that joins
// later at another tempo, with another period, plays at the session's tempo
// with its bars on the first one's, from the period it joins in; a tempo
// change from either reaches both, and one beyond a member's limits is held
// to them there.
TEST_F(Session, MembersShareTheTempoAndTheirBarsBeginTogether) {
  auto a = Join(100, 1024);
  a->engine.StartPlayback();
  RunUntil(3 * kSecond, {a.get()});
  ASSERT_FALSE(a->ui.barStarts.empty());
  EXPECT_EQ(a->ui.barStarts.front(), kSecond);  // alone: at once
  EXPECT_NEAR(static_cast<double>(a->ui.beats[1] - a->ui.beats[0]), 0.6e9, kFrameNs);

  auto b = Join(140, 300);
  b->offsetNs = 3 * kSecond + 12345;
  b->pulled = 0;
  b->engine.StartPlayback();  // the session plays: joined as it stands
  RunUntil(12 * kSecond, {a.get(), b.get()});
  EXPECT_TRUE(b->engine.IsPlaying());
  ASSERT_GE(b->ui.barStarts.size(), 3u);
  EXPECT_EQ(b->ui.tempos.front(), 100);
  EXPECT_LE(WorstBarMismatchNs(*a, *b), kFrameNs);
  EXPECT_NEAR(static_cast<double>(b->ui.beats[3] - b->ui.beats[2]), 0.6e9, kFrameNs);

  // b's tempo change, published as the window publishes it.
  b->engine.PublishTempo(150);
  a->ui.beats.clear();
  RunUntil(20 * kSecond, {a.get(), b.get()});
  EXPECT_EQ(a->ui.tempos.back(), 150);
  EXPECT_NEAR(static_cast<double>(a->ui.beats[5] - a->ui.beats[4]), 0.4e9, kFrameNs);
  EXPECT_LE(WorstBarMismatchNs(*a, *b), kFrameNs);

  // 300 is beyond b's limits (208 at most, as stored); a allows it. b
  // plays at 208 from the session's bar on, in its own time.
  a->engine.Settings().MaxBPM = 400;
  network.SetTempo(300, 20 * kSecond);
  a->ui.beats.clear();
  b->ui.beats.clear();
  RunUntil(26 * kSecond, {a.get(), b.get()});
  EXPECT_EQ(a->ui.tempos.back(), 300);
  EXPECT_EQ(b->ui.tempos.back(), 208);
  EXPECT_NEAR(static_cast<double>(a->ui.beats[5] - a->ui.beats[4]), 0.2e9, kFrameNs);
  for (size_t i = 2; i < b->ui.beats.size(); ++i)
    EXPECT_NEAR(static_cast<double>(b->ui.beats[i] - b->ui.beats[i - 1]), 60e9 / 208, kFrameNs) << i;
}

// Start and stop not shared: a start while others play waits for the next
// quantum boundary (the beats left are told meanwhile, and the wait counts
// as playing, so that the start key stops it), then sounds on it to the
// frame, inside the period.
TEST_F(Session, AStartWaitsForTheNextQuantumBoundary) {
  auto a = Join(120, 1024, false);
  a->engine.StartPlayback();
  const int64_t bStarts = kSecond + 3 * kSecond / 4;  // 1.5 beats into a's first bar
  RunUntil(bStarts, {a.get()});
  auto b = Join(90, 512, false);
  b->offsetNs = bStarts;
  b->engine.StartPlayback();
  b->Pull();
  EXPECT_EQ(b->engine.WaitingBeats(), 3);
  EXPECT_TRUE(b->engine.IsPlaying());
  EXPECT_TRUE(b->ui.beats.empty());
  RunUntil(kSecond + 2 * kSecond + kSecond / 2, {a.get(), b.get()});
  EXPECT_EQ(b->engine.WaitingBeats(), 0);
  ASSERT_FALSE(b->ui.barStarts.empty());
  EXPECT_NEAR(static_cast<double>(b->ui.barStarts.front()), 3e9, 2);  // a's second bar
  ASSERT_GE(b->ui.beats.size(), 2u);
  EXPECT_NEAR(static_cast<double>(b->ui.beats[1] - b->ui.beats[0]), 0.5e9, kFrameNs);  // told once
  // Its first click, to the frame: (3 s - b's start) of silence.
  const auto first =
      std::find_if(b->heard.begin(), b->heard.end(), [](int16_t s) { return s != 0; }) - b->heard.begin();
  EXPECT_NEAR(static_cast<double>(first), (3 * kSecond - b->offsetNs) / kFrameNs, 1);

  // Its stop is its own; a plays on.
  b->engine.StopAndWait();
  RunUntil(5 * kSecond, {a.get(), b.get()});
  EXPECT_FALSE(b->engine.IsPlaying());
  EXPECT_TRUE(a->engine.IsPlaying());
}

// Start and stop shared: one member's stop stops the other, and a start
// from another program starts both on its quantum boundary.
TEST_F(Session, StartAndStopAreSharedByEveryMember) {
  auto a = Join(120, 1024);
  auto b = Join(120, 256);
  a->engine.StartPlayback();
  RunUntil(3 * kSecond, {a.get(), b.get()});
  EXPECT_TRUE(b->engine.IsPlaying());  // a's start started b
  EXPECT_LE(WorstBarMismatchNs(*a, *b), kFrameNs);

  a->engine.StopAndWait();
  RunUntil(4 * kSecond, {a.get(), b.get()});
  EXPECT_FALSE(a->engine.IsPlaying());
  EXPECT_FALSE(b->engine.IsPlaying());
  ASSERT_FALSE(b->ui.rolls.empty());
  EXPECT_FALSE(b->ui.rolls.back().first);

  a->ui.barStarts.clear();
  b->ui.barStarts.clear();
  network.SetPlaying(true, 4 * kSecond + kSecond / 10);
  RunUntil(8 * kSecond, {a.get(), b.get()});
  ASSERT_FALSE(a->ui.barStarts.empty());
  EXPECT_EQ(a->ui.barStarts.front(), b->ui.barStarts.front());
  // On the shared quantum boundary: a whole number of bars on the session's count.
  const double bars = network.BeatAt(a->ui.barStarts.front()) / 4;
  EXPECT_NEAR(bars, std::round(bars), 1e-5);
  EXPECT_GT(a->ui.barStarts.front(), 4 * kSecond + kSecond / 10);
  const auto first = std::find(a->ui.beats.begin(), a->ui.beats.end(), a->ui.barStarts.front());
  ASSERT_TRUE(first + 1 < a->ui.beats.end());
  EXPECT_NEAR(static_cast<double>(first[1] - first[0]), 0.5e9, kFrameNs);  // told once
}

// A device whose clock runs 0.2 % fast drifts 88 frames a second from the
// session: the playback catches up between onsets, so that no click or
// subbeat sounds twice or not at all, and its bars stay on the session's.
TEST_F(Session, ADriftingClockCatchesUpBetweenOnsets) {
  auto a = Join(120, 1024);
  a->speed = 1.002;
  a->engine.Settings().SetSubbeats("ssssssss");
  a->engine.StartPlayback();
  RunUntil(61 * kSecond, {a.get()});
  // A cell and its first subbeat are told at one moment.
  std::vector<int64_t> onsets = a->ui.beats;
  onsets.erase(std::unique(onsets.begin(), onsets.end()), onsets.end());
  ASSERT_GE(onsets.size(), 8u * 119);
  for (size_t i = 1; i < onsets.size(); ++i)
    EXPECT_NEAR(static_cast<double>(onsets[i] - onsets[i - 1]), 62.5e6, 1e6) << i;
  for (const int64_t bar : a->ui.barStarts) {
    const double beat = network.BeatAt(bar);
    EXPECT_NEAR(beat / 4, std::round(beat / 4), 0.3e-3 / 2) << bar;  // within 0.3 ms of a boundary
  }
}

// Left, the playback is our own again, sample for sample as before joining.
TEST_F(Session, LeavingGivesThePlaybackBack) {
  auto a = Join(120, 1024);
  a->engine.StartPlayback();
  RunUntil(2 * kSecond, {a.get()});
  a->engine.SetSession(nullptr);
  EXPECT_FALSE(a->engine.IsPlaying());
  a->heard.clear();
  a->engine.StartPlayback();
  RunUntil(4 * kSecond, {a.get()});

  Member alone(network, click, 120, 1024);
  alone.engine.SetSession(nullptr);
  alone.engine.StartPlayback();
  alone.offsetNs = a->offsetNs;
  alone.pulled = a->pulled - a->heard.size();
  RunUntil(4 * kSecond, {&alone});
  EXPECT_EQ(a->heard, alone.heard);
}

// Bars on a session's beat count, for quanta that hold one bar, several,
// or a bar and a rest.
TEST(SessionBars, BarsBeginOnQuantumBoundaries) {
  struct Case {
    double beat, quantum, barBeats;
    int bar, beatInBar;
    double tick;
  };
  for (const Case& c : {Case{5.5, 4, 4, 1, 2, 960}, Case{-0.5, 4, 4, 1, 4, 960}, Case{3.5, 4, 3, 2, 1, 960},
                        Case{6.25, 1, 4, 1, 3, 480}, Case{7.5, 8, 3.5, 3, 1, 960}, Case{3.75, 8, 3.5, 2, 1, 480}}) {
    const TransportCycle t = SessionSource::CycleAt(1, c.beat, 120, c.quantum, c.barBeats);
    EXPECT_EQ(t.bar, c.bar) << c.beat << " " << c.quantum << " " << c.barBeats;
    EXPECT_EQ(t.beat, c.beatInBar) << c.beat << " " << c.quantum << " " << c.barBeats;
    EXPECT_NEAR(t.tick, c.tick, 1e-6) << c.beat << " " << c.quantum << " " << c.barBeats;
  }
  EXPECT_EQ(SessionSource::LaunchBeat(-1.2, 4), 0);
  EXPECT_EQ(SessionSource::LaunchBeat(0.5, 4), 4);
  EXPECT_EQ(SessionSource::LaunchBeat(4.0000001, 4), 4);  // a microsecond's rounding
}

}  // namespace
}  // namespace corvane
