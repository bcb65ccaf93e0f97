// The playback follows a MIDI clock received on the device's MIDI input:
// its tempo, its Start, Stop and Continue, and Song Position; our own stop
// and start still count.
#include "engine/midi_clock_in.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/audio_engine.h"
#include "engine/engine_ui.h"
#include "engine/virtual_audio.h"
#include "settings/settings_store.h"
#include "unit/midi_test_support.h"

namespace corvane {
namespace {

constexpr uint32_t kRate = 44100;
constexpr int64_t kBaseNs = 1000000000;
// How far the playback may lie from the master's bar before it is placed
// anew: a quarter of a millisecond.
constexpr double kSlack = kRate / 4000 + 1;

class FollowUi : public EngineUi {
 public:
  void BeatUpdate(const ShownBeatEvent&) override {}
  void TrainerTempo(double bpm, int64_t heardNs) override {
    tempos.emplace_back(static_cast<double>(heardNs - kBaseNs) * kRate / 1e9, bpm);
  }
  void ShowStoppedPicture(uint32_t, int64_t) override {}
  void MidiReceived(const MidiMessage& m) override { channel.push_back(m); }

  std::vector<std::pair<double, double>> tempos;  // frame, tempo from there
  std::vector<MidiMessage> channel;
};

using testing::Midi;

class MidiClockInTest : public testing::MidiEngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartWithClick(engine, store);
    engine.Settings().BPM = 120;
    engine.FollowMidiClock(true);
    engine.SetMidiOut(false, true);
    Device().hasMidi = true;
  }
  void TearDown() override {
    engine.FollowMidiClock(false);
    EngineTest::TearDown();
  }
  VirtualAudioDevice& Device() { return *backend.Device(); }
  // The sender: clocks at bpm from frame `from` for `beats` beats, each off
  // its exact time by up to jitterMs either way; returns the frame after.
  double SendClocks(double from, double bpm, double beats, double jitterMs = 0) {
    std::uniform_real_distribution<double> jitter(-jitterMs, jitterMs);
    const double spacing = 60.0 * kRate / bpm / 24;
    const auto clocks = static_cast<int>(std::lround(beats * 24));
    for (int k = 0; k < clocks; ++k) {
      const double at = from + k * spacing + (jitterMs > 0 ? jitter(random) * kRate / 1000 : 0);
      Device().Receive(static_cast<uint64_t>(std::llround(std::max(at, 0.0))), Midi({0xF8}));
    }
    return from + clocks * spacing;
  }
  void Send(double frame, std::initializer_list<uint8_t> bytes) {
    Device().Receive(static_cast<uint64_t>(std::llround(frame)), Midi(bytes));
  }
  // The device's periods up to a frame.
  void PullUntil(double frame) {
    while (static_cast<double>(pulled) < frame) {
      Device().Pull(kPeriod, &heard, kBaseNs + static_cast<int64_t>(static_cast<double>(pulled) * 1e9 / kRate));
      pulled += kPeriod;
    }
  }
  // Where our bars began: the accented cells' notes, sent with their sound.
  std::vector<double> BarStarts() {
    std::vector<double> out;
    for (const auto& [frame, m] : backend.Device()->midi)
      if (m.bytes[0] == 0x99 && m.bytes[1] == MidiNotes{}.note[MidiNotes::kAccent]) out.push_back(static_cast<double>(frame));
    return out;
  }
  // Whether anything sounds between two frames.
  bool Sounds(double from, double to) const {
    for (auto i = static_cast<size_t>(from); i < static_cast<size_t>(to) && i < heard.size(); ++i)
      if (heard[i] != 0) return true;
    return false;
  }

  static constexpr uint32_t kPeriod = 512;
  SettingsStore store{""};
  VirtualAudioBackend backend;
  FollowUi ui;
  AudioEngine engine{&backend, &ui};
  std::mt19937 random{20261214};
  uint64_t pulled = 0;
  std::vector<int16_t> heard;
};

