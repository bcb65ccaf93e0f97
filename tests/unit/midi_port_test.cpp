// MIDI through a port of the system's beside a device without its own:
// each message goes out at the moment its sound is heard (later by the
// delay asked for), and a clock that arrives is followed so that our bars
// are heard when the master's clock says.
#include "engine/virtual_midi_port.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio_engine.h"
#include "engine/engine_ui.h"
#include "engine/virtual_audio.h"
#include "settings/settings_store.h"
#include "unit/midi_test_support.h"

namespace corvane {
namespace {

constexpr uint32_t kRate = 44100;
constexpr int64_t kBaseNs = 5'000'000'000;

struct HeardBeats : EngineUi {
  void BeatUpdate(const ShownBeatEvent& beat) override {
    if (beat.kind != 3) (beat.cell == 1 ? bars : beats).push_back(beat.heardNs);
  }
  void ShowStoppedPicture(uint32_t, int64_t) override {}
  void MidiReceived(const MidiMessage& m) override { channel.push_back(m); }
  std::vector<int64_t> bars, beats;
  std::vector<MidiMessage> channel;
};

using testing::Midi;

class MidiPortTest : public testing::MidiEngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine.SetMidiPort(&port);
    StartWithClick(engine, store);
  }
  void TearDown() override {
    engine.FollowMidiClock(false);
    EngineTest::TearDown();
  }
  int64_t NsOf(double frame) const { return kBaseNs + std::llround(frame * 1e9 / kRate); }
  void PullUntil(double frame) {
    while (static_cast<double>(pulled) < frame) {
      backend.Device()->Pull(kPeriod, nullptr, NsOf(static_cast<double>(pulled)));
      pulled += kPeriod;
    }
  }

  static constexpr uint32_t kPeriod = 441;
  SettingsStore store{""};
  VirtualAudioBackend backend;
  HeardBeats ui;
  AudioEngine engine{&backend, &ui};
  VirtualMidiPort port;
  uint64_t pulled = 0;
};

// Notes at the moments their clicks are heard, 20 ms later when asked;
// clocks 24 a beat on their exact moments; Song Position and Start first.
TEST_F(MidiPortTest, MessagesGoOutWhenTheirSoundIsHeard) {
  for (const double delayMs : {0.0, 20.0}) {
    const size_t before = port.Sent().size();
    ui.bars.clear();
    ui.beats.clear();
    engine.SetMidiOut(true, true);
    engine.SetMidiDelay(delayMs);
    engine.Settings().BPM = 137.3;
    engine.StartPlayback();
    const auto from = static_cast<double>(pulled);
    PullUntil(from + 4 * kRate);
    engine.StopAndWait();
    PullUntil(static_cast<double>(pulled) + 4 * kRate);
    auto sent = port.Sent();
    sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_GT(sent.size(), 10u);
    EXPECT_EQ(sent[0].first.bytes[0], 0xF2);
    EXPECT_EQ(sent[1].first.bytes[0], 0xFA);
    // Stop after the last clock; only a note's end may follow it.
    size_t stop = sent.size();
    for (size_t i = 0; i < sent.size(); ++i)
      if (sent[i].first.bytes[0] == 0xFC) stop = i;
    ASSERT_LT(stop, sent.size());
    for (size_t i = stop + 1; i < sent.size(); ++i) EXPECT_EQ(sent[i].first.bytes[0] & 0xF0, 0x80);
    const auto delay = static_cast<int64_t>(delayMs * 1e6);
    std::vector<int64_t> accents, clocks;
    for (const auto& [m, at] : sent) {
      if (m.bytes[0] == 0x99 && m.bytes[1] == MidiNotes{}.note[MidiNotes::kAccent]) accents.push_back(at - delay);
      if (m.bytes[0] == 0xF8) clocks.push_back(at - delay);
    }
    ASSERT_EQ(accents.size(), ui.bars.size());
    for (size_t i = 0; i < accents.size(); ++i) EXPECT_NEAR(accents[i], ui.bars[i], 1e9 / kRate) << i;
    const double spacing = 60e9 / 137.3 / 24;
    for (size_t k = 0; k < clocks.size(); ++k)
      EXPECT_NEAR(static_cast<double>(clocks[k] - clocks[0]), k * spacing, 1e9 / kRate) << k;
  }
}

// A clock that arrives at 100 BPM, Start at its fourth beat: heard of only
// as it arrives (this device is heard at once), the Start's first beat is
// past, so we begin whole on its second beat; every bar after is heard when
// the master's clock says. Notes reach the user interface.
TEST_F(MidiPortTest, AnArrivingClockIsFollowed) {
  engine.FollowMidiClock(true);
  const double spacing = 60e9 / 100 / 24;
  const int64_t first = kBaseNs + 200'000'000;
  const int64_t start = first + std::llround(72 * spacing);
  std::vector<std::pair<MidiMessage, int64_t>> master{{Midi({0xB0, 64, 127}), first}};
  for (int k = 0; k < 24 * 20; ++k) {
    const int64_t at = first + std::llround(k * spacing);
    if (k == 72) master.emplace_back(Midi({0xFA}), at - 1000);
    master.emplace_back(Midi({0xF8}), at);
  }
  // Each arrives before the period heard from then on is rendered.
  size_t next = 0;
  while (static_cast<double>(pulled) < 15.0 * kRate) {
    for (; next < master.size() && master[next].second < NsOf(static_cast<double>(pulled)); ++next)
      port.Arrive(master[next].first, master[next].second);
    PullUntil(static_cast<double>(pulled) + 1);
  }
  ASSERT_FALSE(ui.beats.empty());
  EXPECT_NEAR(static_cast<double>(ui.beats[0]), start + 24 * spacing, 0.3e6);
  ASSERT_GE(ui.bars.size(), 3u);
  for (size_t i = 0; i < ui.bars.size(); ++i)
    EXPECT_NEAR(static_cast<double>(ui.bars[i]), start + (i + 1) * 4 * 24 * spacing, 0.3e6) << "bar " << i + 2;
  EXPECT_NEAR(engine.MidiClock().Tempo(), 100, 0.03);
  ASSERT_EQ(ui.channel.size(), 1u);
}

}  // namespace
}  // namespace corvane