// A clock at 96 BPM, each clock up to half a millisecond early or late, the
// master's clock running before its Start: we take 96.0 within two beats of
// the Start and hold it, and every bar starts within a millisecond of the
// master's (exact) bar, the first on the first clock after Start.
TEST_F(MidiClockInTest, FollowsAJitteryClockFromItsStart) {
  const double beat = 60.0 * kRate / 96;
  double t = SendClocks(0, 96, 2, 0.5);
  const double start = t;
  Send(start - 100, {0xFA});
  t = SendClocks(start, 96, 40, 0.5);
  PullUntil(t - beat);
  const std::vector<double> bars = BarStarts();
  ASSERT_EQ(bars.size(), 10u);
  EXPECT_FALSE(Sounds(0, start - 50));
  for (size_t k = 0; k < bars.size(); ++k)
    EXPECT_NEAR(bars[k], start + static_cast<double>(k) * 4 * beat, kRate / 1000.0) << "bar " << k + 1;
  ASSERT_FALSE(ui.tempos.empty());
  for (const auto& [frame, bpm] : ui.tempos) {
    if (frame >= start + 2 * beat) {
      EXPECT_NEAR(bpm, 96, 0.05) << "from frame " << frame;
    }
  }
  EXPECT_NEAR(engine.MidiClock().Tempo(), 96, 0.05);
  EXPECT_EQ(engine.MidiClock().Peers(), 1u);
}

// Stop silences us; Song Position moves the bar, and Continue starts from
// there on its first clock (a bar and a half in: the next bar starts two
// and a half beats later); a tempo change is followed within two beats.
TEST_F(MidiClockInTest, StopSongPositionContinueAndANewTempo) {
  const double beat = 60.0 * kRate / 120;
  Send(0, {0xFA});
  double t = SendClocks(10, 120, 6);
  Send(t, {0xFC});
  Send(t + 10, {0xF2, 24, 0});  // sixteenth 24: bar 2, beat 3
  const double stopped = t;
  t = SendClocks(t + 20, 120, 4);  // the clock runs on, stopped
  const double resumed = t;
  Send(t - 5, {0xFB});
  t = SendClocks(t, 90, 16);
  PullUntil(t);
  EXPECT_FALSE(Sounds(stopped + kRate / 20, resumed - 1));
  EXPECT_TRUE(Sounds(resumed, resumed + 200));
  // Bars before the stop: at 10 and 4 beats later; after: 2 beats (of 90) in.
  const double beat90 = 60.0 * kRate / 90;
  const std::vector<double> bars = BarStarts();
  ASSERT_GE(bars.size(), 3u);
  EXPECT_NEAR(bars[0], 10, kSlack);
  EXPECT_NEAR(bars[1], 10 + 4 * beat, kSlack);
  auto next = std::find_if(bars.begin(), bars.end(), [&](double f) { return f > resumed; });
  ASSERT_NE(next, bars.end());
  EXPECT_NEAR(*next, resumed + 2 * beat90, kRate / 1000.0);
  EXPECT_NEAR(ui.tempos.back().second, 90, 0.05);
  for (const auto& [frame, bpm] : ui.tempos) {
    if (frame >= resumed + 2 * beat90) {
      EXPECT_NEAR(bpm, 90, 0.05) << "from frame " << frame;
    }
  }
}

// Our own stop silences us while the master plays; our start joins it at
// its next bar, on the bar.
TEST_F(MidiClockInTest, OurStopAndStartWhileTheMasterPlays) {
  const double beat = 60.0 * kRate / 120;
  Send(0, {0xFA});
  const double end = SendClocks(0, 120, 24);
  PullUntil(5 * beat);
  engine.StopAndWait();
  PullUntil(9 * beat);
  EXPECT_FALSE(Sounds(6 * beat, 9 * beat));
  engine.StartPlayback();
  PullUntil(end);
  EXPECT_FALSE(Sounds(9 * beat + kPeriod, 12 * beat - 1));
  EXPECT_TRUE(Sounds(12 * beat, 12 * beat + 100));
  const std::vector<double> bars = BarStarts();
  auto next = std::find_if(bars.begin(), bars.end(), [&](double f) { return f > 9 * beat; });
  ASSERT_NE(next, bars.end());
  EXPECT_NEAR(*next, 12 * beat, kSlack);
}

// Notes and controllers reach the user interface; the clock's messages do not.
TEST_F(MidiClockInTest, ChannelMessagesReachTheUserInterface) {
  Send(100, {0x99, 36, 90});
  Send(200, {0xB0, 64, 127});
  SendClocks(300, 120, 1);
  PullUntil(4096);
  ASSERT_EQ(ui.channel.size(), 2u);
  EXPECT_EQ(ui.channel[0].bytes[0], 0x99);
  EXPECT_EQ(ui.channel[1].bytes[1], 64);
}

}  // namespace
}  // namespace corvane
